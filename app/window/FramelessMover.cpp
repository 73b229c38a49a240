/*
 * A left press records where the window was grabbed, and later moves keep that point under the
 * pointer; events are passed on, so the window still handles them.
 */
#include "app/window/FramelessMover.h"

#include <QMouseEvent>
#include <QWidget>

FramelessMover::FramelessMover(QWidget *window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

bool FramelessMover::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_dragging = true;
            // Grabbing at (130,60) with the frame at (100,50) stores (30,10); moving to (200,100)
            // then puts the frame at (170,90).
            m_grabOffset = mouse->globalPos() - m_window->frameGeometry().topLeft();
        }
        break;
    }
    case QEvent::MouseMove:
        // Checking the held button too stops a drag whose release never arrived here.
        if (m_dragging && (static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton))
            m_window->move(static_cast<QMouseEvent *>(event)->globalPos() - m_grabOffset);
        break;
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        break;
    default:
        break;
    }
    return false;
}
