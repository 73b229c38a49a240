/*
 * Implements three steps that turn a few integers into runtime calls: reading a servo's angle,
 * changing a servo's id, and resetting or reading motor encoders. Each follows the same round: the
 * dialog or the loader sets the fields, and the C text, the Python text, the strip on the picture
 * and the saved attributes are derived from them on demand. The encoder step differs in that its
 * type decides what its value means, so its text and its strip branch on the type in the same way.
 */
#include "flow/steps/ServoEncoderSteps.h"

#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/ServoIdDialogs.h"
#include "flow/dialogs/enCoderDialog.h"
#include "flow/steps/StepPainting.h"

#include <QPainter>

namespace flow {

namespace {

const char *const kAdvancedStrip = ":/gaojimokuai-40x14.png";
// This and the next constant choose the variable bank when variableCodeName is asked for a name.
constexpr int kServoAngleVariables = 0x800000;
constexpr int kIntegerVariables = 1;
// Indexed from 0 while the calls number motors from 1: letter A goes with motor 1, D with motor 4.
const char *const kMotorLetters[4] = {"A", "B", "C", "D"};

// A missing attribute or one that is no integer gives 0, not the field's initial value; a caller
// that needs another lower limit has to bound the result itself.
int intAttribute(const QDomElement &element, const char *name)
{
    return element.attribute(QString::fromLatin1(name)).toInt();
}

void paintStrip(QPainter *painter, int W, int H, const QString &text)
{
    paintBadge(painter, W, H, QString::fromLatin1(kAdvancedStrip), text);
}

} // namespace

// ---- servo angle ----

QString motorangleModule::getCCode()
{
    return QStringLiteral("%1 = read_servo_angle(%2);\n").arg(variableCodeName(kServoAngleVariables, index)).arg(value);
}

QString motorangleModule::getPythonCode()
{
    return QStringLiteral("%1 = Volturn.read_servo_angle(%2)\n")
        .arg(variableCodeName(kServoAngleVariables, index))
        .arg(value);
}

void motorangleModule::openDialog()
{
    motorangleDialog *dialog = m_dialog.own<motorangleDialog>(*this);
    if (!dialog)
        return;
    // The fields go in before the dialog runs and come back only on a result of 1, so a cancelled
    // dialog changes nothing.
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
    element.setAttribute(QStringLiteral("value"), value);
    element.setAttribute(QStringLiteral("index"), index);
}

void motorangleModule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    value = intAttribute(element, "value");
    index = intAttribute(element, "index");
}

// ---- servo id ----

QString setMotorIdModule::getCCode()
{
    return QStringLiteral("servo_id_change(%1, %2);\n").arg(oldId).arg(newId);
}

QString setMotorIdModule::getPythonCode()
{
    return QStringLiteral("Volturn.servo_id_change(%1, %2)\n").arg(oldId).arg(newId);
}

void setMotorIdModule::openDialog()
{
    setMotorIdDialog *dialog = m_dialog.own<setMotorIdDialog>(*this);
    if (!dialog)
        return;
    // Unlike the other two dialogs here, this one is told whether the step sits in a sub-program,
    // afresh at each opening.
    dialog->setInSubProgram(isInSubProgram());
    dialog->setParam(oldId, newId);
    if (dialog->exec() == 1)
        dialog->getParam(oldId, newId);
}

QString setMotorIdModule::stripText() const
{
    // The escape is a right arrow, so ids 1 and 2 show as 1, arrow, 2.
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
    element.setAttribute(QStringLiteral("oldId"), oldId);
    element.setAttribute(QStringLiteral("newId"), newId);
}

void setMotorIdModule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    // Servo ids 1 to 30, as the dialog takes them.
    oldId = qBound(1, intAttribute(element, "oldId"), 30);
    // A missing id arrives as 0 and becomes 1, even here where a new step starts with 2; 45
    // becomes 30.
    newId = qBound(1, intAttribute(element, "newId"), 30);
}

// ---- encoder ----

QString encoderModule::text(bool python) const
{
    // The prefix is the only difference between the two languages, so one function serves both.
    const QString call = QLatin1String(python ? "Volturn." : "");
    // Both languages end the lines in ";".
    if (type != 0)
        return QStringLiteral("%1 = %2motor_encoder(%3);\n")
            .arg(variableCodeName(kIntegerVariables, index), call)
            .arg(qint64(value) + 1);
    // For a reset, value is a mask with bit 0 for motor 1. A value of 5 has bits 0 and 2 set and
    // writes two lines, for motors 1 and 3. An empty mask writes no text, and bits above the
    // fourth are ignored.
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
    // The type travels with the value in both directions, because the same number is a mask under
    // type 0 and a motor index otherwise.
    dialog->setParam(value, index, type);
    if (dialog->exec() == 1)
        dialog->getParam(value, index, type);
}

QString encoderModule::stripText() const
{
    // For a read, value 2 shows C, matching the motor 3 that the text writes; a value outside 0 to
    // 3 shows the label without a letter.
    if (type != 0)
        return QStringLiteral("读取: ") + (value >= 0 && value < 4 ? QLatin1String(kMotorLetters[value]) : QLatin1String(""));
    QString text = QStringLiteral("重置:");
    // Tests the same four bits as the text does, so a mask of 5 shows A and C.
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
    // All three are written whatever the type, so the variable index survives a save even while
    // the step is a reset and does not use it.
    element.setAttribute(QStringLiteral("value"), value);
    element.setAttribute(QStringLiteral("index"), index);
    element.setAttribute(QStringLiteral("type"), type);
}

void encoderModule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    // Taken without bounds, as its meaning hangs on the type. An element with none of the three
    // attributes loads as a reset with an empty mask, which writes no call.
    value = intAttribute(element, "value");
    index = intAttribute(element, "index");
    type = intAttribute(element, "type");
}

// ---- fixed calls ----

} // namespace flow
