#include "flow/steps/StepPainting.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QStaticText>

namespace flow {

namespace {
QFont pixelFont(int pixelSize)
{
    QFont font;
    font.setPixelSize(pixelSize);
    return font;
}

// Plain text always: a comment from a file that looks like markup is shown as it stands.
QStaticText plainText(const QString &text)
{
    QStaticText staticText(text);
    staticText.setTextFormat(Qt::PlainText);
    return staticText;
}
} // namespace

void paintCentredName(QPainter *painter, int W, int H, const QString &name, int pixelSize)
{
    const QFont font = pixelFont(pixelSize);
    const QFontMetrics metrics(font);
    painter->setFont(font);
    painter->setPen(Qt::white);
    const int tw = metrics.horizontalAdvance(name);
    painter->drawStaticText((W - tw - 40) / 2 + 40, (H - metrics.height()) / 2, plainText(name));
}

void paintBadge(QPainter *painter, int W, int H, const QString &badgePath, const QString &text)
{
    const QPixmap badge(badgePath);
    const int top = H - badge.height() - 4;
    painter->drawPixmap((W - badge.width() - 40) / 2 + 40, top, badge);
    const QFont font = pixelFont(10);
    const QFontMetrics metrics(font);
    painter->setFont(font);
    painter->setPen(Qt::black);
    const int tw = metrics.horizontalAdvance(text);
    painter->drawStaticText((W - tw - 40) / 2 + 40, top + (badge.height() - metrics.height()) / 2,
                            plainText(text));
}

void paintComment(QPainter *painter, int W, int H, const QString &comment)
{
    if (comment.isEmpty())
        return;
    const QFont font = pixelFont(10);
    const QFontMetrics metrics(font);
    painter->setFont(font);
    painter->setPen(QColor(kCommentRgb[0], kCommentRgb[1], kCommentRgb[2]));
    painter->drawStaticText(W + 2, (H - metrics.height()) / 2,
                            plainText(QStringLiteral("//") + comment));
}

} // namespace flow

namespace flow {

QRectF commentRect(int W, int H, const QString &comment)
{
    if (comment.isEmpty())
        return QRectF();
    const QFontMetrics metrics(pixelFont(10));
    return QRectF(W, 0, metrics.horizontalAdvance(QStringLiteral("//") + comment) + 6, H);
}

} // namespace flow
