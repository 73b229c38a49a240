#pragma once
// A fixed white text inside blocks, menus and pickers.
//
// A canvas holds thousands of labels of a few dozen words, and a simple text item lays its
// text out whenever it is set and again at every paint. A label keeps its text itself and is
// measured and drawn with a layout shared by the labels of the same text and font. Read and
// write the text through this class: QGraphicsSimpleTextItem's own text is left empty.

#include <QFont>
#include <QGraphicsSimpleTextItem>

class QGraphicsLabel : public QGraphicsSimpleTextItem
{
public:
    explicit QGraphicsLabel(QGraphicsItem *parent = nullptr);
    void setColor(const QColor &colour);

    void setText(const QString &text);
    QString text() const { return m_text; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF &point) const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    // The text's extent in the current font (measured again when the font changed through
    // the text item).
    QRectF textRect() const;

    QString m_text;
    mutable QFont m_measuredFont;
    mutable QRectF m_rect;
    mutable bool m_measured = false;
};
