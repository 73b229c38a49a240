#include "actions/ActionUndoCommands.h"

#include "actions/ActionUndoTarget.h"

namespace actions {

InsertPageCommand::InsertPageCommand(ActionUndoTarget *editor, int page, const ActionPage_t &value,
                                     QUndoCommand *parent)
    : ActionUndoCommand(QStringLiteral("action_insertpage"), -1, parent), m_editor(editor), m_page(page),
      m_value(value)
{
}
void InsertPageCommand::redo() { m_editor->insertPage(m_page, m_value); }
void InsertPageCommand::undo() { m_editor->removePage(m_page); }

DeletePageCommand::DeletePageCommand(ActionUndoTarget *editor, int page, const ActionPage_t &value,
                                     QUndoCommand *parent)
    : ActionUndoCommand(QStringLiteral("action_delpage"), -1, parent), m_editor(editor), m_page(page),
      m_value(value)
{
}
void DeletePageCommand::redo() { m_editor->removePage(m_page); }
void DeletePageCommand::undo() { m_editor->insertPage(m_page, m_value); }

UpdatePageCommand::UpdatePageCommand(ActionUndoTarget *editor, int page, const QVariant &oldValue,
                                     const QVariant &newValue, QUndoCommand *parent)
    : ActionUndoCommand(QStringLiteral("action_updatepage"), kMergePage, parent), m_editor(editor), m_page(page),
      m_old(oldValue), m_new(newValue)
{
}
void UpdatePageCommand::redo() { m_editor->updatePage(m_page, m_new); }
void UpdatePageCommand::undo() { m_editor->updatePage(m_page, m_old); }

UpdatePagePropertiesCommand::UpdatePagePropertiesCommand(ActionUndoTarget *editor, int page, int propertyId,
                                                         const QVariant &oldValue, const QVariant &newValue,
                                                         QUndoCommand *parent)
    : ActionUndoCommand(QStringLiteral("action_pageproperty"), kMergePage, parent), m_editor(editor), m_page(page),
      m_property(propertyId), m_old(oldValue), m_new(newValue)
{
}
void UpdatePagePropertiesCommand::redo() { m_editor->updatePageProperties(m_page, m_property, m_new); }
void UpdatePagePropertiesCommand::undo() { m_editor->updatePageProperties(m_page, m_property, m_old); }
bool UpdatePagePropertiesCommand::mergeWith(const QUndoCommand *other)
{
    // UpdatePageCommand shares the merge id but is never absorbed.
    const auto *o = dynamic_cast<const UpdatePagePropertiesCommand *>(other);
    if (!o || o->m_page != m_page || o->m_property != m_property)
        return false;
    m_new = o->m_new;
    return true;
}

InsertStepCommand::InsertStepCommand(ActionUndoTarget *editor, int page, int step, const ActionStep_t &value,
                                     QUndoCommand *parent)
    : ActionUndoCommand(QStringLiteral("action_insertstep"), -1, parent), m_editor(editor), m_page(page),
      m_step(step), m_value(value)
{
}
void InsertStepCommand::redo() { m_editor->insertStep(m_page, m_step, m_value); }
void InsertStepCommand::undo() { m_editor->removeStep(m_page, m_step); }

RemoveStepCommand::RemoveStepCommand(ActionUndoTarget *editor, int page, int step, const ActionStep_t &value,
                                     QUndoCommand *parent)
    : ActionUndoCommand(QStringLiteral("action_removestep"), -1, parent), m_editor(editor), m_page(page),
      m_step(step), m_value(value)
{
}
void RemoveStepCommand::redo() { m_editor->removeStep(m_page, m_step); }
void RemoveStepCommand::undo() { m_editor->insertStep(m_page, m_step, m_value); }

StepMoveUpCommand::StepMoveUpCommand(ActionUndoTarget *editor, int page, int step, QUndoCommand *parent)
    : ActionUndoCommand(QStringLiteral("action_stepup"), -1, parent), m_editor(editor), m_page(page), m_step(step)
{
}
void StepMoveUpCommand::redo() { m_editor->stepMoveUp(m_page, m_step); }
void StepMoveUpCommand::undo() { m_editor->stepMoveDown(m_page, m_step - 1); }

StepMoveDownCommand::StepMoveDownCommand(ActionUndoTarget *editor, int page, int step, QUndoCommand *parent)
    : ActionUndoCommand(QStringLiteral("action_stepdown"), -1, parent), m_editor(editor), m_page(page), m_step(step)
{
}
void StepMoveDownCommand::redo() { m_editor->stepMoveDown(m_page, m_step); }
void StepMoveDownCommand::undo() { m_editor->stepMoveUp(m_page, m_step + 1); }

UpdateStepCommand::UpdateStepCommand(ActionUndoTarget *editor, int page, int step, int propertyId,
                                     const QVariant &oldValue, const QVariant &newValue, QUndoCommand *parent)
    : ActionUndoCommand(QStringLiteral("action_updatestep"), -1, parent), m_editor(editor), m_page(page),
      m_step(step), m_property(propertyId), m_old(oldValue), m_new(newValue)
{
}
void UpdateStepCommand::redo() { m_editor->updateStepProperties(m_page, m_step, m_property, m_new); }
void UpdateStepCommand::undo() { m_editor->updateStepProperties(m_page, m_step, m_property, m_old); }

SetServeValueCommand::SetServeValueCommand(ActionUndoTarget *editor, int page, int step, const ActionStep_t &oldStep,
                                           const ActionStep_t &newStep, QUndoCommand *parent)
    : ActionUndoCommand(QStringLiteral("action_setserves"), kMergeServeList, parent), m_editor(editor),
      m_page(page), m_step(step), m_old(oldStep), m_new(newStep)
{
}
void SetServeValueCommand::redo() { m_editor->setAllServeValue(m_page, m_step, m_new); }
void SetServeValueCommand::undo() { m_editor->setAllServeValue(m_page, m_step, m_old); }
bool SetServeValueCommand::mergeWith(const QUndoCommand *other)
{
    const auto *o = dynamic_cast<const SetServeValueCommand *>(other);
    if (!o || o->m_page != m_page || o->m_step != m_step)
        return false;
    m_new = o->m_new;
    return true;
}

UpdateServeCommand::UpdateServeCommand(ActionUndoTarget *editor, int page, int step, const Serve_t &oldServe,
                                       const Serve_t &newServe, QUndoCommand *parent)
    : ActionUndoCommand(QStringLiteral("action_updateserve"), kMergeServe, parent), m_editor(editor), m_page(page),
      m_step(step), m_old(oldServe), m_new(newServe)
{
}
void UpdateServeCommand::redo() { m_editor->setServeValue(m_page, m_step, m_new); }
void UpdateServeCommand::undo() { m_editor->setServeValue(m_page, m_step, m_old); }
bool UpdateServeCommand::mergeWith(const QUndoCommand *other)
{
    const auto *o = dynamic_cast<const UpdateServeCommand *>(other);
    if (!o || o->m_page != m_page || o->m_step != m_step || o->m_new.Id != m_new.Id)
        return false;
    m_new.Value = o->m_new.Value;
    return true;
}

ServeEnableCommand::ServeEnableCommand(ActionUndoTarget *editor, int page, int step, int serveId, bool enabled,
                                       QUndoCommand *parent)
    : ActionUndoCommand(QStringLiteral("action_serveenable"), -1, parent), m_editor(editor), m_page(page),
      m_step(step), m_serveId(serveId), m_enabled(enabled)
{
}
void ServeEnableCommand::redo() { m_editor->setServeEnable(m_page, m_step, m_serveId, m_enabled); }
void ServeEnableCommand::undo() { m_editor->setServeEnable(m_page, m_step, m_serveId, !m_enabled); }

} // namespace actions
