// What one long stack costs the main thread's stack and the clock. Next blocks are children of
// the blocks above them, so a stack is a chain of items as deep as it is long, and Qt walks
// such chains by recursion (taking items into the scene, painting, bounding rectangles,
// deleting). Through the program's own main window, a project of one stack of --depth blocks
// (default 4000) under the main hat, or of --nesting N C blocks each in the mouth of the one
// above, is opened, painted at its top and at its deepest block, that block dragged off and
// back on, the whole stack dragged, the drags undone and redone, saved, turned into the C text
// the download takes, deleted and restored, the saved file opened, and closed. For each step:
// the time, and the deepest the stack reached below the step's caller, in bytes and in bytes
// per block of the stack (the stack below is filled with a pattern before the step and searched
// for the first overwritten byte after it), each the median of --repeats rounds (default 5) of
// all the steps. Each step is checked to have done what it is named for before its figures
// count (the stack whole where it should stand, the undo history where the drags left it, the
// file written, a statement of C for each block); one that did not ends the bench with an
// error, and no figure is printed.
// The steps that grow with the stack's depth tell how deep a stack the program can take.
//
//   ulimit -s 1000000; QT_QPA_PLATFORM=offscreen build/bench/deepstack_bench [--depth N | --nesting N]
//   [--repeats N] [--clock-only: no stack measure, for a run under the stack the program has]

#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "blocks/KVBlockBase.h"
#include "common/Config.h"
#include "workspace/ScriptModel.h"
#include "workspace/ScriptsPane.h"
#include "bench/PaintCounter.h"
#include "tests/window/ScriptedQuestions.h"
#include "tests/window/ViewportMouse.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <alloca.h>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// The part of the stack below the caller that is filled and searched. The main thread's stack
// must be larger than this by the caller's own depth (ulimit -s).
constexpr size_t kPainted = size_t(256) << 20;
constexpr unsigned char kPattern = 0x5a;
// What the C text holds for each block below the hat.
constexpr char kWaitCall[] = "wait(";
constexpr char kForLoop[] = "for(int i=0;";

__attribute__((noinline)) void fillStack()
{
    auto *p = static_cast<unsigned char *>(alloca(kPainted));
    std::memset(p, kPattern, kPainted);
    asm volatile("" : : "r"(p) : "memory");
}

// How many bytes below the caller's frame were written since fillStack.
__attribute__((noinline)) size_t stackReached()
{
    auto *p = static_cast<volatile unsigned char *>(alloca(kPainted));
    size_t untouched = 0;
    while (untouched < kPainted && p[untouched] == kPattern)
        ++untouched;
    return kPainted - untouched;
}

struct Step {
    double ms = 0;
    size_t stack = 0;
};

// Off (--clock-only) under a stack of the size the program runs with: then only the clock.
bool g_measureStack = true;

__attribute__((noinline)) Step measure(const std::function<void()> &fn)
{
    if (g_measureStack)
        fillStack();
    QElapsedTimer t;
    t.start();
    fn();
    Step s;
    s.ms = double(t.nsecsElapsed()) / 1e6;
    s.stack = g_measureStack ? stackReached() : 0;
    return s;
}

template <typename T> T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One stack of depth blocks under the main hat (the hat one of them), so that the program's
// code holds it: depth - 1 blocks below the hat, or (nested) C blocks each in the mouth of the
// one above it around one block.
QByteArray stackDocument(int depth, bool nested)
{
    QJsonArray stack;
    if (nested) {
        stack.append(QJsonArray{"controlWait", "inner", "1"});
        for (int i = depth - 2; i > 0; --i)
            stack = QJsonArray() << QJsonArray{"controlFor", QStringLiteral("c%1").arg(i), "3", stack};
    } else {
        for (int i = 1; i < depth; ++i)
            stack.append(QJsonArray{"controlWait", QStringLiteral("w%1").arg(i), QString::number(i % 10)});
    }
    stack.prepend(QJsonArray{"main", "m"});
    QJsonObject doc{{"Version", "3"}, {"Edition", "professional"}, {"Controller", "Nerivo1"}};
    doc.insert("Scripts", QJsonArray() << QJsonArray{300, 300, stack});
    return QJsonDocument(doc).toJson(QJsonDocument::Compact);
}

// A drag with the left button from one point of the viewport to another, in a few steps.
void drag(ScriptsPane *pane, const QPoint &from, const QPoint &to)
{
    QWidget *vp = pane->viewport();
    sendMouse(vp, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 6; ++i)
        sendMouse(vp, QEvent::MouseMove, from + (to - from) * i / 6, Qt::NoButton, Qt::LeftButton);
    sendMouse(vp, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// A point of the block's first row in the viewport.
QPoint grabPoint(ScriptsPane *pane, KVBlockBase *b)
{
    return pane->mapFromScene(b->mapRectToScene(b->boundingRect()).topLeft() + QPointF(6, 6));
}

// The top block of the script that holds the most blocks.
KVBlockBase *largestScript(ScriptsPane *pane)
{
    KVBlockBase *best = nullptr;
    int most = -1;
    for (KVBlockBase *top : pane->scripts()) {
        const int n = KVBlockBase::collectBlocks({top}).size();
        if (n > most) {
            most = n;
            best = top;
        }
    }
    return best;
}

// The blocks of every script on the canvas.
int blocksOnCanvas(ScriptsPane *pane)
{
    return KVBlockBase::collectBlocks(pane->scripts()).size();
}

// Whether some of the block's first row is in the viewport.
bool inView(ScriptsPane *pane, KVBlockBase *b)
{
    return pane->viewport()->rect().contains(grabPoint(pane, b));
}

// The figures of each step over the rounds, in the order the steps ran.
struct Row {
    const char *name;
    std::vector<double> ms;
    std::vector<size_t> stack;
};

// One round: the stack opened from path, worked through step by step and closed. A step's
// figures are kept only once what it is named for is seen done; otherwise the round ends with
// what did not happen.
class Round
{
public:
    Round(MainWindow &window, ScriptedQuestions &answers, PaintCounter &paints, std::vector<Row> &rows)
        : window(window), pane(window.canvas()), answers(answers), paints(paints), rows(rows)
    {
    }

    QString run(const QString &path, const QString &saved, int depth);

private:
    // Times the step, then asks check what it left: empty when the step did what it is named
    // for, else what did not happen. A box the window showed meanwhile is a failure too.
    bool step(const char *name, const std::function<void()> &fn, const std::function<QString()> &check)
    {
        answers.errors.clear();
        answers.details.clear();
        const Step s = measure(fn);
        QString what = check();
        if (!answers.errors.isEmpty())
            what += (what.isEmpty() ? QStringLiteral("the window said: ") : QStringLiteral("; the window said: "))
                    + answers.errors.join(QStringLiteral("; ")) + QStringLiteral(" ")
                    + answers.details.join(QStringLiteral("; ")).replace(QLatin1Char('\n'), QStringLiteral(": "));
        if (!what.isEmpty()) {
            failure = QStringLiteral("%1: %2").arg(QLatin1String(name), what);
            return false;
        }
        auto row = std::find_if(rows.begin(), rows.end(), [name](const Row &r) { return qstrcmp(r.name, name) == 0; });
        if (row == rows.end())
            row = rows.insert(rows.end(), Row{name, {}, {}});
        row->ms.push_back(s.ms);
        row->stack.push_back(s.stack);
        return true;
    }

    // Empty when the largest script is the whole stack at the place, else what it is.
    QString wholeAt(int depth, const QPointF &at)
    {
        KVBlockBase *top = largestScript(pane);
        const int n = top ? KVBlockBase::collectBlocks({top}).size() : 0;
        if (n != depth)
            return QStringLiteral("the largest script holds %1 of the %2 blocks").arg(n).arg(depth);
        if (top->scenePos() != at)
            return QStringLiteral("the stack stands at (%1, %2), not at (%3, %4)")
                .arg(top->scenePos().x()).arg(top->scenePos().y()).arg(at.x()).arg(at.y());
        return QString();
    }

    QString undoneTo(int index)
    {
        const int now = pane->model()->undoStack()->index();
        return now == index ? QString() : QStringLiteral("the undo history is at step %1, not %2").arg(now).arg(index);
    }

    QString painted(int before, KVBlockBase *b)
    {
        if (paints.paints == before)
            return QStringLiteral("the canvas did not paint");
        return inView(pane, b) ? QString() : QStringLiteral("the block is not in view");
    }

    MainWindow &window;
    ScriptsPane *pane;
    ScriptedQuestions &answers;
    PaintCounter &paints;
    std::vector<Row> &rows;
    QString failure;
};

QString Round::run(const QString &path, const QString &saved, int depth)
{
    if (!step("open", [&] {
            window.openScript(path, false);
            QApplication::processEvents();
        }, [&] {
            KVBlockBase *top = largestScript(pane);
            const int n = top ? KVBlockBase::collectBlocks({top}).size() : 0;
            return n == depth ? QString()
                              : QStringLiteral("the stack did not open whole (%1 of %2 blocks)").arg(n).arg(depth);
        }))
        return failure;
    KVBlockBase *top = largestScript(pane);
    const QList<KVBlockBase *> blocks = KVBlockBase::collectBlocks({top});
    const int onCanvas = blocksOnCanvas(pane);
    const int history = pane->model()->undoStack()->index();
    const QPointF opened = top->scenePos();
    // The block that hangs deepest: the bottom of the stack, or the one inside the innermost mouth.
    KVBlockBase *deepest = blocks.last();
    KVBlockBase *holder = deepest->parentBlock();
    int before = paints.paints;
    if (!step("paint at the top", [&] {
            pane->ensureVisible(top);
            pane->viewport()->repaint();
        }, [&] { return painted(before, top); }))
        return failure;
    before = paints.paints;
    if (!step("paint at the deepest", [&] {
            pane->ensureVisible(deepest, 50, 300);
            QApplication::processEvents();
            pane->viewport()->repaint();
        }, [&] { return painted(before, deepest); }))
        return failure;
    const QPoint home = grabPoint(pane, deepest);
    if (!step("drag the deepest off", [&] { drag(pane, home, home + QPoint(260, 40)); }, [&] {
            return deepest->parentBlock() ? QStringLiteral("the deepest block did not come off") : undoneTo(history + 1);
        }))
        return failure;
    if (!step("drag it back on", [&] { drag(pane, grabPoint(pane, deepest), home); }, [&] {
            return deepest->parentBlock() != holder ? QStringLiteral("the deepest block did not go back on")
                                                    : undoneTo(history + 2);
        }))
        return failure;
    if (!step("drag the whole stack", [&] {
            pane->ensureVisible(top);
            QApplication::processEvents();
            const QPoint from = grabPoint(pane, top);
            drag(pane, from, from + QPoint(120, 60));
        }, [&] {
            if (top->parentBlock() || top->scenePos() == opened)
                return QStringLiteral("the stack did not move");
            const QString whole = wholeAt(depth, top->scenePos());
            return whole.isEmpty() ? undoneTo(history + 3) : whole;
        }))
        return failure;
    const QPointF dragged = top->scenePos();
    // The three drags taken back and done again: the stack whole where it opened, then where
    // the last drag put it.
    if (!step("undo three", [&] {
            for (int i = 0; i < 3; ++i)
                pane->model()->undo();
            QApplication::processEvents();
        }, [&] {
            const QString whole = wholeAt(depth, opened);
            return whole.isEmpty() ? undoneTo(history) : whole;
        }))
        return failure;
    if (!step("redo three", [&] {
            for (int i = 0; i < 3; ++i)
                pane->model()->redo();
            QApplication::processEvents();
        }, [&] {
            const QString whole = wholeAt(depth, dragged);
            return whole.isEmpty() ? undoneTo(history + 3) : whole;
        }))
        return failure;
    QFile::remove(saved);
    bool written = false;
    if (!step("save", [&] { written = window.writeProjectFile(saved); }, [&] {
            return written && QFileInfo(saved).size() > 0 ? QString() : QStringLiteral("no file was written");
        }))
        return failure;
    // The C text the download and the C editor take from the canvas.
    QString code;
    if (!step("code", [&] { code = pane->sourceCode(1); }, [&] {
            const int statements = code.count(QLatin1String(kWaitCall)) + code.count(QLatin1String(kForLoop));
            return statements == depth - 1 ? QString()
                                           : QStringLiteral("the C text holds %1 statements for the %2 blocks below the hat")
                                                 .arg(statements).arg(depth - 1);
        }))
        return failure;
    if (!step("delete the stack", [&] {
            pane->model()->removeStackWithUndo(largestScript(pane));
            QApplication::processEvents();
        }, [&] {
            const int left = blocksOnCanvas(pane);
            return left == onCanvas - depth ? QString()
                                            : QStringLiteral("%1 blocks are left of %2").arg(left).arg(onCanvas);
        }))
        return failure;
    if (!step("undo the delete", [&] {
            pane->model()->undo();
            QApplication::processEvents();
        }, [&] { return wholeAt(depth, dragged); }))
        return failure;
    // The file just written holds the stack where the last drag put it.
    if (!step("open the saved file", [&] {
            window.openScript(saved, false);
            QApplication::processEvents();
        }, [&] {
            const QString whole = wholeAt(depth, dragged);
            return whole.isEmpty() && window.currentFilePath() != saved ? QStringLiteral("the saved file did not open")
                                                                       : whole;
        }))
        return failure;
    if (!step("close", [&] {
            pane->resetCanvas();
            QApplication::processEvents();
        }, [&] {
            const int left = blocksOnCanvas(pane);
            return left < depth ? QString() : QStringLiteral("%1 blocks are still on the canvas").arg(left);
        }))
        return failure;
    return QString();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int depth = 4000;
    bool nested = false;
    int repeats = 5;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--depth" && i + 1 < argc)
            depth = QByteArray(argv[i + 1]).toInt();
        if (QByteArray(argv[i]) == "--nesting" && i + 1 < argc) {
            depth = QByteArray(argv[i + 1]).toInt();
            nested = true;
        }
        if (QByteArray(argv[i]) == "--repeats" && i + 1 < argc)
            repeats = qMax(1, QByteArray(argv[i + 1]).toInt());
        if (QByteArray(argv[i]) == "--clock-only")
            g_measureStack = false;
    }
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    QStandardPaths::setTestModeEnabled(true);
    Config::load();
    startBlockIdeServices();
    MainWindow window;
    // The window's questions answered without a box (no file, nothing saved first, no switch
    // of the controller): a file it refused or could not write ends the bench with its words.
    ScriptedQuestions answers;
    window.setQuestions(&answers);
    window.resize(1366, 768);
    window.show();
    QApplication::processEvents();
    PaintCounter paints(window.canvas()->viewport());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stack.kvj"));
    {
        QFile f(path);
        if (!dir.isValid() || !f.open(QIODevice::WriteOnly) || f.write(stackDocument(depth, nested)) < 0) {
            std::fprintf(stderr, "deepstack_bench: cannot write %s: %s\n", qPrintable(path), qPrintable(f.errorString()));
            return 1;
        }
    }
    const QString saved = dir.filePath(QStringLiteral("saved.kvj"));

    std::vector<Row> rows;
    for (int r = 0; r < repeats; ++r) {
        const QString failure = Round(window, answers, paints, rows).run(path, saved, depth);
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "deepstack_bench: round %d, %s\n", r + 1, qPrintable(failure));
            return 1;
        }
    }
    std::printf("%s %d blocks, %s\n%-26s %10s %12s %10s\n", nested ? "C blocks nested" : "one stack of", depth,
                repeats > 1 ? qPrintable(QStringLiteral("medians of %1 rounds").arg(repeats)) : "one round", "step",
                "ms", "stack bytes", "per block");
    for (const Row &row : rows) {
        const size_t stack = median(row.stack);
        std::printf("%-26s %10.1f %12zu %10.1f\n", row.name, median(row.ms), stack, double(stack) / depth);
    }
    return 0;
}
