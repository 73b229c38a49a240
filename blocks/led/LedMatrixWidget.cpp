/*
 * Paints a drawer's picture and edits it with the mouse. A press resets the gesture state, moves
 * draw along the path, and a release toggles one dot if the pointer never moved. The flags moved
 * and rightButton carry the gesture from one handler to the next.
 */
#include "blocks/led/LedMatrixWidget.h"

#include "blocks/led/LedMatrixDrawer.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>

LedMatrixWidget::LedMatrixWidget(QWidget *parent) : QWidget(parent), m_drawer(new LedMatrixDrawer(this))
{
    m_drawer->setCellMetrics(6, 34);
    m_drawer->margins = QMargins(2, 2, 2, 2);
    m_drawer->cornerRadius = 2;
}

void LedMatrixWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_drawer->draw(&painter, QPoint(0, 0));
}

void LedMatrixWidget::mousePressEvent(QMouseEvent *event)
{
    qDebug() << "LedMatrixWidget::mousePressEvent" << event;
    pressPos = event->pos();
    moved = false;
    // Tests the buttons held, not the one just pressed, so a left press while the right button is
    // down does not draw either.
    rightButton = event->buttons() & Qt::RightButton;
    QWidget::mousePressEvent(event);
}

void LedMatrixWidget::mouseMoveEvent(QMouseEvent *event)
{
    qDebug() << "LedMatrixWidget::mouseMoveEvent" << event;
    if (rightButton) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    if (!moved) {
        // One pixel is enough to make a drag. The flag then stays set until the next press, so
        // returning to the start does not become a click.
        moved = (event->pos() - pressPos).manhattanLength() > 0;
        if (!moved) {
            QWidget::mouseMoveEvent(event);
            return;
        }
    }
    const QPoint cell = m_drawer->cellAt(event->pos().x(), event->pos().y());
    qDebug() << "loginPos" << cell;
    if (cell.x() >= 0) {
        m_drawer->setDot(cell.x(), cell.y(), event->modifiers() == Qt::NoModifier);
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void LedMatrixWidget::mouseReleaseEvent(QMouseEvent *event)
{
    qDebug() << "LedMatrixWidget::mouseReleaseEvent";
    QWidget::mouseReleaseEvent(event);
    // A drag has already set its dots; toggling here would undo the last one.
    if (rightButton || moved)
        return;
    const QPoint cell = m_drawer->cellAt(event->pos().x(), event->pos().y());
    qDebug() << "loginPos" << cell;
    if (cell.x() >= 0) {
        m_drawer->setDot(cell.x(), cell.y(), !m_drawer->dot(cell.x(), cell.y()));
        update();
    }
}
