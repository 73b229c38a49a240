#pragma once
// The servo-angle, servo-id and encoder steps, and the fixed-call steps that have no
// parameters (the servo id scan, the patrol calibration and start button).

#include "flow/canvas/supermodule.h"
#include "flow/steps/FixedTextStep.h"
#include "flow/steps/KeptDialog.h"

namespace flow {

// Reads one servo's angle (id `value`) into servo-angle variable `index`.
class motorangleModule : public supermodule
{
public:
    using supermodule::supermodule;
    QString getCCode() override;
    QString getPythonCode() override;
    void openDialog() override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void loadElement(const QDomElement &element) override;
    void saveElement(QDomNode &parent, QDomDocument &doc) override;
    supermodule *clone() override { return new motorangleModule(*this); }
    QDomElement toElement() override { return QDomElement(); }
    StepDialog *keptDialog() const { return m_dialog.current(); }

    int value = 1;
    int index = 0;

private:
    KeptDialog m_dialog;
};

class setMotorIdModule : public supermodule
{
public:
    using supermodule::supermodule;
    QString getCCode() override;
    QString getPythonCode() override;
    void openDialog() override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void loadElement(const QDomElement &element) override;
    void saveElement(QDomNode &parent, QDomDocument &doc) override;
    supermodule *clone() override { return new setMotorIdModule(*this); }
    QDomElement toElement() override { return QDomElement(); }
    QString stripText() const;
    StepDialog *keptDialog() const { return m_dialog.current(); }

    int oldId = 1;
    int newId = 2;

private:
    KeptDialog m_dialog;
};

// Type 0 resets the encoders of the motors in the mask `value`; any other type reads motor
// `value` + 1 into integer variable `index`.
class encoderModule : public supermodule
{
public:
    using supermodule::supermodule;
    QString getCCode() override;
    QString getPythonCode() override;
    void openDialog() override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void loadElement(const QDomElement &element) override;
    void saveElement(QDomNode &parent, QDomDocument &doc) override;
    supermodule *clone() override { return new encoderModule(*this); }
    QDomElement toElement() override { return QDomElement(); }
    QString stripText() const;
    StepDialog *keptDialog() const { return m_dialog.current(); }

    int value = 1;
    int index = 0;
    int type = 0;

private:
    QString text(bool python) const;

    KeptDialog m_dialog;
};

// The servo id scan (Servo_IDscan).
class showMotorIdModule : public FixedTextStep<showMotorIdModule>
{
public:
    using FixedTextStep::FixedTextStep;
    static constexpr const char *kCText = "Servo_IDscan();\n";
    static constexpr const char *kPythonText = "Volturn.Servo_IDscan()\n";
};

// The line patrol's black-and-white calibration.
class patrolenvmodule : public FixedTextStep<patrolenvmodule>
{
public:
    using FixedTextStep::FixedTextStep;
    static constexpr const char *kCText = "patr_environmental_acquiment();\n";
    static constexpr const char *kPythonText = "Volturn.patr_environmental_acquiment()\n";
};

// Waits for the start button.
class patrolbuttonmodule : public FixedTextStep<patrolbuttonmodule>
{
public:
    using FixedTextStep::FixedTextStep;
    static constexpr const char *kCText = "patr_button();\n";
    static constexpr const char *kPythonText = "Volturn.patr_button()\n";
};

} // namespace flow
