#pragma once
// One cell of the symbol picker: the symbol's picture on its dark panel, the caption below.

#include <QGraphicsObject>

class QGraphicsSimpleTextItem;
class LedMatrixItem;

class LedSymbolItem : public QGraphicsObject
{
    Q_OBJECT
public:
    static constexpr int kWidth = 72;
    static constexpr int kLabelHeight = 15;
    static constexpr int kHeight = 72 + kLabelHeight;

    explicit LedSymbolItem(QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    LedMatrixItem *preview() const { return m_preview; }
    QGraphicsSimpleTextItem *label() const { return m_label; }

    QString id;
    QString labelText;
    QString hex;

private:
    LedMatrixItem *m_preview;
    QGraphicsSimpleTextItem *m_label;
};
