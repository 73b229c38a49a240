#pragma once
// The floating picture that follows the pointer while a stack or a comment is dragged on the
// canvas, the item pictures it is made of, and a wrapping left-to-right layout.

#include <QLayout>
#include <QGraphicsObject>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QStyle>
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
    // The item with all its children as the scene draws them.
    static QPixmap grabPixmapFromItem(QGraphicsItem *item);
};

class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(QWidget *parent, int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int horizontalSpacing() const;
    int verticalSpacing() const;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;
    QSize sizeHint() const override;
    QLayoutItem *takeAt(int index) override;

private:
    int doLayout(const QRect &rect, bool testOnly) const;
    int smartSpacing(QStyle::PixelMetric pm) const;

    QList<QLayoutItem *> m_items;
    int m_hSpace;
    int m_vSpace;
};
