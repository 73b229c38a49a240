// Speed of the flowchart IDE with large charts.
//
// Makes project files of 500, 2,000 and 5,000 steps (a long main chain, loops and conditions
// nested four deep, four tasks and four sub-programs with call steps) and measures per size:
// opening into the canvas (read, checked, built and laid out), the whole-program C text and
// saving (XML part and action block), each as a ratio to one plain QXmlStreamReader pass over
// the same file's XML part in the same run; and one move of the step in the middle of the main
// chain until the canvas has laid out again, in ms. Each figure is the median of the repeats.
// The chart opened must stand laid out (no two steps of a chain at one place), or the bench
// ends with an error.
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
            repeats = atoi(argv[++i]);
        else if (qstrcmp(argv[i], "--sizes") == 0)
            sizes = flow_charts::numberList(argv[++i]);
    }
    flow_charts::installStepTables();
    QTemporaryDir dir;
    TQProgramView view;
    view.resize(1200, 800);
    std::printf("%7s %7s %10s %8s %8s %8s %8s\n", "steps", "made", "xml ms", "open x", "C x", "save x", "move ms");
    for (int size : sizes) {
        const QByteArray xml = flow_charts::mixedChart(size);
        const QString file = dir.filePath(QStringLiteral("bench%1.kqf").arg(size));
        {
            QFile out(file);
            out.open(QIODevice::WriteOnly);
            out.write(xml + ActionImage::resetFilling());
        }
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
            open.push_back(timeMs([&] {
                const ProjectFile::Parsed parsed = ProjectFile::parseFile(file);
                ProjectFile::apply(view, parsed.doc);
                // The program returns to its event loop after opening and then draws the
                // canvas: what the scene left for the loop (polishing the new items) and the
                // first drawing's question for the items in view, which files every new item
                // in the scene's index, are part of opening.
                QCoreApplication::processEvents();
                view.items(view.viewport()->rect());
            }));
            QString why;
            if (!flow_charts::chainsLaidOut(view, &why)) {
                std::fprintf(stderr, "flow_bench: chart of %d steps: %s\n", size, qPrintable(why));
                return 1;
            }
            made = programModel().moduleMap.size();
            text.push_back(timeMs([&] { buildProgramText(); }));
            save.push_back(timeMs([&] {
                const QString name = QStringLiteral("bench");
                ProjectFile::write(file + QStringLiteral(".out"), ProjectFile::xmlPart(view, &name),
                                   ActionImage::resetFilling(), nullptr);
            }));
            // One move step of a step in the middle of the main chain, as a drag makes it.
            int length = 0;
            for (supermodule *s = view.mainStep()->m_pNext; s; s = s->m_pNext)
                ++length;
            supermodule *step = view.mainStep();
            for (int i = 0; i < length / 2 && step->m_pNext; ++i)
                step = step->m_pNext;
            move.push_back(timeMs([&] {
                step->moveBy(1, 0);
                step->layoutNext();
                supermodule *target = nullptr;
                int kind = 0;
                step->snapToNeighbour(&target, &kind);
                step->chainHead()->updateConnector();
            }));
        }
        const double b = median(base);
        std::printf("%7d %7d %10.2f %8.1f %8.1f %8.1f %8.2f\n", size, made, b, median(open) / b, median(text) / b,
                    median(save) / b, median(move));
    }
    return 0;
}
