#pragma once
// The recovery copy of a chart with unsaved changes, "temp.kqf" in the user's data folder, so
// that a crash, a kill or a power cut loses at most the last minute of a pupil's work. Beside
// it lie its side data, "temp.json" (the project the chart belongs to and when the copy was
// taken), and the session marker, "session.lock", which a clean end of the program removes.
//
// One program at a time owns the copy: the one that took the marker. A second program started
// by the same user keeps no copy and offers none, since the first one is alive and its copy
// is no crash's. The copy is written on a worker thread (staged, synced, renamed), so that a
// slow disk never holds up the window. The marker is taken on a worker thread too: the lock
// file is synced to the disk as it is made, which on a busy disk takes longer than the
// window's whole first frame; whatever asks about the marker or the copy waits for it.

#include <QDateTime>
#include <QLockFile>
#include <QString>

#include <future>

namespace flow {

class RecoveryCopy
{
public:
    // Starts taking the session marker in the folder on a worker thread; what the last
    // session left is read first.
    explicit RecoveryCopy(const QString &folder);
    // A clean end: waits for a write under way, then removes the copy, its side data and the
    // marker.
    ~RecoveryCopy();
    RecoveryCopy(const RecoveryCopy &) = delete;
    RecoveryCopy &operator=(const RecoveryCopy &) = delete;

    QString copyPath() const { return m_folder + QStringLiteral("/temp.kqf"); }
    QString sidePath() const { return m_folder + QStringLiteral("/temp.json"); }
    QString markerPath() const { return m_folder + QStringLiteral("/session.lock"); }
    // Whether this program holds the marker, and so keeps the copy.
    bool owned() const
    {
        waitForMarker();
        return m_owned;
    }

    // What a session that did not end cleanly left behind: a copy taken after the last save of
    // the project it belongs to (a project never saved counts as saved never).
    struct Left
    {
        bool offered = false;
        // The project's path; empty for a chart that was never saved.
        QString projectPath;
        QDateTime taken;
    };
    const Left &left() const
    {
        waitForMarker();
        return m_left;
    }

    // Starts writing the chart (the project file's bytes) and its side data on the worker
    // thread; false, with nothing started, when this program does not own the copy or the
    // last write is still under way.
    bool write(const QByteArray &xml, const QByteArray &actionBlock, const QString &projectPath);
    // Waits for a write under way; the reason when it failed, else empty.
    QString finishWrite();
    // Removes the copy and its side data (nothing left to offer any more).
    void discard();
    // The copy left behind was taken back: it stays until the next write replaces it, but is
    // offered no more.
    void settle()
    {
        waitForMarker();
        m_left = Left();
    }

private:
    void takeMarker();
    void readLeft(bool sessionDied);
    void waitForMarker() const;

    QString m_folder;
    QLockFile m_marker;
    bool m_owned = false;
    Left m_left;
    // The worker taking the marker; the members above it fills are read only once it is done.
    mutable std::future<void> m_taking;
    std::future<QString> m_write;
};

} // namespace flow
