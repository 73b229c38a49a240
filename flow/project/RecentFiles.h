#pragma once
// The recently used project paths, most recent first, kept one a line in UTF-8 in
// "records.txt". Paths are kept as given and compared exactly. Every window of the user's
// shares the file: a change is made to the list as the file holds it at that moment and
// written at once, so that no window's end or crash takes another's entries away.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace flow {

class RecentFiles
{
public:
    // The menu shows this many, and the list keeps no more: the rest of a long file (damaged,
    // or foreign) is never read.
    static constexpr int kMenuEntries = 11;

    const QStringList &paths() const { return m_paths; }
    // Replaces the list by the file's lines and keeps the list in that file from now on; a
    // missing file gives an empty list.
    void load(const QString &file);
    // Reads the list's file again (what other windows wrote since); no file, no change.
    void refresh();
    // False when the file cannot be written.
    bool save(const QString &file) const;
    // A saved or loaded path moves to the front, or is put there.
    void noteUsed(const QString &path);
    // True when the path was listed.
    bool remove(const QString &path);

    // "records.txt" in the user's data folder.
    static QString defaultFile();

private:
    using Change = std::function<void(QStringList &)>;
    // Runs the change on the list as the file holds it now and writes the result back, under
    // the file's lock; without a file, on the list alone. The list the change was made to.
    QStringList change(const Change &apply);
    // The file's list with the changes not yet written made to it.
    QStringList withUnwritten(QStringList paths) const;

    QStringList m_paths;
    QString m_file;
    // Changes made while another window held the file's lock: not written over what that
    // window writes, they go into the file with the next change made under the lock.
    QList<Change> m_unwritten;
};

// The process-wide list the file menu shows.
RecentFiles &recentFiles();

} // namespace flow
