#pragma once
// Keeps the flowchart IDE, its resources and the controller firmware it carries current: asks
// the update service for a newer application, lets the resource updater look for newer
// resources when there is none, and checks each controller model's firmware in the
// background. The one frameless dialog shows only what was found, or, when the user asked,
// that nothing was. No installer runs here: a newer application's address opens in the
// browser.

#include "device/update/Hotfix.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace update {
class AppDownloader;
class HttpResponse;
struct VersionReply;
}

namespace flow {

class UpgradeDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr char kAppId[] = "com.korvanite.volturn";
    static constexpr int kRetryMs = 300000;
    static constexpr int kDragWaitMs = 30000;
    // The controller types whose firmware is checked, in this order.
    static const QList<int> kFirmwareTypes;

    explicit UpgradeDialog(QWidget *parent);

    void startCheck();

    // The release notes for the interface language: 2 English, 3 traditional Chinese, any
    // other simplified Chinese.
    static QString releaseNotes(const update::VersionReply &reply, int language);
    static QString localFirmwareVersion(int type);
    // Set once the firmware notice was given in this run.
    static bool firmwareNoticeShown();
    static void setFirmwareNoticeShown(bool shown);

    // Where the version queries go; the configured update service by default.
    void setServiceBase(const QString &base) { m_serviceBase = base; }
    void setRetryInterval(int ms) { m_retryMs = ms; }
    // How long a query may stall before it counts as timed out (tests shorten it).
    void setStallTimeout(int ms) { m_stallTimeoutMs = ms; }
    // How long the firmware question waits for a palette drag to end before it looks again.
    static void setDragWaitMs(int ms);
    update::Hotfix *hotfix() const { return m_hotfix; }
    QTimer *retryTimer() const { return m_retryTimer; }
    int mode() const { return m_mode; }

public slots:
    void onOkButtonReleased();
    void onCancelButtonReleased();

private slots:
    void replyFinished(update::HttpResponse *response);
    void onFwDownloadFinished(update::AppDownloader *p_download, int p_errorId, QString p_errorMsg);
    void onHotfix_checkResult(update::Hotfix::UpdateInfo oldVersion, update::Hotfix::UpdateInfo newVersion);
    void onHotfix_downloadProgress(int value, QString message);
    void onHotfix_downloadCompletion();
    void onHotfix_error(int errorId, QString errorMsg);

private:
    void buildUi();
    void setMode(bool found);
    void checkAppVersion();
    void checkAllFirmware();
    void openReleaseAddress();
    void askAboutFirmwareWhenIdle();

    int m_mode = 0;
    QString m_appUrl;
    QString m_appVersion;
    QString m_hotfixVersion;
    QString m_serviceBase;
    int m_retryMs = kRetryMs;
    int m_stallTimeoutMs;
    update::Hotfix *m_hotfix = nullptr;
    QTimer *m_retryTimer = nullptr;

    QLabel *m_bg = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_content = nullptr;
    QProgressBar *m_progress = nullptr;
    QCheckBox *m_checkBox = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace flow
