#pragma once
// The hardware debugger: a picture of the controller, one button per sensor port and one speed
// control per motor. A chosen port is polled over the USB HID link and its value shown under
// its button; a motor speed goes out as soon as it changes. Nothing is polled or driven before
// the connected controller proved to be the model the IDE is set to.

#include <QMap>
#include <QWidget>

class MotorWidget;
class PortFetch;
class PortWidget;
class QLabel;
class QTimer;
class TipsBar;
namespace device {
class HidConnecting;
class SendCommand;
}

class SimulatorDialog : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kModelQueryTimeoutMs = 2000;

    explicit SimulatorDialog(QWidget *parent = nullptr);

    const QMap<int, PortWidget *> &ports() const { return m_allPorts; }
    const QList<MotorWidget *> &motors() const { return m_motors; }
    PortFetch *fetch() const { return m_fetch; }
    QLabel *statusLabel() const { return m_status; }
    TipsBar *tipsBar() const { return m_tips; }
    bool typeMismatch() const { return m_typeMismatch; }

    static QByteArray motorSpeedMessage(int motorNumber, int speed);

public slots:
    void onPortToggled(bool p_checked);
    void onConnectCompleted(bool p_success);
    void onPortValueChanged();
    void onMotorValueChanged(int value);
    void onCleanupButtonRelease();
    void onCheckControllerTypeCompleted(int p_error);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildLook();
    void onTick();
    bool linkReady() const;
    // Starts the connect procedure unless one is running: a restart would close the device
    // and reset the attempts, so a tick every period could keep it from ever connecting.
    void startConnecting();
    void refreshFetchPorts();
    void motorRequest(int motorNumber, int speed);

    QMap<int, PortWidget *> m_allPorts;
    QList<MotorWidget *> m_motors;
    PortFetch *m_fetch = nullptr;
    device::HidConnecting *m_connecting = nullptr;
    bool m_connectRunning = false;
    QMap<int, PortWidget *> m_selectedPorts;
    TipsBar *m_tips = nullptr;
    QLabel *m_status = nullptr;
    QTimer *m_tick = nullptr;
    bool m_pendingPortRefresh = false;
    int m_pendingMotorSpeed = 0;
    int m_pendingMotorNumber = 0;
    bool m_pendingMotor = false;
    device::SendCommand *m_typeCheck = nullptr;
    bool m_typeMismatch = false;
};
