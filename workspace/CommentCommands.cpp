/*
 * Undo commands that create, delete, edit and move comments. They find their comment by id,
 * because undo and redo may delete the object and build a new one from JSON under the same id;
 * only the create command also holds a pointer, until its first undo. placeComment puts a comment
 * back on its block or on the canvas, and the model is then asked to renew the program code.
 */
#include "workspace/CommentCommands.h"

#include "workspace/BrikkaComment.h"
#include "blocks/KVBlockBase.h"
#include "workspace/ScriptModel.h"

// Attaches the comment to the block named blockId, or puts it free on the canvas at pos.
static void placeComment(ScriptModel *model, BrikkaComment *c, const QString &blockId, const QPoint &pos)
{
    if (model)
        model->touchComment(c->id());
    // A block id that finds no block is treated like an empty one, so the comment ends up free at
    // pos and is not lost.
    KVBlockBase *block = blockId.isEmpty() ? nullptr : KVBlockBase::findBlock(blockId);
    if (block) {
        c->attachTo(block);
        return;
    }
    // Detaching comes before setPos, so pos is not taken relative to a former parent block.
    c->attachTo(nullptr);
    c->setPos(pos);
    if (model)
        model->add(c);
}

static void afterCommentChange(ScriptModel *model)
{
    if (!model)
        return;
    model->updateComments();
    model->requestCodeUpdate();
}

static void requestCodeUpdate(ScriptModel *model)
{
    if (model)
        model->requestCodeUpdate();
}

CommentCreateCommand::CommentCreateCommand(ScriptModel *model, BrikkaComment *comment, int x, int y, QUndoCommand *parent)
    : BaseUndoCommand(model, parent), m_commentId(comment->id()),
      m_attachedBlockId(comment->attachedBlock ? comment->attachedBlock->id : QString()), m_pos(x, y),
      m_comment(comment)
{
}

void CommentCreateCommand::redo()
{
    BrikkaComment *c = m_comment;
    // The first redo meets the comment its caller has already made and only stores its JSON. After
    // an undo has deleted it, the comment is rebuilt from that JSON under its old id, so later
    // commands on the stack still find it.
    if (c) {
        m_json = c->toJsonString();
    } else {
        c = BrikkaComment::fromJsonString(m_json);
        c->setId(m_commentId);
    }
    placeComment(model(), c, m_attachedBlockId, m_pos);
    if (model())
        model()->updateComments();
    c->focusText();
    requestCodeUpdate(model());
}

void CommentCreateCommand::undo()
{
    delete BrikkaComment::find(m_commentId);
    m_comment = nullptr;
    requestCodeUpdate(model());
}

// Place and block come from the saved fields, so captureState must have run on the comment before
// this command is made.
CommentDeleteCommand::CommentDeleteCommand(ScriptModel *model, BrikkaComment *comment, QUndoCommand *parent)
    : BaseUndoCommand(model, parent), m_commentId(comment->id()), m_attachedBlockId(comment->savedBlockId),
      m_pos(comment->savedPos), m_json(comment->toJsonString())
{
}

void CommentDeleteCommand::redo()
{
    delete BrikkaComment::find(m_commentId);
    if (model())
        model()->refresh();
    requestCodeUpdate(model());
}

void CommentDeleteCommand::undo()
{
    // A living comment with this id means there is nothing to restore; going on would create a
    // second one.
    if (BrikkaComment::find(m_commentId))
        return;
    BrikkaComment *c = BrikkaComment::fromJsonString(m_json);
    c->setId(m_commentId);
    c->focusText();
    placeComment(model(), c, m_attachedBlockId, m_pos);
    afterCommentChange(model());
}

CommentEditCommand::CommentEditCommand(ScriptModel *model, const QString &commentId, const QString &originText, int originCursor,
                                       const QString &newText, int newCursor, QUndoCommand *parent)
    : BaseUndoCommand(model, parent, kMergeId), m_commentId(commentId), m_originText(originText),
      m_originCursor(originCursor), m_newText(newText), m_newCursor(newCursor)
{
}

void CommentEditCommand::apply(const QString &text, int cursor)
{
    BrikkaComment *c = BrikkaComment::find(m_commentId);
    if (!c)
        return;
    // More text makes the comment taller.
    if (model())
        model()->touchComment(m_commentId);
    c->setText(text, cursor);
    requestCodeUpdate(model());
}

void CommentEditCommand::redo() { apply(m_newText, m_newCursor); }
void CommentEditCommand::undo() { apply(m_originText, m_originCursor); }

bool CommentEditCommand::mergeWith(const QUndoCommand *other)
{
    if (other->id() != id())
        return false;
    auto *o = dynamic_cast<const CommentEditCommand *>(other);
    if (!o || o->m_commentId != m_commentId)
        return false;
    // Keeps its own origin and takes over the newer result: "a" to "ab" merged with "ab" to "abc"
    // becomes "a" to "abc", undone in one step.
    m_newText = o->m_newText;
    m_newCursor = o->m_newCursor;
    return true;
}

// The origin is what captureState saved before the move, while the target is read from the comment
// as it is now. The new position matters only when the comment ends up free.
CommentMoveCommand::CommentMoveCommand(ScriptModel *model, BrikkaComment *comment, int x, int y, QUndoCommand *parent)
    : BaseUndoCommand(model, parent), m_commentId(comment->id()), m_originBlockId(comment->savedBlockId),
      m_originPos(comment->savedPos),
      m_newBlockId(comment->attachedBlock ? comment->attachedBlock->id : QString()), m_newPos(x, y)
{
}

void CommentMoveCommand::apply(const QString &blockId, const QPoint &pos)
{
    BrikkaComment *c = BrikkaComment::find(m_commentId);
    if (!c)
        return;
    placeComment(model(), c, blockId, pos);
    afterCommentChange(model());
}

void CommentMoveCommand::redo() { apply(m_newBlockId, m_newPos); }
void CommentMoveCommand::undo() { apply(m_originBlockId, m_originPos); }
