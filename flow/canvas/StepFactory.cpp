#include "flow/canvas/StepFactory.h"

#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/StepMaker.h"

#include <QDebug>

namespace flow {

namespace {

struct IdRange
{
    int first;
    int last;
};

// The ids the factory makes, one row per range.
const IdRange kAccepted[] = {
    {100, 119}, {200, 215}, {300, 305}, {400, 433},
    {500, 503}, {600, 615}, {700, 707}, {800, 812},
};

const StepMaker *g_maker = nullptr;

} // namespace

void installStepMaker(const StepMaker *maker)
{
    g_maker = maker;
}

const StepMaker *installedStepMaker()
{
    return g_maker;
}

bool factoryAccepts(int typeId)
{
    for (const IdRange &range : kAccepted)
        if (typeId >= range.first && typeId <= range.last)
            return true;
    return false;
}

supermodule *createModule(int typeId, const QString &iconPath, const QString &picturePath,
                          const QString &name)
{
    if (!factoryAccepts(typeId))
        return nullptr;
    if (!g_maker) {
        qWarning() << "no step classes installed: step type" << typeId << "not made";
        return nullptr;
    }
    supermodule *step = g_maker->make(typeId, iconPath, picturePath, name);
    if (!step && typeId == kNewLineTypeId)
        step = new newlinemodule(typeId, iconPath, picturePath, name);
    if (!step)
        step = new plainmodule(typeId, iconPath, picturePath, name);
    step->initCollisionPoints();
    return step;
}

supermodule *createModuleById(int typeId)
{
    const ModuleTypeEntry *entry = findModuleType(typeId);
    if (!entry)
        return nullptr;
    return createModule(entry->typeId, entry->iconPath, entry->picturePath, entry->name);
}

supermodule *createStepForElement(const QDomElement &element)
{
    return createModuleById(element.attribute(QStringLiteral("id")).toInt());
}

} // namespace flow
