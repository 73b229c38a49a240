/*
 * Shows the emoticon table as a grid of cells and turns a click on one into an argument edit of
 * the slot behind m_target. open() sets the column count and size before building the content,
 * because createItems() divides by the column count. Placement comes after that, and the picker
 * joins the shared open list last. closeAll() and closeIfOutside() work on that same list.
 */
#include "blocks/led/LedEmotionPicker.h"

#include "blocks/led/LedEmotionItem.h"
#include "blocks/led/PickerPlacement.h"
#include "blocks/led/PickerList.h"
#include "blocks/led/SlotValueTarget.h"

#include <QDebug>
#include <QGraphicsSceneMouseEvent>

namespace {
constexpr int kGap = 5;
constexpr int kGridOrigin = 20;
} // namespace

LedEmotionPicker::LedEmotionPicker(std::unique_ptr<SlotValueTarget> target)
    : BasePicker(QColor(255, 221, 199), nullptr), m_target(std::move(target))
{
}

LedEmotionPicker::~LedEmotionPicker()
{
    // Keeps a dangling pointer out of the list when a picker is deleted directly; after closeAll()
    // the list is already empty and this does nothing.
    led::openList<LedEmotionPicker>().removeAll(this);
}

LedEmotionPicker *LedEmotionPicker::open(std::unique_ptr<SlotValueTarget> target)
{
    auto *picker = new LedEmotionPicker(std::move(target));
    picker->columns = 2;
    picker->m_size = QSizeF(277, 327);
    picker->buildContent();
    led::placeUnderSlot(picker, picker->m_target.get(), true);
    led::keepInsideView(picker, 10, 10);
    led::openList<LedEmotionPicker>().append(picker);
    return picker;
}

void LedEmotionPicker::closeAll()
{
    led::closeAllOf<LedEmotionPicker>();
}

bool LedEmotionPicker::closeIfOutside(const QPointF &scenePoint)
{
    return led::closeIfOutsideOf<LedEmotionPicker>(scenePoint);
}

const QList<LedEmotionPicker *> &LedEmotionPicker::openPickers()
{
    return led::openList<LedEmotionPicker>();
}

int LedEmotionPicker::createItems()
{
    if (ledEmotions().isEmpty())
        initLedEmotions();
    const QList<LedEmotion> &rows = ledEmotions();
    for (int i = 0; i < rows.size(); ++i) {
        auto *cell = new LedEmotionItem(viewport);
        cell->setEmotion(rows.at(i));
        // Cells fill row by row: with two columns, index 3 lands in column 1, row 1, one cell size
        // plus gap beyond the origin both ways.
        cell->setPos((i % columns) * (LedEmotionItem::kWidth + kGap) + kGridOrigin,
                     (i / columns) * (LedEmotionItem::kHeight + kGap) + kGridOrigin);
        items.append(cell);
    }
    return rows.size();
}

void LedEmotionPicker::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (!isClick(event->pos()))
        return;
    // The cell is looked up where the button went down, not where it came up.
    if (LedEmotionItem *cell = led::cellAt<LedEmotionItem>(scene(), mapToScene(pressPos), items))
        onEmoticonItemClicked(cell);
}

void LedEmotionPicker::onEmoticonItemClicked(LedEmotionItem *cell)
{
    qDebug() << "onEmoticonItemClicked" << cell->key();
    const int index = m_target ? m_target->argIndex() : -1;
    // The slot's own position; a slot that left its block records nothing.
    if (index >= 0)
        m_target->pushArgEdit(index, cell->key(), m_target->value());
    // Emitted even when no edit was recorded, so listeners hear of each cell click.
    emit itemClicked();
}
