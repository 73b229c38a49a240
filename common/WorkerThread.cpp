#include "common/WorkerThread.h"

#include <QThread>

namespace worker_thread {

QThread *start()
{
    auto *thread = new QThread;
    thread->setObjectName(QStringLiteral("workerThread"));
    thread->start(QThread::InheritPriority);
    // The priority of a thread can only be set once it runs.
    thread->setPriority(QThread::HighPriority);
    return thread;
}

void stop(QThread *thread)
{
    if (!thread)
        return;
    thread->quit();
    thread->wait();
    delete thread;
}

} // namespace worker_thread
