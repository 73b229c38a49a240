/*
 * Polling is a chain driven by events: the timer calls requestNext(), which sends one query, and
 * the reply or the time-out calls it again until no used slot is left. The end of a pass emits
 * portValueChanged() and restarts the timer. m_index holds the slot being asked, and m_stopped
 * breaks the chain when the answer still due arrives.
 */
#include "panels/PortFetch.h"
#include "panels/HidRequest.h"

#include <QDebug>
#include <cmath>

namespace {
constexpr quint16 kPortCommand = 3;

// Low byte first: D0 07 reads as 2000. A report too short for both bytes reads as 0.
quint16 rawAt(const QByteArray &report, int offset)
{
    if (offset + 1 >= report.size())
        return 0;
    return quint16(quint8(report.at(offset)) | (quint8(report.at(offset + 1)) << 8));
}

// The fraction is cut off and nothing is clamped: of 4000, 1000 gives 25, 39 gives 0 and 5000
// gives 125.
int scaled(quint16 raw, double full)
{
    return int(std::trunc(raw / full * 100.0));
}
} // namespace

PortFetch::PortFetch(QObject *parent) : QObject(parent), m_request(new HidRequest(this))
{
    m_entries.resize(kMinSlots);
    m_timer.setSingleShot(true);
    m_timer.setInterval(1);
    connect(&m_timer, &QTimer::timeout, this, &PortFetch::onFetchTimeout);
    connect(m_request, &HidRequest::replied, this, &PortFetch::onHidResponse);
    connect(m_request, &HidRequest::timedOut, this, &PortFetch::onNoReply);
}

QByteArray PortFetch::portQuery(int sensorType, int portNumber)
{
    // Command word 3 with its low byte first, then type and port: type 4 on port 2 gives 03 00 04
    // 02.
    QByteArray payload = QByteArray::fromHex("0300");
    payload.append(char(sensorType)).append(char(portNumber));
    return payload;
}

void PortFetch::addPort(int portNumber, int sensorType)
{
    if (portNumber < 1)
        return;
    if (m_entries.size() < portNumber)
        m_entries.resize(portNumber);
    m_entries[portNumber - 1].portNumber = portNumber;
    m_entries[portNumber - 1].sensorType = sensorType;
    startFetch();
}

void PortFetch::clearPorts()
{
    m_timer.stop();
    m_entries.clear();
    m_entries.resize(kMinSlots);
}

void PortFetch::startFetch()
{
    // requestNext() looks from m_index + 1 on, so -1 makes the pass begin at the first slot.
    m_index = -1;
    m_stopped = false;
    m_timer.start();
}

// A query already sent is not withdrawn: its reply is still decoded, and isPolling() stays true
// while m_request waits.
void PortFetch::stopFetch()
{
    m_stopped = true;
    m_timer.stop();
}

bool PortFetch::isPolling() const
{
    return m_timer.isActive() || m_request->isWaiting();
}

void PortFetch::onFetchTimeout()
{
    requestNext();
}

void PortFetch::requestNext()
{
    // With ports 2 and 4 in use, m_index goes to 1, then 3, then back to -1.
    for (int i = m_index + 1; i < m_entries.size(); ++i) {
        if (m_entries.at(i).portNumber != 0) {
            m_index = i;
            m_request->send(portQuery(m_entries.at(i).sensorType, m_entries.at(i).portNumber));
            return;
        }
    }
    // The pass is over.
    m_index = -1;
    m_stopped = false;
    emit portValueChanged();
    m_timer.start();
    qDebug() << " startFetch ";
}

void PortFetch::onHidResponse()
{
    // The slot comes from the port number in the report, not from m_index.
    decodeReply(m_request->reply(), m_entries);
    if (m_stopped)
        return;
    requestNext();
}

void PortFetch::onNoReply()
{
    // A lost reply would otherwise end the polling while the window still shows the port.
    qDebug() << "PortFetch: no reply for port" << (m_index >= 0 ? m_entries.value(m_index).portNumber : 0);
    if (m_stopped)
        return;
    requestNext();
}

void PortFetch::decodeReply(const QByteArray &report, QVector<PortEntry> &entries)
{
    // Bytes 6 and 7 are read before the type is known, so eight bytes are the least.
    if (!HidRequest::isReplyTo(report, kPortCommand) || report.size() < 8)
        return;
    const int port = quint8(report.at(7));
    const int type = quint8(report.at(6));
    qDebug() << "portId:" << port << "port_type:" << type << quint8(report.at(3));
    if (port == 0 || port > entries.size())
        return;
    QVariant value;
    switch (type) {
    case 1: case 2: case 5: case 6: case 8: case 12:
        value = scaled(rawAt(report, 8), 4000.0);
        break;
    case 3: {
        QVariantList readings;
        // Five two-byte readings from byte 8 on; those a short report lacks become 0.
        for (int i = 0; i < 5; ++i)
            readings << scaled(rawAt(report, 8 + 2 * i), 2500.0);
        value = readings;
        break;
    }
    case 4:
        value = rawAt(report, 8) > 2000 ? 1 : 0;
        break;
    case 7: case 15: case 16:
        value = int(rawAt(report, 8));
        break;
    case 20: {
        auto byteAt = [&report](int i) { return i < report.size() ? int(quint8(report.at(i))) : 0; };
        // Bytes 8 to 11 holding 55, 2, 24, 6 give "24.6" and then "55.2".
        value = QStringList{QStringLiteral("%1.%2").arg(byteAt(10)).arg(byteAt(11)),
                            QStringLiteral("%1.%2").arg(byteAt(8)).arg(byteAt(9))};
        break;
    }
    default:
        // An unknown type leaves the slot's earlier value in place.
        return;
    }
    entries[port - 1].value = value;
}
