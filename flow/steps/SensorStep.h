#pragma once
// The sensor value steps: each reads one value from a port (or one of the controller's
// buttons) into a variable of its bank and writes one assignment. One class for all of them;
// a type's row gives its bank, its texts, how the stored port becomes the port written, its
// badge and its dialog.

#include "flow/canvas/supermodule.h"
#include "flow/steps/KeptDialog.h"

namespace flow {

struct SensorParam
{
    // What the type's dialog stores for the chosen port or button.
    int value = 0;
    // Index 0 to 9 of the variable in the type's bank.
    int index = 0;
};

struct SensorStepKind
{
    int typeId;
    int variableFlag;
    // Added to the stored port for the number written and drawn.
    int portOffset;
    int defaultPort;
    const char *cText;
    const char *pythonText;
    const char *badge;
    // The badge names the button instead of a port number.
    bool buttonNames;
    // Runs the type's own dialog class; true when it was accepted and the values taken back.
    bool (*runDialog)(KeptDialog &kept, const supermodule &step, SensorParam &param);
};

// The row of a type id; none for a type that is not a sensor value step.
const SensorStepKind *sensorStepKind(int typeId);
// The type ids that have a row, in table order.
QList<int> sensorStepTypes();

class SensorStep : public supermodule
{
public:
    SensorStep(int typeId, const QString &iconPath, const QString &picturePath, const QString &name);

    QString getCCode() override;
    QString getPythonCode() override;
    void openDialog() override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void saveElement(QDomNode &parent, QDomDocument &doc) override;
    void loadElement(const QDomElement &element) override;
    supermodule *clone() override { return new SensorStep(*this); }
    QDomElement toElement() override { return QDomElement(); }

    // The text on the badge: the port written, or the button's name.
    QString badgeText() const;
    StepDialog *keptDialog() const { return m_dialog.current(); }

    SensorParam param;

private:
    QString fill(const char *text) const;

    const SensorStepKind *m_kind;
    KeptDialog m_dialog;
};

} // namespace flow
