#pragma once
// The download window: waits for the controller's disk, writes the program as user_main.c into
// the SDK's example folder, runs make there, has the main window put the action block and the
// trailer after make's image, and copies the result onto the disk on the worker thread.

#include <QDialog>
#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <QTimer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace flow {

class Tasks;

class buildDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kPollMs = 200;
    // The controller's runtime runs user_task1 ... user_task15.
    static constexpr int kMaxTasks = 15;

    explicit buildDialog(QWidget *parent = nullptr);
    ~buildDialog() override;

    // Runs a download modally; returns when the dialog closes.
    void downloadProgram(const QString &name, const QString &code, int taskCount);
    // The compiler's messages about places in user_main.c ("line:column: message"), for the
    // code views.
    QStringList compileErrors() const;

    // The names make, the image file and the disk accept: one to six ASCII letters or digits.
    static bool isValidTargetName(const QString &name);
    // The example folder of a controller type under the application folder.
    static QString exampleFolder(int controllerType);
    // "tq1" for type 14, "bin" otherwise.
    static QString imageSuffix(int controllerType);
    // The folder beside which Nerivo_GCC lies: the program's own unless set (tests).
    static QString applicationFolder();
    static void setApplicationFolder(const QString &folder);

    // What the window shows, for tests and pictures.
    QString stateText() const;
    QString reasonText() const;
    QString iconPath() const { return m_iconPath; }
    QPushButton *button() const { return m_button; }
    QProgressBar *progressBar() const { return m_progress; }
    QString imagePath() const { return m_imagePath; }
    QString deliveredPath() const { return m_deliveredPath; }
    QString diskPath() const { return m_diskPath; }
    QProcess *buildProcess() { return &m_process; }

public slots:
    void OnBuildEnd(int exitCode, QProcess::ExitStatus exitStatus);
    void OnReadOutput();
    void setStateMessage(QString state);
    void OnThreadFinished();
    void onBuildTimeout();
    void onCopyToUDiskFinished(bool p_successed);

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
    void buildForm();
    void setIcon(const QString &path);
    void setButtonText(const QString &text);
    // Takes the first controller disk; false when none is attached.
    bool takeDisk();
    Q_INVOKABLE void startBuild();
    void failBuild(const QString &reason);
    void failDownload(const QString &reason);
    // Ends the waiting and make; no build end follows.
    void stopBuild();

    QLabel *m_title = nullptr;
    QLabel *m_info = nullptr;
    QLabel *m_reason = nullptr;
    QLabel *m_icon = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_button = nullptr;
    QString m_iconPath;

    QProcess m_process;
    QString m_targetName;
    QString m_programCode;
    int m_taskCount = 0;
    QString m_imagePath;
    QString m_deliveredPath;
    QString m_diskPath;
    QString m_errorText;
    QTimer m_pollTimer;
    QPointer<Tasks> m_copyTask;
    bool m_closed = false;
};

} // namespace flow
