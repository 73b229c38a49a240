#pragma once
// The serial-port chooser, and the opening of the serial port for the live link of the
// serial-port controllers: without asking only when exactly one port is a USB serial device
// (what a controller always is), through the chooser otherwise, and by name for a port that
// has just been plugged in.

#include "device/SerialPortDetails.h"

#include <QDialog>
#include <QList>

class QComboBox;

class PortOpenDailog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kBaudRate = 380400;
    static constexpr int kOpenTimeoutMs = 500;

    explicit PortOpenDailog(QWidget *parent = nullptr);

    // The chosen name, or an empty text when the chooser is cancelled or closed. Each port
    // is listed with what it is, so that the user can tell the controller from the others.
    static QString selectPort(const QList<SerialPortDetails> &ports);
    // "ttyUSB0 — CP2102 USB to UART (USB 10c4:ea60)"; a port with nothing to show says that
    // it is no USB device.
    static QString portLabel(const SerialPortDetails &port);
    // True when a port is open afterwards. showTips: tell the user why not.
    static bool openSerialPort(bool showTips);
    // True when the port is listed and was opened.
    static bool openPortByName(const QString &name);

    QComboBox *portBox() const { return m_ports; }

private:
    static void showOpenFailed(const QString &name);
    QComboBox *m_ports = nullptr;
};
