/*
 * Shows devices as a column of buttons in a scroll area that can be dragged by those buttons.
 * addDevice creates or refreshes a button and keeps it in m_buttons under its id, updateButton
 * sets text and colour, and updateHeight sizes the content by hand from the number of entries. A
 * press passes through the event filter, which notes where a drag starts, and reaches
 * onButtonClicked, which reads the id back from the button and emits it. List width and row height
 * are file-wide, so all lists share them.
 */
#include "device/ui/BtListWidget.h"

#include "common/ControllerModel.h"
#include "common/widgets/kvButton.h"
#include "device/DeviceHost.h"

#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
// Shared by every list: the width follows the last resize, the row height the screen.
int sListWidth = -1;
int sRowHeight = -1;

QRect availableScreen()
{
    // primaryScreen() is null when there is no screen; the fixed size then keeps the width and row
    // height positive.
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1366, 768);
}

constexpr int kMargin = 5;
constexpr int kTextInset = 30;
const char *const kDeviceIdProperty = "k_DEVICE_ID";
} // namespace

BtListWidget::BtListWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BtListWidget"));
    // Only the first list takes a quarter of the screen, for example 1366 / 4 = 341; later ones
    // begin with the width left by the last resize.
    if (sListWidth < 0)
        sListWidth = availableScreen().width() / 4;

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("BtListWidget_ScrollView"));
    m_scroll->setStyleSheet(QStringLiteral(
        "QScrollArea#BtListWidget_ScrollView{background-color: rgba(0, 0, 0, 0%); border-color: rgba(255, 115, 25, 10%); "
        "border-radius: 5px;}"));
    m_scroll->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar::sub-line{background-color: rgba(0, 0, 0, 0%); border: none;}"
        "QScrollBar::add-line{background-color: rgba(0, 0, 0, 0%); border: none;}"));
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With this off the area does not resize m_content, so updateHeight must run after each change
    // to the entries or the width.
    m_scroll->setWidgetResizable(false);

    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("BtListWidget_contentView"));
    m_content->setStyleSheet(QStringLiteral("QWidget#BtListWidget_contentView{background-color: rgba(0, 0, 0, 0%);}"));
    m_layout = new QVBoxLayout(m_content);
    m_layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    m_layout->setSpacing(0);
    m_layout->setAlignment(Qt::AlignTop);
    m_scroll->setWidget(m_content);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_scroll);
    updateHeight();
}

void BtListWidget::addDevice(const QString &devId, const QString &name, int signal)
{
    kvButton *button = m_buttons.value(devId);
    if (!button) {
        if (sRowHeight < 0)
            sRowHeight = int(availableScreen().height() * 0.08);
        button = new kvButton(m_content);
        button->setObjectName(QStringLiteral("BtListWidget_btn"));
        QFont font = button->font();
        font.setPointSize(18);
        button->setFont(font);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The height is 8% of the screen, cut to whole pixels: 768 gives 61.
        button->setFixedHeight(sRowHeight);
        const bool k7 = ControllerModel::of(device::host().controllerType()).has(ControllerModel::KpBluetoothIcon);
        button->setIcon(QIcon(k7 ? QStringLiteral(":/bt_little_korva_k7.png") : QStringLiteral(":/bt_little_korva.png")));
        button->setIconSize(QSize(sRowHeight, sRowHeight));
        // onButtonClicked has only the sender to go by, so the id travels on the button itself.
        button->setProperty(kDeviceIdProperty, devId);
        button->installEventFilter(this);
        connect(button, &QPushButton::pressed, this, &BtListWidget::onButtonClicked);
        m_layout->addWidget(button);
        // Insert before updateHeight, which counts the entries of m_buttons.
        m_buttons.insert(devId, button);
        updateButton(button, name, signal);
        updateHeight();
        return;
    }
    updateButton(button, name, signal);
}

void BtListWidget::updateButton(kvButton *button, const QString &name, int signal)
{
    const QString text = QStringLiteral("%1(%2)").arg(name).arg(signal);
    // With a list width of 341 this leaves 341 - 10 - 30 = 301 pixels; a longer text loses its
    // middle, so the signal at the end stays readable.
    const int room = sListWidth - 2 * m_layout->contentsMargins().left() - kTextInset;
    button->setText(button->fontMetrics().elidedText(text, Qt::ElideMiddle, room));
    QPalette palette = button->palette();
    const QColor colour = signal > kStrongSignal ? QColor(255, 0, 0) : QColor(255, 255, 255);
    // All three groups are set so that the colour holds when the window is inactive or the button
    // disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::ButtonText, colour);
    button->setPalette(palette);
}

void BtListWidget::clear()
{
    for (kvButton *button : qAsConst(m_buttons)) {
        m_layout->removeWidget(button);
        button->hide();
        // Deletion waits for the event loop because clear() may run from a slot of btClicked,
        // while the button is still emitting.
        button->deleteLater();
    }
    m_buttons.clear();
    updateHeight();
}

void BtListWidget::updateHeight()
{
    const int margin = m_layout->contentsMargins().left();
    const int n = m_buttons.size();
    // The row height is -1 until the first button is made, hence qMax. Three rows of 61 give 183 +
    // 10 = 193.
    int height = n * qMax(sRowHeight, 0) + 2 * margin;
    if (n >= 2)
        height += m_layout->spacing() * (n - 1);
    m_content->resize(sListWidth - 2 * margin, height);
    m_scroll->verticalScrollBar()->setMaximum(height);
}

void BtListWidget::onButtonClicked()
{
    qDebug() << "BtListWidget::onButtonClicked";
    if (QObject *button = sender())
        emit btClicked(button->property(kDeviceIdProperty).toString());
}

bool BtListWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (qobject_cast<kvButton *>(watched)) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_pressScroll = m_scroll->verticalScrollBar()->value();
            // Global coordinates are needed because the button moves with the content during the
            // drag, which would shift local ones.
            m_pressGlobal = static_cast<QMouseEvent *>(event)->globalPos();
            qDebug() << " QEvent::MouseButtonPress " << m_pressScroll << m_pressGlobal;
        } else if (event->type() == QEvent::MouseMove) {
            qDebug() << " QEvent::MouseMove ";
            const int moved = static_cast<QMouseEvent *>(event)->globalPos().y() - m_pressGlobal.y();
            // The content follows the pointer: pressed at scroll value 100 and dragged 30 down, it
            // goes to 70.
            m_scroll->verticalScrollBar()->setValue(m_pressScroll - moved);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BtListWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    sListWidth = width();
    updateHeight();
}
