#pragma once
// The popup list shown inside the scene of a view: block context menus and slot drop-downs.
// A menu closes when a row is chosen, when another menu opens in its view, or on dismissAll.
// Closing takes it out of the scene and deletes it later, since closing usually starts in
// the event handler of one of its own rows.

#include <QColor>
#include <QGraphicsObject>
#include <QList>
#include <functional>

class MenuItem;
class QGraphicsPolygonItem;
class QGraphicsView;
class RoundedRectItem;

class Menu : public QGraphicsObject
{
    Q_OBJECT
public:
    Menu(std::function<void(const QString &)> onSelect, const QString &name, const QColor &colour, int rowHeight,
         QGraphicsItem *parent = nullptr);

    void addItem(const QString &text, const QString &value = QString(), bool enabled = true, bool ticked = false);
    void setColor(const QColor &colour);
    // Shows the menu at the scene point; a menu without rows is not shown and is disposed of.
    void popup(QGraphicsView *view, int x, int y);
    static void dismissAll(QWidget *view);
    // The menus open in the view, in the order they were shown.
    static QList<Menu *> openMenus(QWidget *view);
    void onItemSelected(const QString &value);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void layout(QGraphicsView *view);
    void scrollBy(int delta);
    bool lastRowShown() const;

    std::function<void(const QString &)> selectionCallback;
    std::function<void()> closeCallback;
    int minWidth = 0;
    int rowHeight = 0;
    QColor color;
    QString name;
    QList<MenuItem *> rows;
    int firstVisibleRow = 0;
    int maxHeight = 0;
    int contentHeight = 0;
    int width = 0;
    QGraphicsPolygonItem *upArrow = nullptr;
    QGraphicsPolygonItem *downArrow = nullptr;
    RoundedRectItem *background = nullptr;
    QGraphicsView *view = nullptr;

protected:
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;

private:
    void close();
    int lastShownRow = -1;
};
