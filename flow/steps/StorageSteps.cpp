/*
 * Writes the C and Python text, the saved attributes and the dialog handling of the output,
 * EEPROM, custom-code and note steps. The output and EEPROM steps fill a template per language
 * with the same argument values, so the two programs agree. The custom-code and note steps
 * describe their text and attributes in a RecordKind and add just a dialog here, plus the repaint
 * of the remark beside them. Dialog values are taken over only when exec returns 1.
 */
#include "flow/steps/StorageSteps.h"

#include "flow/core/StaticTables.h"
#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/EepromDialogs.h"
#include "flow/dialogs/OutputDialogs.h"
#include "flow/steps/RecordAttributes.h"
#include "flow/steps/StepPainting.h"

#include <QCoreApplication>
#include <QGraphicsScene>

namespace flow {

namespace {

const char kAdvancedStrip[] = ":/gaojimokuai-40x14.png";

// Carries the values between the step and the attribute functions: the table needs pointers to
// members of one struct, while mathOutputmodule keeps value and open as members of its own.
struct OutputFields
{
    int value;
    bool open;
};
const Attribute<OutputFields> kOutputAttributes[] = {
    intAttribute("value", &OutputFields::value),
    flagAttribute("open", &OutputFields::open),
};

// The same carrier for readEeprommodule. It has no type field because readArguments always names a
// variable of the kind kEepromVariable.
struct ReadFields
{
    int address;
    int index;
};
const Attribute<ReadFields> kReadAttributes[] = {
    intAttribute("address", &ReadFields::address),
    intAttribute("index", &ReadFields::index),
};

// Points straight into the struct the step holds, so no carrier is needed. The literal and the
// variable are both listed, whichever of them bVar selects.
const Attribute<writeEepromParam> kWriteAttributes[] = {
    intAttribute("address", &writeEepromParam::address),
    intAttribute("type", &writeEepromParam::type),
    intAttribute("index", &writeEepromParam::index),
    intAttribute("value", &writeEepromParam::value),
    flagAttribute("bVar", &writeEepromParam::bVar),
};

const Attribute<CustomCodeParam> kCustomAttributes[] = {
    textAttribute("comment", &CustomCodeParam::comment),
    textAttribute("code", &CustomCodeParam::code),
};
const Attribute<NotesParam> kNotesAttributes[] = {
    textAttribute("notes", &NotesParam::notes),
};

QStringList customArguments(const CustomCodeParam &param)
{
    return {param.code};
}
// The note's two templates are empty and have no placeholder to fill.
QStringList noArguments(const NotesParam &)
{
    return {};
}
// The flag becomes 1 or 0, which reads the same in C and in Python, unlike true and True. Value 3
// with open set gives setDO(3, 1);
QStringList outputArguments(const mathOutputmodule &step)
{
    return {QString::number(step.value), QString::number(step.open ? 1 : 0)};
}
// The variable by code name, which records a use, and the address.
QStringList readArguments(const readEeprommodule &step)
{
    return {variableCodeName(kEepromVariable, step.index), QString::number(step.address)};
}

// The remark lies outside the step's own rect: the old and the new one are repainted by hand.
void repaintBeside(QGraphicsItem &step, const QRectF &before, const QRectF &after)
{
    step.update();
    // A step outside a scene has nothing to repaint beside it. The rects are in the step's
    // coordinates and must be mapped to the scene. Their union covers a remark that shrank as well
    // as one that grew, and a null rect from an empty remark adds nothing.
    if (step.scene())
        step.scene()->update(step.mapRectToScene(before.united(after)));
}

} // namespace

const RecordKind<CustomCodeParam> custommodule::kKind = {
    "\n%1\n", "\n%1\n", customArguments, kCustomAttributes, &CustomCodeParam::comment, nullptr,
};
const RecordKind<NotesParam> notesmodule::kKind = {
    "", "", noArguments, kNotesAttributes, &NotesParam::notes, nullptr,
};

void AdvancedStripStep::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // The base paints first so that the badge ends up on top of the step's picture.
    supermodule::paint(painter, option, widget);
    paintBadge(painter, width(), height(), QString::fromLatin1(kAdvancedStrip), stripText());
}

QString mathOutputmodule::getCCode()
{
    return fillText("setDO(%1, %2);\n", outputArguments(*this));
}

QString mathOutputmodule::getPythonCode()
{
    return fillText("Volturn.setDO(%1, %2)\n", outputArguments(*this));
}

QString mathOutputmodule::stripText() const
{
    return open ? QCoreApplication::translate(kTranslationContext, "开")
                : QCoreApplication::translate(kTranslationContext, "关");
}

void mathOutputmodule::openDialog()
{
    auto *dialog = m_dialog.own<mathOutputdialog>(*this);
    if (!dialog)
        return;
    dialog->setParam(value, open);
    if (dialog->exec() == 1)
        dialog->getParam(value, open);
}

void mathOutputmodule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    // Starts at 0 and false, so a field that reading leaves untouched still has a defined value
    // when it is copied into the step.
    OutputFields fields{};
    readAttributes(element, AttributeTable<OutputFields>(kOutputAttributes), fields);
    value = fields.value;
    open = fields.open;
}

void mathOutputmodule::saveElement(QDomNode &parent, QDomDocument &doc)
{
    // QDomElement is a shared handle, so attributes written through this local variable reach the
    // document.
    QDomElement element = saveCommon(parent, doc);
    writeAttributes(element, AttributeTable<OutputFields>(kOutputAttributes), OutputFields{value, open});
}

QString readEeprommodule::getCCode()
{
    return fillText("%1 = ReadEEPROM(%2);\n", readArguments(*this));
}

QString readEeprommodule::getPythonCode()
{
    return fillText("%1 = Volturn.ReadEEPROM(%2)\n", readArguments(*this));
}

void readEeprommodule::openDialog()
{
    auto *dialog = m_dialog.own<readEepromdialog>(*this);
    if (!dialog)
        return;
    dialog->setParam(&address, &index);
    if (dialog->exec() == 1)
        dialog->getParam(&address, &index);
}

void readEeprommodule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    // Zeroed for the same reason as in mathOutputmodule: both fields are copied back
    // unconditionally.
    ReadFields fields{};
    readAttributes(element, AttributeTable<ReadFields>(kReadAttributes), fields);
    address = fields.address;
    index = fields.index;
}

void readEeprommodule::saveElement(QDomNode &parent, QDomDocument &doc)
{
    QDomElement element = saveCommon(parent, doc);
    writeAttributes(element, AttributeTable<ReadFields>(kReadAttributes), ReadFields{address, index});
}

// Used by both programs and by the strip, so the picture shows the value that the code writes.
// Address 3 with the literal 7 gives WriteEEPROM(3, 7);
QString writeEeprommodule::written() const
{
    return param.bVar ? variableCodeName(param.type, param.index) : QString::number(param.value);
}

QString writeEeprommodule::getCCode()
{
    return fillText("WriteEEPROM(%1, %2);\n", {QString::number(param.address), written()});
}

QString writeEeprommodule::getPythonCode()
{
    return fillText("Volturn.WriteEEPROM(%1, %2)\n", {QString::number(param.address), written()});
}

QString writeEeprommodule::stripText() const
{
    return written();
}

void writeEeprommodule::openDialog()
{
    auto *dialog = m_dialog.own<writeEepromdialog>(*this);
    if (!dialog)
        return;
    dialog->setInSubProgram(isInSubProgram());
    dialog->setParam(&param);
    if (dialog->exec() == 1)
        dialog->getParam(&param);
}

void writeEeprommodule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    // Reads into param itself, so a field that reading leaves untouched keeps its earlier value
    // instead of becoming 0.
    readAttributes(element, AttributeTable<writeEepromParam>(kWriteAttributes), param);
}

void writeEeprommodule::saveElement(QDomNode &parent, QDomDocument &doc)
{
    QDomElement element = saveCommon(parent, doc);
    writeAttributes(element, AttributeTable<writeEepromParam>(kWriteAttributes), param);
}

void custommodule::openDialog()
{
    auto *dialog = m_own.own<customdialog>(*this);
    if (!dialog)
        return;
    dialog->setParam(param.comment, param.code);
    if (dialog->exec() != 1)
        return;
    // Measured before getParam overwrites the remark. Taken afterwards, the old extent would be
    // lost and the end of a longer old remark could stay on the canvas.
    const QRectF before = commentRect(width(), height(), param.comment);
    dialog->getParam(param.comment, param.code);
    repaintBeside(*this, before, commentRect(width(), height(), param.comment));
}

void notesmodule::openDialog()
{
    auto *dialog = m_own.own<notesdialog>(*this);
    if (!dialog)
        return;
    dialog->setParam(param.notes);
    if (dialog->exec() != 1)
        return;
    // Same order as in custommodule. If the note is cleared, the new rect is empty and this old
    // one alone gets the text erased.
    const QRectF before = commentRect(width(), height(), param.notes);
    dialog->getParam(param.notes);
    repaintBeside(*this, before, commentRect(width(), height(), param.notes));
}

} // namespace flow
