/*
 * Runs Python scripts for one process-wide object and keeps what they write. A script call first
 * goes through clearOutputs(), which starts the interpreter if needed and empties both buffers,
 * and then hands the work to the engine. Text written by a script comes back through ScriptOutput
 * to whichever instance sInstance points at, and progress reports become a signal. The engine can
 * be absent, so callers test it after init().
 */
#include "device/python/PythonScript.h"
#include "common/RuntimeModule.h"
#include "device/python/PythonEngine.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

namespace {
PythonScript *sInstance = nullptr;

QString &scriptFolderValue()
{
    static QString folder;
    return folder;
}

// The scripts' output, into the one instance's buffers.
class ScriptOutput final : public PythonOutput
{
public:
    void standardOutput(const QString &text) override
    {
        if (sInstance)
            sInstance->onPythonStdOut(text);
    }
    void standardError(const QString &text) override
    {
        if (sInstance)
            sInstance->onPythonStdErr(text);
    }
};
} // namespace

// The interpreter's module, opened at init(); no engine when it could not be opened.
struct PythonScript::Interpreter {
    std::unique_ptr<PythonEngine> engine;
    ScriptOutput output;
    QString missing;
};

PythonScript::PythonScript() = default;

PythonScript::~PythonScript()
{
    // Cleared before the members go: the buffers are destroyed ahead of the interpreter, and
    // output arriving in between must find no instance.
    if (sInstance == this)
        sInstance = nullptr;
}

PythonScript *PythonScript::create()
{
    if (!sInstance)
        sInstance = new PythonScript();
    return sInstance;
}

void PythonScript::release()
{
    delete sInstance;
    sInstance = nullptr;
}

PythonScript *PythonScript::instance()
{
    return sInstance;
}

QString PythonScript::scriptFolder()
{
    const QString &folder = scriptFolderValue();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/python") : folder;
}

void PythonScript::setScriptFolder(const QString &folder)
{
    // An empty folder brings back the default; scriptFolder() is asked on each run, so a change
    // counts from the next one.
    scriptFolderValue() = folder;
}

QString PythonScript::pythonVersion()
{
    if (!sInstance)
        return QString();
    sInstance->init();
    PythonEngine *engine = sInstance->m_interpreter->engine.get();
    return engine ? engine->version() : QString();
}

void PythonScript::init()
{
    // Set even when opening fails, so a failed start is not tried again and its reason stays in
    // "missing". After init() callers may use m_interpreter without a null check.
    if (m_interpreter)
        return;
    m_interpreter = std::make_unique<Interpreter>();
    auto make = reinterpret_cast<MakePythonEngineFn>(
        resolveModuleEntry(kPythonModuleName, kMakePythonEngineSymbol, &m_interpreter->missing,
                           QLibrary::ExportExternalSymbolsHint));
    if (!make) {
        qWarning() << "The Python runtime is not available:" << m_interpreter->missing;
        return;
    }
    m_interpreter->engine.reset(make());
    // The engine keeps both pointers, so they must outlive it in use; Interpreter sits on the heap
    // and its output does not move.
    m_interpreter->engine->start(&m_interpreter->output, this);
}

void PythonScript::clearOutputs()
{
    init();
    m_errorOutput.clear();
    m_output.clear();
    if (PythonEngine *engine = m_interpreter->engine.get())
        engine->clearError();
}

void PythonScript::onPythonStdErr(QString str)
{
    m_errorOutput += str.toUtf8();
    // Blank text, such as a line end written on its own, is buffered but not logged.
    if (!str.trimmed().isEmpty())
        qWarning() << "stderr" << str;
}

void PythonScript::onPythonStdOut(QString str)
{
    m_output += str.toUtf8();
}

void PythonScript::progressChanged(int total, int current)
{
    // A report without a total says nothing about the share done.
    if (total <= 0) {
        emit kFlashProgress(0);
        return;
    }
    // Widened before multiplying: 30,000,000 * 100 would overflow an int. The division truncates,
    // so 2 of 3 gives 66.
    emit kFlashProgress(int(qint64(current) * 100 / total));
}

bool PythonScript::compileSource(QString pyFile)
{
    clearOutputs();
    PythonEngine *engine = m_interpreter->engine.get();
    if (!engine) {
        onPythonStdErr(QStringLiteral("the Python runtime is not available: %1\n").arg(m_interpreter->missing));
        return false;
    }
    QFile file(pyFile);
    if (!file.open(QIODevice::ReadOnly)) {
        onPythonStdErr(QStringLiteral("cannot open %1: %2\n").arg(pyFile, file.errorString()));
        return false;
    }
    // The raw bytes are passed on undecoded, which lets Python apply the file's own encoding
    // declaration.
    return engine->compileSource(pyFile, file.readAll());
}

void PythonScript::kFlashDownload(QString portName, int baudrate, QString fileName)
{
    clearOutputs();
    bool ok = false;
    if (PythonEngine *engine = m_interpreter->engine.get()) {
        QString failure;
        ok = engine->kFlash(scriptFolder() + QStringLiteral("/kflashwrapper.py"), portName, baudrate, fileName, failure);
        if (!ok && !failure.isEmpty())
            qWarning() << failure << m_errorOutput;
    } else {
        onPythonStdErr(QStringLiteral("the Python runtime is not available: %1\n").arg(m_interpreter->missing));
    }
    // Emitted on every path, also without an engine, so a waiting receiver gets its answer.
    emit kFlashFinished(ok);
}

bool PythonScript::convertToC(const QString &pyFile, QString &errorText)
{
    clearOutputs();
    PythonEngine *engine = m_interpreter->engine.get();
    if (!engine) {
        onPythonStdErr(QStringLiteral("the Python runtime is not available: %1\n").arg(m_interpreter->missing));
        errorText = QString::fromUtf8(m_errorOutput);
        return false;
    }
    bool scriptFailed = false;
    const bool ok = engine->convertToC(scriptFolder() + QStringLiteral("/pytoc.py"), pyFile, errorText, scriptFailed);
    // When the script itself broke, its traceback is in the error buffer; otherwise errorText
    // holds the engine's own answer, which is empty if the script returned None.
    if (scriptFailed)
        errorText = QString::fromUtf8(m_errorOutput);
    return ok;
}

void PythonScript::pytoc(QString pyFile)
{
    QString error;
    const bool ok = convertToC(pyFile, error);
    emit pytocFinished(ok, error);
}
