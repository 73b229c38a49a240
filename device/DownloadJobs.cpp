/*
 * Runs a download as two steps joined by signals: reach the controller, then deliver the file that
 * setFile stored beforehand. The disk job polls until a drive is set and copies from a posted
 * event; the HID job has HidConnecting open the device and hands the file to hidCommuncation. In
 * both, a successful connect leads to startDownload without a further call.
 */
#include "device/DownloadJobs.h"
#include "device/DiskCopy.h"
#include "common/TEvent.h"
#include "device/HidJobs.h"
#include "device/hidCommuncation.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>

#include <functional>

namespace device {
namespace {
using DeferredCall = TEvent<std::function<void()>>;
} // namespace

void DownloadBase::setFile(const QString &name, const QString &file, int kind, int slot)
{
    m_name = name;
    m_file = file;
    m_kind = kind;
    m_slot = slot;
}

// USB disk ------------------------------------------------------------------------------------

DownloadUpan::DownloadUpan(QObject *parent) : DownloadBase(parent)
{
    m_timer.setInterval(kPollMs);
    connect(&m_timer, &QTimer::timeout, this, &DownloadUpan::onConnectTimeout);
    connect(this, &DownloadBase::connectCompleted, this, &DownloadUpan::onConnectCompleted);
}

QString DownloadUpan::targetPath() const
{
    // suffix() is the part after the last dot: the name "prog" with the source "a.b.bin" gives
    // "prog.bin".
    return QDir(m_drive).filePath(m_name + QLatin1Char('.') + QFileInfo(m_file).suffix());
}

void DownloadUpan::startConnect()
{
    qDebug() << "DownloadUpan::startConnect";
    m_attempts = 0;
    m_timer.start();
}

void DownloadUpan::onConnectTimeout()
{
    ++m_attempts;
    // The count rises before this test, so 60 ticks look for a drive and the 61st, about 61
    // seconds after the start, reports failure.
    if (m_attempts > kMaxPolls) {
        m_timer.stop();
        emit connectCompleted(false);
        return;
    }
    if (!m_drive.isEmpty()) {
        m_timer.stop();
        emit connectCompleted(true);
    }
}

void DownloadUpan::onConnectCompleted(bool p_success)
{
    // The copy starts from the event loop, after every receiver of connectCompleted has run.
    if (p_success)
        QCoreApplication::postEvent(this, new DeferredCall(event_types::kRunOnGuiThread, [this] { startDownload(); }));
}

bool DownloadUpan::event(QEvent *e)
{
    if (e->type() == QEvent::Type(event_types::kRunOnGuiThread)) {
        static_cast<DeferredCall *>(e)->value()();
        return true;
    }
    return QObject::event(e);
}

void DownloadUpan::startDownload()
{
    // The copy runs inside this call, so the event loop waits until it has finished or failed.
    emit downloadCompleted(copyOntoDisk(m_file, targetPath()));
}

// USB HID ---------------------------------------------------------------------------------------

DownloadHid::DownloadHid(QObject *parent) : DownloadBase(parent), m_connecting(new HidConnecting(this, 1000, 60))
{
    connect(m_connecting, &HidConnecting::connectCompleted, this, &DownloadHid::onConnected);
}

void DownloadHid::startConnect()
{
    m_connecting->start();
}

void DownloadHid::onConnected(bool p_success)
{
    emit connectCompleted(p_success);
    if (p_success)
        startDownload();
}

void DownloadHid::startDownload()
{
    hidCommuncation *hid = hidCommuncation::instance();
    if (!hid) {
        emit downloadCompleted(false);
        return;
    }
    // Connected before the transfer starts, so that even an early completion is caught.
    m_sendWire = connect(hid, &hidCommuncation::sendFileCompleted, this, &DownloadHid::onSendFileCompleted,
                         Qt::QueuedConnection);
    hid->startSendFile(m_file, m_kind, m_slot);
}

void DownloadHid::onSendFileCompleted(bool p_success)
{
    // The signal belongs to a shared object; left connected, a later transfer would report through
    // this job again.
    disconnect(m_sendWire);
    emit downloadCompleted(p_success);
}

} // namespace device
