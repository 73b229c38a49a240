#pragma once
// Small timer-driven helpers of the USB HID road, on the GUI thread: HidConnecting retries
// opening the device, SendCommand sends one command and waits for any answer.

#include <QByteArray>
#include <QObject>
#include <QTimer>

namespace device {

class HidConnecting : public QObject
{
    Q_OBJECT
public:
    HidConnecting(QObject *parent, int intervalMs, int maxAttempts);
    // Only for tests: the procedures made from then on try at this interval instead of their
    // own, so that a test need not wait out a second before each first try (0: their own).
    static void setIntervalForTests(int intervalMs);
    // Closes the device, then tries to open it once per interval.
    void start();
    void stop() { m_timer.stop(); }

signals:
    void connectCompleted(bool p_success);

private slots:
    void onConnectTimeout();

private:
    QTimer m_timer;
    int m_attempts = 0;
    int m_maxAttempts;
};

class SendCommand : public QObject
{
    Q_OBJECT
public:
    explicit SendCommand(QObject *parent = nullptr);
    // The answer itself is read with hidCommuncation::readReport.
    void send(const QByteArray &payload, int timeoutMs);

signals:
    // 0 when an answer came, 1 on time-out.
    void sendCompleted(int p_error);

private slots:
    void onCommandResponse();
    void onTimeout();

private:
    QTimer m_timer;
    QMetaObject::Connection m_wire;
};

} // namespace device
