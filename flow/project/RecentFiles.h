#pragma once
// The recently used project paths, most recent first, kept one a line in UTF-8 in
// "records.txt". Paths are kept as given and compared exactly.

#include <QString>
#include <QStringList>

namespace flow {

class RecentFiles
{
public:
    // The menu shows this many; the list itself keeps every path.
    static constexpr int kMenuEntries = 11;

    const QStringList &paths() const { return m_paths; }
    // Replaces the list by the file's lines; a missing file gives an empty list.
    void load(const QString &file);
    // False when the file cannot be written.
    bool save(const QString &file) const;
    // A saved or loaded path moves to the front, or is put there.
    void noteUsed(const QString &path);
    // True when the path was listed.
    bool remove(const QString &path);

    // "records.txt" in the user's data folder.
    static QString defaultFile();

private:
    QStringList m_paths;
};

// The process-wide list the file menu shows.
RecentFiles &recentFiles();

} // namespace flow
