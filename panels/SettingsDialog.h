#pragma once
// Settings the controller keeps itself, over the USB HID link: its battery type, debug mode
// and display language. After each connection the dialog reads the three in a chain (battery,
// then debug mode, then language); picking another radio button writes that one setting.

#include <QDialog>

class HidRequest;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TipsBar;
namespace device {
class HidConnecting;
}

class SettingsDialog : public QDialog
{
    Q_OBJECT
public:
    enum class StatusLook { Failed, Ok, Warning };
    Q_ENUM(StatusLook)

    explicit SettingsDialog(QWidget *parent = nullptr);

    StatusLook statusLook() const { return m_look; }
    TipsBar *tipsBar() const { return m_tips; }
    // Tips sit in the band above the bottom edge, inside the dialog's margins.
    void showTip(const QString &text);

public slots:
    void onConnectCompleted(bool p_success);
    void onGetBatteryTypeResponse();
    void onSetBatteryTypeResponse();
    void onBatteryButtonReleased(int id);
    void onModeButtonReleased(int id);
    void onLangButtonReleased(int id);
    void onSetDebugModeResponse();
    void onGetDebugModeResponse();
    void onGetLangResponse();
    void onSetLangResponse();
    void on_m_status_released();

private:
    void buildForm();
    QRadioButton *addRadio(QGroupBox *box, const char *name, const QString &text, int y);
    HidRequest *makeRequest(void (SettingsDialog::*onReply)());
    void setStatusLook(StatusLook look);
    void setBatteryType(int type);
    static void checkSilently(QButtonGroup *group, int id);

    QLabel *m_title = nullptr;
    QPushButton *m_close = nullptr;
    QPushButton *m_status = nullptr;
    QRadioButton *m_lithiumCell = nullptr;
    QRadioButton *m_dryBattery = nullptr;
    QRadioButton *m_debugMode = nullptr;
    QRadioButton *m_normalMode = nullptr;
    QRadioButton *m_chinese = nullptr;
    QRadioButton *m_english = nullptr;
    QButtonGroup *m_batteryGroup = nullptr;
    QButtonGroup *m_modeGroup = nullptr;
    QButtonGroup *m_langGroup = nullptr;
    QMetaObject::Connection m_batteryWire;
    TipsBar *m_tips = nullptr;
    device::HidConnecting *m_connecting = nullptr;
    StatusLook m_look = StatusLook::Warning;

    HidRequest *m_batteryRead = nullptr;
    HidRequest *m_batteryWrite = nullptr;
    HidRequest *m_modeRead = nullptr;
    HidRequest *m_modeWrite = nullptr;
    HidRequest *m_langRead = nullptr;
    HidRequest *m_langWrite = nullptr;
};
