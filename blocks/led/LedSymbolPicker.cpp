/*
 * Shows the symbol table as a grid and stores the clicked symbol's id in the slot behind m_target.
 * Unlike a plain factory, open() first looks for a picker in the shared list; if there is one, it
 * is moved under the new slot and given the new target. Otherwise a picker is set up, filled,
 * placed and then listed.
 */
#include "blocks/led/LedSymbolPicker.h"

#include "blocks/led/LedMatrixItem.h"
#include "blocks/led/LedSymbol.h"
#include "blocks/led/LedSymbolItem.h"
#include "blocks/led/PickerPlacement.h"
#include "blocks/led/PickerList.h"
#include "blocks/led/SlotValueTarget.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>

namespace {
constexpr int kGap = 5;
constexpr int kGridOrigin = 20;
} // namespace

LedSymbolPicker::LedSymbolPicker(std::unique_ptr<SlotValueTarget> target)
    : BasePicker(QColor(255, 221, 199), nullptr), m_target(std::move(target))
{
}

LedSymbolPicker::~LedSymbolPicker()
{
    led::openList<LedSymbolPicker>().removeAll(this);
}

LedSymbolPicker *LedSymbolPicker::open(std::unique_ptr<SlotValueTarget> target)
{
    QList<LedSymbolPicker *> &open = led::openList<LedSymbolPicker>();
    if (!open.isEmpty()) {
        // Placement runs before the move because it still needs the target. If the slot or block
        // is missing, the picker keeps its old place and target, and the new target is freed on
        // return.
        LedSymbolPicker *first = open.first();
        // The picker now stands under this slot, so it edits this slot.
        if (led::placeUnderSlot(first, target.get(), false))
            first->m_target = std::move(target);
        // Null tells the caller that there is no new picker to add to the canvas or connect.
        return nullptr;
    }
    auto *picker = new LedSymbolPicker(std::move(target));
    picker->columns = 4;
    picker->m_size = QSizeF(343, 403);
    // createItems() only reads the table, so it must be filled before the content is built.
    if (ledSymbols().isEmpty())
        initLedSymbols();
    picker->buildContent();
    // The parameter was moved from above, so the target is now reached through the picker.
    led::placeUnderSlot(picker, picker->m_target.get(), true);
    led::keepInsideView(picker, 10, 10);
    open.append(picker);
    return picker;
}

void LedSymbolPicker::closeAll()
{
    led::closeAllOf<LedSymbolPicker>();
}

bool LedSymbolPicker::closeIfOutside(const QPointF &scenePoint)
{
    return led::closeIfOutsideOf<LedSymbolPicker>(scenePoint);
}

const QList<LedSymbolPicker *> &LedSymbolPicker::openPickers()
{
    return led::openList<LedSymbolPicker>();
}

int LedSymbolPicker::createItems()
{
    const QList<LedSymbol> &rows = ledSymbols();
    for (int i = 0; i < rows.size(); ++i) {
        const LedSymbol &row = rows.at(i);
        auto *cell = new LedSymbolItem(viewport);
        cell->id = row.id;
        cell->labelText = row.label;
        cell->hex = row.hex;
        cell->label()->setText(row.label);
        cell->preview()->setHexText(row.hex);
        // Needs the text set first, since its width centres the caption: 30 wide gives x = 21. The
        // y of 87 - 15 = 72 is just below the picture, whose panel is 8 * 6 + 7 * 2 + 10 = 72
        // high.
        cell->label()->setPos((LedSymbolItem::kWidth - cell->label()->boundingRect().width()) / 2,
                              LedSymbolItem::kHeight - LedSymbolItem::kLabelHeight);
        // With four columns, index 5 is column 1, row 1, at (77 + 20, 92 + 20) = (97, 112).
        cell->setPos((i % columns) * (LedSymbolItem::kWidth + kGap) + kGridOrigin,
                     (i / columns) * (LedSymbolItem::kHeight + kGap) + kGridOrigin);
        items.append(cell);
    }
    return rows.size();
}

void LedSymbolPicker::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (!isClick(event->pos()))
        return;
    // Uses the press position, and only cells listed in items can match.
    if (LedSymbolItem *cell = led::cellAt<LedSymbolItem>(scene(), mapToScene(pressPos), items))
        onItemClicked(cell);
}

void LedSymbolPicker::onItemClicked(LedSymbolItem *cell)
{
    const int index = m_target ? m_target->argIndex() : -1;
    // The slot's own position; a slot that left its block records nothing.
    if (index >= 0)
        m_target->pushArgEdit(index, cell->id, m_target->value());
    emit itemClicked();
}
