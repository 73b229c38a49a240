#pragma once
// The plot inside a chart window: a spline through the points between two axes. It is drawn
// with the charts library, which lives in a module of its own, opened at the first chart, so
// that start-up does not load it.

#include <QList>
#include <QPointF>
#include <QString>

class QWidget;

class ChartPlot
{
public:
    virtual ~ChartPlot() = default;
    // The plot's view; the parent given to makeChartPlot() owns it, and it owns this object.
    virtual QWidget *widget() = 0;
    virtual void setTitle(const QString &title) = 0;
    virtual QString title() const = 0;
    virtual void setHorizontalRange(qreal min, qreal max) = 0;
    virtual void setVerticalRange(qreal min, qreal max) = 0;
    virtual void setPoints(const QList<QPointF> &points) = 0;
    virtual QList<QPointF> points() const = 0;
};

// A plot in parent with the series named seriesName; nullptr with the reason in errorText when
// the charts module cannot be opened.
ChartPlot *makeChartPlot(QWidget *parent, const QString &seriesName, QString *errorText);

extern "C" {
using MakeChartPlotFn = ChartPlot *(*)(QWidget *parent, const QString &seriesName);
}
constexpr char kChartModuleName[] = "kt_chartplot";
constexpr char kMakeChartPlotSymbol[] = "kt_make_chart_plot";
