/*
 * Makes creating and deleting a variable undoable, including the scripts that use it. Before a
 * variable is removed, a snapshot stores the whole scripts around its usages as text, with
 * positions, block ids and comments; when the variable returns, the snapshot rebuilds them. The
 * two commands mirror each other: creation captures in undo() and restores in redo(), deletion the
 * other way round.
 */
#include "workspace/VariableCommands.h"

#include "blocks/BlockJson.h"
#include "workspace/BrikkaComment.h"
#include "blocks/KVBlockBase.h"
#include "workspace/ScriptModel.h"

#include <QPointer>
#include <QSet>

// Must run while the variable still exists, because the scripts are found through its usages.
void VariableUsageSnapshot::capture(ScriptModel *canvas, const QString &name)
{
    clear();
    if (!canvas)
        return;
    QList<KVBlockBase *> tops;
    for (KVBlockBase *b : Variables::findUsages(canvas, name)) {
        KVBlockBase *top = b->topBlock();
        // Several usages in one script lead to the same top block, which must be stored once.
        if (!tops.contains(top))
            tops << top;
    }
    for (KVBlockBase *top : qAsConst(tops)) {
        Script s;
        s.json = BlockJson::toText(top);
        s.pos = top->pos();
        s.wasMainHat = canvas->mainHat() == top;
        // These ids let restore() find whatever pieces of the script are still there after the
        // removal.
        for (KVBlockBase *b : KVBlockBase::collectBlocks({top}))
            s.blockIds << b->id;
        m_scripts << s;
        for (BrikkaComment *c : canvas->commentsOfTree(top))
            m_comments << Comment{c->id(), c->toJsonString(), c->attachedBlock ? c->attachedBlock->id : QString()};
    }
}

// Replaces the remains of each stored script instead of patching them: park their comments, delete
// the pieces, rebuild from text, reattach. Reattaching looks blocks up by id, so it depends on the
// rebuilt blocks having their old ids.
void VariableUsageSnapshot::restore(ScriptModel *canvas)
{
    if (!canvas)
        return;
    for (const Script &s : qAsConst(m_scripts)) {
        // What the removal left of the script: the stacks holding its surviving blocks.
        QList<QPointer<KVBlockBase>> remnants;
        for (const QString &id : s.blockIds)
            if (KVBlockBase *b = KVBlockBase::findBlock(id)) {
                KVBlockBase *top = b->topBlock();
                if (!remnants.contains(top))
                    remnants << top;
            }
        // Comments on the remnants survive: they are parked on the canvas meanwhile.
        QList<QPair<QPointer<BrikkaComment>, QString>> parked;
        for (const QPointer<KVBlockBase> &r : qAsConst(remnants))
            for (BrikkaComment *c : canvas->commentsOfTree(r)) {
                // The block id has to be noted before attachTo(nullptr) cuts the link it is read
                // from.
                parked << qMakePair(QPointer<BrikkaComment>(c), c->attachedBlock ? c->attachedBlock->id : QString());
                c->attachTo(nullptr);
                canvas->add(c);
                canvas->touchComment(c->id());
            }
        // Deleted before the rebuild, so that old and rebuilt blocks with the same ids do not
        // exist side by side.
        for (const QPointer<KVBlockBase> &r : qAsConst(remnants))
            delete r.data();

        KVBlockBase *top = BlockJson::fromText(s.json);
        if (top) {
            top->setPos(s.pos);
            canvas->add(top);
            canvas->touchStackOf(top->id);
            // A main hat chosen in the meantime keeps its role.
            if (s.wasMainHat && !canvas->mainHat())
                canvas->setMainHat(top);
        }
        for (const auto &p : qAsConst(parked))
            if (p.first)
                if (KVBlockBase *owner = KVBlockBase::findBlock(p.second))
                    p.first->attachTo(owner);
    }
    for (const Comment &k : qAsConst(m_comments)) {
        // Comments that survived, such as the parked ones, are skipped; only lost ones are created
        // again from their text.
        if (BrikkaComment::find(k.id))
            continue;
        KVBlockBase *owner = KVBlockBase::findBlock(k.blockId);
        if (!owner)
            continue;
        BrikkaComment *c = BrikkaComment::fromJsonString(k.json);
        c->setId(k.id);
        c->attachTo(owner);
    }
    canvas->updateComments();
    // A snapshot serves one restore. The next removal captures afresh.
    clear();
}

VarCreateCommand::VarCreateCommand(ScriptModel *model, const QString &name, QUndoCommand *parent) : BaseUndoCommand(model, parent), m_name(name) {}

void VarCreateCommand::redo()
{
    // The dialog has added the variable already; then this finds the name taken.
    Variables::instance()->addVariable(m_name);
    // On the first redo() nothing has been captured yet, so no script is touched.
    m_usages.restore(model());
    postScriptRefresh(model());
}

void VarCreateCommand::undo()
{
    // Capturing has to come before the removal, which takes the usages away.
    m_usages.capture(model(), m_name);
    Variables::instance()->removeVariable(model(), m_name);
    postScriptRefresh(model());
}

VarDeleteCommand::VarDeleteCommand(ScriptModel *model, const QString &name, QUndoCommand *parent) : BaseUndoCommand(model, parent), m_name(name) {}

void VarDeleteCommand::redo()
{
    Variables *vars = Variables::instance();
    // Looked up on each redo(), as the list may have changed since. A result of -1 means the name
    // is unknown, and undo() then falls back to adding it by name.
    m_index = vars->indexOf(m_name);
    if (m_index >= 0)
        m_entry = vars->entries().at(m_index);
    m_usages.capture(model(), m_name);
    vars->removeVariable(model(), m_name);
}

void VarDeleteCommand::undo()
{
    Variables *vars = Variables::instance();
    // The entry comes back at its place with its own code name (a renamed variable keeps
    // the code name it was created with).
    if (m_index >= 0)
        vars->restoreEntry(m_index, m_entry);
    else
        vars->addVariable(m_name);
    // Comes last, so the variable is back in the list before blocks that use it are rebuilt.
    m_usages.restore(model());
}
