/*
 * Maps a controller row's download way to the function that builds its delivery, and supplies the
 * text lookup the deliveries share.
 */
#include "device/download/Delivery.h"
#include "common/ControllerModel.h"

#include <QCoreApplication>

namespace device::download {

// Each way's delivery lives in a file of its own, which defines its maker.
Delivery *makeDiskDelivery(const ControllerModel &row, DeliveryQuestions &questions);
Delivery *makeHidDelivery(const ControllerModel &row, DeliveryQuestions &questions);
Delivery *makeYmodemDelivery(const ControllerModel &row, DeliveryQuestions &questions);

namespace {
struct Way {
    DownloadWay way;
    Delivery *(*make)(const ControllerModel &, DeliveryQuestions &);
};
// A new DownloadWay needs an entry here, or makeDelivery() stops the program for rows that use it.
constexpr Way kWays[] = {
    {DownloadWay::UsbDisk, &makeDiskDelivery},
    {DownloadWay::HidChecked, &makeHidDelivery},
    {DownloadWay::SerialYmodem, &makeYmodemDelivery},
};
} // namespace

QString deliveryText(const char *source)
{
    // source is a variable here, so a literal must be marked by its caller with QT_TRANSLATE_NOOP
    // in this same context to reach the translation files.
    return QCoreApplication::translate("device::download::Delivery", source);
}

QString compiledWaitingText()
{
    return deliveryText(QT_TRANSLATE_NOOP("device::download::Delivery", "编译成功，等待控制器……"));
}

std::unique_ptr<Delivery> makeDelivery(const ControllerModel &row, DeliveryQuestions &questions)
{
    for (const Way &way : kWays)
        if (way.way == row.download)
            return std::unique_ptr<Delivery>(way.make(row, questions));
    qFatal("no delivery for the download way of controller type %d", row.type);
    return nullptr;
}

} // namespace device::download
