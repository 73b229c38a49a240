/*
 * Drags the target with the mouse: a press records where pointer and target stand, moves shift the
 * target by the pointer's travel, and release ends the drag.
 */
#include "common/widgets/WidgetMover.h"

#include <QMouseEvent>
#include <QWidget>

WidgetMover::WidgetMover(QWidget *target) : QObject(target), m_target(target)
{
    target->installEventFilter(this);
}

bool WidgetMover::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_target)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        e->accept();
        m_dragging = true;
        m_target->raise();
        m_pressGlobal = e->globalPos();
        m_pressPos = m_target->pos();
        return true;
    }
    case QEvent::MouseButtonRelease:
        event->accept();
        m_dragging = false;
        return true;
    case QEvent::MouseMove:
        if (!m_dragging)
            return false;
        {
            auto *e = static_cast<QMouseEvent *>(event);
            e->accept();
            // Global coordinates stay valid while the widget moves under the pointer. Pressed at
            // (500, 300) with the target at (100, 100), a pointer at (520, 310) puts it at (120,
            // 110).
            m_target->move(m_pressPos + e->globalPos() - m_pressGlobal);
        }
        return true;
    default:
        return false;
    }
}
