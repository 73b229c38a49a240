#pragma once
// A byte pipe to the controller for live-run traffic: whether the link is up, sending, and
// the received bytes. CommChannelInstance presents the form that fits the configuration.

#include <QByteArray>
#include <QObject>
#include <atomic>

class CommChannel : public QObject
{
    Q_OBJECT
public:
    explicit CommChannel(QObject *parent = nullptr) : QObject(parent) {}

public slots:
    virtual void link() = 0;
    virtual void unlink() = 0;
    virtual bool isLinked() = 0;
    virtual void send(QByteArray data) = 0;

public:
    // Whether the controller on the link has answered, which is what connectStateChanged(true)
    // reports: the forms whose link is up only with an answer say their link state.
    virtual bool isAnswered() { return isLinked(); }

signals:
    void received(QByteArray data);
    void connectStateChanged(bool p_state);
};

// Over the Bluetooth facade; link and unlink do nothing (the dialogs connect devices).
class CommChannelBluetooth : public CommChannel
{
    Q_OBJECT
public:
    explicit CommChannelBluetooth(QObject *parent = nullptr);
    void link() override {}
    void unlink() override {}
    bool isLinked() override;
    void send(QByteArray data) override;
};

// Over the serial port worker, which the port chooser opens; the link is the open port. An
// open port is no controller (a built-in ttyS0 opens as well): connectStateChanged(true) comes
// only once the controller has answered the probe link() sends over the open port, and
// connectStateChanged(false) when the port closes.
class CommChannelSerialPort : public CommChannel
{
    Q_OBJECT
public:
    // How long link() waits for the controller's answer.
    static constexpr int kAnswerMs = 600;

    explicit CommChannelSerialPort(QObject *parent = nullptr);
    // Sends the controller's probe over the open port and waits for the answer. Not from the
    // serial port's own worker thread.
    void link() override;
    void unlink() override {}
    bool isLinked() override;
    // The port is open and the controller on it has answered since it opened.
    bool isAnswered() override;
    void send(QByteArray data) override;

private:
    void onPortState(bool open);

    std::atomic<bool> m_answered{false};
};
