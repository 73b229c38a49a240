/*
 * Declares a fixed-size scene item whose pictures, caption and animation come from one LedEmotion
 * row. The hover events and the timer work on the same frame index, and both previews change frame
 * together.
 */
#pragma once
// One cell of the emoticon picker: the two panels of an emoticon and its name. While the
// pointer rests on it, an animated emoticon plays its frames every 200 ms.

#include "blocks/led/LedEmotion.h"

#include <QColor>
#include <QGraphicsObject>

class QGraphicsSimpleTextItem;
class QTimer;
class LedMatrixItem;

class LedEmotionItem : public QGraphicsObject
{
    Q_OBJECT
public:
    // The preview and label positions in the constructor and setEmotion() are plain numbers chosen
    // for this size, so they must change with it.
    static constexpr int kWidth = 116;
    static constexpr int kHeight = 68;
    static constexpr int kFrameInterval = 200;

    explicit LedEmotionItem(QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void setEmotion(const LedEmotion &row);
    void setCellColor(const QColor &colour);
    // Without a timer this only resets the index and shows the still picture.
    void startAnimation();
    void stopAnimation();

    QString key() const { return m_key; }
    QString name() const { return m_name; }
    QColor cellColor() const { return currentColor; }
    int frameIndex() const { return m_frameIndex; }
    // Null until a row with at least two frames has been set.
    QTimer *animationTimer() const { return m_timer; }
    LedMatrixItem *leftPreview() const { return m_left; }
    LedMatrixItem *rightPreview() const { return m_right; }
    QGraphicsSimpleTextItem *label() const { return m_label; }

public slots:
    void onAnimationTick();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    void showFrame(int index);

    LedMatrixItem *m_left;
    LedMatrixItem *m_right;
    QGraphicsSimpleTextItem *m_label;
    QString m_key;
    QString m_name;
    QList<QPair<QString, QString>> frames;
    // The resting colour, from which the hover colour is computed; currentColor is what paint()
    // uses.
    QColor normalColor = QColor(51, 51, 51);
    QColor currentColor;
    QTimer *m_timer = nullptr;
    // Set to 0 on start although the last frame is showing, and left as it is on stop.
    int m_frameIndex = 0;
};
