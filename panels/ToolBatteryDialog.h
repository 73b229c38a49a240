#pragma once
// The factory tool that allows or forbids changing the battery type on the controller: each
// button press reconnects the USB HID link and sends the permission.

#include <QDialog>

class HidRequest;
class QLabel;
class QPushButton;
class QTimer;
namespace device {
class HidConnecting;
}

class ToolBatteryDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ToolBatteryDialog(QWidget *parent = nullptr);

    int permission() const { return m_permission; }
    QLabel *tipLabel() const { return m_tip; }
    void showTip(const QString &text);

public slots:
    void on_AllowSetting_released();
    void on_UnallowSetting_released();
    void onConnectCompleted(bool p_success);
    void onSetBatteryResponse();
    void onTipsHide();

private:
    void onSetBatteryTimeout();

    QPushButton *m_allow;
    QPushButton *m_unallow;
    QLabel *m_tip;
    QTimer *m_tipTimer;
    device::HidConnecting *m_connecting;
    HidRequest *m_request;
    int m_permission = 0;
    int m_sentPermission = 0;
};
