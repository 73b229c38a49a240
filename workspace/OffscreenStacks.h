#pragma once
// The parts of the canvas that lie wholly outside the viewport, kept from the scene's painter
// for one paint. Next blocks are children of the blocks above them, so the painter walks every
// block of every stack below the root on each paint, however little of it shows: a paint and
// a drag step cost as much as the whole project. A block's own rectangle is not its stack's,
// so the scene cannot skip a subtree by itself. While an instance lives, each top-level item
// and each chain of blocks is cut at the first item whose subtree (its bounds and the cached
// bounds of its children) misses the viewport: that item is invisible to the painter only.
// Nothing else may run in between: no event, no signal, no hit test.

#include <QRectF>
#include <QTransform>
#include <QVector>

class QGraphicsItem;

class OffscreenStacks
{
public:
    // shown: the viewport in scene coordinates, with a margin for anti-aliased edges.
    OffscreenStacks(QGraphicsItem *root, const QRectF &shown);
    ~OffscreenStacks();
    OffscreenStacks(const OffscreenStacks &) = delete;
    OffscreenStacks &operator=(const OffscreenStacks &) = delete;

private:
    // next: the item is the next block of the block above it; toScene: its transform to the
    // scene.
    void cut(QGraphicsItem *item, bool next, QTransform toScene);

    QRectF m_shown;
    QVector<QGraphicsItem *> m_hidden;
};
