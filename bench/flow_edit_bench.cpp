// Edits on the flowchart canvas of large charts, painted: a step dropped from the palette into
// the middle of the main chain, one step of a drag of a step in the middle of the main chain,
// and the release that ends that move (the move is an undo step). Each is timed from the event
// until the canvas has painted the result, in ms, and as a ratio to a bare repaint of the same
// canvas timed in the same rounds; the figures are medians.
//
// Two charts per size: one chain (plain steps, a new column every 40 steps) and a mixed chart
// (loops and conditions nested four deep, four tasks and four sub-programs with call steps).
// Each is written as a project, opened, saved by the program and opened again from its own
// file, so that what is measured is a chart as the program saves it, laid out (checked: no two
// steps of a chain at one place). Every edit is undone (untimed) before the next round. An edit
// that was not painted, a drop that did not join the chain or a release that made no move ends
// the bench with an error, and no figure is printed for it.
//
//   build/bench/flow_edit_bench [--repeats N] [--sizes 500,1000,2000,5000] [--charts chain,mixed]
//
// under X (xvfb-run) or with QT_QPA_PLATFORM=offscreen.

#include "flow/actions/ActionImage.h"
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/collisionItem.h"
#include "flow/canvas/supermodule.h"
#include "flow/core/VariableDatabase.h"
#include "flow/project/ProjectFile.h"
#include "flow/steps/StepClasses.h"
#include "bench/FlowCharts.h"
#include "bench/PaintCounter.h"
#include "tests/flow/PaletteDrop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace flow;
using namespace flow_charts;

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

PaintCounter *counter = nullptr;

// The first thing that went wrong in the rounds of a chart; empty while all is well.
QString failure;

void fail(const QString &what)
{
    if (failure.isEmpty())
        failure = what;
}

// Runs the edit and the event loop until the canvas has painted; ms.
double painted(const char *what, const std::function<void()> &edit)
{
    QElapsedTimer timer;
    timer.start();
    const int before = counter->paints;
    edit();
    for (int i = 0; i < 20 && counter->paints == before; ++i)
        QCoreApplication::processEvents();
    // What the paint left queued (a second update request) belongs to the edit too.
    QCoreApplication::processEvents();
    const double ms = timer.nsecsElapsed() / 1e6;
    if (counter->paints == before)
        fail(QStringLiteral("%1 was never painted").arg(QLatin1String(what)));
    return ms;
}

void mouse(TQProgramView &view, QEvent::Type type, const QPointF &scenePos)
{
    const QPoint local = view.mapFromScene(scenePos);
    const QPoint global = view.viewport()->mapToGlobal(local);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, global, button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &event);
}

supermodule *middleOfMainChain(TQProgramView &view)
{
    int length = 0;
    for (supermodule *s = view.mainStep()->m_pNext; s; s = s->m_pNext)
        ++length;
    supermodule *step = view.mainStep();
    for (int i = 0; i < length / 2 && step->m_pNext; ++i)
        step = step->m_pNext;
    // A plain step: the drop lands on its Next point, the drag takes it by its picture.
    while (step->m_pNext && step->typeId != kPlainStep)
        step = step->m_pNext;
    return step;
}

struct Figures
{
    std::vector<double> repaint, drop, drag, release;
};

void round(TQProgramView &view, Figures &f)
{
    QUndoStack *undo = view.currentUndoStack();
    supermodule *step = middleOfMainChain(view);
    view.centerOn(step);
    QCoreApplication::processEvents();
    f.repaint.push_back(painted("repaint", [&] { view.viewport()->update(); }));

    // A plain step dropped onto the Next point of the chain's last step, where a drop joins it.
    supermodule *last = view.mainStep();
    while (last->m_pNext)
        last = last->m_pNext;
    view.centerOn(last);
    QCoreApplication::processEvents();
    const QPointF end = last->nextPoint->sceneBoundingRect().center();
    f.drop.push_back(painted("drop", [&] {
        supermodule *made = dropFromPalette(&view, kPlainStep, end);
        if (!made || made->m_pParent != last)
            fail(QStringLiteral("the dropped step did not join the chain"));
    }));
    undo->undo();
    view.centerOn(step);
    QCoreApplication::processEvents();

    // A drag of the step by its picture, a few pixels at a time, and its release. The release
    // point differs from round to round: two releases at one point within a second are a
    // double click, which opens the step's dialog.
    QPointF at = step->sceneBoundingRect().center();
    mouse(view, QEvent::MouseButtonPress, at);
    for (int i = 0; i < 6; ++i) {
        at += QPointF(3 + f.drag.size() % 4, 3);
        f.drag.push_back(painted("drag step", [&] { mouse(view, QEvent::MouseMove, at); }));
    }
    const int commands = undo->index();
    f.release.push_back(painted("release", [&] { mouse(view, QEvent::MouseButtonRelease, at); }));
    if (undo->index() != commands + 1)
        fail(QStringLiteral("the release made no move"));
    undo->undo();
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    int repeats = 9;
    QList<int> sizes{500, 1000, 2000, 5000};
    QByteArrayList charts{"chain", "mixed"};
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--repeats") == 0)
            repeats = qMax(1, atoi(argv[++i]));
        else if (qstrcmp(argv[i], "--charts") == 0)
            charts = QByteArray(argv[++i]).split(',');
        else if (qstrcmp(argv[i], "--sizes") == 0)
            sizes = flow_charts::numberList(argv[++i]);
    }
    flow_charts::installStepTables();
    QTemporaryDir dir;
    TQProgramView view;
    view.resize(1186, 700);
    counter = new PaintCounter(view.viewport());
    view.show();
    for (int i = 0; i < 50 && !view.isVisible(); ++i)
        QCoreApplication::processEvents();
    std::printf("platform %s, %d rounds, medians (ms; x = ratio to a bare repaint of the canvas in the same rounds)\n",
                qPrintable(QGuiApplication::platformName()), repeats);
    std::printf("%-6s %6s %6s %9s %9s %7s %9s %7s %9s %7s\n", "chart", "steps", "made", "repaint", "drop", "x",
                "drag", "x", "release", "x");
    const struct
    {
        const char *name;
        QByteArray (*make)(int);
    } kinds[] = {{"chain", longChain}, {"mixed", mixedChart}};
    for (const auto &kind : kinds) {
        if (!charts.contains(kind.name))
            continue;
        for (int size : sizes) {
            QString why;
            if (!openAsSaved(view, dir.filePath(QStringLiteral("%1-%2.kqf").arg(kind.name).arg(size)), kind.make(size),
                             &why)) {
                std::fprintf(stderr, "flow_edit_bench: %s chart of %d steps: %s\n", kind.name, size, qPrintable(why));
                return 1;
            }
            QCoreApplication::processEvents();
            const int steps = programModel().moduleMap.size();
            Figures f;
            for (int r = 0; r < repeats && failure.isEmpty(); ++r)
                round(view, f);
            if (!failure.isEmpty()) {
                std::fprintf(stderr, "flow_edit_bench: %s chart of %d steps: %s\n", kind.name, size,
                             qPrintable(failure));
                return 1;
            }
            const double b = median(f.repaint);
            std::printf("%-6s %6d %6d %9.2f %9.2f %7.1f %9.2f %7.1f %9.2f %7.1f\n", kind.name, size, steps, b,
                        median(f.drop), median(f.drop) / b, median(f.drag), median(f.drag) / b, median(f.release),
                        median(f.release) / b);
            std::fflush(stdout);
        }
    }
    return 0;
}
