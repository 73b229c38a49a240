#pragma once
// The full-colour picker of colour slots with palette "fullcolor": a panel in the block's
// colour with a title and a spectrum field. A press on the spectrum writes the colour into the
// slot directly (no undo step) and closes the picker.

#include <QGraphicsObject>
#include <QSizeF>

#include <memory>

class ColorItem;
class QGraphicsSimpleTextItem;
class SlotValueTarget;

class ColorPicker : public QGraphicsObject
{
    Q_OBJECT
public:
    // Creates the picker, shows the slot's colour on it, places it under the slot, puts it on
    // the canvas and lists it among the open ones.
    static ColorPicker *open(std::unique_ptr<SlotValueTarget> target);
    static void closeAll();
    static const QList<ColorPicker *> &openPickers();

    ~ColorPicker() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    ColorItem *spectrum() const { return m_spectrum; }
    QGraphicsSimpleTextItem *title() const { return m_title; }
    QColor panelColor() const { return m_panelColor; }

public slots:
    void onColorItemClicked(ColorItem *item);

protected:
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;

private:
    explicit ColorPicker(std::unique_ptr<SlotValueTarget> target);
    void createContent();

    std::unique_ptr<SlotValueTarget> m_target;
    QSizeF m_size = QSizeF(300, 300);
    QColor m_panelColor;
    QGraphicsSimpleTextItem *m_title = nullptr;
    ColorItem *m_spectrum = nullptr;
};
