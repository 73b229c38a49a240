#pragma once
// The 64 dots of an 8x8 LED matrix picture: their row text, their painting and which dot a
// point falls on. In the row text each row is one "0x" value and its leftmost dot is bit 7;
// inside, column j is bit j.

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QSizeF>
#include <QString>

#include <array>
#include <cstdint>

class QPainter;

namespace flow {

class LedMatrixDrawer : public QObject
{
public:
    explicit LedMatrixDrawer(QObject *parent = nullptr);

    void setDotMetrics(int gap, int dot);
    void setSize(const QSizeF &size) { m_size = size; }
    QSizeF size() const { return m_size; }
    void setBackgroundColor(const QColor &colour) { m_background = colour; }
    QColor backgroundColor() const { return m_background; }

    void draw(QPainter &painter) const;
    // (column, row) of the dot under the point; (-1, -1) between dots and outside.
    QPoint hitTest(double x, double y) const;

    // "0x%x" per row from the top, joined by ",".
    QString toHexString() const;
    // Sets row i from part i of the text split at ","; rows past the last part keep their
    // dots. A part is hexadecimal with or without "0x"; only its low eight bits count, and
    // text that is no 16-bit number reads as 0.
    void fromHexString(const QString &text);

    bool isLit(int column, int row) const;
    void setLit(int column, int row, bool lit);
    void toggle(int column, int row);

private:
    std::array<std::uint8_t, 8> m_rows{};
    QColor m_background{240, 240, 240};
    QColor m_on{0, 153, 255};
    QColor m_off{200, 200, 200};
    QSizeF m_size;
    int m_gap = 1;
    int m_dot = 2;
};

} // namespace flow
