#pragma once
// The shape of a frameless window drawn on a picture with rounded corners.

class QPixmap;
class QWidget;

namespace flow {

// Cuts the window to the picture's opaque pixels, the picture stretched to the window's size.
// The corners are see-through; where no compositor draws a window's transparent pixels (a
// plain X session) they would show black. Call it once the window has its size.
void takeShapeOf(QWidget *window, const QPixmap &picture);

} // namespace flow
