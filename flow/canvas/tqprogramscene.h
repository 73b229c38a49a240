#pragma once
// The scene behind the flowchart canvas: the steps, a faint logo behind them, and the drop of
// a step type from the palette.

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QSet>
#include <QTimer>

namespace flow {

class supermodule;

class tqprogramscene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit tqprogramscene(QObject *parent);

    void placeLogo(qreal x, qreal y);
    // Removes and deletes every step but the main step.
    void clearSteps();
    // Widens the scene's rect, which is the extent of its item index, to hold a step placed at
    // `at`. The canvas scrolls over a range of its own, kept by the view.
    void keepIndexed(const QPointF &at);

    // The extent of the steps shown, which the canvas must be able to scroll to. It widens at
    // once as a step goes past it and narrows a moment after the chart has changed, when
    // steps are counted again: a chart that shrinks is not measured at every move.
    QRectF stepExtent() const { return m_stepExtent; }
    // A step placed inside `held` is no news to the canvas, which holds that much already.
    void setHeldExtent(const QRectF &held) { m_heldExtent = held; }
    // Called by the steps: one joined the scene, moved or was shown; one is leaving.
    void stepPlaced(supermodule *step, bool joined);
    void stepLeaving(supermodule *step);
    // Counts the steps shown again now, as the moment after a change does.
    void countStepExtent();

    static constexpr const char *kPaletteFormat = "application/x-dnditemdata";

signals:
    // A step went past the held extent (grown), or the steps were counted again.
    void stepExtentChanged(bool grown);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;

private:
    void setIndexExtent(const QRectF &extent);

    QGraphicsPixmapItem m_logo;
    QSet<supermodule *> m_steps;
    QRectF m_stepExtent;
    QRectF m_heldExtent;
    // Runs the count a moment after a change: a drag or a layout changes hundreds of places
    // at once, and the count goes over every step.
    QTimer m_countLater;
};

} // namespace flow
