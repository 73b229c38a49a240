/*
 * A frameless dialog that shows sensor types as an icon grid and hands back the chosen type
 * number. The caller runs setPort() to fill the list, then setCurrentType() to preselect, then
 * exec(), and reads currentType() after acceptance. The number travels in each item's kTypeRole
 * data, so neither row positions nor translated names matter for the result. OK and a double click
 * accept, Cancel rejects.
 */
#include "panels/SensorSelector.h"
#include "common/widgets/TranslucentWindow.h"
#include "panels/SensorTypes.h"
#include "common/widgets/WidgetMover.h"
#include "common/widgets/ButtonStyle.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The button is made without a parent; it gets one when its layout is added to the dialog's
// column.
QPushButton *makeButton(const QString &text, const QString &styleSheet)
{
    auto *button = new QPushButton(text);
    QFont font = button->font();
    font.setPixelSize(18);
    button->setFont(font);
    button->setStyleSheet(styleSheet);
    return button;
}
} // namespace

SensorSelector::SensorSelector(QWidget *parent) : QDialog(parent)
{
    // The result is not needed here; the call makes sure the table is built before setPort() reads
    // it.
    sensorTypeTable();
    new WidgetMover(this);
    setWindowTitle(tr("传感器选择"));
    resize(558, 538);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    new TranslucentWindow(this);

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *background = new QWidget(this);
    background->setObjectName(QStringLiteral("SensorSelector_bg"));
    // The selector names this one widget, so the list and buttons inside it do not inherit the
    // background picture.
    background->setStyleSheet(QStringLiteral("QWidget#SensorSelector_bg{border-image:url(:/ss_bg.png);}"));
    outer->addWidget(background);

    auto *column = new QVBoxLayout(background);
    column->setContentsMargins(60, 40, 60, 60);
    column->setSpacing(5);

    m_list = new QListWidget(background);
    m_list->setViewMode(QListView::IconMode);
    m_list->setFlow(QListView::LeftToRight);
    m_list->setResizeMode(QListView::Adjust);
    // Static keeps the user from dragging the icons about, which icon mode would otherwise allow.
    m_list->setMovement(QListView::Static);
    m_list->setStyleSheet(QStringLiteral("QListView{border:none;icon-size: 80px 80px;}"
                                         "QListView::item {border-image:url(:/ss_item_nol.png); min-width: 95px; "
                                         "min-height:95px;margin: 5px; }QListView::item:selected "
                                         "{border-image:url(:/ss_item_pre.png); color:rgb(0,0,0)}"));
    // Chosen with the mouse: a focused list would draw a focus box over the chosen item's name
    // and make its first item current unasked.
    m_list->setFocusPolicy(Qt::NoFocus);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &SensorSelector::onItemDoubleClicked);
    column->addWidget(m_list);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(40);
    m_cancel = makeButton(tr("取消"), buttonStyleSheet(QStringLiteral(":/upgrade_cancel_nol.png"),
                                                        QStringLiteral(":/upgrade_cancel_nol.png"),
                                                        QStringLiteral(":/upgrade_cancel_pre.png"),
                                                        QStringLiteral("rgb(255,115,25)")));
    m_ok = makeButton(tr("确定"), buttonStyleSheet(QStringLiteral(":/upgrade_ok_nol.png"),
                                                    QStringLiteral(":/upgrade_ok_nol.png"),
                                                    QStringLiteral(":/upgrade_ok_pre.png"),
                                                    QStringLiteral("rgb(255,255,255)")));
    // Stretches of 3, 2, 2, 3 centre the buttons and share the spare width out in tenths, two for
    // each button.
    buttons->addStretch(3);
    buttons->addWidget(m_cancel, 2);
    buttons->addWidget(m_ok, 2);
    buttons->addStretch(3);
    column->addLayout(buttons);
    connect(m_cancel, &QPushButton::released, this, &SensorSelector::onCancelButtonRelease);
    connect(m_ok, &QPushButton::released, this, &SensorSelector::onOkButtonRelease);
}

// Clearing deletes the old items and the choice with them, so setCurrentType() has to come after
// this call.
void SensorSelector::setPort(int port)
{
    m_list->clear();
    const QMap<int, SensorTypeInfo> &table = sensorTypeTable();
    for (int type : sensorTypesOfPort(port)) {
        const SensorTypeInfo info = table.value(type);
        // Passing the list as parent appends the item and gives the list ownership of it.
        auto *item = new QListWidgetItem(QIcon(info.icon), info.name, m_list);
        item->setData(kTypeRole, type);
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
}

// Compares type numbers, since the same type can sit in another row for another port. When no item
// matches, the loop ends without touching the selection: type 6 is not offered for port 5, so
// nothing is chosen there right after setPort().
void SensorSelector::setCurrentType(int type)
{
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        if (item->data(kTypeRole).toInt() == type) {
            m_list->setCurrentItem(item);
            m_list->scrollToItem(item);
            return;
        }
    }
}

int SensorSelector::currentType() const
{
    // The list makes its first item current (unselected) when it takes the focus; only the
    // item the user sees chosen counts.
    const QListWidgetItem *item = m_list->currentItem();
    return item && item->isSelected() ? item->data(kTypeRole).toInt() : 0;
}

// Accepts without a chosen item too; currentType() then returns 0, so a caller has to be ready for
// that value.
void SensorSelector::onOkButtonRelease()
{
    accept();
}

// exec() then returns Rejected, on which PortWidget unchecks its button and keeps the type it had.
void SensorSelector::onCancelButtonRelease()
{
    reject();
}

// The item itself is not needed: the first click of the pair has already selected it, and
// currentType() reads it from the list.
void SensorSelector::onItemDoubleClicked(QListWidgetItem *item)
{
    Q_UNUSED(item)
    accept();
}
