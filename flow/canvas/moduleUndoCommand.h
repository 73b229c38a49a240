#pragma once
// The undoable edits of the canvas. Commands never hold steps: they find them by key in the
// step map and keep the element form of what they must make again.

#include <QDomDocument>
#include <QDomElement>
#include <QPointF>
#include <QUndoCommand>

namespace flow {

class TQProgramView;
class supermodule;

namespace moduleUndoCommand {

class addCommand : public QUndoCommand
{
public:
    addCommand(TQProgramView *view, double dropX, double dropY, int typeId, int key);
    void undo() override;
    void redo() override;

private:
    TQProgramView *m_view;
    QPointF m_drop;
    int m_typeId;
    int m_key;
};

class deleteCommand : public QUndoCommand
{
public:
    deleteCommand(TQProgramView *view, int key, const QDomElement &node, double restoreX,
                  double restoreY);
    void undo() override;
    void redo() override;

private:
    TQProgramView *m_view;
    int m_key;
    QDomDocument m_doc;
    QDomElement m_node;
    QPointF m_restore;
};

class moveCommand : public QUndoCommand
{
public:
    moveCommand(int key, double oldX, double oldY, double newX, double newY);
    void undo() override { place(m_old); }
    void redo() override { place(m_new); }

private:
    void place(const QPointF &pos);
    int m_key;
    QPointF m_old;
    QPointF m_new;
};

} // namespace moduleUndoCommand
} // namespace flow
