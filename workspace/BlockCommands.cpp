/*
 * Moves, rebuilds and edits blocks on the canvas in steps that can be undone and redone. The
 * blockcmd functions do the tree work: they take a block from its parent, hang it on another at an
 * insert position from 0 to 4, or lay it free on the canvas. Apart from the first run of a create,
 * commands find their blocks by id each time, since an earlier undo may have rebuilt the object.
 * Undoing a join or an insert runs in a fixed order: free a target that lies below or inside the
 * block, detach the block, then put back what stood at the drop place. Value edits share one apply
 * per class, which redo calls with the new state and undo with the former one.
 */
#include "workspace/BlockCommands.h"

#include "blocks/BlockArgBase.h"
#include "blocks/BlockJson.h"
#include "app/core/StaticTables.h"
#include "workspace/BrikkaComment.h"
#include "blocks/KVBlockBase.h"
#include "workspace/ScriptModel.h"

namespace blockcmd {

// Finds what already hangs at the place where a block is to go. Positions 1 and 4 put the new
// block above or around the target, so there is no child of the target to report and the result is
// null, as it is for an unknown position.
KVBlockBase *childAtInsertPos(KVBlockBase *target, int insertPos)
{
    if (!target)
        return nullptr;
    switch (insertPos) {
    case 0:
        return target->next;
    case 2:
        return target->subStack1;
    case 3:
        return target->subStack2;
    default:
        return nullptr;
    }
}

// Puts the block into the target's argument slot by its index, replacing what is there now. An
// index outside the current list changes nothing: with two arguments, -1 and 2 are both ignored.
void placeReporterInArg(KVBlockBase *block, KVBlockBase *target, int index)
{
    if (!block || !target)
        return;
    // The list is rebuilt before it is read, so that the index is matched against the slots the
    // block has now.
    target->rebuildArgs();
    const QList<QGraphicsItem *> args = target->args();
    if (index < 0 || index >= args.size())
        return;
    target->replaceArg(args.at(index), block, nullptr);
}

// Hangs a block on the target: 0 puts it after, 1 above, 2 and 3 into the first and second inner
// stack, and 4 around it. Any other value, such as the -1 from insertPosForDropKind, leaves a
// stack block unplaced.
void attachAtInsertPos(KVBlockBase *block, KVBlockBase *target, int insertPos)
{
    if (!block || !target)
        return;
    // A reporter ignores insertPos. It takes the place of the target itself in the target's
    // parent, so a target without a parent block leaves nothing to replace.
    if (block->isReporter) {
        if (KVBlockBase *p = target->parentBlock())
            p->replaceArg(target, block, nullptr);
        return;
    }
    switch (insertPos) {
    case 0:
        target->setNextBlock(block);
        break;
    case 1:
        target->insertAbove(block);
        break;
    case 2:
        target->setSubStack1(block);
        break;
    case 3:
        target->setSubStack2(block);
        break;
    case 4:
        target->wrapWith(block);
        break;
    default:
        break;
    }
}

// Unhooks the block from its parent block without deleting it; callers go on to place it elsewhere
// or delete it. A block that has no parent block is left as it is, so this can be called on one
// that already lies free.
void detach(KVBlockBase *block)
{
    if (!block)
        return;
    if (KVBlockBase *p = block->parentBlock())
        p->removeChild(block);
}

// The point is in scene coordinates, while setPos counts from the parent item, so it is mapped
// into the root's coordinates first. With no model or no root the scene point is used unchanged.
static void putOnCanvas(ScriptModel *model, KVBlockBase *block, const QPointF &scenePoint)
{
    if (model && model->root()) {
        model->add(block);
        block->setPos(model->root()->mapFromScene(scenePoint));
    } else {
        block->setPos(scenePoint);
    }
}

bool freeBlock(ScriptModel *model, const QString &id)
{
    KVBlockBase *b = KVBlockBase::findBlock(id);
    if (!b)
        return false;
    // The scene point has to be read while the block still hangs in its parent, because its own
    // position is relative to that parent. This way the block stays where the user sees it.
    const QPointF at = b->scenePos();
    detach(b);
    putOnCanvas(model, b, at);
    return true;
}

// Turns a drop kind into an insert position: 1, 2 and 3 give 0 (after the target), 4 gives 2 and 5
// gives 3 (the inner stacks). Other kinds give -1. Positions 1 and 4 do not come from here.
int insertPosForDropKind(int kind)
{
    switch (kind) {
    case 1:
    case 2:
    case 3:
        return 0;
    case 4:
        return 2;
    case 5:
        return 3;
    default:
        return -1;
    }
}

} // namespace blockcmd

using namespace blockcmd;

static void addToCanvas(ScriptModel *model, KVBlockBase *block)
{
    if (model)
        model->add(block);
}

// Besides adding the block, this announces it with stackPlaced. Create and the undo of a delete
// use it, as both bring a block onto the canvas; cut, join and insert go through addToCanvas,
// which sends no such signal itself.
static void placeOnCanvas(ScriptModel *model, KVBlockBase *block)
{
    if (!model)
        return;
    model->add(block);
    emit model->stackPlaced(block);
}

static void requestCodeUpdate(ScriptModel *model)
{
    if (model)
        model->requestCodeUpdate();
}

static void requestPaletteRefresh(ScriptModel *model)
{
    if (model)
        model->requestPaletteRefresh();
}

// Create ------------------------------------------------------------------------------------

BlockCreateCommand::BlockCreateCommand(ScriptModel *model, const QString &blockId, KVBlockBase *block, const QString &json,
                                       QUndoCommand *parent)
    : BaseUndoCommand(model, parent), m_blockId(blockId), m_block(block), m_json(json)
{
}

// The first run places the block object handed in. After an undo has deleted that object, each
// further redo builds a new one from the saved text.
void BlockCreateCommand::redo()
{
    touchStacksOf({m_blockId});
    if (m_block) {
        placeOnCanvas(model(), m_block);
        // The snapshot is taken here, while the object exists, and replaces any text given to the
        // constructor. Later redos depend on it.
        m_json = BlockJson::toText(m_block);
        return;
    }
    KVBlockBase *b = BlockJson::fromText(m_json);
    if (!b)
        return;
    // The rebuilt block must carry the recorded id, because this command's undo and the later
    // commands on the stack look it up by that id.
    b->setId(m_blockId);
    placeOnCanvas(model(), b);
}

void BlockCreateCommand::undo()
{
    KVBlockBase *b = KVBlockBase::findBlock(m_blockId);
    if (b) {
        // The parent lets go of the block before the block is deleted, so that it keeps no link to
        // a dead object.
        detach(b);
        delete b;
    }
    // Clearing the pointer sends the next redo down the rebuild path; otherwise it would place a
    // deleted object.
    m_block = nullptr;
    requestPaletteRefresh(model());
}

// Delete ------------------------------------------------------------------------------------

BlockDeleteCommand::BlockDeleteCommand(ScriptModel *model, const QString &blockId, const QString &json, QUndoCommand *parent)
    : BaseUndoCommand(model, parent), m_blockId(blockId), m_json(json)
{
}

// Text and comments are read again from the live block on each run, so an undo restores the stack
// as it was just before this deletion and not as it was when the command was made.
void BlockDeleteCommand::redo()
{
    KVBlockBase *b = KVBlockBase::findBlock(m_blockId);
    if (!b)
        return;
    m_json = BlockJson::toText(b);
    // Without this, a second redo would append the same comments again.
    m_comments.clear();
    // The comments are saved before the block goes, each with the id of the block it was attached
    // to, so that undo can hand it back to the right owner within the stack.
    if (model())
        for (BrikkaComment *c : model()->commentsOfTree(b))
            m_comments.append({c->id(), c->toJsonString(), c->attachedBlock ? c->attachedBlock->id : QString()});
    detach(b);
    delete b;
    requestPaletteRefresh(model());
}

// Rebuilds the stack from the saved text under its old id, then attaches the comments. The blocks
// must exist first, because each comment looks up its owner by id.
void BlockDeleteCommand::undo()
{
    KVBlockBase *b = BlockJson::fromText(m_json);
    if (!b)
        return;
    b->setId(m_blockId);
    placeOnCanvas(model(), b);
    touchStacksOf({m_blockId});
    for (const KeptComment &k : qAsConst(m_comments)) {
        KVBlockBase *owner = KVBlockBase::findBlock(k.blockId);
        // A comment is skipped when its owner did not come back, or when a comment with that id
        // already exists, which avoids a duplicate.
        if (!owner || BrikkaComment::find(k.id))
            continue;
        BrikkaComment *c = BrikkaComment::fromJsonString(k.json);
        c->setId(k.id);
        c->attachTo(owner);
    }
    if (!m_comments.isEmpty() && model())
        model()->updateComments();
}

// Move, cut, join, insert --------------------------------------------------------------------

BlockMoveCommand::BlockMoveCommand(ScriptModel *model, const QString &blockId, const QPoint &originPos, const QPoint &newPos,
                                   QUndoCommand *parent)
    : BaseUndoCommand(model, parent), m_blockId(blockId), m_originPos(originPos), m_newPos(newPos)
{
}

void BlockMoveCommand::redo()
{
    touchStacksOf({m_blockId});
    if (KVBlockBase *b = KVBlockBase::findBlock(m_blockId))
        b->setPos(m_newPos);
}

void BlockMoveCommand::undo()
{
    touchStacksOf({m_blockId});
    if (KVBlockBase *b = KVBlockBase::findBlock(m_blockId))
        b->setPos(m_originPos);
}

BlockCutCommand::BlockCutCommand(ScriptModel *model, const QString &blockId, const QPoint &newPos, const QString &originTargetId,
                                 int originArgPos, int originInsertPos, QUndoCommand *parent)
    : BaseUndoCommand(model, parent), m_blockId(blockId), m_newPos(newPos), m_originTargetId(originTargetId),
      m_originArgPos(originArgPos), m_originInsertPos(originInsertPos)
{
}

// Takes the block out of its parent and lays it on the canvas at the new position. Undo hangs it
// back on the recorded origin.
void BlockCutCommand::redo()
{
    // The block it leaves may widen: a slot wider than the reporter comes back in its place.
    touchStacksOf({m_blockId, m_originTargetId});
    KVBlockBase *b = KVBlockBase::findBlock(m_blockId);
    if (!b)
        return;
    detach(b);
    b->setPos(m_newPos);
    addToCanvas(model(), b);
}

// Hangs a block back where it came from. With an empty origin id, or an origin that can no longer
// be found, the block stays where the caller left it.
static void returnToOrigin(KVBlockBase *b, const QString &originTargetId, int originArgPos, int originInsertPos)
{
    if (originTargetId.isEmpty())
        return;
    KVBlockBase *origin = KVBlockBase::findBlock(originTargetId);
    if (!origin)
        return;
    // The kind of block decides which index counts. A reporter taken from argument 1 returns to
    // slot 1 whatever its insert position says, and a stack block taken from position 2 returns to
    // the first inner stack whatever its argument index says.
    if (b->isReporter)
        placeReporterInArg(b, origin, originArgPos);
    else
        attachAtInsertPos(b, origin, originInsertPos);
}

void BlockCutCommand::undo()
{
    touchStacksOf({m_blockId});
    KVBlockBase *b = KVBlockBase::findBlock(m_blockId);
    if (!b)
        return;
    detach(b);
    returnToOrigin(b, m_originTargetId, m_originArgPos, m_originInsertPos);
}

// Shared by join and insert. The block is detached first, so it makes no difference whether it lay
// free or hung in another block.
static void joinRedo(const QString &blockId, const QString &targetId, int insertPos, const QString &argTargetId,
                     int argPos)
{
    KVBlockBase *b = KVBlockBase::findBlock(blockId);
    if (!b)
        return;
    detach(b);
    // A reporter with an argument target goes into that slot. Without one it falls through to the
    // other branch, where attachAtInsertPos puts it in place of the target itself.
    if (b->isReporter && !argTargetId.isEmpty()) {
        placeReporterInArg(b, KVBlockBase::findBlock(argTargetId), argPos);
    } else if (!targetId.isEmpty()) {
        attachAtInsertPos(b, KVBlockBase::findBlock(targetId), insertPos);
    }
}

// Steps 4 and 5 of a join's undo: what stood at the drop place goes back.
static bool restoreDropPlace(const QString &targetId, int insertPos, const QString &targetNextId,
                             const QString &argTargetId, int argPos, const QString &replacedArgId)
{
    // For example, with insertPos 0, target A and former block C, C is taken from wherever it
    // hangs now and becomes A's next block again. If A or C is gone the result is false, which
    // ends the undo of an insert; the undo of a join does not look at it.
    if (!targetNextId.isEmpty() && !targetId.isEmpty()) {
        KVBlockBase *target = KVBlockBase::findBlock(targetId);
        KVBlockBase *former = KVBlockBase::findBlock(targetNextId);
        if (!target || !former)
            return false;
        detach(former);
        attachAtInsertPos(former, target, insertPos);
    }
    // The reporter that was pushed out of the slot returns to it. If it or its block is missing,
    // this part is skipped and the result is still true.
    if (!replacedArgId.isEmpty() && !argTargetId.isEmpty()) {
        KVBlockBase *replaced = KVBlockBase::findBlock(replacedArgId);
        KVBlockBase *argTarget = KVBlockBase::findBlock(argTargetId);
        if (replaced && argTarget) {
            detach(replaced);
            placeReporterInArg(replaced, argTarget, argPos);
        }
    }
    return true;
}

BlockJoinCommand::BlockJoinCommand(ScriptModel *model, const QString &blockId, const QPoint &originPos, const QString &targetId,
                                   int insertPos, const QString &argTargetId, int argPos, const QString &targetNextId,
                                   const QString &replacedArgId, QUndoCommand *parent)
    : BaseUndoCommand(model, parent), m_blockId(blockId), m_originPos(originPos), m_targetId(targetId),
      m_insertPos(insertPos), m_argTargetId(argTargetId), m_argPos(argPos), m_targetNextId(targetNextId),
      m_replacedArgId(replacedArgId)
{
}

void BlockJoinCommand::redo()
{
    // The stack it joined, and the reporter it put out of the slot.
    touchStacksOf({m_blockId, m_replacedArgId});
    joinRedo(m_blockId, m_targetId, m_insertPos, m_argTargetId, m_argPos);
}

void BlockJoinCommand::undo()
{
    // The block lies free again, what stood at the drop place goes back, and a stack it was
    // dropped above or around is freed.
    touchStacksOf({m_blockId, m_targetId, m_targetNextId, m_argTargetId, m_replacedArgId});
    KVBlockBase *b = KVBlockBase::findBlock(m_blockId);
    if (!b)
        return;
    // At positions 1 and 4 the target hangs below or inside the block. It is freed first, at its
    // present scene point, since otherwise it would travel with the block. If the target cannot be
    // found, the undo ends before the block is moved.
    if (m_insertPos == 1 || m_insertPos == 4)
        if (!freeBlock(model(), m_targetId))
            return;
    detach(b);
    b->setPos(m_originPos);
    addToCanvas(model(), b);
    // This comes after the block has left, because the drop place has to be empty before its
    // former content returns.
    restoreDropPlace(m_targetId, m_insertPos, m_targetNextId, m_argTargetId, m_argPos, m_replacedArgId);
}

BlockInsertCommand::BlockInsertCommand(ScriptModel *model, const QString &blockId, const QString &targetId, const QString &argTargetId,
                                       int argPos, const QString &targetNextId, const QString &replacedArgId,
                                       int insertPos, const QString &originTargetId, int originArgPos,
                                       int originInsertPos, QUndoCommand *parent)
    : BaseUndoCommand(model, parent), m_blockId(blockId), m_targetId(targetId), m_argTargetId(argTargetId),
      m_argPos(argPos), m_targetNextId(targetNextId), m_replacedArgId(replacedArgId), m_insertPos(insertPos),
      m_originTargetId(originTargetId), m_originArgPos(originArgPos), m_originInsertPos(originInsertPos)
{
}

// No separate cut is needed: joinRedo detaches the block from its origin before placing it at the
// target.
void BlockInsertCommand::redo()
{
    // As a join, and the block it left may widen as a cut's does.
    touchStacksOf({m_blockId, m_replacedArgId, m_originTargetId});
    joinRedo(m_blockId, m_targetId, m_insertPos, m_argTargetId, m_argPos);
}

void BlockInsertCommand::undo()
{
    // As a join's undo; the block goes back where it came from.
    touchStacksOf({m_blockId, m_targetId, m_targetNextId, m_argTargetId, m_replacedArgId});
    KVBlockBase *b = KVBlockBase::findBlock(m_blockId);
    if (!b)
        return;
    if (m_insertPos == 1 || m_insertPos == 4)
        if (!freeBlock(model(), m_targetId))
            return;
    detach(b);
    // No position is set here, unlike in the undo of a join, because the next steps hang the block
    // back on its origin.
    addToCanvas(model(), b);
    // When the drop place cannot be restored, the block stays on the canvas and is not returned to
    // its origin.
    if (!restoreDropPlace(m_targetId, m_insertPos, m_targetNextId, m_argTargetId, m_argPos, m_replacedArgId))
        return;
    returnToOrigin(b, m_originTargetId, m_originArgPos, m_originInsertPos);
}

// Argument values --------------------------------------------------------------------------

BlockArgBoolEditCommand::BlockArgBoolEditCommand(ScriptModel *model, const QString &blockId, int argPos, bool newChecked,
                                                 bool originChecked, QUndoCommand *parent)
    : BaseUndoCommand(model, parent), m_blockId(blockId), m_argPos(argPos), m_new(newChecked), m_origin(originChecked)
{
}

void BlockArgBoolEditCommand::apply(bool checked)
{
    touchStacksOf({m_blockId});
    KVBlockBase *b = KVBlockBase::findBlock(m_blockId);
    if (!b)
        return;
    b->setArgValue(m_argPos, QVariant(checked));
    requestCodeUpdate(model());
}

void BlockArgBoolEditCommand::redo() { apply(m_new); }
void BlockArgBoolEditCommand::undo() { apply(m_origin); }

BlockArgEditCommand::BlockArgEditCommand(ScriptModel *model, const QString &blockId, int argPos, const QString &newValue,
                                         const QString &originValue, QUndoCommand *parent)
    : BaseUndoCommand(model, parent), m_blockId(blockId), m_argPos(argPos), m_new(newValue), m_origin(originValue)
{
    setText(QStringLiteral("blockarg_edit"));
}

void BlockArgEditCommand::apply(const QString &value)
{
    // A longer value widens the block.
    touchStacksOf({m_blockId});
    KVBlockBase *b = KVBlockBase::findBlock(m_blockId);
    if (!b)
        return;
    b->setArgValue(m_argPos, QVariant(value));
    requestCodeUpdate(model());
}

void BlockArgEditCommand::redo() { apply(m_new); }
void BlockArgEditCommand::undo() { apply(m_origin); }

BlockArgTextEditCommand::BlockArgTextEditCommand(ScriptModel *model, const QString &blockId, int argPos, const QString &newText,
                                                 int newCursor, const QString &originText, int originCursor,
                                                 QUndoCommand *parent)
    : BaseUndoCommand(model, parent, kMergeId), m_blockId(blockId), m_argPos(argPos), m_newText(newText),
      m_newCursor(newCursor), m_originText(originText), m_originCursor(originCursor)
{
}

// Sets the text and then opens the slot for editing at the given cursor, so the user can go on
// typing after an undo or redo. An argument without a slot object gets the value only.
void BlockArgTextEditCommand::apply(const QString &text, int cursor)
{
    touchStacksOf({m_blockId});
    KVBlockBase *b = KVBlockBase::findBlock(m_blockId);
    if (!b)
        return;
    b->setArgValue(m_argPos, QVariant(text));
    if (BlockArgBase *slot = b->argAt(m_argPos))
        slot->startEdit(cursor);
}

void BlockArgTextEditCommand::redo() { apply(m_newText, m_newCursor); }
void BlockArgTextEditCommand::undo() { apply(m_originText, m_originCursor); }

// Folds the next typing step into this one when both edit the same argument of the same block.
// Typing "a" and then "ab" leaves one command with the first origin text and "ab" as the new text,
// so a single undo removes both. The origin fields must stay untouched for this to work.
bool BlockArgTextEditCommand::mergeWith(const QUndoCommand *other)
{
    if (other->id() != id())
        return false;
    auto *o = dynamic_cast<const BlockArgTextEditCommand *>(other);
    if (!o || o->m_blockId != m_blockId || o->m_argPos != m_argPos)
        return false;
    m_newText = o->m_newText;
    m_newCursor = o->m_newCursor;
    return true;
}

SoundEditCommand::SoundEditCommand(ScriptModel *model, const QString &blockId, const QString &originValue,
                                   const QString &originItemValue, const QString &originItemMenu,
                                   const QString &newValue, const QString &newItemValue, const QString &newItemMenu,
                                   int argPos, QUndoCommand *parent)
    : BaseUndoCommand(model, parent), m_blockId(blockId), m_originValue(originValue), m_originItemValue(originItemValue),
      m_originItemMenu(originItemMenu), m_newValue(newValue), m_newItemValue(newItemValue),
      m_newItemMenu(newItemMenu), m_argPos(argPos)
{
}

// Sets a slot's value and, where its menu has one, the item slot that depends on it. Both are
// changed in one step so that an undo cannot leave an item from the wrong menu.
void SoundEditCommand::apply(const QString &value, const QString &itemValue, const QString &itemMenu)
{
    touchStacksOf({m_blockId});
    KVBlockBase *b = KVBlockBase::findBlock(m_blockId);
    if (!b)
        return;
    b->setArgValue(m_argPos, QVariant(value));
    BlockArgBase *slot = b->argAt(m_argPos);
    // mediaMenuKind gives the argument index of the dependent slot. A result of 2 means that
    // argument 2 receives the item menu and item value; 0 means there is no dependent slot.
    const int dependent = slot ? mediaMenuKind(slot->menuName) : 0;
    if (dependent > 0)
        if (BlockArgBase *item = b->argAt(dependent)) {
            // The menu is switched before the value is set, so the value arrives in a slot that
            // already names the menu it belongs to.
            item->menuName = itemMenu;
            b->setArgValue(dependent, QVariant(itemValue));
        }
    requestCodeUpdate(model());
}

void SoundEditCommand::redo() { apply(m_newValue, m_newItemValue, m_newItemMenu); }
void SoundEditCommand::undo() { apply(m_originValue, m_originItemValue, m_originItemMenu); }

// Raw C code -------------------------------------------------------------------------------

CCodeEditCommand::CCodeEditCommand(ScriptModel *model, const QString &blockId, const QString &originText, int originCursor,
                                   const QString &newText, int newCursor, QUndoCommand *parent)
    : BaseUndoCommand(model, parent, kMergeId), m_blockId(blockId), m_originText(originText), m_originCursor(originCursor),
      m_newText(newText), m_newCursor(newCursor)
{
}

void CCodeEditCommand::apply(const QString &text, int cursor)
{
    touchStacksOf({m_blockId});
    KVBlockBase *b = KVBlockBase::findBlock(m_blockId);
    if (!b)
        return;
    b->setRawCodeText(text, cursor);
    requestCodeUpdate(model());
}

void CCodeEditCommand::redo() { apply(m_newText, m_newCursor); }
void CCodeEditCommand::undo() { apply(m_originText, m_originCursor); }

// Merges consecutive edits of one block's code as the argument text edit does, keeping the oldest
// origin. Only the block id is compared, as setRawCodeText takes no argument index.
bool CCodeEditCommand::mergeWith(const QUndoCommand *other)
{
    if (other->id() != id())
        return false;
    auto *o = dynamic_cast<const CCodeEditCommand *>(other);
    if (!o || o->m_blockId != m_blockId)
        return false;
    m_newText = o->m_newText;
    m_newCursor = o->m_newCursor;
    return true;
}

CCodeResizeCommand::CCodeResizeCommand(ScriptModel *model, const QString &blockId, const QSizeF &originSize, const QSizeF &newSize,
                                       QUndoCommand *parent)
    : BaseUndoCommand(model, parent), m_blockId(blockId), m_originSize(originSize), m_newSize(newSize)
{
}

// Resizes are not merged: the command keeps the default id -1, so each one remains a separate undo
// step.
void CCodeResizeCommand::apply(const QSizeF &size)
{
    touchStacksOf({m_blockId});
    KVBlockBase *b = KVBlockBase::findBlock(m_blockId);
    if (!b)
        return;
    b->resizeRawCode(size);
    requestCodeUpdate(model());
}

void CCodeResizeCommand::redo() { apply(m_newSize); }
void CCodeResizeCommand::undo() { apply(m_originSize); }
