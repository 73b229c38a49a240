/*
 * Turns the records of three device steps into one line of C text each, a badge caption and saved
 * attributes, and edits them through the dialog each step keeps. A kKind record hands the text
 * function, attribute table, badge picture and caption function to ParamStep. The digit tube and
 * the colour LED extend reading and writing, since part of their data lies outside that table.
 * Opening a dialog follows one order: fill it from param, run it, and take the values back only
 * when it returns 1.
 */
#include "flow/steps/DeviceSteps.h"

#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/gray5Dialog.h"

#include <QCoreApplication>

namespace flow {

namespace {

const char *const kActionBadge = ":/dongzuomokuai-40x14.png";
const char *const kSensorStrip = ":/chuanganqimokuai-40x14.png";

// The record holds both forms side by side and the flag alone picks one: type and index are
// ignored for a constant, the constant is ignored for a variable.
QString operand(bool isVariable, int type, int index, int constant)
{
    return isVariable ? variableCodeName(type, index) : QString::number(constant);
}

// --- digit tube -------------------------------------------------------------------------------

QString nixieShown(const NixieStepParam &p)
{
    const nixietubeParam &t = p.tube;
    return operand(t.bVar1, t.displayType, t.displayIndex, t.displayValue);
}
// The numbering is shifted: bVar2 goes with the match fields ending in 1 and bVar3 with those
// ending in 2, because bVar1 belongs to the display fields.
QString nixieLeft(const NixieStepParam &p)
{
    const nixietubeParam &t = p.tube;
    return operand(t.bVar2, t.matchType1, t.matchIndex1, t.matchValue1);
}
QString nixieRight(const NixieStepParam &p)
{
    const nixietubeParam &t = p.tube;
    return operand(t.bVar3, t.matchType2, t.matchIndex2, t.matchValue2);
}

// The stored index is a list position, so 2 is added to get the port. Index 0 in mode 2 with the
// constants 3 and 5 gives set_disp_score(2, 3, 5); a mode other than 1 or 2 takes the default and
// writes 0xFFFF in place of a value.
QString nixieText(const NixieStepParam &p)
{
    const QString port = QString::number(p.index + 2);
    switch (p.tube.mode) {
    case 1:
        return QStringLiteral("set_disp_normal(%1, %2);\n").arg(port, nixieShown(p));
    case 2:
        return QStringLiteral("set_disp_score(%1, %2, %3);\n").arg(port, nixieLeft(p), nixieRight(p));
    default:
        return QStringLiteral("set_disp_normal(%1, 0xFFFF);\n").arg(port);
    }
}

// Has to branch on mode just as nixieText does, or the badge would disagree with the program. The
// constants 3 and 5 in mode 2 show as 3:5.
QString nixieBadge(const NixieStepParam &p)
{
    switch (p.tube.mode) {
    case 1:
        return nixieShown(p);
    case 2:
        return QStringLiteral("%1:%2").arg(nixieLeft(p), nixieRight(p));
    default:
        return QCoreApplication::translate("nixietubemodule", "关闭");
    }
}

// --- colour LED -------------------------------------------------------------------------------

// An unset colour reads as black.
int channel(const QColor &colour, int (QColor::*part)() const)
{
    // part points to a QColor getter, so one function serves red, green and blue.
    return colour.isValid() ? (colour.*part)() : 0;
}

QString colourLedText(const ColorLedParam &p)
{
    return QStringLiteral("Set_Rgb_Color(%1,%2,%3,%4);\n")
        .arg(p.index + 2)
        .arg(channel(p.color, &QColor::red))
        .arg(channel(p.color, &QColor::green))
        .arg(channel(p.color, &QColor::blue));
}

QString colourLedBadge(const ColorLedParam &p)
{
    // name() gives the #rrggbb form: 255, 0, 0 shows as #ff0000.
    return QColor(channel(p.color, &QColor::red), channel(p.color, &QColor::green), channel(p.color, &QColor::blue))
        .name();
}

const Attribute<ColorLedParam> kColourLedAttributes[] = {
    // Ports 2 to 11 as the port list's positions.
    intAttribute("index", &ColorLedParam::index).within(0, 9),
};

// --- five-grey --------------------------------------------------------------------------------

QString gray5Text(const Gray5Param &p)
{
    // The type of the target variable is fixed here and only its index is stored. The field value
    // takes no part in this text; it shows in the badge only.
    return QStringLiteral("%1 = get_Gray(%2);\n").arg(variableCodeName(0x80000, p.index)).arg(p.grayIndex);
}

QString gray5Badge(const Gray5Param &p)
{
    return QCoreApplication::translate("gray5module", "%1,%2").arg(p.value).arg(p.grayIndex);
}

const Attribute<Gray5Param> kGray5Attributes[] = {
    intAttribute("value", &Gray5Param::value),
    intAttribute("index", &Gray5Param::index),
    intAttribute("grayIndex", &Gray5Param::grayIndex),
};

} // namespace

// The digit tube's record nests the dialog's; its table names the nested fields.
namespace {
using T = nixietubeParam;
// The single number may have up to four digits, each half of a score two. mode has no range, since
// nixieText and nixieBadge send an unknown mode to their default.
const Attribute<T> kTubeAttributes[] = {
    intAttribute("mode", &T::mode),
    intAttribute("displayValue", &T::displayValue).within(0, 9999),
    intAttribute("displayType", &T::displayType),
    intAttribute("displayIndex", &T::displayIndex),
    flagAttribute("bVar1", &T::bVar1),
    intAttribute("matchValue1", &T::matchValue1).within(0, 99),
    intAttribute("matchType1", &T::matchType1),
    intAttribute("matchIndex1", &T::matchIndex1),
    flagAttribute("bVar2", &T::bVar2),
    intAttribute("matchValue2", &T::matchValue2).within(0, 99),
    intAttribute("matchType2", &T::matchType2),
    intAttribute("matchIndex2", &T::matchIndex2),
    flagAttribute("bVar3", &T::bVar3),
};
const Attribute<NixieStepParam> kNixiePort[] = {
    intAttribute("index", &NixieStepParam::index).within(0, 9),
};
} // namespace

const ParamKind<NixieStepParam> nixietubemodule::kKind = {nixieText, kNixiePort, kActionBadge, nixieBadge};

void nixietubemodule::writeOwn(QDomElement &element)
{
    // Both tables write into the same element, so their attribute names must stay distinct: index
    // is the port, displayIndex the variable.
    writeAttributes(element, AttributeTable<nixietubeParam>(kTubeAttributes), param.tube);
    ParamStep::writeOwn(element);
}

void nixietubemodule::readOwn(const QDomElement &element)
{
    readAttributes(element, AttributeTable<nixietubeParam>(kTubeAttributes), param.tube);
    ParamStep::readOwn(element);
}

void nixietubemodule::openDialog()
{
    nixietubeDialog *dialog = m_dialog.own<nixietubeDialog>(*this);
    if (!dialog)
        return;
    // Told again on each opening, because the dialog is kept while the step's place in the chart
    // can change.
    dialog->setInSubProgram(isInSubProgram());
    dialog->setParam(param.tube, param.index);
    // Any other result leaves the record as it was and asks for no repaint.
    if (dialog->exec() != 1)
        return;
    dialog->getParam(&param.tube, &param.index);
    update();
}

const ParamKind<ColorLedParam> colorLEDmodule::kKind = {colourLedText, kColourLedAttributes, kActionBadge,
                                                        colourLedBadge};

void colorLEDmodule::openDialog()
{
    colorledDialog *dialog = m_dialog.own<colorledDialog>(*this);
    if (!dialog)
        return;
    dialog->setParam(param.color, param.index);
    if (dialog->exec() != 1)
        return;
    dialog->getParam(&param.color, &param.index);
    update();
}

// The colour is stored as three attributes beside the table's index. An unset colour is saved as
// 0, 0, 0 and so comes back as a set black, which gives the same program text.
void colorLEDmodule::writeOwn(QDomElement &element)
{
    ParamStep::writeOwn(element);
    element.setAttribute(QStringLiteral("red"), channel(param.color, &QColor::red));
    element.setAttribute(QStringLiteral("green"), channel(param.color, &QColor::green));
    element.setAttribute(QStringLiteral("blue"), channel(param.color, &QColor::blue));
}

// A part outside 0 to 255 leaves the colour unset.
void colorLEDmodule::readOwn(const QDomElement &element)
{
    ParamStep::readOwn(element);
    // toInt gives 0 for a missing or non-numeric attribute, and 0 is in range: an element without
    // the three parts loads as black, while a red of 300 leaves the colour unset.
    const int red = element.attribute(QStringLiteral("red")).toInt();
    const int green = element.attribute(QStringLiteral("green")).toInt();
    const int blue = element.attribute(QStringLiteral("blue")).toInt();
    auto inRange = [](int part) { return part >= 0 && part <= 255; };
    param.color = inRange(red) && inRange(green) && inRange(blue) ? QColor(red, green, blue, 255) : QColor();
}

const ParamKind<Gray5Param> gray5module::kKind = {gray5Text, kGray5Attributes, kSensorStrip, gray5Badge};

void gray5module::openDialog()
{
    gray5Dialog *dialog = m_dialog.own<gray5Dialog>(*this);
    if (!dialog)
        return;
    dialog->setParam(param.value, param.index, param.grayIndex);
    if (dialog->exec() != 1)
        return;
    dialog->getParam(&param.value, &param.index, &param.grayIndex);
    update();
}

} // namespace flow
