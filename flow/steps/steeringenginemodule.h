#pragma once
// The servo step: one bus servo (1 to 30) or all of them (254) to an angle at a speed, or
// turning on at a speed; servo_ctrl takes the speed and the angle in the servo's own units.

#include "flow/canvas/supermodule.h"
#include "flow/steps/KeptDialog.h"

namespace flow {

class steeringenginemodule : public supermodule
{
public:
    using supermodule::supermodule;

    QString getCCode() override;
    QString getPythonCode() override;
    void openDialog() override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void loadElement(const QDomElement &element) override;
    void saveElement(QDomNode &parent, QDomDocument &doc) override;
    supermodule *clone() override { return new steeringenginemodule(*this); }
    QDomElement toElement() override { return QDomElement(); }

    // The servo's speed (0 to 1023, 512 standing) and position (0 to 1023, 512 at 0 degrees).
    static int servoSpeed(int speed);
    static int servoPosition(float angle);

    StepDialog *keptDialog() const { return m_dialog.current(); }

    int motorId = 1;
    int speed = 40;
    float angle = 0.0f;
    int pattern = 0;

private:
    QString arguments() const;

    KeptDialog m_dialog;
};

} // namespace flow
