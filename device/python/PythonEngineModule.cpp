// The Python interpreter module: CPython through pybind11, opened when PythonScript starts it.
// pybind11 first: Qt's keyword macros must not reach Python's headers.
#include <pybind11/embed.h>

#include "device/python/PythonEngine.h"
#include "device/python/PythonScript.h"

#include <QDebug>

namespace py = pybind11;

namespace {
PythonOutput *sOutput = nullptr;
KFlashProgressListener *sListener = nullptr;

// What Python sees as sys.stdout and sys.stderr.
struct OutputSink {
    bool error = false;
    void write(const std::string &text)
    {
        if (!sOutput)
            return;
        const QString s = QString::fromStdString(text);
        if (error)
            sOutput->standardError(s);
        else
            sOutput->standardOutput(s);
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

// The program's module "PythonQt". It is made by hand rather than registered when this module
// is opened: by then another part of the program may have started the runtime, which takes
// no new built-in modules once it runs.
PyObject *initPythonQt()
{
    static py::module_::module_def definition;
    try {
        py::module_ m = py::module_::create_extension_module("PythonQt", nullptr, &definition);
        py::module_ qtcore = m.def_submodule("QtCore");
        py::class_<KFlashProgress>(qtcore, "KFlashProgress")
            .def(py::init<>())
            .def_static("callback", &KFlashProgress::callback);
        py::class_<OutputSink>(m, "_OutputSink").def("write", &OutputSink::write).def("flush", &OutputSink::flush);
        return m.ptr();
    } catch (py::error_already_set &e) {
        e.restore();
    } catch (const std::exception &e) {
        PyErr_SetString(PyExc_ImportError, e.what());
    }
    return nullptr;
}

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
        if (sOutput)
            sOutput->standardError(QStringLiteral("SystemExit: %1\n").arg(QString::fromUtf8(e.what())));
        return;
    }
    e.restore();
    PyErr_Print();
}

// The runtime this object started, or none when another part of the program had started it
// first (then it is that part's to end). Every call takes the interpreter lock, which the
// GUI thread holds anyway when the runtime is this object's.
class PybindEngine final : public PythonEngine
{
public:
    ~PybindEngine() override
    {
        sOutput = nullptr;
        sListener = nullptr;
    }

    void start(PythonOutput *output, KFlashProgressListener *progress) override
    {
        sOutput = output;
        sListener = progress;
        // The system's interpreter and its standard library.
        if (!Py_IsInitialized()) {
            PyImport_AppendInittab("PythonQt", &initPythonQt);
            m_own = std::make_unique<py::scoped_interpreter>(false);
        }
        py::gil_scoped_acquire gil;
        try {
            py::module_ sys = py::module_::import("sys");
            py::module_ qt = importPythonQt(sys);
            sys.attr("modules")["PythonQt.QtCore"] = qt.attr("QtCore");
            OutputSink out;
            OutputSink err;
            err.error = true;
            sys.attr("stdout") = py::cast(out);
            sys.attr("stderr") = py::cast(err);
            sys.attr("dont_write_bytecode") = true;
            qInfo() << "Python Version" << version();
        } catch (const std::exception &e) {
            qWarning() << "Python set-up failed" << e.what();
        }
    }

    QString version() override
    {
        py::gil_scoped_acquire gil;
        return QString::fromStdString(py::module_::import("sys").attr("version").cast<std::string>());
    }

    void clearError() override
    {
        py::gil_scoped_acquire gil;
        PyErr_Clear();
    }

    bool compileSource(const QString &pyFile, const QByteArray &source) override
    {
        py::gil_scoped_acquire gil;
        try {
            py::module_ builtins = py::module_::import("builtins");
            builtins.attr("compile")(py::bytes(source.constData(), size_t(source.size())), pyFile.toStdString(), "exec");
            return true;
        } catch (py::error_already_set &e) {
            reportError(e);
            return false;
        }
    }

    bool kFlash(const QString &script, const QString &portName, int baudrate, const QString &fileName,
                QString &failure) override
    {
        py::gil_scoped_acquire gil;
        try {
            py::object module = loadModule(QStringLiteral("kFlash.kflashwrapper"), script);
            try {
                module.attr("kFlash_process")(portName.toStdString(), baudrate, "bit_mic", fileName.toStdString());
                return true;
            } catch (py::error_already_set &e) {
                reportError(e);
                failure = QStringLiteral("kFlash_process failed");
            }
        } catch (py::error_already_set &e) {
            reportError(e);
            failure = QStringLiteral("kflashwrapper not loaded");
        } catch (const std::exception &e) {
            qDebug() << "exception" << e.what();
            if (sOutput)
                sOutput->standardError(QString::fromUtf8(e.what()));
        }
        return false;
    }

    bool convertToC(const QString &script, const QString &pyFile, QString &errorText, bool &scriptFailed) override
    {
        scriptFailed = false;
        py::gil_scoped_acquire gil;
        py::object result;
        try {
            py::object module = loadModule(QStringLiteral("pytoc.convert"), script);
            result = module.attr("convert")(pyFile.toStdString());
        } catch (py::error_already_set &e) {
            reportError(e);
            scriptFailed = true;
            return false;
        } catch (const std::exception &e) {
            if (sOutput)
                sOutput->standardError(QString::fromUtf8(e.what()));
            scriptFailed = true;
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

private:
    // The program's module: built in when this object started the runtime, made here when
    // another part of the program had started it.
    py::module_ importPythonQt(py::module_ &sys)
    {
        py::dict modules = sys.attr("modules");
        if (m_own || modules.contains("PythonQt"))
            return py::module_::import("PythonQt");
        PyObject *made = initPythonQt();
        if (!made)
            throw py::error_already_set();
        py::module_ module = py::reinterpret_steal<py::module_>(made);
        modules["PythonQt"] = module;
        return module;
    }

    std::unique_ptr<py::scoped_interpreter> m_own;
};

} // namespace

extern "C" Q_DECL_EXPORT PythonEngine *kt_make_python_engine()
{
    return new PybindEngine;
}
