// The updater driver: its command lines, the framed messages of the updater's standard
// output read through a real child process, UpdateInfo.json and the staged updater files.
#include "UpdateServer.h"
#include "common/Config.h"
#include "device/update/Hotfix.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using update::Hotfix;

namespace {
// Goes through a JSON object, so the payload is what Qt writes for that object and may differ from
// the text in spacing and member order.
QByteArray frameOf(const char *json)
{
    return Hotfix::frame(QJsonDocument::fromJson(json).object());
}

QByteArray corrupted(QByteArray frame)
{
    // The XOR changes the byte whatever it holds, for example 0xBE to 0xEB, while the marker, the
    // length and the payload stay intact. The driver has to drop such a frame.
    frame[4] = char(frame.at(4) ^ 0x55);
    return frame;
}

// The frame with its length field overwritten, as a damaged pipe or updater would leave it.
QByteArray withLength(QByteArray frame, quint32 length)
{
    // The length is four bytes from offset 6, low byte first: 5000 is stored as 88 13 00 00. The
    // argument is a copy, so the caller's frame stays whole.
    qToLittleEndian<quint32>(length, frame.data() + 6);
    return frame;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A failed QVERIFY leaves only this helper; the calling test is marked as failed but runs on.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // The marker text tells a missing file from an empty one in a comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
} // namespace

// The slots run in the order they are declared and share one temporary directory and the
// configured updater path. A slot that changes the path has to put it back for those after it.
class TestHotfix : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        // The driver starts whatever program this key names, so the tests choose between the
        // scripted updater and the real one here.
        Config::setString(Hotfix::kUpdaterPathKey, QStringLiteral(KT_TEST_SOURCE_DIR "/fake_updater.py"));
    }

    void frameBytes()
    {
        const QByteArray payload = "{\"cmd\":\"download_completed\"}";
        // Pins the layout byte by byte: ten bytes come before the payload, and the last four of
        // them hold its length, 0x1c, for the 28 characters of this text.
        QCOMPARE(frameOf(payload), QByteArray::fromHex("a0b0c0d0be9a1c000000") + payload);
    }

    // Each row lists the pieces the updater writes and the signals expected from them, in order.
    // Most rows end with an intact completion frame, which shows that the reader found its place
    // again after the damage.
    void messages_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QStringList>("expected");

        const QByteArray done = frameOf("{\"cmd\":\"download_completed\"}");
        // Rounding would give 38, so 37.9 tells cutting from rounding.
        const QByteArray progress = frameOf("{\"cmd\":\"download_progress\",\"progress\":37.9,\"message\":\"m\"}");
        const QByteArray check = frameOf(
            "{\"cmd\":\"check_result\",\"OldVersion\":{\"Version\":1,\"Hash\":\"a\"},"
            "\"NewVersion\":{\"Version\":2,\"Hash\":\"b\",\"AppVersion\":\"1.0\",\"Description\":{\"en\":\"notes\"}}}");
        QTest::newRow("completion") << QList<QByteArray>{done} << QStringList{"completion"};
        // One object holds both an error and a command, and must raise the error signal alone.
        QTest::newRow("error message wins over cmd")
            << QList<QByteArray>{frameOf("{\"errorMessage\":\"no space\",\"errorId\":3,\"cmd\":\"download_completed\"}")}
            << QStringList{"error 3 no space"};
        QTest::newRow("progress drops the fraction") << QList<QByteArray>{progress} << QStringList{"progress 37 m"};
        QTest::newRow("check result")
            << QList<QByteArray>{check} << QStringList{"check 1 a -> 2 b 1.0 notes"};
        QTest::newRow("two frames in one read") << QList<QByteArray>{progress + done}
                                                << QStringList{"progress 37 m", "completion"};
        // The first break falls inside the marker and the second three bytes into the payload, so
        // no single read holds the whole ten-byte header.
        QTest::newRow("a frame over three reads")
            << QList<QByteArray>{done.left(3), done.mid(3, 10), done.mid(13)} << QStringList{"completion"};
        // The frame in the middle is dropped, and reading must go on at the next marker instead of
        // discarding all that is buffered.
        QTest::newRow("a bad frame between two good ones loses only itself")
            << QList<QByteArray>{progress + corrupted(check) + done} << QStringList{"progress 37 m", "completion"};
        QTest::newRow("bad frame arriving alone, good one later")
            << QList<QByteArray>{corrupted(done), done} << QStringList{"completion"};
        QTest::newRow("stray bytes before a frame in the same read")
            << QList<QByteArray>{QByteArray("xx") + done} << QStringList{"completion"};
        QTest::newRow("stray bytes alone, then a frame")
            << QList<QByteArray>{QByteArray("warning: noise\n"), done} << QStringList{"completion"};
        // While discarding stray bytes, the reader has to keep a marker that has only begun.
        // Otherwise the second read starts in mid-marker and the frame is lost.
        QTest::newRow("marker split across reads after stray bytes")
            << QList<QByteArray>{QByteArray("xx") + done.left(2), done.mid(2)} << QStringList{"completion"};
        // The buffered bytes stay far below the 5000 announced. A reader that simply waited for
        // them would never report the good frame behind.
        QTest::newRow("damaged length, longer than the frame, next frame in the same read")
            << QList<QByteArray>{withLength(progress, 5000) + done} << QStringList{"completion"};
        // Here the good frames come in later pieces, so they must not be swallowed as the missing
        // payload of the first.
        QTest::newRow("damaged length, longer than the frame, next frame later")
            << QList<QByteArray>{withLength(progress, 5000), done, progress}
            << QStringList{"completion", "progress 37 m"};
        // As a signed 32-bit number this length is -16, so a signed comparison would take it for a
        // very short frame.
        QTest::newRow("damaged length beyond any message")
            << QList<QByteArray>{withLength(check, 0xFFFFFFF0u), done} << QStringList{"completion"};
        // Only three payload bytes belong to the frame by its length. The rest is left over as
        // stray bytes that must be passed by to reach the next frame.
        QTest::newRow("damaged length, shorter than the frame")
            << QList<QByteArray>{withLength(check, 3) + done} << QStringList{"completion"};
        // Neither of the first two frames may raise a signal, not even an error.
        QTest::newRow("unknown command and empty object are ignored")
            << QList<QByteArray>{frameOf("{\"cmd\":\"later\"}") + frameOf("{}") + done} << QStringList{"completion"};
    }

    // Runs one row through a real child process. The plan file carries the pieces, its path is
    // handed over as the update address, and the signals are collected as text so that one
    // comparison covers their kind, order, number and values.
    void messages()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QStringList, expected);

        // The frames are binary and a JSON string cannot hold them as they are, hence the hex
        // form.
        QJsonArray hexChunks;
        for (const QByteArray &c : chunks)
            hexChunks.append(QString::fromLatin1(c.toHex()));
        const QString plan = dir.filePath("plan.json");
        writeFile(plan, QJsonDocument(QJsonObject{{"argv_log", dir.filePath("argv.txt")}, {"chunks", hexChunks}}).toJson());

        Hotfix hotfix(plan);
        QStringList seen;
        connect(&hotfix, &Hotfix::downloadCompletion, this, [&] { seen << "completion"; });
        connect(&hotfix, &Hotfix::error, this, [&](int id, const QString &text) {
            seen << QStringLiteral("error %1 %2").arg(id).arg(text);
        });
        connect(&hotfix, &Hotfix::downloadProgress, this, [&](int value, const QString &message) {
            seen << QStringLiteral("progress %1 %2").arg(value).arg(message);
        });
        connect(&hotfix, &Hotfix::checkResult, this, [&](const Hotfix::UpdateInfo &o, const Hotfix::UpdateInfo &n) {
            seen << QStringLiteral("check %1 %2 -> %3 %4 %5 %6")
                        .arg(o.Version).arg(o.Hash).arg(n.Version).arg(n.Hash).arg(n.AppVersion)
                        .arg(n.Description.value("en"));
        });
        // Checks the configured path first, so a missing script is reported as such and not as
        // missing signals.
        QVERIFY(Hotfix::updaterExists());
        hotfix.check();
        // check() returns while the updater is still running. The wait runs the event loop, which
        // delivers the signals, and the next comparison relies on all of them having come once
        // isRunning() is false.
        QTRY_VERIFY_WITH_TIMEOUT(!hotfix.isRunning(), 10000);
        QCOMPARE(seen, expected);
        // The log must not end in a newline, as the split would then give one more, empty, entry.
        QCOMPARE(QString::fromUtf8(readFile(dir.filePath("argv.txt"))).split('\n'),
                 QStringList({"-cmd", "check", "-url", plan, "-pack", "true"}));
    }

    void downloadCommandLine()
    {
        const QString plan = dir.filePath("plan.json");
        // No messages are needed, since only the arguments count here. The log has a name of its
        // own, so what messages() left behind cannot satisfy the comparison.
        writeFile(plan, QJsonDocument(QJsonObject{{"argv_log", dir.filePath("argv2.txt")}, {"chunks", QJsonArray()}}).toJson());
        Hotfix hotfix(plan);
        // The driver just built must be the one that the static accessor returns.
        QCOMPARE(Hotfix::current(), &hotfix);
        hotfix.download();
        QTRY_VERIFY_WITH_TIMEOUT(!hotfix.isRunning(), 10000);
        QCOMPARE(QString::fromUtf8(readFile(dir.filePath("argv2.txt"))).split('\n'),
                 QStringList({"-cmd", "download", "-url", plan, "-pack", "true"}));
    }

    void checkSumAndInfoFile()
    {
        Hotfix::UpdateInfo info;
        info.Version = 3;
        info.AppVersion = "2.5.7";
        info.Hash = "abc";
        // The fixed digest reveals any change in how the fields are put together.
        QCOMPARE(Hotfix::computeCheckSum(info), QString("e5df60b90227a35c43c6855a150c7ecb"));

        Hotfix::UpdateInfo read;
        // 99 is a value neither file contains. It must still be there after both failed reads,
        // which shows that a failure leaves the caller's structure alone.
        read.Version = 99;
        QVERIFY(!Hotfix::readUpdateInfo(dir.filePath("missing.json"), read));
        writeFile(dir.filePath("broken.json"), "{not json");
        QVERIFY(!Hotfix::readUpdateInfo(dir.filePath("broken.json"), read));
        QCOMPARE(read.Version, 99);
        writeFile(dir.filePath("info.json"), R"({"Version":7,"AppVersion":"1.1","Hash":"h","Description":{"zh_cn":"新"}})");
        QVERIFY(Hotfix::readUpdateInfo(dir.filePath("info.json"), read));
        QCOMPARE(read.Version, 7);
        // A field absent from the file reads as an empty string and does not make the read fail.
        QCOMPARE(read.CheckSum, QString());
        QCOMPARE(read.Description.value("zh_cn"), QString("新"));
    }

    // The updater of this platform, driven through the driver against the local service.
    void ownUpdater()
    {
        UpdateServer server;
        QVERIFY2(server.isReady(), qPrintable(server.error()));
        // The trust set up by UpdateServer holds for this process alone. The updater is a child
        // process and learns of the certificate through the environment, so this has to come
        // before it is started.
        qputenv("SSL_CERT_FILE", server.certificate().toLocal8Bit());
        const QString updater = qEnvironmentVariable("KT_TEST_BIN_DIR") + "/korvanite-updater.py";
        QVERIFY(QFile::exists(updater));
        Config::setString(Hotfix::kUpdaterPathKey, updater);
        // The folder of the test binary serves as the program folder, which is why the files made
        // here are removed at the end.
        const QString app = QCoreApplication::applicationDirPath();
        const QByteArray content = "new resource";
        // The service lists each file with the SHA-256 of its content, so the digest must come
        // from the very bytes served below.
        const QString digest = QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
        server.setBody("/res/UpdateInfo.json", QJsonDocument(QJsonObject{
            {"Version", 2}, {"AppVersion", "2.5.7"}, {"Hash", "h2"},
            {"Files", QJsonObject{{"res/a.txt", digest}}}}).toJson());
        server.setBody("/res/files/res/a.txt", content);
        // This is the installed state: version 1 against the 2 offered, which gives the pair {1,
        // 2} expected from the check.
        writeFile(app + "/UpdateInfo.json", R"({"Version":1,"Hash":"h1"})");

        Hotfix hotfix(server.url("/res/"));
        QList<int> versions;
        QStringList events;
        connect(&hotfix, &Hotfix::checkResult, this, [&](const Hotfix::UpdateInfo &o, const Hotfix::UpdateInfo &n) {
            versions << o.Version << n.Version;
        });
        connect(&hotfix, &Hotfix::downloadProgress, this, [&](int v, const QString &m) { events << QString("%1 %2").arg(v).arg(m); });
        connect(&hotfix, &Hotfix::downloadCompletion, this, [&] { events << "done"; });
        connect(&hotfix, &Hotfix::error, this, [&](int, const QString &m) { events << "error " + m; });
        hotfix.check();
        QTRY_COMPARE_WITH_TIMEOUT(versions, (QList<int>{1, 2}), 10000);
        // The result arrives before the process has ended, and the same driver is to start the
        // next command.
        QTRY_VERIFY_WITH_TIMEOUT(!hotfix.isRunning(), 10000);
        hotfix.download();
        QTRY_COMPARE_WITH_TIMEOUT(events, (QStringList{"100 res/a.txt", "done"}), 10000);
        // A download only stages the file under the .hotfix name; the fix step further down puts
        // it in place.
        QCOMPARE(readFile(app + "/res/a.txt.hotfix"), content);

        // fix waits for the IDE to end; here for a process that has ended already.
        QProcess ended;
        ended.start("true");
        QVERIFY(ended.waitForFinished());
        // QProcess reports 0 once its process has ended, so the fallback number 999999 is what
        // gets passed.
        const qint64 gone = ended.processId() ? ended.processId() : 999999;
        QProcess fixer;
        fixer.setWorkingDirectory(app);
        // The updater is started directly for this step, with the program folder as its working
        // directory.
        fixer.start(updater, {"-cmd", "fix", "-ppid", QString::number(gone > 0 ? gone : 999999), "-ppfp", "", "-pack", "true", "-ui", "true"});
        QVERIFY(fixer.waitForFinished(20000));
        QCOMPARE(readFile(app + "/res/a.txt"), content);
        Hotfix::UpdateInfo installed;
        QVERIFY(Hotfix::readUpdateInfo(app + "/UpdateInfo.json", installed));
        // The fix also brings the installed UpdateInfo.json to the new version.
        QCOMPARE(installed.Version, 2);

        // A listed name outside the program folder is refused, and nothing is staged.
        server.setBody("/res/UpdateInfo.json", QJsonDocument(QJsonObject{
            {"Version", 3}, {"Files", QJsonObject{{"../escape.txt", digest}}}}).toJson());
        events.clear();
        // "done" can arrive while the updater is still closing down, so wait for its end before
        // the next download.
        QTRY_VERIFY_WITH_TIMEOUT(!hotfix.isRunning(), 10000);
        hotfix.download();
        QTRY_COMPARE_WITH_TIMEOUT(events.size(), 1, 10000);
        // The wording shows that the entry itself was refused, as opposed to a download that
        // failed.
        QVERIFY(events.at(0).startsWith("error refused file entry"));
        QVERIFY(!QFile::exists(app + "/../escape.txt.hotfix"));
        // Files left here would be taken for an installed version by the next run.
        QDir(app + "/res").removeRecursively();
        QFile::remove(app + "/UpdateInfo.json");
        Config::setString(Hotfix::kUpdaterPathKey, QStringLiteral(KT_TEST_SOURCE_DIR "/fake_updater.py"));
    }

    void stagedUpdaterFiles()
    {
        // The program folder lies one level down, so a file can be outside it and still vanish
        // with the temporary directory.
        QTemporaryDir app;
        const QString folder = app.filePath("program");
        QDir().mkpath(folder + "/sub");
        // Entries under "Updater" are checked by MD5, unlike the SHA-256 of the "Files" entries
        // above.
        auto md5 = [](const QByteArray &b) { return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex()); };
        writeFile(folder + "/tool.exe", "old tool");
        writeFile(folder + "/tool.exe.hotfix", "new tool");
        writeFile(folder + "/sub/lib.dll.hotfix", "new lib");
        writeFile(folder + "/bad.exe", "old bad");
        writeFile(folder + "/bad.exe.hotfix", "tampered");
        writeFile(app.filePath("outside.hotfix"), "escape");
        writeFile(folder + "/notstaged.exe", "keep");
        // The keys name staged files. Both entries for outside.hotfix, one relative and one
        // absolute, carry the right digest, so nothing but the path can keep them from being
        // applied. The last entry has a right digest too, but its name lacks the .hotfix ending.
        const QJsonObject updater{{"tool.exe.hotfix", md5("new tool")},
                                  {"sub/lib.dll.hotfix", md5("new lib")},
                                  {"bad.exe.hotfix", md5("what was meant")},
                                  {"../outside.hotfix", md5("escape")},
                                  {app.filePath("outside.hotfix"), md5("escape")},
                                  {"notstaged.exe", md5("keep")}};
        writeFile(folder + "/UpdateInfo.json", QJsonDocument(QJsonObject{{"Version", 1}, {"Updater", updater}}).toJson());

        // With round brackets this line would declare a function; the braces make it an object.
        Hotfix hotfix{QString()};
        hotfix.fixUpdaterIn(folder);
        QCOMPARE(readFile(folder + "/tool.exe"), QByteArray("new tool"));
        // The staged copy must be gone once it has replaced the old file.
        QVERIFY(!QFile::exists(folder + "/tool.exe.hotfix"));
        // No lib.dll existed before, so a staged file must also work where there is nothing to
        // replace.
        QCOMPARE(readFile(folder + "/sub/lib.dll"), QByteArray("new lib"));
        // A wrong digest leaves both files as they were.
        QCOMPARE(readFile(folder + "/bad.exe"), QByteArray("old bad"));
        QVERIFY(QFile::exists(folder + "/bad.exe.hotfix"));
        // Names that leave the program folder are refused.
        QVERIFY(QFile::exists(app.filePath("outside.hotfix")));
        QVERIFY(!QFile::exists(app.filePath("outside")));
        QCOMPARE(readFile(folder + "/notstaged.exe"), QByteArray("keep"));
    }
};

// Creates a QCoreApplication, which the event loop, the child processes and applicationDirPath()
// need, and requires no display.
QTEST_GUILESS_MAIN(TestHotfix)
#include "test_hotfix.moc"
