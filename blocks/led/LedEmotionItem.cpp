/*
 * Shows an emoticon as two small LED panels above a caption and animates it under the pointer.
 * setEmotion() copies the row, shows its last frame and, for two or more frames, creates a timer.
 * Hovering restarts that timer, and each tick either moves both panels to the next frame or, once
 * the pointer is elsewhere, stops and returns to the still picture.
 */
#include "blocks/led/LedEmotionItem.h"

#include "blocks/led/LedMatrixDrawer.h"
#include "blocks/led/LedMatrixItem.h"
#include "blocks/led/PickerPlacement.h"

#include <QCursor>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QPainter>
#include <QTimer>

LedEmotionItem::LedEmotionItem(QGraphicsItem *parent)
    : QGraphicsObject(parent), m_left(new LedMatrixItem(this)), m_right(new LedMatrixItem(this)),
      m_label(new QGraphicsSimpleTextItem(this))
{
    for (LedMatrixItem *preview : {m_left, m_right}) {
        preview->drawer()->setCellMetrics(2, 4);
        preview->updateGeometry();
    }
    m_left->setPos(5, 5);
    m_right->setPos(63, 5);
    m_label->setBrush(Qt::white);
    setCellColor(normalColor);
    setAcceptHoverEvents(true);
}

QRectF LedEmotionItem::boundingRect() const
{
    return QRectF(0, 0, kWidth, kHeight);
}

void LedEmotionItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(currentColor);
    painter->setBrush(currentColor);
    painter->drawRoundedRect(boundingRect(), 5, 5);
}

void LedEmotionItem::setCellColor(const QColor &colour)
{
    currentColor = colour;
    // The previews' panels merge with the cell; their dots keep their colours.
    for (LedMatrixItem *preview : {m_left, m_right}) {
        // The colour is written straight into the drawer's field, so the preview has to be told to
        // repaint.
        preview->drawer()->backgroundColor = colour;
        preview->update();
    }
    update();
}

void LedEmotionItem::setEmotion(const LedEmotion &row)
{
    m_key = row.key;
    m_name = row.name;
    frames = row.frames;
    m_label->setText(m_name);
    // For an empty row the index is -1, for which showFrame() gets a pair of empty texts.
    showFrame(frames.size() - 1);
    // 58 is half of kWidth: a label 40 wide starts at 38. Must follow setText(), which determines
    // the width.
    m_label->setPos(58 - m_label->boundingRect().width() / 2, 53);
    // A single frame needs no timer. A later call keeps the existing timer and only exchanges the
    // frames.
    if (frames.size() >= 2 && !m_timer) {
        m_timer = new QTimer(this);
        m_timer->setInterval(kFrameInterval);
        connect(m_timer, &QTimer::timeout, this, &LedEmotionItem::onAnimationTick);
        startAnimation();
    }
}

void LedEmotionItem::showFrame(int index)
{
    // A row without frames (an unknown key) shows dark panels.
    const QPair<QString, QString> frame = frames.value(index);
    m_left->setHexText(frame.first);
    m_right->setHexText(frame.second);
}

void LedEmotionItem::startAnimation()
{
    // The still picture stays until the first tick, which moves on from index 0: three frames then
    // play as 1, 2, 0, 1.
    m_frameIndex = 0;
    showFrame(frames.size() - 1);
    if (m_timer)
        m_timer->start();
}

void LedEmotionItem::stopAnimation()
{
    showFrame(frames.size() - 1);
    if (m_timer)
        m_timer->stop();
}

void LedEmotionItem::onAnimationTick()
{
    QGraphicsView *view = led::canvasView(this);
    bool inside = false;
    if (view && view->viewport()) {
        // Takes the real cursor from screen to viewport, scene and cell. The animation thus ends
        // without a hover-leave event, also when setEmotion() started it with the pointer
        // elsewhere.
        const QPoint inView = view->viewport()->mapFromGlobal(QCursor::pos());
        inside = boundingRect().contains(mapFromScene(view->mapToScene(inView)));
    }
    // The check for no frames also protects the modulo below from a division by zero.
    if (!inside || frames.isEmpty()) {
        stopAnimation();
        return;
    }
    m_frameIndex = (m_frameIndex + 1) % frames.size();
    showFrame(m_frameIndex);
}

void LedEmotionItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    if (m_timer)
        startAnimation();
    // Derived from normalColor, not currentColor, so repeated entries do not lighten the cell
    // further and further.
    setCellColor(led::lighterColor(normalColor, 1.05f));
    QGraphicsObject::hoverEnterEvent(event);
}

void LedEmotionItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    stopAnimation();
    setCellColor(normalColor);
    QGraphicsObject::hoverLeaveEvent(event);
}
