#pragma once
// The indicator-light and electromagnet steps: a set of the twelve digital outputs (a bit
// mask, bit 0 port 1) switched on or off with one setDO call. They differ in the attribute
// name of the mask and in the words on their strip.

#include "flow/canvas/supermodule.h"
#include "flow/steps/KeptDialog.h"

namespace flow {

class OutputModule : public supermodule
{
public:
    QString getCCode() override;
    QString getPythonCode() override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void loadElement(const QDomElement &element) override;
    void saveElement(QDomNode &parent, QDomDocument &doc) override;
    QDomElement toElement() override { return QDomElement(); }

    QString stripText() const;
    StepDialog *keptDialog() const { return m_dialog.current(); }

    int ports = 0;
    bool open = false;

protected:
    struct Kind
    {
        const char *maskAttribute;
        const char *onWord;
        const char *offWord;
    };
    OutputModule(int typeId, const QString &iconPath, const QString &picturePath, const QString &name,
                 const Kind &kind)
        : supermodule(typeId, iconPath, picturePath, name), m_kind(kind)
    {
    }
    template <class Dialog>
    void runDialog()
    {
        Dialog *dialog = m_dialog.own<Dialog>(*this);
        if (!dialog)
            return;
        dialog->setParam(ports, open);
        if (dialog->exec() == 1)
            dialog->getParam(ports, open);
    }

private:
    template <class Walk>
    void withAttributes(Walk walk) const;

    Kind m_kind;
    KeptDialog m_dialog;
};

class lightmodule : public OutputModule
{
public:
    lightmodule(int typeId, const QString &iconPath, const QString &picturePath, const QString &name);
    void openDialog() override;
    supermodule *clone() override { return new lightmodule(*this); }
};

class electromagnetmodule : public OutputModule
{
public:
    electromagnetmodule(int typeId, const QString &iconPath, const QString &picturePath, const QString &name);
    void openDialog() override;
    supermodule *clone() override { return new electromagnetmodule(*this); }
};

} // namespace flow
