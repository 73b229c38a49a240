// pybind11 first: Qt's keyword macros must not reach Python's headers.
#include <pybind11/embed.h>

#include "device/python/PythonScript.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

namespace py = pybind11;

namespace {
PythonScript *sInstance = nullptr;
KFlashProgressListener *sListener = nullptr;

QString &scriptFolderValue()
{
    static QString folder;
    return folder;
}

// What Python sees as sys.stdout and sys.stderr.
struct OutputSink {
    bool error = false;
    void write(const std::string &text)
    {
        if (!sInstance)
            return;
        const QString s = QString::fromStdString(text);
        if (error)
            sInstance->onPythonStdErr(s);
        else
            sInstance->onPythonStdOut(s);
    }
    void flush() {}
};

// The flashing script's progress report object, "KFlashProgress" of the module
// PythonQt.QtCore as the script imports it.
struct KFlashProgress {
    static void callback(const std::string &, int iteration, int total, const std::string &)
    {
        if (sListener)
            sListener->progressChanged(total, iteration);
    }
};
} // namespace

PYBIND11_EMBEDDED_MODULE(PythonQt, m)
{
    py::module_ qtcore = m.def_submodule("QtCore");
    py::class_<KFlashProgress>(qtcore, "KFlashProgress")
        .def(py::init<>())
        .def_static("callback", &KFlashProgress::callback);
    py::class_<OutputSink>(m, "_OutputSink").def("write", &OutputSink::write).def("flush", &OutputSink::flush);
}

// The runtime this object started, or none when another part of the program had started it
// first (then it is that part's to end). Every call takes the interpreter lock, which the
// GUI thread holds anyway when the runtime is this object's.
struct PythonScript::Interpreter {
    std::unique_ptr<py::scoped_interpreter> own;
};

PythonScript::PythonScript() = default;

PythonScript::~PythonScript()
{
    if (sListener == this)
        sListener = nullptr;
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
    scriptFolderValue() = folder;
}

QString PythonScript::pythonVersion()
{
    py::gil_scoped_acquire gil;
    return QString::fromStdString(py::module_::import("sys").attr("version").cast<std::string>());
}

void PythonScript::init()
{
    if (m_interpreter)
        return;
    // The system's interpreter and its standard library; the scripts come from scriptFolder().
    m_interpreter = std::make_unique<Interpreter>();
    if (!Py_IsInitialized())
        m_interpreter->own = std::make_unique<py::scoped_interpreter>(false);
    py::gil_scoped_acquire gil;
    try {
        py::module_ qt = py::module_::import("PythonQt");
        py::module_ sys = py::module_::import("sys");
        sys.attr("modules")["PythonQt.QtCore"] = qt.attr("QtCore");
        OutputSink out;
        OutputSink err;
        err.error = true;
        sys.attr("stdout") = py::cast(out);
        sys.attr("stderr") = py::cast(err);
        sys.attr("dont_write_bytecode") = true;
        qInfo() << "Python Version" << pythonVersion();
    } catch (const std::exception &e) {
        qWarning() << "Python set-up failed" << e.what();
    }
    sListener = this;
}

void PythonScript::clearOutputs()
{
    init();
    py::gil_scoped_acquire gil;
    m_errorOutput.clear();
    m_output.clear();
    PyErr_Clear();
}

void PythonScript::onPythonStdErr(QString str)
{
    m_errorOutput += str.toUtf8();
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
    emit kFlashProgress(int(qint64(current) * 100 / total));
}

namespace {
// Loads a module afresh from its file under a module name.
py::object loadModule(const QString &name, const QString &path)
{
    py::module_ util = py::module_::import("importlib.util");
    py::object spec = util.attr("spec_from_file_location")(name.toStdString(), path.toStdString());
    if (spec.is_none())
        throw std::runtime_error(("cannot load " + path).toStdString());
    py::object module = util.attr("module_from_spec")(spec);
    spec.attr("loader").attr("exec_module")(module);
    return module;
}

// The error as Python would print it, into the error output.
void reportError(py::error_already_set &e)
{
    // PyErr_Print would end the program on SystemExit; a script's exit is its failure only.
    if (e.matches(PyExc_SystemExit)) {
        if (sInstance)
            sInstance->onPythonStdErr(QStringLiteral("SystemExit: %1\n").arg(QString::fromUtf8(e.what())));
        return;
    }
    e.restore();
    PyErr_Print();
}
} // namespace

bool PythonScript::compileSource(QString pyFile)
{
    clearOutputs();
    py::gil_scoped_acquire gil;
    QFile file(pyFile);
    if (!file.open(QIODevice::ReadOnly)) {
        onPythonStdErr(QStringLiteral("cannot open %1: %2\n").arg(pyFile, file.errorString()));
        return false;
    }
    const QByteArray source = file.readAll();
    try {
        py::module_ builtins = py::module_::import("builtins");
        builtins.attr("compile")(py::bytes(source.constData(), size_t(source.size())), pyFile.toStdString(), "exec");
        return true;
    } catch (py::error_already_set &e) {
        reportError(e);
        return false;
    }
}

void PythonScript::kFlashDownload(QString portName, int baudrate, QString fileName)
{
    clearOutputs();
    py::gil_scoped_acquire gil;
    bool ok = false;
    const QString script = scriptFolder() + QStringLiteral("/kflashwrapper.py");
    try {
        py::object module = loadModule(QStringLiteral("kFlash.kflashwrapper"), script);
        try {
            module.attr("kFlash_process")(portName.toStdString(), baudrate, "bit_mic", fileName.toStdString());
            ok = true;
        } catch (py::error_already_set &e) {
            reportError(e);
            qWarning() << "kFlash_process failed" << m_errorOutput;
        }
    } catch (py::error_already_set &e) {
        reportError(e);
        qWarning() << "kflashwrapper not loaded" << m_errorOutput;
    } catch (const std::exception &e) {
        qDebug() << "exception" << e.what();
        onPythonStdErr(QString::fromUtf8(e.what()));
    }
    emit kFlashFinished(ok);
}

bool PythonScript::convertToC(const QString &pyFile, QString &errorText)
{
    clearOutputs();
    py::gil_scoped_acquire gil;
    py::object result;
    try {
        py::object module = loadModule(QStringLiteral("pytoc.convert"), scriptFolder() + QStringLiteral("/pytoc.py"));
        result = module.attr("convert")(pyFile.toStdString());
    } catch (py::error_already_set &e) {
        reportError(e);
        errorText = QString::fromUtf8(m_errorOutput);
        return false;
    } catch (const std::exception &e) {
        onPythonStdErr(QString::fromUtf8(e.what()));
        errorText = QString::fromUtf8(m_errorOutput);
        return false;
    }
    errorText.clear();
    if (result.is_none())
        return false;
    try {
        py::sequence items = result.cast<py::sequence>();
        const bool outcome = items.size() > 0 && py::bool_(items[0]);
        if (!outcome && items.size() > 1)
            errorText = QString::fromStdString(py::str(items[1]).cast<std::string>());
        return outcome;
    } catch (const std::exception &e) {
        errorText = QString::fromUtf8(e.what());
        return false;
    }
}

void PythonScript::pytoc(QString pyFile)
{
    QString error;
    const bool ok = convertToC(pyFile, error);
    emit pytocFinished(ok, error);
}
