/*
 * Collects message texts through a process-wide Qt handler and passes all but debug messages on to
 * the handler before it. The state is shared, so captures must not overlap: a second would save
 * record as its own predecessor.
 */
#include "LogCapture.h"

#include <QtGlobal>

namespace {
QMutex sLock;
QStringList sLines;
QtMessageHandler sPrevious = nullptr;

void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&sLock);
        sLines << message;
    }
    // Called outside the lock so a slow handler does not block other threads' records.
    if (sPrevious && type != QtDebugMsg)
        sPrevious(type, context, message);
}
} // namespace

LogCapture::LogCapture()
{
    clear();
    sPrevious = qInstallMessageHandler(record);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(sPrevious);
}

QStringList LogCapture::lines() const
{
    QMutexLocker lock(&sLock);
    return sLines;
}

QStringList LogCapture::startingWith(const QString &text) const
{
    QStringList found;
    for (const QString &line : lines())
        if (line.startsWith(text))
            found << line;
    return found;
}

void LogCapture::clear()
{
    QMutexLocker lock(&sLock);
    sLines.clear();
}
