/*
 * Sends live servo commands and steps to the controller and reads angles back. The controller
 * type, asked anew for each operation, picks the link: serial for type 19, USB HID otherwise.
 * Apart from the serial torque command, payloads pass through framed, which adds a header on the
 * serial link, and then through request, where a frame is exchanged for a reply. An angle read
 * takes the same route and has its reply parsed by parseServeAngle.
 */
#include "actions/ActionChannel.h"

#include "actionimage/ActionLimits.h"
#include "actions/ActionWriter.h"
#include "app/core/CommonHelper.h"
#include "device/CommChannelInstance.h"
#include "device/DeviceFrames.h"
#include "device/SerialPort.h"
#include "device/Transporter.h"
#include "device/hidCommuncation.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMap>

namespace actions {

namespace {

namespace limits = actionimage::limits;

// Controller type 19 talks over the serial link with its own framing; type 20 takes whole
// poses as servo group frames; every other type goes over USB HID.
constexpr int kSerialType = 19;
constexpr int kGroupFrameType = 20;
constexpr int kGroupServes = 20;
constexpr char kStepCommand[2] = {0x04, 0x00};

PortOpener *sPortOpener = nullptr;

int controllerType()
{
    return CommonHelper::instance()->type;
}

bool onSerialLink()
{
    return controllerType() == kSerialType;
}

const Transporter::Stop kNeverStop = [] { return false; };

} // namespace

ActionChannel::ActionChannel(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("s_ActionChannel"));
}

// Created on the first call as a child of the application object, so that object must exist by
// then.
ActionChannel *ActionChannel::instance()
{
    static ActionChannel *channel = new ActionChannel(QCoreApplication::instance());
    return channel;
}

// Keeps the bare pointer without taking ownership, so the opener has to outlive its use by link().
void ActionChannel::installPortOpener(PortOpener *opener)
{
    sPortOpener = opener;
}

bool ActionChannel::isConnected()
{
    if (onSerialLink())
        return CommChannelInstance::instance()->isLinked();
    device::hidCommuncation *hid = device::hidCommuncation::instance();
    return hid && hid->isConnected();
}

void ActionChannel::link()
{
    if (onSerialLink()) {
        if (!sPortOpener) {
            qWarning() << Q_FUNC_INFO << "no port dialog installed";
            return;
        }
        if (sPortOpener->openSerialPort(true))
            qInfo() << Q_FUNC_INFO << "port";
        return;
    }
    device::hidCommuncation *hid = device::hidCommuncation::instance();
    const bool opened = hid && hid->openDevice();
    qInfo() << Q_FUNC_INFO << "hidCommuncation" << opened;
}

bool ActionChannel::linksThroughPortDialog() const
{
    return onSerialLink();
}

void ActionChannel::unlink()
{
    if (onSerialLink()) {
        SerialPort::instance()->closePort();
        return;
    }
    if (device::hidCommuncation *hid = device::hidCommuncation::instance())
        hid->closeDevice();
}

// The sequence number is sent as its low 16 bits, low byte first, and the length counts the four
// header bytes: sequence 0x1234 with a 10-byte payload gives the header 01 34 12 0E. One length
// byte can describe payloads of up to 251 bytes.
QByteArray ActionChannel::buildLinkFrame(const QByteArray &payload)
{
    const quint32 sequence = m_sequence.fetch_add(1);
    QByteArray frame(4, '\0');
    frame[0] = 0x01;
    frame[1] = char(sequence & 0xFF);
    frame[2] = char((sequence >> 8) & 0xFF);
    frame[3] = char((payload.size() + 4) & 0xFF);
    return frame + payload;
}

QByteArray ActionChannel::framed(const QByteArray &payload)
{
    return onSerialLink() ? buildLinkFrame(payload) : payload;
}

// The reply is dropped, so a caller does not learn from here whether the command was taken.
void ActionChannel::command(const QByteArray &payload)
{
    request(framed(payload), kTimeoutMs);
}

void ActionChannel::setServeAngle(int id, float degrees)
{
    // The builder stores the low 16 bits of whatever it is given; keep the servo in its travel.
    command(buildServeAngleFrame(quint8(id), float(limits::clampDegrees(double(degrees)))));
}

void ActionChannel::setServeTorque(int id, bool on)
{
    if (onSerialLink())
        request(buildServeTorqueCommand(quint8(id), on), kTimeoutMs);   // a device frame, not wrapped
    else
        command(buildServeTorqueFrame(quint8(id), on ? 1 : 0));
}

void ActionChannel::setOnlineMode(int on)
{
    command(buildServeBusModeFrame(quint8(on & 0xFF)));
}

// Type 20 gets the positions of the whole pose in one group frame; the other types get the command
// bytes 04 00 followed by the step's record.
void ActionChannel::sendStep(const ActionStep_t &step)
{
    if (controllerType() == kGroupFrameType) {
        // Every servo takes part; the values go in list order, not placed by id.
        QMap<int, bool> all;
        for (int id = 1; id <= kGroupServes; ++id)
            all.insert(id, true);
        QList<quint16> values;
        // Group frames count upwards with the angle: 90 degrees give 512 + 266.4, stored as 778,
        // where imagePosition gives 245.
        for (int i = 0; i < step.serves.size() && i < kGroupServes; ++i)
            values << limits::groupPosition(step.serves.at(i).Value);
        command(buildServeGroupFrame(all, values, limits::timeUnits(step.duration), limits::timeUnits(step.waittime)));
        return;
    }
    command(QByteArray(kStepCommand, 2) + ActionWriter::stepRecord(step));
}

QByteArray ActionChannel::readServeAngle(int id, int timeoutMs)
{
    return request(framed(buildServeReadFrame(quint8(id))), timeoutMs);
}

bool ActionChannel::parseServeAngle(const QByteArray &reply, int *id, float *degrees)
{
    int gotId = 0;
    float gotDegrees = 0;
    // The outputs are written after the reply has parsed as Ok, so they keep their values on
    // failure; either pointer may be null.
    if (parseServeAngleReply(reply, gotId, gotDegrees) != FrameResult::Ok)
        return false;
    if (id)
        *id = gotId;
    if (degrees)
        *degrees = gotDegrees;
    return true;
}

bool ActionChannel::readServeDegrees(int id, float *degrees, int timeoutMs)
{
    int gotId = 0;
    float gotDegrees = 0;
    // A reply that names another servo counts as a failure, so its angle is not taken for this
    // one's.
    if (!parseServeAngle(readServeAngle(id, timeoutMs), &gotId, &gotDegrees) || gotId != id)
        return false;
    if (degrees)
        *degrees = gotDegrees;
    return true;
}

QByteArray ActionChannel::request(const QByteArray &frame, int timeoutMs)
{
    if (onSerialLink()) {
        Transporter *transporter = Transporter::instance();
        transporter->sendRequest(frame, kNeverStop);
        // A negative time-out becomes 0 here, since -1 cast to a 32-bit unsigned would turn into
        // 4294967295.
        return transporter->getResponse(unsigned(qMax(0, timeoutMs)), kNeverStop);
    }
    device::hidCommuncation *hid = device::hidCommuncation::instance();
    if (!hid) {
        qWarning() << Q_FUNC_INFO << "no HID link";
        return QByteArray();
    }
    // The link hands back this exchange's reply only: empty after a time-out.
    return hid->request(frame, timeoutMs);
}

} // namespace actions
