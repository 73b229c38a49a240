#pragma once
// The chart list: one button per chart block, showing or hiding that block's chart window.
// The canvas names the charts, feeds them the live run's values and removes them with their
// blocks; a run's start restarts every chart and its end stops them.

#include "panels/PanelList.h"
#include "workspace/LiveRun.h"
#include "common/widgets/kvDialog.h"

#include <QMap>
#include <QPointer>

class ChartView;

class ChartBar : public kvDialog, public ChartPanelApi
{
    Q_OBJECT
public:
    // parent: the canvas; its runStatusChanged(bool), when it has one, starts and stops the charts.
    explicit ChartBar(QWidget *parent);
    ~ChartBar() override;

    // The chart list of the canvas made last (null when there is none): the name checks of
    // the chart blocks ask it.
    static ChartBar *instance();

    bool hasChart(KVBlockBase *block) const override;
    bool hasName(const QString &name, KVBlockBase *block) const override;
    bool hasName(const QString &name, const KVBlockBase *block) const;
    void setChartName(KVBlockBase *block, const QString &name) override;
    void addValue(KVBlockBase *block, float value) override;
    void removeChart(KVBlockBase *block) override;
    void revealOnce() override;

    ChartView *chartOf(KVBlockBase *block) const;
    kvButton *buttonOf(KVBlockBase *block) const;
    int chartCount() const { return m_charts.size(); }
    // The screen point of the button of the chart window (the list's corner for none).
    QPoint chartButtonPoint(ChartView *chart) const;
    panels::PanelList *list() const { return m_list; }

    void onAnimationShowFinished() override;

public slots:
    void onButtonClocked();
    void onRunStatusChanged(bool p_isRunning);

private:
    struct Entry {
        KVBlockBase *block = nullptr;
        QPointer<ChartView> chart;
        QPointer<kvButton> button;
        QString name;
    };
    void createChart(KVBlockBase *block);
    void onListClicked(const QPoint &pos);

    panels::PanelList *m_list;
    QMap<KVBlockBase *, Entry> m_charts;
};
