#pragma once

#include "actions/ActionModel.h"

#include <QByteArray>
#include <QObject>

namespace actions {

// The one way the list-and-step editor, the player and the servo panel reach the robot:
// serial (framed) for controller type 19, the USB HID link for every other type. Every
// command blocks the calling thread until the reply or a 1000 ms time-out.
class ActionChannel : public QObject
{
    Q_OBJECT
public:
    static ActionChannel *instance();

    bool isConnected();
    void link();
    void unlink();

    void setServeAngle(int id, float degrees);
    void setServeTorque(int id, bool on);
    void setOnlineMode(int on);
    void sendStep(const ActionStep_t &step);
    // The raw reply (empty after the time-out); parseServeAngle reads it.
    QByteArray readServeAngle(int id, int timeoutMs = 1000);
    // True when the reply is long enough: id = signed byte 4, degrees = float at bytes 5 … 8.
    static bool parseServeAngle(const QByteArray &reply, int *id, float *degrees);

    QByteArray request(const QByteArray &frame, int timeoutMs);

private:
    explicit ActionChannel(QObject *parent);
};

} // namespace actions
