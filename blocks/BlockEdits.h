#pragma once
// The undo steps of the script canvas that blocks, slots and block menus start.

#include "blocks/BlockServices.h"

#include <QJsonObject>
#include <QPointF>
#include <QSizeF>
#include <QString>

class KVBlockBase;

class BlockEdits
{
    KT_BLOCK_SERVICE(BlockEdits)
public:
    virtual ~BlockEdits() = default;
    virtual void recordArgTextEdit(const QString &blockId, int argIndex, const QString &newText, int newPos,
                                   const QString &oldText, int oldPos) = 0;
    virtual void recordCodeEdit(const QString &blockId, const QString &oldText, int oldPos, const QString &newText,
                                int newPos) = 0;
    virtual void recordCodeResize(const QString &blockId, const QSizeF &oldSize, const QSizeF &newSize) = 0;
    virtual void undo() = 0;
    virtual void redo() = 0;
    // Pushes the step that sets argument argIndex of the block to newValue.
    virtual void pushArgEdit(const QString &blockId, int argIndex, const QString &newValue,
                             const QString &oldValue) = 0;
    // Pushes the step that sets a media-type slot and switches its companion slot to the menu
    // of the new type and its first entry.
    virtual void pushMediaEdit(const QString &blockId, const QString &oldValue, const QString &oldCompanion,
                               const QString &companionMenu, const QString &newValue, const QString &newCompanion,
                               int argIndex) = 0;
    // Removes the block, everything below it and the comments of its tree as one undo step
    // (the same group as a drop on the palette).
    virtual void deleteStack(KVBlockBase *block) = 0;
    // Makes a comment (attached to block, or free for null) at the scene point and records it.
    virtual void createComment(KVBlockBase *block, const QPointF &scenePos) = 0;
    // The project object holding the block's stack as its only script, with its comments.
    virtual QJsonObject projectOfStack(KVBlockBase *block) = 0;
    // Reads a pasted project object with fresh ids and puts its content on the canvas as one
    // undo step. Returns the project reader's code: 0 read, 1 or 2 version or edition
    // refused, 3 controller type not supported.
    virtual int pasteProject(const QJsonObject &project) = 0;
};
