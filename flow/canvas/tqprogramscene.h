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

    static constexpr const char *kPaletteFormat = "application/x-dnditemdata";

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;

private:
    QGraphicsPixmapItem m_logo;
};

} // namespace flow
