#include "flow/canvas/StepFactory.h"

#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/StepKinds.h"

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

} // namespace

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
    supermodule *step;
    switch (typeId) {
    case 300: step = new ifmodule(typeId, iconPath, picturePath, name); break;
    case 301: step = new formodule(typeId, iconPath, picturePath, name); break;
    case 302: step = new whilemodule(typeId, iconPath, picturePath, name); break;
    case 303: step = new forevermodule(typeId, iconPath, picturePath, name); break;
    case kNewLineTypeId: step = new newlinemodule(typeId, iconPath, picturePath, name); break;
    default: step = new plainmodule(typeId, iconPath, picturePath, name); break;
    }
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
