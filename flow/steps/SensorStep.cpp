/*
 * Serves many sensor step types with one class by looking up the type id in a constant table. The
 * constructor finds the row once, and the code texts, the badge and the dialog are then all chosen
 * through that pointer. The dialog and the file loader change the stored port and variable index;
 * the text, badge and save methods read them back. The stored port is kept as the dialog gave it,
 * and the row's offset is added only when a number is written or drawn.
 */
#include "flow/steps/SensorStep.h"

#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/SensorDialogs.h"
#include "flow/steps/RecordAttributes.h"
#include "flow/steps/RecordStep.h"
#include "flow/steps/StepPainting.h"

#include <QCoreApplication>

#include <iterator>

namespace flow {

namespace {

// One instance per dialog class, so that rows with unrelated dialog types can hold the same plain
// function pointer.
template <class Dialog>
bool runDialog(KeptDialog &kept, const supermodule &step, SensorParam &param)
{
    // No dialog to run counts as a cancel: param keeps its values.
    Dialog *dialog = kept.own<Dialog>(step);
    if (!dialog)
        return false;
    dialog->setParam(param.value, param.index);
    // 1 is QDialog's Accepted; any other result leaves the step as it was.
    if (dialog->exec() != 1)
        return false;
    dialog->getParam(param.value, param.index);
    return true;
}

const char *const kAdvancedBadge = ":/gaojimokuai-40x14.png";

// The reading calls: TQ_AI and button_state, get_ultra_distance and switch_state of the
// runtime, get_temperature and get_humidity of the board library.
const SensorStepKind kSensorSteps[] = {
    {200, kLightVariable, 1, 0, "%1 = TQ_AI(%2);\n", "%1 = Volturn.TQ_AI(%2)\n", kSensorBadge, false, runDialog<ambientlightdialog>},
    {201, kTemperatureVariable, 2, 0, "%1 = get_temperature(%2);\n", "%1 = Volturn.get_temperature(%2)\n", kSensorBadge, false,
     runDialog<temperaturedialog>},
    {202, kGrayVariable, 1, 0, "%1 = TQ_AI(%2);\n", "%1 = Volturn.TQ_AI(%2)\n", kSensorBadge, false, runDialog<graydialog>},
    {203, kFlameVariable, 1, 0, "%1 = TQ_AI(%2);\n", "%1 = Volturn.TQ_AI(%2)\n", kSensorBadge, false, runDialog<flamedialog>},
    {204, kMicrophoneVariable, 1, 0, "%1 = TQ_AI(%2);\n", "%1 = Volturn.TQ_AI(%2)\n", kSensorBadge, false, runDialog<microphonedialog>},
    {205, kInfraredVariable, 1, 0, "%1 = TQ_AI(%2);\n", "%1 = Volturn.TQ_AI(%2)\n", kSensorBadge, false, runDialog<infraReddialog>},
    {206, kSwitchVariable, 1, 0, "%1 = switch_state(%2);\n", "%1 = Volturn.switch_state(%2)\n", kSensorBadge, false,
     runDialog<touchdialog>},
    {207, kMagneticVariable, 1, 0, "%1 = TQ_AI(%2);\n", "%1 = Volturn.TQ_AI(%2)\n", kSensorBadge, false,
     runDialog<sen_electromagnetdialog>},
    {208, kButtonVariable, 1, 0, "%1 = button_state(%2);\n", "%1 = Volturn.button_state(%2)\n", kSensorBadge, true,
     runDialog<buttondialog>},
    {212, kPotentiometerVariable, 0, 1, "%1 = TQ_AI(%2);\n", "%1 = Volturn.TQ_AI(%2)\n", kSensorBadge, false,
     runDialog<potentiometerDialog>},
    {213, kUltrasonicVariable, 0, 2, "%1 = get_ultra_distance(%2);\n", "%1 = Volturn.get_ultra_distance(%2)\n", kSensorBadge,
     false, runDialog<ultrasonicDialog>},
    {214, kHumidityVariable, 0, 2, "%1 = get_humidity(%2);\n", "%1 = Volturn.get_humidity(%2)\n", kSensorBadge, false,
     runDialog<humidityDialog>},
    {600, kDigitalInputVariable, 1, 0, "%1 = TQ_AI(%2);\n", "%1 = Volturn.TQ_AI(%2)\n", kAdvancedBadge, false, runDialog<mathInputdialog>},
    {601, kAnalogVariable, 1, 0, "%1 = TQ_AI(%2);\n", "%1 = Volturn.TQ_AI(%2)\n", kAdvancedBadge, false,
     runDialog<analogInputdialog>},
};

// These rows set no range, so a file may give any int as the port. That is why the port sum below
// is widened and the button name is looked up only after a range check.
const Attribute<SensorParam> kSensorAttributes[] = {
    intAttribute("value", &SensorParam::value),
    intAttribute("index", &SensorParam::index),
};

// The button step's badge, by the stored button.
const char *const kButtonBadges[] = {QT_TRANSLATE_NOOP("buttonModule", "Enter"),
                                     QT_TRANSLATE_NOOP("buttonModule", "左键"),
                                     QT_TRANSLATE_NOOP("buttonModule", "右键")};

} // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and a step may
// keep it. An id without a row, such as 209, gives null.
const SensorStepKind *sensorStepKind(int typeId)
{
    for (const SensorStepKind &kind : kSensorSteps)
        if (kind.typeId == typeId)
            return &kind;
    return nullptr;
}

QList<int> sensorStepTypes()
{
    QList<int> types;
    for (const SensorStepKind &kind : kSensorSteps)
        types << kind.typeId;
    return types;
}

SensorStep::SensorStep(int typeId, const QString &iconPath, const QString &picturePath, const QString &name)
    : supermodule(typeId, iconPath, picturePath, name), m_kind(sensorStepKind(typeId))
{
    // The type id must have a row: the next line and nearly every method read through this pointer
    // without a further check.
    Q_ASSERT(m_kind);
    param.value = m_kind->defaultPort;
}

QString SensorStep::fill(const char *text) const
{
    // The order matters, since fillText puts the first value in %1 and the second in %2. For type
    // 201 with a stored port of 3 and an offset of 2, the call gets 5. The sum is made in 64 bits
    // so that the largest int plus an offset does not overflow.
    return fillText(text, {variableCodeName(m_kind->variableFlag, param.index),
                           QString::number(qint64(param.value) + m_kind->portOffset)});
}

QString SensorStep::getCCode()
{
    return fill(m_kind->cText);
}

QString SensorStep::getPythonCode()
{
    return fill(m_kind->pythonText);
}

void SensorStep::openDialog()
{
    m_kind->runDialog(m_dialog, *this, param);
}

QString SensorStep::badgeText() const
{
    if (!m_kind->buttonNames)
        return QString::number(qint64(param.value) + m_kind->portOffset);
    // Only 0, 1 and 2 have a name; a loaded 3 or -1 gives an empty badge instead of reading past
    // the array.
    if (param.value < 0 || param.value >= int(std::size(kButtonBadges)))
        return QString();
    // Translated at each call, under the same context the names were marked with, so the badge
    // follows the translator installed at that time.
    return QCoreApplication::translate("buttonModule", kButtonBadges[param.value]);
}

void SensorStep::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // The base picture goes first, or it would cover the badge.
    supermodule::paint(painter, option, widget);
    paintBadge(painter, width(), height(), QString::fromLatin1(m_kind->badge), badgeText());
}

void SensorStep::saveElement(QDomNode &parent, QDomDocument &doc)
{
    QDomElement element = saveCommon(parent, doc);
    writeAttributes(element, AttributeTable<SensorParam>(kSensorAttributes), param);
}

void SensorStep::loadElement(const QDomElement &element)
{
    loadCommon(element);
    // A missing port reads as 0, not as the row's default: type 213 starts at 2 but loads as 0
    // from an element without the attribute.
    readAttributes(element, AttributeTable<SensorParam>(kSensorAttributes), param);
    update();
}

} // namespace flow
