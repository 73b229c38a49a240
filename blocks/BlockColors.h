#pragma once
#include <QColor>

// The colour with its HSL lightness multiplied by factor (capped at 1), fully opaque.
QColor lighterColor(const QColor &colour, float factor);
