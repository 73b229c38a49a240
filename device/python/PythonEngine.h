#pragma once
// The embedded Python interpreter behind PythonScript, in a module of its own (kt_pyscript)
// that is opened when the interpreter starts, so that start-up does not load the runtime.
// Include it before any Qt header in a source that also includes pybind11.

#include <QByteArray>
#include <QString>

class KFlashProgressListener;

// Where the scripts' standard output and standard error go.
class PythonOutput
{
public:
    virtual ~PythonOutput() = default;
    virtual void standardOutput(const QString &text) = 0;
    virtual void standardError(const QString &text) = 0;
};

class PythonEngine
{
public:
    virtual ~PythonEngine() = default;
    // Starts the interpreter, or joins the one another part of the program started; the
    // scripts write to output and the flashing script reports to progress.
    virtual void start(PythonOutput *output, KFlashProgressListener *progress) = 0;
    virtual QString version() = 0;
    // Clears the interpreter's pending error.
    virtual void clearError() = 0;
    // Compiles the source, never runs it; a syntax error goes to the error output.
    virtual bool compileSource(const QString &pyFile, const QByteArray &source) = 0;
    // Runs the flashing script's kFlash_process; false when the script did not load or failed,
    // with the reason in the error output and in failure.
    virtual bool kFlash(const QString &script, const QString &portName, int baudrate, const QString &fileName,
                        QString &failure) = 0;
    // Runs the conversion script's convert(pyFile): false with the script's message in
    // errorText, or with scriptFailed set when the script did not run (the reason is in the
    // error output).
    virtual bool convertToC(const QString &script, const QString &pyFile, QString &errorText, bool &scriptFailed) = 0;
};

extern "C" {
using MakePythonEngineFn = PythonEngine *(*)();
}
constexpr char kPythonModuleName[] = "kt_pyscript";
constexpr char kMakePythonEngineSymbol[] = "kt_make_python_engine";
