#pragma once
// The light and electromagnet dialogs: any set of the twelve digital output ports (a bit
// mask, bit 0 port 1) switched on or off. The two differ only in their texts and places.

#include "flow/dialogs/superdialog.h"

#include <QList>

class QCheckBox;
class QLabel;
class QRadioButton;

namespace flow {

class OutputPortDialog : public superdialog
{
    Q_OBJECT
public:
    void setParam(int ports, bool open);
    void getParam(int &ports, bool &open) const;
    QList<QCheckBox *> portBoxes() const { return m_portBoxes; }
    QLabel *prompt() const { return m_prompt; }

public slots:
    void OnSelectIndex();
    void OnOK() override;

protected:
    struct Texts
    {
        const char *context;
        const char *prompt;
        const char *state;
        const char *on;
        const char *off;
        QRect stateRect;
        Qt::Alignment stateAlign;
        QRect onRect;
        QRect offRect;
    };
    OutputPortDialog(int typeId, const Texts &texts);

private:
    void showParam();

    int m_ports = 0;
    bool m_open = false;
    QLabel *m_prompt;
    QList<QCheckBox *> m_portBoxes;
    QRadioButton *m_on;
    QRadioButton *m_off;
};

class lightdialog : public OutputPortDialog
{
    Q_OBJECT
public:
    explicit lightdialog(int typeId);
};

class electromagnetdialog : public OutputPortDialog
{
    Q_OBJECT
public:
    explicit electromagnetdialog(int typeId);
};

} // namespace flow
