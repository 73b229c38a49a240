/*
 * Fetches the plot factory from the charts module and keeps it; a failed lookup is tried again
 * next time.
 */
#include "panels/ChartPlot.h"
#include "common/RuntimeModule.h"

ChartPlot *makeChartPlot(QWidget *parent, const QString &seriesName, QString *errorText)
{
    static MakeChartPlotFn make = nullptr;
    if (!make)
        make = reinterpret_cast<MakeChartPlotFn>(resolveModuleEntry(kChartModuleName, kMakeChartPlotSymbol, errorText));
    return make ? make(parent, seriesName) : nullptr;
}
