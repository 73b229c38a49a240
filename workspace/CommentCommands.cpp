#include "workspace/CommentCommands.h"

#include "workspace/BrikkaComment.h"
#include "blocks/KVBlockBase.h"
#include "workspace/ScriptsPane.h"

// Attaches the comment to the block named blockId, or puts it free on the canvas at pos.
static void placeComment(BrikkaComment *c, const QString &blockId, const QPoint &pos)
{
    KVBlockBase *block = blockId.isEmpty() ? nullptr : KVBlockBase::findBlock(blockId);
    if (block) {
        c->attachTo(block);
        return;
    }
    c->attachTo(nullptr);
    c->setPos(pos);
    if (ScriptsPane *canvas = ScriptsPane::instance())
        canvas->addToCanvas(c);
}

static void afterCommentChange()
{
    if (ScriptsPane *canvas = ScriptsPane::instance())
        canvas->updateComments();
    ScriptsPane::requestCodeUpdate();
}

CommentCreateCommand::CommentCreateCommand(BrikkaComment *comment, int x, int y, QUndoCommand *parent)
    : BaseUndoCommand(parent), m_commentId(comment->id()),
      m_attachedBlockId(comment->attachedBlock ? comment->attachedBlock->id : QString()), m_pos(x, y),
      m_comment(comment)
{
}

void CommentCreateCommand::redo()
{
    BrikkaComment *c = m_comment;
    if (c) {
        m_json = c->toJsonString();
    } else {
        c = BrikkaComment::fromJsonString(m_json);
        c->setId(m_commentId);
    }
    placeComment(c, m_attachedBlockId, m_pos);
    if (ScriptsPane *canvas = ScriptsPane::instance())
        canvas->updateComments();
    c->focusText();
    ScriptsPane::requestCodeUpdate();
}

void CommentCreateCommand::undo()
{
    delete BrikkaComment::find(m_commentId);
    m_comment = nullptr;
    ScriptsPane::requestCodeUpdate();
}

CommentDeleteCommand::CommentDeleteCommand(BrikkaComment *comment, QUndoCommand *parent)
    : BaseUndoCommand(parent), m_commentId(comment->id()), m_attachedBlockId(comment->savedBlockId),
      m_pos(comment->savedPos), m_json(comment->toJsonString())
{
}

void CommentDeleteCommand::redo()
{
    delete BrikkaComment::find(m_commentId);
    if (ScriptsPane *canvas = ScriptsPane::instance())
        canvas->scripts();
    ScriptsPane::requestCodeUpdate();
}

void CommentDeleteCommand::undo()
{
    if (BrikkaComment::find(m_commentId))
        return;
    BrikkaComment *c = BrikkaComment::fromJsonString(m_json);
    c->setId(m_commentId);
    c->focusText();
    placeComment(c, m_attachedBlockId, m_pos);
    afterCommentChange();
}

CommentEditCommand::CommentEditCommand(const QString &commentId, const QString &originText, int originCursor,
                                       const QString &newText, int newCursor, QUndoCommand *parent)
    : BaseUndoCommand(parent, kMergeId), m_commentId(commentId), m_originText(originText),
      m_originCursor(originCursor), m_newText(newText), m_newCursor(newCursor)
{
}

void CommentEditCommand::apply(const QString &text, int cursor)
{
    BrikkaComment *c = BrikkaComment::find(m_commentId);
    if (!c)
        return;
    c->setText(text, cursor);
    ScriptsPane::requestCodeUpdate();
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
    m_newText = o->m_newText;
    m_newCursor = o->m_newCursor;
    return true;
}

CommentMoveCommand::CommentMoveCommand(BrikkaComment *comment, int x, int y, QUndoCommand *parent)
    : BaseUndoCommand(parent), m_commentId(comment->id()), m_originBlockId(comment->savedBlockId),
      m_originPos(comment->savedPos),
      m_newBlockId(comment->attachedBlock ? comment->attachedBlock->id : QString()), m_newPos(x, y)
{
}

void CommentMoveCommand::apply(const QString &blockId, const QPoint &pos)
{
    BrikkaComment *c = BrikkaComment::find(m_commentId);
    if (!c)
        return;
    placeComment(c, blockId, pos);
    afterCommentChange();
}

void CommentMoveCommand::redo() { apply(m_newBlockId, m_newPos); }
void CommentMoveCommand::undo() { apply(m_originBlockId, m_originPos); }
