#pragma once
// The canvas's own pixels, kept while a dragged stack's picture moves over it. The picture is
// a translucent widget above the canvas, so every step of its way repaints the canvas under
// both of its places, which for a long script is most of the viewport, although nothing there
// has changed. While kept, a repaint takes the pixels the canvas painted last from here and
// paints afresh only where the canvas has changed since (what the scene reports as changed:
// the drop preview, anything that moved; and what the viewport was asked to repaint) or has
// not been painted yet. The pixels are copied from and to the window's backing store as they
// are, so they are exactly those a fresh paint gives.

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRegion>

#include <functional>

class QGraphicsItem;
class QGraphicsView;
class QPointF;
class QPaintEvent;
class QRectF;
class QWidget;

class DragBackdrop : public QObject
{
public:
    explicit DragBackdrop(QGraphicsView *view);
    ~DragBackdrop() override;

    // Paints the event's region of the viewport, the changed part with paint. keep: whether
    // pixels are kept for the next paints; without it they are let go.
    void paint(QPaintEvent *event, bool keep, const std::function<void(QPaintEvent *)> &paint);
    // The viewport's pixels have moved or changed size: none kept are right any more.
    void forget();
    // Moves an item. One that is hidden (a dragged stack under its picture) draws nothing at
    // either place, but while anyone listens to the scene's changes, as the backdrop does, the
    // scene reports the old place of every item that moves, seen or not, and the canvas would
    // paint it afresh at each step of a drag: the move of a hidden item reports nothing.
    static void moveItem(QGraphicsItem *item, const QPointF &pos);

protected:
    // Notes what the viewport has been asked to repaint before the window repaints: only
    // then is it still known.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The scene reports its changes only while someone listens; the view then takes its own
    // repaints from the same report, until it is told to stop.
    void listen();
    void stopListening();
    void letGo();
    void sceneChanged(const QList<QRectF> &rects);
    QImage *backingImage(QPoint *offset) const;
    void keepPixels(const QImage &from, const QPoint &offset, const QRegion &region);

    QGraphicsView *m_view;
    QWidget *m_viewport;
    bool m_listening = false;
    bool m_viewListened = false;
    QPointer<QWidget> m_window;
    QImage m_pixels;
    QRegion m_kept;
    // Set while the window repaints after its changes were noted.
    bool m_noted = false;
};
