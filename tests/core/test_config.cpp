// Configuration store and JSON helpers.
#include "common/Config.h"
#include "app/core/Constants.h"
#include "common/JsonHelpers.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
int sWarnings = 0;
QtMessageHandler sPrevious = nullptr;
// Counts warnings and hands every message on, so the normal test output stays. sPrevious must
// already hold the handler that qInstallMessageHandler returned when the first message arrives.
void countWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg)
        ++sWarnings;
    sPrevious(type, context, message);
}

// A file that cannot be opened reads as empty bytes, the same as an empty file.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because QVERIFY leaves with a bare return. A failure is recorded but ends only this
// helper, and the calling test goes on. The file is closed when the function ends, so the next
// reader sees all bytes.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}
} // namespace

// Config keeps its values in static state and in one file, so the tests would see each other's
// keys without the reset in init.
class TestConfig : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName("Nerivo brikka");
    }
    // Qt Test calls this before each test and before each data row. It empties both the store in
    // memory and the folder on disk, so a test that needs the folder has to make it or call
    // Config::load first.
    void init()
    {
        Config::clear();
        QDir(Config::folderPath()).removeRecursively();
    }

    // Without a file, load still succeeds in making the folder, and any key then reads as an empty
    // string or an empty list.
    void missingFileGivesEmptyStoreAndMakesFolder()
    {
        Config::load();
        QVERIFY(QDir(Config::folderPath()).exists());
        QCOMPARE(Config::getString(CONFIG_ID_CONTROLLER_TYPE), QString());
        QVERIFY(Config::getStringList(CONFIG_ID_APP_UPGRADE_IGNORE_VERSION).isEmpty());
    }

    void readsValueKinds_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("list");
        QTest::newRow("string") << QByteArray(R"({"k": "Nerivo4"})") << "Nerivo4" << QStringList();
        // Values are not converted: a number or a bool reads as empty text, not as "16" or "true".
        QTest::newRow("number is no text") << QByteArray(R"({"k": 16})") << "" << QStringList();
        QTest::newRow("bool is no text") << QByteArray(R"({"k": true})") << "" << QStringList();
        // An element that is not a string keeps its place as an empty string, so the 3 in the
        // middle becomes "" and the list still has three entries.
        QTest::newRow("list") << QByteArray(R"({"k": ["2.5.8", 3, "2.6.0"]})") << ""
                              << QStringList{"2.5.8", "", "2.6.0"};
        QTest::newRow("invalid json") << QByteArray("{\"k\": ") << "" << QStringList();
        // Valid JSON whose top level is not an object has no keys, so it reads like a broken file.
        QTest::newRow("array document") << QByteArray(R"(["k"])") << "" << QStringList();
    }
    void readsValueKinds()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        QFETCH(QStringList, list);
        // init has removed the folder, and writeAll cannot create a file in a folder that does not
        // exist.
        QDir().mkpath(Config::folderPath());
        writeAll(Config::filePath(), content);
        Config::load();
        QCOMPARE(Config::getString("k"), text);
        QCOMPARE(Config::getStringList("k"), list);
    }

    void unreadableFileGivesEmptyStore()
    {
        // A folder where the file should be cannot be read as a file.
        QDir().mkpath(Config::filePath());
        Config::load();
        QCOMPARE(Config::getString(CONFIG_ID_CONTROLLER_TYPE), QString());
        QDir(Config::filePath()).removeRecursively();
    }

    // The keys are set in the order lang, app_upgrade, controller_type and must be written sorted,
    // with four blanks of indent and a final newline.
    void saveWritesSortedIndentedKeysAndRoundTrips()
    {
        Config::load();
        Config::setString("lang.current", "2");
        Config::setStringList("app_upgrade.ignore_version", {"2.6.0"});
        Config::setString("controller_type", "Nerivo1");
        QVERIFY(Config::save());
        const QByteArray written = readAll(Config::filePath());
        QCOMPARE(written, QByteArray("{\n"
                                     "    \"app_upgrade.ignore_version\": [\n"
                                     "        \"2.6.0\"\n"
                                     "    ],\n"
                                     "    \"controller_type\": \"Nerivo1\",\n"
                                     "    \"lang.current\": \"2\"\n"
                                     "}\n"));
        // Empties the memory first, so the second save can draw only on what load read back. Equal
        // bytes then show that strings and lists survive the trip.
        Config::clear();
        Config::load();
        QVERIFY(Config::save());
        QCOMPARE(readAll(Config::filePath()), written);
    }

    // A key holds one value of one kind, so setting text drops the list stored under the same key.
    void setStringReplacesList()
    {
        Config::load();
        Config::setStringList("k", {"a", "b"});
        Config::setString("k", "x");
        QVERIFY(Config::save());
        QCOMPARE(jsonFromFile(Config::filePath()).value("k").toString(), QString("x"));
        QVERIFY(Config::getStringList("k").isEmpty());
    }

    void failedSaveIsReported()
    {
        Config::load();
        Config::setString("k", "v");
        // load has just made the folder. Removing it leaves save no place to write, and save must
        // report that instead of making the folder again.
        QDir(Config::folderPath()).removeRecursively();
        QVERIFY(!Config::save());
        QVERIFY(!QFile::exists(Config::filePath()));
        QCOMPARE(Config::getString("k"), QString("v"));  // still in memory
    }

    void jsonToFileReplacesWholeFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("x.json");
        // Much longer than the new content, so any old bytes left behind it would break the parse
        // below.
        writeAll(path, QByteArray(1000, 'x'));
        QVERIFY(jsonToFile(QJsonObject{{"a", 1}}, path));
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        QCOMPARE(jsonFromFile(path), (QJsonObject{{"a", 1}}));
        QVERIFY(!jsonToFile(QJsonObject{{"a", 1}}, dir.filePath("missing/x.json")));
    }

    void jsonFromByteArrayWarnsOnlyOnParseErrors()
    {
        sPrevious = qInstallMessageHandler(countWarnings);
        sWarnings = 0;
        // An array is well-formed JSON, so the result is an empty object without a warning; only
        // text that fails to parse adds one.
        QCOMPARE(jsonFromByteArray("[1, 2]"), QJsonObject());
        QCOMPARE(sWarnings, 0);
        QCOMPARE(jsonFromByteArray("{bad"), QJsonObject());
        QCOMPARE(sWarnings, 1);
        QCOMPARE(jsonFromByteArray(R"({"a": "b"})").value("a").toString(), QString("b"));
        qInstallMessageHandler(sPrevious);
    }

    void jsonSmallHelpers()
    {
        // A missing side counts as 0, and so does one given as text: "30" is not turned into a
        // number.
        QCOMPARE(sizeFromJson(QJsonObject{{"w", 30}}), QSize(30, 0));
        QCOMPARE(sizeFromJson(jsonFromSize(QSize(7, 9))), QSize(7, 9));
        QCOMPARE(sizeFromJson(QJsonObject{{"w", "30"}, {"h", 2}}), QSize(0, 2));
        QCOMPARE(jsonString(QJsonObject{{"a", 1}}, "a"), QString());
        QCOMPARE(jsonString(QJsonObject{{"a", "t"}}, "a"), QString("t"));
        QCOMPARE(jsonArrayToStringList(QJsonArray{"a", 1, "c"}), (QStringList{"a", "", "c"}));
        QVERIFY(jsonToString(QJsonObject{{"a", "b"}}).contains("    \"a\": \"b\""));
    }

    void zoomAndFirmwareKeys()
    {
        QCOMPARE(zoomConfigText(1.25), QString("1.250000"));
        // Type 16 puts its model name at the end of the key, while type 1 uses the bare key. The
        // zoom text has six decimals.
        QCOMPARE(firmwareIgnoreVersionKey(16), QString("fw.ignore_version.Nerivo4"));
        QCOMPARE(firmwareIgnoreVersionKey(1), QString("fw.ignore_version"));
    }
};

// The store and the JSON helpers need only a QCoreApplication, so no display is required.
QTEST_GUILESS_MAIN(TestConfig)
#include "test_config.moc"
