#include "blocks/QGraphicsLabel.h"

#include "blocks/FontTextCache.h"
#include "blocks/ItemNotices.h"

#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTextLayout>

namespace {

// Text layouts by font and text, as the simple text item lays its text out, with the extent
// it measures.
struct SharedLayout {
    QTextLayout layout;
    QRectF rect;
};

class SharedLayouts
{
public:
    SharedLayout *find(const QString &text, const QFont &font)
    {
        if (SharedLayout *shared = m_layouts.find(text, font))
            return shared;
        QString lines = text;
        lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
        auto *shared = new SharedLayout;
        QTextLayout *layout = &shared->layout;
        layout->setText(lines);
        layout->setFont(font);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        while (layout->createLine().isValid()) {
        }
        layout->endLayout();
        qreal width = 0;
        qreal y = 0;
        for (int i = 0; i < layout->lineCount(); ++i) {
            QTextLine line = layout->lineAt(i);
            width = qMax(width, line.naturalTextWidth());
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        shared->rect = text.isEmpty() ? QRectF() : QRectF(0, 0, width, y);
        m_layouts.insert(text, font, shared);
        return shared;
    }

private:
    FontTextCache<SharedLayout> m_layouts{1024};
};

SharedLayouts &sharedLayouts()
{
    static SharedLayouts *layouts = nullptr;
    if (!layouts) {
        layouts = new SharedLayouts;
        // The layouts go with the application, while fonts can still be released.
        qAddPostRoutine([] {
            delete layouts;
            layouts = nullptr;
        });
    }
    return *layouts;
}

} // namespace

QGraphicsLabel::QGraphicsLabel(QGraphicsItem *parent)
    : QGraphicsItem(parent), m_font(QApplication::font())
{
    // One white brush for all labels: each brush made anew holds data of its own, and a
    // canvas holds thousands of labels.
    static const QBrush white(QColor(255, 255, 255), Qt::SolidPattern);
    m_brush = white;
}

void QGraphicsLabel::setColor(const QColor &colour)
{
    setBrush(QBrush(colour, Qt::SolidPattern));
}

void QGraphicsLabel::setBrush(const QBrush &brush)
{
    m_brush = brush;
    changed();
}

void QGraphicsLabel::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    const QRectF r = sharedLayouts().find(m_text, m_font)->rect;
    if (r != m_rect) {
        prepareGeometryChange();
        m_rect = r;
    }
    changed();
}

void QGraphicsLabel::setText(const QString &text)
{
    if (text == m_text && m_measured)
        return;
    m_text = text;
    const QRectF r = sharedLayouts().find(m_text, m_font)->rect;
    if (!m_measured || r != m_rect) {
        prepareGeometryChange();
        m_rect = r;
    }
    m_measured = true;
    changed();
}

void QGraphicsLabel::changed()
{
    if (m_host)
        m_host->update();
    else
        update();
}

QRectF QGraphicsLabel::boundingRect() const
{
    return m_rect;
}

QPainterPath QGraphicsLabel::shape() const
{
    QPainterPath path;
    path.addRect(m_rect);
    return path;
}

bool QGraphicsLabel::contains(const QPointF &point) const
{
    return m_rect.contains(point);
}

void QGraphicsLabel::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // As the simple text item draws a text of a solid brush and no pen, the only kind of
    // label there is.
    SharedLayout *shared = sharedLayouts().find(m_text, m_font);
    painter->setFont(m_font);
    QPen p;
    p.setBrush(m_brush);
    painter->setPen(p);
    painter->setBrush(Qt::NoBrush);
    shared->layout.draw(painter, QPointF(0, 0));
}

QVariant QGraphicsLabel::itemChange(GraphicsItemChange change, const QVariant &value)
{
    return isChangeNotice(change) ? QVariant() : QGraphicsItem::itemChange(change, value);
}
