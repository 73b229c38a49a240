#pragma once
// The table editor's undo command. One command serves every edit: what it changes picks a row
// of a constant table that names the undo-target call for redo and for undo and how it merges;
// the command stores the place and the values before and after. Pushing one on the stack
// applies it.

#include "actions/ActionModel.h"

#include <QString>
#include <QUndoCommand>
#include <QVariant>

namespace actions {

class ActionUndoTarget;

// Merge ids: page properties, one servo value, a step's whole servo list.
constexpr int kMergePage = 21;
constexpr int kMergeServe = 27;
constexpr int kMergeServeList = 28;

// The action editor's commands edit no script: they carry a type text and a merge id.
class ActionUndoCommand : public QUndoCommand
{
public:
    ActionUndoCommand(const QString &typeText, int mergeId, QUndoCommand *parent)
        : QUndoCommand(parent), m_typeText(typeText), m_mergeId(mergeId) {}
    QString typeText() const { return m_typeText; }
    int id() const override { return m_mergeId; }
    bool mergeWith(const QUndoCommand *) override { return false; }

private:
    QString m_typeText;
    int m_mergeId;
};

// What an edit changes, with the values it carries before and after (a QVariant of the type
// named; "none" where a side carries nothing).
enum class ActionEdit {
    InsertPage,     // none, ActionPage_t
    DeletePage,     // ActionPage_t, none
    ReplacePage,    // ActionPage_t, ActionPage_t
    PageProperty,   // the property's value (PageProperty in `key`)
    InsertStep,     // none, ActionStep_t
    RemoveStep,     // ActionStep_t, none
    StepUp,         // none, none: the step at `step` goes one up
    StepDown,       // none, none: one down
    StepProperty,   // the property's value (StepProperty in `key`)
    StepServes,     // ActionStep_t, ActionStep_t: the whole servo list
    Serve,          // Serve_t, Serve_t
    ServeEnable,    // bool, bool (servo id in `key`)
};

// Where an edit applies: page and step indexes (step unused by page edits), and the page or
// step property id or the servo id, as the edit says.
struct EditPlace {
    int page = -1;
    int step = -1;
    int key = 0;
};

class ActionEditCommand : public ActionUndoCommand
{
public:
    ActionEditCommand(ActionUndoTarget *editor, ActionEdit edit, const EditPlace &place, const QVariant &before,
                      const QVariant &after, QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;
    bool mergeWith(const QUndoCommand *other) override;

    ActionEdit edit() const { return m_edit; }

private:
    ActionUndoTarget *m_editor;
    ActionEdit m_edit;
    EditPlace m_place;
    QVariant m_before;
    QVariant m_after;
};

} // namespace actions
