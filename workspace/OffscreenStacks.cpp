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
        cut(child, false, child->sceneTransform());
}

OffscreenStacks::~OffscreenStacks()
{
    for (QGraphicsItem *item : qAsConst(m_hidden))
        setPainted(item, true);
}

void OffscreenStacks::cut(QGraphicsItem *item, bool next, QTransform toScene)
{
    // A chain of next blocks is walked in a loop, each block's transform to the scene made from
    // the one above it: a stack is as deep as it is long, and asking each block for its own
    // would walk the whole chain above it.
    while (item) {
        // An effect draws outside the item's bounds; an untransformable item is placed by the view.
        if (!item->isVisible() || item->graphicsEffect() || (item->flags() & QGraphicsItem::ItemIgnoresTransformations))
            return;
        // childrenBoundingRect is kept by the scene until a descendant moves or changes its bounds,
        // but it measures the whole subtree again then. A next block that begins above the
        // viewport's lower edge is walked without measuring: measuring each block down a long
        // stack would cost its length squared after every change to it.
        const bool measure = !next || toScene.mapRect(item->boundingRect()).top() > m_shown.bottom();
        if (measure) {
            const QRectF extent =
                toScene.mapRect(item->boundingRect() | item->childrenBoundingRect()).adjusted(-1, -1, 1, 1);
            if (!extent.intersects(m_shown)) {
                setPainted(item, false);
                m_hidden.append(item);
                return;
            }
        }
        KVBlockBase *block = KVBlockBase::asBlock(item);
        if (!block)
            return;
        for (KVBlockBase *mouth : {block->subStack1, block->subStack2})
            if (mouth && mouth->parentItem() == block)
                cut(mouth, false, KVBlockBase::sceneTransformBelow(mouth, block, toScene));
        item = block->next && block->next->parentItem() == block ? block->next : nullptr;
        if (item)
            toScene = KVBlockBase::sceneTransformBelow(item, block, toScene);
        next = true;
    }
}
