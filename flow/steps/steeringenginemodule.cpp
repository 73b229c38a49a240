/*
 * Writes one servo_ctrl call from a motor number, speed, angle and pattern, and edits, stores and
 * paints the step. arguments() builds the list that both languages share and converts the speed
 * and the angle on the way. The members, the dialog and the XML hold the unconverted values.
 */
#include "flow/steps/steeringenginemodule.h"

#include "flow/dialogs/steeringenginedialog.h"
#include "flow/steps/RecordAttributes.h"
#include "flow/steps/StepPainting.h"

#include <QtGlobal>

#include <climits>

namespace flow {

namespace {

// Gathers the four values so that one attribute table can describe them. saveElement() fills it by
// position, so the field order must not change alone.
struct ServoRecord
{
    int motorId;
    int speed;
    float angle;
    int pattern;
};

// These strings are the names in the saved XML, "angel" included; changing one would stop it
// matching files already saved.
const Attribute<ServoRecord> kAttributes[] = {
    intAttribute("motor_id", &ServoRecord::motorId),
    intAttribute("speed", &ServoRecord::speed).within(-100, 100),
    floatAttribute("angel", &ServoRecord::angle),
    intAttribute("pattern", &ServoRecord::pattern),
};

} // namespace

// A speed or angle from a file is not range-checked: the arithmetic is done wide enough that
// no value overflows, and an angle beyond any int gives the nearest int.
int steeringenginemodule::servoSpeed(int speed)
{
    // Speed 0 gives 512, 100 gives 511 + 512 = 1023 and -100 gives -511 + 512 = 1, as the division
    // drops the fraction.
    return int(qBound<qint64>(INT_MIN, qint64(speed) * 1023 / 200 + 512, INT_MAX));
}

int steeringenginemodule::servoPosition(float angle)
{
    // In 32-bit floats, the product first, as the runtime's inverse reads it back.
    const float t = angle * 888.0f / 300.0f;
    // Written as a negated range so that NaN, which fails every comparison, is caught here too and
    // gives -2147483647. The signs are swapped because the position falls as the angle rises.
    if (!(t > -2147483000.0f && t < 2147483000.0f))
        return t < 0 ? 2147483647 : -2147483647;
    // An angle of 150 gives 512 - 444 = 68, and -150 gives 956. The range test above leaves room
    // for the 512, so the result fits an int.
    return int(qint64(512) - qint64(t));
}

QString steeringenginemodule::arguments() const
{
    // A new step with speed 40 and angle 0 gives "1, 716, 512, 0".
    return QStringLiteral("%1, %2, %3, %4")
        .arg(motorId)
        .arg(servoSpeed(speed))
        .arg(servoPosition(angle))
        .arg(pattern);
}

QString steeringenginemodule::getCCode()
{
    return QStringLiteral("servo_ctrl(") + arguments() + QStringLiteral(");\n");
}

QString steeringenginemodule::getPythonCode()
{
    return QStringLiteral("Volturn.servo_ctrl(") + arguments() + QStringLiteral(")\n");
}

void steeringenginemodule::openDialog()
{
    steeringenginedialog *dialog = m_dialog.own<steeringenginedialog>(*this);
    if (!dialog)
        return;
    dialog->setParam(motorId, speed, angle, pattern);
    if (dialog->exec() == 1)
        dialog->getParam(motorId, speed, angle, pattern);
}

void steeringenginemodule::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    supermodule::paint(painter, option, widget);
    paintBadge(painter, width(), height(), QStringLiteral(":/dongzuomokuai-40x14.png"), QString::number(motorId));
}

void steeringenginemodule::saveElement(QDomNode &parent, QDomDocument &doc)
{
    QDomElement element = saveCommon(parent, doc);
    writeAttributes<ServoRecord>(element, kAttributes, {motorId, speed, angle, pattern});
}

void steeringenginemodule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    // All fields start at zero and all four are copied out below, so no value from before the load
    // stays.
    ServoRecord record{};
    readAttributes<ServoRecord>(element, kAttributes, record);
    motorId = record.motorId;
    speed = record.speed;
    angle = record.angle;
    pattern = record.pattern;
}

} // namespace flow
