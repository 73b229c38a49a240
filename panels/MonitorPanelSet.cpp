#include "panels/MonitorPanelSet.h"

#include "app/core/CommonHelper.h"
#include "app/core/OpcodeMap.h"
#include "args/UniqueNameCheck.h"
#include "blocks/BlockArgBase.h"
#include "blocks/KVBlockBase.h"
#include "panels/ChartBar.h"
#include "panels/DebugView.h"
#include "panels/ServeInfoView.h"
#include "panels/ToolBox.h"
#include "workspace/LiveRun.h"
#include "workspace/MonitorPanels.h"
#include "workspace/ScriptModel.h"
#include "workspace/ScriptsPane.h"

namespace {
constexpr int kServoControllerType = 19;
constexpr int kMonitorControllerType = 16;
constexpr int kDebugOpcodeId = 2000;
constexpr int kChartOpcodeId = 2001;

// Whether another block of the opcode on the canvas carries the name in its first slot: a
// block not yet tied to its panel still holds its name.
bool nameOnCanvas(int opcodeId, const QString &name, const KVBlockBase *owner)
{
    ScriptsPane *canvas = ScriptsPane::instance();
    if (!canvas)
        return false;
    bool used = false;
    for (KVBlockBase *top : canvas->model()->scripts())
        KVBlockBase::visit(top, [&](KVBlockBase *b) {
            if (used || b == owner || OpcodeMap::idOf(b->opcode) != opcodeId)
                return;
            BlockArgBase *a = b->argAt(0);
            used = (a ? a->value.toString() : b->argValues.value(0)) == name;
        });
    return used;
}

class MonitorPanelSet : public MonitorPanels
{
public:
    void build(ScriptsPane *canvas) override
    {
        auto *debug = new DebugView(canvas);
        debug->hide();
        auto *charts = new ChartBar(canvas);
        charts->hide();

        auto *column = new ToolBox(canvas);
        column->setDebugView(debug, QStringLiteral(":/bug.svg"));
        column->setChartBar(charts, QStringLiteral(":/bar-chart-line.svg"));
        const int type = CommonHelper::instance()->type;
        if (type == kServoControllerType) {
            auto *servos = new ServeInfoView(canvas);
            servos->hide();
            column->addButton(servos, QStringLiteral(":/serve_info.svg"));
        }
        column->hide();
        column->setVisible(type == kMonitorControllerType || type == kServoControllerType);
        column->move(canvas->width() - 50, 120);

        ScriptRunner *runner = canvas->runner();
        runner->debugPanel = debug;
        runner->chartPanel = charts;
        // The checks reach the panels of the canvas made last, and find every name free
        // when there is none.
        UniqueNameCheck::setDebugLookup([](const QString &name, const KVBlockBase *owner) {
            const DebugView *d = DebugView::instance();
            return (d && d->hasKey(name, owner)) || nameOnCanvas(kDebugOpcodeId, name, owner);
        });
        UniqueNameCheck::setChartLookup([](const QString &name, const KVBlockBase *owner) {
            const ChartBar *c = ChartBar::instance();
            return (c && c->hasName(name, owner)) || nameOnCanvas(kChartOpcodeId, name, owner);
        });
    }
};
} // namespace

namespace panels {
void installMonitorPanels()
{
    static MonitorPanelSet builder;
    MonitorPanels::install(&builder);
}
} // namespace panels
