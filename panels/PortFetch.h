#pragma once
// The poller of the hardware debugger: asks every chosen port for its value over the USB HID
// link, one query at a time in ascending port order, and starts the next pass 1 ms after the
// last reply of a pass.

#include <QObject>
#include <QTimer>
#include <QVariant>
#include <QVector>

class HidRequest;

struct PortEntry {
    int portNumber = 0;  // 1 to 5; 0 marks a free slot
    int sensorType = 0;
    // int, QVariantList of ints, or QStringList (temperature, humidity); empty until a reply.
    QVariant value;
};

class PortFetch : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMinSlots = 5;

    explicit PortFetch(QObject *parent = nullptr);

    void addPort(int portNumber, int sensorType);
    void clearPorts();
    void startFetch();
    void stopFetch();
    const QVector<PortEntry> &entries() const { return m_entries; }
    bool isPolling() const;

    // Stores the reading of a port reply (command word 3) in the slot of its port number.
    static void decodeReply(const QByteArray &report, QVector<PortEntry> &entries);
    static QByteArray portQuery(int sensorType, int portNumber);

signals:
    void portValueChanged();

public slots:
    void onFetchTimeout();
    void onHidResponse();

private:
    void requestNext();
    void onNoReply();

    QVector<PortEntry> m_entries;
    int m_index = -1;
    QTimer m_timer;
    bool m_stopped = false;
    HidRequest *m_request;
};
