#pragma once
// The outline of an LED-picture slot: one or two small LED matrices side by side.

#include "blocks/KVBlockShapeBase.h"

#include <QList>

class LedMatrixDrawer;

class KVLedShape : public KVBlockShapeBase
{
public:
    KVLedShape(int kind, const QColor &colour, int count);
    ~KVLedShape() override;

    QRectF boundingRect() const override;
    void drawShape(QPainter *painter) override;
    // Gives matrix i the picture text i, for the matrices and texts both have.
    void setPatterns(const QStringList &patterns);

    QList<LedMatrixDrawer *> matrices;
};
