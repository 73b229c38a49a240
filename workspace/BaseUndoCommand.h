#pragma once
// The base of every command on the canvas's undo stack. Commands name blocks and comments by
// id and look them up when they run, so they survive a delete and rebuild of the object.

#include <QUndoCommand>

class BaseUndoCommand : public QUndoCommand
{
public:
    explicit BaseUndoCommand(QUndoCommand *parent = nullptr, int mergeId = -1)
        : QUndoCommand(parent), m_mergeId(mergeId) {}
    ~BaseUndoCommand() override = default;
    void undo() override { QUndoCommand::undo(); }
    void redo() override { QUndoCommand::redo(); }
    int id() const override { return m_mergeId; }
    bool mergeWith(const QUndoCommand *) override { return false; }

private:
    int m_mergeId;
};

// A user action of several commands; after its children it posts one code update and one
// palette refresh.
class UndoCommandGroup : public BaseUndoCommand
{
public:
    explicit UndoCommandGroup(QUndoCommand *parent = nullptr) : BaseUndoCommand(parent) {}
    void undo() override;
    void redo() override;
};

// Posts the code update and the palette refresh to run after the current handler.
void postScriptRefresh();
void postPaletteRefresh();
