#pragma once
// The table editor's undo commands. Each stores the old and the new value and only calls an
// undo target of the editor; pushing one on the stack applies it.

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

class InsertPageCommand : public ActionUndoCommand
{
public:
    InsertPageCommand(ActionUndoTarget *editor, int page, const ActionPage_t &value, QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;

private:
    ActionUndoTarget *m_editor;
    int m_page;
    ActionPage_t m_value;
};

class DeletePageCommand : public ActionUndoCommand
{
public:
    DeletePageCommand(ActionUndoTarget *editor, int page, const ActionPage_t &value, QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;

private:
    ActionUndoTarget *m_editor;
    int m_page;
    ActionPage_t m_value;
};

class UpdatePageCommand : public ActionUndoCommand
{
public:
    UpdatePageCommand(ActionUndoTarget *editor, int page, const QVariant &oldValue, const QVariant &newValue,
                      QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;

private:
    ActionUndoTarget *m_editor;
    int m_page;
    QVariant m_old;
    QVariant m_new;
};

class UpdatePagePropertiesCommand : public ActionUndoCommand
{
public:
    UpdatePagePropertiesCommand(ActionUndoTarget *editor, int page, int propertyId, const QVariant &oldValue,
                                const QVariant &newValue, QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    ActionUndoTarget *m_editor;
    int m_page;
    int m_property;
    QVariant m_old;
    QVariant m_new;
};

class InsertStepCommand : public ActionUndoCommand
{
public:
    InsertStepCommand(ActionUndoTarget *editor, int page, int step, const ActionStep_t &value,
                      QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;

private:
    ActionUndoTarget *m_editor;
    int m_page;
    int m_step;
    ActionStep_t m_value;
};

class RemoveStepCommand : public ActionUndoCommand
{
public:
    RemoveStepCommand(ActionUndoTarget *editor, int page, int step, const ActionStep_t &value,
                      QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;

private:
    ActionUndoTarget *m_editor;
    int m_page;
    int m_step;
    ActionStep_t m_value;
};

class StepMoveUpCommand : public ActionUndoCommand
{
public:
    StepMoveUpCommand(ActionUndoTarget *editor, int page, int step, QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;

private:
    ActionUndoTarget *m_editor;
    int m_page;
    int m_step;
};

class StepMoveDownCommand : public ActionUndoCommand
{
public:
    StepMoveDownCommand(ActionUndoTarget *editor, int page, int step, QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;

private:
    ActionUndoTarget *m_editor;
    int m_page;
    int m_step;
};

class UpdateStepCommand : public ActionUndoCommand
{
public:
    UpdateStepCommand(ActionUndoTarget *editor, int page, int step, int propertyId, const QVariant &oldValue,
                      const QVariant &newValue, QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;

private:
    ActionUndoTarget *m_editor;
    int m_page;
    int m_step;
    int m_property;
    QVariant m_old;
    QVariant m_new;
};

class SetServeValueCommand : public ActionUndoCommand
{
public:
    SetServeValueCommand(ActionUndoTarget *editor, int page, int step, const ActionStep_t &oldStep,
                         const ActionStep_t &newStep, QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    ActionUndoTarget *m_editor;
    int m_page;
    int m_step;
    ActionStep_t m_old;
    ActionStep_t m_new;
};

class UpdateServeCommand : public ActionUndoCommand
{
public:
    UpdateServeCommand(ActionUndoTarget *editor, int page, int step, const Serve_t &oldServe, const Serve_t &newServe,
                       QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    ActionUndoTarget *m_editor;
    int m_page;
    int m_step;
    Serve_t m_old;
    Serve_t m_new;
};

class ServeEnableCommand : public ActionUndoCommand
{
public:
    ServeEnableCommand(ActionUndoTarget *editor, int page, int step, int serveId, bool enabled,
                       QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;

private:
    ActionUndoTarget *m_editor;
    int m_page;
    int m_step;
    int m_serveId;
    bool m_enabled;
};

} // namespace actions
