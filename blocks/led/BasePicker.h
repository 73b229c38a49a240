#pragma once
// A rounded in-scene panel with a clipped grid of cells that scrolls with a vertical scroll
// bar, the mouse wheel and a drag anywhere on the panel. Subclasses make the cells and decide
// what a click on one does.

#include <QColor>
#include <QGraphicsObject>
#include <QList>
#include <QPointF>
#include <QSizeF>

class QGraphicsRectItem;
class QGraphicsProxyWidget;
class QScrollBar;

class BasePicker : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit BasePicker(const QColor &background, QGraphicsItem *parent = nullptr);
    ~BasePicker() override;

    // Makes the cells as children of viewport, places them, appends them to items and returns
    // how many there are.
    virtual int createItems() = 0;
    // Builds the viewport and the scroll bar and calls createItems; once, after columns and size.
    void buildContent();

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    const QList<QGraphicsItem *> &cells() const { return items; }
    QScrollBar *scrollBar() const { return m_scrollBar; }
    QGraphicsRectItem *viewportItem() const { return viewport; }
    QGraphicsProxyWidget *scrollBarProxy() const { return m_scrollProxy; }
    QSizeF size() const { return m_size; }

public slots:
    void doMove(int yValue);
    void moveTo(int yValue);
    void onScrollBarValueChanged(int value);
    void setScrollValueSilently(int value);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;

    // Whether a release at pos ends a click rather than a drag.
    bool isClick(const QPointF &releasePos) const;

    int columns = 3;
    QSizeF m_size = QSizeF(100, 100);
    QList<QGraphicsItem *> items;
    QColor background;
    QPointF pressPos;
    QPointF lastPos;
    QGraphicsRectItem *viewport = nullptr;
    int lastScrollValue = 0;
    QScrollBar *m_scrollBar = nullptr;
    QGraphicsProxyWidget *m_scrollProxy = nullptr;

private:
    void syncScrollBar();
};
