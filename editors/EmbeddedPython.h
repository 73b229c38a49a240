#pragma once
// The embedded Python runtime as the Python editor uses it: a syntax check that parses a file
// without running it, and the conversion script that turns a program into C. The runtime
// starts on first use, isolated from the user's environment variables and site packages; it
// is reached through a module opened then (EmbeddedPythonEngine.h).

#include <QByteArray>
#include <QString>

class EmbeddedPythonEngine;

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
    // The runtime's module, opened on the first call; none with the reason in m_missing.
    EmbeddedPythonEngine *engine();

    QByteArray m_stdErr;
    bool m_opened = false;
    EmbeddedPythonEngine *m_engine = nullptr;
    QString m_missing;
};
