// Controller state, paths, logging set-up and the stateless helpers.
#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "app/core/Constants.h"
#include "common/Logging.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>
#include <QTimer>

namespace {
// Filled by collect and shared at file scope, so a test has to clear it before it installs the
// handler.
QStringList sDebugLines;
QtMessageHandler sPrevious = nullptr;
// Stores only debug texts and passes nothing on to the previous handler, so messages of other
// levels are dropped while it is installed.
void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg)
        sDebugLines << message;
}
} // namespace

// The tests share the one CommonHelper instance and run in the order they are declared. A test
// that changes the controller type ends by setting it back to 4, and releaseStopsWorker stays last
// because it destroys the instance the others use. A slot ending in _data supplies the rows for
// the slot of the same name, which then runs once per row.
class TestCommonHelper : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // QStandardPaths now answers with its test locations instead of the user's own folders.
        // The application name is part of several of those paths, so both are set before the first
        // test asks for one.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName("Nerivo brikka");
    }

    // Has to run before any test that sets a type, because it checks that a new instance starts as
    // type 4.
    void instanceStartsWorkerThread()
    {
        CommonHelper *helper = CommonHelper::instance();
        QCOMPARE(CommonHelper::instance(), helper);
        QCOMPARE(helper->type, 4);
        QVERIFY(helper->workerThread->isRunning());
        QCOMPARE(helper->workerThread->objectName(), QString("workerThread"));
        // QThread reports a real priority only while the thread runs, otherwise InheritPriority,
        // so this check relies on the isRunning check before it.
        QCOMPARE(helper->workerThread->priority(), QThread::HighPriority);
    }

    void setControllerTypeNotifiesOnlyOnChange()
    {
        CommonHelper *helper = CommonHelper::instance();
        // Puts the type at 4 before the spy exists, so the step to 16 is a real change and the
        // count starts from zero.
        helper->setControllerType(4, false);
        QSignalSpy spy(helper, &CommonHelper::controllerTypeChanged);
        helper->setControllerType(16, true);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 16);
        // Setting 16 again emits nothing even with true as second argument. The next call does
        // change the type, to 14, but passes false, so the count stays at 1 while the field moves
        // on.
        helper->setControllerType(16, true);
        QCOMPARE(spy.count(), 1);
        helper->setControllerType(14, false);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(helper->type, 14);
        helper->setControllerType(4, false);
    }

    void controllerNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        // An extra name accepted on the way in only: Nerivo2 gives 19, but 19 does not give
        // Nerivo2 back.
        QTest::newRow("alias") << "Nerivo2" << 19;
        QTest::newRow("Nerivo1") << "Nerivo1" << 4;
        QTest::newRow("Nerivo4") << "Nerivo4" << 16;
        QTest::newRow("case matters") << "nerivo1" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("unknown") << "Robot9000" << 0;
    }
    void controllerNames()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QCOMPARE(CommonHelper::controllerType(name), type);
        // The way back is checked only for names that have one. Type 0 is the answer for a name
        // that matches nothing, and the alias leads to a type with another name.
        if (type && name != "Nerivo2")
            QCOMPARE(CommonHelper::controllerName(type), name);
    }

    void supportedControllers()
    {
        // Starts below zero and runs past the last model row, so numbers without a row must come
        // out as unsupported too.
        for (int type = -1; type < 30; ++type)
            QCOMPARE(CommonHelper::isSupportedController(type), type == 4 || type == 14 || type == 16);
    }

    // Types 1 and 9 and a negative number all end at the Nerivo7 image. Other types can have their
    // own folder, a shared one as 11 does, or another suffix.
    void firmwarePaths_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("tail");
        QTest::newRow("9 default") << 9 << "/firmwares/Nerivo7/UPDATE.bin";
        QTest::newRow("1 default") << 1 << "/firmwares/Nerivo7/UPDATE.bin";
        QTest::newRow("negative") << -3 << "/firmwares/Nerivo7/UPDATE.bin";
        QTest::newRow("14") << 14 << "/firmwares/Nerivo1753/UPDATE.tq1";
        QTest::newRow("11 shares") << 11 << "/firmwares/fabrik/UPDATE.bin";
        QTest::newRow("24") << 24 << "/firmwares/K210_FACE/UPDATE.kfpkg";
    }
    void firmwarePaths()
    {
        QFETCH(int, type);
        QFETCH(QString, tail);
        // The folder of the running test program is added here because it differs from build to
        // build, so the rows hold only the fixed tail.
        QCOMPARE(CommonHelper::firmwarePath(type), QCoreApplication::applicationDirPath() + tail);
    }

    // The suffix is asked without a type argument and follows the instance's current one: 14 gives
    // tq1, 4 gives bin.
    void firmwareSuffixFollowsType()
    {
        CommonHelper *helper = CommonHelper::instance();
        helper->setControllerType(14, false);
        QCOMPARE(helper->firmwareSuffix(), QString("tq1"));
        helper->setControllerType(4, false);
        QCOMPARE(helper->firmwareSuffix(), QString("bin"));
    }

    void projectsPathAndFileNames()
    {
        CommonHelper *helper = CommonHelper::instance();
        // Both sets projectsPath and makes the folder, so it has to come before the checks and
        // before projectFilePath, which builds on that path.
        helper->initProjectsPath();
        QVERIFY(helper->projectsPath.endsWith("/projects"));
        QVERIFY(QDir(helper->projectsPath).exists());
        QCOMPARE(helper->projectFilePath("robot"), helper->projectsPath + "/robot.kvj");
    }

    // A file path is reduced to its folder, while a folder path is kept whole. The file is really
    // created, so both calls name something that exists on disk.
    void lastOpenPathStoresFolderOfFile()
    {
        Config::load();
        QTemporaryDir dir;
        const QString file = dir.filePath("a.kvj");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        CommonHelper::setLastOpenPath(file);
        QCOMPARE(CommonHelper::lastOpenPath(), dir.path());
        CommonHelper::setLastOpenPath(dir.path());
        QCOMPARE(CommonHelper::lastOpenPath(), dir.path());
        // A folder that is gone, or none stored yet: the dialogs start in the projects folder.
        CommonHelper::setLastOpenPath("/no/such/place.kvj");
        QCOMPARE(CommonHelper::lastOpenPath(), CommonHelper::instance()->projectsPath);
        // An empty stored value must lead to the same fallback as a folder that no longer exists.
        Config::setString(CONFIG_ID_FILE_OPEN_PATH, QString());
        QCOMPARE(CommonHelper::lastOpenPath(), CommonHelper::instance()->projectsPath);
    }

    // Case and surrounding blanks do not count. Empty text and unknown text differ: nothing given
    // means Info, while a word that is not a level, such as "loud", means Debug.
    void logLevels_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("level");
        QTest::newRow("empty") << "" << int(logging::Level::Info);
        QTest::newRow("upper warning") << "WARNING" << int(logging::Level::Warning);
        QTest::newRow("padded") << "  error " << int(logging::Level::Error);
        QTest::newRow("trace") << "trace" << int(logging::Level::Trace);
        QTest::newRow("unknown") << "loud" << int(logging::Level::Debug);
    }
    void logLevels()
    {
        QFETCH(QString, text);
        QFETCH(int, level);
        QCOMPARE(int(logging::levelFromText(text)), level);
    }

    void logLineFormat()
    {
        // The level is padded to seven characters, the length of "Warning", so "Info" gets three
        // blanks and "Error" two. A null function name and an empty one both print as <>, and a %1
        // inside the message must come through untouched instead of being taken as a placeholder.
        QCOMPARE(logging::formatLine(QtInfoMsg, nullptr, "hello %1"), QString("[Info   ] <> hello %1\n"));
        QCOMPARE(logging::formatLine(QtCriticalMsg, "f()", "x"), QString("[Error  ] <f()> x\n"));
        QCOMPARE(logging::formatLine(QtWarningMsg, "", "x"), QString("[Warning] <> x\n"));
    }

    // Plants a file from an earlier run, then checks that set-up removes it and that the new file
    // holds the warning but not the info line.
    void setupLoggingReplacesFileAndFiltersLevel()
    {
        const QString path = CommonHelper::logFilePath();
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("previous run\n");
        old.close();

        CommonHelper::setupLogging("warning");
        QVERIFY(!QFile::exists(path));  // gone even before anything is written
        qInfo() << "below the level";
        qWarning() << "kept line";
        // Taken out before the file is read, so that the log is complete and later messages of
        // this test program no longer go into it.
        logging::uninstallFileLogger();

        QFile log(path);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString content = QString::fromUtf8(log.readAll());
        QVERIFY(!content.contains("previous run"));
        QVERIFY(!content.contains("below the level"));
        // The text after the bracket is left open because Qt fills in the function name only in
        // some builds.
        QVERIFY(content.contains("[Warning] <"));
        QVERIFY(content.contains("kept line"));
    }

    void compareVersion_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("result");
        QTest::newRow("equal") << "2.5.7" << "2.5.7" << 0;
        // The parts are compared as numbers: 10 is greater than 9, though as text "10" would sort
        // before "9".
        QTest::newRow("numeric not text") << "2.5.10" << "2.5.9" << 1;
        QTest::newRow("shorter is older") << "2.5" << "2.5.1" << -1;
        QTest::newRow("missing part is 0") << "1.2" << "1.2.0" << 0;
        QTest::newRow("leading zeros") << "1.02" << "1.2" << 0;
        QTest::newRow("leading V") << "V1.2" << "V2.2" << -1;
        QTest::newRow("V against bare") << "V2.0.1" << "2.0.0" << 1;
        QTest::newRow("major wins") << "3.0" << "2.9.9" << 1;
        QTest::newRow("empty is zero") << "" << "0.0" << 0;
    }
    void compareVersion()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, result);
        QCOMPARE(CommonHelper::compareVersion(a, b), result);
        // Swapping the arguments must flip the sign, so each row tests both directions and the
        // result has to be exactly -1, 0 or 1.
        QCOMPARE(CommonHelper::compareVersion(b, a), -result);
    }

    void clamps()
    {
        QCOMPARE(CommonHelper::clampPercent(-5), 0);
        QCOMPARE(CommonHelper::clampPercent(250), 100);
        QCOMPARE(CommonHelper::clampPercent(42), 42);
        QCOMPARE(CommonHelper::clampSpeed(-101), -100);
        QCOMPARE(CommonHelper::clampSpeed(101), 100);
    }

    void colours_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("lower case") << "#ff0000" << QColor(255, 0, 0);
        // The digits are read from the second character on, so whatever stands first is skipped
        // without a check.
        QTest::newRow("first char not examined") << "xFF0000" << QColor(255, 0, 0);
        // Text that is too short gives an invalid colour, whereas a pair that is not hexadecimal
        // only turns its own channel to 0: in "#zz8000" red is 0, green is 0x80 = 128 and blue is
        // 0.
        QTest::newRow("short") << "#f00" << QColor();
        QTest::newRow("bad pair is 0") << "#zz8000" << QColor(0, 128, 0);
    }
    void colours()
    {
        QFETCH(QString, hex);
        QFETCH(QColor, colour);
        QCOMPARE(CommonHelper::colorFromHex(hex), colour);
    }

    void colourConversions()
    {
        QCOMPARE(CommonHelper::colorToHex(Qt::red), QString("#FF0000"));
        QCOMPARE(CommonHelper::colorToHex(QColor(0x12, 0xab, 0x0c)), QString("#12AB0C"));
        QCOMPARE(CommonHelper::colorFromRgb(0x3170F0), QColor(0x31, 0x70, 0xF0));
        // The number 0x3170F0 carries no alpha bits, and the colour must still come out opaque.
        QCOMPARE(CommonHelper::colorFromRgb(0x3170F0).alpha(), 255);
    }

    void separators()
    {
        QCOMPARE(CommonHelper::separatorItem(12), QString("separator=12"));
        QCOMPARE(CommonHelper::separatorSize(CommonHelper::separatorItem(12)), 12);
        QCOMPARE(CommonHelper::separatorSize("separator="), 0);
        // More than one equals sign makes the text malformed, and the size is then 0, not 1 or 2.
        QCOMPARE(CommonHelper::separatorSize("separator=1=2"), 0);
        QVERIFY(CommonHelper::isSeparator("separator=3"));
        QVERIFY(!CommonHelper::isSeparator("Separator=3"));
    }

    void windowTitleEndsWithModelAndName()
    {
        CommonHelper *helper = CommonHelper::instance();
        helper->setControllerType(16, false);
        // The [*] is Qt's placeholder for the unsaved-changes mark and has to stay in the title
        // for the window to show it.
        QVERIFY(CommonHelper::windowTitle("robot", false).endsWith("RV457 - robot[*] "));
        helper->setControllerType(4, false);
        const QString title = CommonHelper::windowTitle("robot", true);
        QVERIFY(title.startsWith(kAppDisplayName + " - RV157 - robot[*] "));
        QVERIFY(title.endsWith(QString::fromUtf8("[只读]")));
    }

    // The input has the layout of the compiler's __DATE__, which pads a one-digit day with a
    // blank. The result has no leading zeros, so "Mar  5 2022" becomes 2022-3-5, and an unknown
    // month becomes 0.
    void buildDates_data()
    {
        QTest::addColumn<QByteArray>("compiled");
        QTest::addColumn<QString>("date");
        QTest::newRow("nov") << QByteArray("Nov 25 2022") << "2022-11-25";
        QTest::newRow("padded day") << QByteArray("Mar  5 2022") << "2022-3-5";
        QTest::newRow("bad month") << QByteArray("Foo 1 2020") << "2020-0-1";
    }
    void buildDates()
    {
        QFETCH(QByteArray, compiled);
        QFETCH(QString, date);
        QCOMPARE(CommonHelper::buildDate(compiled.constData()), date);
    }

    void dumpBytesSixteenPerLine()
    {
        sDebugLines.clear();
        sPrevious = qInstallMessageHandler(collect);
        // Seventeen bytes need two lines, 16 and 1. The value 200 is negative where char is
        // signed, so the text "200" shows that bytes are printed unsigned. The empty array adds no
        // line.
        CommonHelper::dumpBytes(QByteArray(17, char(200)));
        CommonHelper::dumpBytes(QByteArray());
        // Restored before the checks, because a failing QCOMPARE leaves the function at once and
        // would keep the collector installed.
        qInstallMessageHandler(sPrevious);
        QCOMPARE(sDebugLines.size(), 2);
        QCOMPARE(sDebugLines.at(1).trimmed(), QString("200"));
        QCOMPARE(sDebugLines.at(0).split(' ', Qt::SkipEmptyParts).size(), 16);
    }

    void randomIntStaysInBounds()
    {
        // Both bounds belong to the range, so equal bounds leave a single possible value.
        QCOMPARE(CommonHelper::randomInt(5, 5), 5);
        for (int i = 0; i < 200; ++i) {
            const int v = CommonHelper::randomInt(-2, 3);
            QVERIFY(v >= -2 && v <= 3);
        }
    }

    // The 10 ms timer can fire during the 40 ms wait only if waitMs lets the event loop run; a
    // plain sleep would leave fired false.
    void waitMsKeepsEventsFlowing()
    {
        bool fired = false;
        QTimer::singleShot(10, [&] { fired = true; });
        QElapsedTimer timer;
        timer.start();
        CommonHelper::waitMs(40);
        QVERIFY(timer.elapsed() >= 40);
        QVERIFY(fired);
    }

    void releaseStopsWorker()
    {
        // QPointer turns null when its object is deleted, so the check after release shows that
        // the thread object is gone and not merely stopped.
        QPointer<QThread> worker = CommonHelper::instance()->workerThread;
        CommonHelper::release();
        QVERIFY(worker.isNull());
        QVERIFY(CommonHelper::instance() != nullptr);  // a fresh one can be made again
        CommonHelper::release();
    }
};

// Makes the application object before the tests run, which applicationDirPath and the event loop
// need. The moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCommonHelper)
#include "test_commonhelper.moc"
