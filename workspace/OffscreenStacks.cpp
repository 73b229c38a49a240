#include "workspace/OffscreenStacks.h"

#include "blocks/KVBlockBase.h"

#include <QGraphicsItem>
#include <QtWidgets/private/qgraphicsitem_p.h>

namespace {
// Only the flag the painter reads first: setVisible would tell the item, its children and the
// scene, and ask for a repaint.
void setPainted(QGraphicsItem *item, bool painted)
{
    QGraphicsItemPrivate::get(item)->visible = painted ? 1 : 0;
}
} // namespace

OffscreenStacks::OffscreenStacks(QGraphicsItem *root, const QRectF &shown) : m_shown(shown)
{
    if (!root)
        return;
    for (QGraphicsItem *child : root->childItems())
        cut(child);
}

OffscreenStacks::~OffscreenStacks()
{
    for (QGraphicsItem *item : qAsConst(m_hidden))
        setPainted(item, true);
}

void OffscreenStacks::cut(QGraphicsItem *item)
{
    // An effect draws outside the item's bounds; an untransformable item is placed by the view.
    if (!item->isVisible() || item->graphicsEffect() || (item->flags() & QGraphicsItem::ItemIgnoresTransformations))
        return;
    // childrenBoundingRect is kept by the scene until a descendant moves or changes its bounds.
    const QRectF extent =
        item->mapRectToScene(item->boundingRect() | item->childrenBoundingRect()).adjusted(-1, -1, 1, 1);
    if (!extent.intersects(m_shown)) {
        setPainted(item, false);
        m_hidden.append(item);
        return;
    }
    KVBlockBase *block = KVBlockBase::asBlock(item);
    if (!block)
        return;
    for (KVBlockBase *part : {block->subStack1, block->subStack2, block->next})
        if (part && part->parentItem() == block)
            cut(part);
}
