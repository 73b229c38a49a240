#include "flow/steps/StepPainting.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QHash>
#include <QPixmap>
#include <QStaticText>

namespace flow {

namespace {
constexpr int kSmallestNamePixels = 8;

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
    // A name wider than the part right of the icon (English ones are) is written smaller, so
    // that it neither covers the icon nor spills past the step's edge, where nothing repaints it.
    const int room = W - 40;
    QFont font = pixelFont(pixelSize);
    while (font.pixelSize() > kSmallestNamePixels && QFontMetrics(font).horizontalAdvance(name) > room)
        font.setPixelSize(font.pixelSize() - 1);
    const QFontMetrics metrics(font);
    painter->setFont(font);
    painter->setPen(Qt::white);
    const int tw = metrics.horizontalAdvance(name);
    painter->save();
    painter->setClipRect(QRect(40, 0, room, H), Qt::IntersectClip);
    painter->drawStaticText((W - tw - 40) / 2 + 40, (H - metrics.height()) / 2, plainText(name));
    painter->restore();
}

void paintBadge(QPainter *painter, int W, int H, const QString &badgePath, const QString &text)
{
    // Painted for every badge step on every repaint: read once per path.
    static QHash<QString, QPixmap> badges;
    auto found = badges.constFind(badgePath);
    if (found == badges.constEnd())
        found = badges.insert(badgePath, QPixmap(badgePath));
    const QPixmap &badge = *found;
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
