// The update dialog and the firmware upgrade dialog against the local https update service:
// what each shows for each answer, what is stored where, and what the user's choices keep.
#include "UpdateServer.h"
#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "app/core/Language.h"
#include "app/core/StaticTables.h"
#include "device/update/UpdateTables.h"
#include "app/core/TRText.h"
#include "app/host/BlockIdeDeviceHost.h"
#include "common/WindowRequests.h"
#include "device/LinkServices.h"
#include "device/update/AppDownloader.h"
#include "device/update/FirmwareStore.h"
#include "device/update/Hotfix.h"
#include "device/update/HttpRequest.h"
#include "device/updateui/FWUpgradeDialog.h"
#include "device/updateui/UpgradeDialog.h"
#include "common/widgets/NotificationWidget.h"
#include "../window/ModalDriver.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

namespace {
QByteArray json(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Creates missing parent folders first, so callers can name store paths that do not exist yet. A
// failed QVERIFY leaves only this helper: the test is marked failed, but its remaining lines still
// run.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// An unreadable file yields a marker rather than empty bytes, so a comparison can tell a missing
// file from an empty one and a polling check can start before the file exists.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A controller firmware image: version bytes (patch, minor, major, letter) and project id at
// the given offsets.
QByteArray firmwareImage(int versionOffset, int idOffset, const QByteArray &version, const QByteArray &projectId)
{
    // The 0xEE filler keeps the bytes outside the two fields non-zero. Both replacements put in as
    // many bytes as they take out, so the image stays 2048 bytes long.
    QByteArray image(2048, '\xEE');
    image.replace(versionOffset, 4, version);
    QByteArray id = projectId;
    // The id field is 20 bytes, padded with zeros: "TN7757" gets 14 of them. An id longer than 20
    // bytes must not be passed, because the replacement would then no longer match the field's
    // size.
    id.append(QByteArray(20 - id.size(), '\0'));
    image.replace(idOffset, 20, id);
    return image;
}

// Joins the non-empty label texts of the current toast with '|'. Without a toast the result is a
// null string, which compares equal to "", so an expected "" also means that no message is up.
QString toastText()
{
    NotificationWidget *t = NotificationWidget::current();
    if (!t)
        return QString();
    QStringList texts;
    for (QLabel *label : t->findChildren<QLabel *>())
        if (!label->text().isEmpty())
            texts << label->text();
    return texts.join('|');
}

// Stands in for the browser: QDesktopServices calls open() by its name, so it has to stay a slot,
// and the test can count and compare the addresses instead of leaving the program.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};
} // namespace

class TestUpdateDialogs : public QObject
{
    Q_OBJECT
    UpdateServer *server = nullptr;
    // Holds the updater plan, the updater's argument log and the firmware files to be served. It
    // is deleted together with the test object.
    QTemporaryDir dir;
    UrlRecorder urls;
    QWidget host;  // the window toasts slide into
    // Route of the application query, used both to set the server's answer and to look the query
    // up among the received requests.
    const QString appId = "/app/version?appid=com.korvanite.brikka.pro";

    // Builds a release answer with different notes for each language, so a test can tell which one
    // was chosen. The optional update value "1" marks a forced release; when empty, the field is
    // left out altogether.
    QJsonObject release(const QString &version, const QString &update = QString())
    {
        QJsonObject o{{"state", 1}, {"appversion", version}, {"appurl", server->url("/releases/" + version)},
                      {"content", "简体说明"}, {"en_content", "English notes"}, {"ftzw_content", "繁體說明"}};
        if (!update.isEmpty())
            o.insert("update", update);
        return o;
    }

    // A dialog whose check has run to its end (the application query answered, the
    // updater finished).
    UpgradeDialog *checkedDialog(QWidget *parent)
    {
        // The parent owns the dialog, so a test's local parent widget also ends the dialog's life
        // when the test returns.
        auto *dialog = new UpgradeDialog(parent);
        dialog->setStallTimeout(1500);
        // The wait below tests its condition at once, so it relies on the first query being a
        // child of the dialog by the time this call returns.
        dialog->startCheck();
        // Each query and firmware download is the dialog's child until its answer is handled.
        QTest::qWaitFor(
            [dialog] {
                return !dialog->findChild<update::HttpRequest *>(QString(), Qt::FindDirectChildrenOnly)
                       && !dialog->findChild<update::AppDownloader *>(QString(), Qt::FindDirectChildrenOnly);
            },
            10000);
        // Neither wait's result is looked at: if one times out, the dialog is returned as it is
        // and the caller's own checks decide. The fixed pause afterwards lets events that are
        // still queued reach the dialog.
        QTest::qWaitFor([dialog] { return !dialog->hotfix()->isRunning(); }, 10000);
        QTest::qWait(300);
        return dialog;
    }

    QString notes(UpgradeDialog *d)
    {
        // The notes label is the one with the minimum height of 180.
        for (QLabel *l : d->findChildren<QLabel *>())
            if (l->minimumHeight() == 180)
                return l->text();
        return "<none>";
    }

    // Prepares a run of the fake updater: the plan names the file where it logs its arguments and
    // the bytes it answers with. The frames are stored as hex because a JSON string cannot carry
    // arbitrary bytes.
    void setUpdaterPlan(const QByteArray &frames)
    {
        const QString plan = dir.filePath("plan.json");
        writeFile(plan, QJsonDocument(QJsonObject{{"argv_log", dir.filePath("argv.txt")},
                                                  {"chunks", QJsonArray{QString::fromLatin1(frames.toHex())}}})
                            .toJson());
        Config::setString(update::Hotfix::kUpdaterPathKey, QStringLiteral(KT_TEST_SOURCE_DIR "/fake_updater.py"));
        // Storing the path is not enough: the test must assign m_plan to the dialog's
        // hotfix()->url before startCheck(), since that is how the plan reaches the updater.
        m_plan = plan;
    }
    QString m_plan;

private slots:
    // Runs once before the tests and their data functions, so the data functions may already use
    // the server's addresses and the translated texts. If a check fails here, Qt Test runs none of
    // the tests.
    void initTestCase()
    {
        BlockIdeDeviceHost::install();
        TRText::instance()->init();
        // The device dialogs read their key texts through the language the program installs.
        installInterfaceLanguage(Language::instance());
        device::LinkServices::install();
        host.resize(900, 700);
        host.show();
        sPopupParent = &host;
        server = new UpdateServer;
        QVERIFY2(server->isReady(), qPrintable(server->error()));
        // The service address is known only once the server is up, so it goes into the
        // configuration after the readiness check and before the first dialog is made.
        Config::setString(CONFIG_ID_UPDATE_SERVICE_BASE, server->base());
        QDesktopServices::setUrlHandler("https", &urls, "open");
    }

    // The URL handler is taken back while the recorder still exists. The firmware folder beside
    // the executable is removed whole, because the tests write there and not only into the
    // temporary folder.
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler("https");
        QDir(QCoreApplication::applicationDirPath() + "/firmwares").removeRecursively();
        delete server;
    }

    // Runs before each test and each data row, so an ignored version or a route from one cannot
    // decide the next. The controller type in CommonHelper is not reset; tests that depend on it
    // set it themselves.
    void init()
    {
        server->clearRoutes();
        Config::setStringList("app_upgrade.ignore_version", {});
        Config::setString("hotfix.ignore_version", "");
        // Points at a file that does not exist, so no updater runs unless a test calls
        // setUpdaterPlan() afterwards.
        Config::setString(update::Hotfix::kUpdaterPathKey, dir.filePath("no-updater"));
        urls.opened.clear();
    }

    // main() sets the program's own version to 2.5.7, so 9.0.0 counts as newer. Mode 1 is the
    // application release, in contrast to mode 2 for a resource set.
    void newerReleaseShowsTheDialog()
    {
        server->setBody(appId, json(release("9.0.0")));
        QWidget parent;
        UpgradeDialog *dialog = checkedDialog(&parent);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->mode(), 1);
        QCOMPARE(dialog->findChild<QPushButton *>("UpgradeDialog_ok")->isVisible(), true);
        QCOMPARE(dialog->findChild<QPushButton *>("UpgradeDialog_close")->isVisible(), false);
        QCOMPARE(notes(dialog), QString("English notes"));
        QVERIFY(server->requests().contains(appId));

        // Download opens the release's address; nothing is installed from here.
        QTest::mouseClick(dialog->findChild<QPushButton *>("UpgradeDialog_ok"), Qt::LeftButton);
        QCOMPARE(urls.opened, QList<QUrl>{QUrl(server->url("/releases/9.0.0"))});
    }

    // Both conditions meet here, the forced mark and an entry in the ignore list, and the list
    // wins: no window appears and no address is opened.
    void ignoredReleaseStaysHiddenEvenWhenForced()
    {
        Config::setStringList("app_upgrade.ignore_version", {"9.0.0"});
        server->setBody(appId, json(release("9.0.0", "1")));
        QWidget parent;
        UpgradeDialog *dialog = checkedDialog(&parent);
        QVERIFY(!dialog->isVisible());
        QVERIFY(urls.opened.isEmpty());
    }

    void forcedReleaseCannotBePutOff()
    {
        server->setBody(appId, json(release("9.1.0", "1")));
        QWidget parent;
        UpgradeDialog *dialog = checkedDialog(&parent);
        QVERIFY(dialog->isVisible());
        // The address has been opened once although no button was clicked. With both buttons
        // disabled, the user can neither put the release off nor start it a second time.
        QCOMPARE(urls.opened.size(), 1);
        QVERIFY(!dialog->findChild<QPushButton *>("UpgradeDialog_cancel")->isEnabled());
        QVERIFY(!dialog->findChild<QPushButton *>("UpgradeDialog_ok")->isEnabled());
    }

    void ignoringAVersionTwiceKeepsItOnce()
    {
        server->setBody(appId, json(release("9.2.0")));
        QWidget parent;
        UpgradeDialog *dialog = checkedDialog(&parent);
        QVERIFY(dialog->isVisible());
        dialog->findChild<QCheckBox *>()->setChecked(true);
        for (int i = 0; i < 2; ++i) {
            // Cancel hides the dialog, so it is shown again for the second round. The tick stays
            // set, which makes the same version go through the ignore path twice.
            dialog->show();
            QTest::mouseClick(dialog->findChild<QPushButton *>("UpgradeDialog_cancel"), Qt::LeftButton);
            QVERIFY(!dialog->isVisible());
        }
        QCOMPARE(Config::getStringList("app_upgrade.ignore_version"), QStringList{"9.2.0"});
    }

    void answersWithoutARelease_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("notesKey");
        QTest::newRow("not valid JSON") << QByteArray("{{") << "k_upgrade_detection_error";
        QTest::newRow("same version, no updater") << json(release(QCoreApplication::applicationVersion()))
                                                  << "k_upgrade_no_update_needed";
        // State 0 gives the dialog no release to compare, so the notes keep the text of the
        // running check instead of changing to "no update needed".
        QTest::newRow("no release at all") << json({{"state", 0}}) << "k_upgrade_detecting";
    }

    void answersWithoutARelease()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, notesKey);
        server->setBody(appId, reply);
        QWidget parent;
        UpgradeDialog *dialog = checkedDialog(&parent);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(notes(dialog), TRText::instance()->text(notesKey));
    }

    void stalledQueryArmsTheRetry()
    {
        // The server holds its answer back for longer than the 300 ms the dialog is willing to
        // wait. Only the armed timer and its interval are checked; the retry itself is not
        // awaited.
        server->setRoute(appId, QJsonObject{{"stall", 10}});
        QWidget parent;
        auto *dialog = new UpgradeDialog(&parent);
        dialog->setStallTimeout(300);
        dialog->startCheck();
        QTRY_VERIFY_WITH_TIMEOUT(dialog->retryTimer()->isActive(), 8000);
        QCOMPARE(dialog->retryTimer()->interval(), UpgradeDialog::kRetryMs);
        QVERIFY(!dialog->isVisible());
    }

    void resourceSets_data()
    {
        QTest::addColumn<QString>("appVersion");
        QTest::addColumn<int>("installed");
        QTest::addColumn<int>("offered");
        QTest::addColumn<QString>("ignored");
        QTest::addColumn<bool>("shown");
        // A set counts only when its AppVersion equals the running program's version. An ignored
        // number hides sets up to and including itself: with 4 offered, "4" hides it and "3" does
        // not.
        const QString own = QCoreApplication::applicationVersion();
        QTest::newRow("newer set") << own << 3 << 4 << "" << true;
        QTest::newRow("ignored up to the offered one") << own << 3 << 4 << "4" << false;
        QTest::newRow("ignored one below") << own << 3 << 4 << "3" << true;
        QTest::newRow("same version") << own << 4 << 4 << "" << false;
        QTest::newRow("set of another flowchart IDE") << "0.0.1" << 3 << 4 << "" << false;
    }

    void resourceSets()
    {
        QFETCH(QString, appVersion);
        QFETCH(int, installed);
        QFETCH(int, offered);
        QFETCH(QString, ignored);
        QFETCH(bool, shown);
        Config::setString("hotfix.ignore_version", ignored);
        server->setBody(appId, json(release(QCoreApplication::applicationVersion())));
        const QJsonObject check{{"cmd", "check_result"},
                                {"OldVersion", QJsonObject{{"Version", installed}, {"Hash", "old"}}},
                                {"NewVersion", QJsonObject{{"Version", offered}, {"Hash", "new"},
                                                           {"AppVersion", appVersion},
                                                           {"Description", QJsonObject{{"en", "resource notes"}}}}}};
        setUpdaterPlan(update::Hotfix::frame(check));

        QWidget parent;
        auto *dialog = new UpgradeDialog(&parent);
        // Must come before startCheck(), or the updater would be started without its plan.
        dialog->hotfix()->url = m_plan;
        dialog->startCheck();
        // The log file proves that the updater has started. Without this wait, the next one could
        // pass at once, because isRunning() is also false before the start.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath("argv.txt")), 8000);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->hotfix()->isRunning(), 8000);
        QTest::qWait(200);
        // Removes the log so that the next row waits for its own updater run and not for the trace
        // of this one.
        QFile::remove(dir.filePath("argv.txt"));
        QCOMPARE(dialog->isVisible(), shown);
        // Mode and notes do not depend on the ignored number. In the row with 3 installed, 4
        // offered and "4" ignored, the dialog stays hidden but has still switched to mode 2 with
        // the resource notes.
        if (appVersion == QCoreApplication::applicationVersion() && installed < offered) {
            QCOMPARE(dialog->mode(), 2);
            QCOMPARE(notes(dialog), QString("resource notes"));
        } else {
            QCOMPARE(dialog->mode(), 1);
            QCOMPARE(notes(dialog), TRText::instance()->text("k_upgrade_no_update_needed"));
        }
    }

    void updaterErrorIsShown()
    {
        server->setBody(appId, json(release(QCoreApplication::applicationVersion())));
        setUpdaterPlan(update::Hotfix::frame({{"errorId", 2}, {"errorMessage", "service down"}}));
        QWidget parent;
        auto *dialog = new UpgradeDialog(&parent);
        dialog->hotfix()->url = m_plan;
        dialog->startCheck();
        // The notes show a fixed text; the updater's own message, "service down", does not appear
        // in them.
        QTRY_COMPARE_WITH_TIMEOUT(notes(dialog), QString("热更新检测失败！"), 8000);
    }

    void controllerFirmwareIsStoredOnlyWhenItFits()
    {
        CommonHelper::instance()->type = 4;
        const QString code = controllerCodeOf(4);
        const QString target = CommonHelper::firmwarePath(4);
        QFile::remove(target);
        // The version's four bytes at 512 end where the id begins, at 516. Bytes 03 02 01 56 read
        // as patch 3, minor 2, major 1 and the letter V, matching the offered 1.2.3.
        writeFile(dir.filePath("fw4-good.bin"), firmwareImage(512, 516, QByteArray::fromHex("03020156"), code.toLatin1()));
        server->setFile("/fw/4-good.bin", dir.filePath("fw4-good.bin"));
        // Type 14's package is for another model: it is not stored.
        const QString target14 = CommonHelper::firmwarePath(14);
        writeFile(target14, "carried firmware");
        writeFile(dir.filePath("fw14-wrong.bin"), firmwareImage(512, 516, QByteArray::fromHex("09090956"), "SOMEOTHER"));
        server->setFile("/fw/14-wrong.bin", dir.filePath("fw14-wrong.bin"));
        server->setBody("/app/version?appid=" + code,
                        json({{"state", 1}, {"appversion", "1.2.3"}, {"appurl", server->url("/fw/4-good.bin")}}));
        server->setBody("/app/version?appid=" + controllerCodeOf(14),
                        json({{"state", 1}, {"appversion", "9.9.9"}, {"appurl", server->url("/fw/14-wrong.bin")}}));
        // Without an application release the update dialog has nothing to show, so the firmware
        // prompt is the only window this test has to deal with.
        server->setBody(appId, json({{"state", 0}}));

        ModalDriver driver;
        QString prompt;
        // The step must be queued before the check starts, because the prompt blocks its caller.
        // The driver's timer keeps polling meanwhile, clicks OK and stores the box's text in
        // prompt.
        driver.add(ModalDriver::clickBoxButton(QStringLiteral("OK"), &prompt));
        QWidget parent;
        auto *dialog = new UpgradeDialog(&parent);
        dialog->startCheck();
        QTRY_COMPARE_WITH_TIMEOUT(readFile(target), readFile(dir.filePath("fw4-good.bin")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), 5000);
        QCOMPARE(prompt, QString("控制器固件有更新,请更新至新的版本"));
        // A file that must stay unchanged offers nothing to wait for, so the rejected package gets
        // a fixed time in which a wrong write would show.
        QTest::qWait(500);
        QCOMPARE(readFile(target14), QByteArray("carried firmware"));

        // The prompt comes once per run.
        QFile::remove(target);
        // With the stored file gone, the second check downloads it again. The driver has no steps
        // left, so a second prompt would be closed and counted in unexpected(), which has to stay
        // 0.
        dialog->checkAllFirmware();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(target), 10000);
        QTest::qWait(300);
        QCOMPARE(driver.unexpected(), 0);
        QFile::remove(target);
        QFile::remove(target14);
    }

    // Firmware upgrade dialog --------------------------------------------------------------

    void firmwareDialogStoresACheckedDownload_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("toast");
        // Bytes 05 04 03 56 stand for version 3.4.5, the one the server offers. The next row
        // differs only in the id, so its refusal can come from nothing else.
        const QByteArray good = firmwareImage(32, 80, QByteArray::fromHex("05040356"), "TN7757");
        QTest::newRow("fits the model") << "TN7757" << good << QJsonObject() << true << "";
        QTest::newRow("for another model") << "TN7757" << firmwareImage(32, 80, QByteArray::fromHex("05040356"), "ZL7757")
                                           << QJsonObject() << false << "固件错误";
        // The digest has the length of a SHA-256 in hex but does not match the file, so the
        // comparison fails although the image itself fits the model.
        QTest::newRow("digest differs") << "TN7757" << good << QJsonObject{{"sha256", QString(64, 'b')}} << false
                                        << "固件错误";
        QTest::newRow("truncated") << "TN7757" << good << QJsonObject{{"truncate", 300}} << false
                                   << TRText::instance()->text("k_upgrade_download_error");
    }

    void firmwareDialogStoresACheckedDownload()
    {
        QFETCH(QString, model);
        QFETCH(QByteArray, file);
        QFETCH(QJsonObject, extra);
        QFETCH(bool, stored);
        QFETCH(QString, toast);
        CommonHelper::instance()->type = 10;
        const QString stored_path = QCoreApplication::applicationDirPath() + "/firmwares/fabrik/" + model + "/UPDATE.bin";
        // The stored image carries version 1.0.1, older than the offered 3.4.5, so the dialog has
        // a reason to download. It is also what must still be there after a refused download.
        const QByteArray old = firmwareImage(32, 80, QByteArray::fromHex("01000156"), model.toLatin1());
        writeFile(stored_path, old);

        // The row's name becomes part of a file name and of a URL, so "fits the model" turns into
        // "fits_the_model". Each row thus has a route of its own in the request list.
        const QString tag = QString(QTest::currentDataTag()).replace(' ', '_');
        writeFile(dir.filePath(tag + ".bin"), file);
        QJsonObject fileRoute{{"file", dir.filePath(tag + ".bin")}};
        // This row sends the body from the route itself, so that the truncate setting can cut the
        // answer short.
        if (extra.contains("truncate"))
            fileRoute = QJsonObject{{"body", QString::fromLatin1(file.toHex())}, {"truncate", extra.value("truncate")}};
        server->setRoute("/fw/" + tag, fileRoute);
        QJsonObject reply{{"state", 1}, {"appversion", "3.4.5"}, {"appurl", server->url("/fw/" + tag)}};
        if (extra.contains("sha256"))
            reply.insert("sha256", extra.value("sha256"));
        server->setBody("/app/version?appid=" + model, json(reply));

        QWidget parent;
        FWUpgradeDialog dialog(&parent);
        dialog.startUpgrade(2, model);
        // In the refused rows the old file is in place from the start, so the comparison below
        // would pass before anything had happened. Waiting for the download request rules that
        // out.
        QTRY_VERIFY_WITH_TIMEOUT(server->requests().contains("/fw/" + tag), 8000);
        if (!toast.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(toastText(), toast, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(readFile(stored_path), stored ? file : old, 5000);
        QTest::qWait(300);
        // The version shown must follow the file in the store: 3.4.5 after a replacement,
        // otherwise 1.0.1 from the old image.
        QCOMPARE(dialog.localVersion(), stored ? QString("3.4.5") : QString("1.0.1"));
        bool labelled = false;
        // isVisibleTo() asks whether the label would be seen if the dialog were shown, so the
        // check also holds while the dialog itself is not on screen.
        for (QLabel *l : dialog.findChildren<QLabel *>())
            labelled = labelled || (l->isVisibleTo(&dialog) && l->text() == "V" + dialog.localVersion());
        QVERIFY(labelled);
    }

    void firmwareDialogWithoutNewerRelease_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("toast");
        QTest::newRow("no release: no message") << json({{"state", 0}}) << "";
        // The offered version equals the stored one, so the address /x must never be requested;
        // the test checks that at its end.
        QTest::newRow("same version") << json({{"state", 1}, {"appversion", "1.0.1"}, {"appurl", server->url("/x")}})
                                      << "固件检测完成,\n当前已是最新版本";
    }

    void firmwareDialogWithoutNewerRelease()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, toast);
        CommonHelper::instance()->type = 10;
        writeFile(QCoreApplication::applicationDirPath() + "/firmwares/fabrik/TN7753/UPDATE.bin",
                  firmwareImage(32, 80, QByteArray::fromHex("01000156"), "TN7753"));
        server->setBody("/app/version?appid=TN7753", reply);
        // A toast left over from an earlier test would be read by toastText() and spoil the row
        // that expects no message.
        if (NotificationWidget *t = NotificationWidget::current())
            delete t;
        QWidget parent;
        FWUpgradeDialog dialog(&parent);
        dialog.startUpgrade(2, "TN7753");
        QTRY_VERIFY_WITH_TIMEOUT(server->requests().contains("/app/version?appid=TN7753"), 8000);
        if (toast.isEmpty()) {
            // The absence of a message cannot be polled for: the comparison would succeed at once.
            // The pause gives an unwanted toast time to appear.
            QTest::qWait(500);
            QCOMPARE(toastText(), toast);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(toastText(), toast, 5000);
        }
        QVERIFY(!server->requests().contains("/x"));
    }

    void firmwareDialogProgress_data()
    {
        QTest::addColumn<qlonglong>("received");
        QTest::addColumn<int>("shown");
        // Progress below ten percent is shown as 0: 9 of 100 gives 0, while 10 of 100 gives 10.
        // From there on the bar follows the real value.
        QTest::newRow("0") << 0LL << 0;
        QTest::newRow("9 of 100") << 9LL << 0;
        QTest::newRow("10 of 100") << 10LL << 10;
        QTest::newRow("37 of 100") << 37LL << 37;
    }

    void firmwareDialogProgress()
    {
        QFETCH(qlonglong, received);
        QFETCH(int, shown);
        FWUpgradeDialog dialog;
        // The slot is called by name, so the argument types must match its signature. A mismatch
        // makes invokeMethod() return false, which QVERIFY reports. In the same thread the call
        // runs directly, so the bar can be read on the next line.
        QVERIFY(QMetaObject::invokeMethod(&dialog, "onDownloadProgress", Q_ARG(qlonglong, received), Q_ARG(qlonglong, 100)));
        QCOMPARE(dialog.findChild<QProgressBar *>("FWUpgradeDialog_progress")->value(), shown);
    }

    void firmwareDialogChecksBeforeAnUpgrade()
    {
        // No Bluetooth link here: the first check stops the upgrade.
        FWUpgradeDialog dialog;
        QTest::mouseClick(dialog.findChild<QPushButton *>("FWUpgradeDialog_ok"), Qt::LeftButton);
        // Read without waiting, so the toast has to be up by the time the click has been handled.
        QCOMPARE(toastText(), QString("请使用蓝牙连接机器人"));
    }

    void storeNamesNeverLeaveTheStore()
    {
        FWUpgradeDialog dialog;
        // The model name becomes a folder name in the firmware store, so one with parent steps
        // could point outside it. After the call no firmware file may be set.
        dialog.startUpgrade(2, "../../escape");
        QTest::qWait(50);
        QCOMPARE(FWUpgradeDialog::firmwareFile(), QString());
    }

    // With KT_SHOT_DIR set, pictures of the two dialogs in their states (run this function
    // alone, under a real display, with KT_UI_LANG for the language).
    void shots()
    {
        const QString shotDir = qEnvironmentVariable("KT_SHOT_DIR");
        if (shotDir.isEmpty())
            QSKIP("KT_SHOT_DIR not set");
        QDir().mkpath(shotDir);
        // Used only to name the pictures; the translation itself is loaded in main() before the
        // tests start.
        const QString lang = qEnvironmentVariable("KT_UI_LANG", "2");
        auto save = [&](QWidget *w, const QString &name) {
            QTest::qWait(400);
            w->grab().save(shotDir + "/" + name + "-" + lang + ".png");
        };
        QWidget parent;
        auto *searching = new UpgradeDialog(&parent);
        // The long limit keeps the dialog in its searching state while the picture is taken,
        // instead of letting it give up on the held-back answer.
        searching->setStallTimeout(200000);
        server->setRoute(appId, QJsonObject{{"stall", 30}});
        searching->startCheck();
        searching->show();
        save(searching, "update-searching");
        searching->close();

        server->setBody(appId, json(release("2.6.0")));
        UpgradeDialog *found = checkedDialog(&parent);
        save(found, "update-found");
        found->close();

        CommonHelper::instance()->type = 10;
        writeFile(QCoreApplication::applicationDirPath() + "/firmwares/fabrik/TN7757/UPDATE.bin",
                  firmwareImage(32, 80, QByteArray::fromHex("05040356"), "TN7757"));
        server->setRoute("/app/version?appid=TN7757", QJsonObject{{"stall", 30}});
        FWUpgradeDialog fw(&parent);
        fw.setStallTimeout(200000);
        fw.resize(700, 600);
        fw.show();
        fw.startUpgrade(2, "TN7757");
        QTest::qWait(100);
        // The firmware query is held back as well, so no real download competes with the 64
        // percent set here.
        QMetaObject::invokeMethod(&fw, "onDownloadProgress", Q_ARG(qlonglong, 64), Q_ARG(qlonglong, 100));
        save(&fw, "firmware-progress");
        fw.onOtaFinished(0);
        save(&fw, "firmware-done");
    }

private:
    static QString controllerCodeOf(int type);
};

#include "common/ControllerTables.h"
// Defined down here because the table's header is included only just above; the tests further up
// need no more than the declaration in the class.
QString TestUpdateDialogs::controllerCodeOf(int type)
{
    return controllerCode(type);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Fixed before any dialog exists, as the tests compare releases and resource sets with it:
    // 9.0.0 is newer, and the set for 0.0.1 belongs to another program version.
    QCoreApplication::setApplicationVersion(QStringLiteral("2.5.7"));
    if (qEnvironmentVariableIsSet("KT_UI_LANG"))
        Language::instance()->loadTranslator(qEnvironmentVariableIntValue("KT_UI_LANG"));
    QFile sheet(QStringLiteral(":/style.qss"));
    if (sheet.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(sheet.readAll()));
    // Created after the application object because it holds a QWidget as a member. Being declared
    // later, it is also destroyed first.
    TestUpdateDialogs test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_updatedialogs.moc"
