/*
 * Turns the restart exit code into a detached new start of this program and passes other codes
 * through.
 */
#include "common/Restart.h"

#include <QCoreApplication>
#include <QDebug>
#include <QProcess>

int finishRun(int exitCode, const QStringList &arguments)
{
    if (exitCode != kRestartExitCode)
        return exitCode;
    // Drops the program path, which startDetached() takes separately.
    const QStringList rest = arguments.mid(1);
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), rest))
        qWarning() << "restart failed for" << QCoreApplication::applicationFilePath();
    return 0;
}
