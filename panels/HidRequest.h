#pragma once
// One request of a window over the USB HID link, waiting for its own reply. The link signals
// after every command it sent, of whichever window, and keeps only the last report, so a
// report counts as this request's reply only when it comes from the controller (byte 0 = 2)
// with the request's command word at bytes 4 and 5. Without such a reply in time the request
// stops listening and reports the time-out.

#include <QByteArray>
#include <QObject>
#include <QTimer>

class HidRequest : public QObject
{
    Q_OBJECT
public:
    static constexpr int kReplyTimeoutMs = 2000;

    explicit HidRequest(QObject *parent = nullptr);

    // Sends the payload (its first two bytes are the little-endian command word) with the
    // notify flag and listens; a wait still running is given up first, without a signal.
    void send(const QByteArray &payload, int timeoutMs = kReplyTimeoutMs);
    void cancel();
    bool isWaiting() const { return m_timer.isActive(); }
    quint16 commandWord() const { return m_command; }
    // The 65-byte report taken as the reply.
    const QByteArray &reply() const { return m_reply; }
    // The byte at index of the reply, 0 past its end.
    quint8 byte(int index) const;

    static bool isReplyTo(const QByteArray &report, quint16 commandWord);

signals:
    void replied();
    void timedOut();

private slots:
    void onRecvData();
    void onTimeout();

private:
    QTimer m_timer;
    QMetaObject::Connection m_wire;
    quint16 m_command = 0;
    QByteArray m_reply;
};
