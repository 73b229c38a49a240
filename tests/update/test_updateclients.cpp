// The update clients against a local https update service: the version query and its
// reply, the release download and how it takes the place of the old file, and the HTTP
// request and download objects underneath.
#include "UpdateServer.h"
#include "common/Config.h"
#include "app/core/StaticTables.h"
#include "device/update/UpdateTables.h"
#include "device/update/AppDownloader.h"
#include "device/update/DownloadCheck.h"
#include "device/update/FirmwareStore.h"
#include "device/update/HttpDownload.h"
#include "device/update/HttpRequest.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

using namespace update;

namespace {
QByteArray json(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// No folders are made here, so the parent must already exist; cases that write deeper call mkpath
// first.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The text for an unreadable file differs from every content the cases expect, so a file that was
// lost fails a comparison instead of passing as empty.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The error id has two values of the test's own: -1 when no end was reported in time and -2 when
// more than one was. The cases expect 0 for a cycle without error and 1 for a failed one.
struct Outcome {
    int errorId = -1;
    QString text;
    bool newer = false;
    VersionReply reply;
};

// Runs one check from the query to the end of a possible download. The wait counts only signals
// sent after it has begun, so the downloader must report its end from the event loop and not from
// within checkVersion.
Outcome runCycle(AppDownloader &d, int waitMs = 15000)
{
    QSignalSpy spy(&d, &AppDownloader::finished);
    d.checkVersion();
    Outcome out;
    if (!spy.wait(waitMs))
        return out;
    // The error id and its text are the second and third arguments of the signal; the first is not
    // looked at.
    out.errorId = spy.at(0).at(1).toInt();
    out.text = spy.at(0).at(2).toString();
    out.newer = d.newerFound();
    out.reply = d.reply;
    // Exactly one end per cycle.
    QTest::qWait(50);
    // The short pause above gives a second, unwanted signal time to arrive. Overwriting the id
    // makes every caller that compares it fail.
    if (spy.count() != 1)
        out.errorId = -2;
    return out;
}

// Stands for a check that rejects a completely received file. Its own reason is not what the user
// gets to see: the case using it expects the general text for a failed file check.
class RefuseAll : public DownloadCheck
{
public:
    bool accepts(const QString &, QString *reason) const override
    {
        *reason = QStringLiteral("wrong model");
        return false;
    }
};

// Listening without a port number lets the system pick a free one. Once the probe is closed
// nothing answers there, so a connection is refused quickly instead of running into a time-out.
QString closedPortBase()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("https://127.0.0.1:%1").arg(port);
}
} // namespace

// All cases share one server, and the answers set on it stay for the rest of the run. Each case
// therefore uses an app id or path of its own, while the release file is served to all that need a
// good download.
class TestUpdateClients : public QObject
{
    Q_OBJECT

    UpdateServer *server = nullptr;
    QTemporaryDir dir;
    // The content is 8 + 5000 = 5008 bytes long; the download case relies on it being shorter than
    // the file it replaces.
    QByteArray release = QByteArray("RELEASE-") + QByteArray(5000, 'r');

private slots:
    void initTestCase()
    {
        server = new UpdateServer;
        QVERIFY2(server->isReady(), qPrintable(server->error()));
        writeFile(dir.filePath("release.bin"), release);
        // The file has to be written before it is served, and it must stay unchanged because later
        // cases compare their downloads with it.
        server->setFile("/files/release.bin", dir.filePath("release.bin"));
    }

    void cleanupTestCase() { delete server; }

    void versionQuery_data()
    {
        QTest::addColumn<QString>("appId");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("localVersion");
        QTest::addColumn<int>("errorId");
        QTest::addColumn<QString>("errorText");
        QTest::addColumn<bool>("downloaded");
        QTest::addColumn<int>("forced");

        const QString url = QStringLiteral("/files/release.bin");
        // Builds a reply that offers a release. The server's address is known here because data
        // functions run after initTestCase.
        auto rel = [&](const QString &version, const QJsonValue &update) {
            QJsonObject o{{"state", 1}, {"appname", "x"}, {"appversion", version}, {"appurl", server->url(url)},
                          {"content", "新"}, {"en_content", "new"}};
            // Only an undefined value leaves the key out. QJsonValue() is null and not undefined,
            // so the rows that pass it send "update": null and expect it to read as 0.
            if (!update.isUndefined())
                o.insert("update", update);
            return json(o);
        };
        // With the missing local version taken as 0.0.0, even 0.0.1 is newer and is downloaded.
        QTest::newRow("empty local version counts as 0.0.0, update as number reads 0")
            << "com.a" << rel("0.0.1", 1) << "" << 0 << "" << true << 0;
        // 2.0.0 is newer than 1.9.9 because the first part decides, although the later parts are
        // smaller.
        QTest::newRow("update as text reads its number") << "com.b" << rel("2.0.0", "1") << "1.9.9" << 0 << ""
                                                         << true << 1;
        QTest::newRow("equal versions: nothing to do") << "com.c" << rel("1.2.0", QJsonValue()) << "1.2.0" << 0 << ""
                                                       << false << 0;
        QTest::newRow("older release") << "com.d" << rel("1.1.9", QJsonValue()) << "1.2.0" << 0 << "" << false << 0;
        QTest::newRow("no release") << "com.e" << json({{"state", 0}, {"msg", "none"}}) << "1.0" << 0 << "" << false
                                    << 0;
        // A high version alone must not start a download: without a state the reply counts as no
        // release, and that is not an error.
        QTest::newRow("state missing") << "com.f" << json({{"appversion", "9.9.9"}}) << "1.0" << 0 << "" << false << 0;
        // The reply breaks off after a comma. Such an answer is an error of its own kind, told
        // apart from a network failure by its text.
        QTest::newRow("bad json") << "com.g" << QByteArray("{\"state\":1,") << "1.0" << 1 << "数据解析错误" << false
                                  << 0;
    }

    void versionQuery()
    {
        QFETCH(QString, appId);
        QFETCH(QByteArray, reply);
        QFETCH(QString, localVersion);
        QFETCH(int, errorId);
        QFETCH(QString, errorText);
        QFETCH(bool, downloaded);
        QFETCH(int, forced);

        // The server finds its answers by the path together with the query, so the string set here
        // must match the request exactly.
        const QString path = "/app/version?appid=" + appId;
        server->setBody(path, reply);
        // Neither of the two folders above the target exists yet, so a successful cycle has to
        // make them.
        const QString target = dir.filePath(appId + "/sub/UPDATE.bin");
        AppDownloader d(target, appId, localVersion);
        d.setServiceBase(server->base());
        const Outcome out = runCycle(d);
        QCOMPARE(out.errorId, errorId);
        QCOMPARE(out.text, errorText);
        QCOMPARE(out.newer, downloaded);
        // The reply is compared in the rows without a download too, where its update value must be
        // 0.
        QCOMPARE(out.reply.update, forced);
        QCOMPARE(QFile::exists(target), downloaded);
        if (downloaded)
            QCOMPARE(readFile(target), release);
        // Shows that the query really went out, which the rows ending without a download would
        // otherwise not prove.
        QVERIFY(server->requests().contains(path));
        // The private download folder holds nothing once the cycle is over.
        if (downloaded)
            QVERIFY(!QFile::exists(d.temporaryPath()));
    }

    void queryFollowsRedirect()
    {
        // The redirect target is given without a host, so it has to be resolved against the
        // address that was asked first.
        server->setRoute("/app/version?appid=moved", QJsonObject{{"redirect", "/elsewhere?appid=moved"}});
        server->setBody("/elsewhere?appid=moved",
                        json({{"state", 1}, {"appversion", "3.0"}, {"appurl", server->url("/files/release.bin")}}));
        const QString target = dir.filePath("moved.bin");
        AppDownloader d(target, "moved", "2.0");
        d.setServiceBase(server->base());
        const Outcome out = runCycle(d);
        QCOMPARE(out.errorId, 0);
        QVERIFY(out.newer);
        QCOMPARE(out.reply.appVersion, QString("3.0"));
        QCOMPARE(readFile(target), release);
    }

    void networkErrors_data()
    {
        // An empty base means the running test server; the other rows bring an address at which no
        // service answers.
        QTest::addColumn<QString>("base");
        QTest::addColumn<QJsonObject>("route");
        QTest::newRow("refused connection") << closedPortBase() << QJsonObject();
        QTest::newRow("404") << QString() << QJsonObject{{"status", 404}, {"body", "gone"}};
        QTest::newRow("plain http is never asked") << QString("http://127.0.0.1:1") << QJsonObject();
    }

    void networkErrors()
    {
        QFETCH(QString, base);
        QFETCH(QJsonObject, route);
        // The row name becomes part of a query, so its blanks are replaced to keep the requested
        // path equal to the one set on the server.
        const QString appId = QStringLiteral("net.%1").arg(QTest::currentDataTag()).replace(' ', '_');
        if (!route.isEmpty())
            server->setRoute("/app/version?appid=" + appId, route);
        AppDownloader d(dir.filePath("never.bin"), appId, "1.0");
        d.setServiceBase(base.isEmpty() ? server->base() : base);
        const Outcome out = runCycle(d);
        QCOMPARE(out.errorId, 1);
        // A refused connection, an HTTP error status and a refused scheme all give the same id and
        // text, so the caller cannot tell them apart.
        QCOMPARE(out.text, QString("网络错误"));
        QVERIFY(!QFile::exists(dir.filePath("never.bin")));
    }

    void stalledServiceEndsWithinTheTimeout()
    {
        server->setRoute("/app/version?appid=stall", QJsonObject{{"stall", 20}});
        AppDownloader d(dir.filePath("stall.bin"), "stall", "1.0");
        d.setServiceBase(server->base());
        // The time-out has to be set before the cycle starts. At 500 ms it leaves a wide margin
        // below the 8 seconds allowed further down.
        d.setStallTimeout(500);
        QElapsedTimer clock;
        clock.start();
        const Outcome out = runCycle(d, 10000);
        QCOMPARE(out.errorId, 1);
        QCOMPARE(out.text, QString("网络错误"));
        // The limit lies below the 10 seconds that runCycle waits, so an end that comes too late
        // is still caught and is reported with its elapsed time.
        QVERIFY2(clock.elapsed() < 8000, qPrintable(QString::number(clock.elapsed())));

        // The request object itself names the time-out, which the update dialog retries on.
        HttpRequest *request = createHttpRequest();
        // The parent takes ownership, so the request is deleted with the test object and not at
        // the end of this function.
        request->setParent(this);
        request->stallTimeoutMs = 300;
        request->url = server->url("/app/version?appid=stall");
        QSignalSpy spy(request, &HttpRequest::finished);
        request->get();
        QVERIFY(spy.wait(8000));
        // The downloader reports only id 1 and a general text. The code that names the time-out
        // has to be read from the request's response.
        QCOMPARE(request->response->errorCode, int(QNetworkReply::TimeoutError));
    }

    void failedDownloadsKeepTheOldFile_data()
    {
        // An empty route means that the good release file is downloaded, so that only the digest
        // or the check can make the row fail.
        QTest::addColumn<QJsonObject>("fileRoute");
        QTest::addColumn<QString>("sha256");
        QTest::addColumn<bool>("refuseAll");
        QTest::addColumn<QString>("errorText");
        QTest::newRow("truncated") << QJsonObject{{"body", QString(4000, 'x')}, {"truncate", 1000}} << "" << false
                                   << "网络错误";
        QTest::newRow("file missing on the service") << QJsonObject{{"status", 404}} << "" << false << "网络错误";
        // The text has the 64 hex digits of a SHA-256 value, so it is refused for not matching and
        // not for its form.
        QTest::newRow("digest differs") << QJsonObject() << QString(64, 'a') << false << "文件校验错误";
        QTest::newRow("check refuses the file") << QJsonObject() << "" << true << "文件校验错误";
    }

    void failedDownloadsKeepTheOldFile()
    {
        QFETCH(QJsonObject, fileRoute);
        QFETCH(QString, sha256);
        QFETCH(bool, refuseAll);
        QFETCH(QString, errorText);

        const QString tag = QString(QTest::currentDataTag()).replace(' ', '_');
        QString fileUrl = server->url("/files/release.bin");
        if (!fileRoute.isEmpty()) {
            server->setRoute("/files/" + tag, fileRoute);
            fileUrl = server->url("/files/" + tag);
        }
        QJsonObject reply{{"state", 1}, {"appversion", "5.0"}, {"appurl", fileUrl}};
        // Without a digest the key is left out altogether, so that the other rows do not fail on a
        // comparison with an empty one.
        if (!sha256.isEmpty())
            reply.insert("sha256", sha256);
        server->setBody("/app/version?appid=" + tag, json(reply));

        const QString target = dir.filePath(tag + ".bin");
        // The old file must exist beforehand: the point of the case is that it survives with its
        // content, not just that no new one appears.
        writeFile(target, "OLD FIRMWARE");
        AppDownloader d(target, tag, "4.0");
        d.setServiceBase(server->base());
        // The downloader takes ownership of the check, which has to be set before the cycle
        // starts.
        if (refuseAll)
            d.setCheck(std::make_unique<RefuseAll>());
        const Outcome out = runCycle(d);
        QCOMPARE(out.errorId, 1);
        QCOMPARE(out.text, errorText);
        QCOMPARE(readFile(target), QByteArray("OLD FIRMWARE"));
    }

    void matchingDigestReplacesTheFile()
    {
        writeFile(dir.filePath("digest-target.bin"), "OLD");
        // The digest is sent in upper case and must still match, so the comparison may not depend
        // on the case of the letters.
        server->setBody("/app/version?appid=digest",
                        json({{"state", 1}, {"appversion", "5.0"}, {"appurl", server->url("/files/release.bin")},
                              {"sha256", fileSha256(dir.filePath("release.bin")).toUpper()}}));
        AppDownloader d(dir.filePath("digest-target.bin"), "digest", "4.0");
        d.setServiceBase(server->base());
        const Outcome out = runCycle(d);
        QCOMPARE(out.errorId, 0);
        QCOMPARE(readFile(dir.filePath("digest-target.bin")), release);
    }

    void unwritableTargetIsAFileError_data()
    {
        QTest::addColumn<QString>("target");
        // A target whose folder would have to be a file: nothing can be written there.
        QTest::newRow("folder is a file") << "plainfile/UPDATE.bin";
        // A target that cannot be removed: a folder with a file in it stands there.
        QTest::newRow("target is a folder") << "busy/UPDATE.bin";
    }
    // Both obstacles are set up for each row, and the row's target decides which one is met. The
    // setup can be repeated, since mkpath also succeeds on a folder that is already there.
    void unwritableTargetIsAFileError()
    {
        QFETCH(QString, target);
        writeFile(dir.filePath("plainfile"), "x");
        QVERIFY(QDir().mkpath(dir.filePath("busy/UPDATE.bin")));
        // The file inside keeps the folder from being removed as an empty one, and its content
        // shows afterwards that it was not touched.
        writeFile(dir.filePath("busy/UPDATE.bin/inside"), "kept");
        server->setBody("/app/version?appid=unwritable",
                        json({{"state", 1}, {"appversion", "5.0"}, {"appurl", server->url("/files/release.bin")}}));
        AppDownloader d(dir.filePath(target), "unwritable", "4.0");
        d.setServiceBase(server->base());
        const Outcome out = runCycle(d);
        QCOMPARE(out.errorId, 1);
        // The error id is the same as for a network failure, so only the text tells that the
        // download worked and putting the file in place did not.
        QCOMPARE(out.text, QString("文件操作错误"));
        // The checked download stays, also once the downloader is gone; what stood there too.
        const QString kept = d.temporaryPath();
        // The full release must still be in the temporary file, so a failed replacement does not
        // cost the finished download.
        QCOMPARE(readFile(kept), release);
        QCOMPARE(readFile(dir.filePath("busy/UPDATE.bin/inside")), QByteArray("kept"));
        // The downloader leaves this file behind, so the test clears it away. The file goes first
        // because rmdir removes only an empty folder.
        QFile::remove(kept);
        QDir().rmdir(QFileInfo(kept).absolutePath());
    }

    void twoCyclesUseTwoTemporaryFiles()
    {
        server->setBody("/app/version?appid=twice",
                        json({{"state", 1}, {"appversion", "5.0"}, {"appurl", server->url("/files/release.bin")}}));
        // The local version stays at 4.0 for the life of the object, so 5.0 is newer in the second
        // cycle as well and is downloaded again over the first result.
        AppDownloader d(dir.filePath("twice.bin"), "twice", "4.0");
        d.setServiceBase(server->base());
        QCOMPARE(runCycle(d).errorId, 0);
        // The path has to be saved here, because the next cycle gives the downloader a new one.
        const QString first = d.temporaryPath();
        QCOMPARE(runCycle(d).errorId, 0);
        QVERIFY(!first.isEmpty());
        QVERIFY(d.temporaryPath() != first);
        // Private to this object, not the shared download folder.
        QVERIFY(!d.temporaryPath().startsWith(kDownloadDir()));
    }

    void downloadObject()
    {
        HttpDownload *download = createHttpDownload();
        download->setParent(this);
        // One object serves four starts in a row, and the spy counts through all of them. The
        // total at the end shows that each start reported exactly one end.
        QSignalSpy finished(download, &HttpDownload::finished);
        QSignalSpy progress(download, &HttpDownload::downloadProgress);

        // A local file that cannot be made: an error at once, and no transfer.
        writeFile(dir.filePath("blocker"), "x");
        // A regular file stands where the folder would have to be, so the target cannot be opened.
        // The error must still arrive after start has returned, because the wait below misses
        // anything sent earlier.
        download->start(server->url("/files/release.bin"), dir.filePath("blocker/out.bin"));
        QVERIFY(finished.wait(5000));
        QCOMPARE(download->errorCode, int(HttpDownload::kFileError));

        // The next start begins without the old error; a missing folder is made first, and a
        // redirect delivers the final body, replacing a longer file rather than appending.
        server->setRoute("/moved.bin", QJsonObject{{"redirect", "/files/release.bin"}});
        const QString target = dir.filePath("new/folder/out.bin");
        QDir().mkpath(dir.filePath("new/folder"));
        // The old content is 20000 bytes against 5008 new ones. Appending would give 25008 bytes,
        // and writing over it without cutting it would leave 14992 old bytes at the end; the
        // comparison catches both.
        writeFile(target, QByteArray(20000, 'o'));
        download->start(server->url("/moved.bin"), target);
        QVERIFY(finished.wait(10000));
        QCOMPARE(download->errorCode, 0);
        QCOMPARE(readFile(target), release);
        QVERIFY(!progress.isEmpty());
        // The last report must count the 5008 bytes of the final body, so what the redirect itself
        // delivered may not be included.
        QCOMPARE(progress.last().at(0).toLongLong(), qlonglong(release.size()));

        // A failed transfer leaves the file it was to replace untouched.
        server->setRoute("/short.bin", QJsonObject{{"body", QString(3000, 's')}, {"truncate", 100}});
        download->start(server->url("/short.bin"), target);
        QVERIFY(finished.wait(10000));
        // Only a positive code is asked for, since the exact network error for a broken transfer
        // is not what this case is about.
        QVERIFY(download->errorCode > 0);
        // The target still holds the release from the second start, so a partial body must not
        // have reached it.
        QCOMPARE(readFile(target), release);

        // Plain http is refused before anything is sent.
        download->start(QStringLiteral("http://127.0.0.1:1/x"), target);
        QVERIFY(finished.wait(5000));
        // The scheme itself is named as the error. A connection attempt to that address would have
        // ended with a different code.
        QCOMPARE(download->errorCode, int(QNetworkReply::ProtocolUnknownError));
        QCOMPARE(finished.count(), 4);
    }

    // The type becomes a folder name in a path, so anything that could lead out of the firmware
    // folder, leave the name empty or put a blank in it must be refused.
    void storePaths_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("valid");
        QTest::newRow("model name") << "TN7757" << true;
        QTest::newRow("parent folder") << "../x" << false;
        QTest::newRow("absolute") << "/etc" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << "TN 7757" << false;
    }

    void storePaths()
    {
        QFETCH(QString, type);
        QFETCH(bool, valid);
        const QString path = storedFirmwareFile(dir.path(), type);
        if (!valid) {
            // A refused type gives an empty path, which a caller has to test for before using it.
            QVERIFY(path.isEmpty());
            return;
        }
        QCOMPARE(path, QStringLiteral("%1/firmwares/fabrik/%2/UPDATE.bin").arg(dir.path(), type));
        // Asking for the path also makes the folder, so that a download can be written there at
        // once. The file itself is not expected to exist.
        QVERIFY(QDir(dir.filePath("firmwares/fabrik/" + type)).exists());
    }
};

// The update clients need an event loop for their network work but no windows, so the tests run on
// a plain core application without a display.
QTEST_GUILESS_MAIN(TestUpdateClients)
#include "test_updateclients.moc"
