// The USB HID way: the file goes over the program's HID link, in the blocks of its file
// transfer. prepare() waits until the controller is on the bus and the link has opened it.
#include "device/download/PollingDelivery.h"
#include "common/ControllerModel.h"
#include "device/hidCommuncation.h"

#include <QDebug>

namespace device::download {

namespace {
constexpr int kPollMs = 500;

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

    int reachedType() const override { return -1; }
    int presentType() const override { return -1; }

private:
    void look() override
    {
        // The link is the program's own; it opens the device, nobody else does.
        hidCommuncation *hid = hidCommuncation::instance();
        if (hid && hid->isPresent() && hid->openDevice()) {
            emit ready();
            return;
        }
        waitMore();
    }

    QMetaObject::Connection m_sending;
};
} // namespace

Delivery *makeHidDelivery(const ControllerModel &, DeliveryQuestions &)
{
    return new HidDelivery;
}

} // namespace device::download

#include "HidDelivery.moc"
