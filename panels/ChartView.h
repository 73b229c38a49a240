#pragma once
// The chart window of one chart block: a spline of the values of the last 20 seconds. The
// horizontal axis counts tenths of a second, x = 200 being now and x = 0 twenty seconds back;
// the vertical range only widens until the next run restarts the chart.

#include "common/widgets/kvDialog.h"

#include <QList>
#include <QPointF>

class ChartPlot;
class QTimer;

class ChartView : public kvDialog
{
    Q_OBJECT
public:
    struct Sample {
        qint64 time; // milliseconds since the epoch
        float value;
    };

    explicit ChartView(QWidget *parent);

    void setTitle(const QString &title);
    QString title() const;
    void addSample(float value);
    // Redraws with the present time.
    void refresh();
    // Redraws as at now (milliseconds since the epoch).
    void refreshAt(qint64 now);
    // A new run: the default ranges, no samples, and the redraw timer running.
    void restart();
    // The timer stops; samples and line stay.
    void stop();

    const QList<Sample> &samples() const { return m_samples; }
    QList<QPointF> points() const;
    QPointF verticalRange() const { return QPointF(m_yMin, m_yMax); }
    bool isRunning() const;

public slots:
    void onTimeout();

private:
    // None when the charts module could not be opened; the window then says why.
    ChartPlot *m_plot = nullptr;
    QString m_title;
    QList<Sample> m_samples;
    int m_xMin = 0;
    int m_xMax = 200;
    float m_yMin = 0.0f;
    float m_yMax = 100.0f;
    QTimer *m_timer;
};
