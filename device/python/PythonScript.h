#pragma once
// The embedded Python interpreter and the scripts it runs for the block IDE: the K210
// flashing script, the Python-to-C translation script and syntax checks. Collects what the
// scripts write to standard output and standard error, and turns the flashing script's
// progress reports (KFlashProgress.callback) into a signal. One instance per process.
//
// Include this header before any Qt header in a source that also includes pybind11 (Qt's
// "slots" macro breaks Python's headers); it includes no Python header itself.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

// Receives the flashing script's progress reports.
class KFlashProgressListener
{
public:
    virtual ~KFlashProgressListener() = default;
    virtual void progressChanged(int total, int current) = 0;
};

class PythonScript : public QObject, public KFlashProgressListener
{
    Q_OBJECT
public:
    // Makes the one instance; the interpreter starts at init(), which start-up calls once the
    // window is on screen and every script call makes first when it has not run yet.
    static PythonScript *create();
    static void release();
    static PythonScript *instance();

    ~PythonScript() override;

    // Where the scripts are looked for: "<application folder>/python" unless set.
    static QString scriptFolder();
    static void setScriptFolder(const QString &folder);

    bool convertToC(const QString &pyFile, QString &errorText);
    void progressChanged(int total, int current) override;

    QByteArray errorOutput() const { return m_errorOutput; }
    QByteArray output() const { return m_output; }
    static QString pythonVersion();

signals:
    void kFlashProgress(int p_value);
    void kFlashFinished(bool ret);
    void pytocFinished(bool ret, QString p_errosg);

public slots:
    void onPythonStdErr(QString str);
    void onPythonStdOut(QString str);
    void init();
    void kFlashDownload(QString portName, int baudrate, QString fileName);
    void pytoc(QString pyFile);
    // A syntax check: the file is compiled, never run.
    bool compileSource(QString pyFile);

private:
    PythonScript();
    void clearOutputs();

    struct Interpreter;
    std::unique_ptr<Interpreter> m_interpreter;
    QByteArray m_errorOutput;
    QByteArray m_output;
};
