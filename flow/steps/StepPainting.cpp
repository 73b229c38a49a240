#include "flow/steps/StepPainting.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QHash>
#include <QPixmap>
#include <QStaticText>

#include <limits>

namespace flow {

namespace {
constexpr int kSmallestNamePixels = 8;
// The room of a text that is never written smaller.
constexpr int kAnyRoom = std::numeric_limits<int>::max();

QFont pixelFont(int pixelSize)
{
    QFont font;
    font.setPixelSize(pixelSize);
    return font;
}

// A text shaped for painting at one pixel size, the size it is written at and its width there.
struct ShapedText
{
    QStaticText text;
    int pixelSize = 0;
    int width = 0;
};

// Every step paints its texts on every repaint of the canvas; shaping them each time cost more
// than the rest of the drawing. A text is shaped once per pixel size and room and kept; the
// store is emptied when it grows large (comments can be anything).
const ShapedText &shapedText(const QString &text, int pixelSize, int room)
{
    static QHash<QString, ShapedText> store;
    const QString key = text + QChar(0) + QString::number(pixelSize) + QChar(0) + QString::number(room);
    auto found = store.constFind(key);
    if (found != store.constEnd())
        return *found;
    if (store.size() > 4096)
        store.clear();
    ShapedText shaped;
    QFont font = pixelFont(pixelSize);
    // A name wider than its room (English ones are) is written smaller, down to the smallest size.
    while (font.pixelSize() > kSmallestNamePixels && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPixelSize(font.pixelSize() - 1);
    shaped.pixelSize = font.pixelSize();
    shaped.width = QFontMetrics(font).horizontalAdvance(text);
    shaped.text.setText(text);
    // Plain text always: a comment from a file that looks like markup is shown as it stands.
    shaped.text.setTextFormat(Qt::PlainText);
    return *store.insert(key, shaped);
}
} // namespace

void paintCentredName(QPainter *painter, int W, int H, const QString &name, int pixelSize)
{
    // A name wider than the part right of the icon (English ones are) is written smaller, so
    // that it neither covers the icon nor spills past the step's edge, where nothing repaints it.
    const int room = W - 40;
    const ShapedText &shaped = shapedText(name, pixelSize, room);
    const QFont font = pixelFont(shaped.pixelSize);
    const QFontMetrics metrics(font);
    painter->setFont(font);
    painter->setPen(Qt::white);
    painter->save();
    painter->setClipRect(QRect(40, 0, room, H), Qt::IntersectClip);
    painter->drawStaticText((W - shaped.width - 40) / 2 + 40, (H - metrics.height()) / 2, shaped.text);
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
    const ShapedText &shaped = shapedText(text, 10, kAnyRoom);
    painter->drawStaticText((W - shaped.width - 40) / 2 + 40, top + (badge.height() - metrics.height()) / 2,
                            shaped.text);
}

void paintComment(QPainter *painter, int W, int H, const QString &comment)
{
    if (comment.isEmpty())
        return;
    const QFont font = pixelFont(10);
    const QFontMetrics metrics(font);
    painter->setFont(font);
    painter->setPen(QColor(kCommentRgb[0], kCommentRgb[1], kCommentRgb[2]));
    painter->drawStaticText(W + 2, (H - metrics.height()) / 2, shapedText(QStringLiteral("//") + comment, 10, kAnyRoom).text);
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
