#include "device/TransporterAsync.h"
#include "device/Transporter.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QThread>
#include <mutex>

namespace {
QThread *sThread = nullptr;
std::once_flag sThreadOnce;

// Quits the shared thread's event loop at shut-down and waits for the exchange in hand;
// requests still queued are dropped.
void stopSharedThread()
{
    if (!sThread)
        return;
    sThread->quit();
    sThread->wait();
    delete sThread;
    sThread = nullptr;
}

QThread *sharedThread()
{
    std::call_once(sThreadOnce, [] {
        // The handle travels as uint64_t; queued calls need that exact type name.
        qRegisterMetaType<uint64_t>("uint64_t");
        sThread = new QThread;
        sThread->setObjectName(QStringLiteral("transporterAsync"));
        sThread->start(QThread::InheritPriority);
        sThread->setPriority(QThread::HighPriority);
        qAddPostRoutine(stopSharedThread);
    });
    return sThread;
}
} // namespace

TransporterAsync::TransporterAsync(QObject *parent) : QObject(parent)
{
    moveToThread(sharedThread());
}

TransporterAsync *TransporterAsync::instance()
{
    static TransporterAsync *shared = new TransporterAsync;
    return shared;
}

void TransporterAsync::request(const QByteArray &frame, int timeout)
{
    auto *copy = new QByteArray(frame);
    QMetaObject::invokeMethod(this, "sendRequest", Qt::QueuedConnection,
                              Q_ARG(uint64_t, uint64_t(reinterpret_cast<uintptr_t>(copy))), Q_ARG(int, timeout));
}

void TransporterAsync::sendRequest(uint64_t byteArray, int timeout)
{
    auto *frame = reinterpret_cast<QByteArray *>(uintptr_t(byteArray));
    const auto never = [] { return false; };
    // The reply call must release the lock of the transporter the request took.
    Transporter *transporter = Transporter::instance();
    transporter->sendRequest(*frame, never);
    const QByteArray reply = transporter->getResponse(unsigned(qMax(timeout, 0)), never);
    delete frame;
    emit received(reply);
}
