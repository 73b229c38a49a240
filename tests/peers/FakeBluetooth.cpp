/*
 * Plays a Bluetooth device that lives on a thread of its own. sendMessage stores the frame and
 * schedules what the answer function returns, while readResponse takes the next queued reply. Both
 * emit received through a queued call, so it comes from this object's thread whichever thread
 * asked.
 */
#include "FakeBluetooth.h"

#include <QThread>
#include <QTimer>

FakeBluetooth::FakeBluetooth()
{
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("Bluetooth"));
    m_thread->start();
    moveToThread(m_thread);
}

FakeBluetooth::~FakeBluetooth()
{
    // The thread has to be stopped before the delete, since destroying a running QThread aborts
    // the program.
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

void FakeBluetooth::queueReads(const QList<QByteArray> &replies)
{
    QMutexLocker lock(&m_lock);
    m_reads = replies;
}

QList<QByteArray> FakeBluetooth::sent() const
{
    QMutexLocker lock(&m_lock);
    return m_sent;
}

void FakeBluetooth::setConnected(bool connected)
{
    {
        QMutexLocker lock(&m_lock);
        m_connected = connected;
    }
    // Emitted after the lock is released, so a directly connected slot can call isConnected
    // without deadlocking.
    emit connectStateChanged(connected);
}

bool FakeBluetooth::isConnected()
{
    QMutexLocker lock(&m_lock);
    return m_connected;
}

void FakeBluetooth::sendMessage(QByteArray data)
{
    std::function<QByteArray(const QByteArray &)> reply;
    {
        QMutexLocker lock(&m_lock);
        m_sent << data;
        reply = answer;
    }
    if (reply) {
        const QByteArray bytes = reply(data);
        // The device answers a moment later, from the facade's thread.
        QMetaObject::invokeMethod(this, [this, bytes] { QTimer::singleShot(5, this, [this, bytes] { emit received(bytes); }); },
                                  Qt::QueuedConnection);
    }
}

void FakeBluetooth::readResponse()
{
    QByteArray next;
    {
        QMutexLocker lock(&m_lock);
        // With nothing queued no signal follows, as from a silent device.
        if (m_reads.isEmpty())
            return;
        next = m_reads.takeFirst();
    }
    QMetaObject::invokeMethod(this, [this, next] { emit received(next); }, Qt::QueuedConnection);
}
