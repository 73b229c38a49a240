#include "flow/steps/ServoEncoderSteps.h"
#include "flow/steps/RecordAttributes.h"
#include "flow/steps/RecordStep.h"

#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/ServoIdDialogs.h"
#include "flow/dialogs/enCoderDialog.h"
#include "flow/steps/StepPainting.h"

#include <QPainter>

namespace flow {

namespace {

const char *const kAdvancedStrip = ":/gaojimokuai-40x14.png";
const char *const kMotorLetters[4] = {"A", "B", "C", "D"};

const Attribute<motorangleModule> kAngleAttributes[] = {
    intAttribute("value", &motorangleModule::value),
    intAttribute("index", &motorangleModule::index),
};

// Servo ids 1 to 30, as the dialog takes them.
const Attribute<setMotorIdModule> kServoIdAttributes[] = {
    intAttribute("oldId", &setMotorIdModule::oldId).within(1, 30),
    intAttribute("newId", &setMotorIdModule::newId).within(1, 30),
};

const Attribute<encoderModule> kEncoderAttributes[] = {
    intAttribute("value", &encoderModule::value),
    intAttribute("index", &encoderModule::index),
    intAttribute("type", &encoderModule::type),
};

void paintStrip(QPainter *painter, int W, int H, const QString &text)
{
    paintBadge(painter, W, H, QString::fromLatin1(kAdvancedStrip), text);
}

} // namespace

// ---- servo angle ----

namespace {
// The variable by code name, which records a use, and the servo.
QStringList angleArguments(const motorangleModule &step)
{
    return {variableCodeName(kServoAngleVariable, step.index), QString::number(step.value)};
}
} // namespace

QString motorangleModule::getCCode()
{
    return fillText("%1 = read_servo_angle(%2);\n", angleArguments(*this));
}

QString motorangleModule::getPythonCode()
{
    return fillText("%1 = Volturn.read_servo_angle(%2)\n", angleArguments(*this));
}

void motorangleModule::openDialog()
{
    motorangleDialog *dialog = m_dialog.own<motorangleDialog>(*this);
    if (!dialog)
        return;
    dialog->setParam(value, index);
    if (dialog->exec() == 1)
        dialog->getParam(value, index);
}

void motorangleModule::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    supermodule::paint(painter, option, widget);
    paintStrip(painter, width(), height(), QString::number(value));
}

void motorangleModule::saveElement(QDomNode &parent, QDomDocument &doc)
{
    QDomElement element = saveCommon(parent, doc);
    writeAttributes(element, AttributeTable<motorangleModule>(kAngleAttributes), *this);
}

void motorangleModule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    readAttributes(element, AttributeTable<motorangleModule>(kAngleAttributes), *this);
}

// ---- servo id ----

namespace {
QStringList servoIdArguments(const setMotorIdModule &step)
{
    return {QString::number(step.oldId), QString::number(step.newId)};
}
} // namespace

QString setMotorIdModule::getCCode()
{
    return fillText("servo_id_change(%1, %2);\n", servoIdArguments(*this));
}

QString setMotorIdModule::getPythonCode()
{
    return fillText("Volturn.servo_id_change(%1, %2)\n", servoIdArguments(*this));
}

void setMotorIdModule::openDialog()
{
    setMotorIdDialog *dialog = m_dialog.own<setMotorIdDialog>(*this);
    if (!dialog)
        return;
    dialog->setInSubProgram(isInSubProgram());
    dialog->setParam(oldId, newId);
    if (dialog->exec() == 1)
        dialog->getParam(oldId, newId);
}

QString setMotorIdModule::stripText() const
{
    return QStringLiteral("%1\u2192%2").arg(oldId).arg(newId);
}

void setMotorIdModule::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    supermodule::paint(painter, option, widget);
    paintStrip(painter, width(), height(), stripText());
}

void setMotorIdModule::saveElement(QDomNode &parent, QDomDocument &doc)
{
    QDomElement element = saveCommon(parent, doc);
    writeAttributes(element, AttributeTable<setMotorIdModule>(kServoIdAttributes), *this);
}

void setMotorIdModule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    readAttributes(element, AttributeTable<setMotorIdModule>(kServoIdAttributes), *this);
}

// ---- encoder ----

QString encoderModule::text(bool python) const
{
    const QString call = QLatin1String(python ? "Volturn." : "");
    // Both languages end the lines in ";".
    if (type != 0)
        return QStringLiteral("%1 = %2motor_encoder(%3);\n")
            .arg(variableCodeName(kIntegerVariable, index), call)
            .arg(qint64(value) + 1);
    QString out;
    for (int n = 0; n < 4; ++n)
        if (value & (1 << n))
            out += call + QStringLiteral("reset_motor_encoder(%1);\n").arg(n + 1);
    return out;
}

QString encoderModule::getCCode()
{
    return text(false);
}

QString encoderModule::getPythonCode()
{
    return text(true);
}

void encoderModule::openDialog()
{
    enCoderDialog *dialog = m_dialog.own<enCoderDialog>(*this);
    if (!dialog)
        return;
    dialog->setParam(value, index, type);
    if (dialog->exec() == 1)
        dialog->getParam(value, index, type);
}

QString encoderModule::stripText() const
{
    if (type != 0)
        return QStringLiteral("读取: ") + (value >= 0 && value < 4 ? QLatin1String(kMotorLetters[value]) : QLatin1String(""));
    QString text = QStringLiteral("重置:");
    for (int n = 0; n < 4; ++n)
        if (value & (1 << n))
            text += QLatin1String(kMotorLetters[n]);
    return text;
}

void encoderModule::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    supermodule::paint(painter, option, widget);
    paintStrip(painter, width(), height(), stripText());
}

void encoderModule::saveElement(QDomNode &parent, QDomDocument &doc)
{
    QDomElement element = saveCommon(parent, doc);
    writeAttributes(element, AttributeTable<encoderModule>(kEncoderAttributes), *this);
}

void encoderModule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    readAttributes(element, AttributeTable<encoderModule>(kEncoderAttributes), *this);
}

// ---- fixed calls ----

} // namespace flow
