/*
 * Writes the motor calls for both languages in one routine, text(), and edits, stores and paints
 * the four channels behind them. The members channels and advance are shared by the dialog, the
 * XML tables and the text. The text takes one of three forms: plain set_motor calls, the same
 * calls followed by a wait and stops, or a single set_motor_ad call. The array position n is fixed
 * throughout: it means motor n + 1, mask bit n and letter n.
 */
#include "flow/steps/motormodule.h"

#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/motordialog.h"
#include "flow/steps/RecordAttributes.h"
#include "flow/steps/StepPainting.h"

#include <QCoreApplication>
#include <QPainter>

namespace flow {

namespace {

const Attribute<motorParam> kChannelAttributes[] = {
    flagAttribute("bCheck", &motorParam::bCheck),
    flagAttribute("param", &motorParam::param),
    intAttribute("value", &motorParam::value).within(-100, 100),
    intAttribute("varType", &motorParam::varType),
    intAttribute("varIndex", &motorParam::varIndex),
};
// Used without a channel suffix, which keeps this "value" apart from the power stored under the
// same name for each channel.
const Attribute<MotorAdvance> kAdvanceAttributes[] = {
    flagAttribute("bAdvance", &MotorAdvance::bAdvance),
    floatAttribute("value", &MotorAdvance::value).within(0, 99999999),
    intAttribute("distance", &MotorAdvance::distance).within(0, 99999999),
    intAttribute("advType", &MotorAdvance::advType),
};

// The advType that selects the distance form in text(); any other value gives the timed form while
// bAdvance is set.
constexpr int kDistanceRun = 1;

// Index 0 gives "_1". Loading and saving must both use it, or the channels would not find their
// own attributes again.
QString channelSuffix(int index)
{
    return QStringLiteral("_%1").arg(index + 1);
}

// P(n): the variable's code name (a use recorded) or the number.
QString power(const motorParam &channel)
{
    return channel.param ? variableCodeName(channel.varType, channel.varIndex)
                         : QString::number(channel.value);
}

} // namespace

QString motormodule::text(bool python) const
{
    const QString call = QLatin1String(python ? "Volturn." : "");
    const QString end = QLatin1String(python ? "\n" : ";\n");
    QString out;
    // Both conditions are needed: with bAdvance off, a stored distance type has no effect.
    if (advance.bAdvance && advance.advType == kDistanceRun) {
        int mask = 0;
        QStringList powers;
        for (int n = 0; n < 4; ++n) {
            const motorParam &channel = channels[n];
            // Bit n stands for motor n + 1: with A and C checked the mask is 1 + 4 = 5.
            if (channel.bCheck)
                mask |= 1 << n;
            // C names only the driven motors; Python passes every stored power, the mask
            // alone telling which run.
            powers << (channel.bCheck || python ? power(channel) : QStringLiteral("0"));
        }
        // In C, A at 50 and C at 30 over a distance of 100 give "set_motor_ad(5, 100, 50, 0, 30,
        // 0);".
        return call + QStringLiteral("set_motor_ad(%1, %2, ").arg(mask).arg(advance.distance)
               + powers.join(QStringLiteral(", ")) + QLatin1Char(')') + end;
    }
    for (int n = 0; n < 4; ++n)
        if (channels[n].bCheck)
            out += call + QStringLiteral("set_motor(%1, %2)").arg(n + 1).arg(power(channels[n])) + end;
    // Without the advanced run no wait or stop is written, so the step's text ends with the motors
    // at the power just set.
    if (!advance.bAdvance)
        return out;
    // The Python wait keeps its ";".
    out += call + QStringLiteral("wait(%1);\n").arg(realText(advance.value));
    // Stops just the channels started above; the unchecked motors get no call.
    for (int n = 0; n < 4; ++n)
        if (channels[n].bCheck)
            out += call + QStringLiteral("set_motor(%1, 0)").arg(n + 1) + end;
    return out;
}

QString motormodule::getCCode()
{
    return text(false);
}

QString motormodule::getPythonCode()
{
    return text(true);
}

void motormodule::openDialog()
{
    motordialog *dialog = m_dialog.own<motordialog>(*this);
    if (!dialog)
        return;
    dialog->setInSubProgram(isInSubProgram());
    dialog->setParam(channels, advance.bAdvance, advance.value, advance.advType, advance.distance);
    if (dialog->exec() != 1)
        return;
    // Reached on result 1 alone, so a cancelled dialog leaves the channels and the advanced run
    // unchanged.
    dialog->getParam(channels, advance.bAdvance, advance.value, advance.advType, advance.distance);
}

QString motormodule::badgeText() const
{
    // The macro only marks the letters for the translation tools; the lookup is done by
    // translate() below. The context "motormodule" must be the same in both places, or no
    // translation is found.
    static const char *const letters[4] = {QT_TRANSLATE_NOOP("motormodule", "A"),
                                           QT_TRANSLATE_NOOP("motormodule", "B"),
                                           QT_TRANSLATE_NOOP("motormodule", "C"),
                                           QT_TRANSLATE_NOOP("motormodule", "D")};
    QString label;
    for (int n = 0; n < 4; ++n)
        if (channels[n].bCheck)
            label += QCoreApplication::translate("motormodule", letters[n]);
    return label.isEmpty() ? QStringLiteral("/") : label;
}

void motormodule::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // The base class paints first so that the badge lies on top.
    supermodule::paint(painter, option, widget);
    paintBadge(painter, width(), height(), QStringLiteral(":/dongzuomokuai-40x14.png"), badgeText());
}

void motormodule::saveElement(QDomNode &parent, QDomDocument &doc)
{
    QDomElement element = saveCommon(parent, doc);
    for (int n = 0; n < 4; ++n)
        writeAttributes<motorParam>(element, kChannelAttributes, channels[n], QString(), channelSuffix(n));
    writeAttributes<MotorAdvance>(element, kAdvanceAttributes, advance);
}

void motormodule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    for (int n = 0; n < 4; ++n)
        readAttributes<motorParam>(element, kChannelAttributes, channels[n], QString(), channelSuffix(n));
    readAttributes<MotorAdvance>(element, kAdvanceAttributes, advance);
}

} // namespace flow
