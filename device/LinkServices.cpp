/*
 * Puts one object behind the download, serial, channel, Bluetooth and update service interfaces
 * and passes each request on to the part of the device library that does the work. install() must
 * run before the windows ask for a service. The object itself keeps just the results of the last
 * build; link state is asked anew from the serial port, the channel or the Bluetooth facade.
 * Dialogs are reached through pointers that may be null, and each such call has a fallback.
 */
#include "device/LinkServices.h"
#include "common/ControllerModel.h"
#include "common/InterfaceLanguage.h"
#include "common/widgets/NotAvailable.h"
#include "common/WindowRequests.h"
#include "device/BluetoothBase.h"
#include "device/BluetoothUi.h"
#include "device/BuildDialogs.h"
#include "device/CommChannelInstance.h"
#include "device/CommChannelTCP.h"
#include "device/DeviceFrames.h"
#include "device/DeviceHost.h"
#include "device/SerialPort.h"
#include "device/Transporter.h"
#include "device/UpdateWindows.h"

#include <QCoreApplication>
#include <QDebug>

namespace device {
namespace {
constexpr quint8 kProbeGroup = 1;
constexpr quint8 kProbeCommand = 0x65;
} // namespace

LinkServices &LinkServices::instance()
{
    // Built on the first call and kept until the program exits, so the pointers given to the
    // service slots stay valid for the run.
    static LinkServices services;
    return services;
}

void LinkServices::install()
{
    LinkServices *services = &instance();
    DownloadService::install(services);
    SerialLinkService::install(services);
    ChannelService::install(services);
    BluetoothService::install(services);
    UpdateService::install(services);
}

void LinkServices::startDownload(const QString &programName, const QString &code, int taskCount,
                                 const QByteArray &actionImage)
{
    // Reset before anything can return early; otherwise a download without a build dialog would
    // show the messages and success of the build before it.
    m_compileErrors.clear();
    m_buildSucceeded = false;
    BuildDialogs *dialogs = buildDialogs();
    if (!dialogs) {
        qCritical() << "download asked for, but the program installed no build dialog";
        return;
    }
    // Returns only when the dialog has closed, so both results are complete when they are stored
    // below.
    const BuildDialogs::Outcome outcome = dialogs->download(programName, code, taskCount, actionImage);
    m_compileErrors = outcome.compileErrors;
    m_buildSucceeded = outcome.buildSucceeded;
}

QStringList LinkServices::compileErrors()
{
    return m_compileErrors;
}

void LinkServices::showBuildFirmwareUpgrade()
{
    if (BuildDialogs *dialogs = buildDialogs())
        dialogs->firmwareUpgrade();
    else
        qCritical() << "firmware upgrade asked for, but the program installed no build dialog";
}

bool LinkServices::serialServiceAlive()
{
    // Asked through the static alive() and not through instance(), since the question is whether
    // that object still exists.
    return SerialPort::alive();
}

bool LinkServices::isSerialOpen()
{
    return SerialPort::instance()->isOpen();
}

QString LinkServices::openedPortName()
{
    // The name and the baud rate are static members, so they can be read without going through
    // instance().
    return SerialPort::s_portName;
}

int LinkServices::openedBaudRate()
{
    return SerialPort::s_baudRate;
}

QStringList LinkServices::availablePorts()
{
    return SerialPort::availablePorts();
}

QList<SerialPortDetails> LinkServices::portDetails()
{
    return SerialPort::portDetails();
}

bool LinkServices::openSerialPort(const QString &name, int baudRate, int timeoutMs)
{
    return SerialPort::instance()->openPort(name, baudRate, timeoutMs);
}

void LinkServices::closeSerialPort()
{
    SerialPort::instance()->closePort();
}

QByteArray LinkServices::probeFrame(int controllerType)
{
    // The controller type's frame form picks the probe: the Payload form gets group 1, command
    // 0x65 with no data, every other form the firmware info request.
    if (ControllerModel::of(controllerType).frames == FrameForm::Payload)
        return buildPayloadFrame(kProbeGroup, kProbeCommand, QByteArray(), 0);
    return buildFirmwareInfoRequest();
}

QByteArray LinkServices::probeController(int controllerType, int timeoutMs)
{
    const auto never = [] { return false; };
    Transporter *transporter = Transporter::instance();
    transporter->sendRequest(probeFrame(controllerType), never);
    // A negative time-out is raised to 0 before the cast; as unsigned, -1 would become 4294967295
    // and the wait would hardly end.
    return transporter->getResponse(unsigned(qMax(timeoutMs, 0)), never);
}

bool LinkServices::isChannelLinked()
{
    return CommChannelInstance::instance()->isLinked();
}

bool LinkServices::isChannelAnswered()
{
    return CommChannelInstance::instance()->isAnswered();
}

void LinkServices::linkChannel()
{
    CommChannelInstance::instance()->link();
}

void LinkServices::unlinkChannel()
{
    CommChannelInstance::instance()->unlink();
}

QString LinkServices::tcpLocalAddress()
{
    const QHostAddress address = CommChannelTCP::localAddress();
    // A null address becomes an empty string, so callers can test for "no address" with isEmpty().
    return address.isNull() ? QString() : address.toString();
}

void LinkServices::setTcpHost(const QString &host)
{
    CommChannelTCP::setHostAddress(host);
}

int LinkServices::channelKind()
{
    // Maps the channel types to the numbers the interface promises, so the enum's own values may
    // change freely. Whatever is neither Serial nor Tcp counts as Bluetooth, 1.
    switch (CommChannelInstance::wantedType()) {
    case CommChannelInstance::Serial: return 0;
    case CommChannelInstance::Tcp: return 2;
    default: return 1;
    }
}

QMetaObject::Connection LinkServices::watchLinkState(QObject *receiver, std::function<void(bool)> fn)
{
    // With receiver as the context object, fn runs in its thread and the connection ends when
    // receiver is destroyed. The lambda holds its own copy of fn.
    return QObject::connect(CommChannelInstance::instance(), &CommChannel::connectStateChanged, receiver,
                            [fn](bool state) { fn(state); });
}

bool LinkServices::isBluetoothOn()
{
    // Without a facade the play button still leads to the Bluetooth dialog, which says
    // that it is not available yet.
    BluetoothBase *facade = bluetoothFacade();
    return !facade || facade->isBluetoothOn();
}

bool LinkServices::isBluetoothConnected()
{
    BluetoothBase *facade = bluetoothFacade();
    // A missing facade means not connected here, while isBluetoothOn answers true in that case.
    return facade && facade->isConnected();
}

void LinkServices::showBluetoothDialog()
{
    BluetoothBase *facade = bluetoothFacade();
    // The facade and the dialog can be missing independently, so each is tested and logged by
    // itself.
    if (!facade || !facade->isLoaded()) {
        qWarning() << "Bluetooth bridge library not loaded: no Bluetooth dialog";
        return;
    }
    if (BluetoothUi *ui = bluetoothUi())
        ui->showBluetoothDialog();
    else
        qWarning() << "Bluetooth dialog not made: the main window makes it";
}

void LinkServices::startFirmwareUpgrade(int mode, const QString &model)
{
    // Without update windows the user is told that the feature is not available, so the button
    // does not seem dead.
    if (UpdateWindows *windows = updateWindows())
        windows->startFirmwareUpgrade(mode, model);
    else
        showFeatureNotAvailable(interfaceLanguage().text(QStringLiteral("k_firmware_update")));
}

void LinkServices::showAppUpgrade()
{
    if (UpdateWindows *windows = updateWindows())
        windows->showAppUpgrade();
    else
        showFeatureNotAvailable(QCoreApplication::translate("MainWindow", "升级"));
}

} // namespace device
