// What one long stack costs the main thread's stack and the clock. Next blocks are children of
// the blocks above them, so a stack is a chain of items as deep as it is long, and Qt walks
// such chains by recursion (taking items into the scene, painting, bounding rectangles,
// deleting). Through the program's own main window, a project of one stack of --depth blocks
// (default 4000), or of --nesting N C blocks each in the mouth of the one above, is opened,
// painted at its top and at its deepest block, that block dragged off and back on, the whole
// stack dragged, the drags undone and redone, saved, turned into code,
// deleted and restored, and closed. For each step: the time, and the deepest the stack reached
// below the step's caller, in bytes and in bytes per block of the stack (the stack below is
// filled with a pattern before the step and searched for the first overwritten byte after it).
// The steps that grow with the stack's depth tell how deep a stack the program can take.
//
//   ulimit -s 1000000; QT_QPA_PLATFORM=offscreen build/bench/deepstack_bench [--depth N | --nesting N]
//   [--clock-only: no stack measure, for a run under the stack the program has]

#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "blocks/KVBlockBase.h"
#include "common/Config.h"
#include "workspace/ScriptModel.h"
#include "workspace/ScriptsPane.h"
#include "tests/window/ViewportMouse.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <alloca.h>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

// The part of the stack below the caller that is filled and searched. The main thread's stack
// must be larger than this by the caller's own depth (ulimit -s).
constexpr size_t kPainted = size_t(256) << 20;
constexpr unsigned char kPattern = 0x5a;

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

// One stack of depth blocks, or (nested) of depth C blocks each in the mouth of the one above
// it around one block.
QByteArray stackDocument(int depth, bool nested)
{
    QJsonArray stack;
    if (nested) {
        stack.append(QJsonArray{"controlWait", "inner", "1"});
        for (int i = depth - 1; i > 0; --i)
            stack = QJsonArray() << QJsonArray{"controlFor", QStringLiteral("c%1").arg(i), "3", stack};
    } else {
        for (int i = 0; i < depth; ++i)
            stack.append(QJsonArray{"controlWait", QStringLiteral("w%1").arg(i), QString::number(i % 10)});
    }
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

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int depth = 4000;
    bool nested = false;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--depth" && i + 1 < argc)
            depth = QByteArray(argv[i + 1]).toInt();
        if (QByteArray(argv[i]) == "--nesting" && i + 1 < argc) {
            depth = QByteArray(argv[i + 1]).toInt();
            nested = true;
        }
        if (QByteArray(argv[i]) == "--clock-only")
            g_measureStack = false;
    }
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    QStandardPaths::setTestModeEnabled(true);
    Config::load();
    startBlockIdeServices();
    MainWindow window;
    window.resize(1366, 768);
    window.show();
    QApplication::processEvents();
    ScriptsPane *pane = window.canvas();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stack.kvj"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(stackDocument(depth, nested));
    }

    std::printf("%s %d blocks\n%-26s %10s %12s %10s\n", nested ? "C blocks nested" : "one stack of", depth, "step",
                "ms", "stack bytes", "per block");
    auto report = [depth](const char *name, const Step &s) {
        std::printf("%-26s %10.1f %12zu %10.1f\n", name, s.ms, s.stack, double(s.stack) / depth);
        std::fflush(stdout);
    };
    KVBlockBase *top = nullptr;
    report("open", measure([&] {
               window.openScript(path, false);
               QApplication::processEvents();
               top = largestScript(pane);
           }));
    const QList<KVBlockBase *> blocks = top ? KVBlockBase::collectBlocks({top}) : QList<KVBlockBase *>();
    if (blocks.size() != depth) {
        std::fprintf(stderr, "deepstack_bench: the stack did not open whole (%d blocks)\n", int(blocks.size()));
        return 1;
    }
    // The block that hangs deepest: the bottom of the stack, or the one inside the innermost mouth.
    KVBlockBase *deepest = blocks.last();
    KVBlockBase *holder = deepest->parentBlock();
    report("paint at the top", measure([&] {
               pane->ensureVisible(top);
               pane->viewport()->repaint();
           }));
    report("paint at the deepest", measure([&] {
               pane->ensureVisible(deepest, 50, 300);
               QApplication::processEvents();
               pane->viewport()->repaint();
           }));
    // A drag that did not do what it is named for is a failure, not a figure.
    const QPoint home = grabPoint(pane, deepest);
    const Step off = measure([&] { drag(pane, home, home + QPoint(260, 40)); });
    if (deepest->parentBlock()) {
        std::fprintf(stderr, "deepstack_bench: the deepest block did not come off\n");
        return 1;
    }
    report("drag the deepest off", off);
    const Step on = measure([&] { drag(pane, grabPoint(pane, deepest), home); });
    if (deepest->parentBlock() != holder) {
        std::fprintf(stderr, "deepstack_bench: the deepest block did not go back on\n");
        return 1;
    }
    report("drag it back on", on);
    report("drag the whole stack", measure([&] {
               pane->ensureVisible(top);
               QApplication::processEvents();
               const QPoint from = grabPoint(pane, top);
               drag(pane, from, from + QPoint(120, 60));
           }));
    report("undo three", measure([&] {
               for (int i = 0; i < 3; ++i)
                   pane->model()->undo();
               QApplication::processEvents();
           }));
    report("redo three", measure([&] {
               for (int i = 0; i < 3; ++i)
                   pane->model()->redo();
               QApplication::processEvents();
           }));
    const QString saved = dir.filePath(QStringLiteral("saved.kvj"));
    report("save", measure([&] { window.writeProjectFile(saved); }));
    report("code", measure([&] {
               window.updateCodeView();
               QApplication::processEvents();
           }));
    report("delete the stack", measure([&] {
               pane->model()->removeStackWithUndo(largestScript(pane));
               QApplication::processEvents();
           }));
    report("undo the delete", measure([&] {
               pane->model()->undo();
               QApplication::processEvents();
           }));
    report("open the saved file", measure([&] {
               window.openScript(saved, false);
               QApplication::processEvents();
           }));
    report("close", measure([&] {
               pane->resetCanvas();
               QApplication::processEvents();
           }));
    return 0;
}
