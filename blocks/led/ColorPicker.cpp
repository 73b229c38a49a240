/*
 * Lets the user pick a slot's colour from a spectrum on a small panel. open() is the way in, since
 * the constructor is private: it builds the children, marks the slot's present colour, places the
 * picker and lists it as open. A press on the spectrum comes back through onColorItemClicked(),
 * which writes to the target and closes the pickers. A null target is tolerated on both ways.
 */
#include "blocks/led/ColorPicker.h"

#include "blocks/led/ColorItem.h"
#include "app/core/CommonHelper.h"
#include "blocks/led/PickerPlacement.h"
#include "blocks/led/PickerList.h"
#include "blocks/led/SlotValueTarget.h"

#include <QBrush>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsRectItem>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsSimpleTextItem>
#include <QLinearGradient>

namespace {
// Makes a new effect per call: an item takes ownership of its effect, and one effect can serve
// only one item.
QGraphicsDropShadowEffect *shadow(const QPointF &offset)
{
    auto *effect = new QGraphicsDropShadowEffect;
    effect->setOffset(offset);
    effect->setColor(QColor(0, 0, 0, 100));
    effect->setBlurRadius(5);
    return effect;
}
} // namespace

ColorPicker::ColorPicker(std::unique_ptr<SlotValueTarget> target)
    : QGraphicsObject(nullptr), m_target(std::move(target))
{
}

ColorPicker::~ColorPicker()
{
    // Done in the destructor so that the list keeps no dangling pointer, however the picker is
    // destroyed.
    led::openList<ColorPicker>().removeAll(this);
}

ColorPicker *ColorPicker::open(std::unique_ptr<SlotValueTarget> target)
{
    auto *picker = new ColorPicker(std::move(target));
    picker->m_size = QSizeF(300, 300);
    // Set before createContent(), which reads the panel colour and the size while building the
    // children.
    picker->m_panelColor = picker->m_target ? picker->m_target->blockColor() : QColor();
    picker->createContent();

    const QColor c = CommonHelper::colorFromHex(picker->m_target ? picker->m_target->value() : QString());
    // A grey (or unreadable) value has no hue; its marker goes to hue 0.
    picker->m_spectrum->setHueSaturation(c.hsvHue(), c.hsvSaturation());

    led::placeUnderSlot(picker, picker->m_target.get(), false);
    led::addToCanvas(picker, picker->m_target ? picker->m_target->slotItem() : nullptr);
    led::openList<ColorPicker>().append(picker);
    return picker;
}

void ColorPicker::closeAll()
{
    led::closeAllOf<ColorPicker>();
}

const QList<ColorPicker *> &ColorPicker::openPickers()
{
    return led::openList<ColorPicker>();
}

QRectF ColorPicker::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

void ColorPicker::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
    // The children draw the panel.
}

void ColorPicker::createContent()
{
    const qreal w = m_size.width();
    const qreal h = m_size.height();

    // Siblings are stacked in the order they are created, so the panel must come first and the
    // title after its bar.
    auto *panel = new QGraphicsRectItem(0, 0, w, h, this);
    panel->setBrush(m_panelColor);
    panel->setPen(Qt::NoPen);
    panel->setGraphicsEffect(shadow(QPointF(3, 3)));

    auto *titleBar = new QGraphicsRectItem(0, 0, w, 30, this);
    titleBar->setPen(Qt::NoPen);
    QLinearGradient gradient(0, 0, 0, 30);
    gradient.setColorAt(0, led::lighterColor(m_panelColor, 0.95f));
    gradient.setColorAt(0.4, m_panelColor);
    gradient.setColorAt(1, led::lighterColor(m_panelColor, 0.9f));
    titleBar->setBrush(gradient);
    titleBar->setGraphicsEffect(shadow(QPointF(0, 2)));

    m_title = new QGraphicsSimpleTextItem(tr("颜色选择"), this);
    m_title->setBrush(Qt::white);
    const QRectF titleBox = m_title->boundingRect();
    // 15 is half the title bar's height, so the text is centred in the bar both ways.
    m_title->setPos(w / 2 - titleBox.width() / 2, 15 - titleBox.height() / 2);

    // For a 300x300 panel the field is 280x250 at (10, 40). That leaves 10 pixels at the left,
    // right and bottom, enough for the marker's arms at the field's edges.
    m_spectrum = new ColorItem(QSizeF(w - 20, h - 30 - 20), this);
    m_spectrum->setPos(10, 40);
    connect(m_spectrum, &ColorItem::itemClicked, this, &ColorPicker::onColorItemClicked);
}

void ColorPicker::onColorItemClicked(ColorItem *item)
{
    // The brightness is the fixed kValue, not that of the slot's old colour: hue 0 with saturation
    // 255 gives rgb(200, 0, 0).
    const QColor c = QColor::fromHsv(item->hue(), item->saturation(), ColorItem::kValue, 255);
    if (m_target) {
        m_target->setOutlineColor(c);
        m_target->setValueDirectly(CommonHelper::colorToHex(c));
        // Comes after the new value has been handed to the target.
        m_target->requestCodeUpdate();
    }
    closeAll();
}

void ColorPicker::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    // Keeps the canvas from scrolling under the panel.
    event->accept();
}
