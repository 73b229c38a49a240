/*
 * Carries out, reverses and merges the table editor's edits by looking each one up in the constant
 * table kEdits. A command hands its stored place and one of its two values to the row's function,
 * which unpacks the value and calls the matching ActionUndoTarget method. The undo stack calls
 * redo when a command is pushed and then may offer that command to the previous one through
 * mergeWith, so merging only has to combine values and must not apply anything.
 */
#include "actions/ActionUndoCommands.h"

#include "actions/ActionUndoTarget.h"

namespace actions {

namespace {

using Apply = void (*)(ActionUndoTarget &, const EditPlace &, const QVariant &);

// How a command takes in the next one of the same edit: never; at the same place, taking its
// value after; or for the same servo of the same step, taking only its new angle.
enum class Merge { Never, SamePlace, SameServe };

// A merge id of −1 tells the undo stack not to try merging at all; with any other id it asks
// mergeWith when two neighbouring commands share it.
struct EditRow {
    ActionEdit edit;
    const char *typeText;
    int mergeId;
    Apply redo;   // with the value after
    Apply undo;   // with the value before
    Merge merge;
};

// The variant must hold the type listed for the edit in ActionEdit: value<T>() yields a
// default-constructed T for one it cannot convert, here an empty page.
void insertPage(ActionUndoTarget &t, const EditPlace &p, const QVariant &v) { t.insertPage(p.page, v.value<ActionPage_t>()); }
void removePage(ActionUndoTarget &t, const EditPlace &p, const QVariant &) { t.removePage(p.page); }
void replacePage(ActionUndoTarget &t, const EditPlace &p, const QVariant &v) { t.updatePage(p.page, v); }
void pageProperty(ActionUndoTarget &t, const EditPlace &p, const QVariant &v) { t.updatePageProperties(p.page, p.key, v); }
void insertStep(ActionUndoTarget &t, const EditPlace &p, const QVariant &v) { t.insertStep(p.page, p.step, v.value<ActionStep_t>()); }
void removeStep(ActionUndoTarget &t, const EditPlace &p, const QVariant &) { t.removeStep(p.page, p.step); }
void moveUp(ActionUndoTarget &t, const EditPlace &p, const QVariant &) { t.stepMoveUp(p.page, p.step); }
void moveDown(ActionUndoTarget &t, const EditPlace &p, const QVariant &) { t.stepMoveDown(p.page, p.step); }
// Undoing a move takes the step back from where it went.
void moveBackDown(ActionUndoTarget &t, const EditPlace &p, const QVariant &) { t.stepMoveDown(p.page, p.step - 1); }
// For a step at 2 that was moved down to 3, the stored place still says 2, so undo moves step 3
// up.
void moveBackUp(ActionUndoTarget &t, const EditPlace &p, const QVariant &) { t.stepMoveUp(p.page, p.step + 1); }
void stepProperty(ActionUndoTarget &t, const EditPlace &p, const QVariant &v) { t.updateStepProperties(p.page, p.step, p.key, v); }
void stepServes(ActionUndoTarget &t, const EditPlace &p, const QVariant &v) { t.setAllServeValue(p.page, p.step, v.value<ActionStep_t>()); }
// The servo is identified by the Id inside the value, not by the key of the place.
void serve(ActionUndoTarget &t, const EditPlace &p, const QVariant &v) { t.setServeValue(p.page, p.step, v.value<Serve_t>()); }
void serveEnable(ActionUndoTarget &t, const EditPlace &p, const QVariant &v) { t.setServeEnable(p.page, p.step, p.key, v.toBool()); }

// One row per edit, in the order of ActionEdit. The page property edit shares its merge id
// with the page replacement but takes in only its own kind.
const EditRow kEdits[] = {
    {ActionEdit::InsertPage, "action_insertpage", -1, insertPage, removePage, Merge::Never},
    {ActionEdit::DeletePage, "action_delpage", -1, removePage, insertPage, Merge::Never},
    {ActionEdit::ReplacePage, "action_updatepage", kMergePage, replacePage, replacePage, Merge::Never},
    {ActionEdit::PageProperty, "action_pageproperty", kMergePage, pageProperty, pageProperty, Merge::SamePlace},
    {ActionEdit::InsertStep, "action_insertstep", -1, insertStep, removeStep, Merge::Never},
    {ActionEdit::RemoveStep, "action_removestep", -1, removeStep, insertStep, Merge::Never},
    {ActionEdit::StepUp, "action_stepup", -1, moveUp, moveBackDown, Merge::Never},
    {ActionEdit::StepDown, "action_stepdown", -1, moveDown, moveBackUp, Merge::Never},
    {ActionEdit::StepProperty, "action_updatestep", -1, stepProperty, stepProperty, Merge::Never},
    {ActionEdit::StepServes, "action_setserves", kMergeServeList, stepServes, stepServes, Merge::SamePlace},
    {ActionEdit::Serve, "action_updateserve", kMergeServe, serve, serve, Merge::SameServe},
    {ActionEdit::ServeEnable, "action_serveenable", -1, serveEnable, serveEnable, Merge::Never},
};

const EditRow &rowOf(ActionEdit edit)
{
    // The enum value is the index into kEdits, so a new edit needs its row at the same position in
    // both lists. The assertion reports a mismatch in debug builds.
    const EditRow &row = kEdits[int(edit)];
    Q_ASSERT(row.edit == edit);
    return row;
}

bool samePlace(const EditPlace &a, const EditPlace &b)
{
    return a.page == b.page && a.step == b.step && a.key == b.key;
}

} // namespace

// The base class is built before m_edit is set, so the table is looked up with the parameter. The
// editor pointer is not owned, and the target must outlive the command because redo and undo
// dereference it.
ActionEditCommand::ActionEditCommand(ActionUndoTarget *editor, ActionEdit edit, const EditPlace &place,
                                     const QVariant &before, const QVariant &after, QUndoCommand *parent)
    : ActionUndoCommand(QLatin1String(rowOf(edit).typeText), rowOf(edit).mergeId, parent), m_editor(editor),
      m_edit(edit), m_place(place), m_before(before), m_after(after)
{
}

void ActionEditCommand::redo() { rowOf(m_edit).redo(*m_editor, m_place, m_after); }
void ActionEditCommand::undo() { rowOf(m_edit).undo(*m_editor, m_place, m_before); }

// Folds a newer command into this one. m_before stays untouched, so one undo goes back to the
// state before the first edit: a rate changed from 100 to 110 and then to 120 ends up as before
// 100, after 120.
bool ActionEditCommand::mergeWith(const QUndoCommand *other)
{
    const auto *o = dynamic_cast<const ActionEditCommand *>(other);
    // Equal merge ids are not enough, because page replacement and page property share one; the
    // edit itself has to match too.
    if (!o || o->m_edit != m_edit)
        return false;
    switch (rowOf(m_edit).merge) {
    case Merge::Never:
        return false;
    case Merge::SamePlace:
        // The key is part of the place, so changes to the name and the rate of one page stay
        // separate undo steps.
        if (!samePlace(o->m_place, m_place))
            return false;
        m_after = o->m_after;
        return true;
    case Merge::SameServe: {
        Serve_t mine = m_after.value<Serve_t>();
        const Serve_t theirs = o->m_after.value<Serve_t>();
        if (o->m_place.page != m_place.page || o->m_place.step != m_place.step || theirs.Id != mine.Id)
            return false;
        // Only the angle is taken over; the enabled flag stays as this command had it. Servo 5 set
        // to 10 and then to 12 degrees becomes one edit ending at 12.
        mine.Value = theirs.Value;
        m_after = QVariant::fromValue(mine);
        return true;
    }
    }
    return false;
}

} // namespace actions
