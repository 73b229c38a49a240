#pragma once
// An 8 x 8 one-colour LED picture and its painter. The picture travels as text: eight row
// values "0x.." joined by ",", top row first, bit 0x80 the leftmost dot.

#include <QColor>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSizeF>
#include <QString>

#include <array>

class QPainter;

class LedMatrixDrawer : public QObject
{
public:
    explicit LedMatrixDrawer(QObject *parent = nullptr);

    void setCellMetrics(int spacing, int dotSize);
    // Panel size: margins plus eight dots and seven gaps in each direction.
    QSizeF sizeHint() const;
    // Paints the panel with its top-left corner at offset.
    void draw(QPainter *painter, const QPoint &offset) const;
    // (column, row) of the dot under a point in panel coordinates; (-1, -1) for a gap or outside.
    // Margins are not taken into account.
    QPoint cellAt(double x, double y) const;

    QString toHexText() const;
    // Anything but exactly eight parts leaves the picture blank; unreadable parts give dark rows.
    void setHexText(const QString &text);
    void clear();

    // The names the LED slot outline uses for the same operations.
    void setDotMetrics(int gap, int size) { setCellMetrics(gap, size); }
    void fromHexString(const QString &text) { setHexText(text); }

    bool dot(int column, int row) const;
    void setDot(int column, int row, bool lit);

    // Bit c of rows[r] is the dot in column c (0 = leftmost) of row r (0 = top).
    std::array<quint8, 8> rows{};
    QColor backgroundColor = QColor(240, 240, 240);
    QColor onColor = QColor(0, 153, 255);
    QColor offColor = QColor(200, 200, 200);
    int cornerRadius = 2;
    QMargins margins = QMargins(0, 0, 0, 0);
    int spacing = 1;
    int dotSize = 2;
};
