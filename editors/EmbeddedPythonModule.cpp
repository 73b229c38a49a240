// Python.h first: Qt's "slots" macro breaks its headers.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "editors/EmbeddedPythonEngine.h"

#include <QDebug>
#include <QFile>

namespace {

// Runs inside the runtime. The program is compiled, never executed; the conversion script
// comes from the program's resources, not from a writable folder.
const char kHelpers[] = R"PY(
import traceback, types

def check(path):
    try:
        with open(path, 'rb') as f:
            source = f.read()
        compile(source, path, 'exec', dont_inherit=True)
        return ''
    except BaseException as e:
        return ''.join(traceback.format_exception_only(type(e), e))

_pytoc = None

def convert(script, path):
    global _pytoc
    try:
        if _pytoc is None:
            module = types.ModuleType('pytoc.convert')
            module.__file__ = 'pytoc.py'
            exec(compile(script, 'pytoc.py', 'exec'), module.__dict__)
            _pytoc = module
        result = _pytoc.convert(path)
    except BaseException as e:
        return [False, ''.join(traceback.format_exception(type(e), e, e.__traceback__))]
    if result is None:
        return [False, '']
    result = list(result)
    return [bool(result[0]), str(result[1]) if len(result) > 1 else '']
)PY";

// Gives an empty string for null or for anything that is not a Python str. The UTF-8 buffer
// belongs to o, so the text is copied here, before the caller drops its reference.
QString fromPython(PyObject *o)
{
    if (!o || !PyUnicode_Check(o))
        return QString();
    Py_ssize_t size = 0;
    const char *utf8 = PyUnicode_AsUTF8AndSize(o, &size);
    return utf8 ? QString::fromUtf8(utf8, int(size)) : QString();
}

// The Python error now set, as text; clears it.
QString takeError()
{
    PyObject *type = nullptr, *value = nullptr, *trace = nullptr;
    // Hands over ownership of all three objects and clears the error, so each needs its own
    // release; value and trace may be null.
    PyErr_Fetch(&type, &value, &trace);
    QString text;
    if (value) {
        PyObject *s = PyObject_Str(value);
        text = fromPython(s);
        Py_XDECREF(s);
    }
    Py_XDECREF(type);
    Py_XDECREF(value);
    Py_XDECREF(trace);
    return text.isEmpty() ? QStringLiteral("Python error") : text;
}

// Holds the interpreter lock for a scope, so each early return releases it too. Python objects may
// be touched only while one of these is alive.
class Gil
{
public:
    Gil() : m_state(PyGILState_Ensure()) {}
    ~Gil() { PyGILState_Release(m_state); }

private:
    PyGILState_STATE m_state;
};

} // namespace

// The runtime starts on first use, isolated from the user's environment variables and site
// packages; the helpers' namespace stays for the process.
class EmbeddedPythonRuntime final : public EmbeddedPythonEngine
{
public:
    bool compileSource(const QString &pyFile, QByteArray &report) override;
    bool convertToC(const QString &pyFile, QString &errorText) override;

private:
    bool start();

    bool m_started = false;
    PyObject *m_helpers = nullptr;
};

bool EmbeddedPythonRuntime::start()
{
    // One attempt per object: after a failure m_helpers stays null and each later call returns
    // false at once.
    if (m_started)
        return m_helpers != nullptr;
    m_started = true;
    // An interpreter already running in the process is used as it is, without this configuration.
    if (!Py_IsInitialized()) {
        PyConfig config;
        PyConfig_InitIsolatedConfig(&config);
        PyConfig_SetString(&config, &config.program_name, L"" KT_PYTHON_EXECUTABLE);
        config.install_signal_handlers = 0;
        config.write_bytecode = 0;
        const PyStatus status = Py_InitializeFromConfig(&config);
        // Cleared before the status is tested, so the failure path frees it too.
        PyConfig_Clear(&config);
        if (PyStatus_Exception(status)) {
            qWarning() << "the Python runtime does not start:" << (status.err_msg ? status.err_msg : "");
            return false;
        }
        // The GUI thread takes the lock for each call.
        PyEval_SaveThread();
    }
    Gil gil;
    PyObject *globals = PyDict_New();
    PyDict_SetItemString(globals, "__builtins__", PyEval_GetBuiltins());
    // The same dictionary serves as globals and locals, so check, convert and _pytoc become names
    // the helpers can find on later calls.
    PyObject *r = PyRun_String(kHelpers, Py_file_input, globals, globals);
    if (!r) {
        qWarning() << "the editor's Python helpers do not load:" << takeError();
        Py_DECREF(globals);
        return false;
    }
    Py_DECREF(r);
    m_helpers = globals;
    return true;
}

// The helper returns an empty text for a file that compiles, and that text decides the result. A
// file that cannot be opened is reported the same way as a syntax error, because check catches
// both.
bool EmbeddedPythonRuntime::compileSource(const QString &pyFile, QByteArray &report)
{
    report.clear();
    if (!start()) {
        report = "the Python runtime is not available";
        return false;
    }
    // Taken after start(), which takes and releases the lock itself.
    Gil gil;
    PyErr_Clear();
    // A borrowed reference, so it is not released; r below is owned and is.
    PyObject *check = PyDict_GetItemString(m_helpers, "check");
    PyObject *r = PyObject_CallFunction(check, "s", pyFile.toUtf8().constData());
    if (!r) {
        report = takeError().toUtf8();
        return false;
    }
    const QString text = fromPython(r);
    Py_DECREF(r);
    report = text.toUtf8();
    return text.isEmpty();
}

// The script is read from the resources at each call, but the helper runs it only until it has
// loaded once; afterwards _pytoc is reused and the passed source is ignored.
bool EmbeddedPythonRuntime::convertToC(const QString &pyFile, QString &errorText)
{
    if (!start()) {
        errorText = QStringLiteral("the Python runtime is not available");
        return false;
    }
    QFile script(QStringLiteral(":/python/pytoc.py"));
    if (!script.open(QIODevice::ReadOnly)) {
        errorText = QStringLiteral("pytoc.py is missing from the program");
        return false;
    }
    const QByteArray source = script.readAll();
    Gil gil;
    PyErr_Clear();
    PyObject *convert = PyDict_GetItemString(m_helpers, "convert");
    PyObject *r = PyObject_CallFunction(convert, "ss", source.constData(), pyFile.toUtf8().constData());
    if (!r) {
        errorText = takeError();
        return false;
    }
    bool ok = false;
    // The helper answers with a list [ok, message]. On success errorText is left untouched.
    if (PyList_Check(r) && PyList_Size(r) >= 2) {
        ok = PyObject_IsTrue(PyList_GetItem(r, 0)) == 1;
        if (!ok)
            errorText = fromPython(PyList_GetItem(r, 1));
    }
    Py_DECREF(r);
    return ok;
}

// C linkage keeps the symbol equal to kMakeEmbeddedPythonSymbol, by which the module's user looks
// it up.
extern "C" Q_DECL_EXPORT EmbeddedPythonEngine *kt_make_embedded_python()
{
    return new EmbeddedPythonRuntime;
}
