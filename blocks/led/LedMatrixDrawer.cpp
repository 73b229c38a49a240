/*
 * Holds an 8 x 8 picture as eight row bytes, converts it to and from hex text, paints it and maps
 * points back to dots. The bytes and the text number their bits in opposite directions, so both
 * conversions pass through reverseBits(). Painting, size and hit testing share spacing and
 * dotSize, so a change of metrics affects them together. Changing the picture does not trigger a
 * repaint; the owner has to ask for one.
 */
#include "blocks/led/LedMatrixDrawer.h"

#include "common/widgets/FlatOutline.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <cmath>

// Must stay in the global namespace beside QRect, where QHash finds it by argument-dependent
// lookup. Leaving out the height is allowed, since equal rectangles still hash equal, and the dots
// stored here are square.
uint qHash(const QRect &r, uint seed = 0)
{
    return qHash(r.x(), seed) ^ qHash(r.y(), seed + 1) * 31u ^ qHash(r.width(), seed + 2) * 131u;
}

namespace {
// Rows keep column 0 in bit 0; the text keeps the leftmost dot in bit 7.
quint8 reverseBits(quint8 v)
{
    // Bit i moves to bit 7 - i, so 0x03 becomes 0xC0; applying it twice gives the original value.
    quint8 r = 0;
    for (int i = 0; i < 8; ++i) {
        if (v & (1u << i))
            r |= quint8(0x80u >> i);
    }
    return r;
}
// The outline of a dot at its place in the panel, as the raster engine fills it: a canvas
// shows many LED pictures, 64 dots each, in a few metrics.
const FlatOutline &dotOutline(const QRect &dot, const QPen &pen)
{
    // The key is the rectangle alone, so the pen of the first call shapes the stored outline. That
    // holds while draw() passes the same pen each time; a varying pen would have to join the key.
    static QHash<QRect, FlatOutline> dots;
    auto it = dots.find(dot);
    if (it == dots.end()) {
        QPainterPath path;
        path.addEllipse(QRectF(dot));
        it = dots.insert(dot, FlatOutline(path, pen));
    }
    return it.value();
}
} // namespace

LedMatrixDrawer::LedMatrixDrawer(QObject *parent) : QObject(parent) {}

void LedMatrixDrawer::setCellMetrics(int newSpacing, int newDotSize)
{
    spacing = newSpacing;
    dotSize = newDotSize;
}

QSizeF LedMatrixDrawer::sizeHint() const
{
    // The defaults give 8 * 2 + 7 * 1 = 23 pixels before margins.
    const int span = 8 * dotSize + 7 * spacing;
    return QSizeF(margins.left() + margins.right() + span, margins.top() + margins.bottom() + span);
}

void LedMatrixDrawer::draw(QPainter *painter, const QPoint &offset) const
{
    painter->save();
    painter->translate(offset);
    painter->setPen(Qt::NoPen);
    painter->setBrush(backgroundColor);
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QSizeF s = sizeHint();
    painter->drawRoundedRect(QRect(0, 0, int(s.width()), int(s.height())), cornerRadius, cornerRadius,
                             Qt::AbsoluteSize);

    const int pitch = spacing + dotSize;
    // Rounds up, so an odd dot size of 5 gives radius 3 and a circle 6 wide; the minimum of 1
    // keeps tiny dots drawable.
    const int radius = qMax(1, int(std::ceil(dotSize * 0.5)));
    QPen pen(Qt::SolidLine);
    pen.setWidth(1);
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            const int cx = int(c * pitch + margins.left() + dotSize * 0.5);
            const int cy = int(r * pitch + margins.top() + dotSize * 0.5);
            const QColor colour = dot(c, r) ? onColor : offColor;
            painter->setBrush(colour);
            dotOutline(QRect(cx - radius, cy - radius, 2 * radius, 2 * radius), pen).draw(painter, colour);
        }
    }
    painter->restore();
}

QPoint LedMatrixDrawer::cellAt(double x, double y) const
{
    const QPoint none(-1, -1);
    // The grid is shifted by half a gap: with spacing 6 and dot size 34, x = 45 becomes 42, which
    // is column 1, offset 2. x = 40 becomes 37 in column 0, past the dot's 34 pixels, and counts
    // as a gap.
    const float half = spacing * 0.5f;
    const double px = x - half;
    const double py = y - half;
    if (px < 0 || py < 0)
        return none;
    const int pitch = spacing + dotSize;
    if (pitch <= 0 || px > 8 * pitch || py > 8 * pitch)
        return none;
    const int column = int(px / pitch);
    const int row = int(py / pitch);
    // A point exactly at 8 * pitch passes the range check above but divides to 8.
    if (column >= 8 || row >= 8)
        return none;
    if (int(px - pitch * column) >= dotSize || int(py - pitch * row) >= dotSize)
        return none;
    return QPoint(column, row);
}

QString LedMatrixDrawer::toHexText() const
{
    QStringList parts;
    for (quint8 row : rows)
        parts << QString::asprintf("0x%x", unsigned(reverseBits(row)));
    return parts.join(QLatin1Char(','));
}

void LedMatrixDrawer::setHexText(const QString &text)
{
    clear();
    // Empty parts are kept so that a missing value darkens its own row instead of shifting the
    // rows after it.
    const QStringList parts = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() != 8)
        return;
    for (int i = 0; i < 8; ++i) {
        bool ok = false;
        const ushort v = parts.at(i).toUShort(&ok, 16); // also takes the "0x" prefix
        // Larger values keep their low byte, so 0x1ff reads as 0xff; beyond 16 bits the conversion
        // fails and the row goes dark.
        rows[size_t(i)] = ok ? reverseBits(quint8(v & 0xFF)) : 0;
    }
}

void LedMatrixDrawer::clear()
{
    rows.fill(0);
}

bool LedMatrixDrawer::dot(int column, int row) const
{
    if (column < 0 || column > 7 || row < 0 || row > 7)
        return false;
    return rows[size_t(row)] & (1u << column);
}

void LedMatrixDrawer::setDot(int column, int row, bool lit)
{
    if (column < 0 || column > 7 || row < 0 || row > 7)
        return;
    if (lit)
        rows[size_t(row)] |= quint8(1u << column);
    else
        rows[size_t(row)] &= quint8(~(1u << column));
}
