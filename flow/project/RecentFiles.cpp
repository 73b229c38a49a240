#include "flow/project/RecentFiles.h"

#include "flow/core/Constants.h"
#include "flow/core/DataFolder.h"

#include <QFile>
#include <QSaveFile>

namespace flow {

void RecentFiles::load(const QString &file)
{
    m_paths.clear();
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return;
    // A stray huge file is not a list of paths worth keeping whole.
    const QByteArray bytes = in.read(4 * 1024 * 1024);
    for (const QByteArray &line : bytes.split('\n')) {
        QString path = QString::fromUtf8(line);
        if (path.endsWith(QLatin1Char('\r')))
            path.chop(1);
        if (!path.isEmpty() && !m_paths.contains(path))
            m_paths << path;
    }
}

bool RecentFiles::save(const QString &file) const
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    for (const QString &path : m_paths)
        out.write(path.toUtf8() + '\n');
    return out.commit();
}

void RecentFiles::noteUsed(const QString &path)
{
    m_paths.removeAll(path);
    m_paths.prepend(path);
}

bool RecentFiles::remove(const QString &path)
{
    return m_paths.removeAll(path) > 0;
}

RecentFiles &recentFiles()
{
    static RecentFiles list;
    return list;
}

QString RecentFiles::defaultFile()
{
    return dataFolder() + kRecentFileName;
}

} // namespace flow
