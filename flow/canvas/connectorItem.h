#pragma once
// The line from a step to the steps after it and around its block.

#include <QGraphicsPathItem>

namespace flow {

class connectorItem : public QGraphicsPathItem
{
public:
    // The path's bounds widened by half the pen: with round caps and joins that is the stroked
    // outline's rectangle, which the base class finds by stroking the whole path each time the
    // scene files the item in its index, the greater part of indexing a large chart.
    QRectF boundingRect() const override;
};

} // namespace flow
