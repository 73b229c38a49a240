#pragma once
// The block IDE's build dialog over the download road: the program is built by one make run
// in the controller's SDK folder, composed with the action image and handed to the delivery
// the controller's row gives, whose questions this dialog puts to the user. The same dialog
// carries the controller-model check of the controllers that answer with their model and the
// firmware upgrade mode.

#include "device/DeviceInfo.h"
#include "device/FwInfoReader.h"
#include "device/download/Delivery.h"

#include <QDialog>
#include <QTimer>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;
class CompileErrorView;

namespace device {

namespace download {
class SdkBuild;
}

class buildDialog : public QDialog, private download::DeliveryQuestions
{
    Q_OBJECT
public:
    explicit buildDialog(QWidget *parent = nullptr);
    ~buildDialog() override;

    // Looks for the controller, builds and delivers; returns when the dialog closes, or at
    // once with QDialog::Rejected when the user turned the port choice down.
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
    // Whether the controller already runs the firmware the program carries: always for the
    // controllers that answer with their model (their firmware is looked after elsewhere);
    // otherwise the carried file's version against the one the controller tells.
    bool isFirmwareCurrent();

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
    void reject() override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void on_pushButton_clicked();
    void on_startButton_released();

private:
    enum Icon { IconWorking, IconFailure, IconSuccess };

    DriveAnswer writeToUnknownDrive(const RemovableDrive &drive) override;
    QString choosePort(const QList<SerialPortDetails> &ports) override;

    void buildForm();
    void setText(const QString &text);
    void setIcon(Icon icon);
    void showBusy(bool visible);
    void showCompiling();
    void showFailure(const QString &text);
    void finishButtons();

    // A delivery of the current controller's row, heard by this dialog.
    void newDelivery();
    void waitForController();
    // What the dialog says while it waits: that the program compiled (once it has), a stick
    // the user kept out, and what to plug in.
    void showWaiting();
    // The controller can be reached now: the built program goes out, or is built first.
    void controllerReached();
    // The model the reached controller showed becomes the current one where it may stand in
    // for the selected; false, with the reason shown, when the download cannot go on.
    bool takeReachedModel();
    void onPrepareEnded(const download::Reach &reach);
    // Behind the hint, the build shows nothing but a compile error: the dialog keeps saying
    // what to plug in while make runs.
    void startBuild(bool behindHint = false);
    void onBuilt(bool built);
    void deliverBuilt();
    // Places the action image; an empty text when it went well.
    QString placeActionImage();
    void onDelivered(bool ok, const QString &reason);
    void onProgress(int percent);
    // Whether the controller can take the firmware now; says why not, outside the dialog.
    bool firmwareReachable(const download::Reach &reach);
    void showFirmwareInfo(const QString &lead);
    QString firmwareFile() const;
    void onProgressTimeout();
    void stopRoad();

    QLabel *m_title = nullptr;
    QTextEdit *m_text = nullptr;
    CompileErrorView *m_errors = nullptr;
    QLabel *m_icon = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_cancel = nullptr;
    QString m_iconPath;

    download::SdkBuild *m_build;
    std::unique_ptr<download::Delivery> m_delivery;
    QString m_pendingName;
    QString m_pendingCode;
    int m_pendingTasks = 0;
    QString m_targetName;
    QString m_imagePath;
    bool m_buildSucceeded = false;
    // Whether the controller could be reached when the build was started or since.
    bool m_reached = false;
    // Whether the delivery is sending (its finished() ends the download, not the wait).
    bool m_sending = false;
    bool m_firmware = false;
    bool m_sawProgress = false;
    int m_builtType = -1;
    // Whether the dialog waits for the controller (its text says so and follows the build).
    bool m_waiting = false;
    // Whether the user kept a disk that is no controller's out of this download.
    bool m_leftAlone = false;
    // Whether the running build was started behind the waiting hint.
    bool m_buildBehindHint = false;
    int m_slot = 0;
    QByteArray m_actionImage;

    FwInfoReader m_fwInfo;
    QString m_controllerVersion;
    int m_progressCount = 0;
    QTimer m_progressTimer;
};

} // namespace device
