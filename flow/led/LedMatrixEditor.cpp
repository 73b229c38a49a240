/*
 * Turns mouse input into dot changes in the drawer and repaints after each. A press clears
 * m_dragged, a move with a button down sets it, and the release reads it to tell a click from a
 * drag.
 */
#include "flow/led/LedMatrixEditor.h"

#include <QMouseEvent>
#include <QPainter>

namespace flow {

LedMatrixEditor::LedMatrixEditor(QWidget *parent) : QWidget(parent), m_drawer(new LedMatrixDrawer(this))
{
    // Eight cells of 5 + 25 fill the 240 wide square exactly.
    m_drawer->setDotMetrics(5, 25);
    m_drawer->setSize(QSizeF(240, 240));
}

void LedMatrixEditor::mousePressEvent(QMouseEvent *event)
{
    m_dragged = false;
    QWidget::mousePressEvent(event);
}

void LedMatrixEditor::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton)
        return;
    // Set before the hit test, so a drag that only crosses gaps still keeps the release from
    // toggling.
    m_dragged = true;
    const QPoint hit = m_drawer->hitTest(event->localPos().x(), event->localPos().y());
    if (hit.x() < 0)
        return;
    // Sets the dot instead of toggling it, since several moves can fall on the same dot.
    m_drawer->setLit(hit.x(), hit.y(), event->modifiers() == Qt::NoModifier);
    update();
}

// A release after a drag leaves the dots the drag set; a plain click toggles one.
void LedMatrixEditor::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (m_dragged)
        return;
    const QPoint hit = m_drawer->hitTest(event->localPos().x(), event->localPos().y());
    if (hit.x() < 0)
        return;
    m_drawer->toggle(hit.x(), hit.y());
    update();
}

void LedMatrixEditor::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    m_drawer->draw(painter);
}

void LedMatrixEditor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only the background follows the widget's size; the dots keep their metrics.
    m_drawer->setSize(QSizeF(size()));
}

} // namespace flow
