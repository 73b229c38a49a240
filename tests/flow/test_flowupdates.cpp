// Keeping the flowchart IDE current, through the real main window and toolbar: the update
// dialog against the local https update service and the project's fake updater, the firmware
// checks that replace the carried images, the toolbar's firmware notice, the firmware update
// onto the disk peer, and the about box.
#include "FakeDisk.h"
#include "TranslationScope.h"
#include "UpdateServer.h"
#include "../window/ModalDriver.h"
#include "common/Config.h"
#include "device/update/FirmwareStore.h"
#include "device/update/Hotfix.h"
#include "device/update/UpdateTables.h"
#include "device/update/VersionReply.h"
#include "device/updateui/KFlashDialog.h"
#include "flow/core/CommonHelper.h"
#include "flow/core/Language.h"
#include "flow/window/AboutDialog.h"
#include "flow/window/MainWindow.h"
#include "flow/window/NerivoDeviceHost.h"
#include "flow/window/TQToolBar.h"
#include "flow/window/UpdateMenu.h"
#include "flow/window/UpgradeDialog.h"
#include "flow/window/buildDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace flow;

namespace {
// Drives the IDE's update features from outside and checks what the user sees, what the service
// was asked and which files changed. The slots share one local server, one temporary directory and
// a recorder of opened addresses, and init() resets routes, settings, images and flags, which are
// global to the process. A typical slot sets its routes first, builds a MainWindow, waits until
// the first check has no query left and then reads the dialog's labels. Entries that open a modal
// dialog are triggered from a queued call, so that a ModalDriver can answer while the trigger is
// still blocked.
const QString kQuery = QStringLiteral("/app/version?appid=com.korvanite.volturn");
// The question asked after a carried image was replaced; two slots compare the message box's text
// with it.
const QString kFirmwareQuestion = QString::fromUtf8("控制器固件有更新,请更新至新的版本");

QByteArray json(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Creates missing parent folders and replaces an existing file. The file is closed when the
// function returns, so a caller can read it back or serve it at once.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened gives "<missing>", which keeps it apart from an empty file and lets
// one comparison check both content and absence.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A controller image: version bytes at 512, the project id (NUL-terminated) at 516.
QByteArray image(const QByteArray &version, const QByteArray &projectId, char fill = '\xEE')
{
    // The version takes its own length from 512 on, four bytes in these tests, so it ends right
    // before 516. The project id is padded or cut to exactly 20 bytes, so the total stays 1024. A
    // different fill makes two images differ in nearly every byte.
    QByteArray bytes(1024, fill);
    bytes.replace(512, version.size(), version);
    bytes.replace(516, 20, projectId.leftJustified(20, '\0', true));
    return bytes;
}

// Calls back with every object that is about to be shown.
class ShowWatch : public QObject
{
public:
    // The filter sits on the application, so it sees the events of every widget, including dialogs
    // that do not exist yet. The callback may hold references to locals of the slot, so the watch
    // must not outlive them.
    explicit ShowWatch(std::function<void(QObject *)> onShow) : m_onShow(std::move(onShow)) { qApp->installEventFilter(this); }
    ~ShowWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A filter runs before the receiver handles the event, so the callback sees the dialog as
        // it is before its own show handling.
        if (event->type() == QEvent::Show)
            m_onShow(watched);
        // Returning false passes the event on; true would swallow it and the widget would never
        // handle its own show.
        return false;
    }

private:
    std::function<void(QObject *)> m_onShow;
};

// Gives lower-case hex, the form in which the replies of firmwareDownload() carry the digest.
QString sha256(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// The label is found by object name, so it can be read while the dialog is hidden; several slots
// check the text of a dialog that never opened.
QString content(UpgradeDialog *dialog)
{
    auto *label = dialog->findChild<QLabel *>(QStringLiteral("UpgradeDialog_content"));
    return label ? label->text() : QStringLiteral("<none>");
}

// The visible label texts of the dialog, in child order (title and version among them).
QStringList shownTexts(QWidget *dialog)
{
    // isVisibleTo() asks whether a label would show if the dialog did, so this also works on a
    // hidden dialog. Callers rely on the order: index 0 is the title and index 1 the version.
    QStringList texts;
    for (QLabel *label : dialog->findChildren<QLabel *>())
        if (label->isVisibleTo(dialog) && !label->text().isEmpty())
            texts << label->text();
    return texts;
}

// Finds a button by its caption in the language now installed, whether or not it is visible. A
// caller that wants to know whether the button is offered must test isVisible() as well.
QPushButton *button(QWidget *dialog, const QString &text)
{
    for (QPushButton *b : dialog->findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// The check has ended once no version query of the dialog is left.
bool queriesDone(UpgradeDialog *dialog)
{
    // Looks at direct children only and by class name. It is also true before any query has
    // started, so it tells of an ended check only once the check has begun.
    return std::none_of(dialog->children().cbegin(), dialog->children().cend(), [](QObject *child) {
               return child->inherits("update::HttpRequest") || child->inherits("update::AppDownloader");
           });
}

// The entry is matched by its translated caption, so a slot that installs English must pass the
// English text; any other text gives nullptr.
QAction *moreAction(MainWindow &window, const QString &text)
{
    for (QAction *action : window.toolBar()->updateMenu()->moreMenu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

QStringList noticeTexts(MainWindow &window)
{
    // Gives one "label|button" string for each label of each notice, in layout order. Layout items
    // that hold no widget are skipped. Blanks in the button's caption are kept, hence the expected
    // "| 更新 ".
    QStringList texts;
    QHBoxLayout *layout = window.toolBar()->updateMenu()->noticeLayout();
    for (int i = 0; i < layout->count(); ++i)
        if (QWidget *notice = layout->itemAt(i)->widget())
            for (QLabel *label : notice->findChildren<QLabel *>())
                texts << label->text() + QStringLiteral("|") +
                             notice->findChild<QPushButton *>(QStringLiteral("info_button"))->text();
    return texts;
}

// Stands in for the desktop's browser. The url handler is called by slot name, which is why this
// needs Q_OBJECT and a real slot.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};
} // namespace

// The server is null until initTestCase() and goes in cleanupTestCase(). The other members live as
// long as the test object, so files in the directory carry over from slot to slot unless a slot
// removes them.
class TestFlowUpdates : public QObject
{
    Q_OBJECT
    UpdateServer *server = nullptr;
    // Holds the updater's plan, its argument log and the offered images; it is deleted with the
    // test object.
    QTemporaryDir dir;
    UrlRecorder urls;

    // Builds the service's answer for one release, with notes in three languages. The "update"
    // field is left out when empty, so the plain call covers a reply without it, and "1" makes the
    // release forced.
    QJsonObject release(const QString &version, const QString &update = QString())
    {
        QJsonObject o{{"state", 1}, {"appversion", version}, {"appurl", server->url("/releases/" + version)},
                      {"content", "简体说明"}, {"en_content", "English notes"}, {"ftzw_content", "繁體說明"}};
        if (!update.isEmpty())
            o.insert("update", update);
        return o;
    }

    // Points the program at the fake updater and writes its plan: where to log its arguments and
    // which bytes to answer with, as hex. A second call overwrites the same plan.json, so a slot
    // can change the answer between two runs, but only once the earlier run has ended.
    void useUpdater(const QByteArray &frames)
    {
        const QString plan = dir.filePath("plan.json");
        QVERIFY(writeFile(plan, json(QJsonObject{{"argv_log", dir.filePath("argv.txt")},
                                                 {"chunks", QJsonArray{QString::fromLatin1(frames.toHex())}}})));
        Config::setString(update::Hotfix::kUpdaterPathKey, QStringLiteral(KT_FAKE_UPDATER));
        m_plan = plan;
    }
    // Path of the current plan; the slots hand it to the dialog as the hotfix url before they
    // start a check.
    QString m_plan;

    // The window as start-up makes it, once its update dialog has run its first check.
    void waitForFirstCheck(MainWindow &window)
    {
        // The dialog does not exist right after the window is built, so its creation is awaited
        // first; only then can its queries be watched.
        QTRY_VERIFY_WITH_TIMEOUT(window.upgradeDialog(), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(queriesDone(window.upgradeDialog()), 10000);
    }

    static QString firmwareFile(int type) { return CommonHelper::firmwarePath(type); }

private slots:
    void initTestCase()
    {
        // The device host is installed before any slot builds a window. The server has to be ready
        // before its base address goes into the settings.
        NerivoDeviceHost::install();
        server = new UpdateServer;
        QVERIFY2(server->isReady(), qPrintable(server->error()));
        Config::setString(CONFIG_ID_UPDATE_SERVICE_BASE, server->base());
        // The handler covers the https scheme only, so just https addresses end up in the
        // recorder.
        QDesktopServices::setUrlHandler("https", &urls, "open");
    }

    void cleanupTestCase()
    {
        // The handler is taken away while the recorder still exists, so no later address can be
        // sent to a destroyed object.
        QDesktopServices::unsetUrlHandler("https");
        QDir(QCoreApplication::applicationDirPath() + "/firmwares").removeRecursively();
        delete server;
    }

    void init()
    {
        // Runs before every slot and before every data row. Without it a version ignored in one
        // row, or an image stored by it, would decide the next one.
        server->clearRoutes();
        Config::setStringList("app_upgrade.ignore_version", {});
        Config::setString("hotfix.ignore_version", "");
        Config::setString(UpdateMenu::kNoticeTimeKey, "");
        // Names a file that does not exist, so a slot has no updater unless it installs one
        // itself.
        Config::setString(update::Hotfix::kUpdaterPathKey, dir.filePath("no-updater"));
        QDir(QCoreApplication::applicationDirPath() + "/firmwares").removeRecursively();
        // This flag is static and outlives the dialogs. Left set, it would keep the firmware
        // question from appearing in a later row.
        UpgradeDialog::setFirmwareNoticeShown(false);
        CommonHelper::instance()->setDragInProgress(false);
        urls.opened.clear();
    }

    void releaseNotesByLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("notes");
        QTest::newRow("simplified") << 1 << "简体说明";
        QTest::newRow("English") << 2 << "English notes";
        QTest::newRow("traditional") << 3 << "繁體說明";
        // An id without notes of its own falls back to the simplified Chinese ones.
        QTest::newRow("unknown id") << 7 << "简体说明";
    }
    void releaseNotesByLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, notes);
        // The reply is parsed directly from the object, so neither the server nor a dialog is
        // involved.
        const update::VersionReply reply = update::readVersionReply(release("1.6.0"));
        QCOMPARE(UpgradeDialog::releaseNotes(reply, language), notes);
    }

    // What the first check after start shows for each answer of the service.
    void applicationCheck_data()
    {
        // An empty text in a row with shown false means that the hidden dialog's text is not
        // checked.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("ignored");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("forced");

        const QString latest = QString::fromUtf8("已经是最新版本，不需要更新");
        QTest::newRow("newer") << json(release("1.6.0")) << QStringList() << true << QString() << false;
        // A value in "update" that is no number does not force the release; the offer is shown as
        // usual.
        QTest::newRow("newer, not a number in update") << json(release("1.6.0", "x")) << QStringList() << true
                                                       << QString() << false;
        QTest::newRow("forced") << json(release("1.6.0", "1")) << QStringList() << true << QString() << true;
        QTest::newRow("ignored") << json(release("1.6.0")) << QStringList{"1.6.0"} << false << QString() << false;
        // An ignored version stays hidden even when forced. The match is on the second entry, so
        // the whole list counts and not just its first element.
        QTest::newRow("ignored though forced") << json(release("1.6.0", "1")) << QStringList{"1.5.0", "1.6.0"}
                                               << false << QString() << false;
        QTest::newRow("equal") << json(release("1.5.19")) << QStringList() << false << latest << false;
        QTest::newRow("equal with a zero part") << json(release("1.5.19.0")) << QStringList() << false << latest
                                                << false;
        // Parts are compared as numbers: 9 is less than 19, so 1.5.9 is older. Compared as text it
        // would be newer, since "9" sorts after "1".
        QTest::newRow("older by number, newer by text") << json(release("1.5.9")) << QStringList() << false
                                                        << latest << false;
        // Without "state" even 9.0.0 is not offered, and the text stays at the one shown while
        // checking.
        QTest::newRow("no state") << json(QJsonObject{{"appversion", "9.0.0"}}) << QStringList() << false
                                  << QString::fromUtf8("正在检测新版本...") << false;
        // A body that cannot be parsed has a message of its own, distinct from the one for an
        // up-to-date program.
        QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << QStringList() << false
                                  << QString::fromUtf8("版本号检测错误") << false;
    }
    void applicationCheck()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, ignored);
        QFETCH(bool, shown);
        QFETCH(QString, text);
        QFETCH(bool, forced);
        // The ignore list and the route must be in place before the window exists, because it
        // starts its first check by itself.
        Config::setStringList("app_upgrade.ignore_version", ignored);
        server->setBody(kQuery, body);

        MainWindow window;
        window.show();
        waitForFirstCheck(window);
        UpgradeDialog *dialog = window.upgradeDialog();
        QVERIFY(server->requests().contains(kQuery));
        QCOMPARE(dialog->isVisible(), shown);
        if (shown) {
            const QStringList texts = shownTexts(dialog);
            QCOMPARE(texts.value(0), QString::fromUtf8("发现新版本"));
            QCOMPARE(texts.value(1), QString::fromUtf8("版本：1.6.0"));
            // The notes follow the language of the machine that runs the test, so the expected
            // text is looked up instead of being fixed to one language.
            const QMap<int, QString> notes{{1, "简体说明"}, {2, "English notes"}, {3, "繁體說明"}};
            QCOMPARE(content(dialog), notes.value(Language::systemLanguage()));
            QPushButton *ok = button(dialog, QString::fromUtf8("下载更新"));
            QPushButton *cancel = button(dialog, QString::fromUtf8("暂不更新"));
            QVERIFY(ok && cancel);
            // A forced release leaves neither button usable; both are enabled for an ordinary one.
            QCOMPARE(ok->isEnabled(), !forced);
            QCOMPARE(cancel->isEnabled(), !forced);
        } else if (!text.isEmpty()) {
            QCOMPARE(content(dialog), text);
        }
        // Only a forced release opens its address by itself; no installer is ever fetched.
        QCOMPARE(urls.opened, forced ? QList<QUrl>{QUrl(server->url("/releases/1.6.0"))} : QList<QUrl>{});
        // The recorder only notes the address, so a request for it at the server would mean that
        // the program had fetched the release itself.
        QVERIFY(!server->requests().contains("/releases/1.6.0"));
    }

    void okOpensOnlyAnHttpsAddress_data()
    {
        QTest::addColumn<bool>("https");
        QTest::newRow("https") << true;
        QTest::newRow("plain http") << false;
    }
    void okOpensOnlyAnHttpsAddress()
    {
        QFETCH(bool, https);
        QJsonObject offer = release("1.6.0");
        // Only the scheme of the offered address matters here; the click must end in the failure
        // text and not in a download.
        if (!https)
            offer.insert("appurl", "http://127.0.0.1:1/installer.exe");
        server->setBody(kQuery, json(offer));
        MainWindow window;
        // The main window is never shown in this slot, and the offer opens all the same: the check
        // hangs on the window's creation and not on its being visible.
        waitForFirstCheck(window);
        UpgradeDialog *dialog = window.upgradeDialog();
        QVERIFY(dialog->isVisible());
        QTest::mouseClick(button(dialog, QString::fromUtf8("下载更新")), Qt::LeftButton);
        QCOMPARE(urls.opened.size(), https ? 1 : 0);
        // Comparing the two truth values checks both directions: the failure text must appear for
        // http and must not appear for https.
        QCOMPARE(content(dialog) == QString::fromUtf8("下载安装包失败"), !https);
    }

    void cancelWithTheBoxIgnoresTheVersion()
    {
        server->setBody(kQuery, json(release("1.6.0")));
        {
            // The inner scope destroys the first window before the second is made, so the second
            // can know of the refusal only through the stored setting.
            MainWindow window;
            waitForFirstCheck(window);
            UpgradeDialog *dialog = window.upgradeDialog();
            QVERIFY(dialog->isVisible());
            // The dialog's check box is searched by type alone, without a name.
            dialog->findChild<QCheckBox *>()->setChecked(true);
            QTest::mouseClick(button(dialog, QString::fromUtf8("暂不更新")), Qt::LeftButton);
            QVERIFY(!dialog->isVisible());
        }
        QCOMPARE(Config::getStringList("app_upgrade.ignore_version"), QStringList{"1.6.0"});
        MainWindow again;
        waitForFirstCheck(again);
        // The route still offers 1.6.0, so the dialog stays closed because of the ignore list and
        // not for want of a newer version.
        QVERIFY(!again.upgradeDialog()->isVisible());
    }

    // A query that fails says so at once, with the reason; only one that timed out is tried
    // again, and the check that follows can still find the release.
    void failedQueryShowsItsFailure_data()
    {
        QTest::addColumn<QJsonObject>("route");
        // Tells whether the retry timer must be running after the failure.
        QTest::addColumn<bool>("retried");
        QTest::newRow("service error") << QJsonObject{{"status", 503}, {"body", "down"}} << false;
        QTest::newRow("stalled") << QJsonObject{{"stall", 3}} << true;
    }
    void failedQueryShowsItsFailure()
    {
        QFETCH(QJsonObject, route);
        QFETCH(bool, retried);
        server->setRoute(kQuery, route);
        // A dialog without a main window, so that the intervals can be shortened before the first
        // query goes out.
        UpgradeDialog dialog(nullptr);
        dialog.setRetryInterval(400);
        dialog.setStallTimeout(500);
        dialog.startCheck();
        const QString searching = QString::fromUtf8("正在检测新版本...");
        QTRY_VERIFY_WITH_TIMEOUT(content(&dialog) != searching, 5000);
        // The message gives the wait in whole minutes, and 400 ms make 0 of them. In the other
        // message the reason is left empty, so the text is just the prefix and startsWith()
        // accepts whatever reason follows.
        const QString failed = retried ? UpgradeDialog::tr("检测新版本超时，%1 分钟后重试。").arg(0)
                                       : UpgradeDialog::tr("检测新版本失败：%1").arg(QString());
        QVERIFY2(content(&dialog).startsWith(failed), qPrintable(content(&dialog)));
        QVERIFY(!dialog.isVisible());
        // An answer of 503 leaves the timer idle, since the service did reply; only the stalled
        // query arms it.
        QCOMPARE(dialog.retryTimer()->isActive(), retried);
        if (!retried)
            return;
        // The timer is still pending, so the new route is met by the next automatic try, without
        // another call of startCheck().
        server->setBody(kQuery, json(release("1.6.0")));
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isVisible(), 5000);
        QVERIFY(!dialog.retryTimer()->isActive());

        // A second dialog with untouched intervals proves the default: 300000 ms, which is five
        // minutes.
        UpgradeDialog standard(nullptr);
        standard.startCheck();
        QCOMPARE(standard.retryTimer()->interval(), UpgradeDialog::kRetryMs);
        QCOMPARE(UpgradeDialog::kRetryMs, 300000);
    }

    // Through the window as start-up makes it, in English: "Software Update" with nothing
    // listening at the configured service's address ends at once with the failure and its
    // reason, not "Checking for new version ..." for ever.
    void softwareUpdateWithTheServiceUnreachable()
    {
        // Installed before the window is built, because the captions are translated when the
        // widgets are made, and the menu entry is looked up by its English text below.
        TranslationScope english(":/volturn_en.qm");
        QVERIFY(english.loaded());
        // Listening lets the system pick a free port. Once the probe is closed nothing answers
        // there, so a connection is refused at once and no timeout has to pass.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const QString refused = QStringLiteral("https://127.0.0.1:%1").arg(probe.serverPort());
        probe.close();
        Config::setString(CONFIG_ID_UPDATE_SERVICE_BASE, refused);
        MainWindow window;
        window.show();
        waitForFirstCheck(window);
        UpgradeDialog *dialog = window.upgradeDialog();
        QAction *entry = moreAction(window, QStringLiteral("Software Update"));
        QVERIFY(entry);
        // The first check has already failed in the background; the entry opens the dialog and the
        // failure must show there.
        entry->trigger();
        QVERIFY(dialog->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(content(dialog).startsWith(QStringLiteral("Checking for a new version failed: ")), 10000);
        // The text must be longer than the bare prefix, so that a reason really follows it.
        QVERIFY2(content(dialog).size() > QStringLiteral("Checking for a new version failed: ").size(),
                 qPrintable(content(dialog)));
        QCOMPARE(shownTexts(dialog).value(0), QStringLiteral("Check New Version"));
        QVERIFY(!dialog->retryTimer()->isActive());
        dialog->close();
        // init() does not reset this address, so it is put back here for the slots that follow.
        Config::setString(CONFIG_ID_UPDATE_SERVICE_BASE, server->base());
    }

    void softwareUpdateEntryShowsTheCheckAgain()
    {
        server->setBody(kQuery, json(release("1.5.19")));
        MainWindow window;
        window.show();
        waitForFirstCheck(window);
        UpgradeDialog *dialog = window.upgradeDialog();
        QVERIFY(!dialog->isVisible());
        QAction *entry = moreAction(window, QString::fromUtf8("检测软件更新"));
        QVERIFY(entry);
        // Counted after the first check has ended, so that the trigger must account for exactly
        // one more query.
        const int asked = server->requests().count(kQuery);
        entry->trigger();
        QVERIFY(dialog->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(server->requests().count(kQuery), asked + 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(content(dialog), QString::fromUtf8("已经是最新版本，不需要更新"), 5000);
        QCOMPARE(shownTexts(dialog).value(0), QString::fromUtf8("新版本检测"));
        QPushButton *close = button(dialog, QString::fromUtf8("关闭"));
        QVERIFY(close && close->isVisible());
        // button() also finds hidden buttons, so the test is on visibility: with nothing to
        // download, only the closing button is offered.
        QVERIFY(!button(dialog, QString::fromUtf8("下载更新"))->isVisible());
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
    }

    void resources_data()
    {
        QTest::addColumn<QString>("appVersion");
        QTest::addColumn<QString>("newHash");
        QTest::addColumn<bool>("shown");
        // Both versions and the old hash are the same in all rows (12, 13 and "old"). Resources
        // are offered only if the hash differs and AppVersion is the running 1.5.19; the third row
        // shows that the higher number 13 alone is not enough.
        QTest::newRow("for this version, new hash") << "1.5.19" << "new" << true;
        QTest::newRow("for another version") << "1.5.18" << "new" << false;
        QTest::newRow("same hash") << "1.5.19" << "old" << false;
    }
    void resources()
    {
        QFETCH(QString, appVersion);
        QFETCH(QString, newHash);
        QFETCH(bool, shown);
        // The service reports the running version as the latest, so no program release hides the
        // offer of resources.
        server->setBody(kQuery, json(release("1.5.19")));
        const QJsonObject check{{"cmd", "check_result"},
                                {"OldVersion", QJsonObject{{"Version", 12}, {"Hash", "old"}}},
                                {"NewVersion", QJsonObject{{"Version", 13}, {"Hash", newHash},
                                                           {"AppVersion", appVersion},
                                                           {"Description", QJsonObject{{"en", "resource notes"},
                                                                                       {"zh_cn", "资源说明"}}}}}};
        useUpdater(update::Hotfix::frame(check));
        UpgradeDialog dialog(nullptr);
        dialog.hotfix()->url = m_plan;
        dialog.startCheck();
        // Waits in the order of events: the log shows that the updater was started, then its
        // process ends, then the dialog has taken in the answer. Mode 2 is the resource offer; the
        // other rows are recognised by their changed text.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath("argv.txt")), 8000);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.hotfix()->isRunning(), 8000);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.mode() == 2 || content(&dialog) != QString::fromUtf8("正在检测新版本..."), 3000);
        // The log must go before the second check below, which waits for the file to appear again
        // as a sign of a new run.
        QFile::remove(dir.filePath("argv.txt"));
        QCOMPARE(dialog.isVisible(), shown);
        if (shown) {
            QCOMPARE(dialog.mode(), 2);
            QCOMPARE(shownTexts(&dialog).mid(0, 2), (QStringList{QString::fromUtf8("发现新资源"), QString::fromUtf8("版本：13")}));
            // The notes in the interface language; none for traditional Chinese leaves the text.
            const QMap<int, QString> notes{{1, "资源说明"}, {2, "resource notes"}, {3, "正在检测新版本..."}};
            QCOMPARE(content(&dialog), notes.value(Language::systemLanguage()));
            // Put off with the box checked: the set is not offered again.
            dialog.findChild<QCheckBox *>()->setChecked(true);
            QTest::mouseClick(button(&dialog, QString::fromUtf8("暂不更新")), Qt::LeftButton);
            // The ignored resource version is a single string, unlike the program's ignore list.
            QCOMPARE(Config::getString("hotfix.ignore_version"), QString("13"));
            UpgradeDialog again(nullptr);
            again.hotfix()->url = m_plan;
            again.startCheck();
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath("argv.txt")), 8000);
            QTRY_VERIFY_WITH_TIMEOUT(!again.hotfix()->isRunning(), 8000);
            // That something does not open cannot be awaited, so the dialog gets a short time in
            // which it could. Mode 2 then shows that the offer was recognised and merely held
            // back.
            QTest::qWait(200);
            QCOMPARE(again.mode(), 2);
            QVERIFY(!again.isVisible());
        } else {
            QCOMPARE(content(&dialog), QString::fromUtf8("已经是最新版本，不需要更新"));
        }
    }

    // OK with new resources on offer: the updater downloads them with progress, then the
    // fix is handed to it and every window closes.
    void resourceDownloadHandsOverToTheUpdater()
    {
        server->setBody(kQuery, json(release("1.5.19")));
        const QJsonObject check{{"cmd", "check_result"},
                                {"OldVersion", QJsonObject{{"Version", 12}, {"Hash", "old"}}},
                                {"NewVersion", QJsonObject{{"Version", 13}, {"Hash", "new"}, {"AppVersion", "1.5.19"}}}};
        useUpdater(update::Hotfix::frame(check));
        UpgradeDialog dialog(nullptr);
        dialog.hotfix()->url = m_plan;
        dialog.startCheck();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isVisible(), 8000);
        // The checking run must be over before the plan is overwritten; otherwise it could still
        // read the answers meant for the download.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.hotfix()->isRunning(), 8000);
        // One progress frame and one completion frame follow each other in a single chunk, so the
        // reader has to split them itself.
        useUpdater(update::Hotfix::frame({{"cmd", "download_progress"}, {"progress", 40}, {"message", "40%"}}) +
                   update::Hotfix::frame({{"cmd", "download_completed"}}));
        // Connected before the click, so the only progress signal cannot be missed.
        QSignalSpy progress(dialog.hotfix(), &update::Hotfix::downloadProgress);
        QTest::mouseClick(button(&dialog, QString::fromUtf8("下载更新")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 8000);
        QCOMPARE(progress.count(), 1);
        QCOMPARE(progress.at(0).at(0).toInt(), 40);
        // The log is written by another process, so its content is awaited instead of being read
        // once.
        QTRY_VERIFY_WITH_TIMEOUT(readFile(dir.filePath("argv.txt")).startsWith("-cmd\ndownload"), 3000);
    }

    void updaterErrorIsShown()
    {
        server->setBody(kQuery, json(release("1.5.19")));
        // The updater's own message, "service down", is not what the dialog shows; the expected
        // text is the program's general one.
        useUpdater(update::Hotfix::frame({{"errorId", 2}, {"errorMessage", "service down"}}));
        UpgradeDialog dialog(nullptr);
        dialog.hotfix()->url = m_plan;
        dialog.startCheck();
        QTRY_COMPARE_WITH_TIMEOUT(content(&dialog), QString::fromUtf8("热更新检测失败！"), 8000);
    }

    void localFirmwareVersion_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("version");
        // The version reads backwards from the file: 01 02 03 becomes 3.2.1, and the fourth byte,
        // 56, does not appear in it.
        QTest::newRow("bytes 01 02 03") << 4 << image(QByteArray::fromHex("01020356"), "rv157") << "3.2.1";
        // The bytes are signed, so FF counts as -1: FF 00 01 gives 1.0.-1.
        QTest::newRow("signed bytes") << 14 << image(QByteArray::fromHex("FF000156"), "RV1753") << "1.0.-1";
        QTest::newRow("missing image") << 4 << QByteArray() << "0.0.0";
        // With 513 bytes only the first version byte, at 512, exists. A partial version is not
        // used; the answer is the same 0.0.0 as for a missing file.
        QTest::newRow("image ends before the version") << 4 << QByteArray(513, 'x') << "0.0.0";
        QTest::newRow("missing K210 package") << 23 << QByteArray() << "0.0.0";
    }
    void localFirmwareVersion()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, file);
        QFETCH(QString, version);
        // An empty array stands for no file. init() has just removed the firmware folder, so
        // nothing is left there from the row before.
        if (!file.isEmpty())
            QVERIFY(writeFile(firmwareFile(type), file));
        QCOMPARE(UpgradeDialog::localFirmwareVersion(type), version);
    }

    void firmwareQueriesByModelName()
    {
        MainWindow window;
        waitForFirstCheck(window);
        // The window's first check asks for each firmware model as well as for the program. The id
        // doubles as the failure message, so a missing query is named.
        for (const char *id : {"rv157", "RV1753", "K210_CARD", "K210_FACE", "K210_LANE", "K210_LEARN"})
            QVERIFY2(server->requests().contains(QStringLiteral("/app/version?appid=") + id), id);
        QCOMPARE(UpgradeDialog::kFirmwareTypes, (QList<int>{4, 14, 23, 24, 25, 26}));
    }

    // A newer image for the RV157 offered by the service, and what becomes of the carried one.
    void firmwareDownload_data()
    {
        QTest::addColumn<QByteArray>("offered");
        QTest::addColumn<QString>("digest");
        QTest::addColumn<QString>("offeredVersion");
        QTest::addColumn<bool>("replaced");

        // Version bytes 00 00 04 read as 4.0.0, against 3.2.1 in the carried image. The other fill
        // makes the two files easy to tell apart.
        const QByteArray newer = image(QByteArray::fromHex("00000456"), "rv157", '\x11');
        QTest::newRow("newer, matching") << newer << sha256(newer) << "4.0.0" << true;
        // A reply without a digest is accepted; a digest that is given has to match.
        QTest::newRow("newer, no digest given") << newer << QString() << "4.0.0" << true;
        QTest::newRow("digest differs") << newer << sha256("other") << "4.0.0" << false;
        // The digest fits here, so only the project id inside the image can turn it down.
        const QByteArray foreign = image(QByteArray::fromHex("00000456"), "RV1753", '\x11');
        QTest::newRow("image of another model") << foreign << sha256(foreign) << "4.0.0" << false;
        // The file is the newer one, but the reply names 3.2.1, the version already carried. The
        // version in the reply decides, and the file is not taken.
        QTest::newRow("same version") << newer << sha256(newer) << "3.2.1" << false;
    }
    void firmwareDownload()
    {
        QFETCH(QByteArray, offered);
        QFETCH(QString, digest);
        QFETCH(QString, offeredVersion);
        QFETCH(bool, replaced);
        // The carried image holds 3.2.1, so an offer of 4.0.0 is newer.
        const QByteArray old = image(QByteArray::fromHex("01020356"), "rv157");
        QVERIFY(writeFile(firmwareFile(4), old));
        QVERIFY(writeFile(dir.filePath("offered.bin"), offered));
        server->setFile("/files/rv157.bin", dir.filePath("offered.bin"));
        QJsonObject reply{{"state", 1}, {"appversion", offeredVersion}, {"appurl", server->url("/files/rv157.bin")}};
        if (!digest.isEmpty())
            reply.insert("sha256", digest);
        server->setBody("/app/version?appid=rv157", json(reply));

        // Set up before the window, because the question may open while the first check is still
        // being awaited.
        ModalDriver modals;
        QString question;
        modals.add(ModalDriver::clickBoxButton("OK", &question));
        MainWindow window;
        window.show();
        waitForFirstCheck(window);
        QVERIFY(firmwareFile(4).endsWith("/firmwares/Nerivo1/UPDATE.bin"));
        // Whole files are compared, so a refused offer must leave the old image untouched to the
        // last byte.
        QCOMPARE(readFile(firmwareFile(4)), replaced ? offered : old);
        const QStringList notice{QString::fromUtf8("控制器固件有新的版本，请更新| 更新 ")};
        QCOMPARE(noticeTexts(window), replaced ? notice : QStringList());
        if (replaced) {
            QTRY_VERIFY_WITH_TIMEOUT(modals.done(), 3000);
            QCOMPARE(question, kFirmwareQuestion);
            QVERIFY(!Config::getString(UpdateMenu::kNoticeTimeKey).isEmpty());
        } else {
            // Gives a question that must not come a chance to appear; the handler is then still
            // waiting.
            QTest::qWait(100);
            QVERIFY(!modals.done());
        }
        QCOMPARE(modals.unexpected(), 0);
    }

    void firmwareQuestionOncePerRunAndAfterTheDrag()
    {
        // Two models get a new image in the same run, to show that they share one notice and one
        // question.
        const QByteArray rv157 = image(QByteArray::fromHex("00000456"), "rv157");
        const QByteArray rv1753 = image(QByteArray::fromHex("00000456"), "RV1753");
        QVERIFY(writeFile(dir.filePath("a.bin"), rv157));
        QVERIFY(writeFile(dir.filePath("b.tq1"), rv1753));
        server->setFile("/files/a.bin", dir.filePath("a.bin"));
        server->setFile("/files/b.tq1", dir.filePath("b.tq1"));
        server->setBody("/app/version?appid=rv157",
                        json({{"state", 1}, {"appversion", "4.0.0"}, {"appurl", server->url("/files/a.bin")}}));
        server->setBody("/app/version?appid=RV1753",
                        json({{"state", 1}, {"appversion", "4.0.0"}, {"appurl", server->url("/files/b.tq1")}}));
        // The drag is already going on when the images arrive, so the question has to be put off
        // from the start.
        CommonHelper::instance()->setDragInProgress(true);
        // Shortens the wait between two looks at the drag, so that the 500 ms below span about
        // three of them.
        UpgradeDialog::setDragWaitMs(150);

        ModalDriver modals;
        QString question;
        modals.add(ModalDriver::clickBoxButton("OK", &question));
        MainWindow window;
        window.show();
        waitForFirstCheck(window);
        QCOMPARE(readFile(firmwareFile(4)), rv157);
        QCOMPARE(readFile(firmwareFile(14)), rv1753);
        // Both files are already replaced and the notice is up: the drag holds back only the
        // question.
        QCOMPARE(noticeTexts(window).size(), 1);
        // The drag goes on past several waits: no question yet.
        QTest::qWait(500);
        QVERIFY(!modals.done());
        CommonHelper::instance()->setDragInProgress(false);
        QTRY_VERIFY_WITH_TIMEOUT(modals.done(), 3000);
        QCOMPARE(question, kFirmwareQuestion);
        // The single handler is used up, so a second question within this time would be counted as
        // unexpected.
        QTest::qWait(400);
        QCOMPARE(modals.unexpected(), 0);
        // The wait is static and init() does not reset it, so the standard value is put back here.
        UpgradeDialog::setDragWaitMs(UpgradeDialog::kDragWaitMs);
    }

    void noticeAtStart_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("shown");
        const QDateTime now = QDateTime::currentDateTime();
        QTest::newRow("today") << now.toString(Qt::TextDate) << true;
        QTest::newRow("yesterday") << now.addDays(-1).toString(Qt::TextDate) << false;
        // A stored text that is no date still brings the notice, whereas an empty one, which means
        // that none was ever stored, does not.
        QTest::newRow("not a date") << "soon" << true;
        QTest::newRow("never") << QString() << false;
    }
    void noticeAtStart()
    {
        QFETCH(QString, stored);
        QFETCH(bool, shown);
        Config::setString(UpdateMenu::kNoticeTimeKey, stored);
        // The notice is looked for right after construction, without showing the window or waiting
        // for a check, so it can come only from the stored time.
        MainWindow window;
        QCOMPARE(noticeTexts(window).size(), shown ? 1 : 0);
        // Start-up shows it without recording a new time.
        QCOMPARE(Config::getString(UpdateMenu::kNoticeTimeKey), stored);
    }

    void firmwareNoticeReplacesNotices()
    {
        MainWindow window;
        window.toolBar()->showNotice("other");
        // Called twice on top of another notice: a single firmware notice must remain, neither
        // stacked nor doubled.
        window.toolBar()->showFirmwareUpdateNotice();
        window.toolBar()->showFirmwareUpdateNotice();
        QCOMPARE(noticeTexts(window), QStringList{QString::fromUtf8("控制器固件有新的版本，请更新| 更新 ")});
        const QDateTime stored = QDateTime::fromString(Config::getString(UpdateMenu::kNoticeTimeKey), Qt::TextDate);
        QVERIFY(stored.isValid());
        // Only the day is compared, since some time passes between storing and reading. The text
        // must parse back as a date in the same format.
        QCOMPARE(stored.date(), QDate::currentDate());
        window.toolBar()->removeInfo();
        QVERIFY(noticeTexts(window).isEmpty());
    }

    void moreMenuEntries()
    {
        MainWindow window;
        QStringList texts;
        for (QAction *action : window.toolBar()->updateMenu()->moreMenu()->actions())
            texts << action->text();
        // The order is part of the check: test_flowtexts.cpp picks entries of this menu by
        // position.
        QCOMPARE(texts, (QStringList{QString::fromUtf8("关于"), QString::fromUtf8("固件升级"),
                                     QString::fromUtf8("AI视觉模组升级"), QString::fromUtf8("检测软件更新")}));
        // The entry only emits a signal from the toolbar, which is watched here; the slot does not
        // wait for any check to run.
        QSignalSpy upgrade(window.toolBar(), &TQToolBar::appUpgradeSignal);
        moreAction(window, QString::fromUtf8("检测软件更新"))->trigger();
        QCOMPARE(upgrade.count(), 1);
    }

    void englishTexts()
    {
        // Must be in force before the window, the dialog and the about box are built, and must
        // stay so until their texts are read.
        TranslationScope english(":/volturn_en.qm");
        QVERIFY(english.loaded());
        MainWindow window;
        QStringList texts;
        for (QAction *action : window.toolBar()->updateMenu()->moreMenu()->actions())
            texts << action->text();
        QCOMPARE(texts, (QStringList{"Info", "Firmware update", "AI vision module upgrade", "Software Update"}));
        window.toolBar()->showFirmwareUpdateNotice();
        QCOMPARE(noticeTexts(window), QStringList{"Controller firmware has a new version, please update| Update "});
        UpgradeDialog dialog(nullptr);
        QCOMPARE(shownTexts(&dialog).value(0), QString("Check New Version"));
        QVERIFY(button(&dialog, "Close"));
        aboutDialog about;
        QCOMPARE(about.findChild<QLabel *>("label")->text(), QString("Info"));
        QCOMPARE(about.findChild<QLabel *>("label_3")->text(), QString("More information:"));
    }

    void visionModuleEntryOpensTheFlashingDialog()
    {
        MainWindow window;
        window.show();
        ModalDriver modals;
        bool flashing = false;
        // Accepts whatever modal comes up and only notes its type, so a wrong dialog is closed and
        // fails the check below instead of blocking until the timeout.
        modals.add([&](QWidget *modal) {
            flashing = qobject_cast<KFlashDialog *>(modal) != nullptr;
            modal->close();
            return true;
        });
        // The trigger does not return while the dialog is open. Queued, it runs inside the wait
        // that follows, where the driver can act.
        QTimer::singleShot(0, [&] { moreAction(window, QString::fromUtf8("AI视觉模组升级"))->trigger(); });
        QTRY_VERIFY_WITH_TIMEOUT(modals.done(), 5000);
        QVERIFY(flashing);
        // The dialog must be gone before the window at the top of the slot is destroyed.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(modals.unexpected(), 0);
    }

    // "固件升级" (and the notice's button) with the disk peer: the update runs in the download
    // window, which says "connecting" and then how the copy ended, or, with no controller
    // disk, waits and says what to plug in; a memory stick is never taken for the controller.
    void firmwareUpdateOntoTheDisk_data()
    {
        QTest::addColumn<bool>("disk");
        QTest::addColumn<QByteArray>("projectId");
        // The state the window must end in; the reason beside it is empty after a successful copy.
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<bool>("fromNotice");
        QTest::newRow("no disk") << false << QByteArray("rv157") << QString::fromUtf8("正在连接设备......")
                                 << QString::fromUtf8("请用 USB 线连接控制器：控制器的磁盘出现后就开始下载。") << false << false;
        QTest::newRow("image for the disk's model") << true << QByteArray("rv157") << QString::fromUtf8("下载成功！")
                                                    << QString() << true << false;
        QTest::newRow("the notice's button") << true << QByteArray("rv157") << QString::fromUtf8("下载成功！") << QString()
                                             << true << true;
        QTest::newRow("image of another model") << true << QByteArray("RV1753") << QString::fromUtf8("下载失败！")
                                                << QString::fromUtf8("固件与控制器型号不符，没有写入控制器。") << false
                                                << false;
        // No image at all is no image of another model: none comes with the program.
        QTest::newRow("no image carried") << true << QByteArray() << QString::fromUtf8("下载失败！")
                                          << QString::fromUtf8("本程序没有附带 RV 157 控制器的固件。") << false << false;
    }
    void firmwareUpdateOntoTheDisk()
    {
        QFETCH(bool, disk);
        QFETCH(QByteArray, projectId);
        QFETCH(QString, state);
        QFETCH(QString, reason);
        QFETCH(bool, copied);
        QFETCH(bool, fromNotice);
        // The version is the same in all rows; only the project id decides whether the image suits
        // the disk.
        const QByteArray stored = image(QByteArray::fromHex("00000456"), projectId);
        // A null id, and not merely an empty one, stands for no image at all, so the file is
        // removed instead of being written.
        if (projectId.isNull())
            QFile::remove(firmwareFile(4));
        else
            QVERIFY(writeFile(firmwareFile(4), stored));
        FakeDisk disks;
        disks.install();
        // The memory stick is present in every row, so each one also shows that it is left alone,
        // even when it is the only disk.
        const QString stick = disks.addDisk("sdb", "SanDisk", "Cruzer");
        const QString root = disk ? disks.addDisk("sdc", "Korvan", "Flash Robot Disk") : QString();

        MainWindow window;
        window.show();
        QStringList states;
        QString shownReason;
        bool closed = false;
        flow::buildDialog *seen = nullptr;
        // Every state the download window shows, from the moment it is shown.
        ShowWatch watch([&](QObject *shown) {
            // Only the first show of a dialog is handled. A repeated show event would otherwise
            // connect a second time and record states twice.
            auto *dialog = qobject_cast<flow::buildDialog *>(shown);
            if (!dialog || dialog == seen)
                return;
            seen = dialog;
            // Taken at the moment of showing, since the first state may change before a signal
            // could report it. It also makes sure that the list is not empty when last() is asked
            // below.
            states << dialog->stateText();
            // The dialog is the context object, so the connection ends with it. A state reported
            // again without change is not recorded twice.
            QObject::connect(dialog, &flow::buildDialog::stateShown, dialog, [&](const QString &text) {
                if (states.last() != text)
                    states << text;
            });
        });
        ModalDriver modals;
        modals.add([&](QWidget *modal) {
            // Returning false leaves the dialog open and the handler waiting, so it is asked again
            // until the expected state is reached. Without a disk the state stays at connecting,
            // so there the reason's appearance is what ends the wait.
            auto *dialog = qobject_cast<flow::buildDialog *>(modal);
            if (!dialog)
                return false;
            Q_UNUSED(seen)
            if (dialog->stateText() != state || (state == QString::fromUtf8("正在连接设备......") && dialog->reasonText().isEmpty()))
                return false;
            // Read before the click, because the dialog may be gone afterwards.
            shownReason = dialog->reasonText();
            dialog->button()->click();
            closed = true;
            return true;
        });
        if (fromNotice) {
            window.toolBar()->showFirmwareUpdateNotice();
            auto *update = window.toolBar()->findChild<QPushButton *>("info_button");
            QVERIFY(update);
            // Queued because the download window is modal: a direct click would not return before
            // the window closes, and the wait below would start too late.
            QTimer::singleShot(0, [update] { QTest::mouseClick(update, Qt::LeftButton); });
        } else {
            QTimer::singleShot(0, [&] { moreAction(window, QString::fromUtf8("固件升级"))->trigger(); });
        }
        QTRY_VERIFY_WITH_TIMEOUT(closed, 5000);
        // The first and the last state are fixed; those between them are not, since they depend on
        // how fast the copy runs.
        QCOMPARE(states.first(), QString::fromUtf8("连接控制器...."));
        QCOMPARE(states.last(), state);
        QCOMPARE(shownReason, reason);
        if (disk)
            QCOMPARE(readFile(root + "/UPDATE.bin"), copied ? stored : QByteArray("<missing>"));
        // Nothing may have been written to the stick, whether or not a controller disk was there.
        QVERIFY(QDir(stick).entryList(QDir::Files).isEmpty());
    }

    void aboutResourceVersion_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("version");
        // The checksum covers the version as four bytes, lowest first (12 is 0C 00 00 00), then
        // AppVersion and then Hash, both as UTF-8. The Chinese characters in the hash make the
        // encoding matter.
        QByteArray bytes = QByteArray::fromHex("0C000000") + QString::fromUtf8("1.5.19").toUtf8() +
                           QString::fromUtf8("哈希abc").toUtf8();
        const QString md5 = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
        auto info = [](const QString &sum) {
            return json({{"Version", 12}, {"AppVersion", "1.5.19"}, {"Hash", "哈希abc"}, {"CheckSum", sum}});
        };
        QTest::newRow("lower-case checksum") << info(md5) << "12";
        // The checksum is compared with regard to case, so the same digest in capitals is taken as
        // damaged and no version is given.
        QTest::newRow("upper-case checksum") << info(md5.toUpper()) << "";
        QTest::newRow("missing file") << QByteArray() << "";
        QTest::newRow("not JSON") << QByteArray("{Version: 12") << "";
    }
    void aboutResourceVersion()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, version);
        // Each row has a folder named after its tag, so the row without a file cannot find the one
        // another row wrote.
        const QString path = dir.filePath(QStringLiteral("%1/UpdateInfo.json").arg(QTest::currentDataTag()));
        if (!file.isEmpty())
            QVERIFY(writeFile(path, file));
        QCOMPARE(aboutDialog::resourceVersionOf(path), version);
    }

    // The maker's site is a setting: while none (or no web address) is configured, the box
    // shows no link and no caption asking to visit one.
    void aboutFromTheMenu_data()
    {
        QTest::addColumn<bool>("updater");
        QTest::addColumn<QString>("resources");
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("link");
        // The test program's folder holds no update information file: damaged resources.
        QTest::newRow("updater installed") << true << QString::fromUtf8("资源: 资源损坏") << QString() << QString();
        QTest::newRow("no updater") << false << QString() << QString() << QString();
        QTest::newRow("a site configured") << false << QString() << "https://robots.example.org/lessons"
                                           << "https://robots.example.org/lessons";
        // An address that is not a web address counts as none: neither the link nor its caption is
        // shown.
        QTest::newRow("no web address") << false << QString() << "ftp://robots.example.org/" << QString();
    }
    void aboutFromTheMenu()
    {
        QFETCH(bool, updater);
        QFETCH(QString, resources);
        QFETCH(QString, site);
        QFETCH(QString, link);
        // Otherwise the path set by init() stands, which names no file, and the box then has no
        // line about resources.
        if (updater)
            Config::setString(update::Hotfix::kUpdaterPathKey, QStringLiteral(KT_FAKE_UPDATER));
        Config::setString(QStringLiteral("about.maker_site"), site);
        MainWindow window;
        window.show();
        ModalDriver modals;
        QMap<QString, QString> labels;
        QSize size;
        modals.add([&](QWidget *modal) {
            auto *about = qobject_cast<aboutDialog *>(modal);
            if (!about)
                return false;
            // Size and texts are copied while the box is open; the checks run after it has closed.
            size = about->size();
            // Only visible labels go into the map, so a hidden one looks the same as one that does
            // not exist: contains() is false and value() is empty.
            for (QLabel *label : about->findChildren<QLabel *>())
                if (label->isVisible())
                    labels.insert(label->objectName(), label->text());
            QTest::keyClick(about, Qt::Key_Escape);
            return true;
        });
        QTimer::singleShot(0, [&] { moreAction(window, QString::fromUtf8("关于"))->trigger(); });
        QTRY_VERIFY_WITH_TIMEOUT(modals.done(), 5000);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // Reset before the comparisons, because a failing one leaves the slot at once and init()
        // does not clear this setting.
        Config::setString(QStringLiteral("about.maker_site"), QString());
        QCOMPARE(size, QSize(404, 239));
        QCOMPARE(labels.value("label_appName"), QString::fromUtf8("柯梵流程图编程(RV157)"));
        QCOMPARE(labels.value("label_version"), QString::fromUtf8("版本：1.5.19"));
        // For the rows without an updater the expected text is empty, which is also what the map
        // gives for a label that is not shown.
        QCOMPARE(labels.value("res_version"), resources);
        QCOMPARE(labels.value("label"), QString::fromUtf8("关于"));
        QCOMPARE(labels.contains("label_link"), !link.isEmpty());
        QCOMPARE(labels.contains("label_3"), !link.isEmpty());
        if (!link.isEmpty()) {
            QVERIFY2(labels.value("label_link").contains("href=\"" + link + "\""), qPrintable(labels.value("label_link")));
            QCOMPARE(labels.value("label_3"), QString::fromUtf8("更多信息请访问"));
        }
        QVERIFY(!labels.value("label_link").contains("www.example.com"));
        QCOMPARE(modals.unexpected(), 0);
    }
};

// The object has no parent; whoever calls this has to delete it after the run.
QObject *makeFlowUpdatesTest()
{
    return new TestFlowUpdates;
}

#include "test_flowupdates.moc"
