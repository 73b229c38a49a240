#pragma once
// The embedded Python runtime as the Python editor uses it: a syntax check that parses a file
// without running it, and the conversion script that turns a program into C. The runtime
// starts on first use, isolated from the user's environment variables and site packages.

#include <QByteArray>
#include <QString>

class EmbeddedPython
{
public:
    static EmbeddedPython &instance();

    // Parses the file; false with the runtime's report in stdErr() on a syntax error.
    bool compileSource(const QString &pyFile);
    // Runs the conversion script's convert(pyFile); false with its message or the runtime's
    // report in errorText.
    bool convertToC(const QString &pyFile, QString &errorText);
    QByteArray stdErr() const { return m_stdErr; }

private:
    EmbeddedPython() = default;
    bool start();

    QByteArray m_stdErr;
    bool m_started = false;
    void *m_helpers = nullptr;  // the helper module's namespace (PyObject *)
};
