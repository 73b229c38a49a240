/*
 * Declares four undoable changes to a canvas comment. Each holds the comment's id and fields for
 * its change: JSON, position and attached block id for creating and deleting, old and new text
 * with cursor for editing, old and new block id with position for moving. QUndoStack calls redo()
 * as soon as a command is pushed, so redo() also runs the first time, not just after an undo.
 */
#pragma once
// Undo commands of comments: create, delete, edit the text, move or attach.

#include "workspace/BaseUndoCommand.h"

class ScriptModel;

#include <QPoint>
#include <QString>

class BrikkaComment;

class CommentCreateCommand : public BaseUndoCommand
{
public:
    CommentCreateCommand(ScriptModel *model, BrikkaComment *comment, int x, int y, QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    QString m_commentId;
    QString m_attachedBlockId;
    QPoint m_pos;
    QString m_json;
    BrikkaComment *m_comment;
};

class CommentDeleteCommand : public BaseUndoCommand
{
public:
    explicit CommentDeleteCommand(ScriptModel *model, BrikkaComment *comment, QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    QString m_commentId;
    QString m_attachedBlockId;
    QPoint m_pos;
    QString m_json;
};

class CommentEditCommand : public BaseUndoCommand
{
public:
    static constexpr int kMergeId = 15;
    CommentEditCommand(ScriptModel *model, const QString &commentId, const QString &originText, int originCursor, const QString &newText,
                       int newCursor, QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;
    // QUndoStack calls this only when both commands report the same id() and it is not -1.
    // Returning true tells the stack that this command has absorbed the other, which the stack
    // then deletes.
    bool mergeWith(const QUndoCommand *other) override;

private:
    void apply(const QString &text, int cursor);
    QString m_commentId;
    QString m_originText;
    int m_originCursor;
    QString m_newText;
    int m_newCursor;
};

class CommentMoveCommand : public BaseUndoCommand
{
public:
    CommentMoveCommand(ScriptModel *model, BrikkaComment *comment, int x, int y, QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    void apply(const QString &blockId, const QPoint &pos);
    QString m_commentId;
    QString m_originBlockId;
    QPoint m_originPos;
    QString m_newBlockId;
    QPoint m_newPos;
};
