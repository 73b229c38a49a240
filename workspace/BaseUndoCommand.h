#pragma once
// The base of every command on the canvas's undo stack. Commands name blocks and comments by
// id and look them up when they run, so they survive a delete and rebuild of the object; the
// script model they edit is handed to them.

#include <QString>
#include <QUndoCommand>

#include <initializer_list>

class ScriptModel;

class BaseUndoCommand : public QUndoCommand
{
public:
    explicit BaseUndoCommand(ScriptModel *model, QUndoCommand *parent = nullptr, int mergeId = -1)
        : QUndoCommand(parent), m_model(model), m_mergeId(mergeId) {}
    ~BaseUndoCommand() override = default;
    void undo() override { QUndoCommand::undo(); }
    void redo() override { QUndoCommand::redo(); }
    int id() const override { return m_mergeId; }
    bool mergeWith(const QUndoCommand *) override { return false; }

protected:
    ScriptModel *model() const { return m_model; }
    // Names the blocks whose stacks this step placed, moved, lengthened or widened, for the
    // scene to hold them when the step is done (ScriptModel::touchStackOf).
    void touchStacksOf(std::initializer_list<QString> blockIds) const;

private:
    ScriptModel *m_model;
    int m_mergeId;
};

// A user action of several commands; after its children it posts one code update and one
// palette refresh.
class UndoCommandGroup : public BaseUndoCommand
{
public:
    explicit UndoCommandGroup(ScriptModel *model, QUndoCommand *parent = nullptr) : BaseUndoCommand(model, parent) {}
    void undo() override;
    void redo() override;
};

// Posts the code update and the palette refresh of the model to run after the current handler.
void postScriptRefresh(ScriptModel *model);
