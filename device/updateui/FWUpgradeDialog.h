#pragma once
// Opened over the whole screen when a Bluetooth controller waits in its firmware-upgrade
// state: looks up the newest firmware of the controller's model, downloads it when it is
// newer than the stored copy, checks it and stores it in the application's firmware
// folder, shows the stored version, and checks whether an upgrade over Bluetooth can begin.

#include "device/update/VersionReply.h"

#include <QWidget>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QTemporaryDir;
class QTimer;

namespace update {
class HttpDownload;
class HttpResponse;
}

class FWUpgradeDialog : public QWidget
{
    Q_OBJECT
public:
    explicit FWUpgradeDialog(QWidget *parent = nullptr);
    ~FWUpgradeDialog() override;

    // Mode 2 checks the update service for the model's firmware, 10 ms later.
    void startUpgrade(int mode, const QString &firmwareType);
    void checkFirmwareOnline();
    void updateVersionInfo();

    static QString firmwareType();
    // The stored firmware of the current type: "<app>/firmwares/fabrik/<type>/UPDATE.bin".
    static QString firmwareFile();
    QString localVersion() const { return m_localVersion; }
    void setStallTimeout(int ms) { m_stallTimeoutMs = ms; }

public slots:
    void onOkButtonReleased();
    void onCloseButtonReleased();
    void onOtaProgress(int p_progress);
    void onOtaFinished(int p_errorId);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private slots:
    void onFwCheckReplyFinished(update::HttpResponse *response);
    void onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void onDownloadFinished();
    void onProgressTimerUpdate();

private:
    void buildUi();
    bool downloadFits(const QString &path, QString *reason) const;

    int m_mode = 0;
    QString m_localVersion = QStringLiteral("0.0.0");
    update::VersionReply m_reply;
    int m_stallTimeoutMs;
    update::HttpDownload *m_download = nullptr;
    std::unique_ptr<QTemporaryDir> m_downloadDir;
    QTimer *m_progressTimer;

    QLabel *m_bg = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_status = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_close = nullptr;
};
