/*
 * Describes the patrol steps mostly as data: each kind joins a C and a Python call pattern, a
 * function that turns the record into argument strings, the table of saved attributes and the
 * member that holds the comment. Two steps need code of their own. The start-motor step picks its
 * call by mode in text(), and the line step runs its own dialog and repaints its comment.
 */
#include "flow/steps/PatrolSteps.h"

namespace flow {

namespace {

QString number(int value)
{
    return QString::number(value);
}

// Motors and channels are kept from 0 and written from 1: ltongdao 0 goes out as 1 and tongdao1 11
// as 12. The powers and grayType go out unchanged. Powers come before motors because this order
// has to match the markers in the patr_init patterns.
QStringList initArguments(const patrolinitParam &p)
{
    return {number(p.lpower),       number(p.rpower),       number(p.ltongdao + 1), number(p.rtongdao + 1),
            number(p.tongdao1 + 1), number(p.tongdao2 + 1), number(p.tongdao3 + 1), number(p.tongdao4 + 1),
            number(p.tongdao5 + 1), number(p.grayType)};
}
QStringList roadArguments(const patrolroadParam &p)
{
    return {number(p.type), number(p.speed), realText(p.time)};
}
QStringList timeArguments(const patroltimeParam &p)
{
    return {number(p.speed), realText(p.time)};
}
QStringList turnArguments(const patrolturnParam &p)
{
    return {number(p.type), number(p.lspeed), number(p.rspeed)};
}
QStringList lineArguments(const patrollineParam &p)
{
    return {number(p.value)};
}
// Fills the arguments slot of a kind whose patterns are empty, since text() builds that step's
// lines.
QStringList noArguments(const patrolstartmotoParam &)
{
    return {};
}

const Attribute<patrolinitParam> kInitAttributes[] = {
    // Motors A to D, powers -100 to 100 and channels 1 to 12 as the dialog's lists give them.
    intAttribute("ltongdao", &patrolinitParam::ltongdao).within(0, 3),
    intAttribute("rtongdao", &patrolinitParam::rtongdao).within(0, 3),
    intAttribute("lpower", &patrolinitParam::lpower).within(-100, 100),
    intAttribute("rpower", &patrolinitParam::rpower).within(-100, 100),
    intAttribute("tongdao1", &patrolinitParam::tongdao1).within(0, 11),
    intAttribute("tongdao2", &patrolinitParam::tongdao2).within(0, 11),
    intAttribute("tongdao3", &patrolinitParam::tongdao3).within(0, 11),
    intAttribute("tongdao4", &patrolinitParam::tongdao4).within(0, 11),
    intAttribute("tongdao5", &patrolinitParam::tongdao5).within(0, 11),
    intAttribute("grayType", &patrolinitParam::grayType),
    textAttribute("comment", &patrolinitParam::comment),
};
// This table and those after it set no ranges, unlike the motor, power and channel rows of
// kInitAttributes.
const Attribute<patrolroadParam> kRoadAttributes[] = {
    intAttribute("type", &patrolroadParam::type),
    intAttribute("speed", &patrolroadParam::speed),
    floatAttribute("time", &patrolroadParam::time),
    textAttribute("comment", &patrolroadParam::comment),
};
const Attribute<patroltimeParam> kTimeAttributes[] = {
    intAttribute("speed", &patroltimeParam::speed),
    floatAttribute("time", &patroltimeParam::time),
    textAttribute("comment", &patroltimeParam::comment),
};
const Attribute<patrolturnParam> kTurnAttributes[] = {
    intAttribute("type", &patrolturnParam::type),
    intAttribute("lspeed", &patrolturnParam::lspeed),
    intAttribute("rspeed", &patrolturnParam::rspeed),
    textAttribute("comment", &patrolturnParam::comment),
};
// Holds the fields of all three modes whatever type is, so the values of the modes not chosen are
// saved as well.
const Attribute<patrolstartmotoParam> kStartAttributes[] = {
    floatAttribute("time", &patrolstartmotoParam::time),
    textAttribute("comment", &patrolstartmotoParam::comment),
    intAttribute("type", &patrolstartmotoParam::type),
    intAttribute("lspeed", &patrolstartmotoParam::lspeed),
    intAttribute("rspeed", &patrolstartmotoParam::rspeed),
    intAttribute("distance", &patrolstartmotoParam::distance),
    intAttribute("value", &patrolstartmotoParam::value),
    intAttribute("sensorPort", &patrolstartmotoParam::sensorPort),
    intAttribute("operatorindex", &patrolstartmotoParam::operatorindex),
};
const Attribute<patrollineParam> kLineAttributes[] = {
    intAttribute("value", &patrollineParam::value),
    textAttribute("comment", &patrollineParam::comment),
};

} // namespace

// The ten markers must match the ten strings of initArguments() in number and order, in both
// patterns alike.
const RecordKind<patrolinitParam> patrolinitmodule::kKind = {
    "patr_init(%1, %2, %3, %4, %5, %6, %7, %8, %9, %10);\n",
    "Volturn.patr_init(%1, %2, %3, %4, %5, %6, %7, %8, %9, %10)\n", initArguments, kInitAttributes,
    &patrolinitParam::comment, nullptr};
const RecordKind<patrolroadParam> patrolroadmodule::kKind = {
    "patr_road(%1, %2, %3);\n", "Volturn.patr_road(%1, %2, %3)\n", roadArguments, kRoadAttributes,
    &patrolroadParam::comment, nullptr};
const RecordKind<patroltimeParam> patroltimemodule::kKind = {
    "patr_time(%1, %2);\n", "Volturn.patr_time(%1, %2)\n", timeArguments, kTimeAttributes,
    &patroltimeParam::comment, nullptr};
const RecordKind<patrolturnParam> patrolturnmodule::kKind = {
    "patr_turn(%1, %2, %3);\n", "Volturn.patr_turn(%1, %2, %3)\n", turnArguments, kTurnAttributes,
    &patrolturnParam::comment, nullptr};
// The texts by mode are written by the step itself.
const RecordKind<patrolstartmotoParam> patrolstartmotomodule::kKind = {
    "", "", noArguments, kStartAttributes, &patrolstartmotoParam::comment, nullptr};
// The second argument is fixed at 1 and only value varies, so value 3 gives Zx(3, 1).
const RecordKind<patrollineParam> patrollinemodule::kKind = {
    "Zx(%1, 1);\n", "Volturn.Zx(%1, 1)\n", lineArguments, kLineAttributes, &patrollineParam::comment, nullptr};

// The mode in type picks the function and its last arguments; the two speeds come first in each.
// Type 1 with speeds 50 and 60 and distance 300 gives motor_ds(50, 60, 300); in C, and the same
// call with the Volturn prefix and no semicolon in Python.
QString patrolstartmotomodule::text(bool python) const
{
    const QString call = QLatin1String(python ? "Volturn." : "");
    const QString end = QLatin1String(python ? ")\n" : ");\n");
    const QString speeds = QStringLiteral("%1, %2, ").arg(param.lspeed).arg(param.rspeed);
    switch (param.type) {
    case 0:
        return call + QStringLiteral("motor_time(") + speeds + realText(param.time) + end;
    case 1:
        return call + QStringLiteral("motor_ds(") + speeds + QString::number(param.distance) + end;
    case 2:
        return call + QStringLiteral("motor_sensor(") + speeds
               + QStringLiteral("%1, %2, %3").arg(param.sensorPort).arg(param.operatorindex).arg(param.value) + end;
    // The type attribute has no range in its table, so a value outside 0 to 2 has to be handled
    // here: the step then adds no code.
    default:
        return QString();
    }
}

void patrollinemodule::openDialog()
{
    patrollineDialog *dialog = m_lineDialog.own<patrollineDialog>(*this);
    if (!dialog)
        return;
    dialog->setParam(param.value, param.comment);
    if (dialog->exec() != 1)
        return;
    // The note beside the step changes where nothing else repaints it.
    if (scene())
        scene()->update(mapRectToScene(commentRect(width(), height(), param.comment)));
    // The painted area depends on the comment's text, so the old area has to be marked before this
    // call overwrites it and the new one after. With only the second update, a shorter comment
    // could leave the end of the old one on screen. Both updates are skipped while the step is in
    // no scene.
    dialog->getParam(&param.value, &param.comment);
    if (scene())
        scene()->update(mapRectToScene(commentRect(width(), height(), param.comment)));
}

} // namespace flow
