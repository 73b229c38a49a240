#pragma once
// Download jobs: each first waits until the controller can be reached, then puts one file
// onto it. DownloadUpan copies it onto the controller's USB disk, DownloadHid sends it over
// the USB HID link. All run on the GUI thread, driven by timers.

#include <QObject>
#include <QString>
#include <QTimer>

namespace device {

class HidConnecting;

class DownloadBase : public QObject
{
    Q_OBJECT
public:
    // File kinds of the HID file transfer.
    enum Kind { KindFirmware = 1, KindProgram = 2 };

    explicit DownloadBase(QObject *parent = nullptr) : QObject(parent) {}

    // name: the file's name on the target without suffix; file: its path on the PC.
    void setFile(const QString &name, const QString &file, int kind, int slot);
    QString name() const { return m_name; }
    QString file() const { return m_file; }
    int kind() const { return m_kind; }
    int slot() const { return m_slot; }

signals:
    void connectCompleted(bool p_success);
    void downloadCompleted(bool p_success);

public slots:
    virtual void startConnect() = 0;
    virtual void startDownload() = 0;

protected:
    QString m_name;
    QString m_file;
    int m_kind = KindProgram;
    int m_slot = 0;
};

class DownloadUpan : public DownloadBase
{
    Q_OBJECT
public:
    static constexpr int kPollMs = 1000;
    static constexpr int kMaxPolls = 60;

    explicit DownloadUpan(QObject *parent = nullptr);

    // The drive the file goes to: its mount folder.
    void setDrive(const QString &letter) { m_drive = letter; }
    QString drive() const { return m_drive; }
    // Where startDownload puts the file: the drive's root, the name and the source's suffix.
    QString targetPath() const;

    void startConnect() override;
    // Replaces the target with the file and flushes it to the disk before it reports.
    void startDownload() override;

protected:
    bool event(QEvent *e) override;

private slots:
    void onConnectTimeout();
    void onConnectCompleted(bool p_success);

private:
    QTimer m_timer;
    int m_attempts = 0;
    QString m_drive;
};

class DownloadHid : public DownloadBase
{
    Q_OBJECT
public:
    explicit DownloadHid(QObject *parent = nullptr);
    HidConnecting *connecting() const { return m_connecting; }

    void startConnect() override;
    void startDownload() override;

private slots:
    void onConnected(bool p_success);
    void onSendFileCompleted(bool p_success);

private:
    HidConnecting *m_connecting;
    QMetaObject::Connection m_sendWire;
};

} // namespace device
