// The USB HID way: the file goes over the program's HID link, in the blocks of its file
// transfer. prepare() waits until the controller is on the bus and the link has opened it.
#include "device/download/PollingDelivery.h"
#include "common/ControllerModel.h"
#include "common/ControllerTables.h"
#include "device/hidCommuncation.h"

#include <QDebug>

namespace device::download {

namespace {
constexpr int kPollMs = 500;
constexpr int kTypeQueryMs = 2000;

// The controller's answer to the model query (0B 00): report 2, the length, the query's own
// two bytes and the model's code.
int askModel(hidCommuncation &hid)
{
    const QByteArray reply = hid.request(QByteArray("\x0B\x00", 2), kTypeQueryMs);
    if (reply.isEmpty())
        return Delivery::kTypeUnanswered;
    const int length = reply.size() > 3 ? quint8(reply.at(3)) : 0;
    if (reply.at(0) != 2 || length <= 2 || reply.size() < 6 || reply.at(4) != 0x0B || reply.at(5) != 0x00)
        return Delivery::kTypeUnreadable;
    QByteArray code = reply.mid(6, qMin(length - 2, hidCommuncation::kReportSize - 6));
    const int end = code.indexOf('\0');
    if (end >= 0)
        code.truncate(end);
    qInfo() << "controller type " << code;
    return controllerTypeFromCode(QString::fromLatin1(code));
}

// The program's own link, once it has opened the device: it opens it, nobody else does.
hidCommuncation *openedLink()
{
    hidCommuncation *hid = hidCommuncation::instance();
    return hid && hid->isPresent() && hid->openDevice() ? hid : nullptr;
}

class HidDelivery : public PollingDelivery
{
    Q_OBJECT
public:
    HidDelivery() : PollingDelivery(kPollMs) {}

    void send(const Parcel &parcel) override
    {
        hidCommuncation *hid = hidCommuncation::instance();
        if (!hid) {
            emit finished(false, deliveryText(QT_TRANSLATE_NOOP("device::download::Delivery", "没有 USB HID 连接")));
            return;
        }
        m_sending = connect(hid, &hidCommuncation::sendFileCompleted, this, [this](bool ok) {
            disconnect(m_sending);
            emit finished(ok, ok ? QString() : deliveryText(QT_TRANSLATE_NOOP("device::download::Delivery", "USB HID 传输失败")));
        }, Qt::QueuedConnection);
        hid->startSendFile(parcel.file, parcel.kind, parcel.slot);
    }

    void cancel() override
    {
        PollingDelivery::cancel();
        disconnect(m_sending);
    }

    QString waitingText() const override
    {
        return deliveryText(QT_TRANSLATE_NOOP("device::download::Delivery", "请用 USB 线连接控制器，并确认控制器灯处于白色常亮状态。"));
    }

    Reach reachNow() override
    {
        // Types that stand in for each other are told apart by the controller's answer only.
        hidCommuncation *hid = openedLink();
        if (!hid)
            return Reach{};
        m_asked = false;
        return Reach{Reach::Ready, Question::UnknownDrive, QString()};
    }

    Awaited awaited() const override { return Awaited::HidDevice; }
    // Asked of the reached controller when somebody wants it, once: a transfer alone needs no
    // model query before its records.
    int reachedType() const override
    {
        if (!m_asked) {
            m_asked = true;
            hidCommuncation *hid = hidCommuncation::instance();
            m_reached = hid ? askModel(*hid) : kTypeUnanswered;
        }
        return m_reached;
    }
    int presentType() const override
    {
        hidCommuncation *hid = openedLink();
        return hid ? askModel(*hid) : -1;
    }
    bool answersItsModel() const override { return true; }
    QString firmwareVersion() override { return QString(); }

private:
    mutable bool m_asked = true;
    mutable int m_reached = -1;
    QMetaObject::Connection m_sending;
};
} // namespace

Delivery *makeHidDelivery(const ControllerModel &, DeliveryQuestions &)
{
    return new HidDelivery;
}

} // namespace device::download

#include "HidDelivery.moc"
