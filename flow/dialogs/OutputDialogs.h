#pragma once
// The dialogs of the digital output, custom-code and note steps. None limits or checks what
// is typed; OK always accepts.

#include "flow/dialogs/OutputPortDialog.h"
#include "flow/dialogs/superdialog.h"

#include <QList>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace flow {

// Any set of the twelve digital outputs (bit i is port i + 1), switched on or off: the form of
// the light and electromagnet dialogs with its own texts.
class mathOutputdialog : public OutputPortDialog
{
    Q_OBJECT
public:
    explicit mathOutputdialog(int typeId);
};

// A remark shown beside the step and the user's own program lines.
class customdialog : public superdialog
{
    Q_OBJECT
public:
    explicit customdialog(int typeId);

    void setParam(const QString &comment, const QString &code);
    void getParam(QString &comment, QString &code) const;

public slots:
    void OnOK() override;

private:
    QString m_comment;
    QString m_code;
    QLineEdit *m_commentEdit = nullptr;
    QPlainTextEdit *m_codeEdit = nullptr;
};

// One line of remark.
class notesdialog : public superdialog
{
    Q_OBJECT
public:
    explicit notesdialog(int typeId);

    void setParam(const QString &notes);
    void getParam(QString &notes) const { notes = m_notes; }

public slots:
    void OnOK() override;

private:
    QString m_notes;
    QLineEdit *m_notesEdit = nullptr;
};

} // namespace flow
