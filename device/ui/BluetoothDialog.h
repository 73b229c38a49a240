#pragma once
// The overlay in which the user connects the IDE to a robot over Bluetooth LE: a dimmed mask
// over the main window and a white panel with the manual pane (a list of nearby robots) or the
// automatic pane (connects to the first robot brought close). It drives the Bluetooth facade;
// after a connection the robot plays a short sound and the dialog closes. The main window
// makes it once as its child, when the device services first show it; from then on it is
// their installed Bluetooth dialog.

#include "device/BluetoothUi.h"

#include <QElapsedTimer>
#include <QWidget>

class AutoConnectWidget;
class TransporterAsync;
class ManualConnectWidget;
class kvButton;

class BluetoothDialog : public QWidget, public device::BluetoothUi
{
    Q_OBJECT
public:
    enum Mode { Automatic = 1, Manual = 2 };

    // since: the clock that automatic mode's interval counts on (invalid: one started now).
    explicit BluetoothDialog(QWidget *mainWindow, const QElapsedTimer &since = QElapsedTimer());
    ~BluetoothDialog() override;

    void setControllerType(int type);
    bool isBluetoothOn();
    void disconnectDevice();
    // Shown 100 ms later, as from the main window's Bluetooth button.
    void showBluetoothDialog() override;

    int mode() const { return m_mode; }
    QWidget *panel() const { return m_panel; }
    AutoConnectWidget *autoPane() const { return m_auto; }
    ManualConnectWidget *manualPane() const { return m_manual; }
    kvButton *closeButton() const { return m_close; }

    // Automatic mode connects only to robots at least this strong, at most once per interval.
    static constexpr int kAutoSignal = 50;
    static constexpr int kAutoIntervalMs = 4000;
    // How long the firmware information reply may take.
    static constexpr int kFirmwareInfoTimeoutMs = 2000;
    // A robot's advertised name begins so.
    static const QString &robotNamePrefix();

public slots:
    void OnCloce();
    void OnConnectBle(bool p_state);
    void onDiscoveryBtDevice(QString p_devId, QString p_name, int p_rssi);
    void onBtItemClicked(QString p_devId);
    void onAutoButtonRelease();
    void onManualButtonRelease();
    void onRefreshReleased();
    // The reply to the firmware information request sent after each connection: the connected
    // controller's model and version go to the host; a model other than the one the program
    // works with brings a notice.
    void onReceive(QByteArray data);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void layoutPanel();
    void startScan();
    static int scanType();

    int m_mode = Manual;
    QElapsedTimer m_clock;
    qint64 m_lastAutoAttempt = 0;
    QWidget *m_mask;
    QWidget *m_panel;
    AutoConnectWidget *m_auto;
    ManualConnectWidget *m_manual;
    kvButton *m_close;
    // The dialog's own exchanges; it lives on the exchanges' shared thread.
    TransporterAsync *m_transporter;
};
