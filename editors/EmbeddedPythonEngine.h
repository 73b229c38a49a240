#pragma once
// The editor's side of the embedded Python runtime, in a module of its own (kt_editorpython)
// that is opened at the first check or conversion, so that start-up does not load the runtime.

#include <QByteArray>
#include <QString>

class EmbeddedPythonEngine
{
public:
    virtual ~EmbeddedPythonEngine() = default;
    // Parses the file; false with the runtime's report in report on a syntax error.
    virtual bool compileSource(const QString &pyFile, QByteArray &report) = 0;
    // Runs the conversion script's convert(pyFile); false with its message or the runtime's
    // report in errorText.
    virtual bool convertToC(const QString &pyFile, QString &errorText) = 0;
};

extern "C" {
using MakeEmbeddedPythonFn = EmbeddedPythonEngine *(*)();
}
constexpr char kEditorPythonModuleName[] = "kt_editorpython";
constexpr char kMakeEmbeddedPythonSymbol[] = "kt_make_embedded_python";
