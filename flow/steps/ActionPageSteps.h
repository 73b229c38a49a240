#pragma once
// The steps that play the project's servo action pages: play a page (its number, 1 to 128,
// in a dialog of its own), end the playing after the page under way, and stop it at once.

#include "flow/canvas/supermodule.h"
#include "flow/steps/FixedTextStep.h"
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

// Ends the page being played.
class exitPlayModule : public FixedTextStep<exitPlayModule>
{
public:
    using FixedTextStep::FixedTextStep;
    static constexpr const char *kCText = "quit_page();\n";
    static constexpr const char *kPythonText = "Volturn.quit_page()\n";
};

// Stops the playing at once.
class stopPlayModule : public FixedTextStep<stopPlayModule>
{
public:
    using FixedTextStep::FixedTextStep;
    static constexpr const char *kCText = "stop_page();\n";
    static constexpr const char *kPythonText = "Volturn.stop_page()\n";
};

} // namespace flow
