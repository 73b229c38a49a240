/*
 * Opens the Python module on demand and forwards each check or conversion to it. Both calls clear
 * m_stdErr first and go through engine(); when that yields null, they fail with the reason kept in
 * m_missing.
 */
#include "editors/EmbeddedPython.h"
#include "common/RuntimeModule.h"
#include "editors/EmbeddedPythonEngine.h"

EmbeddedPython &EmbeddedPython::instance()
{
    static EmbeddedPython python;
    return python;
}

EmbeddedPythonEngine *EmbeddedPython::engine()
{
    if (!m_opened) {
        // Set before the attempt, so a failed opening is not repeated: later calls get null and
        // the same reason.
        m_opened = true;
        auto make = reinterpret_cast<MakeEmbeddedPythonFn>(
            resolveModuleEntry(kEditorPythonModuleName, kMakeEmbeddedPythonSymbol, &m_missing,
                               QLibrary::ExportExternalSymbolsHint));
        m_engine = make ? make() : nullptr;
    }
    return m_engine;
}

bool EmbeddedPython::compileSource(const QString &pyFile)
{
    m_stdErr.clear();
    if (EmbeddedPythonEngine *python = engine())
        return python->compileSource(pyFile, m_stdErr);
    m_stdErr = "the Python runtime is not available: " + m_missing.toUtf8();
    return false;
}

bool EmbeddedPython::convertToC(const QString &pyFile, QString &errorText)
{
    m_stdErr.clear();
    if (EmbeddedPythonEngine *python = engine())
        return python->convertToC(pyFile, errorText);
    errorText = QStringLiteral("the Python runtime is not available: ") + m_missing;
    return false;
}
