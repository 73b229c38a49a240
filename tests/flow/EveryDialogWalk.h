#pragma once
// The walk over every step that has a dialog, as a pupil meets them: each program of the open
// chart shown in turn, and in it every step of its chains, its tasks and its loose steps, in
// the order of their keys.

#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/supermodule.h"
#include "flow/canvas/tqprogramscene.h"
#include "flow/steps/StepClasses.h"
#include "flow/steps/forevermodule.h"
#include "flow/window/MainWindow.h"
#include "flow/window/TQToolBar.h"

#include <QList>
#include <QString>
#include <QTest>

#include <algorithm>
#include <functional>

namespace every_dialog {

inline QString stepName(flow::supermodule *step)
{
    return QStringLiteral("%1 %2").arg(step->typeId).arg(step->name);
}

// The steps of the program shown: its chains, its tasks (main program only) and its loose steps.
inline QList<flow::supermodule *> shownSteps(flow::TQProgramView &view)
{
    QList<flow::supermodule *> steps;
    for (QGraphicsItem *item : view.programScene()->items())
        if (auto *step = dynamic_cast<flow::supermodule *>(item); step && step->isVisible())
            steps << step;
    std::sort(steps.begin(), steps.end(), [](flow::supermodule *a, flow::supermodule *b) {
        return flow::programModel().keyOf(a) < flow::programModel().keyOf(b);
    });
    return steps;
}

// Calls `visit` on every step with a dialog of every program, each program shown first.
inline void forEachStepWithADialog(flow::MainWindow &window, const std::function<void(flow::supermodule *)> &visit)
{
    QList<int> programs;
    for (flow::supermodule *root : qAsConst(flow::programModel().programRoots))
        programs << root->typeId;
    for (int program : qAsConst(programs)) {
        emit window.toolBar()->switchSubProgram(flow::modulesId(program));
        // As a pupil looks at the program shown before acting on it.
        QTest::qWait(50);
        for (flow::supermodule *step : shownSteps(*window.programView())) {
            // The main step, the task heads, the column breaks and the endless loop have no
            // dialog; a sub-program's head takes no press.
            if (dynamic_cast<flow::plainmodule *>(step) || dynamic_cast<flow::forevermodule *>(step) ||
                flow::programModel().programRoots.contains(step))
                continue;
            visit(step);
        }
    }
}

} // namespace every_dialog
