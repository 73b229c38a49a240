#pragma once
// Keeps the installation current without being asked: checks for a newer release of the
// block IDE, then (only when there is none) for a newer resource set of the flowchart IDE,
// and, independently, for newer controller firmware packages. Stays hidden while nothing is
// found. On this platform a release is not installed from here: the dialog opens the
// release's address, where the user fetches the package for the system.

#include "device/update/Hotfix.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace update {
class AppDownloader;
class HttpResponse;
}

class UpgradeDialog : public QWidget
{
    Q_OBJECT
public:
    static constexpr char kAppId[] = "com.korvanite.brikka.pro";
    static constexpr char kFlowchartAppId[] = "com.korvanite.volturn";
    static constexpr int kRetryMs = 300000;

    explicit UpgradeDialog(QWidget *parent = nullptr);

    void startCheck();
    void checkAllFirmware();
    static void deleteInstallerOnce();

    update::Hotfix *hotfix() const { return m_hotfix; }
    int mode() const { return m_mode; }
    // The flowchart IDE's version: the block IDE's own until the flowchart IDE reports one.
    static QString flowchartVersion();
    static QString resourceServiceUrl();
    // The resource set on offer must belong to this flowchart IDE version.
    static void setFlowchartVersion(const QString &version);
    // How long a query may stall (tests shorten it).
    void setStallTimeout(int ms) { m_stallTimeoutMs = ms; }
    QTimer *retryTimer() const { return m_retryTimer; }

public slots:
    void onCancelButtonReleased();
    void onOkButtonReleased();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void onVersionCheckfinished(update::HttpResponse *response);
    void onHotfix_checkResult(update::Hotfix::UpdateInfo oldVersion, update::Hotfix::UpdateInfo newVersion);
    void onHotfix_downloadProgress(int value, QString message);
    void onHotfix_downloadCompletion();
    void onHotfix_error(int errorId, QString errorMsg);
    void onFwDownloadFinished(update::AppDownloader *downloader, int errorId, QString errorMsg);

private:
    void buildUi();
    void setFoundMode(bool found);
    void checkAppVersion();
    void networkFWCheck(int type);
    void openReleaseAddress();
    static QString localFirmwareVersion(int type);

    int m_mode = 1;
    QString m_installerUrl;
    QString m_newAppVersion;
    QString m_newResourceVersion;
    int m_stallTimeoutMs;
    update::Hotfix *m_hotfix = nullptr;
    QTimer *m_retryTimer = nullptr;

    QLabel *m_bg = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_notes = nullptr;
    QProgressBar *m_progress = nullptr;
    QCheckBox *m_checkBox = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_close = nullptr;
};
