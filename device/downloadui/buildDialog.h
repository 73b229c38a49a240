#pragma once
// The end of the road of a download: writes the program as user_main.c into the controller's
// SDK folder, runs make there, shows the compiler's verdict and hands the image to the
// delivery of the controller type (YMODEM for type 16, the USB disk or the HID link for the
// others). The same dialog carries the controller check of types 1 and 6 and the firmware
// upgrade mode.

#include "device/DeviceInfo.h"
#include "device/FwInfoReader.h"

#include <QDialog>
#include <QPointer>
#include <QProcess>
#include <QTimer>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;
class BaseFileSender;
class CompileErrorView;

namespace device {

class DownloadHid;
class DownloadUpan;
class HidConnecting;
class SendCommand;
class Upgrade;

class buildDialog : public QDialog
{
    Q_OBJECT
public:
    // What follows a successful controller check.
    static constexpr int kCheckThenBuild = 5;
    explicit buildDialog(QWidget *parent = nullptr);
    ~buildDialog() override;

    // Looks for the controller, builds and delivers; returns when the dialog closes.
    int startDownload(const QString &programName, const QString &code, int taskCount);
    // The compiler messages about user_main.c of the last failed build ("line:col: text").
    QStringList compileErrors() const;
    // Whether the last startDownload ran make and make built the program image; false after a
    // download cancelled, refused or failed before or during the build.
    bool buildSucceeded() const { return m_buildSucceeded; }
    // The action image and its trailer, placed into the program image after the build at the
    // offset the controller reads them from (controller type 20).
    void setActionImage(const QByteArray &image) { m_actionImage = image; }

    void showFirmwareUpgrade();
    bool canOfferFirmware();
    QString get_firmware_version();

    // The folder that holds Nerivo_GCC and the firmware folder: the program's own folder
    // unless set (tests give a temporary one).
    static QString applicationFolder();
    static void setApplicationFolder(const QString &folder);
    // What the dialog says when the controller could not be reached.
    static QString connectionFailedText();

    // What the user sees, for tests and pictures.
    QString statusText() const;
    QString titleText() const;
    QTextEdit *textArea() const { return m_text; }
    CompileErrorView *errorView() const { return m_errors; }
    QProgressBar *progressBar() const { return m_progress; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *startButton() const { return m_start; }
    QString imagePath() const { return m_imagePath; }
    QString iconPath() const { return m_iconPath; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void OnBuildEnd(int exitCode, QProcess::ExitStatus exitStatus);
    void onBuildTimeout();
    void onConnectCompleted(bool p_success);
    void onDownloadCompleted(bool p_success);
    void onFileSendCompleted(bool p_error, QString p_errorMsg);
    void onTxFileProgress(int value);
    void on_pushButton_clicked();
    void on_startButton_released();
    void onCheckControllerConnectCompleted(bool p_success);
    void onCheckControllerTypeCompleted(int p_error);
    void onUpgradeConnectCompleted(bool p_success);
    void onUpgradeDownloadCompleted(bool p_success);
    void onUpgradeTxFileCompleted(bool p_error, QString p_errorMsg);
    void onUpdateTxFileProgress(int value);
    void onProgressTimeout();

private:
    enum Icon { IconWorking, IconFailure, IconSuccess };

    void buildForm();
    void setText(const QString &text);
    void setIcon(Icon icon);
    void showBusy(bool visible);
    void showCompiling();
    void showFailure(const QString &text);
    void finishButtons();

    void waitForController();
    // What the waiting dialog asks the user to plug in.
    QString waitingHint() const;
    // The controller can be reached now: the built program goes out, or is built first.
    void controllerReached();
    void deliverBuilt();
    // 0 when the serial port is open and usable; 1 when no port can be taken yet (wait for
    // one); 2 when the user turned the chooser down or the chosen port failed to open.
    // 0 open, 1 no port yet (wait), 2 the port would not open, kPortChoiceCancelled the user
    // turned the port chooser down.
    static constexpr int kPortChoiceCancelled = 3;
    int ensureSerialPort(bool showMessages);
    int chooseSerialPort(bool showMessages);
    // The first removable drive becomes the target; false when there is none or the user
    // does not want the program written to it.
    bool takeFirstDrive(bool *refused);
    bool checkUsbDisk();
    void startBuild(QString name, const QString &code, int taskCount);
    bool writeCode(const QString &path, const QString &code);
    // Places the action image; an empty text when it went well.
    QString placeActionImage();
    void deliver();
    void showFirmwareInfo(const QString &lead);
    QString firmwareFile() const;

    QLabel *m_title = nullptr;
    QTextEdit *m_text = nullptr;
    CompileErrorView *m_errors = nullptr;
    QLabel *m_icon = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_cancel = nullptr;
    QString m_iconPath;

    QString m_pendingName;
    QString m_pendingCode;
    int m_pendingTasks = 0;
    int m_requestType = 0;
    QProcess m_make;
    QTimer m_waitTimer;
    DownloadUpan *m_upan;
    DownloadHid *m_hid;
    QPointer<BaseFileSender> m_sender;
    QString m_buildOutput;
    QString m_drive;
    QString m_imagePath;
    bool m_buildSucceeded = false;
    // Whether the controller could be reached when the build was started or since.
    bool m_reached = false;
    int m_builtType = -1;
    int m_slot = 0;
    QByteArray m_actionImage;

    int m_checkPurpose = 0;
    HidConnecting *m_checkConnect;
    QPointer<SendCommand> m_typeQuery;
    Upgrade *m_upgrade;
    FwInfoReader m_fwInfo;
    QString m_controllerVersion;
    int m_progressCount = 0;
    QTimer m_progressTimer;
};

} // namespace device
