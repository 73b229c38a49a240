#pragma once
// The body picture with the step's name centred in the part right of the 40-pixel icon area,
// in pixelSize pixels or smaller where the name would not fit there.

#include <QString>

class QPainter;
class QPixmap;

namespace flow {

void paintCentredName(QPainter *painter, const QPixmap &picture, const QString &name, int pixelSize);

} // namespace flow
