#pragma once
// The steps that play the project's servo action pages: play a page (its number, 1 to 128,
// in a dialog of its own), end the playing after the page under way, and stop it at once.

#include "flow/canvas/supermodule.h"
#include "flow/steps/KeptDialog.h"

namespace flow {

class playPageModule : public supermodule
{
public:
    playPageModule(int typeId, const QString &iconPath, const QString &picturePath, const QString &name);

    QString getCCode() override;
    QString getPythonCode() override;
    void openDialog() override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void loadElement(const QDomElement &element) override;
    void saveElement(QDomNode &parent, QDomDocument &doc) override;
    supermodule *clone() override { return new playPageModule(*this); }
    QDomElement toElement() override { return QDomElement(); }

    StepDialog *keptDialog() const { return m_dialog.current(); }
    // What the strip under the name shows: the page.
    QString parameterText() const { return QString::number(value); }

    int value = 1;

private:
    KeptDialog m_dialog;
};

// A step of one fixed call and no dialog, drawn with its name in the middle.
class FixedCallModule : public supermodule
{
public:
    FixedCallModule(int typeId, const QString &iconPath, const QString &picturePath, const QString &name,
                    const char *cText, const char *pythonText);

    QString getCCode() override { return QString::fromLatin1(m_cText); }
    QString getPythonCode() override { return QString::fromLatin1(m_pythonText); }
    void openDialog() override {}
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void loadElement(const QDomElement &element) override { loadCommon(element); }
    void saveElement(QDomNode &parent, QDomDocument &doc) override { saveCommon(parent, doc); }
    QDomElement toElement() override { return QDomElement(); }

private:
    const char *m_cText;
    const char *m_pythonText;
};

class exitPlayModule : public FixedCallModule
{
public:
    exitPlayModule(int typeId, const QString &iconPath, const QString &picturePath, const QString &name)
        : FixedCallModule(typeId, iconPath, picturePath, name, "quit_page();\n", "Volturn.quit_page()\n")
    {
    }
    supermodule *clone() override { return new exitPlayModule(*this); }
};

class stopPlayModule : public FixedCallModule
{
public:
    stopPlayModule(int typeId, const QString &iconPath, const QString &picturePath, const QString &name)
        : FixedCallModule(typeId, iconPath, picturePath, name, "stop_page();\n", "Volturn.stop_page()\n")
    {
    }
    supermodule *clone() override { return new stopPlayModule(*this); }
};

} // namespace flow
