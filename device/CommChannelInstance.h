#pragma once
// The process-wide channel: owns the form that fits the configuration (1 Bluetooth LE,
// 2 serial port for controller types 16 and 19, 3 TCP with the tcp setting) and passes
// every operation on to it. Each form is made once and kept for the life of the process,
// since other threads may hold the one that was current a moment ago; a change of
// configuration switches the current form.

#include "device/CommChannel.h"

#include <QMap>
#include <atomic>
#include <mutex>

class CommChannelInstance : public CommChannel
{
    Q_OBJECT
public:
    enum Type { Bluetooth = 1, Serial = 2, Tcp = 3 };

    // Chooses the type from the configuration and returns the one instance.
    static CommChannelInstance *instance();
    static int wantedType();

    void setChannelType(int type);
    int channelType() const { return m_type.load(); }
    CommChannel *current() const { return m_current.load(); }

    void link() override;
    void unlink() override;
    bool isLinked() override;
    bool isAnswered() override;
    void send(QByteArray data) override;

private:
    CommChannelInstance() = default;
    CommChannel *makeForm(int type);

    std::mutex m_lock;
    QMap<int, CommChannel *> m_forms;
    std::atomic<CommChannel *> m_current{nullptr};
    std::atomic<int> m_type{0};
};
