#include "panels/ChartView.h"
#include "panels/ChartPlot.h"

#include <QDateTime>
#include <QDebug>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kRefreshMs = 500;
} // namespace

ChartView::ChartView(QWidget *parent) : kvDialog(parent)
{
    // A panel over the canvas, placed in its frame, not a window of its own.
    setWindowFlags(Qt::Widget);
    auto *layout = new QVBoxLayout(contentWidget());
    QString error;
    m_plot = makeChartPlot(contentWidget(), tr("数据"), &error);
    if (m_plot) {
        m_plot->setHorizontalRange(m_xMin, m_xMax);
        m_plot->setVerticalRange(m_yMin, m_yMax);
        layout->addWidget(m_plot->widget());
    } else {
        qWarning() << "The chart cannot be drawn:" << error;
        auto *reason = new QLabel(tr("无法绘制图表：%1").arg(error), contentWidget());
        reason->setWordWrap(true);
        layout->addWidget(reason);
    }

    m_timer = new QTimer(this);
    m_timer->setInterval(kRefreshMs);
    connect(m_timer, &QTimer::timeout, this, &ChartView::onTimeout);
}

void ChartView::setTitle(const QString &title)
{
    m_title = title;
    if (m_plot)
        m_plot->setTitle(title);
    // The window's title bar names the chart as well as the plot does.
    kvDialog::setTitle(title);
}

QString ChartView::title() const
{
    return m_plot ? m_plot->title() : m_title;
}

void ChartView::addSample(float value)
{
    m_samples.append(Sample{QDateTime::currentMSecsSinceEpoch(), value});
    refresh();
}

void ChartView::refresh()
{
    refreshAt(QDateTime::currentMSecsSinceEpoch());
}

void ChartView::onTimeout()
{
    refresh();
}

void ChartView::refreshAt(qint64 now)
{
    QList<QPointF> list;
    for (const Sample &s : qAsConst(m_samples)) {
        m_yMin = qMin(m_yMin, s.value);
        m_yMax = qMax(m_yMax, s.value);
        list.append(QPointF(m_xMax + double(s.time - now) / 100.0, s.value));
    }
    if (m_plot)
        m_plot->setVerticalRange(m_yMin, m_yMax);
    // Keep exactly one point at or left of the axis, so the line enters at the left edge.
    int first = 0;
    while (first < list.size() && list.at(first).x() <= 0)
        ++first;
    if (first > 1) {
        list.erase(list.begin(), list.begin() + (first - 1));
        m_samples.erase(m_samples.begin(), m_samples.begin() + (first - 1));
    }
    // The last value runs on flat past the right edge.
    if (!list.isEmpty())
        list.append(QPointF(m_xMax * 0.1 + m_xMax, list.last().y()));
    qDebug() << "ChartView::m_Data " << m_samples.size();
    qDebug() << "ChartView::list " << list.size();
    if (m_plot)
        m_plot->setPoints(list);
}

void ChartView::restart()
{
    m_xMin = 0;
    m_xMax = 200;
    m_yMin = 0.0f;
    m_yMax = 100.0f;
    if (m_plot) {
        m_plot->setHorizontalRange(m_xMin, m_xMax);
        m_plot->setVerticalRange(m_yMin, m_yMax);
    }
    m_samples.clear();
    m_timer->start(kRefreshMs);
}

void ChartView::stop()
{
    m_timer->stop();
}

bool ChartView::isRunning() const
{
    return m_timer->isActive();
}

QList<QPointF> ChartView::points() const
{
    return m_plot ? m_plot->points() : QList<QPointF>();
}
