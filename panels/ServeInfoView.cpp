/*
 * Polls the servo values and keeps the rows in step with the replies. With the link up,
 * showEvent() starts the one-shot timer, onTimeout() sends the request, and
 * onReadServeValueReceive() updates the rows and starts the timer again, so the gap is counted
 * from the reply and not from the request. Torque clicks take another path, from the row through
 * setTorque() to the ActionChannel.
 */
#include "panels/ServeInfoView.h"

#include "actions/ActionChannel.h"
#include "app/core/Constants.h"
#include "app/core/TRText.h"
#include "common/NotificationCenter.h"
#include "device/DeviceFrames.h"
#include "device/TransporterAsync.h"
#include "panels/ServeInfoItem.h"

#include <QDebug>
#include <QLayout>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kMargin = 5;
constexpr int kSpacing = 2;
} // namespace

ServeInfoView::ServeInfoView(QWidget *parent) : kvDialog(parent), m_rowHeight(panels::screenRowHeight())
{
    // A panel over the canvas, placed in its frame, not a window of its own.
    setWindowFlags(Qt::Widget);
    setTitle(TRText::instance()->text(QStringLiteral("k_serve")));
    m_list = new panels::PanelList(this, kMargin, kSpacing);
    // Runs once the event loop is reached, after the constructor has finished, and sizes the still
    // empty list.
    QTimer::singleShot(0, this, [this] { onAnimationShowFinished(); });

    // Created without a parent because a QObject cannot have a parent in another thread; the
    // destructor releases it. The queued connection brings replies into the panel's own thread.
    m_transporter = new TransporterAsync;
    connect(m_transporter, &TransporterAsync::received, this, &ServeInfoView::onReadServeValueReceive,
            Qt::QueuedConnection);
    m_pollTimer = new QTimer(this);
    m_pollTimer->setSingleShot(true);
    connect(m_pollTimer, &QTimer::timeout, this, &ServeInfoView::onTimeout);

    // A download is starting: the link is needed elsewhere, away at once.
    QPointer<ServeInfoView> self(this);
    // The observer can be called from another thread, while widgets may be touched only in their
    // own, hence the queued call there. The QPointer covers a panel destroyed before the event
    // arrives.
    m_hideObserver = notification::NotificationCenter::instance()->addObserver(
        sServeInfoViewHideEventId, [self](const notification::Event &) {
            if (self)
                QMetaObject::invokeMethod(self, "hide", self->thread() == QThread::currentThread()
                                                            ? Qt::DirectConnection
                                                            : Qt::QueuedConnection);
        });
}

ServeInfoView::~ServeInfoView()
{
    if (m_hideObserver)
        m_hideObserver->remove();
    // It lives in the transport thread; a reply still on its way is dropped with it.
    m_transporter->deleteLater();
}

void ServeInfoView::setServeValue(int id, const QString &value)
{
    ServeInfoItem *row = m_items.value(id);
    if (!row) {
        row = new ServeInfoItem(QString::number(id), value, m_rowHeight, m_list->contents());
        connect(row, &ServeInfoItem::releaseClicked, this, &ServeInfoView::onReleaseTorqueClicked);
        connect(row, &ServeInfoItem::restoreClicked, this, &ServeInfoView::onRestoreTorqueClicked);
        // Rows stand in id order, whichever servo answered first.
        int at = 0;
        // Counts the smaller ids to find the layout position: with rows 1, 4 and 7, id 5 gets
        // position 2, just before 7. This holds as long as the layout and m_items contain the same
        // rows.
        for (auto it = m_items.cbegin(); it != m_items.cend() && it.key() < id; ++it)
            ++at;
        static_cast<QVBoxLayout *>(m_list->layout())->insertWidget(at, row);
        m_items.insert(id, row);
    }
    row->setValue(value);
    row->updateTexts();
    onAnimationShowFinished();
}

void ServeInfoView::onAnimationShowFinished()
{
    // The last argument comes to four rows plus the top and bottom margins; a row height of 50
    // gives 210.
    m_list->fit(m_items.size(), m_rowHeight, 4 * m_rowHeight + 2 * kMargin);
}

void ServeInfoView::onTimeout()
{
    // Without a connection no request goes out, so no reply would restart the timer; it is started
    // here to look again later.
    if (actions::ActionChannel::instance()->isConnected())
        m_transporter->request(buildReadServeValuesCommand(), kReplyTimeoutMs);
    else
        m_pollTimer->start(kPollGapMs);
}

void ServeInfoView::onReadServeValueReceive(QByteArray data)
{
    // Empty data leaves the map empty, and the loops below then remove all rows.
    QMap<int, int> values;
    if (!data.isEmpty()) {
        const FrameResult r = parseServeValues(data, values);
        if (r != FrameResult::Ok)
            qDebug() << "ServeInfoView: servo values not read:" << frameResultName(r) << data.toHex();
    }
    // Ids are collected first because taking entries out of m_items would invalidate the running
    // iterator. With rows 1, 2 and 3 and a reply for 1 and 3, row 2 goes.
    QList<int> gone;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
        if (!values.contains(it.key()))
            gone.append(it.key());
    for (int id : qAsConst(gone)) {
        if (ServeInfoItem *row = m_items.take(id)) {
            m_list->layout()->removeWidget(row);
            row->deleteLater();
        }
        onAnimationShowFinished();
    }
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        setServeValue(it.key(), QString::number(it.value()));
    // Hiding does not stop a timer already running, so one more reply may still come in; this
    // check ends the cycle there.
    if (!m_hidden)
        m_pollTimer->start(kPollGapMs);
}

void ServeInfoView::setTorque(bool on)
{
    // Works only when reached from a row's signal; a direct call has no sender and does nothing.
    auto *row = qobject_cast<ServeInfoItem *>(sender());
    actions::ActionChannel *channel = actions::ActionChannel::instance();
    if (!row || !channel->isConnected())
        return;
    bool ok = false;
    const int id = row->key().toInt(&ok);
    if (ok)
        channel->setServeTorque(id, on);
}

void ServeInfoView::onReleaseTorqueClicked()
{
    setTorque(false);
}

void ServeInfoView::onRestoreTorqueClicked()
{
    setTorque(true);
}

void ServeInfoView::showEvent(QShowEvent *event)
{
    kvDialog::showEvent(event);
    m_hidden = false;
    actions::ActionChannel *channel = actions::ActionChannel::instance();
    if (channel->isConnected())
        m_pollTimer->start(0);
    else
        channel->link();
}

void ServeInfoView::hideEvent(QHideEvent *event)
{
    kvDialog::hideEvent(event);
    m_hidden = true;
}
