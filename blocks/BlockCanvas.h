#pragma once
// The script canvas as the blocks see it: its view and root, tool tips, the code preview,
// the pointer gesture in progress, comments and the zoom animation of a block.

#include "blocks/BlockJson.h"
#include "blocks/BlockServices.h"

#include <QPoint>
#include <QString>

class KVBlockBase;
class QGraphicsItem;
class QGraphicsView;
class QObject;

// The farthest the script canvas reaches on each axis, in scene units: the scene grows to hold
// what it shows, and no side of a block, no stored scene size and no growth goes beyond this.
// The longest script the project reader takes hangs BlockJson::kMaxDepth blocks one below the
// other; at 250 units a block (the tallest block of the catalogue, an empty if-else, is about
// 105; most are 28) such a script fits more than twice over, so no project the program makes
// comes near, while a file asking for more cannot make the scene, its index and the view's
// scroll range huge.
constexpr int kMostCanvasSide = BlockJson::kMaxDepth * 250;

class BlockCanvas
{
    KT_BLOCK_SERVICE(BlockCanvas)
public:
    virtual ~BlockCanvas() = default;
    // The current script canvas view, or null when there is none.
    virtual QGraphicsView *view() = 0;
    // Makes the item a top-level item of the canvas (a child of its root item).
    virtual void addToCanvas(QGraphicsItem *item) = 0;
    virtual void showToolTip(const QPoint &viewPoint, const QString &text) = 0;
    virtual void requestCodeUpdate() = 0;
    // The current pointer gesture has been consumed by a menu row or popup cell.
    virtual void markEventHandled() = 0;
    // Whether an item is a comment attached to the block; re-lays out a comment's link.
    virtual bool isAttachedComment(QGraphicsItem *item, KVBlockBase *block) = 0;
    virtual void updateCommentLink(QGraphicsItem *comment) = 0;
    // Zoom animation of a block (made once per block, a child object of it).
    virtual QObject *makeZoomAnimation(KVBlockBase *block) = 0;
    virtual void startZoomAnimation(QObject *animation) = 0;
    virtual void stopZoomAnimation(QObject *animation) = 0;
};
