#pragma once
// The USB HID link to the controller (vendor 0x2018, product 0x5750): one worker thread owns
// the device and runs queued jobs (open, close, a command with its reply, a file transfer)
// strictly one at a time. Callers on any thread queue jobs and wait with a time-out or get
// the outcome as a signal.

#include "device/HidBackend.h"

#include <QByteArray>
#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace device {

// The command record: 0x01, the 16-bit sequence number (little-endian), the payload length
// and the payload.
QByteArray hidCommandFrame(quint32 sequence, const QByteArray &payload);
// The output report of a record: report id 0, the record, the NOT of its 8-bit sum, padded
// with zeros to the 64 bytes of the report (hidraw does not pad).
QByteArray hidOutputReport(const QByteArray &record);

class hidCommuncation : public QThread
{
    Q_OBJECT
public:
    static constexpr quint16 kVendorId = 0x2018;
    static constexpr quint16 kProductId = 0x5750;
    static constexpr int kMaxPayload = 59;
    static constexpr int kReportSize = 65;
    static constexpr int kFileBlock = 48;
    using Callback = std::function<void(QByteArray reply, int number)>;

    // Start-up: the process-wide worker over the given HID library (hidapi when null).
    static void create(std::unique_ptr<HidBackend> backend = nullptr);
    static void release();
    static hidCommuncation *instance();

    bool isPresent();
    bool isConnected();
    // Both wait up to 1000 ms for the worker.
    bool openDevice();
    bool closeDevice();

    // Frames the payload and queues it; a payload over 59 bytes is dropped, callback and all.
    void sendCommand(const QByteArray &payload, bool notify, Callback callback = nullptr, int number = 0);
    // Sends a command and waits for its reply; empty when it did not come in time.
    QByteArray request(const QByteArray &payload, int timeoutMs);
    // kind: 1 firmware, 2 program; slot: the program slot, 0 when none. Ends in sendFileCompleted
    // (no signal when the device is missing).
    void startSendFile(const QString &path, int kind, int slot);
    // The last input report a command read (65 bytes).
    void readReport(quint8 *buffer) const;

    // Only for tests: where the next command's sequence number starts.
    static void setNextSequence(quint32 sequence) { s_sequence = sequence; }

signals:
    void recvDataSignal();
    void sendFileCompleted(bool p_success);

protected:
    void run() override;

private:
    struct Job;
    explicit hidCommuncation(std::unique_ptr<HidBackend> backend);
    ~hidCommuncation() override;

    void queue(std::unique_ptr<Job> job);
    bool deviceUsable();
    bool writeRecord(const QByteArray &record);
    bool readReply();
    bool sendFile(const QString &path, int kind, int slot);
    void runCommand(const QByteArray &record, bool notify, const Callback &callback, int number, quint64 ticket);

    std::unique_ptr<HidBackend> m_backend;
    std::unique_ptr<HidDeviceHandle> m_device;
    std::atomic<bool> m_deviceOpen{false};  // whether m_device holds a handle
    QMutex m_deviceMutex;
    QSemaphore m_openDone;
    std::atomic<bool> m_openResult{false};
    QSemaphore m_closeDone;
    QMutex m_replyMutex;
    QWaitCondition m_replyArrived;
    quint64 m_nextTicket = 0;  // under the reply mutex
    quint64 m_doneTicket = 0;
    QByteArray m_ticketReply;
    QMutex m_jobMutex;
    QWaitCondition m_jobQueued;
    std::vector<std::unique_ptr<Job>> m_jobs;
    std::atomic<bool> m_running{true};
    quint8 m_report[kReportSize] = {};
    QByteArray m_lastReply;

    static std::atomic<quint32> s_sequence;
};

} // namespace device
