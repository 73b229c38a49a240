// The file menu's examples as a user meets them on an installed copy: the program beside an
// examples folder it cannot write, run in a fresh home. Ctrl+E opens the dialog in that folder,
// listing its block projects; the lesson typed there opens as a new untitled project under its
// controller, with only blocks that controller's palette offers; Download hands the build the
// lesson's C, which the real ARM make builds in the controller's SDK folder; Ctrl+S then asks
// for a name, starting in the user's projects folder, and the saved project holds the lesson's
// scripts while the lesson on disk stays as it was.
//
// A lesson of the other controller, chosen there or reached by File > Open or the command line,
// asks whether to switch; after Yes the restart brings it back as the same untitled copy, under
// its controller, and Save again asks for a name in the projects folder. No leaves the window
// as it was.
//
// Each row runs twice: here, it lays out the installed copy (this test program with the
// examples the build wrote beside it) and runs that copy on the row; there, the copy drives
// its own window.
#include "app/core/Application.h"
#include "app/core/CommonHelper.h"
#include "app/core/TRText.h"
#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "app/window/TQToolBar.h"
#include "blocks/KVBlockBase.h"
#include "catalogue/CommandList.h"
#include "common/Config.h"
#include "common/JsonHelpers.h"
#include "common/Restart.h"
#include "common/Setting.h"
#include "common/ControllerModel.h"
#include "device/DownloadService.h"
#include "device/LinkServices.h"
#include "tests/flow/SdkBuild.h"
#include "tests/window/ModalDriver.h"
#include "ProgramRuns.h"
#include "workspace/ProjectIO.h"
#include "workspace/ScriptsPane.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {
const char kChildVariable[] = "KT_EXAMPLES_CHILD";
const QStringList kLessons{"rv157-a-block-of-your-own.kvj", "rv157-drive-a-square.kvj",
                           "rv457-stop-before-an-obstacle.kvj"};

QString builtExamples()
{
    return qEnvironmentVariable("KT_TEST_BIN_DIR") + QStringLiteral("/examples");
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the dialog lists in the folder it shows, once the folder is read.
QStringList listedNames(QFileDialog *dialog)
{
    auto *list = dialog->findChild<QListView *>(QStringLiteral("listView"));
    if (!list || !list->model())
        return {};
    QStringList names;
    const QModelIndex root = list->rootIndex();
    for (int row = 0; row < list->model()->rowCount(root); ++row) {
        const QModelIndex index = list->model()->index(row, 0, root);
        if (index.flags() & Qt::ItemIsEnabled)
            names << index.data().toString();
    }
    names.sort();
    return names;
}

// What a file dialog showed: its title, the folder it started in and what it listed there.
struct DialogSeen {
    QString title;
    QString folder;
    QStringList listed;
};

// Types the name into the file dialog, as a user does, and confirms it with Enter; first
// notes what the dialog shows, waiting (when `listing`) until its folder is read.
ModalDriver::Step typeIntoFileDialog(const QString &name, DialogSeen *seen, bool listing)
{
    auto since = std::make_shared<QElapsedTimer>();
    return [=](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        auto *edit = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!edit)
            return false;
        if (!since->isValid())
            since->start();
        seen->listed = listedNames(dialog);
        if (listing && seen->listed.size() < kLessons.size() && since->elapsed() < 10000)
            return false;
        seen->title = dialog->windowTitle();
        seen->folder = dialog->directory().absolutePath();
        edit->setFocus();
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
        return true;
    };
}

// Presses Ctrl and the key in the window, which the window system has given back the keyboard
// (the offscreen platform leaves no window active once a dialog closed).
void pressKeys(QWidget *window, int key)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == window ? focus : window, Qt::Key(key), Qt::ControlModifier);
}

// What Download hands the build.
struct BuildRecorder : device::LinkServices {
    QString name;
    QString code;
    int tasks = -1;
    void startDownload(const QString &programName, const QString &source, int taskCount, const QByteArray &) override
    {
        name = programName;
        code = source;
        tasks = taskCount;
    }
};

QStringList opcodesOf(const QList<KVBlockBase *> &scripts)
{
    QStringList opcodes;
    for (KVBlockBase *top : scripts)
        KVBlockBase::visit(top, [&](KVBlockBase *block) { opcodes << block->opcode; });
    return opcodes;
}

// Where the installed copy failed: its failure lines, not the start-up log before them.
QString failuresOf(const QString &out)
{
    QStringList lines;
    for (const QString &line : out.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("FAIL!")) || line.startsWith(QLatin1String("   ")))
            lines << line;
    return lines.isEmpty() ? out.right(2000) : lines.join(QLatin1Char('\n'));
}

QJsonObject projectOf(const QString &path)
{
    ProjectFile file;
    return ProjectIO::open(path, &file) ? QJsonObject() : file.project;
}
} // namespace

class TestExamples : public QObject
{
    Q_OBJECT
private:
    static bool inInstalledCopy() { return qEnvironmentVariableIsSet(kChildVariable); }

    // This program as an installed copy, with the examples beside it, run on the current row
    // in a fresh home; the lesson left as it was.
    void runInstalledCopy(const QString &lesson)
    {
        const QString built = builtExamples() + QLatin1Char('/') + lesson;
        QVERIFY2(QFile::exists(built), qPrintable(built));
        QTemporaryDir installed;
        QTemporaryDir home;
        QVERIFY(installed.isValid() && home.isValid());
        const QString copy = installed.filePath(QStringLiteral("test_examples"));
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner));
        QCOMPARE(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), builtExamples(), installed.path()}), 0);
        // As an installation lays them out: nobody but the installer writes there.
        QCOMPARE(QProcess::execute(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("a-w"),
                                                               installed.filePath(QStringLiteral("examples"))}),
                 0);
        const QByteArray before = readBytes(installed.filePath(QStringLiteral("examples/") + lesson));
        QVERIFY(!before.isEmpty());

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(copy, {QStringLiteral("%1:%2").arg(QString::fromLatin1(QTest::currentTestFunction()),
                                                       QString::fromLatin1(QTest::currentDataTag()))});
        QVERIFY(child.waitForFinished(240000));
        const QString out = QString::fromUtf8(child.readAll());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(failuresOf(out)));
        // The copy skips only the build, when the toolchain or the SDK tree is missing.
        const int skipped = out.indexOf(QStringLiteral("SKIP   : TestExamples::"));
        if (skipped >= 0)
            QSKIP(qPrintable(out.mid(skipped).section(QLatin1Char('\n'), 0, 1)));
        QVERIFY2(out.contains(QStringLiteral("PASS   : TestExamples::%1(%2)")
                                  .arg(QString::fromLatin1(QTest::currentTestFunction()),
                                       QString::fromLatin1(QTest::currentDataTag()))),
                 qPrintable(out));
        QVERIFY(readBytes(installed.filePath(QStringLiteral("examples/") + lesson)) == before);
    }

private slots:
    void initTestCase()
    {
        if (!inInstalledCopy())
            return;
        Config::load();
        // As start-up does: the projects folder is made before the window.
        CommonHelper::instance()->initProjectsPath();
        startBlockIdeServices();
    }

    void lessonOpensAsAnUntitledCopy_data()
    {
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<int>("controllerType");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("RV 157 square")
            << "rv157-drive-a-square.kvj" << 4
            << QStringList{"for(int i=0;i<4;++i)", "move_time(move_forward,40,2);", "move_time(move_turnright,40,0.6);",
                           "stop_move();"};
        QTest::newRow("RV 457 obstacle")
            << "rv457-stop-before-an-obstacle.kvj" << 16
            << QStringList{"while(1)", "if((ultrasonic_detection_distance(1) < 20))", "set_dc_motor(1,M1,0);",
                           "beep_play(1,3);", "else", "set_dc_motor(1,M2,30);"};
        QTest::newRow("RV 157 custom block")
            << "rv157-a-block-of-your-own.kvj" << 4
            << QStringList{"float var_speed = 0.0;", "void _drive(float _speed,float _secs)",
                           "move_time(move_forward,_speed,_secs);", "_drive(var_speed,1);", "if((var_speed < 50))",
                           "var_speed += 15;", "_drive(30,0.5);"};
    }
    void lessonOpensAsAnUntitledCopy()
    {
        QFETCH(QString, lesson);
        QFETCH(int, controllerType);
        QFETCH(QStringList, lines);
        if (!inInstalledCopy()) {
            runInstalledCopy(lesson);
            return;
        }
        const QString examples = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/examples")).absolutePath();
        const QString projects = QDir(CommonHelper::instance()->projectsPath).absolutePath();
        QVERIFY(QFileInfo(projects).isDir());
        CommonHelper::instance()->setControllerType(controllerType, false);
        MainWindow window;
        window.resize(1366, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        DialogSeen opened;
        {
            ModalDriver driver;
            driver.add(typeIntoFileDialog(lesson, &opened, true));
            pressKeys(&window, Qt::Key_E);
            QTRY_VERIFY(driver.done());
            QCOMPARE(driver.unexpected(), 0);
        }
        QCOMPARE(opened.title, TRText::instance()->text(QStringLiteral("k_openfile")));
        QCOMPARE(opened.folder, examples);
        // The block projects only: the flowchart IDE's examples lie there as well.
        QCOMPARE(opened.listed, kLessons);
        QVERIFY(window.currentFilePath().isEmpty());
        QCOMPARE(window.windowTitle(), CommonHelper::windowTitle(MainWindow::tr("untitled"), false));
        QVERIFY(!window.isProjectModified());
        QCOMPARE(CommonHelper::instance()->type, controllerType);

        QSet<QString> offered{"main", "procDef", "call", "getParam", "readVariable"};
        for (const PaletteCategory &category : CommandList::compose(controllerType))
            for (const QString &opcode : category.opcodes)
                offered << opcode;
        const QStringList opcodes = opcodesOf(window.canvas()->scripts());
        QVERIFY(opcodes.size() > 3);
        for (const QString &opcode : opcodes)
            QVERIFY2(offered.contains(opcode), qPrintable(opcode));

        // Save asks for a name, in the projects folder.
        DialogSeen saving;
        {
            ModalDriver driver;
            driver.add(typeIntoFileDialog(QStringLiteral("my-lesson"), &saving, false));
            pressKeys(&window, Qt::Key_S);
            QTRY_VERIFY(driver.done());
            QCOMPARE(driver.unexpected(), 0);
        }
        QCOMPARE(saving.title, TRText::instance()->text(QStringLiteral("k_save_file")));
        QCOMPARE(saving.folder, projects);
        const QString saved = QDir(projects).filePath(QStringLiteral("my-lesson.kvj"));
        QCOMPARE(window.currentFilePath(), saved);
        QVERIFY(!window.isProjectModified());
        const QJsonObject written = projectOf(saved);
        const QJsonObject example = projectOf(QDir(examples).filePath(lesson));
        QVERIFY(!example.value(QStringLiteral("Scripts")).toArray().isEmpty());
        QCOMPARE(written.value(QStringLiteral("Scripts")), example.value(QStringLiteral("Scripts")));
        QCOMPARE(written.value(QStringLiteral("Controller")), example.value(QStringLiteral("Controller")));
        QCOMPARE(written.value(QStringLiteral("programName")), example.value(QStringLiteral("programName")));
        QCOMPARE(written.value(QStringLiteral("variables")), example.value(QStringLiteral("variables")));

        // Download of the saved lesson: what the build is given is the lesson's C, and the
        // controller's SDK makes it.
        BuildRecorder recorder;
        device::DownloadService::install(&recorder);
        QTest::mouseClick(window.toolBar()->downloadButton, Qt::LeftButton);
        device::LinkServices::install();
        for (const QString &line : lines)
            QVERIFY2(recorder.code.contains(line), qPrintable(line + QLatin1Char('\n') + recorder.code));
        QCOMPARE(recorder.name, example.value(QStringLiteral("programName")).toString());
        QString whyMissing;
        const QString sdk = sdk_build::exampleFolder(QString::fromLatin1(ControllerModel::of(controllerType).sdkFolder), &whyMissing);
        if (sdk.isEmpty())
            QSKIP(qPrintable(whyMissing));
        QTemporaryDir work;
        const sdk_build::ToolRun made = sdk_build::makeProgram(sdk, work.filePath(QStringLiteral("lesson")),
                                                               recorder.code, recorder.tasks);
        QVERIFY2(made.exitCode == 0, qPrintable(made.errors.left(4000) + QLatin1Char('\n') + recorder.code));
        QVERIFY2(!made.errors.contains(QLatin1String("implicit declaration")), qPrintable(made.errors.left(4000)));
        QVERIFY(QFile::exists(work.filePath(QStringLiteral("lesson/build/gcc/objects/T.")
                                            + QLatin1String(ControllerModel::of(controllerType).imageSuffix))));
    }

    // The lesson of the other controller: chosen with Ctrl+E, opened with File > Open or named
    // on the command line. Yes ends the run for a restart under the lesson's controller; the
    // next run, started as the program starts it again, shows the lesson as an untitled copy,
    // unmodified, and Save asks for a name in the projects folder. No opens nothing and keeps
    // the window and the configuration as they were. A lesson of the running controller opens
    // as the copy at once, whichever way it comes.
    void lessonOfTheOtherControllerStaysACopy_data()
    {
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<int>("running");
        QTest::addColumn<int>("made");
        QTest::addColumn<QString>("way");     // "example", "open" or "command line"
        QTest::addColumn<QString>("answer");  // "yes", "no", or empty: nothing asked
        const QString rv457 = QStringLiteral("rv457-stop-before-an-obstacle.kvj");
        const QString rv157 = QStringLiteral("rv157-drive-a-square.kvj");
        QTest::newRow("RV 457 lesson under RV 157, Ctrl+E, Yes") << rv457 << 4 << 16 << "example" << "yes";
        QTest::newRow("RV 157 lesson under RV 457, Ctrl+E, Yes") << rv157 << 16 << 4 << "example" << "yes";
        QTest::newRow("RV 457 lesson under RV 157, Ctrl+E, No") << rv457 << 4 << 16 << "example" << "no";
        QTest::newRow("RV 157 lesson under RV 457, Ctrl+E, No") << rv157 << 16 << 4 << "example" << "no";
        QTest::newRow("RV 457 lesson under RV 157, File > Open, Yes") << rv457 << 4 << 16 << "open" << "yes";
        QTest::newRow("RV 157 lesson under RV 457, command line, Yes") << rv157 << 16 << 4 << "command line" << "yes";
        QTest::newRow("RV 157 lesson under RV 157, File > Open") << rv157 << 4 << 4 << "open" << "";
        QTest::newRow("RV 457 lesson under RV 457, command line") << rv457 << 16 << 16 << "command line" << "";
    }
    void lessonOfTheOtherControllerStaysACopy()
    {
        QFETCH(QString, lesson);
        QFETCH(int, running);
        QFETCH(int, made);
        QFETCH(QString, way);
        QFETCH(QString, answer);
        if (!inInstalledCopy()) {
            runInstalledCopy(lesson);
            return;
        }
        program_runs::HangBreaker breaker;
        const QString examples = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/examples")).absolutePath();
        const QString path = QDir(examples).filePath(lesson);
        const QString projects = QDir(CommonHelper::instance()->projectsPath).absolutePath();
        const QString untitled = MainWindow::tr("untitled");
        std::unique_ptr<MainWindow> window;
        QVERIFY(program_runs::startUnder(window, running));
        const QStringList freshBlocks = opcodesOf(window->canvas()->scripts());
        const QString storedBefore = Config::getString(CONFIG_ID_CONTROLLER_TYPE);

        auto driver = std::make_unique<ModalDriver>();
        DialogSeen opened;
        if (way == QLatin1String("example"))
            driver->add(typeIntoFileDialog(lesson, &opened, true));
        else if (way == QLatin1String("open"))
            driver->add(typeIntoFileDialog(path, &opened, false));
        program_runs::BoxSeen question;
        if (!answer.isEmpty())
            driver->add(program_runs::answerBox(QStringLiteral("ControllerSwitch_project"),
                                                TRText::instance()->text(answer == QLatin1String("yes")
                                                                             ? QStringLiteral("k_yes")
                                                                             : QStringLiteral("k_No")),
                                                &question));
        MainWindow *first = window.get();
        const auto open = [first, way, path] {
            if (way == QLatin1String("example")) {
                pressKeys(first, Qt::Key_E);
            } else if (way == QLatin1String("open")) {
                first->toolBar()->fileMenu.actions().at(1)->trigger();  // Open
            } else {
                Setting::instance()->parseCommandLine({QCoreApplication::applicationFilePath(), path});
                openStartupProject(*first);
            }
        };

        if (answer == QLatin1String("yes")) {
            QCOMPARE(program_runs::runUntilExit(first, open), kRestartExitCode);
            QVERIFY(driver->done());
            QCOMPARE(driver->unexpected(), 0);
            driver.reset();
            QVERIFY2(question.text.contains(controllerDisplayName(made)), qPrintable(question.text));
            // What the next run starts from: the lesson's controller stored, the lesson named.
            QCOMPARE(jsonFromFile(Config::filePath()).value(CONFIG_ID_CONTROLLER_TYPE).toString(), CommonHelper::controllerName(made));
            const QStringList arguments = restartArguments(*window);
            QVERIFY2(arguments.contains(path), qPrintable(arguments.join(QLatin1Char(' '))));
            QCOMPARE(program_runs::restartAs(window, arguments), made);
        } else {
            open();
            QTRY_VERIFY(driver->done());
            QTest::qWait(50);
            QCOMPARE(driver->unexpected(), 0);
            driver.reset();
        }
        if (way == QLatin1String("example"))
            QCOMPARE(opened.folder, examples);

        if (answer == QLatin1String("no")) {
            QVERIFY2(question.text.contains(controllerDisplayName(made)), qPrintable(question.text));
            QCOMPARE(window->exitCode(), 0);
            QVERIFY(window->isVisible());
            QCOMPARE(Config::getString(CONFIG_ID_CONTROLLER_TYPE), storedBefore);
            QCOMPARE(opcodesOf(window->canvas()->scripts()), freshBlocks);
            QVERIFY(window->currentFilePath().isEmpty());
            QCOMPARE(window->windowTitle(), CommonHelper::windowTitle(untitled, false));
            program_runs::verifyWindowOf(*window, running);
            return;
        }

        // The lesson, whole, as a copy under its own controller, and nothing asked.
        ModalDriver quiet;
        const QJsonObject example = projectOf(path);
        QVERIFY(!example.value(QStringLiteral("Scripts")).toArray().isEmpty());
        QTRY_VERIFY(opcodesOf(window->canvas()->scripts()) != freshBlocks);
        QTest::qWait(50);
        QCOMPARE(quiet.unexpected(), 0);
        QVERIFY2(window->currentFilePath().isEmpty(), qPrintable(window->currentFilePath()));
        QCOMPARE(window->windowTitle(), CommonHelper::windowTitle(untitled, false));
        QVERIFY(!window->isProjectModified());
        program_runs::verifyWindowOf(*window, made);

        // Save asks for a name, in the projects folder, and writes the lesson's scripts there.
        DialogSeen saving;
        quiet.add(typeIntoFileDialog(QStringLiteral("my-lesson"), &saving, false));
        pressKeys(window.get(), Qt::Key_S);
        QTRY_VERIFY(quiet.done());
        QCOMPARE(quiet.unexpected(), 0);
        QCOMPARE(saving.title, TRText::instance()->text(QStringLiteral("k_save_file")));
        QCOMPARE(saving.folder, projects);
        const QString saved = QDir(projects).filePath(QStringLiteral("my-lesson.kvj"));
        QCOMPARE(window->currentFilePath(), saved);
        QVERIFY(!window->isProjectModified());
        const QJsonObject written = projectOf(saved);
        QCOMPARE(written.value(QStringLiteral("Scripts")), example.value(QStringLiteral("Scripts")));
        QCOMPARE(written.value(QStringLiteral("Controller")), example.value(QStringLiteral("Controller")));
    }
};

// The program's own application object, whose posted calls run as they do in the program.
int main(int argc, char **argv)
{
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestExamples test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_examples.moc"
