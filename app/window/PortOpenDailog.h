#pragma once
// The serial-port chooser, and the opening of the serial port for the live link of the
// serial-port controllers: automatically for a single port, through the chooser for several,
// and by name for a port that has just been plugged in.

#include <QDialog>
#include <QStringList>

class QComboBox;

class PortOpenDailog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kBaudRate = 380400;
    static constexpr int kOpenTimeoutMs = 500;

    explicit PortOpenDailog(QWidget *parent = nullptr);

    // The chosen name, or an empty text when the chooser is cancelled or closed.
    static QString selectPort(const QStringList &ports);
    // True when a port is open afterwards. showTips: tell the user why not.
    static bool openSerialPort(bool showTips);
    // True when the port is listed and was opened.
    static bool openPortByName(const QString &name);

    QComboBox *portBox() const { return m_ports; }

private:
    static void showOpenFailed(const QString &name);
    QComboBox *m_ports = nullptr;
};
