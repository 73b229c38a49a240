// The C editor window as the main window hands over to it: its find, replace and go-to dialogs
// (their signals), the toolbar, editing with undo, kqc files and the save question, the symbol
// tree from real ctags runs, and downloads through the real build dialog with the ARM compiler
// and make in a copy of the SDK tree, the disk peer standing for the controller's disk.
#include "../peers/FakeDisk.h"
#include "../window/ModalDriver.h"
#include "SdkBuild.h"

#include "flow/canvas/ProgramModel.h"
#include "flow/core/CommonHelper.h"
#include "flow/editors/codeEditView.h"
#include "flow/editors/codeedittoolbar.h"
#include "flow/editors/gotoDialog.h"
#include "flow/editors/replaceDialog.h"
#include "flow/editors/searchDialog.h"
#include "flow/project/ProgramText.h"
#include "flow/window/EditorWindows.h"
#include "flow/window/MainWindow.h"
#include "flow/window/TQToolBar.h"
#include "flow/window/buildDialog.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <Qsci/qsciscintilla.h>

#include <functional>
#include <memory>

using namespace flow;

namespace {

const QString kQuestion = QString::fromUtf8("文件已经修改.\n是否保存？");
const QString kSuccess = QString::fromUtf8("编译成功");
const QString kDone = QString::fromUtf8("下载成功！");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The selected text as the editor holds it now (the editor's own flag for it follows only once
// the screen is updated).
QString selectionOf(QsciScintilla *editor)
{
    const long start = editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long end = editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND);
    return QString::fromUtf8(editor->text().toUtf8().mid(int(start), int(end - start)));
}

// Types key by key, each key with its text, as a keyboard layout delivers it.
void typeInto(QsciScintilla *editor, const QString &text)
{
    editor->setFocus();
    for (const QChar c : text) {
        if (c == QLatin1Char('\n')) {
            QTest::keyClick(editor, Qt::Key_Return);
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(editor, &press);
    }
}

// Answers the file dialog the editor opens with a path typed in full; its filter is recorded.
ModalDriver::Step chooseFile(const QString &path, QString *filter = nullptr)
{
    return [path, filter](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return false;
        if (filter)
            *filter = dialog->nameFilters().join(QStringLiteral(";;"));
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!name)
            return false;
        name->setText(path);
        static_cast<QDialog *>(dialog)->accept();
        return !dialog->isVisible();
    };
}

ModalDriver::Step cancelFileDialog()
{
    return [](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return false;
        dialog->reject();
        return true;
    };
}

// The main window with its C editor shown, as the code menu's entry leaves them.
struct Scene
{
    MainWindow window;
    codeEditView *view = nullptr;
    QsciScintilla *editor = nullptr;

    Scene()
    {
        programModel().projectModified = false;
        window.show();
        window.OnEditCode();
        view = window.editorWindows()->codeEditor();
        editor = view->editor;
    }
    void type(const QString &text) { typeInto(editor, text); }
    void activate()
    {
        QApplication::setActiveWindow(view);
        QVERIFY(QTest::qWaitForWindowActive(view));
    }
    int selectedLine() const
    {
        int lineFrom = -1, indexFrom = -1, lineTo = -1, indexTo = -1;
        editor->getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
        return lineFrom == lineTo ? lineFrom : -2;
    }
    QStringList tableRows() const
    {
        QStringList rows;
        for (int row = 0; row < view->compileTable->rowCount(); ++row)
            rows << view->compileTable->item(row, 0)->text();
        return rows;
    }
    // One ctags run over the text as it stands, to its end.
    bool refreshTree()
    {
        QSignalSpy finished(view->ctagsProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
        view->OnTimeOut();
        return finished.wait(10000);
    }
};

// A program folder with a copy of the SDK tree the build lays out, and a controller disk.
struct Controller
{
    QTemporaryDir dir;
    FakeDisk disk;
    QString why;
    QString mounted;
    bool ready = false;

    Controller()
    {
        const QString example = sdk_build::exampleFolder(QStringLiteral("Nerivo1"), &why);
        if (example.isEmpty())
            return;
        const QString sdk = QFileInfo(example + QStringLiteral("/../..")).canonicalFilePath();
        QDir().mkpath(dir.filePath(QStringLiteral("Nerivo_GCC")));
        if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), sdk + QStringLiteral("/Nerivo1"),
                                                    dir.filePath(QStringLiteral("Nerivo_GCC"))}) != 0) {
            why = QStringLiteral("cannot copy the SDK tree");
            return;
        }
        buildDialog::setApplicationFolder(dir.path());
        mounted = disk.addDisk(QStringLiteral("sdc"), QStringLiteral("Korvan"), QStringLiteral("Flash Robot Disk"));
        disk.install();
        CommonHelper::instance()->setControllerType(4, false);
        ready = true;
    }
    ~Controller() { buildDialog::setApplicationFolder(QString()); }
};

// Closes the build dialog once it shows a final state; keeps what it showed.
class BuildWatch : public QObject
{
public:
    QStringList states;
    int dialogs = 0;
    BuildWatch() { qApp->installEventFilter(this); }
    ~BuildWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<buildDialog *>(watched);
        if (!dialog || event->type() != QEvent::Show)
            return false;
        ++dialogs;
        connect(dialog, &buildDialog::stateShown, this, [this, dialog](const QString &state) {
            states << state;
            if (state == kDone || state == QString::fromUtf8("下载失败！") || state == QString::fromUtf8("编译失败！"))
                QTimer::singleShot(0, dialog, [dialog] { dialog->button()->click(); });
        });
        QTimer::singleShot(120000, dialog, [dialog] { dialog->close(); });
        return false;
    }
};

} // namespace

class TestCodeEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<QProcess::ExitStatus>("QProcess::ExitStatus"); }
    void init()
    {
        searchDialog::setSearchStarted(false);
        replaceDialog::setReplaceSearchStarted(false);
    }

    // A fresh find dialog: whole words, any case, downwards; the first Find next starts a
    // search, the next ones continue it until the text or an option changes.
    void findDialogSignals()
    {
        searchDialog dialog;
        QCOMPARE(dialog.size(), QSize(400, 190));
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QSignalSpy spy(&dialog, &searchDialog::searchSignal);
        dialog.btn_findnext->click();
        QCOMPARE(spy.size(), 0);  // nothing to find

        dialog.lineEdit->setText(QStringLiteral("speed"));
        dialog.btn_findnext->click();
        dialog.btn_findnext->click();
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.at(0), (QList<QVariant>{"speed", true, false, true, false}));
        QCOMPARE(spy.at(1).at(4).toBool(), true);

        // Each change starts afresh; clicking the direction already chosen counts too.
        const QList<std::function<void()>> changes{
            [&] { dialog.lineEdit->setText(QStringLiteral("spee")); },
            [&] { dialog.checkBox_caseSen->click(); },
            [&] { dialog.checkBox_wholeword->click(); },
            [&] { dialog.checkBox_down->click(); },
            [&] { dialog.checkBox_up->click(); },
        };
        for (const auto &change : changes) {
            dialog.btn_findnext->click();
            QCOMPARE(spy.last().at(4).toBool(), true);
            change();
            dialog.btn_findnext->click();
            QCOMPARE(spy.last().at(4).toBool(), false);
        }
        // The last change chose "up": the search now goes towards the start.
        QVERIFY(dialog.checkBox_up->isChecked() && !dialog.checkBox_down->isChecked());
        QCOMPARE(spy.last().at(3).toBool(), false);
        // The flag belongs to every find dialog of the process.
        searchDialog second;
        QSignalSpy secondSpy(&second, &searchDialog::searchSignal);
        second.lineEdit->setText(QStringLiteral("spee"));
        searchDialog::setSearchStarted(true);
        second.btn_findnext->click();
        QCOMPARE(secondSpy.last().at(4).toBool(), true);
    }

    // Find next in the replace dialog always searches down, even with an empty text; Replace
    // and Replace all leave the search flag alone; the replacement text is no part of it.
    void replaceDialogSignals()
    {
        replaceDialog dialog;
        QCOMPARE(dialog.size(), QSize(400, 238));
        QSignalSpy search(&dialog, &replaceDialog::searchSignal);
        QSignalSpy replace(&dialog, &replaceDialog::replaceSignal);
        dialog.btn_next->click();
        QCOMPARE(search.last(), (QList<QVariant>{"", true, false, true, false}));
        dialog.lineEdit_old->setText(QStringLiteral("a"));
        dialog.lineEdit_new->setText(QStringLiteral("b"));
        dialog.btn_replace->click();
        QCOMPARE(replace.last(), (QList<QVariant>{"a", "b", true, false, false, false}));
        dialog.btn_next->click();
        QCOMPARE(search.last().at(4).toBool(), false);
        dialog.btn_replaceAll->click();
        QCOMPARE(replace.last(), (QList<QVariant>{"a", "b", true, false, true, true}));
        dialog.lineEdit_new->setText(QStringLiteral("c"));
        dialog.btn_next->click();
        QCOMPARE(search.last().at(4).toBool(), true);
        dialog.checkBox_whole->click();
        dialog.btn_next->click();
        QCOMPARE(search.last(), (QList<QVariant>{"a", false, false, true, false}));
        // Called from anywhere but its two buttons, replacing does nothing.
        dialog.OnReplace();
        QCOMPARE(replace.size(), 2);
    }

    void gotoDialogSends_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("line");
        QTest::newRow("first line") << "1" << "1" << 0;
        QTest::newRow("empty field") << "" << "" << -1;
        QTest::newRow("twelve") << "12" << "12" << 11;
        QTest::newRow("zero, below the first line") << "0" << "0" << -1;
        QTest::newRow("letters refused") << "x7" << "7" << 6;
        QTest::newRow("seven digits") << "1234567" << "123456" << 123455;
    }
    void gotoDialogSends()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, line);
        gotoDialog dialog;
        QCOMPARE(dialog.size(), QSize(400, 158));
        QTest::keyClicks(dialog.lineEdit, typed);
        QCOMPARE(dialog.lineEdit->text(), kept);
        QSignalSpy spy(&dialog, &gotoDialog::gotoSignal);
        dialog.btn_ok->click();
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), line);
    }

    void programNameField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("six letters and digits") << "Ab12cd" << "Ab12cd";
        QTest::newRow("seventh character") << "Ab12cde" << "Ab12cd";
        QTest::newRow("blank and underscore") << "a b_c" << "abc";
        QTest::newRow("letters outside ASCII") << QString::fromUtf8("aé车1") << "a1";
    }
    void programNameField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        // A bare toolbar: only its signal, no download.
        codeedittoolbar bar;
        QLineEdit *field = bar.programNameEdit;
        QCOMPARE(field->text(), QStringLiteral("RizI"));
        QSignalSpy download(&bar, &codeedittoolbar::downloadSignal);
        field->clear();
        // Typed key by key, each with its text, as a keyboard layout delivers it.
        for (const QChar c : typed) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &press);
        }
        QCOMPARE(field->text(), kept);
        field->setText(kept);
        bar.button(QStringLiteral("downloadButton"))->click();
        QCOMPARE(download.size(), 1);
        QCOMPARE(download.at(0).at(0).toString(), kept);
    }

    // Each shortcut reaches its command from anywhere in the window.
    void shortcuts_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("find") << QKeySequence("Ctrl+F") << QByteArray(SIGNAL(searchSignal()));
        QTest::newRow("replace") << QKeySequence("Ctrl+H") << QByteArray(SIGNAL(replaceSignal()));
        QTest::newRow("undo") << QKeySequence("Ctrl+Z") << QByteArray(SIGNAL(undoOrredoSignal(bool)));
        QTest::newRow("redo") << QKeySequence("Ctrl+Y") << QByteArray(SIGNAL(undoOrredoSignal(bool)));
        QTest::newRow("new") << QKeySequence("Ctrl+N") << QByteArray(SIGNAL(newFileSignal()));
        QTest::newRow("open") << QKeySequence("Ctrl+O") << QByteArray(SIGNAL(openFileSignal()));
        QTest::newRow("save") << QKeySequence("Ctrl+S") << QByteArray(SIGNAL(saveSignal()));
        QTest::newRow("save as") << QKeySequence("Ctrl+Shift+S") << QByteArray(SIGNAL(saveAsSignal()));
        QTest::newRow("close") << QKeySequence("Ctrl+Q") << QByteArray(SIGNAL(quitSignal()));
        QTest::newRow("to the flowchart") << QKeySequence("F4") << QByteArray(SIGNAL(toFlowSignal()));
    }
    void shortcuts()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QByteArray, signal);
        // In the real window, with the focus in its text editor; whatever the command opens is
        // closed.
        Scene scene;
        ModalDriver driver;
        scene.activate();
        scene.editor->setFocus();
        QSignalSpy spy(scene.view->toolBar, signal.constData());
        QTest::keySequence(scene.editor, keys);
        // Buttons click a moment after their key.
        QTRY_COMPARE(spy.size(), 1);
        if (keys == QKeySequence("Ctrl+Y") || keys == QKeySequence("Ctrl+Z"))
            QCOMPARE(spy.at(0).at(0).toBool(), keys == QKeySequence("Ctrl+Y"));
    }

    // The view menu toggles the tree and the table, each on its own; the more button keeps to
    // the right edge; the Python form has no tree entry.
    void viewMenuAndPlaces()
    {
        Scene scene;
        codeedittoolbar *bar = scene.view->toolBar;
        const QList<QAction *> entries = bar->viewMenu()->actions();
        QCOMPARE(entries.size(), 2);
        QVERIFY(entries.at(0)->isVisible() && entries.at(0)->isChecked() && entries.at(1)->isChecked());
        QVERIFY(scene.view->symbolTree->isVisibleTo(scene.view));
        entries.at(0)->trigger();
        QVERIFY(!scene.view->symbolTree->isVisibleTo(scene.view));
        QVERIFY(!entries.at(0)->isChecked());
        QVERIFY(scene.view->compileTable->isVisibleTo(scene.view));
        entries.at(1)->trigger();
        QVERIFY(!scene.view->compileTable->isVisibleTo(scene.view));
        QVERIFY(!scene.view->symbolTree->isVisibleTo(scene.view));
        entries.at(0)->trigger();
        QVERIFY(scene.view->symbolTree->isVisibleTo(scene.view));
        QVERIFY(entries.at(0)->isChecked() && !entries.at(1)->isChecked());

        for (int width : {1000, 1366, 1900}) {
            scene.view->showNormal();
            scene.view->resize(width, 600);
            QCOMPARE(bar->width(), width);
            QCOMPARE(bar->button(QStringLiteral("moreButton"))->geometry().right() + 1, width - 10);
        }
        QCOMPARE(bar->button(QStringLiteral("toFlowButton"))->geometry(), QRect(424, 0, 48, 34));
        QCOMPARE(bar->programNameEdit->geometry(), QRect(538, 5, 140, 24));
        codeedittoolbar python(nullptr, Qt::WindowFlags(), 1);
        QVERIFY(!python.viewMenu()->actions().at(0)->isVisible());
        QVERIFY(python.viewMenu()->actions().at(1)->isVisible());
    }

    // Each typed change is one undo step; undo and redo move between them; "向下" unchecked
    // searches towards the start and stops there; go-to past the end changes nothing.
    void editingFindAndUndo()
    {
        Scene scene;
        scene.view->setCode(QString());
        scene.type(QStringLiteral("ab"));
        QCOMPARE(scene.editor->text(), QStringLiteral("ab"));
        scene.view->OnUndoAndRedo(false);
        QCOMPARE(scene.editor->text(), QStringLiteral("a"));
        scene.view->OnUndoAndRedo(false);
        QCOMPARE(scene.editor->text(), QString());
        scene.view->OnUndoAndRedo(true);
        scene.view->OnUndoAndRedo(true);
        QCOMPARE(scene.editor->text(), QStringLiteral("ab"));
        // Ctrl+Z in the editor goes through the same command.
        scene.activate();
        QTest::keyClick(scene.editor, Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(scene.editor->text(), QStringLiteral("a"));

        scene.view->setCode(QStringLiteral("x = 1;\nint x;\ny = x;\n"));
        scene.editor->setCursorPosition(2, 5);
        scene.view->OnSearchSignal(QStringLiteral("x"), true, false, false, false);
        QCOMPARE(scene.selectedLine(), 2);
        QCOMPARE(selectionOf(scene.editor), QStringLiteral("x"));
        int line = 0, index = 0;
        scene.editor->getCursorPosition(&line, &index);
        QCOMPARE(line, 2);
        scene.view->OnSearchSignal(QStringLiteral("x"), true, false, false, true);
        QCOMPARE(scene.selectedLine(), 1);
        scene.view->OnSearchSignal(QStringLiteral("x"), true, false, false, true);
        QCOMPARE(scene.selectedLine(), 0);
        // At the start: no wrap round to the end.
        QVERIFY(!scene.editor->findNext());
        QCOMPARE(scene.selectedLine(), 0);

        scene.view->OnGotoSignal(1);
        QCOMPARE(selectionOf(scene.editor), QStringLiteral("int x;"));
        for (int outside : {-1, 4, 99}) {
            scene.view->OnGotoSignal(outside);
            QCOMPARE(selectionOf(scene.editor), QStringLiteral("int x;"));
        }
    }

    // Replace all runs once from the start to the end, even when the replacement contains the
    // searched text, and is one undo step; a single replace is one step of its own.
    void replaceAll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QString>("result");
        QTest::newRow("grows") << "a a a" << "a" << "aa" << true << "aa aa aa";
        QTest::newRow("parts of words") << "ab a ba" << "a" << "aa" << false << "aab aa baa";
        QTest::newRow("whole words only") << "ab a ba" << "a" << "c" << true << "ab c ba";
        QTest::newRow("shrinks") << "aaaa" << "aa" << "a" << false << "aa";
        QTest::newRow("no match") << "bcd" << "a" << "x" << false << "bcd";
    }
    void replaceAll()
    {
        QFETCH(QString, text);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, whole);
        QFETCH(QString, result);
        Scene scene;
        scene.view->setCode(text);
        scene.editor->setCursorPosition(0, 3);
        scene.view->OnReplaceSignal(from, to, whole, false, true, false);
        QCOMPARE(scene.editor->text(), result);
        if (result != text) {
            scene.view->OnUndoAndRedo(false);
            QCOMPARE(scene.editor->text(), text);
        }
        scene.view->setCode(QStringLiteral("a a"));
        scene.editor->setCursorPosition(0, 0);
        scene.view->OnReplaceSignal(QStringLiteral("a"), QStringLiteral("bb"), true, false, false, false);
        scene.view->OnReplaceSignal(QStringLiteral("a"), QStringLiteral("bb"), true, false, false, false);
        QCOMPARE(scene.editor->text(), QStringLiteral("bb bb"));
        scene.view->OnUndoAndRedo(false);
        QCOMPARE(scene.editor->text(), QStringLiteral("bb a"));
    }

    // A kqc file holds exactly the typed text (UTF-8, line ends as typed); opening it brings
    // the text and the title with its name back.
    void filesKeepTheTextExactly()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromUtf8("小车.kqc"));
        Scene scene;
        scene.view->setCode(QString());
        scene.editor->insert(QString::fromUtf8("// 前进\r\n"));
        scene.editor->setCursorPosition(1, 0);
        scene.type(QStringLiteral("int speed = 40;"));
        scene.editor->append(QStringLiteral("\n"));
        ModalDriver driver;
        driver.add(chooseFile(path));
        scene.activate();
        QTest::keyClick(scene.editor, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(driver.done());
        QCOMPARE(readAll(path), QString::fromUtf8("// 前进\r\nint speed = 40;\n").toUtf8());
        QCOMPARE(scene.view->curFile, path);
        QCOMPARE(scene.view->windowTitle(), CommonHelper::windowTitle(path));
        QVERIFY(!scene.editor->isModified());

        scene.view->OnNew();
        QCOMPARE(scene.editor->text(), QString());
        QCOMPARE(scene.view->windowTitle(), CommonHelper::windowTitle(QStringLiteral("untitled.txt")));
        scene.view->openFile(path);
        QCOMPARE(scene.editor->text(), QString::fromUtf8("// 前进\r\nint speed = 40;\n"));
        QCOMPARE(scene.view->windowTitle(), CommonHelper::windowTitle(path));
        QCOMPARE(driver.unexpected(), 0);
    }

    // What the save question offers, for each command that replaces or leaves the text.
    void saveQuestion_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("goesOn");
        for (const char *command : {"new", "open", "to flowchart", "close", "file menu close"}) {
            QTest::addRow("%s, yes", command) << command << QString::fromUtf8("是") << true;
            QTest::addRow("%s, no", command) << command << QString::fromUtf8("否") << true;
            QTest::addRow("%s, cancel", command) << command << QString::fromUtf8("取消") << false;
            QTest::addRow("%s, yes, save cancelled", command) << command << QStringLiteral("yes, cancel") << false;
        }
    }
    void saveQuestion()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        QFETCH(bool, goesOn);
        QTemporaryDir dir;
        const QString other = dir.filePath(QStringLiteral("other.kqc"));
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("int other;\n") > 0);
        file.close();
        const QString saved = dir.filePath(QStringLiteral("saved.kqc"));

        Scene scene;
        scene.view->setCode(QStringLiteral("int x;\n"));
        scene.editor->setCursorPosition(1, 0);
        scene.type(QStringLiteral("int y;"));
        const QString typed = scene.editor->text();

        ModalDriver driver;
        QString asked;
        const bool yes = answer.startsWith(QString::fromUtf8("是")) || answer.startsWith(QLatin1String("yes"));
        driver.add(ModalDriver::clickBoxButton(yes ? QString::fromUtf8("是") : answer, &asked));
        if (yes)
            driver.add(answer == QLatin1String("yes, cancel") ? cancelFileDialog() : chooseFile(saved));
        if (command == QLatin1String("open") && goesOn)
            driver.add(chooseFile(other));
        QSignalSpy mainClosed(&scene.window, &QObject::destroyed);
        bool closed = false;
        if (command == QLatin1String("new"))
            scene.view->OnNew();
        else if (command == QLatin1String("open"))
            scene.view->OnOpen();
        else if (command == QLatin1String("to flowchart"))
            scene.view->toolBar->button(QStringLiteral("toFlowButton"))->click();
        else if (command == QLatin1String("close"))
            closed = scene.view->close();
        else
            scene.view->toolBar->fileMenu()->actions().last()->trigger();
        QVERIFY(driver.done());
        QCOMPARE(driver.unexpected(), 0);
        QCOMPARE(asked, kQuestion);
        if (yes && goesOn)
            QCOMPARE(readAll(saved), typed.toUtf8());
        if (!goesOn) {
            QCOMPARE(scene.editor->text(), typed);
            QVERIFY(scene.view->isVisible());
            QVERIFY(!scene.window.isVisible());
            QVERIFY(!closed);
            return;
        }
        if (command == QLatin1String("new"))
            QCOMPARE(scene.editor->text(), QString());
        if (command == QLatin1String("open"))
            QCOMPARE(scene.editor->text(), QStringLiteral("int other;\n"));
        if (command == QLatin1String("to flowchart")) {
            QVERIFY(!scene.view->isVisible());
            QVERIFY(scene.window.isVisible());
        }
        if (command == QLatin1String("close") || command == QLatin1String("file menu close")) {
            // Nothing of the program is left on the screen: the event loop ends.
            QVERIFY(!scene.window.isVisible());
            if (command == QLatin1String("close"))
                QVERIFY(closed);
        }
    }

    // An unchanged text never asks; the flowchart's own unsaved changes are asked about when
    // the editor's close would end the program.
    void unchangedTextNeverAsks()
    {
        Scene scene;
        ModalDriver driver;
        scene.view->OnNew();
        scene.view->toolBar->button(QStringLiteral("toFlowButton"))->click();
        QVERIFY(scene.window.isVisible());
        QVERIFY(!scene.view->isVisible());
        scene.window.OnEditCode();
        QVERIFY(scene.view->isVisible());
        QVERIFY(!scene.window.isVisible());
        QCOMPARE(driver.unexpected(), 0);

        programModel().projectModified = true;
        QString asked;
        driver.add(ModalDriver::clickBoxButton(QString::fromUtf8("取消"), &asked));
        QVERIFY(!scene.view->close());
        QVERIFY(driver.done());
        QVERIFY(!asked.isEmpty());
        QVERIFY(scene.view->isVisible());
        programModel().projectModified = false;
    }

    // A file that cannot be read: the message with its name and the reason; nothing changes.
    void unreadableFile()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("a.kqc"));
        QVERIFY(QDir().mkpath(folder));
        Scene scene;
        scene.view->setCode(QStringLiteral("int keep;\n"));
        ModalDriver driver;
        QString said;
        driver.add(ModalDriver::clickBoxButton(QStringLiteral("OK"), &said));
        scene.view->openFile(folder);
        QVERIFY(driver.done());
        QVERIFY2(said.startsWith(QString::fromUtf8("读取文件失败 ") + folder + QStringLiteral(":\n")), qPrintable(said));
        QVERIFY(said.endsWith(QLatin1Char('.')) && said.size() > folder.size() + 12);
        QCOMPARE(scene.editor->text(), QStringLiteral("int keep;\n"));
        QCOMPARE(scene.view->curFile, QString());
    }

    // The tree from real ctags runs over temp.c: globals and functions, both expanded; a
    // double-click selects the first line holding the pattern; no globals hides their group.
    void symbolTree()
    {
        Scene scene;
        scene.view->setCode(QString());
        scene.type(QStringLiteral("int x;\nvoid f(void){}\n"));
        if (QStandardPaths::findExecutable(QStringLiteral("ctags")).isEmpty())
            QSKIP("ctags is not installed");
        QVERIFY(scene.refreshTree());
        QCOMPARE(readAll(QDir(codeEditView::tagsFolder()).filePath(QStringLiteral("temp.c"))),
                 scene.editor->text().toUtf8());
        QTreeWidgetItem *globals = scene.view->globalsItem;
        QTreeWidgetItem *functions = scene.view->functionsItem;
        QCOMPARE(globals->text(0), QString::fromUtf8("全局变量"));
        QCOMPARE(functions->text(0), QString::fromUtf8("函数"));
        QVERIFY(!globals->isHidden() && !functions->isHidden());
        QVERIFY(globals->isExpanded() && functions->isExpanded());
        QCOMPARE(globals->childCount(), 1);
        QCOMPARE(globals->child(0)->text(0), QStringLiteral("x"));
        QCOMPARE(globals->child(0)->data(0, Qt::UserRole).toString(), QStringLiteral("int x;"));
        QCOMPARE(functions->childCount(), 1);
        QCOMPARE(functions->child(0)->text(0), QStringLiteral("f"));

        // The same text as the definition in a comment above it comes first.
        scene.view->setCode(QStringLiteral("// void f(void){}\nvoid f(void){}\nint main(void){return 0;}\n"));
        QVERIFY(scene.refreshTree());
        QVERIFY(globals->isHidden());
        QCOMPARE(functions->childCount(), 2);
        QVERIFY(functions->isExpanded());
        emit scene.view->symbolTree->itemDoubleClicked(functions->child(0), 0);
        QCOMPARE(scene.selectedLine(), 0);
        emit scene.view->symbolTree->itemDoubleClicked(functions->child(1), 0);
        QCOMPARE(selectionOf(scene.editor), QStringLiteral("int main(void){return 0;}"));
        // A group row selects nothing.
        scene.editor->setCursorPosition(0, 0);
        emit scene.view->symbolTree->itemDoubleClicked(functions, 0);
        QVERIFY(selectionOf(scene.editor).isEmpty());
    }

    // The timer runs ctags on its own, also while the window is hidden.
    void treeRefreshesWhileHidden()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("ctags")).isEmpty())
            QSKIP("ctags is not installed");
        Scene scene;
        scene.view->toolBar->button(QStringLiteral("toFlowButton"))->click();
        QVERIFY(!scene.view->isVisible());
        scene.view->setCode(QStringLiteral("float level;\n"));
        QCOMPARE(scene.view->refreshTimer->interval(), 5000);
        QVERIFY(scene.view->refreshTimer->isActive());
        // The running timer, not its five seconds, is what this is about.
        scene.view->refreshTimer->setInterval(100);
        QTRY_COMPARE_WITH_TIMEOUT(scene.view->globalsItem->childCount(), 1, 12000);
        QCOMPARE(scene.view->globalsItem->child(0)->text(0), QStringLiteral("level"));
    }

    // The main road: from the flowchart to its C text, a typed mistake built by the real make,
    // the message leading to its line, the fix delivered onto the controller's disk.
    void downloadThroughTheBuildDialog()
    {
        Controller controller;
        if (!controller.ready)
            QSKIP(qPrintable(controller.why));
        MainWindow window;
        window.showMaximized();
        programModel().projectModified = false;
        QAction *entry = window.toolBar()->codeMenu()->actions().at(1);
        entry->trigger();
        codeEditView *view = window.editorWindows()->existingCodeEditor();
        QVERIFY(view);
        QVERIFY(view->isVisible() && view->isMaximized());
        QVERIFY(!window.isVisible());
        QCOMPARE(view->editor->text(), buildProgramText());
        QVERIFY(!view->editor->isModified());

        // A line that does not compile, typed at the end of user_main's body.
        QStringList lines = view->editor->text().split(QLatin1Char('\n'));
        int bodyEnd = -1;
        for (int i = 0; i < lines.size(); ++i)
            if (lines.at(i).trimmed() == QLatin1String("}")) {
                bodyEnd = i;
                break;
            }
        QVERIFY(bodyEnd > 0);
        view->editor->setCursorPosition(bodyEnd, 0);
        view->editor->setFocus();
        typeInto(view->editor, QStringLiteral("undefined_name = 1;\n"));
        view->toolBar->programNameEdit->setText(QStringLiteral("Car1"));

        BuildWatch watch;
        view->toolBar->button(QStringLiteral("downloadButton"))->click();
        QCOMPARE(watch.dialogs, 1);
        QStringList rows;
        for (int row = 0; row < view->compileTable->rowCount(); ++row)
            rows << view->compileTable->item(row, 0)->text();
        QVERIFY2(!rows.isEmpty() && rows.at(0).startsWith(QString::number(bodyEnd + 1) + QLatin1Char(':')),
                 qPrintable(rows.join('|')));
        QVERIFY(rows.at(0).contains(QLatin1String("undefined_name")));
        view->compileTable->itemDoubleClicked(view->compileTable->item(0, 0));
        QCOMPARE(selectionOf(view->editor), QStringLiteral("undefined_name = 1;"));
        QVERIFY(!QFile::exists(controller.mounted + QStringLiteral("/Car1.bin")));

        // Fixed: the image lands on the disk and one row says so.
        view->OnGotoSignal(bodyEnd);
        view->editor->removeSelectedText();
        typeInto(view->editor, QStringLiteral("int fixed = 1; (void)fixed;"));
        view->toolBar->button(QStringLiteral("downloadButton"))->click();
        QCOMPARE(watch.states.last(), kDone);
        QCOMPARE(view->compileTable->rowCount(), 1);
        QCOMPARE(view->compileTable->item(0, 0)->text(), kSuccess);
        QVERIFY(QFile::exists(controller.mounted + QStringLiteral("/Car1.bin")));
        QVERIFY(readAll(buildDialog::exampleFolder(4) + QStringLiteral("/user_main.c")).contains("int fixed = 1;"));
        // The double-click on the success row has no line to go to.
        view->editor->setCursorPosition(0, 0);
        view->compileTable->itemDoubleClicked(view->compileTable->item(0, 0));
        QVERIFY(selectionOf(view->editor).isEmpty());

        // Back to the flowchart (saying no to saving the typed text).
        ModalDriver driver;
        driver.add(ModalDriver::clickBoxButton(QString::fromUtf8("否")));
        view->toolBar->button(QStringLiteral("toFlowButton"))->click();
        QVERIFY(driver.done());
        QVERIFY(window.isVisible());
        QVERIFY(!view->isVisible());
    }

    // The build is told how many task functions the text defines, each counted once.
    void taskCount_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("tasks");
        QTest::newRow("none") << "int user_main(void) { return 0; }" << 0;
        QTest::newRow("two, one declared first")
            << "void user_task2(void);\nvoid user_task1()\n{\n}\nvoid user_task2(void)\n{\n}\n" << 2;
        QTest::newRow("a call is no definition of another") << "void user_task1(void) { }\n/* user_task9 */" << 1;
    }
    void taskCount()
    {
        QFETCH(QString, code);
        QFETCH(int, tasks);
        QCOMPARE(EditorWindows::taskCountOf(code), tasks);
    }

    // Three messages give exactly three rows, the earlier ones gone; a row "12:..." leads to the
    // twelfth line; an empty program name builds nothing.
    void messageRows()
    {
        Controller controller;
        if (!controller.ready)
            QSKIP(qPrintable(controller.why));
        Scene scene;
        QString text = QStringLiteral("#include \"volturn.h\"\n");
        for (int line = 2; line <= 9; ++line)
            text += QStringLiteral("int v%1;\n").arg(line);
        // Three mistakes on lines 12 to 14, each one message without notes.
        text += QStringLiteral("int user_main(void)\n{\n    int p = ;\n    int q = ;\n    int r = ;\n    return 0;\n}\n");
        scene.view->setCode(text);
        scene.view->compileTable->setRowCount(5);
        BuildWatch watch;
        scene.view->OnDownload(QStringLiteral("Three"));
        const QStringList rows = scene.tableRows();
        QCOMPARE(rows.size(), 3);
        QVERIFY2(rows.at(0).startsWith(QLatin1String("12:")) && rows.at(2).startsWith(QLatin1String("14:")),
                 qPrintable(rows.join('|')));
        scene.view->compileTable->itemDoubleClicked(scene.view->compileTable->item(0, 0));
        QCOMPARE(scene.selectedLine(), 11);
        QCOMPARE(selectionOf(scene.editor), QStringLiteral("    int p = ;"));

        ModalDriver driver;
        QString said;
        driver.add(ModalDriver::clickBoxButton(QStringLiteral("OK"), &said));
        const int dialogsBefore = watch.dialogs;
        scene.view->toolBar->programNameEdit->clear();
        scene.view->toolBar->button(QStringLiteral("downloadButton"))->click();
        QVERIFY(driver.done());
        QVERIFY(!said.isEmpty());
        QCOMPARE(watch.dialogs, dialogsBefore);
    }
};

QObject *makeCodeEditorTest()
{
    return new TestCodeEditor;
}

#include "test_codeeditor.moc"
