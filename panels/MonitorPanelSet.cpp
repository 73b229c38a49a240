/*
 * Joins the debug and chart panels to a canvas without building them before they are needed. The
 * build step makes the tool column and a CanvasPanels object, which registers a factory for each
 * of the two panels with the column, and hands its two slots to the script runner. Calls through
 * the slots either build the panel or, where a missing panel already gives the answer, just look
 * whether it exists. The unique-name checks ask the built panel first and then the blocks on the
 * canvas.
 */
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
#include "common/widgets/kvButton.h"
#include "workspace/LiveRun.h"
#include "workspace/MonitorPanels.h"
#include "workspace/ScriptModel.h"
#include "workspace/ScriptsPane.h"

#include <QPointer>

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
            // Once a match is found the remaining blocks are passed over; the owner is left out so
            // that its own name does not count as taken.
            if (used || b == owner || OpcodeMap::idOf(b->opcode) != opcodeId)
                return;
            // The argument object in the slot has the say when there is one, else the value stored
            // in the block itself.
            BlockArgBase *a = b->argAt(0);
            used = (a ? a->value.toString() : b->argValues.value(0)) == name;
        });
    return used;
}

// The debug and chart panels of one canvas, built the first time the column's button opens
// one or a block needs it: until then they have no rows and every name is free in them.
class CanvasPanels : public QObject
{
public:
    CanvasPanels(ScriptsPane *canvas, ToolBox *column) : QObject(canvas), m_canvas(canvas), m_column(column)
    {
        // The column gets a factory, not a panel; the button is kept as the handle for panelOf.
        m_debugButton = column->setDebugView([this] { return makeDebug(); }, QStringLiteral(":/bug.svg"));
        m_chartButton = column->setChartBar([this] { return makeCharts(); }, QStringLiteral(":/bar-chart-line.svg"));
    }

    // Null until the panel is built, and again after it was destroyed, as m_debug is a QPointer.
    DebugView *builtDebug() const { return m_debug; }
    ChartBar *builtCharts() const { return m_charts; }
    // The cast relies on this button having been registered with makeDebug, which returns a
    // DebugView.
    DebugView *debug() { return static_cast<DebugView *>(m_column->panelOf(m_debugButton)); }
    ChartBar *charts() { return static_cast<ChartBar *>(m_column->panelOf(m_chartButton)); }

    // What the run and the canvas ask of the panels, without building them for a question.
    class DebugSlot : public DebugPanelApi
    {
    public:
        explicit DebugSlot(CanvasPanels *panels) : m_panels(panels) {}
        bool hasItem(KVBlockBase *block) const override
        {
            const DebugView *d = m_panels->builtDebug();
            return d && d->hasItem(block);
        }
        bool hasKey(const QString &key) const override
        {
            const DebugView *d = m_panels->builtDebug();
            return d && d->hasKey(key);
        }
        void setItemKey(KVBlockBase *block, const QString &key) override { m_panels->debug()->setItemKey(block, key); }
        void setItemValue(KVBlockBase *block, const QString &text) override
        {
            // A debug value is worth building the panel for, unlike a chart value, which addValue
            // drops while there is no chart list.
            m_panels->debug()->setItemValue(block, text);
        }
        void removeItem(KVBlockBase *block) override
        {
            if (DebugView *d = m_panels->builtDebug())
                d->removeItem(block);
        }
        void revealOnce() override { m_panels->debug()->revealOnce(); }

    private:
        CanvasPanels *m_panels;
    };

    class ChartSlot : public ChartPanelApi
    {
    public:
        explicit ChartSlot(CanvasPanels *panels) : m_panels(panels) {}
        bool hasChart(KVBlockBase *block) const override
        {
            const ChartBar *c = m_panels->builtCharts();
            return c && c->hasChart(block);
        }
        bool hasName(const QString &name, KVBlockBase *block) const override
        {
            const ChartBar *c = m_panels->builtCharts();
            return c && c->hasName(name, block);
        }
        void setChartName(KVBlockBase *block, const QString &name) override
        {
            m_panels->charts()->setChartName(block, name);
        }
        void addValue(KVBlockBase *block, float value) override
        {
            if (ChartBar *c = m_panels->builtCharts())
                c->addValue(block, value);
        }
        void removeChart(KVBlockBase *block) override
        {
            if (ChartBar *c = m_panels->builtCharts())
                c->removeChart(block);
        }
        void revealOnce() override { m_panels->charts()->revealOnce(); }

    private:
        CanvasPanels *m_panels;
    };

    // The runner keeps plain pointers to these members; they live as long as this object, which
    // the canvas owns.
    DebugSlot debugSlot{this};
    ChartSlot chartSlot{this};

private:
    // Each panel goes under the column, the debug panel under the chart list, as when they
    // were made before the column.
    DebugView *makeDebug()
    {
        m_debug = new DebugView(m_canvas);
        // An explicit hide keeps the panel from appearing along with the canvas.
        m_debug->hide();
        // Either order of building ends the same: a debug panel made first goes under the column,
        // and the chart list made later slips in between the two.
        m_debug->stackUnder(m_charts ? static_cast<QWidget *>(m_charts) : m_column);
        return m_debug;
    }

    ChartBar *makeCharts()
    {
        m_charts = new ChartBar(m_canvas);
        m_charts->hide();
        m_charts->stackUnder(m_column);
        return m_charts;
    }

    ScriptsPane *m_canvas;
    ToolBox *m_column;
    kvButton *m_debugButton = nullptr;
    kvButton *m_chartButton = nullptr;
    QPointer<DebugView> m_debug;
    QPointer<ChartBar> m_charts;
};

class MonitorPanelSet : public MonitorPanels
{
public:
    void build(ScriptsPane *canvas) override
    {
        auto *column = new ToolBox(canvas);
        auto *panels = new CanvasPanels(canvas, column);
        const int type = CommonHelper::instance()->type;
        if (type == kServoControllerType) {
            // Unlike the other two, this panel is built at once.
            auto *servos = new ServeInfoView(canvas);
            servos->hide();
            column->addButton(servos, QStringLiteral(":/serve_info.svg"));
        }
        column->hide();
        // Other controller types keep the column hidden, but their runner still gets the slots.
        column->setVisible(type == kMonitorControllerType || type == kServoControllerType);
        column->move(canvas->width() - 50, 120);

        ScriptRunner *runner = canvas->runner();
        runner->debugPanel = &panels->debugSlot;
        runner->chartPanel = &panels->chartSlot;
        // The checks reach the panels of the canvas made last, and find every name free
        // when there is none.
        QPointer<CanvasPanels> last(panels);
        // The lookup may outlive the canvas, so it holds a QPointer; the owner is passed on so
        // that a block does not clash with itself.
        UniqueNameCheck::setDebugLookup([last](const QString &name, const KVBlockBase *owner) {
            const DebugView *d = last ? last->builtDebug() : nullptr;
            return (d && d->hasKey(name, owner)) || nameOnCanvas(kDebugOpcodeId, name, owner);
        });
        UniqueNameCheck::setChartLookup([last](const QString &name, const KVBlockBase *owner) {
            const ChartBar *c = last ? last->builtCharts() : nullptr;
            return (c && c->hasName(name, owner)) || nameOnCanvas(kChartOpcodeId, name, owner);
        });
    }
};
} // namespace

namespace panels {
void installMonitorPanels()
{
    // Static, so the pointer given to install stays valid while the program runs; the builder has
    // no fields, the state of a canvas being in its CanvasPanels.
    static MonitorPanelSet builder;
    MonitorPanels::install(&builder);
}
} // namespace panels
