/*
 * Lays out one item per symbol table entry and keeps at most one selected. Clicks and
 * setSelectedId both end in select, which matches items by their id text and moves the selected
 * state from the old item to the new one. The items exist only after populate, so an id set
 * earlier finds nothing.
 */
#include "flow/led/LedSymbolPicker.h"

#include "flow/led/LedSymbolTable.h"

#include <QScrollBar>
#include <QWheelEvent>

namespace flow {

namespace {
// Items are 74 by 84, so these pitches leave 5 pixels between neighbours.
constexpr int kColumnPitch = 79;
constexpr int kRowPitch = 89;
} // namespace

LedSymbolPicker::LedSymbolPicker(QWidget *parent) : QScrollArea(parent)
{
    resize(351, 485);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QStringLiteral("QScrollArea{border:none;}"));
    horizontalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:horizontal  { border: none; background: rgb(189,229,238);height: 8px;}"
                       "QScrollBar::handle:horizontal  {background: rgb(0,152,179); min-width: 80px;border:none;}"));
}

void LedSymbolPicker::populate()
{
    const QVector<LedSymbolEntry> &table = ledSymbolTable();
    // Rounds up so that a partly filled last column counts: 5 entries at 2 per column need 3
    // columns.
    const int columns = (table.size() + m_itemsPerColumn - 1) / m_itemsPerColumn;
    auto *container = new QWidget;
    container->resize(columns * kColumnPitch + 15, m_reservedRows * kRowPitch + 15);
    for (int i = 0; i < table.size(); ++i) {
        const LedSymbolEntry &entry = table.at(i);
        auto *item = new LedSymbolItem(QColor(200, 200, 200), container);
        item->resize(74, 84);
        item->setEntry(entry.id, entry.label, entry.rows);
        // Fills each column downwards before starting the next: entry 3 is in column 1, row 1, at
        // (84, 94).
        item->move((i / m_itemsPerColumn) * kColumnPitch + 5, (i % m_itemsPerColumn) * kRowPitch + 5);
        connect(item, &LedSymbolItem::itemClicked, this, &LedSymbolPicker::onItemClicked);
        m_items.append(item);
    }
    // The scroll area takes ownership of the container, and the items go with it as its children.
    setWidget(container);
}

int LedSymbolPicker::selectedId() const
{
    return m_selected ? m_selected->id().toInt() : 0;
}

void LedSymbolPicker::setSelectedId(int id)
{
    select(QString::number(id));
}

void LedSymbolPicker::onItemClicked(LedSymbolItem *item)
{
    // Selecting first lets receivers of the signal find the new item through selectedItem.
    select(item->id());
    emit itemClicked(this, item);
}

void LedSymbolPicker::select(const QString &id)
{
    if (m_selected && m_selected->id() == id)
        return;
    if (m_selected)
        m_selected->setSelected(false);
    m_selected = nullptr;
    for (LedSymbolItem *item : m_items)
        if (item->id() == id) {
            m_selected = item;
            item->setSelected(true);
            break;
        }
}

void LedSymbolPicker::wheelEvent(QWheelEvent *event)
{
    QScrollBar *bar = horizontalScrollBar();
    // The vertical wheel drives the horizontal bar: turning it up scrolls left, and the bar clamps
    // the value to its range.
    bar->setValue(bar->value() + (event->angleDelta().y() > 0 ? -10 : 10));
}

} // namespace flow
