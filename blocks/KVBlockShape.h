#pragma once
// The outline of a vertical block and the frame of an argument slot: one path per kind,
// built from the width, the top height and the mouth heights.

#include "blocks/KVBlockShapeBase.h"

#include <QPainterPath>

class KVBlockShape : public KVBlockShapeBase
{
public:
    KVBlockShape(int kind, const QColor &colour);

    QRectF boundingRect() const override;
    void drawShape(QPainter *painter) override;
    void copyFeedbackShapeFrom(QGraphicsItem *source, bool exact, bool asBar, QSize size) override;
    int nextBlockY() const override;
    int firstMouthY() const override { return height; }
    int secondMouthY() const override;
    int shapeWidth() const override { return width; }
    int shapeHeight() const override { return height; }
    bool outlineContains(const QPointF &point) const override;
    void setShapeSize(int width, int height) override;

    // The outline path of the current kind and sizes (built afresh each time).
    QPainterPath outlinePath() const;

    int width = 0;
    int height = 0;
};
