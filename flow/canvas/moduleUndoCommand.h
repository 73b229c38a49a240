#pragma once
// The undoable edits of the canvas. Commands never hold steps: they find them by key in the
// step map and keep the element form of what they must make again.

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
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

// Where a step hangs: its parent and which of the parent's links holds it. Layout can put a
// step away from the point it snapped to (a branch head sits below its branch point), so undo
// restores the link itself rather than snapping again.
struct Attachment
{
    enum Link { Loose, Next, Left, Right };
    // The parent's key; 0 when the parent is a program root, which has none.
    int parentKey = 0;
    // The root's type id when the parent is a program root.
    int rootId = -1;
    Link link = Loose;
};

Attachment attachmentOf(const supermodule *step);

class moveCommand : public QUndoCommand
{
public:
    moveCommand(TQProgramView *view, int key, const QPointF &oldPos, const Attachment &oldAt,
                const QPointF &newPos, const Attachment &newAt);
    void undo() override { place(m_old, m_oldAt); }
    void redo() override { place(m_new, m_newAt); }

private:
    void place(const QPointF &pos, const Attachment &at);
    TQProgramView *m_view;
    int m_key;
    QPointF m_old;
    Attachment m_oldAt;
    QPointF m_new;
    Attachment m_newAt;
};

// Pastes a chain text as loose chains owned by the program shown; a text that does not parse or
// breaks the chain limits pastes nothing. Done again, it makes the same steps under the same
// keys at the same place, so that the commands pushed after it find them.
class pasteCommand : public QUndoCommand
{
public:
    pasteCommand(TQProgramView *view, double x, double y, const QString &text);
    void undo() override;
    void redo() override;

private:
    TQProgramView *m_view;
    QPointF m_at;
    QString m_text;
    // The chains the first redo made, as they were made (keys and places); empty before it.
    QString m_made;
    QPointF m_sceneAt;
    // The keys of the first step of each chain the last redo made.
    QList<int> m_headKeys;
};

// What a step's dialog edits: the attributes of its own element, without its place, its owner,
// its key and its child chains.
using StepAttributes = QMap<QString, QString>;
StepAttributes editedAttributes(supermodule *step);

// A change made in a step's dialog. Undo and redo set again only the attributes the dialog
// changed, so that whatever else the step holds (a sub-program name a call step shows) stays.
class parameterCommand : public QUndoCommand
{
public:
    // Pushed once the dialog has changed the step: the first redo finds it changed already.
    parameterCommand(TQProgramView *view, supermodule *step, const StepAttributes &before,
                     const StepAttributes &after);
    void undo() override;
    void redo() override;

private:
    void apply(const StepAttributes &from, const StepAttributes &to);
    TQProgramView *m_view;
    // The step's key, or for a program root, which has none, its type id.
    int m_key;
    int m_rootId;
    StepAttributes m_before;
    StepAttributes m_after;
    bool m_done = true;
};

} // namespace moduleUndoCommand
} // namespace flow
