/*
 * Turns the motor mask in state into one call per chosen motor, a badge of motor letters and a
 * saved attribute. The two concrete steps pass a pair of call patterns to the MotorMaskModule
 * constructor and name the dialog to run. text() fills the pattern for the language asked for, and
 * painting, loading and saving are shared through the base.
 */
#include "flow/steps/MotorMaskSteps.h"

#include "flow/dialogs/MotorMaskDialogs.h"
#include "flow/steps/RecordAttributes.h"
#include "flow/steps/StepPainting.h"

#include <QCoreApplication>

namespace flow {

namespace {

const Attribute<MotorMaskModule> kMaskAttributes[] = {intAttribute("state", &MotorMaskModule::state)};

// Marked for translation here but translated in stripText(), under the same "QObject" context; the
// index is the bit number.
const char *const kLetters[4] = {QT_TRANSLATE_NOOP("QObject", "A"), QT_TRANSLATE_NOOP("QObject", "B"),
                                 QT_TRANSLATE_NOOP("QObject", "C"), QT_TRANSLATE_NOOP("QObject", "D")};
const char *const kActionStrip = ":/dongzuomokuai-40x14.png";

} // namespace

QString MotorMaskModule::text(const char *call) const
{
    // Bit n stands for motor n + 1, so state 5 (bits 0 and 2) gives calls for motors 1 and 3, in
    // that order. With none of the four bits set the result is empty and the step adds no line.
    QString out;
    for (int n = 0; n < 4; ++n)
        if (state & (1 << n))
            out += QString::fromLatin1(call).arg(n + 1);
    return out;
}

QString MotorMaskModule::getCCode()
{
    return text(m_calls.c);
}

QString MotorMaskModule::getPythonCode()
{
    return text(m_calls.python);
}

QString MotorMaskModule::stripText() const
{
    QString letters;
    for (int n = 0; n < 4; ++n)
        if (state & (1 << n))
            letters += QCoreApplication::translate("QObject", kLetters[n]);
    return letters.isEmpty() ? QStringLiteral("/") : letters;
}

void MotorMaskModule::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    supermodule::paint(painter, option, widget);
    paintBadge(painter, width(), height(), QString::fromLatin1(kActionStrip), stripText());
}

void MotorMaskModule::saveElement(QDomNode &parent, QDomDocument &doc)
{
    QDomElement element = saveCommon(parent, doc);
    writeAttributes(element, AttributeTable<MotorMaskModule>(kMaskAttributes), *this);
}

void MotorMaskModule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    readAttributes(element, AttributeTable<MotorMaskModule>(kMaskAttributes), *this);
}

// Each pattern carries its own line end, since text() joins the calls with nothing between them.
reversemotomodule::reversemotomodule(int typeId, const QString &iconPath, const QString &picturePath,
                                     const QString &name)
    : MotorMaskModule(typeId, iconPath, picturePath, name, {"reverse_motor(%1);\n", "Volturn.reverse_motor(%1)\n"})
{
}

void reversemotomodule::openDialog()
{
    runDialog<reversemotodialog>();
}

stopmotomodule::stopmotomodule(int typeId, const QString &iconPath, const QString &picturePath,
                               const QString &name)
    : MotorMaskModule(typeId, iconPath, picturePath, name, {"set_motor(%1,0);\n", "Volturn.set_motor(%1,0)\n"})
{
}

void stopmotomodule::openDialog()
{
    runDialog<stopmotodialog>();
}

} // namespace flow
