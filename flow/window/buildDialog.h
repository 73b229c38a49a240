#pragma once
// The download window: drives the download road (the build in the controller's SDK tree, the
// image with the action block and the trailer, then the delivery by the controller's way) and
// shows where it stands. A compile error shows at once, with or without a controller; the
// window waits for the controller only with a program that built, and says what to plug in.
// Its firmware mode puts the firmware the program carries onto the controller the same way.

#include "device/download/Delivery.h"

#include <QDialog>
#include <QProcess>
#include <QStringList>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace device::download {
class SdkBuild;
}

namespace flow {

class buildDialog : public QDialog, private device::download::DeliveryQuestions
{
    Q_OBJECT
public:
    // The controller's runtime runs user_task1 ... user_task15.
    static constexpr int kMaxTasks = 15;

    explicit buildDialog(QWidget *parent = nullptr);
    ~buildDialog() override;

    // Runs a download modally; returns when the dialog closes. `actions` is the project's
    // action block followed by the trailer; a program without one gets the empty block.
    void downloadProgram(const QString &name, const QString &code, int taskCount);
    void downloadProgram(const QString &name, const QString &code, int taskCount, const QByteArray &actions);
    // Puts the firmware the program carries for the attached controller's model onto it as
    // "UPDATE.<suffix>", modally; true when it was delivered.
    bool upgradeFirmware();
    // The compiler's messages about places in user_main.c ("line:column: message"), for the
    // code views.
    QStringList compileErrors() const;

    // The names make, the image file and the disk accept: one to six ASCII letters or digits.
    static bool isValidTargetName(const QString &name);
    // The example folder of a controller type under the application folder.
    static QString exampleFolder(int controllerType);
    // The folder beside which Nerivo_GCC lies: the program's own unless set (tests).
    static QString applicationFolder();
    static void setApplicationFolder(const QString &folder);

    // What the window shows, for tests and pictures.
    QString stateText() const;
    QString reasonText() const;
    QString iconPath() const { return m_iconPath; }
    QPushButton *button() const { return m_button; }
    QProgressBar *progressBar() const { return m_progress; }
    QString imagePath() const;
    QString deliveredPath() const { return m_deliveredPath; }
    QProcess *buildProcess();

signals:
    // make was started with these arguments.
    void buildStarted(const QStringList &arguments);
    // The state text changed to this.
    void stateShown(const QString &state);

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    void paintEvent(QPaintEvent *event) override;

private:
    DriveAnswer writeToUnknownDrive(const device::RemovableDrive &drive) override;
    QString choosePort(const QList<SerialPortDetails> &ports) override;

    void buildForm();
    void setStateMessage(const QString &state);
    void setIcon(const QString &path);
    void startDelivery();
    void startBuild();
    void onBuilt(bool built);
    void onReady();
    void onDelivered(bool ok, const QString &reason);
    void failBuild(const QString &reason);
    void failDownload(const QString &reason);
    void stopRoad();

    QLabel *m_title = nullptr;
    QLabel *m_info = nullptr;
    QLabel *m_reason = nullptr;
    QLabel *m_icon = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_button = nullptr;
    QString m_iconPath;

    device::download::SdkBuild *m_build = nullptr;
    std::unique_ptr<device::download::Delivery> m_delivery;
    device::download::Parcel m_parcel;
    int m_builtType = -1;
    QString m_targetName;
    QString m_programCode;
    int m_taskCount = 0;
    QByteArray m_actions;
    QString m_deliveredPath;
    bool m_firmware = false;
    bool m_delivered = false;
    bool m_closed = false;
};

} // namespace flow
