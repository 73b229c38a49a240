#pragma once
// The block-script canvas: a view over one large scene whose root item holds every top-level
// stack and free comment, the main hat, the undo stack of all script edits and the zoom.

#include <QGraphicsView>
#include <QList>
#include <QPointer>
#include <QUndoStack>
#include <functional>

class BrikkaComment;
#include "KVBlockBase.h"
class QGraphicsRectItem;
class QLabel;
class QTimer;

class ScriptsPane : public QGraphicsView
{
    Q_OBJECT
public:
    explicit ScriptsPane(QWidget *parent = nullptr);
    ~ScriptsPane() override;

    static ScriptsPane *instance();
    static void requestCodeUpdate();

    // Scripts and comments ----------------------------------------------------------------
    QList<KVBlockBase *> &scripts();
    void refreshScripts();
    QList<QGraphicsItem *> comments() const { return m_comments; }
    void addToCanvas(QGraphicsItem *item);
    QGraphicsRectItem *canvasRoot() const { return m_root; }
    KVBlockBase *mainHat() const { return m_mainHat; }
    void setMainHat(KVBlockBase *hat);
    // The main hat as the fresh canvas made it, while nothing hangs below it: a loaded main
    // hat may take its place.
    bool mainHatIsDefault() const;
    void ensureSceneSize(int width, int height);
    void resetCanvas();

    // Project ----------------------------------------------------------------------------
    bool loadProject(const QByteArray &json);
    // The project JSON of the canvas. The undo history stays: the canvas is only clean once
    // the file is safely written (saveProjectFile, or markSaved by a caller that writes).
    bool saveProject(QByteArray &out);
    // Writes the project archive to path (through a temporary file); on success the undo
    // history ends and the canvas is clean. On failure the old file and the history stay.
    bool saveProjectFile(const QString &path, const QByteArray &actionJson, QString *errorText = nullptr);
    void markSaved();
    QString programName() const;
    void setProgramName(const QString &name);
    // The toolbar's program-name field; without it the name reads as "".
    std::function<QString()> programNameGetter;
    std::function<void(const QString &)> programNameSetter;
    // How failures are shown (a message box unless replaced, e.g. by tests).
    std::function<void(const QString &title, const QString &text)> reportError;
    int controllerType = 4;

    // Procedures --------------------------------------------------------------------------
    QStringList procedureNames();
    QList<KVBlockBase *> procedureDefinitions();
    KVBlockBase *findProcDef(const QString &spec);
    QList<KVBlockBase *> procedureCalls(const QString &spec, bool includeDefinition);
    void createProcedure(const QString &spec, const QStringList &argNames, const QStringList &defaults, bool atomic);

    // Comments ---------------------------------------------------------------------------
    void createComment(KVBlockBase *block, int x, int y);
    QList<BrikkaComment *> commentsOfTree(KVBlockBase *top);
    void saveCommentStates(KVBlockBase *top);
    QList<QGraphicsItem *> commentsOfBlocks(KVBlockBase *top);
    void updateComments();

    // Canvas edits with undo, for the pointer handling -----------------------------------
    // Puts a new stack on the canvas at pos as one undo step.
    void addStackWithUndo(KVBlockBase *top, const QPoint &pos);
    // Deletes a stack (taking it out of its parent block first) with its comments as one
    // undo step; undo brings it back to where it was.
    void removeStackWithUndo(KVBlockBase *block);

    // View -------------------------------------------------------------------------------
    void centerMainBlock();
    void showToolTip(const QPoint &pos, const QString &text);
    double zoom() const { return m_zoom; }
    void setZoom(double value);
    void updateAutoScroll();
    QUndoStack *undoStack() { return &m_undoStack; }

signals:
    void generateCode(int p_codeId);
    void runStatusChanged(bool p_isRunning);

public slots:
    void zoomView(int scale);
    void onToolTipTimeout();
    void onScrollTimeout();
    void onZoomButtonClicked(int p_zoomType);
    void goToNextBlock(bool param = false);
    void redo();
    void undo();

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    void setupCanvas();
    void installServices();

    QGraphicsRectItem *m_root = nullptr;
    QPointer<KVBlockBase> m_mainHat;
    QPointer<KVBlockBase> m_defaultHat;
    QList<KVBlockBase *> m_scripts;
    QList<QGraphicsItem *> m_comments;
    QUndoStack m_undoStack;
    double m_zoom = 1.0;
    QLabel *m_toolTip = nullptr;
    QTimer *m_toolTipTimer = nullptr;
    QTimer *m_scrollTimer = nullptr;
    int m_scrollDirections = 0;
    int m_nextScript = -1;
};
