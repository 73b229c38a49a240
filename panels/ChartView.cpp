#include "panels/ChartView.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDebug>
#include <QSplineSeries>
#include <QTimer>
#include <QValueAxis>
#include <QVBoxLayout>

using namespace QtCharts;

namespace {
constexpr int kRefreshMs = 500;

QValueAxis *axis(QChart *chart, Qt::Orientation o)
{
    const QList<QAbstractAxis *> axes = chart->axes(o);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis *>(axes.first());
}
} // namespace

ChartView::ChartView(QWidget *parent) : kvDialog(parent)
{
    // A panel over the canvas, placed in its frame, not a window of its own.
    setWindowFlags(Qt::Widget);
    m_chart = new QChart;
    m_chart->setTitle(QStringLiteral("Line chart"));
    m_chart->setMargins(QMargins(0, 0, 0, 0));
    m_series = new QSplineSeries;
    m_series->setPointsVisible(true);
    m_series->setName(tr("数据"));
    m_series->append(220, 0);
    m_chart->addSeries(m_series);
    m_chart->createDefaultAxes();
    if (QValueAxis *x = axis(m_chart, Qt::Horizontal))
        x->setRange(m_xMin, m_xMax);
    if (QValueAxis *y = axis(m_chart, Qt::Vertical))
        y->setRange(m_yMin, m_yMax);

    m_view = new QChartView(m_chart, contentWidget());
    m_view->setObjectName(QStringLiteral("ChartView_view"));
    m_view->setStyleSheet(QStringLiteral("QWidget#ChartView_view{background-color: rgba(0, 0, 0, 0%);}"));
    m_view->setRenderHint(QPainter::Antialiasing);
    auto *layout = new QVBoxLayout(contentWidget());
    layout->addWidget(m_view);

    m_timer = new QTimer(this);
    m_timer->setInterval(kRefreshMs);
    connect(m_timer, &QTimer::timeout, this, &ChartView::onTimeout);
}

void ChartView::setTitle(const QString &title)
{
    m_chart->setTitle(title);
    // The window's title bar names the chart as well as the plot does.
    kvDialog::setTitle(title);
}

QString ChartView::title() const
{
    return m_chart->title();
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
    if (QValueAxis *y = axis(m_chart, Qt::Vertical))
        y->setRange(m_yMin, m_yMax);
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
    m_series->replace(list);
    m_view->update();
}

void ChartView::restart()
{
    m_xMin = 0;
    m_xMax = 200;
    m_yMin = 0.0f;
    m_yMax = 100.0f;
    if (QValueAxis *x = axis(m_chart, Qt::Horizontal))
        x->setRange(m_xMin, m_xMax);
    if (QValueAxis *y = axis(m_chart, Qt::Vertical))
        y->setRange(m_yMin, m_yMax);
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
    return m_series->points();
}
