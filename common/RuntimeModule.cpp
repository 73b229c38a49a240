/*
 * Tries a module in each candidate folder in turn and returns the first entry point found,
 * collecting the loader's message from each folder that failed.
 */
#include "common/RuntimeModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

QFunctionPointer resolveModuleEntry(const char *name, const char *symbol, QString *errorText, QLibrary::LoadHints hints)
{
    // Beside the program first; the build's program folder serves the test programs.
    QStringList folders{QCoreApplication::applicationDirPath()};
#ifdef KT_MODULE_DIR
    folders << QStringLiteral(KT_MODULE_DIR);
#endif
    QStringList reasons;
    for (const QString &folder : qAsConst(folders)) {
        QLibrary module(QDir(folder).filePath(QLatin1String(name)));
        module.setLoadHints(hints);
        // The QLibrary object goes away on return, but its destructor does not unload the library,
        // so the pointer stays valid.
        if (QFunctionPointer entry = module.resolve(symbol))
            return entry;
        reasons << module.errorString();
    }
    if (errorText)
        *errorText = reasons.join(QStringLiteral("; "));
    return nullptr;
}
