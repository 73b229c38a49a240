#include "blocks/QGraphicsLabel.h"

#include <QApplication>
#include <QBrush>
#include <QCache>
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
        // A font's key is long to make; labels come in runs of the same font.
        if (!(font == m_lastFont) || m_lastKey.isEmpty()) {
            m_lastFont = font;
            m_lastKey = font.key() + QChar(0);
        }
        const QString key = m_lastKey + text;
        if (SharedLayout *shared = m_layouts.object(key))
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
        m_layouts.insert(key, shared);
        return shared;
    }

private:
    QCache<QString, SharedLayout> m_layouts{1024};
    QFont m_lastFont;
    QString m_lastKey;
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

QGraphicsLabel::QGraphicsLabel(QGraphicsItem *parent) : QGraphicsSimpleTextItem(parent)
{
    // One white brush for all labels: each brush made anew holds data of its own, and a
    // canvas holds thousands of labels.
    static const QBrush white(QColor(255, 255, 255), Qt::SolidPattern);
    setBrush(white);
    setFont(QApplication::font());
}

void QGraphicsLabel::setColor(const QColor &colour)
{
    setBrush(QBrush(colour, Qt::SolidPattern));
}

void QGraphicsLabel::setText(const QString &text)
{
    if (text == m_text && m_measured)
        return;
    m_text = text;
    const QRectF r = sharedLayouts().find(m_text, font())->rect;
    if (!m_measured || r != m_rect) {
        prepareGeometryChange();
        m_rect = r;
    }
    m_measuredFont = font();
    m_measured = true;
    update();
}

QRectF QGraphicsLabel::textRect() const
{
    const QFont f = font();
    if (!m_measured || !(f == m_measuredFont)) {
        // The font changed through the text item: the extent follows, as it would there.
        m_rect = sharedLayouts().find(m_text, f)->rect;
        m_measuredFont = f;
        m_measured = true;
    }
    return m_rect;
}

QRectF QGraphicsLabel::boundingRect() const
{
    return textRect();
}

QPainterPath QGraphicsLabel::shape() const
{
    QPainterPath path;
    path.addRect(textRect());
    return path;
}

bool QGraphicsLabel::contains(const QPointF &point) const
{
    return textRect().contains(point);
}

void QGraphicsLabel::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // As the simple text item draws a text of a solid brush and no pen, the only kind of
    // label there is.
    SharedLayout *shared = sharedLayouts().find(m_text, font());
    painter->setFont(font());
    QPen p;
    p.setBrush(brush());
    painter->setPen(p);
    painter->setBrush(Qt::NoBrush);
    shared->layout.draw(painter, QPointF(0, 0));
}
