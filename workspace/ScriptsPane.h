#pragma once
// The block-script canvas: the view of a script model (the scene whose root item holds every
// top-level stack and free comment, the main hat, the undo stack), with the pointer handling,
// the zoom and the live run.

#include <QGraphicsView>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QUndoStack>
#include <memory>

class BlockArgBase;
class BrikkaComment;
class CanvasBlockHost;
class DragBackdrop;
#include "blocks/KVBlockBase.h"
namespace eventhandle {
class EventHandle;
class MouseEvent;
} // namespace eventhandle
class LiveRunThread;
class ScriptModel;
class ScriptRunner;
class QGraphicsRectItem;
class QLabel;
class QMouseEvent;
class QTimer;

class ScriptsPane : public QGraphicsView
{
    Q_OBJECT
public:
    explicit ScriptsPane(QWidget *parent = nullptr);
    ~ScriptsPane() override;

    // The last canvas made: where the live run posts the values of its threads.
    static ScriptsPane *instance();

    // The project this canvas shows; it lives as long as the canvas.
    ScriptModel *model() const { return m_model; }

    // Scripts and comments of the model ----------------------------------------------------
    QList<KVBlockBase *> &scripts();
    void refreshScripts();
    QList<QGraphicsItem *> comments() const;
    void addToCanvas(QGraphicsItem *item);
    QGraphicsRectItem *canvasRoot() const;
    KVBlockBase *mainHat() const;
    void setMainHat(KVBlockBase *hat);
    bool mainHatIsDefault() const;
    void ensureSceneSize(int width, int height);
    // Empties the project (a fresh main hat at the top of the view).
    void resetCanvas();

    // Project ----------------------------------------------------------------------------
    // The project JSON of the canvas. The undo history stays: the project is only clean once
    // the file is safely written.
    bool saveProject(QByteArray &out);
    QString programName() const;
    // The program text of the scripts: C for code id 1 (what a download builds), "" otherwise.
    QString sourceCode(int codeId);
    void setProgramName(const QString &name);

    // Procedures --------------------------------------------------------------------------
    QStringList procedureNames();
    QList<KVBlockBase *> procedureDefinitions();
    KVBlockBase *findProcDef(const QString &spec);
    QList<KVBlockBase *> procedureCalls(const QString &spec, bool includeDefinition);
    // A new custom block's definition, as one undo step, near the top left of what the view
    // shows, clear of the stacks there and of covered (a part of the viewport that a page lying
    // over the canvas hides), and scrolled into sight.
    KVBlockBase *createProcedure(const QString &spec, const QStringList &argNames, const QStringList &defaults,
                                 bool atomic, const QRect &covered = QRect());

    // Comments ---------------------------------------------------------------------------
    void createComment(KVBlockBase *block, int x, int y);
    QList<BrikkaComment *> commentsOfTree(KVBlockBase *top);
    void saveCommentStates(KVBlockBase *top);
    QList<QGraphicsItem *> commentsOfBlocks(KVBlockBase *top);
    void updateComments();

    // Canvas edits with undo, for the pointer handling -----------------------------------
    void addStackWithUndo(KVBlockBase *top, const QPoint &pos);
    void removeStackWithUndo(KVBlockBase *block);

    // Pointer handling -------------------------------------------------------------------
    eventhandle::EventHandle *eventHandle() const { return m_eventHandle; }
    // The drop preview; it sits on the canvas root but is never one of the scripts.
    KVBlockBase *feedbackBlock() const;
    // Entry of the block palette. newBlock is a fresh stack made from a palette row (not yet on
    // the canvas, or already added to it); scenePos is the canvas scene point for its top-left
    // corner (keep the grab offset: press scene point + block pos - palette press point);
    // pressGlobal is the screen point of the press. The block goes on the canvas there, marked
    // new, and the canvas's pointer handling takes over as if the block had been pressed there.
    // Then hand the palette's moves and its release to forwardMove and forwardRelease
    // (QMouseEvents with the left button; only their global position is read). The drop puts
    // the block at the release point and records one undo group (create, move, insert); a new
    // block dropped back on the palette is discarded without an undo step, since the canvas
    // never had it.
    void startPaletteDrag(KVBlockBase *newBlock, const QPointF &scenePos, const QPoint &pressGlobal);
    void forwardPress(eventhandle::MouseEvent &event);
    void forwardMove(eventhandle::MouseEvent &event);
    void forwardRelease(eventhandle::MouseEvent &event);
    // The widget whose area is the trash: a stack whose drag rectangle touches it is deleted on
    // release. Unset: nothing is deleted by dropping.
    QPointer<QWidget> paletteWidget;
    void forwardMove(QMouseEvent *event);
    void forwardRelease(QMouseEvent *event);
    // Runs the LED picture editor for the block's "l" slot, modally, once the current pointer
    // handler has returned.
    void execLedMatrixEditor(KVBlockBase *block, BlockArgBase *slot);

    // Clipboard --------------------------------------------------------------------------
    // The project object holding the stack from block down as its only script, with its comments.
    QJsonObject projectOfStack(KVBlockBase *block);
    // Puts every script of a copied project on the canvas with fresh ids, the first under the
    // mouse cursor and the others at their offsets from it, as one undo step. Returns the
    // project reader's code (0 read; 1, 2 or 3 refused and nothing changed).
    int pasteProject(const QJsonObject &project);

    // Live run (ScriptRunner.cpp) --------------------------------------------------------
    // One interpreter thread per runnable hat; stopScripts waits for all of them.
    void runScripts();
    void stopScripts();
    void removeThread(LiveRunThread *thread);
    ScriptRunner *runner();
    // Names a debugger or chart block uniquely and ties it to its panel.
    void setupDebugListener(KVBlockBase *block);
    void setupDebugListeners();

    // View -------------------------------------------------------------------------------
    void centerMainBlock();
    // Scrolls to the scripts and comments (ScriptModel::contentRect): their bounding box from
    // its top-left corner, centred across the view when it is narrower. An opened project and
    // the zoom reset show the work instead of wherever the view stood.
    void showScripts();
    void showToolTip(const QPoint &pos, const QString &text);
    double zoom() const { return m_zoom; }
    void setZoom(double value);
    void updateAutoScroll();
    QUndoStack *undoStack();

signals:
    void generateCode(int p_codeId);
    void runStatusChanged(bool p_isRunning);
    // The trash picture of the palette during a drag of the pointer handling: shown at each
    // move (open while the stack is over the palette), hidden on release.
    void trashShown(bool open);
    void trashHidden();

public slots:
    void zoomView(int scale);
    void onToolTipTimeout();
    void onScrollTimeout();
    void onZoomButtonClicked(int p_zoomType);
    void goToNextBlock(bool param = false);
    void onSymbolPickerItemClicked();
    void onEmotionPickerItemClicked();
    void redo();
    void undo();
    void OnThreadEnd();
    void onBlockargChanged(BlockArgBase *p_arg, int p_index);
    void onBlockDestroyed(KVBlockBase *p_block);

protected:
    bool event(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void setupCanvas();
    void installServices();
    void updateDropRoom();

    ScriptModel *m_model = nullptr;
    std::unique_ptr<CanvasBlockHost> m_blockHost;
    std::unique_ptr<DragBackdrop> m_backdrop;
    double m_zoom = 1.0;
    QLabel *m_toolTip = nullptr;
    QTimer *m_toolTipTimer = nullptr;
    QTimer *m_scrollTimer = nullptr;
    int m_scrollDirections = 0;
    int m_nextScript = -1;
    eventhandle::EventHandle *m_eventHandle = nullptr;
    bool m_pressed = false;
    bool m_released = false;
    bool m_moved = false;
    QPoint m_pressScreenPos;
};
