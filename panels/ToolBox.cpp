/*
 * Links each button to its panel in two directions: a dynamic property leads from button to panel,
 * m_buttons from panel to button. Panels given as a builder wait in m_unbuilt until panelOf moves
 * them into that pair. A press runs through panelOf, then panelPosition if the panel has no saved
 * place yet, then the show or hide animation. Closing goes the other way: a notification names the
 * panel, and the column writes the point to shrink to into it.
 */
#include "panels/ToolBox.h"

#include "app/core/CommonHelper.h"
#include "app/core/Constants.h"
#include "common/NotificationCenter.h"
#include "panels/ChartBar.h"
#include "panels/ChartView.h"
#include "common/widgets/ZoomButtons.h"
#include "workspace/FocusManager.h"
#include "common/widgets/kvDialog.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QSvgWidget>
#include <QVBoxLayout>
#include <climits>

// Lets a kvDialog pointer travel inside a QVariant, which is how the hide point event hands over
// its panel.
Q_DECLARE_METATYPE(kvDialog *)

namespace {
constexpr int kButtonSize = 30;
constexpr int kGap = 20;
constexpr int kYellowControllerType = 7;

const char kButtonStyle[] = "QPushButton {color: white; background-color: rgba(0, 0, 0, 5%); border-radius: 10px;}"
                            "QPushButton:hover {background-color: rgba(255, 255, 255, 10%);}"
                            "QPushButton:pressed {background-color: rgba(0, 0, 0, 10%);}";

// INT_MIN marks a field never filled in. One unset field is enough, and onButtonClocked then fills
// both.
bool isUnset(const kvDialog *d)
{
    return d->savedPos == QPoint(INT_MIN, INT_MIN) || d->savedSize == QSize(INT_MIN, INT_MIN);
}
} // namespace

ToolBox::ToolBox(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ToolBox"));
    setStyleSheet(QStringLiteral("QWidget#ToolBox{background-color: rgba(0, 0, 0, 0%);}"));
    m_background = new QWidget(this);
    m_background->setObjectName(QStringLiteral("ToolBox_bg"));
    // The background is only decoration, so mouse events pass through it.
    m_background->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_background->setAttribute(Qt::WA_StyledBackground);
    const QString fill = CommonHelper::instance()->type == kYellowControllerType
                             ? QStringLiteral("rgba(250, 190, 0, 20%)")
                             : QStringLiteral("rgb(255, 115, 25)");
    m_background->setStyleSheet(
        QStringLiteral("QWidget#ToolBox_bg{background-color: %1; border-radius: 15px;}").arg(fill));
    m_background->lower();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    // Needs the layout installed just above, since it counts the layout's items.
    fitHeight();

    m_hidePointObserver = notification::NotificationCenter::instance()->addObserver(
        sTakeHidePointEventId, [this](const notification::Event &event) {
            const QVariant v = event.params.value(QStringLiteral("kvDialog"));
            if (!v.canConvert<kvDialog *>())
                return;
            kvDialog *panel = v.value<kvDialog *>();
            if (!panel)
                return;
            const QPoint point = hidePointFor(panel);
            qDebug() << "NotificationCenter:: sTakeHidePointEventId " << point;
            panel->hidePoint = point;
        });
}

ToolBox::~ToolBox()
{
    // The observer's lambda captures this, so it must be removed before the column is gone, or a
    // later event would call into a destroyed object.
    if (m_hidePointObserver)
        m_hidePointObserver->remove();
}

void ToolBox::fitHeight()
{
    // Room for two buttons is the minimum: with none or one the column is 60 px high, with five
    // 150 px, as the spacing is 0.
    const int n = qMax(layout()->count(), 2);
    resize(kButtonSize, kButtonSize * n + layout()->spacing() * (n - 1));
    // A column not shown yet gets its resize event only when it is shown.
    m_background->resize(size());
}

kvButton *ToolBox::setDebugView(std::function<QWidget *()> make, const QString &icon)
{
    kvButton *button = newButton(icon);
    // The wrapper also records the panel in m_debugView when it is built, so that hidePointFor can
    // recognise it. Until then that pointer is null.
    m_unbuilt.insert(button, [this, make]() -> QWidget * { return m_debugView = make(); });
    return button;
}

kvButton *ToolBox::setChartBar(std::function<ChartBar *()> make, const QString &icon)
{
    kvButton *button = newButton(icon);
    m_unbuilt.insert(button, [this, make]() -> QWidget * { return m_chartBar = make(); });
    return button;
}

QWidget *ToolBox::panelOf(kvButton *button)
{
    if (m_unbuilt.contains(button)) {
        // Taken out of the map before it runs, so the builder is used once and later calls go
        // straight to the property.
        const std::function<QWidget *()> make = m_unbuilt.take(button);
        attach(button, make());
    }
    // A button without the property yields an invalid variant, and so null.
    return button->property("PropertyName_Tool").value<QWidget *>();
}

void ToolBox::addButton(QWidget *panel, const QString &icon)
{
    attach(newButton(icon), panel);
}

// The property name has to match the one panelOf reads. The map keeps bare pointers that
// panelPosition follows, so a panel must stay alive while it is listed.
void ToolBox::attach(kvButton *button, QWidget *panel)
{
    button->setProperty("PropertyName_Tool", QVariant::fromValue(panel));
    m_buttons.insert(panel, button);
}

kvButton *ToolBox::newButton(const QString &icon)
{
    auto *button = new kvButton(this);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *inner = new QHBoxLayout(button);
    inner->setContentsMargins(5, 5, 5, 5);
    auto *picture = new QSvgWidget(icon, button);
    // The picture covers the button's inside and would otherwise take the presses and the hover
    // itself.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture->setStyleSheet(QStringLiteral("QWidget {background-color: rgba(0, 0, 0, 0%);}"));
    inner->addWidget(picture);
    button->setStyleSheet(QString::fromLatin1(kButtonStyle));
    connect(button, &QPushButton::released, this, &ToolBox::onButtonClocked);
    layout()->addWidget(button);
    // Comes after addWidget, because the height follows from the number of items in the layout.
    fitHeight();
    return button;
}

QRect ToolBox::zoomButtonsGeometry() const
{
    const QWidget *canvas = parentWidget();
    // Looks only among the canvas's direct children. Without a canvas or zoom buttons the result
    // is a null rectangle, and panelPosition counts from 0, 0.
    const ZoomButtons *zoom = canvas ? canvas->findChild<ZoomButtons *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return zoom ? zoom->geometry() : QRect();
}

QPoint ToolBox::panelPosition(QWidget *panel)
{
    panel->updateGeometry();
    if (auto *d = qobject_cast<kvDialog *>(panel))
        d->onAnimationShowFinished();
    const QRect zoom = zoomButtonsGeometry();
    // With the zoom buttons at x 1000 and a panel 300 wide, x starts at 680; another open panel
    // 200 wide moves it to 460. Only the widths of open panels count, not where they stand.
    int x = zoom.x() - panel->width() - kGap;
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        QWidget *other = it.key();
        if (other != panel && other->isVisible())
            x -= other->width() + kGap;
    }
    return QPoint(x, zoom.y());
}

void ToolBox::onButtonClocked()
{
    auto *button = qobject_cast<kvButton *>(sender());
    if (!button)
        return;
    // The first press on a button with a builder creates its panel here.
    QWidget *panel = panelOf(button);
    if (!panel)
        return;
    auto *dialog = qobject_cast<kvDialog *>(panel);
    // A panel that is no kvDialog has no animation or saved place and is simply toggled.
    if (!dialog) {
        panel->setVisible(!panel->isVisible());
        return;
    }
    const QPoint from = button->mapToGlobal(QPoint(0, 0));
    if (dialog->isVisible()) {
        dialog->hideAnimated(from);
        return;
    }
    // Placement happens only while no place is saved; afterwards the panel keeps the stored
    // position and size.
    if (isUnset(dialog)) {
        const QPoint at = panelPosition(dialog);
        dialog->savedPos = at;
        dialog->savedSize = dialog->size();
    }
    dialog->showAnimated(from);
}

// Tries the most specific target first: the debug panel and the chart list shrink into their own
// buttons, a chart into its button in the open chart list, or into the chart list's button when
// that list is closed. Everything else gets the column's top left corner.
QPoint ToolBox::hidePointFor(kvDialog *panel) const
{
    // Follows the looked-up button without a null check, so callers must first make sure that
    // m_buttons contains the panel.
    const auto buttonPoint = [this](QWidget *p) { return m_buttons.value(p)->mapToGlobal(QPoint(0, 0)); };
    if ((panel == m_debugView.data() || panel == m_chartBar.data()) && m_buttons.contains(panel))
        return buttonPoint(panel);
    if (auto *chart = qobject_cast<ChartView *>(panel); chart && m_chartBar) {
        if (m_chartBar->isVisible())
            return m_chartBar->chartButtonPoint(chart);
        if (m_buttons.contains(m_chartBar))
            return buttonPoint(m_chartBar);
    }
    return mapToGlobal(QPoint(0, 0));
}

void ToolBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The background is not in the layout, so nothing else makes it follow a resize from outside.
    m_background->resize(size());
}
