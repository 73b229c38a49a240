/*
 * Keeps, for each chart block, its chart window and its list button, made together when the block
 * is first named and removed together with it. Buttons ignore the mouse: the list reports the
 * clicked point, the bar finds the button there and emits its released signal, and that slot shows
 * or hides the window. Values go straight to the block's chart, and the canvas's run status
 * restarts or stops the charts.
 */
#include "panels/ChartBar.h"

#include "app/core/CommonHelper.h"
#include "app/core/TRText.h"
#include "panels/ChartView.h"
#include "panels/ToolBox.h"
#include "workspace/ScriptsPane.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kRowHeight = 50;
constexpr int kMargin = 5;
constexpr int kSpacing = 5;
constexpr int kMinWidth = 200;
constexpr int kChartWidth = 500;
constexpr int kChartHeight = 400;

ChartBar *sInstance = nullptr;

const char kChartButtonStyle[] =
    "QPushButton {color: white; background-color: rgba(0, 0, 0, 5%); border-radius: 5px;"
    " border: 2px solid rgba(230,112,23,20%);}"
    "QPushButton:hover {background-color: rgba(255, 255, 255, 10%);}"
    "QPushButton:pressed {background-color: rgba(0, 0, 0, 10%);}";
} // namespace

ChartBar::ChartBar(QWidget *parent) : kvDialog(parent)
{
    // A panel over the canvas, placed in its frame, not a window of its own.
    setWindowFlags(Qt::Widget);
    sInstance = this;
    setMinimumWidth(kMinWidth);
    setTitle(TRText::instance()->text(QStringLiteral("k_chart")));
    m_list = new panels::PanelList(this, kMargin, kSpacing, "ChartBar");
    connect(m_list, &panels::PanelList::clicked, this, &ChartBar::onListClicked);
    // With a parent that is not a ScriptsPane nothing is connected, and the charts are then not
    // driven by runs.
    if (auto *canvas = qobject_cast<ScriptsPane *>(parent))
        connect(canvas, &ScriptsPane::runStatusChanged, this, &ChartBar::onRunStatusChanged);
}

ChartBar::~ChartBar()
{
    // A newer bar may already have taken the place, and its pointer must survive the end of this
    // one.
    if (sInstance == this)
        sInstance = nullptr;
}

ChartBar *ChartBar::instance()
{
    return sInstance;
}

bool ChartBar::hasChart(KVBlockBase *block) const
{
    return m_charts.contains(block);
}

bool ChartBar::hasName(const QString &name, KVBlockBase *block) const
{
    // The cast selects the const overload; without it this method would call itself without end.
    return hasName(name, static_cast<const KVBlockBase *>(block));
}

// The asking block is left out, so it may keep its own name. A null block compares the name with
// every chart.
bool ChartBar::hasName(const QString &name, const KVBlockBase *block) const
{
    for (auto it = m_charts.cbegin(); it != m_charts.cend(); ++it)
        if (it.key() != block && it->name == name)
            return true;
    return false;
}

// An unknown block gives a default entry with null pointers, and the lookup does not add it to the
// map.
ChartView *ChartBar::chartOf(KVBlockBase *block) const
{
    return m_charts.value(block).chart;
}

kvButton *ChartBar::buttonOf(KVBlockBase *block) const
{
    return m_charts.value(block).button;
}

void ChartBar::createChart(KVBlockBase *block)
{
    QWidget *canvas = parentWidget();
    auto *chart = new ChartView(canvas);
    const int w = canvas ? canvas->width() : 0;
    const int h = canvas ? canvas->height() : 0;
    const int r1 = CommonHelper::randomInt(0, 100);
    const int r2 = CommonHelper::randomInt(0, 100);
    // The random shift keeps new windows from lying exactly over each other. On a canvas of 1200
    // by 800 with both shifts 0, the window starts at 600, 150.
    chart->setGeometry(int(w + r1 - 600.0), int(h * 0.5 - 200 - 50 + r2), kChartWidth, kChartHeight);
    chart->show();

    auto *button = new kvButton(m_list->contents());
    QFont font = button->font();
    font.setPointSize(16);
    button->setFont(font);
    button->setMinimumHeight(kRowHeight);
    // Lets clicks pass through to the list, which reports them to onListClicked().
    button->setAttribute(Qt::WA_TransparentForMouseEvents);
    button->setStyleSheet(QString::fromLatin1(kChartButtonStyle));
    // Stored as a QWidget pointer, and onButtonClocked() must read it back as that same type
    // before casting.
    button->setProperty("PropertyName_Chart", QVariant::fromValue<QWidget *>(chart));
    connect(button, &QPushButton::released, this, &ChartBar::onButtonClocked);
    m_list->layout()->addWidget(button);
    // Works before the entry is in the map, because the height is taken from the layout's count.
    onAnimationShowFinished();
    m_charts.insert(block, Entry{block, chart, button, QString()});
}

void ChartBar::setChartName(KVBlockBase *block, const QString &name)
{
    // Creating the chart also inserts its entry, so the reference taken next is to a filled one. A
    // later call only renames it.
    if (!m_charts.contains(block))
        createChart(block);
    Entry &e = m_charts[block];
    e.name = name;
    const QString text = TRText::instance()->text(QStringLiteral("k_chart")) + name;
    if (e.button)
        e.button->setText(text);
    if (e.chart)
        e.chart->setTitle(text);
}

// A value for a block that has no chart is dropped.
void ChartBar::addValue(KVBlockBase *block, float value)
{
    if (ChartView *chart = chartOf(block))
        chart->addSample(value);
}

void ChartBar::removeChart(KVBlockBase *block)
{
    // Takes the entry out of the map first. For an unknown block the pointers are null and the
    // deletes do nothing.
    const Entry e = m_charts.take(block);
    if (e.button) {
        m_list->layout()->removeWidget(e.button);
        delete e.button;
    }
    delete e.chart;
    // Comes last, so that the list is fitted to the rows that remain.
    onAnimationShowFinished();
}

// Places the panel only the first time, so a later call does not move it from where it is.
void ChartBar::revealOnce()
{
    if (wasShown())
        return;
    QWidget *canvas = parentWidget();
    ToolBox *column = canvas ? canvas->findChild<ToolBox *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    const QPoint at = column ? column->panelPosition(this) : pos();
    show();
    move(at);
}

QPoint ChartBar::chartButtonPoint(ChartView *chart) const
{
    for (const Entry &e : m_charts)
        if (e.chart == chart && e.button)
            return e.button->mapToGlobal(QPoint(0, 0));
    return mapToGlobal(QPoint(0, 0));
}

void ChartBar::onAnimationShowFinished()
{
    m_list->fit(m_list->layout()->count(), kRowHeight, width());
}

void ChartBar::onButtonClocked()
{
    // Depends on the signal's sender, so a direct call does nothing.
    auto *button = qobject_cast<QWidget *>(sender());
    if (!button)
        return;
    auto *chart = qobject_cast<ChartView *>(button->property("PropertyName_Chart").value<QWidget *>());
    if (!chart)
        return;
    const QPoint from = button->mapToGlobal(QPoint(0, 0));
    if (chart->isVisible())
        chart->hideAnimated(from);
    else
        chart->showAnimated(from);
}

void ChartBar::onListClicked(const QPoint &pos)
{
    for (const Entry &e : qAsConst(m_charts))
        if (e.button && e.button->geometry().contains(pos)) {
            // Emitted from the button so that sender() in onButtonClocked() is this button.
            emit e.button->released();
            return;
        }
}

void ChartBar::onRunStatusChanged(bool p_isRunning)
{
    for (const Entry &e : qAsConst(m_charts)) {
        // The pointer clears itself when a chart window is destroyed elsewhere, so such an entry
        // is skipped.
        if (!e.chart)
            continue;
        if (p_isRunning)
            e.chart->restart();
        else
            e.chart->stop();
    }
}
