#pragma once
// A mouse event sent straight to a view's viewport, with the pointer put where it happens, as
// a test or a benchmark drags on a canvas; what it sets off is handled before it returns.

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

inline void sendMouse(QWidget *viewport, QEvent::Type type, const QPoint &at, Qt::MouseButton button,
                      Qt::MouseButtons held)
{
    const QPoint global = viewport->mapToGlobal(at);
    QCursor::setPos(global);
    QMouseEvent e(type, QPointF(at), QPointF(at), QPointF(global), button, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &e);
    QApplication::processEvents();
}
