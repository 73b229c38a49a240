#pragma once
// What a script canvas does for the blocks on it: its view and root, tool tips, the code
// preview, comments, the in-scene pickers and the undo steps of edits made inside blocks and
// block menus. Each
// canvas makes one and installs it; when the canvas goes away, blocks find no canvas.

#include "blocks/BlockCanvas.h"
#include "blocks/BlockEdits.h"
#include "blocks/led/PickerCanvas.h"

#include <QPointer>

class ScriptsPane;

class CanvasBlockHost : public BlockCanvas, public BlockEdits, public PickerCanvas
{
public:
    explicit CanvasBlockHost(ScriptsPane *canvas);
    // Puts back "no canvas" when this host is still the installed one.
    ~CanvasBlockHost() override;
    void install();

    // BlockCanvas and PickerCanvas
    QGraphicsView *view() override;
    void addToCanvas(QGraphicsItem *item) override;
    bool addPopup(QGraphicsItem *item) override;
    void keepPopupInView(QGraphicsItem *item, int rightMargin, int bottomMargin) override;
    void showToolTip(const QPoint &viewPoint, const QString &text) override;
    void requestCodeUpdate() override;
    void markEventHandled() override;
    bool isAttachedComment(QGraphicsItem *item, KVBlockBase *block) override;
    void updateCommentLink(QGraphicsItem *comment) override;
    QObject *makeZoomAnimation(KVBlockBase *block) override;
    void startZoomAnimation(QObject *animation) override;
    void stopZoomAnimation(QObject *animation) override;

    // BlockEdits
    void recordArgTextEdit(const QString &blockId, int argIndex, const QString &newText, int newPos,
                           const QString &oldText, int oldPos) override;
    void recordCodeEdit(const QString &blockId, const QString &oldText, int oldPos, const QString &newText,
                        int newPos) override;
    void recordCodeResize(const QString &blockId, const QSizeF &oldSize, const QSizeF &newSize) override;
    void undo() override;
    void redo() override;
    void pushArgEdit(const QString &blockId, int argIndex, const QString &newValue,
                     const QString &oldValue) override;
    void pushMediaEdit(const QString &blockId, const QString &oldValue, const QString &oldCompanion,
                       const QString &companionMenu, const QString &newValue, const QString &newCompanion,
                       int argIndex) override;
    void deleteStack(KVBlockBase *block) override;
    void createComment(KVBlockBase *block, const QPointF &scenePos) override;
    QJsonObject projectOfStack(KVBlockBase *block) override;
    int pasteProject(const QJsonObject &project) override;

private:
    QPointer<ScriptsPane> m_canvas;
};
