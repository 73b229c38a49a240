#pragma once
// The flowchart canvas: shows one program, takes the mouse, key and drop input, and keeps one
// undo stack per program.

#include "flow/canvas/moduleUndoCommand.h"

#include <QClipboard>
#include <QGraphicsView>
#include <QMap>
#include <QPointF>

class QAction;
class QMenu;
class QUndoStack;

namespace flow {

class mainModule;
class supermodule;
class tqprogramscene;

class TQProgramView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit TQProgramView(QWidget *parent = nullptr);
    ~TQProgramView() override;

    tqprogramscene *programScene() const { return m_scene; }
    mainModule *mainStep() const { return m_main; }
    QMenu *contextMenu() const { return m_menu; }

    void addStepWithUndo(double x, double y, int typeId);
    void deleteWithUndo(supermodule *step);
    // Opens the step's dialog: a change made there is one undo step and marks the project; a
    // dialog cancelled, or closed with nothing changed, leaves both alone.
    void editWithUndo(supermodule *step);
    // Ctrl+Z (false) and Ctrl+Y (true) on the program shown; a step taken marks the project.
    void undoOrRedo(bool redo);
    // The direct removal the commands use: unlinks the step and deletes its whole tree.
    void deleteStep(supermodule *step);
    supermodule *currentRoot() const;
    int currentProgramId() const;
    QUndoStack *currentUndoStack();
    void layoutTasks();
    void clearCanvas();
    void resetProgramModel();
    // Renames sub-program id: its table entry, its head and every step that calls it.
    void setSubProgramName(int id, const QString &name);
    // The undo stack of a program, none when it has none yet.
    QUndoStack *undoStackOf(int programId) const { return m_undoStacks.value(programId, nullptr); }

    // The clipboard form of the chain from a step on: an empty "basenode" for none.
    static QString chainDocument(supermodule *step);
    static const QString kClipboardFormat;
    // Pastes the clipboard's chain at the cursor (true) or where the context menu opened.
    void pasteAt(bool atCursor);
    void showCopyMark();
    // OnSwitchProgram for a caller that knows every chain head on the canvas: finding them in
    // the scene sorts all its items, which costs more than the switch itself in a large chart.
    void showProgram(int id, const QList<supermodule *> &heads);
    // Sets the range the canvas scrolls over: the chart shown with room to drop past each of
    // its edges, what the canvas shows now, and never less than the least range. `grown`: the
    // chart went past the range held, and is given room to grow on.
    void fitScrollRange(bool grown);

public slots:
    // Makes the sub-program of the lowest free id, named in the name dialog, and shows it.
    void OnNewSub();
    // Deletes the sub-program shown, unless a call step still calls it, and shows the main program.
    void OnDelSub();
    void OnSwitchProgram(int id);
    void OnDelItem();
    void OnCopy();
    void OnPaste();
    void OnCopyAndPaste();
    void OnUndoCopy();
    void OnClipboardChanged(QClipboard::Mode mode);

signals:
    void mouseSignal(int type);
    void moduleUpdateSignal();
    // A project file dropped on the canvas, for the main window to open.
    void projectFileDropped(const QString &path);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    supermodule *stepAt(const QPointF &scenePos) const;
    void reportDragPosition();
    qreal dragCentreX() const;
    void hideCopyMark();

    tqprogramscene *m_scene = nullptr;
    mainModule *m_main = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_copyAction = nullptr;
    QAction *m_pasteAction = nullptr;
    QAction *m_copyPasteAction = nullptr;
    QAction *m_cancelCopyAction = nullptr;
    QAction *m_deleteAction = nullptr;
    bool m_dragging = false;
    // The drag left part of the pressed step's chain where it stood (layoutNextWithin).
    bool m_tailLeftOut = false;
    QPointF m_lastScenePos;
    QPointF m_pressGlobalPos;
    QPointF m_pressStepPos;
    moduleUndoCommand::Attachment m_pressAttachment;
    QPointF m_menuScenePos;
    QPoint m_menuGlobalPos;
    bool m_ownCopy = false;
    QMap<int, QUndoStack *> m_undoStacks;
    // The canvas's size and scale the scroll range was last fitted for.
    QSize m_fittedSize;
    qreal m_fittedScale = 0;
    bool m_fitQueued = false;
};

extern TQProgramView *currentProgramView;

} // namespace flow
