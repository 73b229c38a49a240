#pragma once
// The answer canvas items give to Qt's notices of a change already made.

#include <QGraphicsItem>
#include <QVariant>

// Qt ignores what an item answers to these notices. QGraphicsItem::itemChange answers each
// with a copy of its value, and a variant holding an item or a scene is copied and freed
// through the type registry's lock; every item a canvas takes in is told of its new parent,
// its parent of the new child, and both of the scene. Other changes get the base's answer.
inline bool isChangeNotice(QGraphicsItem::GraphicsItemChange change)
{
    switch (change) {
    case QGraphicsItem::ItemParentHasChanged:
    case QGraphicsItem::ItemChildAddedChange:
    case QGraphicsItem::ItemChildRemovedChange:
    case QGraphicsItem::ItemSceneHasChanged:
    case QGraphicsItem::ItemFlagsHaveChanged:
    case QGraphicsItem::ItemZValueHasChanged:
    case QGraphicsItem::ItemToolTipHasChanged:
        return true;
    default:
        return false;
    }
}
