#pragma once
// A delivery that prepares by looking for the controller at once and then again every
// interval until it is there: the wait has no end but the user's cancel.

#include "device/download/Delivery.h"

#include <QTimer>

namespace device::download {

class PollingDelivery : public Delivery
{
    Q_OBJECT
public:
    explicit PollingDelivery(int intervalMs);

    void prepare() override;
    void cancel() override;

protected:
private:
    // One look by reachNow(), told by its signal; nothing there yet says so once, then looks
    // again after the interval.
    void look();

    QTimer m_poll;
    int m_intervalMs;
    bool m_announced = false;
};

} // namespace device::download
