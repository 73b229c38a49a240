/*
 * Joins a row's child items to the menu that owns it: the menu reads the row's width, sets its
 * size and gets its value back on a mouse release.
 */
#pragma once
// One row of an in-scene menu: a label, an optional tick and its background.

#include <QColor>
#include <QGraphicsObject>

class Menu;
class QGraphicsLabel;
class QGraphicsPolygonItem;

class MenuItem : public QGraphicsObject
{
    Q_OBJECT
public:
    MenuItem(Menu *owner, const QString &text, const QString &value, bool enabled, QGraphicsItem *parent = nullptr);

    void setSize(int width, int minHeight);
    void setHovered(bool hovered);
    void setTicked(bool ticked);
    void restyle();

    QRectF boundingRect() const override;
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

    // Leaves room for the tick, which starts at 6 and is 12.5 wide: it ends at 18.5, short of the
    // label at 22.
    int leftMargin = 22;
    int rightMargin = 10;
    QColor tickColor = QColor(240, 240, 240);
    // May be null: the row is then grey and a release chooses nothing.
    Menu *owner = nullptr;
    QGraphicsLabel *label = nullptr;
    QGraphicsPolygonItem *tick = nullptr;
    QString value;
    QGraphicsPolygonItem *background = nullptr;
    int width = 0;
    int height = 0;
    bool enabled = true;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void applyColors(bool hovered);
};
