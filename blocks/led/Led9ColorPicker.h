#pragma once
// The fixed-palette colour picker of colour slots with palette "9color" (eight colours), and the
// base of the other fixed palettes. A click writes the colour into the slot directly (no undo
// step) 100 ms later and closes the picker.

#include <QColor>
#include <QGraphicsObject>
#include <QSizeF>

#include <memory>

class ColorWidget;
class QGraphicsProxyWidget;
class SlotValueTarget;

namespace color_picker {

// The palette widget of colours given as 0xRRGGBB, rows x columns, row by row.
ColorWidget *makePaletteWidget(const int *rgb, int count, int rows, int columns);

class Led9ColorPicker : public QGraphicsObject
{
    Q_OBJECT
public:
    static constexpr int kApplyDelay = 100;

    explicit Led9ColorPicker(std::unique_ptr<SlotValueTarget> target, QGraphicsItem *parent = nullptr);
    ~Led9ColorPicker() override;

    virtual ColorWidget *createColorWidget();
    // Builds the palette widget, sizes the picker to it and embeds it.
    void embedColorWidget();
    // Right of the slot at the block's lower edge, pulled into the visible canvas.
    void placeBySlot();

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    QSizeF size() const { return m_size; }
    ColorWidget *colorWidget() const { return m_widget; }

    // The open pickers of both palettes, in opening order; the opener appends.
    static QList<Led9ColorPicker *> &openPickers();
    static bool anyOpen();
    static QRectF firstOpenRect();
    static void closeAll();

public slots:
    void onSelectedColor(const QColor &colour);

private:
    void applySelectedColor();

    QSizeF m_size = QSizeF(350, 170);
    std::unique_ptr<SlotValueTarget> m_target;
    QColor chosenColor;
    ColorWidget *m_widget = nullptr;
    QGraphicsProxyWidget *m_proxy = nullptr;
};

} // namespace color_picker
