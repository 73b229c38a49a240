#pragma once
// Turns a step type id into a new step of its class, with its attach points made once.

#include <QDomElement>
#include <QString>

namespace flow {

class supermodule;

// None for an id outside the accepted ones.
supermodule *createModule(int typeId, const QString &iconPath, const QString &picturePath,
                          const QString &name);
// From the registry entry of the id; none when the registry has none.
supermodule *createModuleById(int typeId);
// The step a "module" element names by its "id", from its registry entry; none when unknown.
supermodule *createStepForElement(const QDomElement &element);
bool factoryAccepts(int typeId);

} // namespace flow
