#include "flow/editors/EditorFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace flow {

QString editorWorkFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(folder);
    return folder;
}

} // namespace flow
