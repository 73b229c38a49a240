#pragma once
// The open block project under the canvas: the scene whose root item holds every top-level
// stack and free comment, the main hat, the undo stack of all script edits, the program name,
// the controller type and the action editor's document. Views (the canvas, the palette, the
// main window) listen to its signals; undo commands, variables, sub-tasks and the project
// reader are handed it.

#include "workspace/ProjectError.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QUndoStack>

class BrikkaComment;
class KVBlockBase;
class QGraphicsItem;
class QGraphicsRectItem;
class QGraphicsScene;
class QUndoCommand;

class ScriptModel : public QObject
{
    Q_OBJECT
public:
    explicit ScriptModel(QObject *parent = nullptr);
    ~ScriptModel() override;

    // The model of the scene an item is on (its own scene, or one attached to it), or null.
    static ScriptModel *of(const QGraphicsItem *item);
    // Makes the items of another scene (the palette's) act on this model's project.
    void attachScene(QGraphicsScene *scene);

    QGraphicsScene *scene() const { return m_scene; }
    QGraphicsRectItem *root() const { return m_root; }

    // Empties the project: no history, no scripts but a fresh main hat at hatPos, the default
    // program name, no action document; the project is unmodified afterwards.
    void reset(const QPointF &hatPos);

    // Scripts and comments ----------------------------------------------------------------
    QList<KVBlockBase *> &scripts();
    void refresh();
    QList<QGraphicsItem *> comments() const { return m_comments; }
    void add(QGraphicsItem *item);
    KVBlockBase *mainHat() const;
    void setMainHat(KVBlockBase *hat);
    // The main hat as reset made it, while nothing hangs below it: a loaded main hat may take
    // its place.
    bool mainHatIsDefault() const;
    // The drop preview of the pointer handling: on the root, but never one of the scripts.
    void setPreviewBlock(KVBlockBase *block);
    // Grows the scene rectangle (0, 0, w, h) to at least width x height, each side kept within
    // the least scene and the largest canvas; it never shrinks.
    void ensureSceneSize(int width, int height);
    // The scene rectangle of every stack (the drop preview aside) and comment shown.
    QRectF contentRect() const;
    // The room the scene keeps right of and below what it holds, to scroll the last block into
    // sight and drop under it; the canvas sets it from what it shows (never below the least).
    void setDropRoom(const QSizeF &room);
    // Grows the scene to hold what it shows with the drop room past it, after a project is
    // opened. It walks every block: a step of the history holds only what it touched.
    void holdContent();
    // What a step of the history under way placed, moved, lengthened or widened: the stack that
    // holds the block of that id once the step is done (what it joined, or what it was left
    // as), or the comment of that id. When the step is done the scene grows to hold those and
    // the comments on those stacks, so that a step costs what it touched, not the canvas.
    void touchStackOf(const QString &blockId);
    void touchComment(const QString &commentId);

    // Procedures --------------------------------------------------------------------------
    QStringList procedureNames();
    QList<KVBlockBase *> procedureDefinitions();
    KVBlockBase *findProcDef(const QString &spec);
    QList<KVBlockBase *> procedureCalls(const QString &spec, bool includeDefinition);
    // A new custom block's definition, as one undo step: near the top left of the scene area
    // (what the user sees of the canvas), where no stack lies if the area has room for it.
    KVBlockBase *createProcedure(const QString &spec, const QStringList &argNames, const QStringList &defaults,
                                 bool atomic, const QRectF &area);

    // Comments ---------------------------------------------------------------------------
    void createComment(KVBlockBase *block, int x, int y);
    QList<BrikkaComment *> commentsOfTree(KVBlockBase *top);
    void saveCommentStates(KVBlockBase *top);
    QList<QGraphicsItem *> commentsOfBlocks(KVBlockBase *top);
    void updateComments();

    // Edits with undo --------------------------------------------------------------------
    QUndoStack *undoStack() { return &m_undoStack; }
    void push(QUndoCommand *command) { m_undoStack.push(command); }
    void undo();
    void redo();
    // Puts a new stack on the canvas at pos as one undo step.
    void addStackWithUndo(KVBlockBase *top, const QPoint &pos);
    // Deletes a stack (taking it out of its parent block first) with its comments as one
    // undo step; undo brings it back to where it was.
    void removeStackWithUndo(KVBlockBase *block);

    // Project ----------------------------------------------------------------------------
    QString programName() const { return m_programName; }
    // A name that differs from the current one is a change to what is saved, unless it only
    // follows what a view can show (markChange false).
    void setProgramName(const QString &name, bool markChange = true);
    int controllerType() const { return m_controllerType; }
    void setControllerType(int type) { m_controllerType = type; }
    // The action editor's document exactly as the opened file held it; written back on save.
    QByteArray actionData() const { return m_actionData; }
    void setActionData(const QByteArray &bytes) { m_actionData = bytes; }

    // The project JSON of the scripts, comments, variables and settings (the file's program
    // entry). Taken on the GUI thread: a live run works on this copy, never on scene items.
    QJsonObject snapshot();
    QByteArray saveProject();
    // Replaces nothing on failure; on success the scripts of the document join the canvas
    // (the untouched main hat gives way to the document's) and the history starts afresh.
    ProjectError applyProject(const QJsonObject &document);
    // Parses and applies the project JSON bytes.
    ProjectError loadProject(const QByteArray &bytes);
    // The project object holding the stack from block down as its only script, with its
    // comments.
    QJsonObject projectOfStack(KVBlockBase *block);

    // Modified state: the undo stack away from its clean state, or a change that is not an
    // undo command since the last save.
    bool isModified() const;
    void markModified();
    // The project is safely written: the current step of the history is the saved one.
    void markSaved();

    // Asks the views to regenerate the code and to refresh the palette.
    void requestCodeUpdate();
    void requestPaletteRefresh();

signals:
    void codeUpdateRequested();
    void paletteRefreshRequested();
    void programNameChanged(const QString &name);
    void modifiedChanged(bool modified);
    // Asks the views to bring the item into sight.
    void revealRequested(QGraphicsItem *item);
    // A stack was put on the canvas by an edit, its undo or a load (a drag preview is none):
    // the canvas ties its debug and chart blocks to their panels.
    void stackPlaced(KVBlockBase *top);

private:
    void setChangedOutsideUndo(bool changed);
    // The end of a step of the history: the scene holds what the step touched.
    void holdTouched();
    // Grows the scene so that box lies in it with the drop room past it.
    void holdBox(const QRectF &box);
    // A stack on the root that is shown, the drop preview aside.
    bool isShownStack(const KVBlockBase *top) const;
    // The scene rectangle of each stack on the root that is shown, the drop preview aside.
    QList<QRectF> shownStackRects() const;
    // The top-left point in area of a rectangle of that size that keeps clear of every stack.
    QPointF freeSpot(const QRectF &area, const QSizeF &size) const;

    QGraphicsScene *m_scene = nullptr;
    QGraphicsRectItem *m_root = nullptr;
    QPointer<KVBlockBase> m_mainHat;
    QPointer<KVBlockBase> m_defaultHat;
    QPointer<KVBlockBase> m_preview;
    QList<KVBlockBase *> m_scripts;
    QList<QGraphicsItem *> m_comments;
    QUndoStack m_undoStack;
    QString m_programName;
    int m_controllerType = 4;
    QByteArray m_actionData;
    static constexpr qreal kLeastDropRoom = 100;
    QSizeF m_dropRoom = QSizeF(kLeastDropRoom, kLeastDropRoom);
    QSet<QString> m_touchedBlocks;
    QSet<QString> m_touchedComments;
    bool m_changedOutsideUndo = false;
    bool m_lastModified = false;
};
