/*
 * Describes the vision and patrol steps as tables instead of writing code for each one. A step's
 * kKind joins a C and a Python template, a function that lists the texts for %1, %2 and so on, the
 * attributes that tie names to fields of the parameter record, and pointers to the record's
 * comment and port fields, or null. The argument functions and attribute tables come first because
 * the kinds below refer to them. Only the vision steps also define openDialog here, each handing
 * its param to a dialog type of its own.
 */
#include "flow/steps/AiSteps.h"

#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/AiCardDialog.h"
#include "flow/dialogs/AiFaceDialog.h"
#include "flow/dialogs/AiLightDialog.h"

namespace flow {

namespace {

// Takes whole numbers only: a double passed here would silently lose its fraction, which is why
// the times below go through realText.
QString number(int value)
{
    return QString::number(value);
}

// The type given for the card step's variable, whose record supplies just an index; the other
// reading steps take the type from varType.
constexpr int kIntegerVariable = 1;

// ---- vision ----

QStringList visionArguments(const AiVisionParam &p)
{
    // The order must follow the placeholders: variable, port, mode. Port 2 and mode 3 give
    // "AI_read_value(2, 3)" on the right of the assignment.
    return {variableCodeName(p.varType, p.varIndex), number(p.port), number(p.mode)};
}
QStringList cardArguments(const AiCardParam &p)
{
    return {variableCodeName(kIntegerVariable, p.varIndex), number(p.port)};
}
QStringList lightArguments(const AiLightParam &p)
{
    // The 127 between these two is part of the template, so port 2 and status 1 give "AI_set(2,
    // 127, 1);".
    return {number(p.port), number(p.status)};
}

// Pairs each name with its field; this order is independent of the order of the call's arguments,
// which visionArguments sets.
const Attribute<AiVisionParam> kVisionAttributes[] = {
    intAttribute("mode", &AiVisionParam::mode),
    intAttribute("port", &AiVisionParam::port),
    intAttribute("varIndex", &AiVisionParam::varIndex),
    intAttribute("varType", &AiVisionParam::varType),
};
const Attribute<AiCardParam> kCardAttributes[] = {
    intAttribute("port", &AiCardParam::port),
    intAttribute("varIndex", &AiCardParam::varIndex),
};
const Attribute<AiLightParam> kLightAttributes[] = {
    intAttribute("port", &AiLightParam::port),
    intAttribute("status", &AiLightParam::status),
};

// ---- patrol ----

QStringList initArguments(const AiPatrolInitParam &p)
{
    // The comment field is listed among the attributes but not here, so its text does not enter
    // the generated call; the same holds for the other patrol steps.
    return {number(p.port), number(p.mode), number(p.threshold), number(p.lane_width), number(p.baseline)};
}
QStringList road1Arguments(const AiPatrolRoadParam &p)
{
    // Both road steps share one record type; this one passes crosswalk first, while road2Arguments
    // passes intersection in that place.
    return {number(p.crosswalk), number(p.power), realText(p.time)};
}
QStringList road2Arguments(const AiPatrolRoadParam &p)
{
    return {number(p.intersection), number(p.power), realText(p.time)};
}
QStringList timeArguments(const AiPatrolTimeParam &p)
{
    return {number(p.power), realText(p.time)};
}
QStringList turnArguments(const AiPatrolTurnParam &p)
{
    // Offset 5 with powers 30 and 40 gives "patr_turn1(5, 30, 40);": left comes before right, and
    // swapping them would swap the two powers in the call.
    return {number(p.offset), number(p.left_power), number(p.right_power)};
}
QStringList powerArguments(const AiPatrolPowerParam &p)
{
    return {number(p.power)};
}

const Attribute<AiPatrolInitParam> kInitAttributes[] = {
    intAttribute("port", &AiPatrolInitParam::port),
    intAttribute("mode", &AiPatrolInitParam::mode),
    intAttribute("threshold", &AiPatrolInitParam::threshold),
    intAttribute("lane_width", &AiPatrolInitParam::lane_width),
    intAttribute("baseline", &AiPatrolInitParam::baseline),
    textAttribute("comment", &AiPatrolInitParam::comment),
};
// Leaves out intersection, which the first road step does not use; the table for the second leaves
// out crosswalk in turn.
const Attribute<AiPatrolRoadParam> kRoad1Attributes[] = {
    intAttribute("crosswalk", &AiPatrolRoadParam::crosswalk),
    intAttribute("power", &AiPatrolRoadParam::power),
    doubleAttribute("time", &AiPatrolRoadParam::time),
    textAttribute("comment", &AiPatrolRoadParam::comment),
};
const Attribute<AiPatrolRoadParam> kRoad2Attributes[] = {
    intAttribute("intersection", &AiPatrolRoadParam::intersection),
    intAttribute("power", &AiPatrolRoadParam::power),
    doubleAttribute("time", &AiPatrolRoadParam::time),
    textAttribute("comment", &AiPatrolRoadParam::comment),
};
const Attribute<AiPatrolTimeParam> kTimeAttributes[] = {
    intAttribute("power", &AiPatrolTimeParam::power),
    doubleAttribute("time", &AiPatrolTimeParam::time),
    textAttribute("comment", &AiPatrolTimeParam::comment),
};
const Attribute<AiPatrolTurnParam> kTurnAttributes[] = {
    intAttribute("offset", &AiPatrolTurnParam::offset),
    intAttribute("left_power", &AiPatrolTurnParam::left_power),
    intAttribute("right_power", &AiPatrolTurnParam::right_power),
    textAttribute("comment", &AiPatrolTurnParam::comment),
};
const Attribute<AiPatrolPowerParam> kPowerAttributes[] = {
    intAttribute("power", &AiPatrolPowerParam::power),
    textAttribute("comment", &AiPatrolPowerParam::comment),
};

} // namespace

// The vision lines' Python ends without ";", the patrol lines' with it.
const RecordKind<AiVisionParam> AiFaceModule::kKind = {
    "%1 = AI_read_value(%2, %3);\n", "%1 = Volturn.AI_read_value(%2, %3)\n", visionArguments,
    kVisionAttributes, nullptr, &AiVisionParam::port};
// Has to stay below the kind it copies: statics in one file that need run-time initialization are
// set up in the order of their definitions.
const RecordKind<AiVisionParam> AiLearnModule::kKind = AiFaceModule::kKind;
// The literal 1 stands where the face and learn steps put their mode, so cardArguments supplies
// just two texts.
const RecordKind<AiCardParam> AiCardModule::kKind = {
    "%1 = AI_read_value(%2, 1);\n", "%1 = Volturn.AI_read_value(%2, 1)\n", cardArguments,
    kCardAttributes, nullptr, &AiCardParam::port};
const RecordKind<AiLightParam> AiLightModule::kKind = {
    "AI_set(%1, 127, %2);\n", "Volturn.AI_set(%1, 127, %2)\n", lightArguments, kLightAttributes,
    nullptr, &AiLightParam::port};

// The vision steps run their own dialogs; none of them offers sub-program parameters.
void AiFaceModule::openDialog()
{
    keptDialogs().runOwn<AiFaceDialog>(*this, param);
}
void AiLearnModule::openDialog()
{
    // Shares its record type and its kind with the face step; the dialog type is what differs
    // here.
    keptDialogs().runOwn<AiLearnDialog>(*this, param);
}
void AiCardModule::openDialog()
{
    keptDialogs().runOwn<AiCardDialog>(*this, param);
}
void AiLightModule::openDialog()
{
    keptDialogs().runOwn<AiLightDialog>(*this, param);
}

// From here on the comment field is named and the port pointer is null, the reverse of the vision
// kinds; the port still reaches the call as %1.
const RecordKind<AiPatrolInitParam> AiPatrolInitModule::kKind = {
    "Init_lane(%1, %2, %3, %4, %5);\n", "Volturn.Init_lane(%1, %2, %3, %4, %5);\n", initArguments,
    kInitAttributes, &AiPatrolInitParam::comment, nullptr};
const RecordKind<AiPatrolRoadParam> AiPatrolRoad1Module::kKind = {
    "patr_road1(%1, %2, %3);\n", "Volturn.patr_road1(%1, %2, %3);\n", road1Arguments,
    kRoad1Attributes, &AiPatrolRoadParam::comment, nullptr};
const RecordKind<AiPatrolRoadParam> AiPatrolRoad2Module::kKind = {
    "patr_road2(%1, %2, %3);\n", "Volturn.patr_road2(%1, %2, %3);\n", road2Arguments,
    kRoad2Attributes, &AiPatrolRoadParam::comment, nullptr};
// The two time steps share arguments and attributes and differ only in the function called, as do
// the turn pair and the power pair below.
const RecordKind<AiPatrolTimeParam> AiPatrolTime1Module::kKind = {
    "patr_time1(%1, %2);\n", "Volturn.patr_time1(%1, %2);\n", timeArguments, kTimeAttributes,
    &AiPatrolTimeParam::comment, nullptr};
const RecordKind<AiPatrolTimeParam> AiPatrolTime2Module::kKind = {
    "patr_time2(%1, %2);\n", "Volturn.patr_time2(%1, %2);\n", timeArguments, kTimeAttributes,
    &AiPatrolTimeParam::comment, nullptr};
const RecordKind<AiPatrolTurnParam> AiPatrolTurn1Module::kKind = {
    "patr_turn1(%1, %2, %3);\n", "Volturn.patr_turn1(%1, %2, %3);\n", turnArguments,
    kTurnAttributes, &AiPatrolTurnParam::comment, nullptr};
const RecordKind<AiPatrolTurnParam> AiPatrolTurn2Module::kKind = {
    "patr_turn2(%1, %2, %3);\n", "Volturn.patr_turn2(%1, %2, %3);\n", turnArguments,
    kTurnAttributes, &AiPatrolTurnParam::comment, nullptr};
const RecordKind<AiPatrolPowerParam> AiPatrolXLModule::kKind = {
    "patr_XL(%1);\n", "Volturn.patr_XL(%1);\n", powerArguments, kPowerAttributes,
    &AiPatrolPowerParam::comment, nullptr};
const RecordKind<AiPatrolPowerParam> AiPatrolXXModule::kKind = {
    "patr_XX(%1);\n", "Volturn.patr_XX(%1);\n", powerArguments, kPowerAttributes,
    &AiPatrolPowerParam::comment, nullptr};

} // namespace flow
