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

// One look for the controller: what it found, and when the user said no or nothing can go on,
// which question or why.
struct Reach {
    enum State { Ready, NotYet, Declined, Failed };
    State state = NotYet;
    Question question = Question::UnknownDrive;
    QString reason;
};

class Delivery : public QObject
{
    Q_OBJECT
public:
    // reachedType() and presentType() of a controller that was asked its model and did not
    // answer, or answered with something that names no model.
    static constexpr int kTypeUnanswered = -2;
    static constexpr int kTypeUnreadable = -3;
    // What prepare() waits for, so that a dialog can say it in its own words.
    enum class Awaited { Disk, SerialPort, HidDevice };

    using QObject::QObject;

    // Looks for the controller once, now, asking what this way must ask (so a dialog can put
    // the question before anything else it shows). prepare() is this look again and again.
    virtual Reach reachNow() = 0;
    virtual void prepare() = 0;
    virtual void send(const Parcel &parcel) = 0;
    virtual void cancel() = 0;
    // What the dialog says while prepare() waits: what it waits for and what to do.
    virtual QString waitingText() const = 0;
    virtual Awaited awaited() const = 0;
    // The controller type the reached controller showed of itself (its disk's name, or its
    // answer to the model query); -1 when this way tells none or what was reached is no
    // controller (a memory stick the user agreed to).
    virtual int reachedType() const = 0;
    // The same of a controller attached now, asked without waiting (before a build, so that
    // it runs in the SDK folder of the model plugged in); -1 when none is or this way tells none.
    virtual int presentType() const = 0;
    // Whether the reached controller answers with its model, which then picks the SDK folder:
    // nothing is built for such a way before the controller is reached, and a model of another
    // way is refused.
    virtual bool answersItsModel() const = 0;
    // The firmware version the reached controller tells of itself; empty when this way cannot
    // ask it.
    virtual QString firmwareVersion() = 0;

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
// What a dialog says, above waitingText(), while prepare() waits with a program that compiled:
// the pupil learns that the program is fine and that only the controller is missing.
QString compiledWaitingText();

// The delivery of the row's download way.
std::unique_ptr<Delivery> makeDelivery(const ControllerModel &row, DeliveryQuestions &questions);

} // namespace device::download
