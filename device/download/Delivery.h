#pragma once
// The last leg of a download: one file onto the controller, by the way the controller's row
// gives (its USB disk, the USB HID file transfer, YMODEM over the serial port). prepare()
// waits, without end, until the controller can take a file; send() puts the file there;
// cancel() stops either. Every delivery works through the device the program already owns
// (the HID link and the serial port worker it installed), so a device has one owner.

#include "device/DeviceInfo.h"
#include "device/SerialPortDetails.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

struct ControllerModel;

namespace device::download {

enum class Question { UnknownDrive, PortChoice };

// What a delivery must ask the user, through the dialog that runs it.
class DeliveryQuestions
{
public:
    virtual ~DeliveryQuestions() = default;
    // A removable drive that is no known controller disk appeared: may the file go there?
    // Pass leaves it aside and goes on waiting for a controller's disk.
    enum class DriveAnswer { Write, Pass, Decline };
    virtual DriveAnswer writeToUnknownDrive(const RemovableDrive &drive) = 0;
    // Several serial ports and none clearly the controller's: the chosen one, or an empty
    // text when the user turned the choice down.
    virtual QString choosePort(const QList<SerialPortDetails> &ports) = 0;
};

struct Parcel {
    enum Kind { Firmware = 1, Program = 2 };  // the kinds of the HID file transfer
    QString name;   // the file's name on the controller, without suffix
    QString file;   // the file on the PC
    Kind kind = Program;
    int slot = 0;   // the program slot, 0: none
};

class Delivery : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void prepare() = 0;
    virtual void send(const Parcel &parcel) = 0;
    virtual void cancel() = 0;
    // What the dialog says while prepare() waits: what it waits for and what to do.
    virtual QString waitingText() const = 0;
    // The controller type the reached controller showed of itself (its disk's name); -1 when
    // this way tells none.
    virtual int reachedType() const = 0;
    // The same of a controller attached now, asked without waiting (before a build, so that
    // it runs in the SDK folder of the model plugged in); -1 when none is or this way tells none.
    virtual int presentType() const = 0;

signals:
    // prepare() found no controller yet and goes on looking.
    void waiting();
    // prepare() reached the controller: send() may follow.
    void ready();
    // Percent of the file sent; deliveries that cannot tell stay silent (a busy bar).
    void progress(int percent);
    // The one end of send(), or of a prepare() that cannot go on.
    void finished(bool ok, const QString &reason);
    // The user said no at a question of prepare(); it ends there, and nothing failed.
    void declined(device::download::Question question);
};

// A text of the deliveries in the interface language; one translation context for every way,
// so their texts stand together.
QString deliveryText(const char *source);

// The delivery of the row's download way.
std::unique_ptr<Delivery> makeDelivery(const ControllerModel &row, DeliveryQuestions &questions);

} // namespace device::download
