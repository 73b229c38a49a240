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
    // One look: ends in ready(), declined() or finished(), or in waitMore().
    virtual void look() = 0;
    // Nothing there yet: says so once, then looks again after the interval.
    void waitMore();

private:
    QTimer m_poll;
    int m_intervalMs;
    bool m_announced = false;
};

} // namespace device::download
