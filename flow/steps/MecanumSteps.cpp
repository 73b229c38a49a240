/*
 * Writes the mecanum drive and turn steps as C and Python calls and stores their records. Each
 * kKind pairs the two call texts with a function that lists the arguments, so both languages share
 * the same values in the same order. The move step also stores its two operands itself, around the
 * work of RecordStep.
 */
#include "flow/steps/MecanumSteps.h"

#include "flow/core/VariableDatabase.h"

namespace flow {

namespace {

QString operandText(const MecanumOperand &operand)
{
    return operand.refVar ? variableCodeName(operand.varType, operand.varIndex)
                          : QString::number(operand.value);
}

QStringList moveArguments(const MecanumMoveParam &p)
{
    // The order must match the placeholders: power fills %1 and angle %2.
    return {operandText(p.power), operandText(p.angle)};
}

QStringList rotateArguments(const MecanumRotateParam &p)
{
    // Direction comes first here, power second: direction 1 at power 50 gives
    // mecanum_wheel_turn(1, 50).
    return {QString::number(p.direction), QString::number(p.power)};
}

const Attribute<MecanumOperand> kOperandAttributes[] = {
    flagAttribute("refVar", &MecanumOperand::refVar, AttributeRead::NonZeroFlag),
    intAttribute("value", &MecanumOperand::value),
    intAttribute("varType", &MecanumOperand::varType),
    intAttribute("varIndex", &MecanumOperand::varIndex),
};
const Attribute<MecanumMoveParam> kMoveAttributes[] = {
    textAttribute("comment", &MecanumMoveParam::comment),
};
const Attribute<MecanumRotateParam> kRotateAttributes[] = {
    intAttribute("power", &MecanumRotateParam::power).within(0, 100),
    // The two turning directions.
    intAttribute("dircetion", &MecanumRotateParam::direction, AttributeRead::TruncatedInteger).within(0, 1),
    textAttribute("comment", &MecanumRotateParam::comment),
};

// Both operands use the same table on one element, so the prefixes keep their attributes apart.
// Reading and writing must use the same prefix.
const QString kPowerPrefix = QStringLiteral("power.");
const QString kAnglePrefix = QStringLiteral("angle.");

} // namespace

const RecordKind<MecanumMoveParam> MecanumMoveModule::kKind = {
    "mecanum_wheel_ctrl(%1, %2);\n", "Volturn.mecanum_wheel_ctrl(%1, %2);\n", moveArguments,
    kMoveAttributes, &MecanumMoveParam::comment, nullptr};
const RecordKind<MecanumRotateParam> MecanumRotateModule::kKind = {
    "mecanum_wheel_turn(%1, %2);\n", "Volturn.mecanum_wheel_turn(%1, %2);\n", rotateArguments,
    kRotateAttributes, &MecanumRotateParam::comment, nullptr};

void MecanumMoveModule::writeOwn(QDomElement &element)
{
    writeAttributes<MecanumOperand>(element, kOperandAttributes, param.power, kPowerPrefix);
    writeAttributes<MecanumOperand>(element, kOperandAttributes, param.angle, kAnglePrefix);
    RecordStep::writeOwn(element);
}

void MecanumMoveModule::readOwn(const QDomElement &element)
{
    readAttributes<MecanumOperand>(element, kOperandAttributes, param.power, kPowerPrefix);
    readAttributes<MecanumOperand>(element, kOperandAttributes, param.angle, kAnglePrefix);
    RecordStep::readOwn(element);
}

} // namespace flow
