/*
 * Builds the full path of each IDE from the running program's own folder, not the working
 * directory; only the file name differs between Windows and other systems.
 */
#include "common/SiblingPrograms.h"

#include <QCoreApplication>

QString blockIdeProgramPath()
{
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Korvanite Tessera.exe");
#else
    return QCoreApplication::applicationDirPath() + QStringLiteral("/korvanite-tessera");
#endif
}

QString flowchartIdeProgramPath()
{
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Nerivo.exe");
#else
    return QCoreApplication::applicationDirPath() + QStringLiteral("/nerivo");
#endif
}
