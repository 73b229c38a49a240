#pragma once
// The copy of a built image onto the controller's disk. It lives on the helper's worker
// thread, so a slow USB disk never stalls the window.

#include <QObject>
#include <QString>

namespace flow {

class Tasks : public QObject
{
    Q_OBJECT
public:
    Tasks() = default;

    // The disk's file: the mount folder, the name and the suffix of the source.
    static QString targetPath(const QString &disk, const QString &name, const QString &source);

public slots:
    void threadCopyToUDisk(QString p_srcFile, QString p_tarUdisk, QString p_tarFileName);

signals:
    // Why the copy failed; comes just before copyFinished(false).
    void copyFailed(QString reason);
    void copyFinished(bool p_successed);
};

} // namespace flow
