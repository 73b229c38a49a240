#pragma once
// A rounded popup below an argument slot offering the slot's options as a grid of cells. One
// popup per menu name is built and reused for every slot with that menu; it is hidden, never
// deleted, after a choice.

#include <QColor>
#include <QGraphicsObject>
#include <QMap>
#include <QPointer>

class BlockArgBase;
class DropdownItem;

class Dropdown : public QGraphicsObject
{
public:
    Dropdown(BlockArgBase *arg, const QString &menuName, const QColor &colour, int columns,
             QGraphicsItem *parent = nullptr);

    virtual void onItemClicked(DropdownItem *item) = 0;
    virtual DropdownItem *createItem(const QString &key, Dropdown *owner);

    void build(const QString &menuName);
    void showFor(BlockArgBase *slot);
    void hidePopup() { hide(); }
    QRectF sceneRect() const;
    QPointF popupPosition(BlockArgBase *slot) const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    static QMap<QString, Dropdown *> &cache();
    static void clearCache();

    // Not told when the slot goes away, so held weakly: a click then changes nothing.
    QPointer<BlockArgBase> arg;
    QColor colour;
    DropdownItem *currentItem = nullptr;
    int rows = 0;
    int columns = 1;
    QMap<QString, DropdownItem *> items;

protected:
    void setCurrentItem(DropdownItem *item);
    void takeSlotColour(BlockArgBase *slot);
};

class ColorDropdown : public Dropdown
{
public:
    using Dropdown::Dropdown;
    void onItemClicked(DropdownItem *item) override;
    DropdownItem *createItem(const QString &key, Dropdown *owner) override;
};
