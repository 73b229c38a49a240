#include "common/InstalledExamples.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString examplesFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/examples");
}

bool isInstalledExample(const QString &path)
{
    // Canonical both: a link to the program's folder, or "..", must not make an example look
    // like a project of the user's.
    const QString examples = QDir(examplesFolder()).canonicalPath();
    const QString file = QFileInfo(path).canonicalFilePath();
    return !examples.isEmpty() && !file.isEmpty() && file.startsWith(examples + QLatin1Char('/'));
}
