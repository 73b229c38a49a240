/*
 * Shows a row of LED matrices as one block shape: the constructor fills a list that the shape
 * owns, and size, drawing and picture texts all walk that list, so text i belongs to the i-th
 * matrix from the left.
 */
#include "blocks/KVLedShape.h"

#include "blocks/led/LedMatrixDrawer.h"

#include <QMargins>

KVLedShape::KVLedShape(int kind, const QColor &colour, int count) : KVBlockShapeBase(kind, colour)
{
    // A slot always shows at least one matrix; the geometry below reads the first.
    for (int i = 0; i < qMax(1, count); ++i) {
        auto *m = new LedMatrixDrawer(nullptr);
        m->backgroundColor = QColor(51, 51, 51);
        m->onColor = QColor(38, 183, 255);
        m->offColor = QColor(77, 77, 77);
        m->setDotMetrics(1, 2);
        m->margins = QMargins(2, 2, 2, 2);
        matrices.append(m);
    }
}

KVLedShape::~KVLedShape()
{
    qDeleteAll(matrices);
    matrices.clear();
}

QRectF KVLedShape::boundingRect() const
{
    const QSizeF s = matrices.first()->sizeHint();
    return QRectF(0, 0, s.width() * matrices.size(), s.height());
}

void KVLedShape::drawShape(QPainter *painter)
{
    // The first matrix sets the step for all: matrix i starts at i times its width, cut to whole
    // pixels.
    const double w = matrices.first()->sizeHint().width();
    for (int i = 0; i < matrices.size(); ++i)
        matrices.at(i)->draw(painter, QPoint(int(w * i), 0));
}

void KVLedShape::setPatterns(const QStringList &patterns)
{
    for (int i = 0; i < matrices.size() && i < patterns.size(); ++i)
        matrices.at(i)->fromHexString(patterns.at(i));
}
