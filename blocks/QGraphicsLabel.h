#pragma once
// A fixed white text inside blocks, menus and pickers.
//
// A canvas holds thousands of labels of a few dozen words. A label keeps only its text, font
// and brush, not the pen, brush, font, text and cached extents a simple text item keeps
// besides, and is measured and drawn with a layout shared by the labels of the same text and
// font, as a simple text item lays its text out.

#include <QBrush>
#include <QFont>
#include <QGraphicsItem>

class QGraphicsLabel : public QGraphicsItem
{
public:
    explicit QGraphicsLabel(QGraphicsItem *parent = nullptr);
    // The item as a label, or null. Blocks ask this of each of their items as they are built
    // and drawn, and a dynamic cast walks the bases of every slot it is asked of.
    enum { Type = UserType + 1 };
    int type() const override { return Type; }
    static QGraphicsLabel *of(QGraphicsItem *item) { return qgraphicsitem_cast<QGraphicsLabel *>(item); }
    void setColor(const QColor &colour);
    QBrush brush() const { return m_brush; }
    void setBrush(const QBrush &brush);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);

    void setText(const QString &text);
    QString text() const { return m_text; }
    // A held label is drawn by its host at the label's position and is no item of a scene
    // itself: blocks hold their words so, as each item of a canvas costs its parenting, its
    // place in the scene and its entry in the scene's index. Its changes repaint the host.
    void setHost(QGraphicsItem *host) { m_host = host; }
    QGraphicsItem *host() const { return m_host; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF &point) const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    // Notices of a change made are not answered with a copy of their value.
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void changed();

    QGraphicsItem *m_host = nullptr;
    QString m_text;
    QFont m_font;
    QBrush m_brush;
    QRectF m_rect; // the text's extent in the font
    bool m_measured = false;
};
