#pragma once
// A connected pair of pseudo-terminals made by socat, for serial tests: what one end
// writes the other reads. The links live in a temporary folder and vanish with the pair.

#include "device/SerialPortDetails.h"

#include "PeerProcess.h"
#include <QString>
#include <QTemporaryDir>

class PtyPair
{
public:
    PtyPair();
    ~PtyPair();

    // False when socat is missing or the links did not appear.
    bool isReady() const { return m_ready; }
    QString endA() const { return m_dir.filePath(QStringLiteral("ttyA")); }
    QString endB() const { return m_dir.filePath(QStringLiteral("ttyB")); }
    QString error() const { return m_error; }
    // Ends socat at once, as an unplugged adapter: both ends hang up.
    void cut();

    // The end listed as what a controller is to the system: a USB serial device with its
    // ids. Listed by name alone, an end has no USB ids, as a built-in port.
    static SerialPortDetails asUsbDevice(const QString &end);

private:
    QTemporaryDir m_dir;
    PeerProcess m_socat;
    bool m_ready = false;
    QString m_error;
};
