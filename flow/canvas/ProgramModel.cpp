#include "flow/canvas/ProgramModel.h"

#include "flow/canvas/supermodule.h"

#include <QWidget>

namespace flow {

ProgramModel &programModel()
{
    static ProgramModel model;
    return model;
}

int ProgramModel::keyOf(const supermodule *step) const
{
    if (!step)
        return 0;
    for (auto it = moduleMap.cbegin(); it != moduleMap.cend(); ++it)
        if (it.value() == step)
            return it.key();
    return 0;
}

void ProgramModel::enter(int key, supermodule *step)
{
    // One key per step: a step re-entered under another key leaves its old one.
    for (auto it = moduleMap.begin(); it != moduleMap.end();)
        it = it.value() == step ? moduleMap.erase(it) : std::next(it);
    moduleMap.insert(key, step);
}

void ProgramModel::forget(supermodule *step)
{
    for (auto it = moduleMap.begin(); it != moduleMap.end();)
        it = it.value() == step ? moduleMap.erase(it) : std::next(it);
    if (pressedStep == step)
        pressedStep = nullptr;
    if (lastPressedStep == step)
        lastPressedStep = nullptr;
    if (copiedHead == step)
        copiedHead = nullptr;
    programRoots.removeAll(step);
    taskHeads.removeAll(step);
}

void ProgramModel::markModified()
{
    projectModified = true;
    if (modifiedWindow)
        modifiedWindow->setWindowModified(true);
}

} // namespace flow
