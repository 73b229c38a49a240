// Speed of the flowchart IDE with large charts.
//
// Makes project files of 500, 2,000 and 5,000 steps (a long main chain, loops and conditions
// nested four deep, four tasks and four sub-programs with call steps) and measures per size:
// opening into the canvas (read, checked, built and laid out), the whole-program C text and
// saving (XML part and action block), each as a ratio to one plain QXmlStreamReader pass over
// the same file's XML part in the same run; and one move of the step in the middle of the main
// chain until the canvas has laid out again, in ms. Each figure is the median of --repeats
// rounds (default 5). Each round checks what it timed before it counts: the chart opened (read,
// every step of the file on the canvas, laid out: no two steps of a chain at one place), the
// C text holds a wait for each plain step, the save wrote the file, the step moved; one that
// did not ends the bench with an error, and no figure is printed for its chart.
//
//   QT_QPA_PLATFORM=offscreen build/bench/flow_bench [--repeats N] [--sizes 500,2000,5000]

#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/supermodule.h"
#include "flow/core/VariableDatabase.h"
#include "flow/actions/ActionImage.h"
#include "flow/project/ProgramText.h"
#include "flow/project/ProjectFile.h"
#include "flow/steps/StepClasses.h"
#include "bench/FlowCharts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace flow;

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double timeMs(const std::function<void()> &run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    int repeats = 5;
    QList<int> sizes{500, 2000, 5000};
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--repeats") == 0)
            repeats = qMax(1, atoi(argv[++i]));
        else if (qstrcmp(argv[i], "--sizes") == 0)
            sizes = flow_charts::numberList(argv[++i]);
    }
    flow_charts::installStepTables();
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "flow_bench: no temporary folder: %s\n", qPrintable(dir.errorString()));
        return 1;
    }
    TQProgramView view;
    view.resize(1200, 800);
    std::printf("%d rounds, medians\n", repeats);
    std::printf("%7s %7s %10s %8s %8s %8s %8s\n", "steps", "made", "xml ms", "open x", "C x", "save x", "move ms");
    for (int size : sizes) {
        // What went wrong in a round: the chart of this size then gets no figures.
        const auto fail = [size](const QString &what) {
            std::fprintf(stderr, "flow_bench: chart of %d steps: %s\n", size, qPrintable(what));
            return 1;
        };
        const QByteArray xml = flow_charts::mixedChart(size);
        const QString file = dir.filePath(QStringLiteral("bench%1.kqf").arg(size));
        {
            QFile out(file);
            if (!out.open(QIODevice::WriteOnly) || out.write(xml + ActionImage::resetFilling()) < 0)
                return fail(QStringLiteral("cannot write %1: %2").arg(file, out.errorString()));
        }
        const QString saved = file + QStringLiteral(".out");
        std::vector<double> base, open, text, save, move;
        int made = 0;
        for (int r = 0; r < repeats; ++r) {
            base.push_back(timeMs([&] {
                QFile in(file);
                in.open(QIODevice::ReadOnly);
                const QByteArray bytes = in.readAll();
                QXmlStreamReader reader(bytes.left(bytes.size() - ProjectFile::kActionBlockSize));
                while (!reader.atEnd())
                    reader.readNext();
            }));
            ProjectFile::LoadResult read = ProjectFile::Unreadable;
            QString refusal;
            open.push_back(timeMs([&] {
                const ProjectFile::Parsed parsed = ProjectFile::parseFile(file);
                read = parsed.result;
                refusal = parsed.error;
                if (read != ProjectFile::Loaded)
                    return;
                ProjectFile::apply(view, parsed.doc);
                // The program returns to its event loop after opening and then draws the
                // canvas: what the scene left for the loop (polishing the new items) and the
                // first drawing's question for the items in view, which files every new item
                // in the scene's index, are part of opening.
                QCoreApplication::processEvents();
                view.items(view.viewport()->rect());
            }));
            if (read != ProjectFile::Loaded)
                return fail(QStringLiteral("the chart was refused: ") + refusal);
            const int standing = flow_charts::stepsOnCanvas(view);
            if (standing != flow_charts::stepsInText(xml))
                return fail(QStringLiteral("%1 of the file's %2 steps stand on the canvas")
                                .arg(standing).arg(flow_charts::stepsInText(xml)));
            QString why;
            if (!flow_charts::chainsLaidOut(view, &why))
                return fail(why);
            made = programModel().moduleMap.size();
            int plainSteps = 0;
            for (supermodule *step : qAsConst(programModel().moduleMap))
                plainSteps += step->typeId == flow_charts::kPlainStep;
            QString program;
            text.push_back(timeMs([&] { program = buildProgramText(); }));
            // Each plain step of the chart is one wait of the program.
            const int waits = program.count(QLatin1String("wait("));
            if (waits != plainSteps)
                return fail(QStringLiteral("the C text holds %1 waits for %2 plain steps").arg(waits).arg(plainSteps));
            QFile::remove(saved);
            bool written = false;
            qint64 expected = 0;
            save.push_back(timeMs([&] {
                const QString name = QStringLiteral("bench");
                const QByteArray part = ProjectFile::xmlPart(view, &name);
                const QByteArray actions = ActionImage::resetFilling();
                expected = part.size() + actions.size();
                written = ProjectFile::write(saved, part, actions, &why);
            }));
            if (!written)
                return fail(QStringLiteral("the save failed: ") + why);
            if (QFileInfo(saved).size() != expected)
                return fail(QStringLiteral("the save wrote %1 bytes, not %2").arg(QFileInfo(saved).size()).arg(expected));
            // One move step of a step in the middle of the main chain, as a drag makes it.
            int length = 0;
            for (supermodule *s = view.mainStep()->m_pNext; s; s = s->m_pNext)
                ++length;
            supermodule *step = view.mainStep();
            for (int i = 0; i < length / 2 && step->m_pNext; ++i)
                step = step->m_pNext;
            const QPointF from = step->pos();
            move.push_back(timeMs([&] {
                step->moveBy(1, 0);
                step->layoutNext();
                supermodule *target = nullptr;
                int kind = 0;
                step->snapToNeighbour(&target, &kind);
                step->chainHead()->updateConnector();
            }));
            if (step->pos() == from)
                return fail(QStringLiteral("the step in the middle of the main chain did not move"));
        }
        const double b = median(base);
        std::printf("%7d %7d %10.2f %8.1f %8.1f %8.1f %8.2f\n", size, made, b, median(open) / b, median(text) / b,
                    median(save) / b, median(move));
        std::fflush(stdout);
    }
    return 0;
}
