#include "blocks/QGraphicsLabel.h"

#include <QApplication>
#include <QBrush>
#include <QCache>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QStyleOptionGraphicsItem>
#include <QTextLayout>

namespace {

// Text layouts by font and text, as the simple text item lays its text out for painting.
class SharedLayouts
{
public:
    QTextLayout *find(const QString &text, const QFont &font)
    {
        // A font's key is long to make; labels come in runs of the same font.
        if (!(font == m_lastFont) || m_lastKey.isEmpty()) {
            m_lastFont = font;
            m_lastKey = font.key() + QChar(0);
        }
        const QString key = m_lastKey + text;
        if (QTextLayout *layout = m_layouts.object(key))
            return layout;
        QString lines = text;
        lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
        auto *layout = new QTextLayout(lines, font);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        while (layout->createLine().isValid()) {
        }
        layout->endLayout();
        qreal y = 0;
        for (int i = 0; i < layout->lineCount(); ++i) {
            QTextLine line = layout->lineAt(i);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        m_layouts.insert(key, layout);
        return layout;
    }

private:
    QCache<QString, QTextLayout> m_layouts{1024};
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
    setBrush(QBrush(QColor(255, 255, 255), Qt::SolidPattern));
    setFont(QApplication::font());
}

void QGraphicsLabel::setColor(const QColor &colour)
{
    setBrush(QBrush(colour, Qt::SolidPattern));
}

void QGraphicsLabel::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // An outlined text or a chosen label is left to the simple text item.
    if (pen().style() != Qt::NoPen || brush().style() != Qt::SolidPattern ||
        (option && (option->state & (QStyle::State_Selected | QStyle::State_HasFocus)))) {
        QGraphicsSimpleTextItem::paint(painter, option, widget);
        return;
    }
    QTextLayout *layout = sharedLayouts().find(text(), font());
    painter->setFont(font());
    QPen p;
    p.setBrush(brush());
    painter->setPen(p);
    painter->setBrush(Qt::NoBrush);
    layout->draw(painter, QPointF(0, 0));
}
