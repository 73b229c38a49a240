/*
 * Asks Qt for the per-user folder and calls mkpath each time, which also makes missing parents.
 */
#include "flow/core/DataFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace flow {

QString dataFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return data;
}

} // namespace flow
