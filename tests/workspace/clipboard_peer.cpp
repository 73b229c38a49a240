// One side of a block copy between two running instances, for the clipboard test.
//
//   clipboard_peer copy <stack> [timeout-ms]
//       Builds the named stack on a canvas and copies it the way the block context menu does.
//       Prints the stack ("stack", "comment" and "ids" lines), then "ready", and keeps serving
//       the clipboard until its stdin closes or the timeout passes: on X11 the data lives in
//       the owning process.
//   clipboard_peer paste [wait-ms]
//       Pastes into a fresh canvas the way the context menu does and prints every pasted
//       stack in the same form, then "done". Notes the paste would show go to "note" lines.
//
// Block ids in the printed JSON are replaced by their order in the stack ("#0", "#1", ...),
// so that stacks compare by content; the "ids" line gives the real ones.
#include "blocks/ArgLinkage.h"
#include "app/window/Startup.h"
#include "catalogue/BlockCatalogue.h"
#include "blocks/BlockClipboard.h"
#include "blocks/BlockJson.h"
#include "blocks/BlockMenus.h"
#include "blocks/BlockNotices.h"
#include "workspace/BrikkaComment.h"
#include "common/Config.h"
#include "WorkspaceTestUtil.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace {
QTextStream &out()
{
    static QTextStream stream(stdout);
    stream.setCodec("UTF-8");
    return stream;
}

void say(const QString &line)
{
    out() << line << '\n';
    out().flush();
}

void printStack(ScriptsPane *pane, KVBlockBase *top)
{
    QString text = QString::fromUtf8(QJsonDocument(BlockJson::toJsonArray(top)).toJson(QJsonDocument::Compact));
    const QList<KVBlockBase *> blocks = KVBlockBase::collectBlocks({top});
    QStringList ids;
    for (int i = 0; i < blocks.size(); ++i) {
        ids << blocks.at(i)->id;
        if (!blocks.at(i)->id.isEmpty())
            text.replace(QLatin1Char('"') + blocks.at(i)->id + QLatin1Char('"'), QString("\"#%1\"").arg(i));
    }
    say(QStringLiteral("stack ") + text);
    for (QGraphicsItem *item : pane->commentsOfBlocks(top))
        if (BrikkaComment *c = BrikkaComment::asComment(item))
            say(QStringLiteral("comment ") + c->text().replace(QLatin1Char('\n'), QLatin1String("\\n")));
    say(QStringLiteral("ids ") + ids.join(QLatin1Char(',')));
}

// The stacks the test copies, by name; null for an unknown name.
KVBlockBase *buildStack(Canvas &canvas, const QString &name)
{
    if (name == QLatin1String("single")) {
        KVBlockBase *wait = makeWait();
        wait->setArgValue(0, QStringLiteral("2.5"));
        return canvas.add(wait, 120, 200);
    }
    if (name == QLatin1String("nested")) {
        // repeat 7 { if 3 > 2 { wait <计数> } else { break } } then wait 1
        KVBlockBase *loop = makeBlock(301);
        loop->setArgValue(0, QStringLiteral("7"));
        KVBlockBase *branch = makeBlock(306);
        KVBlockBase *test = makeBlock(509);
        test->setArgValue(0, QStringLiteral("3"));
        test->setArgValue(1, QStringLiteral("2"));
        branch->putReporterAt(0, test);
        KVBlockBase *wait = makeWait();
        wait->putReporterAt(0, makeReadVariable(QStringLiteral("计数")));
        branch->setSubStack1(wait);
        branch->setSubStack2(makeBlock(304));
        loop->setSubStack1(branch);
        KVBlockBase *after = makeWait();
        after->setArgValue(0, QStringLiteral("1"));
        loop->setNextBlock(after);
        return canvas.add(loop, 150, 160);
    }
    if (name == QLatin1String("commented")) {
        KVBlockBase *loop = makeBlock(303);
        KVBlockBase *wait = makeWait();
        loop->setSubStack1(wait);
        canvas.add(loop, 100, 300);
        auto *note = new BrikkaComment(QStringLiteral("等一下\nthen go on"), true, 200, -1);
        canvas->addToCanvas(note);
        note->attachTo(wait);
        return loop;
    }
    return nullptr;
}

int copyMode(const QString &name, int timeoutMs)
{
    Canvas canvas;
    KVBlockBase *top = buildStack(canvas, name);
    if (!top || !top->id.size()) {
        say(QStringLiteral("error unknown stack ") + name);
        return 2;
    }
    BlockMenus::copyBlock(top);
    if (!BlockClipboard::hasData()) {
        say(QStringLiteral("error the copy left no block data on the clipboard"));
        return 3;
    }
    printStack(canvas.pane.get(), top);
    say(QStringLiteral("ready"));

    // Serve the clipboard until the test closes our stdin (or gives up on us).
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input]() {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    QTimer::singleShot(timeoutMs, []() {
        say(QStringLiteral("timeout"));
        QCoreApplication::exit(4);
    });
    return QCoreApplication::exec();
}

int pasteMode(int waitMs)
{
    Canvas canvas;
    // The peer has no window for toasts: it prints the notices instead.
    struct PrintedNotices : BlockNotices {
        QStringList notes;
        void notify(const QString &text) override { notes << text; }
    } printed;
    BlockNotices::install(&printed);
    const QStringList &notes = printed.notes;
    QElapsedTimer clock;
    clock.start();
    while (!BlockClipboard::hasData() && clock.elapsed() < waitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        usleep(20000);
    }
    if (!BlockClipboard::hasData())
        say(QStringLiteral("no-data"));
    const QList<KVBlockBase *> before = canvas->scripts();
    const int undoBefore = canvas->undoStack()->count();
    BlockMenus::pasteBlocks();
    for (const QString &note : qAsConst(notes))
        say(QStringLiteral("note ") + note);
    for (KVBlockBase *top : canvas->scripts())
        if (!before.contains(top))
            printStack(canvas.pane.get(), top);
    say(QString("undo-steps %1").arg(canvas->undoStack()->count() - undoBefore));
    say(QStringLiteral("done"));
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    Config::load();
    // The program's own wiring of the block model.
    startBlockMode();
    startBlockModel();
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode == QLatin1String("copy") && args.size() >= 3)
        return copyMode(args.at(2), args.size() > 3 ? args.at(3).toInt() : 60000);
    if (mode == QLatin1String("paste"))
        return pasteMode(args.size() > 2 ? args.at(2).toInt() : 5000);
    std::fprintf(stderr, "usage: clipboard_peer copy <single|nested|commented> [timeout-ms] | paste [wait-ms]\n");
    return 1;
}
