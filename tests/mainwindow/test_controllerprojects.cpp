// Projects and controllers as a user meets them: a lesson made for the other controller, opened
// from the file menu or named on the command line, and a switch that carries a project to a
// controller that lacks some of its blocks, then a Download of it with no robot anywhere. The
// program's own services, window and message boxes; a restart is played as the program plays
// it: the event loop ends with the restart code, and the next run starts from the arguments and
// the configuration file this one left.
//
// KT_UI_LANG picks the interface language (the language ids of the program; English unless
// set), so that the names of the blocks can be checked in Chinese as well.
#include "app/core/CommonHelper.h"
#include "app/core/Constants.h"
#include "app/core/Language.h"
#include "app/core/TRText.h"
#include "app/window/ControllerDialog.h"
#include "app/window/ControllerSelector.h"
#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "app/window/TQToolBar.h"
#include "blocks/KVBlock.h"
#include "blocks/KVBlockBase.h"
#include "catalogue/BlockCatalogue.h"
#include "catalogue/CommandList.h"
#include "common/Config.h"
#include "common/ControllerModel.h"
#include "common/ControllerTables.h"
#include "common/JsonHelpers.h"
#include "common/Restart.h"
#include "common/Setting.h"
#include "workspace/BlockPalette.h"
#include "workspace/ProjectIO.h"
#include "workspace/ScriptModel.h"
#include "workspace/ScriptsPane.h"
#include "../window/ModalDriver.h"
#include "ProgramRuns.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {
int uiLanguage()
{
    const int lang = qEnvironmentVariableIntValue("KT_UI_LANG");
    return lang > 0 ? lang : Language::English;
}

QString keyText(const char *key)
{
    return TRText::instance()->text(QString::fromLatin1(key));
}

QString missingTr(const char *source)
{
    return QCoreApplication::translate("MissingBlocks", source);
}

KVBlockBase *makeBlock(const QString &opcode)
{
    const QStringList row = BlockCatalogue::findRow(opcode);
    if (row.size() < 4)
        return nullptr;
    return KVBlock::create(row.at(0), row.at(1), BlockCatalogue::categoryColor(row.at(2)), opcode, row.mid(4));
}

// What the user sees of the window's controller, and the project it holds.
struct WindowState {
    int type = -1;
    int projectType = -1;
    QString title;
    QString controllerEntry;
    QStringList categories;
    bool playButton = false;
    bool portButton = false;
    QString file;
    QStringList blocks;
    bool modified = false;
    int columnWidth = 0;

    bool operator==(const WindowState &o) const
    {
        return type == o.type && projectType == o.projectType && title == o.title &&
               controllerEntry == o.controllerEntry && categories == o.categories && playButton == o.playButton &&
               portButton == o.portButton && file == o.file && blocks == o.blocks && modified == o.modified &&
               columnWidth == o.columnWidth;
    }
};

char *toString(const WindowState &s)
{
    return qstrdup(qPrintable(QStringLiteral("type %1/%2 title '%3' entry '%4' categories [%5] play %6 port %7 file %8 "
                                             "blocks [%9] modified %10 column %11")
                                  .arg(s.type)
                                  .arg(s.projectType)
                                  .arg(s.title, s.controllerEntry, s.categories.join('|'))
                                  .arg(s.playButton)
                                  .arg(s.portButton)
                                  .arg(s.file, s.blocks.join(' '))
                                  .arg(s.modified)
                                  .arg(s.columnWidth)));
}

using program_runs::answerBox;
using program_runs::HangBreaker;
using program_runs::BoxSeen;
using program_runs::pickController;
using program_runs::typeFileName;
} // namespace

class TestControllerProjects : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;

    void newWindow() { QVERIFY(program_runs::showWindow(window)); }

    // The program started afresh with that controller in its configuration and no arguments.
    void startUnder(int type) { QVERIFY(program_runs::startUnder(window, type)); }

    // The next run after a restart: the arguments this one leaves, the configuration it wrote.
    int restartAs(const QStringList &arguments) { return program_runs::restartAs(window, arguments); }

    // A lesson written by the program started under that controller: the main hat with the
    // blocks below it.
    QString saveLesson(int type, const QStringList &opcodes, const QString &name)
    {
        startUnder(type);
        KVBlockBase *last = nullptr;
        KVBlockBase *first = nullptr;
        for (const QString &opcode : opcodes) {
            KVBlockBase *block = makeBlock(opcode);
            if (!block)
                return QString();
            if (last)
                last->setNextBlock(block);
            else
                first = block;
            last = block;
        }
        window->canvas()->mainHat()->setNextBlock(first);
        const QString path = dir.filePath(name);
        return window->writeProjectFile(path) ? path : QString();
    }

    WindowState state() const
    {
        WindowState s;
        s.type = CommonHelper::instance()->type;
        s.projectType = window->scriptModel()->controllerType();
        s.title = window->windowTitle();
        s.controllerEntry = window->toolBar()->controllerAction->text();
        s.categories = program_runs::categoryButtons(*window);
        s.playButton = window->playButtonWidget() && !window->playButtonWidget()->isHidden();
        s.portButton = !window->toolBar()->serialPortButton->isHidden();
        s.file = window->currentFilePath();
        for (KVBlockBase *block : KVBlockBase::collectBlocks(window->canvas()->scripts()))
            s.blocks << block->opcode;
        s.modified = window->isProjectModified();
        s.columnWidth = window->categories()->width();
        return s;
    }

    void verifyWindowOf(int type) { program_runs::verifyWindowOf(*window, type); }

    QString storedController() const
    {
        return jsonFromFile(Config::filePath()).value(CONFIG_ID_CONTROLLER_TYPE).toString();
    }

    // Runs the event loop until the program ends it (at most 15 s: -1), with the command queued.
    int runUntilExit(const std::function<void()> &command) { return program_runs::runUntilExit(window.get(), command); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        Config::load();
        Config::setString(CONFIG_ID_LANG, QString::number(uiLanguage()));
        QVERIFY(Config::save());
        CommonHelper::instance()->initProjectsPath();
        startBlockIdeServices();
    }

    void init()
    {
        CommonHelper::setLastOpenPath(dir.path());
    }

    void cleanup()
    {
        window.reset();
        Setting::instance()->parseCommandLine({QCoreApplication::applicationFilePath()});
        Config::setString(CONFIG_ID_CONTROLLER_TYPE, CommonHelper::controllerName(kDefaultControllerType));
        Config::save();
        applySavedControllerType();
    }

    // A lesson of the other controller asks whether to switch. Yes ends the program for the
    // restart with the lesson, under the lesson's controller; the restart opens it whole and
    // asks nothing. No opens nothing and leaves the window as it was.
    void lessonOfTheOtherController_data()
    {
        QTest::addColumn<int>("running");
        QTest::addColumn<int>("made");
        QTest::addColumn<QString>("opcode");  // a block of the lesson's controller alone
        QTest::addColumn<bool>("commandLine");
        QTest::addColumn<bool>("yes");
        const QString rv157 = QStringLiteral("action_motor_time_std");
        const QString rv457 = QStringLiteral("motion_set_dc_motor_r4");
        QTest::newRow("RV 157 lesson under RV 457, File > Open, Yes") << 16 << 4 << rv157 << false << true;
        QTest::newRow("RV 157 lesson under RV 457, command line, Yes") << 16 << 4 << rv157 << true << true;
        QTest::newRow("RV 157 lesson under RV 457, File > Open, No") << 16 << 4 << rv157 << false << false;
        QTest::newRow("RV 157 lesson under RV 457, command line, No") << 16 << 4 << rv157 << true << false;
        QTest::newRow("RV 457 lesson under RV 157, File > Open, Yes") << 4 << 16 << rv457 << false << true;
        QTest::newRow("RV 457 lesson under RV 157, command line, Yes") << 4 << 16 << rv457 << true << true;
        QTest::newRow("RV 457 lesson under RV 157, File > Open, No") << 4 << 16 << rv457 << false << false;
        QTest::newRow("RV 457 lesson under RV 153, command line, No") << 14 << 16 << rv457 << true << false;
    }
    void lessonOfTheOtherController()
    {
        HangBreaker breaker;
        QFETCH(int, running);
        QFETCH(int, made);
        QFETCH(QString, opcode);
        QFETCH(bool, commandLine);
        QFETCH(bool, yes);
        const QString lesson = saveLesson(made, {QStringLiteral("controlWait"), opcode}, QStringLiteral("lesson.kvj"));
        QVERIFY(!lesson.isEmpty());
        if (commandLine) {
            startUnder(running);
        } else {
            // The user's own project is open when the lesson comes.
            const QString own = saveLesson(running, {QStringLiteral("controlWait")}, QStringLiteral("own.kvj"));
            QVERIFY(!own.isEmpty());
            window->openScript(own, false);
            QCOMPARE(window->currentFilePath(), own);
        }
        verifyWindowOf(running);
        const WindowState before = state();
        const QString storedBefore = storedController();

        auto driver = std::make_unique<ModalDriver>();
        BoxSeen question;
        if (!commandLine)
            driver->add(typeFileName(lesson));
        driver->add(answerBox(QStringLiteral("ControllerSwitch_project"), keyText(yes ? "k_yes" : "k_No"), &question));
        const auto open = [this, commandLine, lesson] {
            if (commandLine) {
                Setting::instance()->parseCommandLine({QCoreApplication::applicationFilePath(), lesson});
                openStartupProject(*window);
            } else {
                window->toolBar()->fileMenu.actions().at(1)->trigger();  // Open
            }
        };

        if (!yes) {
            open();
            QTRY_VERIFY(driver->done());
            QTest::qWait(50);
            QCOMPARE(driver->unexpected(), 0);
            QVERIFY2(question.text.contains(controllerDisplayName(made)), qPrintable(question.text));
            QCOMPARE(state(), before);
            QCOMPARE(window->exitCode(), 0);
            QVERIFY(window->isVisible());
            QCOMPARE(storedController(), storedBefore);
            return;
        }

        QCOMPARE(runUntilExit(open), kRestartExitCode);
        QVERIFY(driver->done());
        QCOMPARE(driver->unexpected(), 0);
        driver.reset();
        QVERIFY2(question.text.contains(controllerDisplayName(made)), qPrintable(question.text));
        QVERIFY2(question.text.contains(controllerDisplayName(running)), qPrintable(question.text));
        QCOMPARE(storedController(), CommonHelper::controllerName(made));
        const QStringList arguments = restartArguments(*window);
        QVERIFY2(arguments.contains(lesson), qPrintable(arguments.join(' ')));

        // The next run: the lesson, whole, under its own controller, and nothing asked.
        ModalDriver quiet;
        QCOMPARE(restartAs(arguments), made);
        QTRY_COMPARE(window->currentFilePath(), lesson);
        QTest::qWait(50);
        QCOMPARE(quiet.unexpected(), 0);
        verifyWindowOf(made);
        QCOMPARE(state().blocks, (QStringList{kOpMain, QStringLiteral("controlWait"), opcode}));
        QVERIFY(!window->isProjectModified());

        // Its restart in turn brings it back the same, with no question and no new switch.
        QCOMPARE(runUntilExit([this] { window->restart(); }), kRestartExitCode);
        QCOMPARE(restartAs(restartArguments(*window)), made);
        QTRY_COMPARE(window->currentFilePath(), lesson);
        QTest::qWait(50);
        QCOMPARE(quiet.unexpected(), 0);
        verifyWindowOf(made);
    }

    // A lesson of the controller running, or of one whose projects name the same model (RV 153
    // writes RV 157's), or a file that names no controller at all, opens at once, and the
    // program stays the controller it is. So does a file that names RV 153's own model, which
    // the program does not write but another tool may: its projects are RV 157's.
    void lessonOfTheSameControllerOpensAtOnce_data()
    {
        QTest::addColumn<int>("running");
        QTest::addColumn<int>("made");  // -1: a file that names no controller
        QTest::addColumn<QString>("named");  // the model the file names instead, if any
        QTest::newRow("RV 157 under RV 157") << 4 << 4 << QString();
        QTest::newRow("RV 457 under RV 457") << 16 << 16 << QString();
        QTest::newRow("RV 153 under RV 153") << 14 << 14 << QString();
        QTest::newRow("RV 157 under RV 153") << 14 << 4 << QString();
        QTest::newRow("no controller named, under RV 457") << 16 << -1 << QString();
        QTest::newRow("no controller named, under RV 153") << 14 << -1 << QString();
        QTest::newRow("RV 153's own model named, under RV 153") << 14 << 14 << QStringLiteral("Nerivo1753");
        QTest::newRow("RV 153's own model named, under RV 157") << 4 << 14 << QStringLiteral("Nerivo1753");
    }
    void lessonOfTheSameControllerOpensAtOnce()
    {
        HangBreaker breaker;
        QFETCH(int, running);
        QFETCH(int, made);
        QFETCH(QString, named);
        // The main hat with a wait below it; what a hand-made file names is written over it.
        const QString lesson =
            saveLesson(made < 0 ? running : made, {QStringLiteral("controlWait")}, QStringLiteral("same.kvj"));
        QVERIFY(!lesson.isEmpty());
        if (made < 0 || !named.isEmpty()) {
            ProjectFile file;
            QVERIFY(!ProjectIO::open(lesson, &file));
            if (made < 0)
                file.project.remove(QStringLiteral("Controller"));
            else
                file.project.insert(QStringLiteral("Controller"), named);
            QVERIFY(!ProjectIO::save(lesson, file));
        }
        startUnder(running);
        ModalDriver quiet;
        quiet.add(typeFileName(lesson));
        window->toolBar()->fileMenu.actions().at(1)->trigger();  // Open
        QVERIFY(quiet.done());
        QCOMPARE(window->currentFilePath(), lesson);
        QTest::qWait(50);
        QCOMPARE(quiet.unexpected(), 0);
        verifyWindowOf(running);
        QCOMPARE(state().blocks, (QStringList{kOpMain, QStringLiteral("controlWait")}));
        QVERIFY(!window->isProjectModified());
    }

    // A switch with a project holding a block the chosen controller does not have names that
    // block (and no block both controllers have) before anything is stored. Back keeps the
    // controller, the configuration and the project; "Switch anyway" goes on to the restart,
    // and Download of the carried project then names the block instead of building.
    void switchNamesTheBlocksTheControllerLacks_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("opcode");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<bool>("back");
        const QString motor = QStringLiteral("action_motor_time_std");
        const QString motorEn = QStringLiteral("motor … speed … % run … secs.");
        const QString motorZh = QStringLiteral("电机 … 速度 … % 运行 … 秒");
        const QString dc = QStringLiteral("motion_set_dc_motor_r4");
        const QString dcEn = QStringLiteral("set DC motor ID … port … speed …");
        const QString dcZh = QStringLiteral("设置直流电机 ID … 端口 … 速度 …");
        QTest::newRow("RV 157 to RV 457, Back") << 4 << 16 << motor << motorEn << motorZh << true;
        QTest::newRow("RV 157 to RV 457, switch anyway") << 4 << 16 << motor << motorEn << motorZh << false;
        QTest::newRow("RV 457 to RV 157, Back") << 16 << 4 << dc << dcEn << dcZh << true;
        QTest::newRow("RV 457 to RV 157, switch anyway") << 16 << 4 << dc << dcEn << dcZh << false;
    }
    void switchNamesTheBlocksTheControllerLacks()
    {
        HangBreaker breaker;
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, opcode);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        QFETCH(bool, back);
        const QString name = uiLanguage() == Language::English ? english : chinese;
        const QString path = saveLesson(from, {QStringLiteral("controlWait"), opcode, QStringLiteral("controlWait")},
                                        QStringLiteral("carried.kvj"));
        QVERIFY(!path.isEmpty());
        window->openScript(path, false);
        QCOMPARE(window->currentFilePath(), path);
        const WindowState before = state();

        auto driver = std::make_unique<ModalDriver>();
        BoxSeen warning;
        driver->add(pickController(to));
        driver->add(answerBox(QStringLiteral("MissingBlocks_switch"), missingTr(back ? "返回" : "仍然切换"), &warning));
        const auto choose = [this] { window->toolBar()->controllerAction->trigger(); };
        if (back) {
            choose();
            QVERIFY(driver->done());
            QTest::qWait(50);
            // No restart question, nothing stored, nothing changed.
            QCOMPARE(driver->unexpected(), 0);
            QCOMPARE(state(), before);
            QCOMPARE(storedController(), CommonHelper::controllerName(from));
            QCOMPARE(window->exitCode(), 0);
        } else {
            driver->add(ModalDriver::clickBoxButton(keyText("k_yes")));
            QCOMPARE(runUntilExit(choose), kRestartExitCode);
            QVERIFY(driver->done());
            QCOMPARE(driver->unexpected(), 0);
            QCOMPARE(storedController(), CommonHelper::controllerName(to));
        }
        QVERIFY2(warning.text.contains(controllerDisplayName(to)), qPrintable(warning.text));
        // The block once, however often the project holds it; the block both have is not named.
        QCOMPARE(warning.details, QStringLiteral("• ") + name);
        QCOMPARE(warning.buttons, (QStringList{missingTr("仍然切换"), missingTr("返回")}));
        if (back)
            return;
        driver.reset();

        // The next run holds the project, carried over; Download names the block and builds
        // nothing (no build dialog opens: there is no robot, and no linker's words to show).
        ModalDriver next;
        QCOMPARE(restartAs(restartArguments(*window)), to);
        QTRY_COMPARE(window->currentFilePath(), path);
        verifyWindowOf(to);
        QVERIFY(state().blocks.contains(opcode));
        BoxSeen refused;
        next.add(answerBox(QStringLiteral("MissingBlocks_build"), QString(), &refused));
        QTest::mouseClick(window->toolBar()->downloadButton, Qt::LeftButton);
        QTRY_VERIFY(next.done());
        QTest::qWait(50);
        QCOMPARE(next.unexpected(), 0);
        QVERIFY2(refused.text.contains(controllerDisplayName(to)), qPrintable(refused.text));
        QCOMPARE(refused.details, QStringLiteral("• ") + name);
    }
};

QTEST_MAIN(TestControllerProjects)
#include "test_controllerprojects.moc"
