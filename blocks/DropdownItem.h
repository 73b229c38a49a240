/*
 * A cell knows only its highlight state and its popup, which is also its parent item; what a
 * choice means is left to the popup.
 */
#pragma once
// A cell of a drop-down popup, and the colour cell of the colour popup.

#include "blocks/ItemBase.h"

#include <QString>

class Dropdown;

class DropdownItem : public items::ItemBase
{
public:
    DropdownItem(Dropdown *owner);
    void setCurrent(bool current);
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    QColor background = QColor(0, 0, 0, 0);
    Dropdown *owner = nullptr;
    bool current = false;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
};

class DropdownColorItem : public DropdownItem
{
public:
    DropdownColorItem(Dropdown *owner, const QString &key);
    void setSize(const QSize &size) override;

    // The menu option this cell stands for; ColorDropdown pushes it as the slot's new value.
    QString key;
    items::ColorItem *swatch = nullptr;
};
