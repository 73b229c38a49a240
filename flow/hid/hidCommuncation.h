#pragma once
// The flowchart IDE's USB HID link to the controller (vendor 0x2018, product 0x5750), with its
// own worker thread. What it offers: openDevice / closeDevice; postCommand (one command, its
// reply read and dropped); postCommandList (commands sent in order, their 65-byte replies kept
// for replies(), recvDataSignal when asked); startPlay / stopPlay (online play of an action
// image, runOnlineStateSignal per step, playEndSignal at its end); hidnotconnectSignal when
// the device is gone. Posted jobs run in the order posted; only a newer angle for the same
// servo takes the place of one still waiting. Frames and reports are the device link's.

#include "device/HidBackend.h"

#include <QByteArray>
#include <QMutex>
#include <QThread>
#include <QVector>
#include <QWaitCondition>

#include <atomic>
#include <deque>
#include <memory>

namespace flow {

class hidCommuncation : public QThread
{
    Q_OBJECT
public:
    static constexpr quint16 kVendorId = 0x2018;
    static constexpr quint16 kProductId = 0x5750;
    static constexpr int kMaxPayload = 59;
    static constexpr int kReportSize = 65;
    static constexpr int kMaxListCommand = 48;
    static constexpr int kReadTimeoutMs = 100;
    static constexpr int kReadAttempts = 11;
    // The shortest read that is a reply: the frame header, the servo id and its four angle
    // bytes. A shorter read is counted as no reply.
    static constexpr int kMinReply = 9;
    static constexpr int kOnlineSettleMs = 2000;
    static constexpr int kIdleCheckMs = 100;
    // The longest the worker sleeps before it looks at its flags again.
    static constexpr int kSleepSliceMs = 50;

    static const QByteArray kOnlineOn;      // 05 00 01
    static const QByteArray kOnlineOff;     // 05 00 00
    static const QByteArray kPlayStep;      // 04 00, then a 52-byte step record
    static const QByteArray kDownloadNote;  // 06 00

    // Start-up: the process-wide link over the given HID library (hidapi when null); the
    // worker starts with the first openDevice.
    static void create(std::unique_ptr<device::HidBackend> backend = nullptr);
    // Exit: ends play and the worker, which closes the device as it leaves.
    static void release();
    static hidCommuncation *instance();

    // Opens the device and sends 05 00 01 on the calling thread, then starts the worker;
    // false, holding no device, when none opens.
    bool openDevice();
    // Ends play and the worker and closes the device; jobs still waiting are dropped.
    void closeDevice();

    // Posts are refused (false) while the link is closed.
    // One command (at most 59 bytes, else false and nothing is sent); its reply is dropped.
    bool postCommand(const QByteArray &payload);
    // Commands of at most 48 bytes each (else false and nothing is sent), sent in order, one
    // reply read after each; recvDataSignal after the last when emitWhenDone.
    bool postCommandList(const QVector<QByteArray> &commands, bool emitWhenDone);
    // The replies of the last command list: 65 bytes each, as read.
    QVector<QByteArray> replies() const;
    // Plays a copy of the 57,472-byte image from the 0-based page; false for another size or
    // a page outside 0..127.
    bool startPlay(const QByteArray &image, int startPage);
    // Play ends after the step under way (its wait included).
    void stopPlay();
    bool isPlaying() const { return m_playing; }
    bool hasDevice();

    // Only for tests: the next numbers of the link's own frames (A) and of posted commands (B).
    static void setNextSequences(quint32 own, quint32 posted);

signals:
    void recvDataSignal();
    void hidnotconnectSignal();
    void runOnlineStateSignal(int pagerow, int actionrow);
    void playEndSignal();

protected:
    void run() override;

private:
    struct Job
    {
        enum Kind { Command, List, Play } kind = Command;
        QByteArray frame;                 // Command
        int servo = -1;                   // Command: the servo of an angle command, else -1
        QVector<QByteArray> commands;     // List
        bool emitWhenDone = false;        // List
        QByteArray image;                 // Play
        int page = 0;                     // Play
    };

    explicit hidCommuncation(std::unique_ptr<device::HidBackend> backend);
    ~hidCommuncation() override;

    bool post(Job job);
    bool writeReport(const QByteArray &frame);
    bool sendFrame(const QByteArray &payload);
    bool readReply();
    void runCommandList(const Job &job);
    void playOnline(const Job &job);
    void endPlay(bool failed);
    void sleepWhileRunning(int ms);
    // The worker's end when the device is gone: flags cleared, the signal sent once.
    void deviceLost();

    std::unique_ptr<device::HidBackend> m_backend;
    QMutex m_deviceMutex;
    std::unique_ptr<device::HidDeviceHandle> m_device;  // under m_deviceMutex
    mutable QMutex m_jobMutex;
    QWaitCondition m_jobPosted;
    std::deque<Job> m_jobs;                             // under m_jobMutex
    std::atomic<bool> m_run{true};
    std::atomic<bool> m_playing{false};
    mutable QMutex m_replyMutex;
    QVector<QByteArray> m_replies;                      // under m_replyMutex
    quint8 m_reply[kReportSize] = {};

    static std::atomic<quint32> s_ownSequence;
    static std::atomic<quint32> s_postedSequence;
};

} // namespace flow
