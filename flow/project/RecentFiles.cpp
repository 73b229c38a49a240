#include "flow/project/RecentFiles.h"

#include "common/DurableFile.h"
#include "flow/core/Constants.h"
#include "flow/core/DataFolder.h"

#include <QDebug>
#include <QFile>
#include <QLockFile>

namespace flow {

namespace {

// A stray huge file is not a list of paths worth keeping whole.
constexpr qint64 kMaxListBytes = 4 * 1024 * 1024;

QStringList readList(const QString &file)
{
    QStringList paths;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return paths;
    const QByteArray bytes = in.read(kMaxListBytes);
    for (const QByteArray &line : bytes.split('\n')) {
        QString path = QString::fromUtf8(line);
        if (path.endsWith(QLatin1Char('\r')))
            path.chop(1);
        if (!path.isEmpty() && !paths.contains(path))
            paths << path;
    }
    return paths;
}

// How long a window waits for another one's change of the list; a change takes milliseconds.
constexpr int kLockWaitMs = 2000;

} // namespace

void RecentFiles::load(const QString &file)
{
    m_file = file;
    m_paths = readList(file);
}

void RecentFiles::refresh()
{
    if (!m_file.isEmpty())
        m_paths = readList(m_file);
}

bool RecentFiles::save(const QString &file) const
{
    QByteArray text;
    for (const QString &path : m_paths)
        text += path.toUtf8() + '\n';
    QString error;
    if (writeDurably(file, {text}, &error))
        return true;
    qWarning() << "recent list not written:" << file << error;
    return false;
}

template <typename Change>
void RecentFiles::change(Change apply)
{
    if (m_file.isEmpty()) {
        apply(m_paths);
        return;
    }
    // Another window of the user's may be changing the list at this moment: the lock keeps
    // the read and the write of each change together. A lock left by a window that was
    // killed is taken over.
    QLockFile lock(m_file + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs))
        qWarning() << "recent list changed without its lock:" << lock.error();
    QStringList paths = readList(m_file);
    apply(paths);
    m_paths = paths;
    save(m_file);
}

void RecentFiles::noteUsed(const QString &path)
{
    change([&path](QStringList &paths) {
        paths.removeAll(path);
        paths.prepend(path);
    });
}

bool RecentFiles::remove(const QString &path)
{
    bool listed = false;
    change([&](QStringList &paths) { listed = paths.removeAll(path) > 0; });
    return listed;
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
