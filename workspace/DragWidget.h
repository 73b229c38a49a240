#pragma once
// The floating picture that follows the pointer while a stack or a comment is dragged on the
// canvas and the item pictures it is made of.

#include <QGraphicsObject>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QWidget>

class BrikkaComment;
class KVBlockBase;
class QGraphicsItem;
class QLabel;

class DragWidget;

// The drag picture of the main window, null until the window makes it (and in windowless uses
// such as tests); the canvas pointer handling shows it during drags when it is set.
extern DragWidget *sDragWidget;

class DragWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DragWidget(QWidget *parent = nullptr);
    ~DragWidget() override;
    // The same as sDragWidget.
    static DragWidget *instance();

    void setDragItem(QGraphicsItem *item);
    void moveToGlobal(const QPoint &global);
    void hideDrag();

    static QPixmap renderItemPixmap(KVBlockBase *block, const QRectF &stackSceneRect);
    QPixmap blockPixmap(QGraphicsItem *item);
    QPixmap commentPixmap(BrikkaComment *comment);

    // Null once a dragged block or comment has been deleted in the middle of the drag.
    QGraphicsItem *dragItem() const { return m_itemIsObject && !m_itemGuard ? nullptr : m_item; }
    QRectF dragRect() const { return m_dragRect; }
    QLabel *imageLabel() const { return m_image; }
    QLabel *hintLabel() const { return m_hint; }

private:
    QGraphicsItem *m_item = nullptr;
    QPointer<QGraphicsObject> m_itemGuard;
    bool m_itemIsObject = false;
    QRectF m_dragRect;
    QLabel *m_image;
    QLabel *m_hint;
};

class ItemUtil
{
public:
    // The item with all its children as the scene draws them; with a clip (in the item's own
    // coordinates) only that part, and the blocks hanging wholly below it are not drawn.
    static QPixmap grabPixmapFromItem(QGraphicsItem *item, const QRectF &clip = QRectF());
};
