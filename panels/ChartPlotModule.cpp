// The charts module: the plot of a chart window drawn with the charts library.
#include "panels/ChartPlot.h"

#include <QChart>
#include <QChartView>
#include <QSplineSeries>
#include <QValueAxis>

using namespace QtCharts;

namespace {

// The view and the plot interface are one object, so when the parent widget deletes the view, the
// plot goes with it.
class ChartPlotView final : public QChartView, public ChartPlot
{
public:
    ChartPlotView(QWidget *parent, const QString &seriesName) : QChartView(parent)
    {
        m_chart = new QChart;
        m_chart->setTitle(QStringLiteral("Line chart"));
        m_chart->setMargins(QMargins(0, 0, 0, 0));
        m_series = new QSplineSeries;
        m_series->setPointsVisible(true);
        m_series->setName(seriesName);
        // A starting point, replaced by the first setPoints() call.
        m_series->append(220, 0);
        m_chart->addSeries(m_series);
        // Must follow addSeries(), as the default axes are built from the series already in the
        // chart. The range setters rely on these axes.
        m_chart->createDefaultAxes();
        setChart(m_chart);
        setObjectName(QStringLiteral("ChartView_view"));
        setStyleSheet(QStringLiteral("QWidget#ChartView_view{background-color: rgba(0, 0, 0, 0%);}"));
        setRenderHint(QPainter::Antialiasing);
    }

    QWidget *widget() override { return this; }
    void setTitle(const QString &title) override { m_chart->setTitle(title); }
    QString title() const override { return m_chart->title(); }
    void setHorizontalRange(qreal min, qreal max) override
    {
        if (QValueAxis *x = axis(Qt::Horizontal))
            x->setRange(min, max);
    }
    void setVerticalRange(qreal min, qreal max) override
    {
        if (QValueAxis *y = axis(Qt::Vertical))
            y->setRange(min, max);
    }
    void setPoints(const QList<QPointF> &points) override
    {
        // Swaps the whole list in one step, so the caller passes every point to be shown and not
        // just the new ones.
        m_series->replace(points);
        update();
    }
    QList<QPointF> points() const override { return m_series->points(); }

private:
    // Null when there is no axis or it is not a value axis; the range setters then do nothing.
    QValueAxis *axis(Qt::Orientation o) const
    {
        const QList<QAbstractAxis *> axes = m_chart->axes(o);
        return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis *>(axes.first());
    }

    QChart *m_chart;
    QSplineSeries *m_series;
};

} // namespace

// C linkage keeps the name unmangled so it can be found by kMakeChartPlotSymbol. The signature
// must match MakeChartPlotFn, because the loading side casts without a check.
extern "C" Q_DECL_EXPORT ChartPlot *kt_make_chart_plot(QWidget *parent, const QString &seriesName)
{
    return new ChartPlotView(parent, seriesName);
}
