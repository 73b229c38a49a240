#pragma once
// One make run in a controller's SDK tree: the program is written as user_main.c into the
// row's example folder, make builds it there under the program's name with its task count,
// and the result is the image make left (or why there is none) and the compiler's messages
// about user_main.c. Runs on the calling thread's event loop.

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

struct ControllerModel;

namespace device::download {

class SdkBuild : public QObject
{
    Q_OBJECT
public:
    // Why the last build made no image.
    enum class Failure { None, SourceNotWritten, MakeNotStarted, MakeFailed, NoImage };

    explicit SdkBuild(QObject *parent = nullptr);
    // Kills a make still running: its output is of no use to anybody once the road is gone.
    ~SdkBuild() override;

    // `application` holds Nerivo_GCC. The name must already have passed the program-name
    // rule (it becomes a make variable and a file name). finished() follows, also when
    // nothing could be started.
    void start(const ControllerModel &row, const QString &application, const QString &name, const QString &code,
               int taskCount);
    // Ends a running make; no finished() follows.
    void cancel();
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }

    // make's image of the last start (whether or not it was built).
    QString imagePath() const { return m_imagePath; }
    // The example folder of the last start.
    QString exampleFolder() const { return m_folder; }
    // make's arguments of the last start.
    QStringList arguments() const { return m_arguments; }
    // Why the last build made no image, as one line; empty after a build that made one.
    QString failure() const { return m_failure; }
    Failure failureKind() const { return m_failureKind; }
    // What make wrote to its error output in the last build.
    QString output() const { return m_output; }
    // One entry per compiler line about user_main.c: the text after the line's first ':',
    // so that a message with a place begins with its 1-based line number.
    QStringList compileErrors() const;
    // The messages with a place ("line:column: message") of the lines that begin with the
    // file's name.
    QStringList placedErrors() const;
    QProcess *process() { return &m_process; }

signals:
    void started(const QStringList &arguments);
    void finished(bool built);

private:
    void end(Failure kind, const QString &failure);
    void onFinished(int exitCode, QProcess::ExitStatus status);

    QProcess m_process;
    QString m_folder;
    QString m_imagePath;
    QStringList m_arguments;
    QString m_output;
    QString m_failure;
    Failure m_failureKind = Failure::None;
    // Whether the end of the running make is still wanted.
    bool m_listening = false;
};

} // namespace device::download
