/*
 * Writes the call of a numbered sub-program with four arguments, and keeps the shared
 * subProgramUseCount in step with the life of these objects. Both constructors count a use;
 * onRemove() and the destructor give it back, and m_counted sees to it that an object gives back
 * no more than it took. The remaining methods edit the arguments, store them, paint the step and
 * switch the program view to the sub-program called.
 */
#include "flow/steps/subPromodule.h"

#include "flow/canvas/TQProgramView.h"
#include "flow/core/StaticTables.h"
#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/subProdialog.h"
#include "flow/steps/RecordAttributes.h"
#include "flow/steps/StepPainting.h"

#include <QPainter>

namespace flow {

namespace {

const Attribute<subProParam> kArgumentAttributes[] = {
    flagAttribute("param", &subProParam::bVar),
    floatAttribute("value", &subProParam::value),
    intAttribute("varType", &subProParam::type),
    intAttribute("varIndex", &subProParam::index),
};

// The called sub-program's name; "proroot" 0 tells the call from the sub-program's head.
const Attribute<subPromodule> kCallAttributes[] = {textAttribute<subPromodule>("proname", &subPromodule::name)};

// Looks up a variable name only for a variable argument; a constant goes through realText().
QString argument(const subProParam &param)
{
    return param.bVar ? variableCodeName(param.type, param.index) : realText(param.value);
}

} // namespace

subPromodule::subPromodule(int typeId, const QString &iconPath, const QString &picturePath,
                           const QString &name)
    : QObject(), supermodule(typeId, iconPath, picturePath, name)
{
    // The supermodule base is built by now, so typeId, the key that countUse() looks up, is set.
    countUse();
}

// The QObject part is made new, since a QObject cannot be copied. m_counted and m_dialog are not
// taken over either: the copy starts uncounted, then counts a use of its own.
subPromodule::subPromodule(const subPromodule &other)
    : QObject(), supermodule(other), param1(other.param1), param2(other.param2), param3(other.param3),
      param4(other.param4)
{
    countUse();
}

subPromodule::~subPromodule()
{
    // A step that goes without the removal hook (the whole scene cleared) stops counting too.
    dropUse();
}

void subPromodule::countUse()
{
    // find() adds no entry for an unknown id, as operator[] would. Such a step stays uncounted,
    // and dropUse() then does nothing for it.
    auto count = subProgramUseCount.find(typeId);
    if (count == subProgramUseCount.end())
        return;
    ++*count;
    m_counted = true;
}

void subPromodule::dropUse()
{
    if (!m_counted)
        return;
    // Cleared at once, so onRemove() followed by the destructor lowers the count a single time: 2
    // becomes 1, not 0.
    m_counted = false;
    // Looked up again because the entry may have gone since the use was counted.
    auto count = subProgramUseCount.find(typeId);
    if (count != subProgramUseCount.end())
        --*count;
}

void subPromodule::onRemove()
{
    // Gives the use back at removal, even if the object itself is deleted later.
    dropUse();
}

void subPromodule::OnGoto()
{
    // With no current view the request is dropped.
    if (currentProgramView)
        currentProgramView->OnSwitchProgram(typeId);
}

} // namespace flow

namespace flow {

QString subPromodule::call() const
{
    // Id 404 calls subProgram_1. The number is filled in first, then the four argument texts in a
    // single arg() call, which does not search inserted text for markers.
    return QStringLiteral("subProgram_%1(%2, %3, %4, %5)")
        .arg(calledNumber())
        .arg(argument(param1), argument(param2), argument(param3), argument(param4));
}

void subPromodule::openDialog()
{
    auto *dialog = m_dialog.own<subProdialog>(*this);
    if (!dialog)
        return;
    // Once per dialog, however often it opens: one go-to request switches once.
    QObject::connect(dialog, &subProdialog::gotoSubprogram, this, &subPromodule::OnGoto, Qt::UniqueConnection);
    dialog->setInSubProgram(isInSubProgram());
    dialog->setParam(param1, param2, param3, param4);
    // The arguments are written back on result 1 alone; going to the sub-program does not store
    // them by itself.
    if (dialog->exec() == 1)
        dialog->getParam(&param1, &param2, &param3, &param4);
}

void subPromodule::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->drawPixmap(0, 0, picture());
    paintCentredName(painter, width(), height(), name, 14);
}

void subPromodule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    // Position n pairs with the suffix n + 1, so param1 uses "_1". saveElement() keeps the same
    // pairing, and the two must change together.
    subProParam *params[4] = {&param1, &param2, &param3, &param4};
    for (int n = 0; n < 4; ++n)
        readAttributes(element, AttributeTable<subProParam>(kArgumentAttributes), *params[n], QString(),
                       QStringLiteral("_%1").arg(n + 1));
    readAttributes(element, AttributeTable<subPromodule>(kCallAttributes), *this);
    // Has to follow the reading of "proname", which sets the name shown here.
    setToolTip(name);
}

void subPromodule::saveElement(QDomNode &parent, QDomDocument &doc)
{
    QDomElement element = saveCommon(parent, doc);
    const subProParam *params[4] = {&param1, &param2, &param3, &param4};
    for (int n = 0; n < 4; ++n)
        writeAttributes(element, AttributeTable<subProParam>(kArgumentAttributes), *params[n], QString(),
                        QStringLiteral("_%1").arg(n + 1));
    writeAttributes(element, AttributeTable<subPromodule>(kCallAttributes), *this);
    element.setAttribute(QStringLiteral("proroot"), QStringLiteral("0"));
}

} // namespace flow
