#pragma once
// The device services of the program: the serial port worker, the communication channel,
// the transporters, the build dialog, the updates and the Bluetooth facade with its dialog.

#include "device/BluetoothService.h"
#include "device/ChannelService.h"
#include "device/DownloadService.h"
#include "device/SerialLinkService.h"
#include "device/UpdateService.h"

namespace device {

class LinkServices : public DownloadService,
                     public SerialLinkService,
                     public ChannelService,
                     public BluetoothService,
                     public UpdateService
{
public:
    // The program's one implementation.
    static LinkServices &instance();
    // Installs it as every one of the services (tests; the program installs them one by one).
    static void install();

    void startDownload(const QString &programName, const QString &code, int taskCount,
                       const QByteArray &actionImage) override;
    void showBuildFirmwareUpgrade() override;
    QStringList compileErrors() override;
    bool lastBuildSucceeded() override { return m_buildSucceeded; }

    bool serialServiceAlive() override;
    bool isSerialOpen() override;
    QString openedPortName() override;
    int openedBaudRate() override;
    QStringList availablePorts() override;
    QList<SerialPortDetails> portDetails() override;
    bool openSerialPort(const QString &name, int baudRate, int timeoutMs) override;
    void closeSerialPort() override;

    bool isChannelLinked() override;
    bool isChannelAnswered() override;
    void linkChannel() override;
    void unlinkChannel() override;
    QString tcpLocalAddress() override;
    void setTcpHost(const QString &host) override;
    int channelKind() override;
    QMetaObject::Connection watchLinkState(QObject *receiver, std::function<void(bool)> fn) override;
    QByteArray probeController(int controllerType, int timeoutMs) override;

    bool isBluetoothOn() override;
    bool isBluetoothConnected() override;
    void showBluetoothDialog() override;

    void startFirmwareUpgrade(int controllerType, const QString &modelCode) override;
    void showAppUpgrade() override;

    // The frame that asks the controller type whether it is ready for a live run.
    static QByteArray probeFrame(int controllerType);

private:
    // The compiler's messages of the last download's build, for the code editors.
    QStringList m_compileErrors;
    bool m_buildSucceeded = false;
};

} // namespace device
