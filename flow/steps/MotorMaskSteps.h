#pragma once
// The reverse-motor and stop-motor steps: one call per motor set in the mask (bit 0 motor A,
// bits above D kept but ignored), drawn as the motors' letters on the action strip.

#include "flow/canvas/supermodule.h"
#include "flow/steps/KeptDialog.h"

namespace flow {

class MotorMaskModule : public supermodule
{
public:
    QString getCCode() override;
    QString getPythonCode() override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void loadElement(const QDomElement &element) override;
    void saveElement(QDomNode &parent, QDomDocument &doc) override;
    QDomElement toElement() override { return QDomElement(); }

    // The letters of the motors set, "/" when none of the four is.
    QString stripText() const;
    StepDialog *keptDialog() const { return m_dialog.current(); }

    int state = 15;

protected:
    struct Calls
    {
        const char *c;
        const char *python;
    };
    MotorMaskModule(int typeId, const QString &iconPath, const QString &picturePath, const QString &name,
                    const Calls &calls)
        : supermodule(typeId, iconPath, picturePath, name), m_calls(calls)
    {
    }
    template <class Dialog>
    void runDialog()
    {
        Dialog *dialog = m_dialog.own<Dialog>(*this);
        if (!dialog)
            return;
        dialog->setValue(state);
        if (dialog->exec() == 1)
            state = dialog->value();
    }

private:
    QString text(const char *call) const;

    Calls m_calls;
    KeptDialog m_dialog;
};

class reversemotomodule : public MotorMaskModule
{
public:
    reversemotomodule(int typeId, const QString &iconPath, const QString &picturePath, const QString &name);
    void openDialog() override;
    supermodule *clone() override { return new reversemotomodule(*this); }
};

class stopmotomodule : public MotorMaskModule
{
public:
    stopmotomodule(int typeId, const QString &iconPath, const QString &picturePath, const QString &name);
    void openDialog() override;
    supermodule *clone() override { return new stopmotomodule(*this); }
};

} // namespace flow
