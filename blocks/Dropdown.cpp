/*
 * Lays a menu's options out as a grid, keeps the popup within the visible view, and turns a click
 * on a colour into an argument edit. After construction, build() fills the grid through the
 * virtual createItem(). From then on showFor() aims the same popup at one slot after another by
 * updating arg, position, colour and the marked cell. A click comes back through onItemClicked(),
 * which works on the slot held in arg.
 */
#include "blocks/Dropdown.h"

#include "blocks/BlockArgBase.h"
#include "blocks/BlockColors.h"
#include "blocks/BlockArgTables.h"
#include "blocks/BlockCanvas.h"
#include "blocks/BlockCatalogueMaps.h"
#include "blocks/BlockEdits.h"
#include "blocks/DropdownItem.h"
#include "blocks/KVBlockBase.h"
#include "blocks/KVBlockShapeBase.h"

#include <QGraphicsView>
#include <QPainter>
#include <QtMath>

namespace {
constexpr int kCell = 50;
constexpr int kPitch = 55;
constexpr int kMargin = 5;
} // namespace

Dropdown::Dropdown(BlockArgBase *slot, const QString &, const QColor &c, int columns, QGraphicsItem *parent)
    : QGraphicsObject(parent), arg(slot), colour(c), columns(qMax(1, columns))
{
    setZValue(10);
    if (slot) {
        takeSlotColour(slot);
        // There are no rows yet, so this position is provisional; showFor() works it out again
        // with the real height.
        setPos(popupPosition(slot));
    }
}

// build() skips a null cell, so a subclass can leave a key's place in the grid empty.
DropdownItem *Dropdown::createItem(const QString &, Dropdown *) { return nullptr; }

void Dropdown::takeSlotColour(BlockArgBase *slot)
{
    KVBlockBase *b = KVBlockBase::asBlock(slot->parentItem());
    if (b && b->outline)
        colour = b->outline->color;
}

void Dropdown::build(const QString &menuName)
{
    QStringList keys;
    BlockArgTables::get().menuOptions(menuName, &keys);
    // Must come before rows changes, because boundingRect() is computed from rows.
    prepareGeometryChange();
    // Rounds up so that a part-filled last row counts: 7 keys in 3 columns give 3 rows.
    rows = int(qCeil(float(keys.size()) / float(columns)));
    for (int i = 0; i < keys.size(); ++i) {
        DropdownItem *cell = createItem(keys.at(i), this);
        if (!cell)
            continue;
        // Fills row by row: with 3 columns, key 4 goes to column 1, row 1, at (60, 60).
        cell->setPos(kMargin + kPitch * (i % columns), kMargin + kPitch * (i / columns));
        cell->setSize(QSize(kCell, kCell));
        items.insert(keys.at(i), cell);
    }
}

void Dropdown::setCurrentItem(DropdownItem *item)
{
    if (currentItem)
        currentItem->setCurrent(false);
    currentItem = item;
    if (item)
        item->setCurrent(true);
}

void Dropdown::showFor(BlockArgBase *slot)
{
    if (slot) {
        arg = slot;
        setPos(popupPosition(slot));
        takeSlotColour(slot);
        if (DropdownItem *cell = items.value(slot->value.toString()))
            setCurrentItem(cell);
    }
    show();
}

QRectF Dropdown::sceneRect() const { return QRectF(scenePos(), boundingRect().size()); }

// Prefers a place centred under the slot with a gap of 10. Without a view there is nothing to
// clamp against, and that place is returned as it is. The result is in scene coordinates.
QPointF Dropdown::popupPosition(BlockArgBase *slot) const
{
    const QPointF p = slot->scenePos();
    const QRectF sr = slot->boundingRect();
    const qreal w = sr.width(), h = sr.height();
    const QRectF br0 = boundingRect();
    const qreal pw = br0.width(), ph = br0.height();
    const qreal x0 = int(p.x() + w / 2 - pw / 2);
    const qreal y0 = p.y() + h + 10;
    QGraphicsView *view = BlockCanvas::get().view();
    if (!view && scene() && !scene()->views().isEmpty())
        view = scene()->views().first();
    if (!view && slot->scene() && !slot->scene()->views().isEmpty())
        view = slot->scene()->views().first();
    if (!view)
        return QPointF(x0, y0);
    const QPointF tl = view->mapToScene(5, 5);
    const QPointF br = view->mapToScene(view->width() - 18, view->height() - 28);
    qreal x;
    // No room below: the popup goes beside the slot, to the right if the left side is too narrow.
    // With the bottom edge at 600 and a height of 115, a y0 of 500 exceeds 485 and takes this
    // branch.
    if (y0 > br.y() - ph)
        x = p.x() < tl.x() + pw + 10 ? p.x() + w + 10 : p.x() - pw - 10;
    else
        x = qMax(qMin(x0, br.x() - pw), tl.x());
    // The outer qMax wins, so a popup taller than the view keeps its top in sight.
    const qreal y = qMax(qMin(y0, br.y() - ph), tl.y());
    return QPointF(int(x), y);
}

QRectF Dropdown::boundingRect() const { return QRectF(0, 0, columns * kPitch + kMargin, rows * kPitch + kMargin); }

void Dropdown::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(lighterColor(colour, 0.95f), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(colour);
    painter->drawRoundedRect(boundingRect(), 4, 4, Qt::AbsoluteSize);
}

QMap<QString, Dropdown *> &Dropdown::cache()
{
    static QMap<QString, Dropdown *> map;
    return map;
}

// Drops only the pointers and deletes no popup, so it also works after a scene has deleted them.
void Dropdown::clearCache() { cache() = QMap<QString, Dropdown *>(); }

DropdownItem *ColorDropdown::createItem(const QString &key, Dropdown *owner)
{
    auto *cell = new DropdownColorItem(owner, key);
    cell->swatch->color = BlockCatalogueMaps::get().colorByName(key);
    cell->swatch->update();
    return cell;
}

// The slot's value is not written here: the edit goes to BlockEdits with block id, argument index
// and both values, and only when the value differs. If the slot is gone, the click just clears the
// mark and hides the popup.
void ColorDropdown::onItemClicked(DropdownItem *item)
{
    if (currentItem)
        currentItem->setCurrent(false);
    currentItem = nullptr;
    if (arg) {
        setCurrentItem(item);
        // Valid because this class's createItem() makes no other kind of cell.
        auto *cell = static_cast<DropdownColorItem *>(item);
        KVBlockBase *block = KVBlockBase::asBlock(arg->parentItem());
        const QString oldValue = arg->value.toString();
        const QString newValue = cell->key;
        if (block && oldValue != newValue)
            BlockEdits::get().pushArgEdit(block->id, block->args().indexOf(arg.data()), newValue, oldValue);
    }
    hidePopup();
}
