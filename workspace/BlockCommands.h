/*
 * Each command records block ids together with the state before and after one user action, which
 * is all that redo and undo need to replay it. Structural commands describe a place by a target id
 * plus an insert position, or by an argument target id plus an argument index. An empty id means
 * that this part of the place does not apply. The two text commands can absorb a following edit
 * through mergeWith, while the others remain separate steps.
 */
#pragma once
// Undo commands of block edits: create, delete, move, cut, join and insert stacks; argument
// values; raw C code text and size.

#include "workspace/BaseUndoCommand.h"


#include <QList>
#include <QPoint>
#include <QSizeF>
#include <QString>

class KVBlockBase;
class ScriptModel;

namespace blockcmd {
KVBlockBase *childAtInsertPos(KVBlockBase *target, int insertPos);
void placeReporterInArg(KVBlockBase *block, KVBlockBase *target, int index);
void attachAtInsertPos(KVBlockBase *block, KVBlockBase *target, int insertPos);
void detach(KVBlockBase *block);
// Takes the block out of its parent and puts it on the canvas at its current scene point.
bool freeBlock(ScriptModel *model, const QString &id);
int insertPosForDropKind(int kind);
} // namespace blockcmd

class BlockCreateCommand : public BaseUndoCommand
{
public:
    BlockCreateCommand(ScriptModel *model, const QString &blockId, KVBlockBase *block, const QString &json = QString(),
                       QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    QString m_blockId;
    // Used by the first redo and cleared by undo, which deletes the block. When it is null, redo
    // builds the block from m_json instead.
    KVBlockBase *m_block;
    // Overwritten by a redo that places m_block, so a text passed in matters only when no block
    // object is given.
    QString m_json;
};

class BlockDeleteCommand : public BaseUndoCommand
{
public:
    BlockDeleteCommand(ScriptModel *model, const QString &blockId, const QString &json = QString(), QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    // One comment as text, with its own id and the id of the block it hung on; blockId is empty if
    // it was attached to none.
    struct KeptComment {
        QString id;
        QString json;
        QString blockId;
    };
    QString m_blockId;
    // Replaced with fresh text whenever redo finds the block.
    QString m_json;
    // Comments still on the stack when it was deleted; they come back with it.
    QList<KeptComment> m_comments;
};

// Changes only the position. Both points go to setPos and are therefore relative to the block's
// parent item.
class BlockMoveCommand : public BaseUndoCommand
{
public:
    BlockMoveCommand(ScriptModel *model, const QString &blockId, const QPoint &originPos, const QPoint &newPos,
                     QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    QString m_blockId;
    QPoint m_originPos;
    QPoint m_newPos;
};

class BlockCutCommand : public BaseUndoCommand
{
public:
    BlockCutCommand(ScriptModel *model, const QString &blockId, const QPoint &newPos, const QString &originTargetId, int originArgPos,
                    int originInsertPos, QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    QString m_blockId;
    QPoint m_newPos;
    // If empty, undo leaves the block lying on the canvas.
    QString m_originTargetId;
    // Read only when the block is a reporter; other blocks use m_originInsertPos.
    int m_originArgPos;
    int m_originInsertPos;
};

// Drops a block that lay free on the canvas, which is why undo needs a point to return it to and
// no origin block.
class BlockJoinCommand : public BaseUndoCommand
{
public:
    BlockJoinCommand(ScriptModel *model, const QString &blockId, const QPoint &originPos, const QString &targetId, int insertPos,
                     const QString &argTargetId, int argPos, const QString &targetNextId,
                     const QString &replacedArgId, QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    QString m_blockId;
    QPoint m_originPos;
    QString m_targetId;
    // Positions 1 and 4 make undo free the target before it moves the block.
    int m_insertPos;
    QString m_argTargetId;
    int m_argPos;
    // The block that undo puts back at m_insertPos of the target; empty if there is nothing to put
    // back.
    QString m_targetNextId;
    // The reporter that undo puts back into slot m_argPos of m_argTargetId; empty if none was
    // pushed out.
    QString m_replacedArgId;
};

// Moves a block straight from one parent to another as a single step. It holds the drop place as a
// join does and the origin as a cut does, but no canvas position.
class BlockInsertCommand : public BaseUndoCommand
{
public:
    BlockInsertCommand(ScriptModel *model, const QString &blockId, const QString &targetId, const QString &argTargetId, int argPos,
                       const QString &targetNextId, const QString &replacedArgId, int insertPos,
                       const QString &originTargetId, int originArgPos, int originInsertPos,
                       QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    QString m_blockId;
    QString m_targetId;
    QString m_argTargetId;
    int m_argPos;
    QString m_targetNextId;
    QString m_replacedArgId;
    int m_insertPos;
    QString m_originTargetId;
    int m_originArgPos;
    int m_originInsertPos;
};

class BlockArgBoolEditCommand : public BaseUndoCommand
{
public:
    BlockArgBoolEditCommand(ScriptModel *model, const QString &blockId, int argPos, bool newChecked, bool originChecked,
                            QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    void apply(bool checked);
    QString m_blockId;
    int m_argPos;
    bool m_new;
    bool m_origin;
};

// Sets a whole value in one step. Unlike the text edit below, it neither merges nor opens the slot
// for editing.
class BlockArgEditCommand : public BaseUndoCommand
{
public:
    BlockArgEditCommand(ScriptModel *model, const QString &blockId, int argPos, const QString &newValue, const QString &originValue,
                        QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    void apply(const QString &value);
    QString m_blockId;
    int m_argPos;
    QString m_new;
    QString m_origin;
};

class BlockArgTextEditCommand : public BaseUndoCommand
{
public:
    // Differs from the id of CCodeEditCommand, so the undo stack does not offer one kind to the
    // other for merging.
    static constexpr int kMergeId = 8;
    BlockArgTextEditCommand(ScriptModel *model, const QString &blockId, int argPos, const QString &newText, int newCursor,
                            const QString &originText, int originCursor, QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    void apply(const QString &text, int cursor);
    QString m_blockId;
    int m_argPos;
    QString m_newText;
    // Stored with the text so that redo restores the cursor too; a merge replaces both together.
    int m_newCursor;
    QString m_originText;
    int m_originCursor;
};

// Changes a value together with the menu and value of the item slot that depends on it.
class SoundEditCommand : public BaseUndoCommand
{
public:
    SoundEditCommand(ScriptModel *model, const QString &blockId, const QString &originValue, const QString &originItemValue,
                     const QString &originItemMenu, const QString &newValue, const QString &newItemValue,
                     const QString &newItemMenu, int argPos, QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    void apply(const QString &value, const QString &itemValue, const QString &itemMenu);
    QString m_blockId;
    QString m_originValue, m_originItemValue, m_originItemMenu;
    QString m_newValue, m_newItemValue, m_newItemMenu;
    // Index of the slot holding the main value. The index of the dependent slot is not stored but
    // worked out from this slot's menu on each run.
    int m_argPos;
};

class CCodeEditCommand : public BaseUndoCommand
{
public:
    static constexpr int kMergeId = 17;
    CCodeEditCommand(ScriptModel *model, const QString &blockId, const QString &originText, int originCursor, const QString &newText,
                     int newCursor, QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    void apply(const QString &text, int cursor);
    QString m_blockId;
    // Kept through merges, so undo goes back to the text before the first edit of the run.
    QString m_originText;
    int m_originCursor;
    QString m_newText;
    int m_newCursor;
};

// Swaps between two complete sizes, not a difference, so running it again gives the same result.
class CCodeResizeCommand : public BaseUndoCommand
{
public:
    CCodeResizeCommand(ScriptModel *model, const QString &blockId, const QSizeF &originSize, const QSizeF &newSize,
                       QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    void apply(const QSizeF &size);
    QString m_blockId;
    QSizeF m_originSize;
    QSizeF m_newSize;
};
