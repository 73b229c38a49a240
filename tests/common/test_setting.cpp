// Command-line settings. Options that end the process are checked against the real program
// in the start-up tests.
#include "common/Config.h"
#include "common/Setting.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Checks how the process-wide Setting object reads the command line, builds the arguments for a
// restart and takes the serial auto-link choice from the stored configuration. Every case parses
// into the same instance, so a parse has to reset what the one before it left behind. initTestCase
// runs first and switches QStandardPaths to its test locations, away from the user's own files.
class TestSetting : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The application name is part of some standard paths, so it is set before any case uses
        // Config.
        QCoreApplication::setApplicationName("Nerivo brikka");
        QCoreApplication::setApplicationVersion("2.5.7");
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("level");
        QTest::addColumn<bool>("tcp");
        QTest::newRow("none") << QStringList{"prog"} << "" << false;
        QTest::newRow("level lowered") << QStringList{"prog", "--loglevel", "DEBUG"} << "debug" << false;
        QTest::newRow("joined value") << QStringList{"prog", "--loglevel=Trace"} << "trace" << false;
        // The option counts by being present, so even the value 0 turns it on. The empty level
        // also shows that trace from the row before was reset.
        QTest::newRow("tcp any value") << QStringList{"prog", "--tcp", "0"} << "" << true;
        QTest::newRow("positional kept out") << QStringList{"prog", "robot.kvj", "--tcp=x"} << "" << true;
    }
    void commandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, level);
        QFETCH(bool, tcp);
        Setting *setting = Setting::instance();
        setting->parseCommandLine(args);
        QCOMPARE(setting->loglevel, level);
        QCOMPARE(setting->commTcp, tcp);
    }

    // The project is the first plain argument naming an existing file, before, between or
    // after the options; an option's value is never taken for it.
    void projectAnywhere_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("found");
        // The @ stands for the path of a file that the test creates, since that path is not known
        // until the test runs.
        QTest::newRow("alone") << QStringList{"prog", "@"} << true;
        QTest::newRow("after tcp") << QStringList{"prog", "--tcp", "x", "@"} << true;
        QTest::newRow("after loglevel") << QStringList{"prog", "--loglevel", "debug", "@"} << true;
        QTest::newRow("before options") << QStringList{"prog", "@", "--tcp", "x"} << true;
        QTest::newRow("between options") << QStringList{"prog", "--loglevel=info", "@", "--tcp=1"} << true;
        QTest::newRow("missing file first") << QStringList{"prog", "gone.kvj", "@"} << true;
        // The file exists, but here its path is the value of --tcp and so is not the project.
        QTest::newRow("only an option value") << QStringList{"prog", "--tcp", "@"} << false;
        QTest::newRow("none") << QStringList{"prog", "--tcp", "x"} << false;
    }
    void projectAnywhere()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, found);
        QTemporaryDir dir;
        const QString path = dir.filePath("lesson.kvj");
        QFile file(path);
        // Only an existing file is accepted as the project; an empty one is enough.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        args.replaceInStrings("@", path);
        Setting *setting = Setting::instance();
        setting->parseCommandLine(args);
        QCOMPARE(setting->projectFile(), found ? path : QString());
    }

    // A restart keeps the options and brings back the project open then, not the file the
    // command line named.
    void restartArguments()
    {
        Setting *setting = Setting::instance();
        setting->parseCommandLine({"prog", "first.kvj", "--tcp", "host", "--loglevel", "Debug"});
        const QStringList again = setting->restartArguments("/home/pupil/now.kvj");
        // The level comes first although --tcp was given first, the joined or separate spelling
        // becomes two arguments, and first.kvj is dropped.
        QCOMPARE(again, (QStringList{"--loglevel", "debug", "--tcp", "host", "--reopen", "/home/pupil/now.kvj"}));
        // The restart arguments hold no program name, so one is put in front before they are
        // parsed again.
        setting->parseCommandLine(QStringList{"prog"} + again);
        QCOMPARE(setting->reopenProject, QStringLiteral("/home/pupil/now.kvj"));
        QCOMPARE(setting->tcpValue, QStringLiteral("host"));
        QCOMPARE(setting->projectFile(), QString());
        // Without a project --reopen is left out, even though the settings still hold the path
        // from the last parse.
        QCOMPARE(setting->restartArguments(QString()), (QStringList{"--loglevel", "debug", "--tcp", "host"}));
    }

    void autoLink_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("autoLink");
        // An empty text here means that nothing is stored, which leaves auto-link on.
        QTest::newRow("absent") << "" << true;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("two") << "2" << true;
        // A word that is not a number turns auto-link off, just as 0 does, while 2 turns it on.
        QTest::newRow("word") << "no" << false;
    }
    void autoLink()
    {
        QFETCH(QString, stored);
        QFETCH(bool, autoLink);
        // Removes the value of the row before, so that the absent case really finds none.
        Config::clear();
        if (!stored.isEmpty())
            Config::setString("serial.auto_link", stored);
        Setting::instance()->parse({"prog"});
        QCOMPARE(Setting::instance()->autoLinkSerial, autoLink);
    }
};

QTEST_GUILESS_MAIN(TestSetting)
#include "test_setting.moc"
