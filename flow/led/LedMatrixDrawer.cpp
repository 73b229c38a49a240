/*
 * Keeps an 8x8 picture as one byte per row and converts it to and from text, painted dots and
 * mouse points. Text passes through the same bit mirror in both directions. Painting and hit
 * testing both derive their grid from the dot size plus the gap, so a change to one has to be
 * matched in the other. Nothing here asks for a repaint; that is left to the caller.
 */
#include "flow/led/LedMatrixDrawer.h"

#include <QPainter>
#include <QPen>
#include <QStringList>

namespace flow {

namespace {

// The text carries the leftmost dot in bit 7, the rows keep it in bit 0.
std::uint8_t mirrored(std::uint8_t bits)
{
    // Mirroring twice gives the input back, so reading and writing share this function: 0x01
    // becomes 0x80 and 0x80 becomes 0x01.
    std::uint8_t out = 0;
    for (int j = 0; j < 8; ++j)
        if (bits & (1u << j))
            out |= std::uint8_t(1u << (7 - j));
    return out;
}

} // namespace

LedMatrixDrawer::LedMatrixDrawer(QObject *parent) : QObject(parent) {}

void LedMatrixDrawer::setDotMetrics(int gap, int dot)
{
    m_gap = gap;
    m_dot = dot;
}

void LedMatrixDrawer::draw(QPainter &painter) const
{
    const int pitch = m_dot + m_gap;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_background);
    painter.drawRect(QRectF(0, 0, m_size.width(), m_size.height()));
    // With a round cap, a single point is painted as a filled circle as wide as the pen, which is
    // the dot.
    QPen pen(QBrush(m_off), m_dot, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column) {
            pen.setColor(isLit(column, row) ? m_on : m_off);
            painter.setPen(pen);
            painter.drawPoint(int(column * pitch + pitch * 0.5), int(row * pitch + pitch * 0.5));
        }
    painter.restore();
}

QPoint LedMatrixDrawer::hitTest(double x, double y) const
{
    const int pitch = m_dot + m_gap;
    // Half a gap lies before the first dot. With gap 5 and dot 25 the first centre is at 15 and
    // the dot starts at 2.5, which this shift moves to 0.
    x -= m_gap * 0.5;
    y -= m_gap * 0.5;
    const QPoint none(-1, -1);
    // The pitch test also keeps the divisions below from dividing by zero.
    if (x < 0 || y < 0 || x > 8 * pitch || y > 8 * pitch || pitch <= 0)
        return none;
    const int column = int(x / pitch);
    const int row = int(y / pitch);
    // The bounds above let x equal to 8 * pitch through, which gives column 8.
    if (column >= 8 || row >= 8)
        return none;
    // What remains within the cell tells dot from gap: with pitch 30, x = 29 shifts to 26.5, and
    // 26 is past a dot of 25.
    if (int(x - pitch * column) >= m_dot || int(y - pitch * row) >= m_dot)
        return none;
    return QPoint(column, row);
}

QString LedMatrixDrawer::toHexString() const
{
    QStringList rows;
    // Values are not padded: a row with only its rightmost dot lit is written 0x1.
    for (std::uint8_t bits : m_rows)
        rows << QStringLiteral("0x") + QString::number(mirrored(bits), 16);
    return rows.join(QLatin1Char(','));
}

void LedMatrixDrawer::fromHexString(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    for (int i = 0; i < 8 && i < parts.size(); ++i) {
        QString part = parts.at(i).trimmed();
        if (part.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
            part = part.mid(2);
        bool ok = false;
        const ushort value = part.toUShort(&ok, 16);
        m_rows[std::size_t(i)] = mirrored(ok ? std::uint8_t(value & 0xFF) : 0);
    }
}

bool LedMatrixDrawer::isLit(int column, int row) const
{
    if (column < 0 || column >= 8 || row < 0 || row >= 8)
        return false;
    return m_rows[std::size_t(row)] & (1u << column);
}

void LedMatrixDrawer::setLit(int column, int row, bool lit)
{
    if (column < 0 || column >= 8 || row < 0 || row >= 8)
        return;
    if (lit)
        m_rows[std::size_t(row)] |= std::uint8_t(1u << column);
    else
        m_rows[std::size_t(row)] &= std::uint8_t(~(1u << column));
}

void LedMatrixDrawer::toggle(int column, int row)
{
    // Outside the grid isLit gives false and setLit ignores the call, so nothing changes.
    setLit(column, row, !isLit(column, row));
}

} // namespace flow
