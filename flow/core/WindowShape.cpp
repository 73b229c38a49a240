/*
 * Turns a picture's transparent pixels into a window mask, scaling the picture first when the
 * sizes differ.
 */
#include "flow/core/WindowShape.h"

#include <QBitmap>
#include <QPixmap>
#include <QWidget>

namespace flow {

void takeShapeOf(QWidget *window, const QPixmap &picture)
{
    if (picture.isNull())
        return;
    window->setMask(picture.size() == window->size() ? picture.mask() : picture.scaled(window->size()).mask());
}

} // namespace flow
