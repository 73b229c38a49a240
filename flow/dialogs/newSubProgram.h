#pragma once
// The name dialog of a sub-program, for a new one and for renaming one. OK refuses a name
// that is too long for the program's tables or already names a program, and stays open.

#include "flow/dialogs/superdialog.h"

#include <QStringList>

class QLineEdit;

namespace flow {

class newSubProgram : public superdialog
{
    Q_OBJECT
public:
    explicit newSubProgram(int typeId);

    void setName(const QString &text);
    // The names that are taken: the titles of the programs there are, the one renamed aside.
    void setTakenNames(const QStringList &names);
    QString name() const { return m_name; }

    // The longest name in UTF-8 bytes that OK takes.
    static constexpr int kLongestNameBytes = 18;

    QLineEdit *nameEdit() const { return m_nameEdit; }

public slots:
    void OnOK() override;

private:
    void refuse(const QString &text);

    QString m_name;
    QLineEdit *m_nameEdit = nullptr;
    QStringList m_taken;
};

} // namespace flow
