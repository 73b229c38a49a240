/*
 * Passes the requests that blocks make through three interfaces on to one ScriptsPane and its
 * model. Edits become undo commands that name their block by id. The pane is held by a QPointer,
 * so once it is gone the calls that need it do nothing or return a null, false or empty result.
 * install makes this host the current one for all three interfaces, and the destructor withdraws
 * it again.
 */
#include "workspace/CanvasBlockHost.h"

#include "blocks/NullBlockServices.h"
#include "blocks/PopupPlacement.h"
#include "workspace/BlockAnimetion.h"
#include "workspace/BlockCommands.h"
#include "workspace/BrikkaComment.h"
#include "workspace/EventHandleBase.h"
#include "workspace/ScriptModel.h"
#include "workspace/ScriptsPane.h"

#include <QGraphicsRectItem>

CanvasBlockHost::CanvasBlockHost(ScriptsPane *canvas) : m_canvas(canvas) {}

CanvasBlockHost::~CanvasBlockHost()
{
    // Each interface is checked by itself, because another host may have been installed since.
    // Resetting without the check would cut the blocks off from that newer canvas.
    if (BlockCanvas::installed() == this)
        BlockCanvas::install(noBlockCanvas());
    if (BlockEdits::installed() == this)
        BlockEdits::install(noBlockEdits());
    if (PickerCanvas::installed() == this)
        PickerCanvas::install(NoPickerCanvas::instance());
}

void CanvasBlockHost::install()
{
    BlockCanvas::install(this);
    BlockEdits::install(this);
    PickerCanvas::install(this);
}

QGraphicsView *CanvasBlockHost::view() { return m_canvas; }

void CanvasBlockHost::addToCanvas(QGraphicsItem *item)
{
    if (m_canvas)
        m_canvas->addToCanvas(item);
}

// False tells the caller that the item was not put on a canvas, so it still has to deal with it.
bool CanvasBlockHost::addPopup(QGraphicsItem *item)
{
    if (!m_canvas)
        return false;
    m_canvas->addToCanvas(item);
    return true;
}

void CanvasBlockHost::keepPopupInView(QGraphicsItem *item, int rightMargin, int bottomMargin)
{
    if (m_canvas)
        keepInsideView(item, rightMargin, bottomMargin, m_canvas);
}

void CanvasBlockHost::showToolTip(const QPoint &viewPoint, const QString &text)
{
    if (m_canvas)
        m_canvas->showToolTip(viewPoint, text);
}

void CanvasBlockHost::requestCodeUpdate()
{
    if (m_canvas)
        m_canvas->model()->requestCodeUpdate();
}

void CanvasBlockHost::markEventHandled()
{
    // With no current event context there is nothing to mark, and the call has no effect.
    if (currentEventContext)
        currentEventContext->consumed = true;
}

bool CanvasBlockHost::isAttachedComment(QGraphicsItem *item, KVBlockBase *block)
{
    BrikkaComment *c = BrikkaComment::asComment(item);
    // Items that are no comments give false. A null block would match a free comment, whose
    // attachedBlock is null as well.
    return c && c->attachedBlock == block;
}

void CanvasBlockHost::updateCommentLink(QGraphicsItem *comment)
{
    if (BrikkaComment *c = BrikkaComment::asComment(comment))
        c->updateLink();
}

QObject *CanvasBlockHost::makeZoomAnimation(KVBlockBase *block) { return new BlockAnimetion(block); }

void CanvasBlockHost::startZoomAnimation(QObject *animation)
{
    // The interface carries the animation as a plain QObject; the cast ignores null and objects of
    // another type.
    if (auto *a = qobject_cast<BlockAnimetion *>(animation))
        a->start();
}

void CanvasBlockHost::stopZoomAnimation(QObject *animation)
{
    if (auto *a = qobject_cast<BlockAnimetion *>(animation))
        a->stop();
}

void CanvasBlockHost::recordArgTextEdit(const QString &blockId, int argIndex, const QString &newText, int newPos,
                                        const QString &oldText, int oldPos)
{
    // This command takes the new text before the old one, while CCodeEditCommand below takes the
    // old one first. Both are a string and a position, so swapped pairs would compile and make
    // undo and redo change places.
    if (m_canvas)
        m_canvas->model()->push(new BlockArgTextEditCommand(m_canvas->model(), blockId, argIndex, newText, newPos, oldText, oldPos));
}

void CanvasBlockHost::recordCodeEdit(const QString &blockId, const QString &oldText, int oldPos,
                                     const QString &newText, int newPos)
{
    if (m_canvas)
        m_canvas->model()->push(new CCodeEditCommand(m_canvas->model(), blockId, oldText, oldPos, newText, newPos));
}

void CanvasBlockHost::recordCodeResize(const QString &blockId, const QSizeF &oldSize, const QSizeF &newSize)
{
    if (m_canvas)
        m_canvas->model()->push(new CCodeResizeCommand(m_canvas->model(), blockId, oldSize, newSize));
}

void CanvasBlockHost::undo()
{
    if (m_canvas)
        m_canvas->undo();
}

void CanvasBlockHost::redo()
{
    if (m_canvas)
        m_canvas->redo();
}

void CanvasBlockHost::pushArgEdit(const QString &blockId, int argIndex, const QString &newValue,
                                  const QString &oldValue)
{
    if (m_canvas)
        m_canvas->model()->push(new BlockArgEditCommand(m_canvas->model(), blockId, argIndex, newValue, oldValue));
}

void CanvasBlockHost::pushMediaEdit(const QString &blockId, const QString &oldValue, const QString &oldCompanion,
                                    const QString &companionMenu, const QString &newValue,
                                    const QString &newCompanion, int argIndex)
{
    // The companion slot's new menu is the one named by the chosen type.
    if (m_canvas)
        m_canvas->model()->push(new SoundEditCommand(m_canvas->model(), blockId, oldValue, oldCompanion, companionMenu, newValue,
                                                         newCompanion, newValue, argIndex));
}

void CanvasBlockHost::deleteStack(KVBlockBase *block)
{
    if (m_canvas)
        m_canvas->removeStackWithUndo(block);
}

void CanvasBlockHost::createComment(KVBlockBase *block, const QPointF &scenePos)
{
    if (!m_canvas)
        return;
    // A free comment is placed on the canvas root, which need not sit at the scene origin.
    QPointF at = scenePos;
    // With the root at scene point (100, 50), a click at (130, 90) becomes (30, 40). Without a
    // root the scene point is used unchanged.
    if (QGraphicsRectItem *root = m_canvas->canvasRoot())
        at = root->mapFromScene(scenePos);
    m_canvas->createComment(block, int(at.x()), int(at.y()));
}

QJsonObject CanvasBlockHost::projectOfStack(KVBlockBase *block)
{
    // Without a pane the project is empty, and pasteProject below likewise answers 0.
    return m_canvas ? m_canvas->projectOfStack(block) : QJsonObject();
}

int CanvasBlockHost::pasteProject(const QJsonObject &project)
{
    return m_canvas ? m_canvas->pasteProject(project) : 0;
}
