/*
 * Shows the debug values as a scrolling column of rows, found by block in m_items, while m_order
 * remembers the order in which the rows were made. Setting a key or a value makes a missing row,
 * and a change in the number of rows ends in onAnimationShowFinished, which refits the panel.
 * Apart from that runs a request cycle over the HID link: sendDebugRequest listens and sends,
 * onDebugResponse stops listening, moves on to the next row and sends again.
 */
#include "panels/DebugView.h"

#include "app/core/CommonHelper.h"
#include "app/core/TRText.h"
#include "device/hidCommuncation.h"
#include "panels/ToolBox.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kMargin = 5;
constexpr int kSpacing = 2;
constexpr int kYellowControllerType = 7;

DebugView *sInstance = nullptr;

QFont rowFont(const QWidget *w)
{
    QFont f = w->font();
    f.setPointSize(16);
    return f;
}
} // namespace

DebugView::ItemView::ItemView(KVBlockBase *block, int rowHeight, QWidget *parent) : QWidget(parent), block(block)
{
    setObjectName(QStringLiteral("DebugView_item"));
    // Presses fall through the row to the list's contents, where PanelList turns them into
    // scrolling and clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A plain QWidget subclass paints its style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setMinimumHeight(rowHeight);
    const QString fill = CommonHelper::instance()->type == kYellowControllerType
                             ? QStringLiteral("rgba(250,190,0, 70%)")
                             : QStringLiteral("rgba(255, 115, 25, 70%)");
    setStyleSheet(QStringLiteral("QWidget#DebugView_item{color: white; background-color: %1; border-radius: 5px;}"
                                 "QLabel#DebugView_item_key{color: white; background-color: rgba(0, 0, 0, 0%);}"
                                 "QLabel#DebugView_item_value{color: black; background-color: rgba(255, 255, 255, 70%);"
                                 " border-radius: 5px;}")
                      .arg(fill));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    keyLabel = new QLabel(this);
    keyLabel->setObjectName(QStringLiteral("DebugView_item_key"));
    valueLabel = new QLabel(this);
    valueLabel->setObjectName(QStringLiteral("DebugView_item_value"));
    valueLabel->setMargin(5);
    for (QLabel *l : {keyLabel, valueLabel}) {
        l->setFont(rowFont(l));
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    layout->addWidget(keyLabel, 1);
    layout->addWidget(valueLabel, 3);
}

void DebugView::ItemView::updateTexts()
{
    keyLabel->setText(TRText::instance()->text(QStringLiteral("k_data")) + key + QStringLiteral(":"));
    valueLabel->setText(value);
}

DebugView::DebugView(QWidget *parent) : kvDialog(parent), m_rowHeight(panels::screenRowHeight())
{
    // A panel over the canvas, placed in its frame, not a window of its own.
    setWindowFlags(Qt::Widget);
    sInstance = this;
    setTitle(TRText::instance()->text(QStringLiteral("k_debug")));
    m_list = new panels::PanelList(this, kMargin, kSpacing);
    // The first fit runs from the event loop, after the constructors are through, and is dropped
    // if the panel goes first.
    QTimer::singleShot(0, this, [this] { onAnimationShowFinished(); });
}

DebugView::~DebugView()
{
    // An older panel may be destroyed after a newer one has taken its place, and must not clear
    // the newer one's entry.
    if (sInstance == this)
        sInstance = nullptr;
}

DebugView *DebugView::instance()
{
    return sInstance;
}

bool DebugView::hasItem(KVBlockBase *block) const
{
    return m_items.contains(block);
}

bool DebugView::hasKey(const QString &key) const
{
    return hasKey(key, nullptr);
}

bool DebugView::hasKey(const QString &name, const KVBlockBase *skip) const
{
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        const ItemView *row = it.value();
        // The QPointer turns null when a row widget was destroyed while its entry stayed in the
        // map.
        if (!row)
            continue;
        qDebug() << "DebugView::hasKey " << it.key() << skip << row->key << name;
        if (it.key() != skip && row->key == name)
            return true;
    }
    return false;
}

void DebugView::setItemKey(KVBlockBase *block, const QString &key)
{
    // Naming a block that has no row yet makes one with an empty value, so key and value may
    // arrive in either order.
    if (!m_items.contains(block))
        setItemValue(block, QString());
    if (ItemView *row = m_items.value(block)) {
        row->key = key;
        row->updateTexts();
    }
}

void DebugView::setItemValue(KVBlockBase *block, const QString &text)
{
    ItemView *row = m_items.value(block);
    if (!row) {
        row = new ItemView(block, m_rowHeight, m_list->contents());
        m_list->layout()->addWidget(row);
        m_items.insert(block, row);
        // An entry whose row widget was destroyed gets a new row but keeps its old place in the
        // order.
        if (!m_order.contains(block))
            m_order.append(block);
    }
    row->value = text;
    row->updateTexts();
    onAnimationShowFinished();
}

void DebugView::removeItem(KVBlockBase *block)
{
    if (ItemView *row = m_items.take(block)) {
        m_list->layout()->removeWidget(row);
        row->deleteLater();
    }
    // Runs even without a row, so that no pointer to the block stays behind in the order.
    m_order.removeAll(block);
    onAnimationShowFinished();
}

void DebugView::revealOnce()
{
    if (wasShown())
        return;
    QWidget *canvas = parentWidget();
    // The position comes from the tool column among the canvas's direct children; without one the
    // panel stays where it is.
    ToolBox *column = canvas ? canvas->findChild<ToolBox *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    const QPoint at = column ? column->panelPosition(this) : pos();
    show();
    move(at);
}

QString DebugView::keyAt(int index) const
{
    if (index < 0 || index >= m_order.size())
        return QString();
    const ItemView *row = m_items.value(m_order.at(index));
    return row ? row->key : QString();
}

void DebugView::onAnimationShowFinished()
{
    // The width follows the row height: rows of 62 pixels give 4 * 62 + 2 * 5 = 258.
    m_list->fit(m_items.size(), m_rowHeight, 4 * m_rowHeight + 2 * kMargin);
}

void DebugView::sendDebugRequest(const QString &key)
{
    Q_UNUSED(key)
    auto *link = device::hidCommuncation::instance();
    if (!link)
        return;
    // One connection at a time, as a second would run onDebugResponse twice for one signal. It is
    // made before sending, so that the answer finds a listener.
    if (!m_listening) {
        connect(link, &device::hidCommuncation::recvDataSignal, this, &DebugView::onDebugResponse, Qt::QueuedConnection);
        m_listening = true;
    }
    // The length is given because the zero bytes would otherwise end the string.
    link->sendCommand(QByteArray("\x08\x00\x00", 3), true);
}

void DebugView::onDebugResponse()
{
    if (auto *link = device::hidCommuncation::instance()) {
        disconnect(link, &device::hidCommuncation::recvDataSignal, this, &DebugView::onDebugResponse);
        m_listening = false;
        quint8 report[device::hidCommuncation::kReportSize] = {};
        link->readReport(report);
    }
    // What a reply carries for a row is not defined: the first unnamed row shows nothing.
    for (ItemView *row : qAsConst(m_items))
        if (row && row->key.isEmpty()) {
            row->value.clear();
            row->updateTexts();
            break;
        }
    // With no rows left the cycle ends here until sendDebugRequest is called again.
    if (m_items.isEmpty())
        return;
    // Three rows give 1, 2, 0, 1 and so on; the test also brings the index back after rows were
    // removed.
    ++m_requestIndex;
    if (m_requestIndex >= m_items.size())
        m_requestIndex = 0;
    sendDebugRequest(keyAt(m_requestIndex));
}
