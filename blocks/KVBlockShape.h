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
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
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
    // The same path, kept for the outlines of the same kind and sizes.
    QPainterPath sharedPath() const;

    int width = 0;
    int height = 0;

private:
    // The bounds are asked for far more often than the outline changes (layout, painting,
    // hit tests of every block on the canvas), so they are kept with the kind and sizes they
    // were measured for and measured again when any of these differs.
    struct BoundsKey {
        int kind, width, height, firstMouth, secondMouth;
        bool operator==(const BoundsKey &o) const
        {
            return kind == o.kind && width == o.width && height == o.height && firstMouth == o.firstMouth &&
                   secondMouth == o.secondMouth;
        }
    };
    BoundsKey boundsKey() const { return {kind, width, height, firstMouthHeight, secondMouthHeight}; }
    mutable BoundsKey m_boundsKey{-1, 0, 0, 0, 0};
    mutable QRectF m_bounds;
};
