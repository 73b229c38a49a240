/*
 * Puts a ColorWidget palette on the canvas through a proxy and writes the clicked colour to the
 * slot after a short delay. Call embedColorWidget() before placeBySlot(), because keeping the
 * picker in view depends on its final size. A click stores chosenColor and starts a timer;
 * applySelectedColor() then updates the target and closes the open pickers.
 */
#include "blocks/led/Led9ColorPicker.h"

#include "blocks/led/ColorWidget.h"
#include "app/core/CommonHelper.h"
#include "blocks/led/PickerPlacement.h"
#include "blocks/led/PickerList.h"
#include "blocks/led/SlotValueTarget.h"

#include <QGraphicsProxyWidget>
#include <QTimer>

#include <iterator>

namespace color_picker {

namespace {
constexpr int kCellPitch = 90; // button plus gap
constexpr int kCellGap = 10;

constexpr int kEightColours[] = {0xFFFFFF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0x000000};
} // namespace

// The widget has no parent, so the caller owns it until it is embedded.
ColorWidget *makePaletteWidget(const int *rgb, int count, int rows, int columns)
{
    QList<QColor> colours;
    for (int i = 0; i < count; ++i)
        colours << CommonHelper::colorFromRgb(rgb[i]);
    return new ColorWidget(colours, rows, columns, nullptr);
}

Led9ColorPicker::Led9ColorPicker(std::unique_ptr<SlotValueTarget> target, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_target(std::move(target))
{
}

Led9ColorPicker::~Led9ColorPicker()
{
    led::openList<Led9ColorPicker>().removeAll(this);
}

ColorWidget *Led9ColorPicker::createColorWidget()
{
    return makePaletteWidget(kEightColours, int(std::size(kEightColours)), 2, 4);
}

void Led9ColorPicker::embedColorWidget()
{
    // A virtual call, so a derived palette decides the size. It could not run in the constructor,
    // where the override would not be reached.
    m_widget = createColorWidget();
    prepareGeometryChange();
    // The last cell has no gap after it: 4 columns give 4 * 90 - 10 = 350, and 2 rows give 170.
    m_size = QSizeF(m_widget->columns() * kCellPitch - kCellGap, m_widget->rows() * kCellPitch - kCellGap);
    m_widget->setGeometry(0, 0, int(m_size.width()), int(m_size.height()));
    connect(m_widget, &ColorWidget::selectedColor, this, &Led9ColorPicker::onSelectedColor);
    m_proxy = new QGraphicsProxyWidget(this);
    // The proxy takes ownership of the widget and is itself a child of the picker, so all three go
    // together.
    m_proxy->setWidget(m_widget);
    m_proxy->setPos(0, 0);
}

void Led9ColorPicker::placeBySlot()
{
    QGraphicsItem *slot = m_target ? m_target->slotItem() : nullptr;
    QGraphicsItem *block = m_target ? m_target->blockItem() : nullptr;
    if (!slot || !block)
        return;
    // The point is built in slot coordinates: the slot's right edge, and the block's height
    // counted down from the slot's origin. setPos() takes parent coordinates, so the scene point
    // fits a picker without a parent.
    setPos(slot->mapToScene(QPointF(slot->boundingRect().width(), block->boundingRect().height())));
    led::keepInsideView(this, 10, 10);
}

QRectF Led9ColorPicker::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

void Led9ColorPicker::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
    // The embedded widget draws the panel.
}

void Led9ColorPicker::onSelectedColor(const QColor &colour)
{
    // Only a palette colour is written; anything else would store "#000000".
    if (!colour.isValid())
        return;
    chosenColor = colour;
    // With the picker as context, the call is dropped if the picker is destroyed first. A second
    // click within the delay replaces chosenColor, so the first timer already writes the later
    // colour.
    QTimer::singleShot(kApplyDelay, this, &Led9ColorPicker::applySelectedColor);
}

void Led9ColorPicker::applySelectedColor()
{
    if (m_target) {
        m_target->setOutlineColor(chosenColor);
        m_target->setValueDirectly(CommonHelper::colorToHex(chosenColor));
        m_target->requestCodeUpdate();
    }
    closeAll();
}

QList<Led9ColorPicker *> &Led9ColorPicker::openPickers()
{
    return led::openList<Led9ColorPicker>();
}

bool Led9ColorPicker::anyOpen()
{
    return !openPickers().isEmpty();
}

QRectF Led9ColorPicker::firstOpenRect()
{
    if (openPickers().isEmpty())
        return QRectF();
    Led9ColorPicker *first = openPickers().first();
    // In scene coordinates; a null rectangle is returned when no picker is open.
    return QRectF(first->scenePos(), first->boundingRect().size());
}

void Led9ColorPicker::closeAll()
{
    led::closeAllOf<Led9ColorPicker>();
}

} // namespace color_picker
