#pragma once

#include "actions/ActionModel.h"

#include <QByteArray>
#include <QObject>

#include <atomic>

namespace actions {

// Opens the serial port the way the user picks it (the main window's port dialog: one port
// opens at once, several are offered). The window's folder installs it at start-up, since
// this folder may not reach up to it.
class PortOpener
{
public:
    virtual ~PortOpener() = default;
    // True when a port is open afterwards.
    virtual bool openSerialPort(bool showTip) = 0;
};

// The one way the list-and-step editor, the player and the servo panel reach the robot:
// serial (framed) for controller type 19, the USB HID link for every other type. Every
// command blocks the calling thread until the reply or a 1000 ms time-out.
class ActionChannel : public QObject
{
    Q_OBJECT
public:
    static ActionChannel *instance();
    // Not owned; null: link() on the serial link only logs.
    static void installPortOpener(PortOpener *opener);

    static constexpr int kTimeoutMs = 1000;

    bool isConnected();
    // Opens the link of the current controller; callers ask isConnected afterwards.
    void link();
    // True when link() goes through the port dialog, which tells the user itself why no port
    // opened; the USB link tells nothing.
    bool linksThroughPortDialog() const;
    void unlink();

    void setServeAngle(int id, float degrees);
    void setServeTorque(int id, bool on);
    void setOnlineMode(int on);
    void sendStep(const ActionStep_t &step);
    // The raw reply (empty after the time-out); parseServeAngle reads it.
    QByteArray readServeAngle(int id, int timeoutMs = 1000);
    // True when the reply is long enough: id = signed byte 4, degrees = float at bytes 5 … 8.
    static bool parseServeAngle(const QByteArray &reply, int *id, float *degrees);
    // Reads one servo's angle: true only for a reply about that servo (a short reply, a
    // time-out or the answer for another id leave degrees alone).
    bool readServeDegrees(int id, float *degrees, int timeoutMs = kTimeoutMs);

    QByteArray request(const QByteArray &frame, int timeoutMs);

    // The serial link's frame: 01, the sequence counter (16 bits), n + 4, the payload.
    QByteArray buildLinkFrame(const QByteArray &payload);
    // The counter value the next link frame carries.
    quint32 nextSequence() const { return m_sequence.load(); }

private:
    explicit ActionChannel(QObject *parent);
    // The payload as it goes out on the current link.
    QByteArray framed(const QByteArray &payload);
    void command(const QByteArray &payload);

    // One counter for the whole process, from 1, never reset.
    std::atomic<quint32> m_sequence{1};
};

} // namespace actions
