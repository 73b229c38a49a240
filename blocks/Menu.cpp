#include "blocks/Menu.h"

#include "blocks/BlockColors.h"
#include "blocks/MenuItem.h"
#include "blocks/PopupPlacement.h"
#include "blocks/RoundedRectItem.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>

namespace {
using MenuList = QList<QPointer<Menu>>;
QHash<QWidget *, MenuList> &openMenuMap()
{
    static QHash<QWidget *, MenuList> map;
    return map;
}

QGraphicsDropShadowEffect *shadow(qreal dx, qreal dy)
{
    auto *e = new QGraphicsDropShadowEffect;
    e->setBlurRadius(16);
    e->setColor(QColor(0, 0, 0, 70));
    e->setOffset(dx, dy);
    return e;
}

QGraphicsPolygonItem *arrow(const QPolygonF &points, QGraphicsItem *parent)
{
    auto *a = new QGraphicsPolygonItem(points, parent);
    a->setBrush(Qt::white);
    a->setPen(QPen(Qt::white));
    return a;
}
} // namespace

Menu::Menu(std::function<void(const QString &)> onSelect, const QString &name, const QColor &colour, int rowHeight,
           QGraphicsItem *parent)
    : QGraphicsObject(parent), selectionCallback(std::move(onSelect)), rowHeight(rowHeight), color(colour), name(name)
{
    setGraphicsEffect(shadow(4, 4));
    background = new RoundedRectItem(this);
    background->setPos(0, 0);
    background->setPen(Qt::NoPen);
    background->color = colour;
    background->setGraphicsEffect(shadow(-2, -2));
}

void Menu::addItem(const QString &text, const QString &value, bool enabled, bool ticked)
{
    auto *row = new MenuItem(this, text, value, enabled, this);
    row->setTicked(ticked);
    row->hide();
    rows.append(row);
}

void Menu::setColor(const QColor &colour)
{
    color = colour;
    background->color = colour;
    for (MenuItem *row : qAsConst(rows))
        row->restyle();
    update();
}

void Menu::popup(QGraphicsView *v, int x, int y)
{
    view = v;
    dismissAll(v);
    if (rows.isEmpty() || !v || !v->scene()) {
        // Never shown, so never registered: nothing else would dispose of it.
        deleteLater();
        return;
    }
    openMenuMap()[v].append(this);
    layout(v);
    scrollBy(0);
    setPos(x, y);
    keepInsideView(this, 18, 28, v);
    auto *slide = new QPropertyAnimation(this, "y", this);
    slide->setDuration(100);
    slide->setStartValue(this->y());
    slide->setEndValue(this->y() + 10);
    slide->start(QAbstractAnimation::DeleteWhenStopped);
    v->scene()->addItem(this);
}

void Menu::layout(QGraphicsView *v)
{
    prepareGeometryChange();
    width = minWidth;
    for (MenuItem *row : qAsConst(rows))
        width = qMax(width, row->width);
    for (MenuItem *row : qAsConst(rows))
        row->setSize(width, rowHeight);
    maxHeight = qMin(v ? v->height() - 50 : 500, 500);
    delete upArrow;
    delete downArrow;
    upArrow = arrow(QPolygonF({QPointF(0, 5), QPointF(5, 0), QPointF(10, 5)}), this);
    upArrow->setPos(width / 2 - 2, 2);
    downArrow = arrow(QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(5, 5)}), this);
    downArrow->setPos(width / 2 - 2, 0);
}

void Menu::scrollBy(int delta)
{
    prepareGeometryChange();
    firstVisibleRow = qBound(0, firstVisibleRow + delta, qMax(0, rows.size() - 1));
    for (MenuItem *row : qAsConst(rows))
        row->hide();
    if (upArrow)
        upArrow->hide();
    if (downArrow)
        downArrow->hide();
    background->show();
    int y = 0;
    lastShownRow = -1;
    for (int i = firstVisibleRow; i < rows.size(); ++i) {
        MenuItem *row = rows.at(i);
        row->setPos(5, y + 5);
        row->show();
        lastShownRow = i;
        y += row->height;
        if (y > maxHeight)
            break;
    }
    contentHeight = y;
    background->setRect(boundingRect());
    if (firstVisibleRow != 0 && upArrow)
        upArrow->show();
    if (!lastRowShown() && downArrow) {
        downArrow->setY(boundingRect().height() - 5);
        downArrow->show();
    }
}

bool Menu::lastRowShown() const { return lastShownRow == rows.size() - 1; }

QRectF Menu::boundingRect() const { return QRectF(0, 0, width + 10, contentHeight + 10); }

void Menu::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(lighterColor(color, 0.95f), 1));
    painter->setBrush(color);
    painter->drawRoundedRect(boundingRect(), 3, 3, Qt::AbsoluteSize);
}

void Menu::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    if (event->delta() <= 0) {
        if (!lastRowShown())
            scrollBy(1);
    } else if (firstVisibleRow != 0) {
        scrollBy(-1);
    }
    event->accept();
}

void Menu::onItemSelected(const QString &value)
{
    // The choice may delete this menu (a palette that rebuilds its page on a rename): run a
    // copy of the callback and close the menus of the view taken before it.
    QWidget *v = view;
    const auto callback = selectionCallback;
    if (callback)
        callback(value);
    dismissAll(v);
}

void Menu::close()
{
    if (closeCallback)
        closeCallback();
    if (QGraphicsScene *s = scene()) {
        // The scene's item index holds the rows where they lie with the menu's shadow, but on
        // removal looks for them only where they lie without it (the menu is out of the scene
        // by then): the cells the shadow alone reaches would keep the rows after they are
        // deleted, and the next paint there reads them. Told of a change first, the index takes
        // the menu and its rows out while the shadow still counts.
        prepareGeometryChange();
        s->removeItem(this);
    }
    hide();
    deleteLater();
}

void Menu::dismissAll(QWidget *v)
{
    auto &map = openMenuMap();
    auto it = map.find(v);
    if (it == map.end())
        return;
    const MenuList menus = it.value();
    map.erase(it);
    for (const QPointer<Menu> &m : menus)
        if (m)
            m->close();
}

QList<Menu *> Menu::openMenus(QWidget *v)
{
    QList<Menu *> out;
    for (const QPointer<Menu> &m : openMenuMap().value(v))
        if (m)
            out.append(m);
    return out;
}
