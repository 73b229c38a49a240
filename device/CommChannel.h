#pragma once
// A byte pipe to the controller for live-run traffic: whether the link is up, sending, and
// the received bytes. CommChannelInstance presents the form that fits the configuration.

#include <QByteArray>
#include <QObject>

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

// Over the serial port worker; link and unlink do nothing (the port chooser opens it).
class CommChannelSerialPort : public CommChannel
{
    Q_OBJECT
public:
    explicit CommChannelSerialPort(QObject *parent = nullptr);
    void link() override {}
    void unlink() override {}
    bool isLinked() override;
    void send(QByteArray data) override;
};
