#include "device/DiskCopy.h"

#include "common/DiskRoom.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

namespace device {

namespace {
bool fail(QString *error, const QString &why)
{
    qWarning() << "copy onto the disk:" << why;
    if (error)
        *error = why;
    return false;
}
} // namespace

// A controller's disk may be pulled out as soon as the dialog says the download succeeded,
// and a copy that fails half-way (a full disk, a pulled cable) must leave the old image as it
// was instead of a truncated one.
bool copyOntoDisk(const QString &source, const QString &target, QString *error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(error, source + QStringLiteral(": ") + in.errorString());
    // The copy is made beside the old file, so the disk needs room for all of it at once: a
    // disk without it is told before a byte is written.
    const DiskRoom room = diskRoomFor(target, in.size());
    if (room.missing > 0)
        return fail(error, QStringLiteral("%1: the disk %2 is full, %3 more bytes needed").arg(target, room.disk).arg(room.missing));
    QSaveFile out(target);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        return fail(error, target + QStringLiteral(": ") + out.errorString());
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(64 * 1024);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError) {
            out.cancelWriting();
            return fail(error, source + QStringLiteral(": ") + in.errorString());
        }
        if (out.write(chunk) != chunk.size()) {
            const QString why = out.errorString();
            out.cancelWriting();
            return fail(error, target + QStringLiteral(": ") + why);
        }
    }
    if (!out.flush() || ::fsync(out.handle()) != 0) {
        out.cancelWriting();
        return fail(error, target + QStringLiteral(": the copy did not reach the disk"));
    }
    // commit() removes the temporary file itself when the rename fails.
    if (!out.commit())
        return fail(error, target + QStringLiteral(": ") + out.errorString());
    // The rename is durable once the folder that holds it is on the disk too.
    const int folder = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

QString makeProgram()
{
    const QString make = QStandardPaths::findExecutable(QStringLiteral("make"));
    return make.isEmpty() ? QStringLiteral("make") : make;
}

QProcessEnvironment makeEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    return env;
}

} // namespace device
