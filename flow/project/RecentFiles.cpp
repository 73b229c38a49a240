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

// The first paths of the file, each once, as many as the list keeps: one pass over the lines
// up to the last one kept, each compared with the few kept before it.
QStringList readList(const QString &file)
{
    QStringList paths;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return paths;
    const QByteArray bytes = in.read(kMaxListBytes);
    for (int from = 0; from < bytes.size() && paths.size() < RecentFiles::kMenuEntries;) {
        int end = bytes.indexOf('\n', from);
        if (end < 0)
            end = bytes.size();
        QString path = QString::fromUtf8(bytes.constData() + from, end - from);
        from = end + 1;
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
        m_paths = withUnwritten(readList(m_file));
}

QStringList RecentFiles::withUnwritten(QStringList paths) const
{
    for (const Change &unwritten : m_unwritten)
        unwritten(paths);
    return paths.mid(0, kMenuEntries);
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

QStringList RecentFiles::change(const Change &apply)
{
    if (m_file.isEmpty()) {
        const QStringList before = m_paths;
        apply(m_paths);
        m_paths = m_paths.mid(0, kMenuEntries);
        return before;
    }
    // Another window of the user's may be changing the list at this moment: the lock keeps
    // the read and the write of each change together. A lock left by a window that was
    // killed is taken over.
    QLockFile lock(m_file + QStringLiteral(".lock"));
    const bool locked = lock.tryLock(kLockWaitMs);
    const QStringList before = withUnwritten(readList(m_file));
    QStringList after = before;
    apply(after);
    m_paths = after.mid(0, kMenuEntries);
    m_unwritten << apply;
    if (!locked) {
        // The other window is still in its change (or hangs in it): written now, this list
        // would take away what that window writes. The change shows in this window's menu and
        // waits for the next one made under the lock.
        qWarning() << "recent list not written, its lock is held:" << lock.error();
        return before;
    }
    if (save(m_file))
        m_unwritten.clear();
    return before;
}

void RecentFiles::noteUsed(const QString &path)
{
    change([path](QStringList &paths) {
        paths.removeAll(path);
        paths.prepend(path);
    });
}

bool RecentFiles::remove(const QString &path)
{
    return change([path](QStringList &paths) { paths.removeAll(path); }).contains(path);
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
