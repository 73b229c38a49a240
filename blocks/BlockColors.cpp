/*
 * Scales lightness through HSL, keeping hue and saturation: 0.4 by 1.5 gives 0.6.
 */
#include "blocks/BlockColors.h"

QColor lighterColor(const QColor &colour, float factor)
{
    if (!colour.isValid())
        return colour;
    qreal h, s, l, a;
    colour.getHslF(&h, &s, &l, &a);
    QColor out;
    out.setHslF(h, s, qMin(qreal(1), l * qreal(factor)), 1);
    return out;
}
