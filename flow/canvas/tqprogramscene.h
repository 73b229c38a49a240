#pragma once
// The scene behind the flowchart canvas: the steps, a faint logo behind them, and the drop of
// a step type from the palette.

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>

namespace flow {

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

    static constexpr const char *kPaletteFormat = "application/x-dnditemdata";

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;

private:
    void setIndexExtent(const QRectF &extent);

    QGraphicsPixmapItem m_logo;
};

} // namespace flow
