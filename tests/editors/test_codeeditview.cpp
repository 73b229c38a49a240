// The C editor window as the program makes it: the editor widget's zoom, the window's file
// handling, the build through the device services on the real ARM compiler, find, replace
// and go-to through their dialogs, the toolbar, and the way in from the main window's menu.
#include "GccBuild.h"
#include "../window/ModalDriver.h"

#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "app/core/Constants.h"
#include "app/core/Language.h"
#include "app/core/TRText.h"
#include "app/window/AppNameEdit.h"
#include "app/window/CodeWindows.h"
#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "app/window/TQToolBar.h"
#include "device/LinkServices.h"
#include "editors/CodeEditor.h"
#include "editors/EditorDialogs.h"
#include "editors/FunctionTree.h"
#include "editors/codeEditView.h"
#include "editors/codeedittoolbar.h"
#include "editors/pythonEditView.h"
#include "common/widgets/ZoomButtons.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QTimer>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeView>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <unistd.h>
#include <memory>

namespace {
// Expected texts come from the same lookup table as the windows' own, so checks written with it
// hold in whatever language is set. Checks that spell out an English text need the English that
// initTestCase() stores.
QString keyText(const char *key)
{
    return TRText::instance()->text(QString::fromUtf8(key));
}

// The configuration file as another program reads it.
QJsonObject configOnDisk()
{
    // Reading goes through Python's parser rather than Config, so a value that is only in Config's
    // memory does not show up here. If the file is missing or is not valid JSON, Python prints
    // nothing to stdout and the result is an empty object.
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"), QStringLiteral("import json,sys; print(json.dumps(json.load(open(sys.argv[1]))))"),
              Config::filePath()});
    py.waitForFinished(10000);
    return QJsonDocument::fromJson(py.readAllStandardOutput()).object();
}

// Picks a file name in the save or open dialog that the window opens.
ModalDriver::Step chooseFile(const QString &path, QString *filter = nullptr)
{
    // The step keeps the path by value but the filter as a bare pointer, so the caller's string
    // has to outlive the step. A modal that is not a file dialog is left untouched and answered
    // with false.
    return [path, filter](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return false;
        // The filters are joined into one string so that a test can compare them in one go, as
        // with "File(*.kqc)". They are read before the dialog is answered, so a cancelled dialog
        // reports them too.
        if (filter)
            *filter = dialog->nameFilters().join(QLatin1Char(';'));
        // An empty path plays the user who cancels the dialog.
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            dialog->selectFile(path);
            // The name field is filled as well because Qt's own dialog takes the chosen file from
            // that field, and selectFile() on a name that does not exist yet may not be enough.
            // The field is found by Qt's internal object name, which a native dialog does not
            // have, hence the null check.
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(path);
            // accept() is protected in QFileDialog, so it is called by name through the meta
            // object. Queued, it runs after this step has returned, not while the step still works
            // on the dialog.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
        return true;
    };
}

// A file that nobody may write, root included (root writes past the permission bits, not past
// the immutable attribute).
void setReadOnly(const QString &path, bool readOnly)
{
    // When the lock is lifted, the attribute has to go first, because the permission bits of an
    // immutable file cannot be changed. Each call with true needs a later one with false, or the
    // temporary directory cannot delete the file.
    if (::geteuid() == 0)
        QProcess::execute(QStringLiteral("chattr"), {readOnly ? QStringLiteral("+i") : QStringLiteral("-i"), path});
    QFile::setPermissions(path, readOnly ? QFile::ReadOwner : (QFile::ReadOwner | QFile::WriteOwner));
}

const char *kGoodProgram = "#include \"korvanite.h\"\n\nvoid user_main()\n{\n    set_motor(A, 40);\n}\n";
} // namespace

// Each test row gets its own editor window from init(), while the compiler service, the temporary
// directory, Config and CommonHelper's type live on from row to row. A test that changes one of
// these has to put it back, or init() must do so.
class TestCodeEditView : public QObject
{
    Q_OBJECT
private:
    // Installed by address as the download service, so it has to outlive each window that can
    // start a build. Its last name, code, output and exit code stay until the next build, so a
    // test should read them only after a build of its own.
    GccBuild build;
    // Shared by the tests of the run. Tests that need a known content write their file anew, since
    // an earlier row may have saved over it.
    QTemporaryDir dir;
    // Null while a test works with the main window's own editors; those tests reset it first so
    // that this extra window is out of the way.
    std::unique_ptr<codeEditView> view;

    // The window is built in two steps, and initLayout() has to run before the toolbar, panes or
    // editor are used. A failed QVERIFY leaves only this helper; as init() calls it last, Qt Test
    // still sees the failure and does not run the test function.
    void makeView()
    {
        view.reset(new codeEditView);
        view->initLayout();
        view->resize(1000, 700);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }
    // The window hands out its output pane as a plain widget. The cast gives null if the pane is
    // ever something other than a table, and the tests use the result unchecked.
    QTableWidget *pane() const { return qobject_cast<QTableWidget *>(view->outputPane()); }
    QStringList paneRows() const
    {
        // Only column 0 is read, and each row needs an item there: item() returns null for a cell
        // that was never filled.
        QStringList rows;
        for (int r = 0; r < pane()->rowCount(); ++r)
            rows << pane()->item(r, 0)->text();
        return rows;
    }
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        // An existing file of that name is truncated. The file object closes when the function
        // returns, so the bytes are on disk before the caller opens the path.
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        Config::load();
        // KT_UI_LANG picks another interface language for the pictures; the checks of texts
        // expect English.
        const int lang = qEnvironmentVariableIntValue("KT_UI_LANG");
        // An unset variable or one that is not a number reads as 0, which falls back to English.
        // The language is kept as a decimal string, like the other settings used here.
        Config::setString(CONFIG_ID_LANG, QString::number(lang > 0 ? lang : int(Language::English)));
        Config::save();
        startBlockIdeServices();
        // From here a download started in an editor window reaches gcc instead of a controller.
        // cancelledDownloadShowsNoSuccess() swaps the real services in for its own length only.
        device::DownloadService::install(&build);
    }

    // With KT_SHOT_DIR set, the window of types 4 and 16 as a user sees it, with a message in
    // the output pane and the help tree open.
    void pictures()
    {
        // This local name hides the member of the same name, so the pictures go to the folder from
        // the environment and stay there after the run, unlike files in the temporary directory.
        const QString dir = qEnvironmentVariable("KT_SHOT_DIR");
        if (dir.isEmpty())
            QSKIP("KT_SHOT_DIR is not set");
        for (int type : {4, 16}) {
            // The type is set before the window is constructed, so that the whole window is built
            // under it.
            CommonHelper::instance()->type = type;
            codeEditView shown;
            shown.initLayout();
            shown.setCode(QString::fromLatin1(kGoodProgram));
            shown.resize(1366, 768);
            shown.show();
            QVERIFY(QTest::qWaitForWindowExposed(&shown));
            qobject_cast<QTreeView *>(shown.functionTree())->expandToDepth(0);
            qobject_cast<QTableWidget *>(shown.outputPane())->insertRow(0);
            // The message is put in by hand, so the picture needs no compiler. The table takes
            // ownership of the item.
            qobject_cast<QTableWidget *>(shown.outputPane())->setItem(0, 0, new QTableWidgetItem(keyText("k_compile_success")));
            QTest::qWait(300);
            shown.grab().save(QStringLiteral("%1/c-editor-type%2.png").arg(dir).arg(type));
            // The three dialogs are open side by side: each call returns with its dialog still up,
            // so one wait serves all three pictures.
            shown.OnReplace();
            shown.OnGoto();
            shown.OnSearch();
            QTest::qWait(300);
            shown.searchBox()->grab().save(QStringLiteral("%1/find-type%2.png").arg(dir).arg(type));
            shown.replaceBox()->grab().save(QStringLiteral("%1/replace-type%2.png").arg(dir).arg(type));
            shown.gotoBox()->grab().save(QStringLiteral("%1/goto-type%2.png").arg(dir).arg(type));
            // popup() returns at once, where exec() would block until the menu closes. The offset
            // of 34 is the toolbar's height, so the menu hangs from the toolbar's lower edge.
            shown.toolbar()->fileMenu()->popup(shown.mapToGlobal(QPoint(0, 34)));
            QTest::qWait(200);
            shown.toolbar()->fileMenu()->grab().save(QStringLiteral("%1/file-menu-type%2.png").arg(dir).arg(type));
            shown.toolbar()->fileMenu()->hide();
        }
        // The loop leaves type 16 behind, and the Python picture is meant to show type 4.
        CommonHelper::instance()->type = 4;
        pythonEditView python;
        python.initLayout();
        python.setCode(QStringLiteral("from korvanite import *\nwhile True:\n    set_motor(A,40)\n    wait(1)\n"));
        python.resize(1366, 768);
        python.show();
        QVERIFY(QTest::qWaitForWindowExposed(&python));
        python.OnDownload(QStringLiteral("Py"));
        QTest::qWait(300);
        python.grab().save(QStringLiteral("%1/python-editor-type4.png").arg(dir));
    }

    void init()
    {
        // Both settings are process-wide and may have been changed by the row before. They are put
        // back before makeView(), so that the window is built with them.
        CommonHelper::instance()->type = 4;
        Config::setString(QStringLiteral("fontsize.code_editor"), QString());
        makeView();
    }

    // Runs after a failed test as well, so a leftover window cannot take the focus or the
    // shortcuts of the next one.
    void cleanup() { view.reset(); }

    // Puts the real services back while the build object still exists, so that no pointer to it
    // stays installed.
    void cleanupTestCase() { device::DownloadService::install(&device::LinkServices::instance()); }

    // --- Zoom -------------------------------------------------------------------------------

    void zoom_data()
    {
        // An empty "stored" means the key is not set at all, and an empty "storedAfter" means it
        // must be missing from the file. The presses are the strip's signal values: 1 enlarges, 2
        // shrinks and 3 resets, as the row names show.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<int>>("presses");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("storedAfter");
        // A level out of range is corrected on opening, and the corrected value is stored even
        // though no button was pressed: 35 becomes 20, the upper limit.
        QTest::newRow("35 opens at 20") << "35" << QList<int>{} << 20 << "20";
        QTest::newRow("-12 opens at -10") << "-12" << QList<int>{} << -10 << "-10";
        // Text that is not a number counts as level 0 but is left as it was, unlike a number out
        // of range.
        QTest::newRow("no number opens at 0") << "abc" << QList<int>{} << 0 << "abc";
        QTest::newRow("nothing stored stores nothing") << "" << QList<int>{} << 0 << "";
        QTest::newRow("in at 20 stays") << "20" << QList<int>{1} << 20 << "20";
        QTest::newRow("out at -10 stays") << "-10" << QList<int>{2} << -10 << "-10";
        // The level goes 0, 1, 2 and back to 0. A reset stores "0" rather than removing the key,
        // so a touched zoom can be told from an untouched one.
        QTest::newRow("in, in, reset") << "" << QList<int>{1, 1, 3} << 0 << "0";
        QTest::newRow("out twice") << "3" << QList<int>{2, 2} << 1 << "1";
    }
    void zoom()
    {
        QFETCH(QString, stored);
        QFETCH(QList<int>, presses);
        QFETCH(int, level);
        QFETCH(QString, storedAfter);
        // A key of its own per row, so that "nothing stored" holds.
        static int row = 0;
        // The counter is static because the function runs once for each data row. The first row
        // uses zoom_test_1, the second zoom_test_2, and so on, so no row finds the value of an
        // earlier one.
        const QString key = QStringLiteral("fontsize.zoom_test_%1").arg(++row);
        Config::setString(QStringLiteral("fontsize.code_preview"), QStringLiteral("7"));
        if (!stored.isEmpty())
            Config::setString(key, stored);
        // Saved before the editor exists, so the file starts out with the row's state and a later
        // difference comes from the editor.
        Config::save();
        CodeEditor editor;
        // The stored level is taken up here, so the key has to be in Config before this call.
        editor.setZoomKey(key);
        // The signal is emitted directly in place of a click, so the editor need not be shown.
        for (int p : presses)
            emit editor.zoomStrip()->zoomButtonClicked(p);
        QCOMPARE(editor.zoomLevel(), level);
        const QJsonObject file = configOnDisk();
        // Absence is checked in the file itself, because an empty string from Config would not
        // tell a missing key from an empty value.
        if (storedAfter.isEmpty())
            QVERIFY(!file.contains(key));
        else
            QCOMPARE(Config::getString(key), storedAfter);
        // Only a press has to reach the disk at once. For a level that was merely corrected on
        // opening, the check above looks at Config's memory alone.
        if (!presses.isEmpty())
            QCOMPARE(file.value(key).toString(), storedAfter);
        // The preview keeps its own level.
        QCOMPARE(Config::getString(QStringLiteral("fontsize.code_preview")), QStringLiteral("7"));
    }

    void zoomStripFollowsTheRightEdge()
    {
        CodeEditor editor;
        editor.resize(500, 300);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // In the text area's upper right corner, left of the scroll bar.
        const auto expected = [&editor] {
            // The viewport's geometry is in the editor's coordinates, the same ones the strip's
            // geometry uses, so the two can be compared directly. It is worked out anew at each
            // call, which lets the same lambda serve after the resize.
            const QRect area = editor.viewport()->geometry();
            // QRect::right() is the last column inside the rectangle, hence the + 1. For a text
            // area from 0 to 479 the strip starts at 480 - 40 = 440, is 30 wide and leaves 10
            // pixels free on its right.
            return QRect(area.right() + 1 - 40, area.top() + 10, 30, 90);
        };
        QCOMPARE(editor.zoomStrip()->geometry(), expected());
        QVERIFY(expected().right() < 500 - 10);
        editor.resize(640, 300);
        // Lets pending layout events run, so that the strip has had its chance to move before it
        // is measured.
        QCoreApplication::processEvents();
        QCOMPARE(editor.zoomStrip()->geometry(), expected());
    }

    // Text never runs under the zoom strip: a wrapped long line ends left of it, at every zoom.
    void zoomStripCoversNoText_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::newRow("normal") << 0;
        QTest::newRow("enlarged") << 8;
    }
    void zoomStripCoversNoText()
    {
        QFETCH(int, zoom);
        CodeEditor editor;
        editor.resize(500, 300);
        editor.setWrapMode(QsciScintilla::WrapCharacter);
        // One unbroken run of equal characters fills the first display line as far as wrapping
        // allows, which makes its end the tightest case.
        editor.setText(QString(400, QLatin1Char('x')));
        editor.zoomTo(zoom);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QCoreApplication::processEvents();
        // Scintilla takes the position as the second argument here; the first is unused. The
        // result is the height of the first display line, against which the loop tells whether a
        // character has wrapped.
        const int firstLineY = int(editor.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, 0L));
        const auto x = [&editor](long pos) {
            return int(editor.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, pos));
        };
        // All characters are the same, so the distance between the first two is the width of each,
        // at the zoom in force.
        const int charWidth = x(1) - x(0);
        int rightmost = 0;
        for (long pos = 0; pos < 400; ++pos) {
            // The first position at another height belongs to the second display line, so the
            // first line ends just before it.
            if (int(editor.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, pos)) != firstLineY)
                break;
            rightmost = qMax(rightmost, x(pos) + charWidth);
        }
        // Scintilla's points count from the viewport, the strip's geometry from the editor. Taking
        // off the viewport's left edge brings both to the same origin.
        const int stripLeft = editor.zoomStrip()->geometry().left() - editor.viewport()->geometry().left();
        // Guards the next check against passing for nothing: text that wrapped far too early, or
        // was not laid out, would also stay clear of the strip.
        QVERIFY2(rightmost > stripLeft / 2, qPrintable(QString::number(rightmost)));
        QVERIFY2(rightmost <= stripLeft, qPrintable(QStringLiteral("%1 > %2").arg(rightmost).arg(stripLeft)));
    }

    void mousePressReportsTheNewCaret()
    {
        CodeEditor *editor = view->editor();
        editor->setText(QStringLiteral("first\nsecond line\nthird"));
        editor->setCursorPosition(0, 0);
        QSignalSpy spy(editor, &CodeEditor::mousePress);
        // Line and index count from 0, so this is the fourth character of the second line. The
        // signal has to report exactly this pair.
        const long pos = editor->positionFromLineIndex(1, 3);
        // The point is the character's upper left corner; two pixels further down, the click falls
        // inside the line and not on its border.
        const QPoint at(int(editor->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0, pos)),
                        int(editor->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0, pos)) + 2);
        // The click goes to the viewport, since a scroll area receives its mouse events there and
        // not on its frame.
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // One click gives one signal. The caret stood at 0, 0 before, so reporting the old
        // position would show up as 0, 0 instead of 1, 3.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 1);
        QCOMPARE(spy.at(0).at(1).toInt(), 3);
    }

    // --- Layout -----------------------------------------------------------------------------

    void layout()
    {
        QVERIFY(view->minimumSize() == QSize(800, 600));
        QCOMPARE(view->toolbar()->geometry(), QRect(0, 0, view->width(), 34));
        QCOMPARE(view->toolbar()->objectName(), QStringLiteral("codeedittoolbar"));
        QVERIFY(qobject_cast<FunctionTree *>(view->functionTree()));
        QCOMPARE(view->editor()->marginWidth(0), 50);
        QCOMPARE(view->editor()->tabWidth(), 4);
        QCOMPARE(int(view->editor()->SendScintilla(QsciScintilla::SCI_GETCODEPAGE)), 65001);
        QVERIFY(view->windowTitle().contains(QStringLiteral("untitled")));
    }

    // --- Files ------------------------------------------------------------------------------

    void modifiedText_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("goesOn");
        // Four ways to leave a text times three answers give twelve rows. Only Cancel stops the
        // command; No goes on without saving.
        for (const char *command : {"new", "open", "close", "switch"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 yes").arg(command))) << command << "Yes" << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 no").arg(command))) << command << "No" << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 cancel").arg(command))) << command << "Cancel" << false;
        }
    }
    void modifiedText()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        QFETCH(bool, goesOn);
        // Written afresh for each row, because a "Yes" row leaves the file with the second line in
        // it.
        const QString path = writeFile(QStringLiteral("saved.kqc"), "int a;\n");
        const QString other = writeFile(QStringLiteral("other.kqc"), "int other;\n");
        view->openFile(path);
        view->editor()->append(QStringLiteral("int b;\n"));
        QVERIFY(view->editor()->isModified());

        ModalDriver driver;
        QString boxText;
        // The answers are queued before the command runs, because the question is modal and the
        // command does not return until it is answered.
        driver.add(ModalDriver::clickBoxButton(answer, &boxText));
        // Only "open" has a second dialog, and only when the question was not cancelled. After
        // Cancel no step is queued, so a file dialog would count as unexpected.
        if (command == QLatin1String("open") && goesOn)
            driver.add(chooseFile(other));
        if (command == QLatin1String("new"))
            view->OnNew();
        else if (command == QLatin1String("open"))
            view->OnOpen();
        else if (command == QLatin1String("close"))
            view->close();
        else
            view->OntoFlowSignal();
        QTRY_VERIFY(driver.done());
        QCOMPARE(driver.unexpected(), 0);
        QCOMPARE(boxText, keyText("k_ismodify_save"));

        QFile saved(path);
        saved.open(QIODevice::ReadOnly);
        const QByteArray onDisk = saved.readAll();
        // Compares two yes/no values: the file holds the added line exactly when the answer was
        // Yes. For No and Cancel the left side has to be false.
        QCOMPARE(onDisk == QByteArray("int a;\nint b;\n"), answer == QLatin1String("Yes"));
        // Cancel must leave text, file name and window as they were, so the caller can simply
        // carry on editing.
        if (!goesOn) {
            QCOMPARE(view->editor()->text(), QStringLiteral("int a;\nint b;\n"));
            QCOMPARE(view->currentFile(), path);
            QVERIFY(view->isVisible());
            return;
        }
        if (command == QLatin1String("new")) {
            QVERIFY(view->editor()->text().isEmpty());
            QVERIFY(view->currentFile().isEmpty());
        } else if (command == QLatin1String("open")) {
            QCOMPARE(view->editor()->text(), QStringLiteral("int other;\n"));
        } else {
            // Closing and switching to the flow view both hide the window here; neither needs
            // another dialog.
            QVERIFY(!view->isVisible());
        }
    }

    void saveUntitledAsksForAName()
    {
        view->setCode(QStringLiteral("int x;\n"));
        view->editor()->append(QStringLiteral("int y;\n"));
        ModalDriver driver;
        QString filter;
        const QString path = dir.filePath(QStringLiteral("new.kqc"));
        // Only one dialog is expected: an untitled text has no path to save to, so the name is
        // asked for at once.
        driver.add(chooseFile(path, &filter));
        view->OnSave();
        QTRY_VERIFY(driver.done());
        QCOMPARE(filter, QStringLiteral("File(*.kqc)"));
        QCOMPARE(view->currentFile(), path);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("int x;\nint y;\n"));
        // After a save nothing can be undone and the title has no modified mark.
        QVERIFY(!view->editor()->isUndoAvailable());
        // The undo history was dropped by the save, so this call has nothing to work on and must
        // not take the second line away again.
        view->OnUndoAndRedo(false);
        QCOMPARE(view->editor()->text(), QStringLiteral("int x;\nint y;\n"));
        QVERIFY(!view->isWindowModified());
        QVERIFY(view->windowTitle().contains(QStringLiteral("new.kqc")));
        // The folder of the saved file becomes the starting folder that CommonHelper remembers.
        QCOMPARE(CommonHelper::lastOpenPath(), dir.path());

        // A titled window saves without a dialog.
        view->editor()->append(QStringLiteral("int z;\n"));
        // No step is queued for this save, so any dialog it opened would be counted by the check
        // below.
        view->OnSave();
        QCOMPARE(driver.unexpected(), 0);
        // The handle from the first check is still open and is read again from the start. This
        // sees the third line because the save writes into the same file; a save that replaced the
        // file by renaming another over it would leave this handle on the old content.
        f.seek(0);
        QCOMPARE(f.readAll(), QByteArray("int x;\nint y;\nint z;\n"));
    }

    void failedSaveKeepsEverything()
    {
        const QString path = writeFile(QStringLiteral("keep.kqc"), "int a;\n");
        view->openFile(path);
        view->editor()->append(QStringLiteral("int b;\n"));
        // Locked only after opening, so the window took the file for an ordinary one and the
        // failure comes at the moment of writing.
        setReadOnly(path, true);
        ModalDriver driver;
        QString error;
        // Two boxes come in this order: the question whether to save, then the error that names
        // the file.
        driver.add(ModalDriver::clickBoxButton(QStringLiteral("Yes")));
        driver.add(ModalDriver::clickBoxButton(QStringLiteral("OK"), &error));
        view->OnNew();
        QTRY_VERIFY(driver.done());
        // Unlocked before the checks that follow, since a failing check returns at once and would
        // leave a file that cannot be deleted.
        setReadOnly(path, false);
        QVERIFY2(error.contains(path), qPrintable(error));
        QCOMPARE(view->editor()->text(), QStringLiteral("int a;\nint b;\n"));
        QCOMPARE(view->currentFile(), path);
        // The text still counts as modified, so the next command that would drop it asks again.
        QVERIFY(view->editor()->isModified());
    }

    void cancelledSaveDialogKeepsTheText()
    {
        view->setCode(QString());
        view->editor()->append(QStringLiteral("int lost;\n"));
        ModalDriver driver;
        driver.add(ModalDriver::clickBoxButton(QStringLiteral("Yes")));
        // Yes leads to the name dialog, as the text has no file yet, and the empty path cancels
        // that dialog. New then has to stop, or the text would be lost although the user asked to
        // save it.
        driver.add(chooseFile(QString()));
        view->OnNew();
        QTRY_VERIFY(driver.done());
        QCOMPARE(view->editor()->text(), QStringLiteral("int lost;\n"));
    }

    void readOnlyFileOpensEditable()
    {
        const QString path = writeFile(QStringLiteral("ro.kqc"), "int r;\n");
        setReadOnly(path, true);
        view->openFile(path);
        // The file can be unlocked already: the text and the mark in the title were settled when
        // it was opened.
        setReadOnly(path, false);
        QCOMPARE(view->editor()->text(), QStringLiteral("int r;\n"));
        QVERIFY(!view->editor()->isReadOnly());
        // The mark is looked up by its source text in the "CommonHelper" context, so the check
        // follows the loaded translation. Without one, translate() returns the source text itself.
        QVERIFY(view->windowTitle().contains(QCoreApplication::translate("CommonHelper", "[只读]")));
    }

    void unreadableFileChangesNothing()
    {
        view->setCode(QStringLiteral("int keep;\n"));
        ModalDriver driver;
        QString error;
        driver.add(ModalDriver::clickBoxButton(QStringLiteral("OK"), &error));
        const QString missing = dir.filePath(QStringLiteral("missing.kqc"));
        // The error box is modal, so its answer is queued beforehand. The path does exist as a
        // name only, which makes the open fail.
        view->openFile(missing);
        QTRY_VERIFY(driver.done());
        QVERIFY(error.contains(missing));
        QCOMPARE(view->editor()->text(), QStringLiteral("int keep;\n"));
    }

    void closeInTheFileMenuAsksFirst()
    {
        // With no main window around, Close only ends the loop once the text is settled.
        view->editor()->setText(QStringLiteral("int unsaved;\n"));
        // Set by hand so that the question does not depend on how setText() leaves the modified
        // state.
        view->editor()->setModified(true);
        ModalDriver driver;
        driver.add(ModalDriver::clickBoxButton(QStringLiteral("Cancel")));
        // Close is taken by its place as the last entry. toolbarItems() pins that order, so an
        // entry added after it would break both tests.
        QAction *close = view->toolbar()->fileMenu()->actions().last();
        QCOMPARE(close->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        QTest::keyClick(view.get(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(driver.done());
        QVERIFY(view->isVisible());
        QCOMPARE(view->editor()->text(), QStringLiteral("int unsaved;\n"));
    }

    // Ctrl+A in the text selects it all and opens nothing; Save As is Ctrl+Shift+S.
    void selectAllAndSaveAsKeys()
    {
        view->show();
        // The shortcuts belong to the window and are matched only while it is active, so the keys
        // are sent after the activation has been confirmed.
        QApplication::setActiveWindow(view.get());
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
        const QString text = QStringLiteral("int a;\nint b;\n");
        view->editor()->setText(text);
        view->editor()->setFocus();
        ModalDriver driver;
        QTest::keyClick(view->editor(), Qt::Key_A, Qt::ControlModifier);
        // Leaves time for a dialog to appear, in case the key were still tied to one; the driver
        // would then count it as unexpected.
        QTest::qWait(100);
        QCOMPARE(view->editor()->selectedText(), text);
        QCOMPARE(driver.unexpected(), 0);
        QString filter;
        // The empty path cancels the dialog, so nothing is written. The filter gets its text only
        // if a file dialog really opened, which is what the check below relies on.
        driver.add(chooseFile(QString(), &filter));
        // Sent from the event loop, because the key press does not return while the dialog is
        // open. QTRY_VERIFY below keeps that loop running.
        QTimer::singleShot(0, [this] { QTest::keyClick(view->editor(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); });
        QTRY_VERIFY(driver.done());
        QVERIFY(!filter.isEmpty());
        QCOMPARE(driver.unexpected(), 0);
    }

    // --- Build ------------------------------------------------------------------------------

    void buildCleanProgram()
    {
        if (!GccBuild::available())
            QSKIP("arm-none-eabi-gcc is not installed");
        view->setCode(QString::fromLatin1(kGoodProgram));
        qobject_cast<QLineEdit *>(view->toolbar()->programNameField())->setText(QStringLiteral("Car1"));
        // Goes the whole way from button to service. The build's fields can be read right after
        // the click, because startDownload() waits for gcc to end before it returns.
        view->toolbar()->button(QStringLiteral("codeedittoolbar_Download"))->click();
        QCOMPARE(build.lastName, QStringLiteral("Car1"));
        QCOMPARE(build.exitCode, 0);
        // Exactly one row is expected. A warning about the program would add rows of its own even
        // though gcc ended with 0.
        QCOMPARE(paneRows(), QStringList{QStringLiteral("Compile successfully!")});
    }

    void buildErrorOnLine12()
    {
        if (!GccBuild::available())
            QSKIP("arm-none-eabi-gcc is not installed");
        QString code = QStringLiteral("#include \"korvanite.h\"\n");
        for (int line = 2; line <= 9; ++line)
            code += QStringLiteral("// line %1\n").arg(line);
        code += QStringLiteral("void user_main()\n{\n    undeclared_call(3);\n}\nvoid user_task2() {}\n");
        view->setCode(code);
        // Opened beforehand, so that the check at the jump can tell that a jump from the message
        // list leaves no go-to dialog on the screen.
        view->OnGoto();
        view->OnDownload(QStringLiteral("Err"));
        // user_main() and user_task2() count as one task each.
        QCOMPARE(build.lastTasks, 2);
        const QStringList rows = paneRows();
        QVERIFY2(!rows.isEmpty(), qPrintable(build.output));
        QStringList expected;
        for (const QString &line : build.output.split(QLatin1Char('\n')))
            if (line.contains(QLatin1String("user_main.c:")))
                expected << line.section(QLatin1Char(':'), 1);
        QCOMPARE(rows, expected);
        int row12 = -1;
        for (int r = 0; r < rows.size(); ++r)
            if (rows.at(r).startsWith(QLatin1String("12:")))
                row12 = r;
        QVERIFY2(row12 >= 0, qPrintable(rows.join('\n')));
        // The signal is emitted directly, which spares scrolling the row into view and aiming a
        // double click at it.
        emit pane()->itemDoubleClicked(pane()->item(row12, 0));
        int fromLine, fromIndex, toLine, toIndex;
        view->editor()->getSelection(&fromLine, &fromIndex, &toLine, &toIndex);
        // The message counts lines from 1 and the editor from 0, so 12 becomes 11. The whole line
        // is selected, without its line break.
        QCOMPARE(fromLine, 11);
        QCOMPARE(fromIndex, 0);
        QCOMPARE(view->editor()->selectedText(), QStringLiteral("    undeclared_call(3);"));
        QVERIFY(!view->gotoBox()->isVisible());

        // The success row has no number: a jump to line -1 changes nothing.
        view->setCode(QString::fromLatin1(kGoodProgram));
        view->OnDownload(QStringLiteral("Ok"));
        // An empty selection only places the caret. getSelection() then reports -1 for all four
        // values, so any line the jump selected would show.
        view->editor()->setSelection(1, 0, 1, 0);
        emit pane()->itemDoubleClicked(pane()->item(0, 0));
        view->editor()->getSelection(&fromLine, &fromIndex, &toLine, &toIndex);
        QCOMPARE(QList<int>({fromLine, fromIndex, toLine, toIndex}), QList<int>({-1, -1, -1, -1}));
    }

    // Through the real build dialog: a download that the user closes while it still waits for
    // the controller, before anything was built, shows no success in the output pane.
    void cancelledDownloadShowsNoSuccess()
    {
        device::DownloadService::install(&device::LinkServices::instance());
        // Set after init() made the window; the type is read again when the download starts, and
        // the next init() puts 4 back.
        CommonHelper::instance()->type = 1; // waits for the controller's HID link first
        view->setCode(QString::fromLatin1(kGoodProgram));
        bool closed = false;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            // The download blocks inside the dialog's own event loop, so a timer that runs in that
            // loop has to close it. It keeps polling, since the dialog may not be up at the first
            // tick.
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                closed = true;
                dialog->reject();
            }
        });
        closer.start(100);
        view->OnDownload(QStringLiteral("Cancelled"));
        closer.stop();
        // Put back before the checks, because a failing check returns at once and later tests
        // would then build through the real link.
        device::DownloadService::install(&build);
        // Shows that a dialog was there to be closed; without it the checks below would also hold
        // for a download that did nothing.
        QVERIFY(closed);
        QVERIFY(!device::LinkServices::instance().lastBuildSucceeded());
        QVERIFY2(!paneRows().contains(keyText("k_compile_success")), qPrintable(paneRows().join('\n')));
    }

    // --- Find, replace, go to --------------------------------------------------------------------

    void find_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caretLine");
        QTest::addColumn<int>("caretIndex");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("down");
        // The expected selection is start line, start index, end line, end index, as
        // getSelection() gives them.
        QTest::addColumn<QList<int>>("selection");
        QTest::newRow("forward, only before the caret") << "alpha beta\ngamma" << 1 << 3 << "beta" << true
                                                        << QList<int>{0, 6, 0, 10};
        // The caret stands inside the first "beta", which therefore no longer counts; the next one
        // starts at 7.
        QTest::newRow("forward from the caret") << "beta x beta" << 0 << 2 << "beta" << true << QList<int>{0, 7, 0, 11};
        // The mirror case: nothing lies before the caret, so the backward search wraps round to
        // the end.
        QTest::newRow("backward, only after the caret") << "x\nbeta" << 0 << 0 << "beta" << false
                                                        << QList<int>{1, 0, 1, 4};
        QTest::newRow("absent word keeps the selection") << "alpha beta" << 0 << 0 << "zeta" << true
                                                         << QList<int>{0, 0, 0, 5};
    }
    void find()
    {
        QFETCH(QString, text);
        QFETCH(int, caretLine);
        QFETCH(int, caretIndex);
        QFETCH(QString, word);
        QFETCH(bool, down);
        QFETCH(QList<int>, selection);
        view->setCode(text);
        // For the absent word a selection is set in place of the caret, so that the test can see
        // it survive. The row's caret values are not used.
        if (word == QLatin1String("zeta"))
            view->editor()->setSelection(0, 0, 0, 5);
        else
            view->editor()->setCursorPosition(caretLine, caretIndex);
        // The last two arguments are the direction and the "next" flag. With that flag false, this
        // is the first search of a series.
        view->OnSearchSignal(word, false, false, down, false);
        int a, b, c, d;
        view->editor()->getSelection(&a, &b, &c, &d);
        QCOMPARE(QList<int>({a, b, c, d}), selection);
    }

    void findDialogNextAndClick()
    {
        view->setCode(QStringLiteral("go go go\nstop go"));
        view->editor()->setCursorPosition(0, 0);
        view->OnSearch();
        searchDialog *box = view->searchBox();
        QVERIFY(box->isVisible());
        QSignalSpy spy(box, &searchDialog::searchSignal);
        box->lineEdit()->setText(QStringLiteral("go"));
        QVERIFY(!searchDialog::nextFlag());
        box->findNextButton()->click();
        // The signal carries the flag as it stood before the click. The click then sets it, so the
        // first find reports false and the following ones true.
        QCOMPARE(spy.last().at(4).toBool(), false);
        QVERIFY(searchDialog::nextFlag());
        QCOMPARE(view->editor()->selectedText(), QStringLiteral("go"));
        box->findNextButton()->click();
        QCOMPARE(spy.last().at(4).toBool(), true);
        int a, b, c, d;
        view->editor()->getSelection(&a, &b, &c, &d);
        QCOMPARE(QList<int>({a, b}), QList<int>({0, 3}));

        // A click makes the next find start at the click, though next is true.
        const long pos = view->editor()->positionFromLineIndex(1, 1);
        const QPoint at(int(view->editor()->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0, pos)),
                        int(view->editor()->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0, pos)) + 2);
        QTest::mouseClick(view->editor()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        box->findNextButton()->click();
        QCOMPARE(spy.last().at(4).toBool(), true);
        view->editor()->getSelection(&a, &b, &c, &d);
        QCOMPARE(QList<int>({a, b}), QList<int>({1, 5}));

        // A changed text or option starts again.
        box->lineEdit()->setText(QStringLiteral("stop"));
        QVERIFY(!searchDialog::nextFlag());
        box->findNextButton()->click();
        QVERIFY(searchDialog::nextFlag());
        // A changed option means another search, so the series starts anew just as with a changed
        // text.
        box->caseBox()->click();
        QVERIFY(!searchDialog::nextFlag());
        box->lineEdit()->clear();
        const int before = spy.count();
        // With an empty field the button sends no signal, so the editor is not asked to look for
        // nothing.
        box->findNextButton()->click();
        QCOMPARE(spy.count(), before);
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(!box->isVisible());
        QCOMPARE(spy.count(), before);
    }

    void replace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("oldText");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<bool>("all");
        QTest::addColumn<QString>("result");
        // Each old "a" is replaced once, which gives six. A loop that searched its own
        // replacements again would find an "a" every time and not end.
        QTest::newRow("all, replacement holds the word") << "aaa" << "a" << "aa" << true << "aaaaaa";
        // The caret is placed after the first "x", and that one is replaced too: replacing all
        // covers the text from its start.
        QTest::newRow("all, from the middle") << "x1 x2\nx3" << "x" << "yx" << true << "yx1 yx2\nyx3";
        QTest::newRow("all, absent") << "abc" << "q" << "z" << true << "abc";
        // The result is the text after the first press, which only selects; the test body then
        // presses again.
        QTest::newRow("one selects the next") << "ab ab" << "ab" << "c" << false << "ab ab";
    }
    void replace()
    {
        QFETCH(QString, text);
        QFETCH(QString, oldText);
        QFETCH(QString, newText);
        QFETCH(bool, all);
        QFETCH(QString, result);
        view->setCode(text);
        // In "ab ab" this is just after the first word, so the second one is selected first and
        // the final text is "ab c".
        view->editor()->setCursorPosition(0, 2);
        view->OnReplace();
        replaceDialog *box = view->replaceBox();
        box->oldEdit()->setText(oldText);
        box->newEdit()->setText(newText);
        (all ? box->replaceAllButton() : box->replaceButton())->click();
        QCOMPARE(view->editor()->text(), result);
        if (!all) {
            // The first press selects the next match; the second replaces it.
            QCOMPARE(view->editor()->selectedText(), oldText);
            box->replaceButton()->click();
            QCOMPARE(view->editor()->text(), QStringLiteral("ab c"));
        }
    }

    void replaceDialogFlags()
    {
        view->setCode(QStringLiteral("one two one"));
        view->OnReplace();
        replaceDialog *box = view->replaceBox();
        QSignalSpy search(box, &replaceDialog::searchSignal);
        QSignalSpy replace(box, &replaceDialog::replaceSignal);
        box->oldEdit()->setText(QStringLiteral("one"));
        QVERIFY(!replaceDialog::nextFlag());
        box->nextButton()->click();
        QCOMPARE(search.last().at(4).toBool(), false);
        QCOMPARE(search.last().at(3).toBool(), true);
        // A new replacement text does not change what is searched for, so the series goes on and
        // the flag stays set.
        box->newEdit()->setText(QStringLiteral("1"));
        QVERIFY(replaceDialog::nextFlag());
        box->nextButton()->click();
        QCOMPARE(search.last().at(4).toBool(), true);
        box->replaceButton()->click();
        // The replace signal has one argument more than the search signal, so its flag is at place
        // 5 and not 4.
        QCOMPARE(replace.last().at(5).toBool(), true);
        QVERIFY(replaceDialog::nextFlag());
        box->wholeWordBox()->click();
        QVERIFY(!replaceDialog::nextFlag());
        // The flag is one for every replace dialog of the process.
        codeEditView second;
        second.initLayout();
        second.OnReplace();
        // Set by hand, so that the check below shows the second dialog's edit clearing it. The
        // text has to differ from the field's old one, as an unchanged text sends no change
        // signal.
        replaceDialog::setNextFlag(true);
        second.replaceBox()->oldEdit()->setText(QStringLiteral("x"));
        QVERIFY(!replaceDialog::nextFlag());
    }

    void gotoLine()
    {
        view->setCode(QStringLiteral("zero\none\ntwo\n"));
        view->OnGoto();
        gotoDialog *box = view->gotoBox();
        QSignalSpy spy(box, &gotoDialog::gotoSignal);
        QVERIFY(box->isVisible());
        QCOMPARE(box->size(), QSize(400, 158));
        box->lineEdit()->setText(QStringLiteral("1"));
        box->okButton()->click();
        QCOMPARE(spy.last().at(0).toInt(), 0);
        QCOMPARE(view->editor()->selectedText(), QStringLiteral("zero"));
        QVERIFY(!box->isVisible());

        // An empty field asks for -1, which changes nothing.
        view->OnGoto();
        view->editor()->setSelection(2, 0, 2, 1);
        box->lineEdit()->clear();
        box->okButton()->click();
        QCOMPARE(spy.last().at(0).toInt(), -1);
        QCOMPARE(view->editor()->selectedText(), QStringLiteral("t"));

        box->lineEdit()->clear();
        // Typed key by key, because setText() goes past an input validator. The letter is refused
        // and the digits around it are kept.
        QTest::keyClicks(box->lineEdit(), QStringLiteral("1x2"));
        QCOMPARE(box->lineEdit()->text(), QStringLiteral("12"));
        box->lineEdit()->clear();
        // The seventh character is refused, so 100000 remains.
        QTest::keyClicks(box->lineEdit(), QStringLiteral("1000000"));
        QCOMPARE(box->lineEdit()->text(), QStringLiteral("100000"));
        QCOMPARE(box->findChild<QLabel *>(QStringLiteral("gotoDialog_TitleBar"))->text(), QStringLiteral("jump"));
        QVERIFY(box->findChild<QPushButton *>(QStringLiteral("gotoDialog_CloseBtn")));
        QVERIFY(box->windowFlags() & Qt::FramelessWindowHint);
    }

    void helpDoubleClickInsertsAtTheCaret()
    {
        view->setCode(QStringLiteral("a\nb\n"));
        view->editor()->setCursorPosition(1, 0);
        view->onItemDoubleClicked(QStringLiteral("set_motor(A,40)"));
        // The call gets a semicolon and a line break of its own, so the old line moves down whole
        // and the caret ends at its start.
        QCOMPARE(view->editor()->text(), QStringLiteral("a\nset_motor(A,40);\nb\n"));
        int line, index;
        view->editor()->getCursorPosition(&line, &index);
        QCOMPARE(QList<int>({line, index}), QList<int>({2, 0}));
    }

    // --- Toolbar ----------------------------------------------------------------------------

    void toolbarItems()
    {
        codeedittoolbar *bar = view->toolbar();
        QStringList shortcuts;
        for (const char *name : {"codeedittoolbar_Find", "codeedittoolbar_Replace", "codeedittoolbar_Jump",
                                 "codeedittoolbar_Undo", "codeedittoolbar_Redo", "codeedittoolbar_Switch"})
            shortcuts << bar->button(QLatin1String(name))->shortcut().toString();
        QCOMPARE(shortcuts, QStringList({"Ctrl+F", "Ctrl+H", "Ctrl+G", "Ctrl+Z", "Ctrl+Y", "F4"}));
        QCOMPARE(bar->button(QStringLiteral("codeedittoolbar_Save"))->width(), 48);
        QCOMPARE(bar->button(QStringLiteral("codeedittoolbar_More"))->width(), 68);
        QStringList file;
        // Separators become "-" so that their place in the order is checked together with the
        // texts and shortcuts.
        for (QAction *a : bar->fileMenu()->actions())
            file << (a->isSeparator() ? QStringLiteral("-") : a->text() + QLatin1Char(' ') + a->shortcut().toString());
        QCOMPARE(file, QStringList({"New Ctrl+N", "Open Ctrl+O", "Save Ctrl+S", "Save as Ctrl+Shift+S", "-", "Close Ctrl+Q"}));
        QCOMPARE(bar->moreMenu()->objectName(), QStringLiteral("codeedittoolbar_More_Menu"));
        QCOMPARE(bar->outputViewEntry()->text(), QStringLiteral("Output window"));
        QCOMPARE(bar->codeTreeViewEntry()->text(), QStringLiteral("Programming window"));
    }

    void viewEntries()
    {
        codeedittoolbar *bar = view->toolbar();
        QSignalSpy spy(bar, &codeedittoolbar::chgViewSignal);
        // Both panes start shown and checked, so the first round hides them and the second brings
        // them back.
        for (int round = 0; round < 2; ++round) {
            bar->outputViewEntry()->trigger();
            QCOMPARE(bar->outputViewEntry()->isChecked(), round == 1);
            QCOMPARE(view->outputPane()->isVisible(), round == 1);
            bar->codeTreeViewEntry()->trigger();
            QCOMPARE(bar->codeTreeViewEntry()->isChecked(), round == 1);
        }
        // Two entries in two rounds give four signals. The argument tells the panes apart: 2 for
        // the output, 1 for the function tree.
        QCOMPARE(spy.count(), 4);
        QCOMPARE(spy.at(0).at(0).toInt(), 2);
        QCOMPARE(spy.at(1).at(0).toInt(), 1);
    }

    void downloadSendsTheNameField()
    {
        QSignalSpy spy(view->toolbar(), &codeedittoolbar::downloadSignal);
        auto *field = qobject_cast<QLineEdit *>(view->toolbar()->programNameField());
        field->clear();
        view->toolbar()->OnDownload();
        // An empty name is passed on as it is; the toolbar does not hold the download back.
        QCOMPARE(spy.last().at(0).toString(), QString());
        field->setText(QStringLiteral("Ab12"));
        view->toolbar()->OnDownload();
        QCOMPARE(spy.last().at(0).toString(), QStringLiteral("Ab12"));
    }

    void nameFieldFollowsTheControllerType()
    {
        QMainWindow owner;
        CodeWindows host(&owner);
        codeEditView hosted;
        hosted.initLayout();
        auto *field = qobject_cast<AppNameEdit *>(hosted.toolbar()->programNameField());
        QVERIFY(field);
        QCOMPARE(field->size(), QSize(140, 24));
        CommonHelper::instance()->setControllerType(2, true);
        QVERIFY(field->showsSlotList());
        CommonHelper::instance()->setControllerType(4, true);
        QVERIFY(!field->showsSlotList());
        // Goes back to type 2 first, so that the slot list is showing again. Otherwise the check
        // for type 14 would already hold from type 4.
        CommonHelper::instance()->setControllerType(2, true);
        CommonHelper::instance()->setControllerType(14, true);
        QVERIFY(!field->showsSlotList());
        CommonHelper::instance()->type = 4;
    }

    // --- The way in, as the main window is wired -----------------------------------------------

    void openedFromTheMainWindowsCodeMenu()
    {
        view.reset();
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAction *edit = nullptr;
        // The entry is found by its text in the current language, and the check after the loop
        // catches a menu without it.
        for (QAction *a : window.toolBar()->codeMenu.actions())
            if (a->text() == keyText("k_switch_c_edit"))
                edit = a;
        QVERIFY(edit);
        edit->trigger();
        codeEditView *c = window.codeEditors()->cWindow();
        QVERIFY(c);
        QTRY_VERIFY(c->isVisible());
        QVERIFY(!window.isVisible());
        QVERIFY(c->editor()->text().contains(QStringLiteral("void user_main()")));
        QVERIFY(!c->editor()->isModified());

        // A second request replaces the window.
        QPointer<codeEditView> first(c);
        window.show();
        edit->trigger();
        // The pointer clears itself when its object is destroyed. Being null right after the
        // trigger means the old window was deleted at once and not left for the event loop, so the
        // plain pointer must be fetched again.
        QVERIFY(first.isNull());
        c = window.codeEditors()->cWindow();

        // F4 goes back; a modified text is asked about first.
        c->editor()->append(QStringLiteral("\n// edit"));
        ModalDriver driver;
        driver.add(ModalDriver::clickBoxButton(QStringLiteral("No")));
        c->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(c));
        QTest::keyClick(c, Qt::Key_F4);
        QTRY_VERIFY(driver.done());
        QTRY_VERIFY(window.isVisible());
        // Going back only hides the editor, so the pointer is still good here; the next opening
        // replaces the window.
        QVERIFY(!c->isVisible());

        // A kqc file opens in a new C window.
        const QString path = writeFile(QStringLiteral("drop.kqc"), kGoodProgram);
        window.openFileByKind(path);
        c = window.codeEditors()->cWindow();
        QTRY_VERIFY(c->isVisible());
        QCOMPARE(c->currentFile(), path);
        QCOMPARE(c->editor()->text(), QString::fromLatin1(kGoodProgram));
    }

    // The view menu, dropped from its button in the editor window the main window's Code menu
    // opens: "Programming window" hides the function tree beside the text and shows it again,
    // as "Output window" does the output under it, and each entry's check mark says which.
    void viewMenuShowsAndHidesItsPane_data()
    {
        QTest::addColumn<QString>("editorKey");
        QTest::addColumn<bool>("tree");
        QTest::newRow("C, programming window") << "k_switch_c_edit" << true;
        QTest::newRow("C, output window") << "k_switch_c_edit" << false;
        // For Python only the function tree's entry is tried.
        QTest::newRow("Python, programming window") << "k_switch_Python_edit" << true;
    }
    void viewMenuShowsAndHidesItsPane()
    {
        QFETCH(QString, editorKey);
        QFETCH(bool, tree);
        view.reset();
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAction *edit = nullptr;
        for (QAction *a : window.toolBar()->codeMenu.actions())
            if (a->text() == keyText(editorKey.toLatin1().constData()))
                edit = a;
        QVERIFY(edit);
        edit->trigger();
        codeEditView *editor = editorKey == QLatin1String("k_switch_c_edit")
                                   ? window.codeEditors()->cWindow()
                                   : static_cast<codeEditView *>(window.codeEditors()->pythonWindow());
        QVERIFY(editor);
        QTRY_VERIFY(editor->isVisible());
        codeedittoolbar *bar = editor->toolbar();
        QAction *entry = tree ? bar->codeTreeViewEntry() : bar->outputViewEntry();
        QWidget *pane = tree ? editor->functionTree() : editor->outputPane();
        // The pane that is not switched has to stay visible in both rounds, which shows that the
        // entries do not affect each other.
        QWidget *other = tree ? editor->outputPane() : editor->functionTree();
        QCOMPARE(entry->text(), tree ? QStringLiteral("Programming window") : QStringLiteral("Output window"));
        QVERIFY(entry->isVisible());
        QVERIFY(pane->isVisible());
        QMenu *menu = bar->viewMenu();
        QPushButton *viewButton = bar->button(QStringLiteral("codeedittoolbar_View"));
        QVERIFY(viewButton);
        for (int round = 0; round < 2; ++round) {
            // The menu runs on the button's press; the entry is clicked in the open menu.
            QTimer clicker;
            // The click on the button does not return while the menu is open, so a timer running
            // in the menu's own loop has to choose the entry.
            connect(&clicker, &QTimer::timeout, menu, [&] {
                // A tick may come before the menu is up; the timer then simply tries again.
                if (QApplication::activePopupWidget() != menu)
                    return;
                // Stopped before the click, so that no further tick clicks the entry a second time
                // and undoes the switch.
                clicker.stop();
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
            });
            clicker.start(20);
            QTest::mouseClick(viewButton, Qt::LeftButton);
            QTRY_VERIFY(!menu->isVisible());
            // The first round hides the pane and the second shows it, with the check mark
            // following.
            const bool shown = round == 1;
            QCOMPARE(entry->isChecked(), shown);
            QTRY_COMPARE(pane->isVisible(), shown);
            QVERIFY(other->isVisible());
            QVERIFY(editor->editor()->isVisible());
        }
    }

    void closeFromTheEditorAsksForTheProjectToo()
    {
        view.reset();
        MainWindow window;
        window.show();
        window.codeEditors()->openC(QStringLiteral("int x;\n"));
        codeEditView *c = window.codeEditors()->cWindow();
        c->editor()->append(QStringLiteral("int y;\n"));
        // A modified project: the main window asks about it after the editor's question.
        QVERIFY(window.isHidden());
        ModalDriver driver;
        // One answer for the editor's own question. A question about the project would find no
        // step and count as unexpected.
        driver.add(ModalDriver::clickBoxButton(QStringLiteral("No")));
        c->toolbar()->fileMenu()->actions().last()->trigger();
        QTRY_VERIFY(driver.done());
        // The project was not modified, so the main window closed without a question.
        QCOMPARE(driver.unexpected(), 0);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the test class with its Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestCodeEditView)
#include "test_codeeditview.moc"
