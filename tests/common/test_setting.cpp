// Command-line settings. Options that end the process are checked against the real program
// in the start-up tests.
#include "common/Config.h"
#include "common/Setting.h"

#include <QStandardPaths>
#include <QTest>

class TestSetting : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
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

    void autoLink_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("autoLink");
        QTest::newRow("absent") << "" << true;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("two") << "2" << true;
        QTest::newRow("word") << "no" << false;
    }
    void autoLink()
    {
        QFETCH(QString, stored);
        QFETCH(bool, autoLink);
        Config::clear();
        if (!stored.isEmpty())
            Config::setString("serial.auto_link", stored);
        Setting::instance()->parse({"prog"});
        QCOMPARE(Setting::instance()->autoLinkSerial, autoLink);
    }
};

QTEST_GUILESS_MAIN(TestSetting)
#include "test_setting.moc"
