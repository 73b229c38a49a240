/*
 * Gives a panel a scrolling column of rows and sizes the panel to it. The owner adds rows to the
 * layout and calls fit when their number changes; fitList works out the heights. The event filter
 * on the contents lets the user drag the list, or reports a press and release without real
 * movement as clicked.
 */
#include "panels/PanelList.h"

#include "common/widgets/kvDialog.h"

#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <climits>

namespace panels {

namespace {
constexpr int kTitleHeight = 40;
constexpr int kCanvasReserve = 100;
constexpr int kMinRows = 5;
constexpr int kClickSlop = 10;
// Stands for no press under way; no real pointer position comes near it.
const QPoint kUnset(INT_MIN, INT_MIN);

const char kScrollStyle[] =
    "QScrollArea#ChartBar_scroll{background-color: rgba(0, 0, 0, 0%); border: none;}"
    "QWidget#ChartBar_scroll_viewport{background-color: rgba(0, 0, 0, 0%);}"
    "QWidget#ChartBar_contents{background-color: rgba(0, 0, 0, 0%);}"
    "QScrollBar:vertical{width: 8px; background: rgba(0, 0, 0, 0%); margin: 0px; border: none;}"
    "QScrollBar::handle:vertical{background: rgb(230,112,23); min-height: 80px; border-radius: 4px;}"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: rgba(0, 0, 0, 0%);}";
} // namespace

int screenRowHeight()
{
    // An available height of 1040 gives 62, the fraction being cut off; without a screen the
    // result is 0.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double available = screen ? screen->availableGeometry().height() : 0;
    return int(available * 0.06);
}

ListFit fitList(int rowCount, int rowHeight, int margin, int spacing, int canvasHeight)
{
    // An empty list is sized as if it had one row.
    const int n = qMax(rowCount, 1);
    const auto heightOf = [&](int rows) { return spacing * (rows - 1) + rows * rowHeight + 2 * margin; };
    int k = kMinRows;
    // Ends at the first count that no longer fits. With rows of 60, margin 5, spacing 2 and a
    // canvas of 800, 10 rows need 668 and 11 need 730 against 700, so k is 11; three rows then
    // give a panel of 234 and contents of 194, twenty a panel of 730 and contents of 1248.
    while (heightOf(k) + kTitleHeight <= canvasHeight - kCanvasReserve)
        ++k;
    const int rows = qMin(k, n);
    return ListFit{rows, heightOf(rows) + kTitleHeight, heightOf(n)};
}

PanelList::PanelList(kvDialog *panel, int margin, int spacing, const char *logName)
    : QObject(panel), m_panel(panel), m_margin(margin), m_spacing(spacing), m_logName(logName), m_pressPoint(kUnset)
{
    auto *host = new QHBoxLayout(panel->contentWidget());
    host->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(panel->contentWidget());
    m_scroll->setObjectName(QStringLiteral("ChartBar_scroll"));
    m_scroll->viewport()->setObjectName(QStringLiteral("ChartBar_scroll_viewport"));
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setStyleSheet(QString::fromLatin1(kScrollStyle));
    m_contents = new QWidget;
    m_contents->setObjectName(QStringLiteral("ChartBar_contents"));
    m_contents->installEventFilter(this);
    m_layout = new QVBoxLayout(m_contents);
    m_layout->setContentsMargins(margin, margin, margin, margin);
    m_layout->setSpacing(spacing);
    m_layout->setAlignment(Qt::AlignTop);
    m_scroll->setWidget(m_contents);
    host->addWidget(m_scroll);
}

void PanelList::fit(int rowCount, int rowHeight, int panelWidth)
{
    const QWidget *canvas = m_panel->parentWidget();
    const ListFit f = fitList(rowCount, rowHeight, m_margin, m_spacing, canvas ? canvas->height() : 0);
    // The scroll area does not resize its widget by itself, so the contents get their size here,
    // 10 less in width to leave room for the 8 pixel scroll bar.
    m_contents->resize(panelWidth - 10, f.contentsHeight);
    m_panel->resize(panelWidth, f.panelHeight);
}

bool PanelList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_contents)
        return QObject::eventFilter(watched, event);
    // Only the mouse events touch the scroll area: the contents also see child events while
    // the area is being destroyed around them.
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        e->accept();
        m_moved = false;
        m_pressPoint = e->globalPos();
        // The drag is measured from the bar's value at the press, not step by step.
        m_pressValue = m_scroll->verticalScrollBar()->value();
        if (m_logName)
            qDebug() << m_logName << "MouseButtonPress " << m_moved << m_pressValue;
        return true;
    }
    case QEvent::MouseMove: {
        auto *e = static_cast<QMouseEvent *>(event);
        e->accept();
        if (m_pressPoint == kUnset)
            return true;
        // Moving the pointer up gives a positive y and so a larger scroll value: the rows follow
        // the pointer.
        const QPoint d = m_pressPoint - e->globalPos();
        // 6 across and 5 down make 11, a drag; 10 is still a click.
        m_moved = d.manhattanLength() > kClickSlop;
        const int over = m_contents->height() - m_panel->height();
        // Also keeps the division below from dividing by zero.
        if (over > 0) {
            QScrollBar *bar = m_scroll->verticalScrollBar();
            const int max = bar->maximum();
            const int ratio = max / over;
            const int value = int(float(d.y() * ratio + m_pressValue));
            if (m_logName)
                qDebug() << m_logName << "MouseMove value  " << value;
            bar->setValue(qBound(0, value, max));
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *e = static_cast<QMouseEvent *>(event);
        e->accept();
        // A release whose press was not seen here is no click.
        const bool wasPressed = m_pressPoint != kUnset;
        m_pressPoint = kUnset;
        if (wasPressed && !m_moved)
            emit clicked(e->pos());
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace panels
