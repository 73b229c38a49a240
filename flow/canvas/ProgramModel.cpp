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
    // The reverse index may be stale where the map was changed directly: the map decides.
    const int key = keyByStep.value(step, 0);
    return key && moduleMap.value(key) == step ? key : 0;
}

void ProgramModel::enter(int key, supermodule *step)
{
    // One key per step: a step re-entered under another key leaves its old one.
    const int old = keyOf(step);
    if (old)
        moduleMap.remove(old);
    moduleMap.insert(key, step);
    keyByStep.insert(step, key);
}

void ProgramModel::forget(supermodule *step)
{
    const int old = keyOf(step);
    if (old)
        moduleMap.remove(old);
    keyByStep.remove(step);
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
