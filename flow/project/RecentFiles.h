#pragma once
// The recently used project paths, most recent first, kept one a line in UTF-8 in
// "records.txt". Paths are kept as given and compared exactly. Every window of the user's
// shares the file: a change is made to the list as the file holds it at that moment and
// written at once, so that no window's end or crash takes another's entries away.

#include <QString>
#include <QStringList>

namespace flow {

class RecentFiles
{
public:
    // The menu shows this many; the list itself keeps every path.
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
    // Runs the change on the list as the file holds it now and writes the result back, under
    // the file's lock; without a file, on the list alone.
    template <typename Change>
    void change(Change apply);

    QStringList m_paths;
    QString m_file;
};

// The process-wide list the file menu shows.
RecentFiles &recentFiles();

} // namespace flow
