/*
 * Makes steps from type ids: a bare id or a chart element's id is looked up in the registry, and
 * the entry's values go to createModule, which takes the maker from the installed kinds. An id
 * that fails either lookup gives null.
 */
#include "flow/canvas/StepFactory.h"

#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/StepKind.h"
#include "flow/canvas/StepKinds.h"

#include <QDebug>

namespace flow {

bool factoryAccepts(int typeId)
{
    return stepKindOf(typeId) != nullptr;
}

supermodule *createModule(int typeId, const QString &iconPath, const QString &picturePath,
                          const QString &name)
{
    const StepKind *kind = stepKindOf(typeId);
    if (!kind) {
        if (!installedStepKinds().count)
            qWarning() << "no step kinds installed: step type" << typeId << "not made";
        return nullptr;
    }
    supermodule *step = kind->make ? kind->make(typeId, iconPath, picturePath, name)
                                   : new plainmodule(typeId, iconPath, picturePath, name);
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
    // An absent or non-numeric id attribute reads as 0 and is then looked up like any other id.
    return createModuleById(element.attribute(QStringLiteral("id")).toInt());
}

} // namespace flow
