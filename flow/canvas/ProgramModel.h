#pragma once
// The program model the steps and the canvas share: program roots, task heads, the step map
// and the canvas's pointers into the chart, which every removal must keep valid.

#include <QHash>
#include <QList>
#include <QMap>

class QWidget;

namespace flow {

class supermodule;

struct ProgramModel
{
    // The main step first, then the sub-program heads.
    QList<supermodule *> programRoots;
    // The main step first, then the task heads.
    QList<supermodule *> taskHeads;
    QMap<int, supermodule *> moduleMap;
    // Each entered step's key, so that entering and forgetting stay constant-time per step.
    QHash<const supermodule *, int> keyByStep;
    int moduleKeyCounter = 1;
    bool projectModified = false;

    // The canvas's pointers into the chart; a removal clears whichever points into it.
    supermodule *pressedStep = nullptr;
    supermodule *lastPressedStep = nullptr;
    supermodule *copiedHead = nullptr;

    // While set, rebuilt steps keep the keys their elements hold (the undo of a delete, a paste
    // done again), so that the commands after them on the stack find them.
    bool keepStoredKeys = false;

    // The window marked modified with the project; installed by the main window.
    QWidget *modifiedWindow = nullptr;

    int takeKey() { return moduleKeyCounter++; }
    // The key a rebuilt step answers to: the one it held, while stored keys are kept and no
    // step on the canvas holds it; a fresh one otherwise.
    int keyFor(int stored)
    {
        return keepStoredKeys && stored > 0 && !moduleMap.contains(stored) ? stored : takeKey();
    }
    // The step under a key, never one that was removed.
    supermodule *stepForKey(int key) const { return moduleMap.value(key, nullptr); }
    // The key of a step, 0 when it has none.
    int keyOf(const supermodule *step) const;
    void enter(int key, supermodule *step);
    // Called for every step just before it is deleted.
    void forget(supermodule *step);
    void markModified();
};

ProgramModel &programModel();

} // namespace flow
