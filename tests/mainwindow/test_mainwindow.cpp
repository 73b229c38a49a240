// The main window's project commands: new, open, save, save as, the save question, drops,
// the modified state, and the code preview.
#include "blocks/ArgLinkage.h"
#include "blocks/BlockJson.h"
#include "workspace/BrikkaComment.h"
#include "args/ArgValidator.h"
#include "catalogue/BlockCatalogue.h"
#include "app/window/Startup.h"
#include "editors/CodeEditor.h"
#include "catalogue/CommandList.h"
#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "workspace/DragWidget.h"
#include "blocks/KVBlock.h"
#include "workspace/BlockPalette.h"
#include "app/window/MainWindow.h"
#include "workspace/ProjectIO.h"
#include "workspace/ScriptsPane.h"
#include "app/core/TRText.h"
#include "tests/window/ScriptedQuestions.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QSignalSpy>
#include <QTest>

namespace {
// Looks the opcode up in the catalogue and builds a block from its row: columns 0 and 1 go in as
// they are, column 2 becomes the category's colour, and everything from column 4 on is passed as
// the rest. Callers hand the result straight to the canvas without a null check, so the opcode
// must be one the catalogue holds.
KVBlockBase *makeBlock(const QString &opcode)
{
    const QStringList row = BlockCatalogue::findRow(opcode);
    // A row of exactly four columns still passes; mid(4) is then just an empty list.
    if (row.size() < 4)
        return nullptr;
    return KVBlock::create(row.at(0), row.at(1), BlockCatalogue::categoryColor(row.at(2)), opcode, row.mid(4));
}
} // namespace

// Qt Test runs the private slots in order: initTestCase once, then init before and cleanup after
// every test and every data row. So each run gets a new window and a cleared script of answers,
// while the folder and the process-wide block set-up are shared. Tests drive the window through
// its public commands, queue what the dialogs will answer beforehand, and then check return
// values, stack count, modified state and file path.
class TestMainWindow : public QObject
{
    Q_OBJECT
private:
    // Shared by all tests and deleted with the test object, so a file written by one test or data
    // row is still there for the next.
    QTemporaryDir dir;
    // File names the file dialog hands out, first first; answers of the save question, then
    // cancel; the error messages with the file and the reason below each.
    ScriptedQuestions user;
    // Declared after the scripted questions, so it is destroyed before them; the window is given a
    // pointer to them in init.
    std::unique_ptr<MainWindow> window;

    // One undoable edit: a new stack on the canvas.
    void editCanvas()
    {
        window->canvas()->addStackWithUndo(makeBlock(QStringLiteral("controlWait")), QPoint(300, 300));
        window->onGenerateCode(0);
        // Runs the event loop briefly, so that work queued by the edit is done before the caller
        // checks the window.
        QTest::qWait(20);
    }
    // Tests take this as a baseline and compare against it, so they don't depend on how many
    // stacks a new project starts with.
    int stackCount() const { return window->canvas()->scripts().size(); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Must come before the configuration is loaded: from here on QStandardPaths gives test
        // locations instead of the user's own folders.
        QStandardPaths::setTestModeEnabled(true);
        Config::load();
        startBlockMode();
        startBlockModel();
    }

    // Builds the window with its answers in place before the first command: the questions are set
    // before newFile, so anything that command might ask goes to the script and not to a real
    // dialog.
    void init()
    {
        window.reset(new MainWindow);
        window->resize(1200, 800);
        window->show();
        user.files.clear();
        user.saveAnswers.clear();
        user.errors.clear();
        user.details.clear();
        // The answer once the queued ones are used up. In the save question 0 is yes, 1 is no and
        // 2 is cancel, so a question a test did not expect stops the command and shows up as a
        // failed check.
        user.saveAnswer = 2;
        window->setQuestions(&user);
        window->newFile();
        QTest::qWait(10);
    }

    // Also runs when a test has already destroyed the window itself; resetting an empty pointer
    // does nothing.
    void cleanup() { window.reset(); }

    // The window makes the one drag picture, hidden, on its block editor page; it goes with the
    // window.
    void makesHiddenDragPicture()
    {
        QVERIFY(sDragWidget);
        QCOMPARE(sDragWidget->parentWidget(), window->blockEditorPage());
        QVERIFY(sDragWidget->isHidden());
        // Destroyed early, within the test, because the global pointer must read null once the
        // window is gone.
        window.reset();
        QVERIFY(!sDragWidget);
    }

    // Takes one edit through save, new and open. The project has no path yet, so the save takes
    // its name from the queue.
    void editMarksModifiedAndSaveClears()
    {
        const int before = stackCount();
        editCanvas();
        QVERIFY(window->isProjectModified());
        QVERIFY(window->isWindowModified());
        user.files << dir.filePath("robot.kvj");
        // The save commands return 0 when written, -1 when the file dialog is cancelled and -2
        // when writing fails.
        QCOMPARE(window->saveScriptView(), 0);
        QVERIFY(!window->isProjectModified());
        QVERIFY(isZipFile(dir.filePath("robot.kvj")));
        QVERIFY(window->windowTitle().contains(dir.filePath("robot.kvj")));
        QCOMPARE(window->currentFilePath(), dir.filePath("robot.kvj"));

        // Nothing is modified now, so no question should come. If one did, the default cancel
        // would keep the stack and the count below would be one too high.
        window->newFile();
        QCOMPARE(stackCount(), before);
        window->openScript(dir.filePath("robot.kvj"));
        QCOMPARE(stackCount(), before + 1);
        QCOMPARE(window->currentFilePath(), dir.filePath("robot.kvj"));
        QVERIFY(user.errors.isEmpty());
    }

    // A discarding command goes on only when nothing would be lost.
    void discardingStopsUnlessSaved_data()
    {
        QTest::addColumn<QList<int>>("answer");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("discarded");
        QTest::newRow("cancel") << QList<int>{2} << QStringList() << false;
        // With no name queued, the file dialog counts as cancelled, so the save is not done and
        // the project must stay.
        QTest::newRow("yes, then no file name") << QList<int>{0} << QStringList() << false;
        QTest::newRow("yes, then the write fails") << QList<int>{0} << QStringList{"/no/such/folder/x.kvj"} << false;
        QTest::newRow("no") << QList<int>{1} << QStringList() << true;
        QTest::newRow("yes, saved") << QList<int>{0} << QStringList{"saved.kvj"} << true;
    }
    // Makes one edit, then asks for a new project under the row's answers. If a fresh project has
    // 1 stack, the edit makes 2: "cancel" must leave 2 and modified, while "no" and "yes, saved"
    // must end at 1 and unmodified.
    void discardingStopsUnlessSaved()
    {
        QFETCH(QList<int>, answer);
        QFETCH(QStringList, names);
        QFETCH(bool, discarded);
        const int fresh = stackCount();
        editCanvas();
        user.saveAnswers = answer;
        // Names starting with a slash are used unchanged, which lets one row point at a folder
        // that does not exist; the others go into the temporary folder.
        for (const QString &name : names)
            user.files << (name.startsWith('/') ? name : dir.filePath(name));
        window->newFile();
        QCOMPARE(stackCount(), discarded ? fresh : fresh + 1);
        QCOMPARE(window->isProjectModified(), !discarded);
    }

    void closeCancelledKeepsWindowAndDropsRestart()
    {
        editCanvas();
        user.saveAnswers << 2;
        // Restarting has to close the window first, and the cancelled save question refuses that.
        // The exit code must then still be 0, so the refused restart leaves no trace.
        window->restart();
        QCOMPARE(window->exitCode(), 0);
        QVERIFY(window->isVisible());
        QVERIFY(window->isProjectModified());
    }

    void failedSaveReportsAndKeepsModified()
    {
        editCanvas();
        user.files << "/no/such/folder/robot.kvj";
        QCOMPARE(window->saveScriptView(), -2);
        QVERIFY(window->isProjectModified());
        QCOMPARE(user.errors.size(), 1);
        // Only the beginning of the message is compared, so text following it may vary.
        QVERIFY(user.errors.first().startsWith(QString::fromUtf8("文件保存失败")));
        QVERIFY(!QFile::exists("/no/such/folder/robot.kvj"));
    }

    void saveAsCancelledChangesNothing()
    {
        editCanvas();
        // No file name is queued, which acts as a cancelled dialog.
        QCOMPARE(window->onSaveAsScriptView(), -1);
        QVERIFY(window->currentFilePath().isEmpty());
        QVERIFY(window->isProjectModified());
    }

    void openFailures_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("zipWithoutAction");
        QTest::addColumn<QString>("error");
        QTest::newRow("broken json") << QByteArray("{{") << false << QString::fromUtf8("加载文件失败");
        // The content column is not used in this row; the archive is written by the Python branch.
        QTest::newRow("zip without action entry") << QByteArray() << true << QString::fromUtf8("打开文件失败");
    }
    void openFailures()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, zipWithoutAction);
        QFETCH(QString, error);
        const QString path = dir.filePath("bad.kvj");
        // Both rows use the same path, so the file left by the row before is removed first.
        QFile::remove(path);
        if (zipWithoutAction) {
            // An archive holding only the project entry is not a project file.
            QProcess python;
            python.start("/usr/bin/python3",
                         {"-c", "import zipfile,sys; z=zipfile.ZipFile(sys.argv[1],'w'); "
                                "z.writestr('brikka.json','{}'); z.close()",
                          path});
            // False on a timeout or if Python could not start, which ends the test before the exit
            // code is read.
            QVERIFY(python.waitForFinished(10000));
            QCOMPARE(python.exitCode(), 0);
        } else {
            // Closed when it goes out of scope at the end of this branch, so the content is on
            // disk before the window opens it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        window->openScript(path, false);
        QVERIFY(window->currentFilePath().isEmpty());
        QVERIFY(!window->isProjectModified());
        QVERIFY2(user.errors.contains(error), qPrintable(user.errors.join("|")));
    }

    void plainJsonProjectOpens()
    {
        const QString path = dir.filePath("plain.kvj");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A stack is x, y and a list of blocks; a block is its opcode, its id and its values. The
        // version is a string here, a number in the next test.
        file.write(R"({"Version": "3", "Scripts": [[40, 40, [["controlWait", "", "2"]]]]})");
        // The file object lives to the end of the test, so it is closed by hand; otherwise the
        // text could still sit in its buffer when the window reads the path.
        file.close();
        const int before = stackCount();
        window->openScript(path, false);
        QCOMPARE(window->currentFilePath(), path);
        QCOMPARE(stackCount(), before + 1);
    }

    // A project another tool wrote with the number 3 as its version is a version-3 project:
    // opened from the file menu it holds its wait with its id and its value and the comment on
    // that wait; saved and opened again, and once more, nothing of it moves or changes.
    void numericVersionProjectKeepsItsBlocksAndComments()
    {
        const QString path = dir.filePath("other-tool.kvj");
        QFile::remove(path);
        QProcess python;
        // Writes both archive entries, since an archive without the action entry is refused, as
        // openFailures checks.
        python.start("/usr/bin/python3",
                     {"-c", "import json,sys,zipfile\n"
                            "doc = {'Version': 3, 'Edition': 'professional', 'Controller': 'Nerivo1',\n"
                            "       'Scripts': [[300, 200, [['controlWait', 'w1', '2']]]],\n"
                            "       'scriptComments': [['c1', 520, 210, 180, 120, True, 0, 'wait here']]}\n"
                            "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
                            "    z.writestr('brikka.json', json.dumps(doc))\n"
                            "    z.writestr('action.json', '')\n",
                      path});
        QVERIFY(python.waitForFinished(10000));
        QCOMPARE(python.exitCode(), 0);

        // The canvas as the user meets it: each stack as its block JSON with the ids, each
        // comment with its id, its block, where it is and what it says.
        const auto shown = [this] {
            QStringList out;
            for (KVBlockBase *top : window->canvas()->scripts())
                out << QString::fromUtf8(QJsonDocument(BlockJson::toJsonArray(top)).toJson(QJsonDocument::Compact));
            for (QGraphicsItem *item : window->canvas()->comments()) {
                BrikkaComment *c = BrikkaComment::asComment(item);
                // Scene coordinates, so the position compares equally whether or not the comment
                // is a child of another item.
                const QPointF at = c->scenePos();
                // An unattached comment shows "-" for its block, so losing the attachment on a
                // round trip changes the line and fails the comparison.
                out << QStringLiteral("comment %1 on %2 at %3,%4: %5")
                           .arg(c->id(), c->attachedBlock ? c->attachedBlock->id : QStringLiteral("-"))
                           .arg(at.x())
                           .arg(at.y())
                           .arg(c->text());
            }
            return out;
        };
        // Clears the canvas first, so what is shown afterwards can only come from the file. Call
        // it only after a save: with unsaved changes the default cancel would stop newFile.
        const auto reopen = [this, &path] {
            window->newFile();
            user.files << path;
            window->openScriptFile();
        };

        user.files << path;
        window->openScriptFile();
        QCOMPARE(window->currentFilePath(), path);
        QVERIFY(user.errors.isEmpty());
        KVBlockBase *wait = KVBlockBase::findBlock(QStringLiteral("w1"));
        QVERIFY(wait);
        QCOMPARE(BlockJson::toJsonArray(wait), (QJsonArray{QJsonArray{"controlWait", "w1", "2"}}));
        BrikkaComment *comment = BrikkaComment::find(QStringLiteral("c1"));
        QVERIFY(comment);
        QCOMPARE(comment->attachedBlock.data(), wait);
        QCOMPARE(comment->text(), QStringLiteral("wait here"));
        // Reading a numeric version must not count as an edit.
        QVERIFY(!window->isProjectModified());
        const QStringList opened = shown();

        // Written to the path it was opened from; no name is queued, so asking for one would
        // return -1.
        QCOMPARE(window->saveScriptView(), 0);
        reopen();
        QVERIFY(user.errors.isEmpty());
        QCOMPARE(shown(), opened);
        QCOMPARE(window->saveScriptView(), 0);
        QByteArray saved, action;
        QVERIFY(ProjectIO::readZip(path, saved, action));
        reopen();
        QCOMPARE(shown(), opened);
        QCOMPARE(window->saveScriptView(), 0);
        QByteArray again;
        QVERIFY(ProjectIO::readZip(path, again, action));
        // Compares the project entry of the second and third save byte for byte. The tool's own
        // file is not part of this, as the first save may write it differently.
        QCOMPARE(again, saved);
        QVERIFY(user.errors.isEmpty());
    }

    void dropAcceptsOnlyOpenableSuffixes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("project") << "a.kvj" << true;
        // The suffix check is case-sensitive.
        QTest::newRow("capitals") << "a.KVJ" << false;
        QTest::newRow("c source") << "a.kqc" << true;
        QTest::newRow("python source") << "a.kqpy" << true;
        QTest::newRow("other") << "a.txt" << false;
    }
    // None of these files is created, so the window has to decide by name alone.
    void dropAcceptsOnlyOpenableSuffixes()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(dir.filePath(name))});
        QDragEnterEvent event(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Cleared first, so that a true afterwards can only come from the window's handling.
        event.setAccepted(false);
        QCoreApplication::sendEvent(window.get(), &event);
        QCOMPARE(event.isAccepted(), accepted);
    }

    // Language 1 previews C and 2 Python. Choosing another language while the pane is open changes
    // the text and keeps it open.
    void codePreviewFollowsTheLanguage()
    {
        QVERIFY(window->isCodeViewCollapsed());
        window->showCodeView(1);
        QVERIFY(!window->isCodeViewCollapsed());
        QVERIFY(window->preview()->text().contains("#include \"korvanite.h\""));
        window->showCodeView(2);
        QVERIFY(!window->isCodeViewCollapsed());
        QVERIFY(window->preview()->text().contains("from korvanite import *"));
        window->showCodeView(2);  // the same language again closes the pane
        QVERIFY(window->isCodeViewCollapsed());
    }

    void previewRefreshesAfterEdits()
    {
        window->showCodeView(1);
        const QString before = window->preview()->text();
        // Goes below the main hat, unlike editCanvas, which adds a separate stack.
        window->canvas()->mainHat()->appendBlock(makeBlock(QStringLiteral("controlWait")));
        window->onGenerateCode(0);
        // Polls, because the preview may be refreshed only after onGenerateCode has returned.
        QTRY_VERIFY(window->preview()->text() != before);
    }

    void categoryOpensPaletteBesideCanvas()
    {
        QVERIFY(window->palette());
        QVERIFY(!window->palette()->isVisible());
        window->onCategroyChanged(0);
        QVERIFY(window->palette()->isVisible());
        QVERIFY(!window->palette()->blocks().isEmpty());
        window->onToolBarActivated();
        QVERIFY(!window->palette()->isVisible());
    }

    void windowShortcuts()
    {
        auto *tools = window->findChild<QAction *>("MainWindow_toolsShortcut");
        QVERIFY(tools);
        // One shortcut of three key combinations pressed one after another, not three
        // alternatives.
        QCOMPARE(tools->shortcut(), QKeySequence("Ctrl+Alt+Shift+K, Ctrl+Alt+Shift+V, Ctrl+Alt+Shift+Q"));
        auto *next = window->findChild<QAction *>("MainWindow_nextBlockShortcut");
        QVERIFY(next);
        QCOMPARE(next->shortcut(), QKeySequence("Ctrl+H"));
    }

    void playButtonPerControllerType()
    {
        QVERIFY(!MainWindow::hasPlayButton(4));
        QVERIFY(!MainWindow::hasPlayButton(14));
        QVERIFY(MainWindow::hasPlayButton(16));
        QVERIFY(MainWindow::hasPlayButton(20));
    }

    // What start-up puts off waits for the window's first frame: the action editor until
    // it is shown, the rest until the first frame, which is announced once.
    void firstFrameComesOnceAfterTheShow()
    {
        MainWindow second;
        // Connected before the window is shown, so no early signal is missed.
        QSignalSpy frames(&second, &MainWindow::firstFrameShown);
        QVERIFY(!second.actionEditorBuilt());
        QTest::qWait(50);
        QCOMPARE(frames.count(), 0);
        second.resize(1000, 700);
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        QTRY_COMPARE(frames.count(), 1);
        // Showing the window again paints it again, yet the count must stay 1; the wait below
        // gives a wrong second signal time to arrive.
        second.hide();
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        QTest::qWait(50);
        QCOMPARE(frames.count(), 1);
        QVERIFY(!second.actionEditorBuilt());
        // Only switching to the action editor builds it; showing the window did not.
        second.switchMainView(2);
        QVERIFY(second.actionEditorBuilt());
        QCOMPARE(second.centralWidget(), second.actionEditorPage());
    }

    // The file menu's Close key works on either page (and is never claimed twice, which would
    // leave it doing nothing).
    void closeKeyOnEveryPage_data()
    {
        QTest::addColumn<int>("view");
        QTest::newRow("block editor") << 1;
        QTest::newRow("action editor") << 2;
    }
    void closeKeyOnEveryPage()
    {
        QFETCH(int, view);
        window->switchMainView(view);
        QWidget *page = view == 2 ? window->actionEditorPage() : window->blockEditorPage();
        QVERIFY(page->isVisible());
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Sent to the focused widget, as a real key press would be, or to the page if nothing has
        // focus. The project is unmodified after init, so no save question stands in the way of
        // closing.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : page, Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!window->isVisible());
    }

    // The block editor page tells the painting it is opaque, so nothing under it is painted: it
    // fills every pixel of its own, in the colour the style sheet gives it, also after the
    // action editor had its place.
    void blockEditorPageFillsItsArea()
    {
        QWidget *page = window->blockEditorPage();
        // With this attribute Qt does not clear the background first, so any pixel the page leaves
        // out would show leftovers.
        QVERIFY(page->testAttribute(Qt::WA_OpaquePaintEvent));
        page->setStyleSheet(QStringLiteral("QWidget#mainWidget { background-color: rgb(12, 200, 34); }"));
        window->switchMainView(2);
        window->switchMainView(1);
        // Hiding the direct children hides everything inside them too, leaving only what the page
        // itself paints.
        for (QWidget *child : page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            child->hide();
        const QImage picture = page->grab().toImage();
        QVERIFY(!picture.isNull());
        // Samples every seventh pixel both ways, about one in 49, which keeps the loop short.
        for (int y = 0; y < picture.height(); y += 7)
            for (int x = 0; x < picture.width(); x += 7)
                QCOMPARE(picture.pixelColor(x, y), QColor(12, 200, 34));
    }

    void switchMainView()
    {
        window->switchMainView(2);
        QCOMPARE(window->centralWidget(), window->actionEditorPage());
        // 7 is no known page and must fall back to the block editor. Starting from page 2 makes
        // the fallback a visible change.
        window->switchMainView(7);
        QCOMPARE(window->centralWidget(), window->blockEditorPage());
        QVERIFY(window->blockEditorPage()->isVisible());
    }
};

// The application object must exist before any widget and outlive the test object, hence this
// order. The result is nonzero when tests fail.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_mainwindow.moc"
