/*
 * Builds the chooser from a process-wide list of models, one list item with a tile widget for
 * each. The item carries the controller type under kTypeRole, and currentType() and
 * setCurrentType() work through that role alone. OK and a double click emit controllerChanged(),
 * Cancel and the close button closeButtonClicked(); neither signal carries a type, so the receiver
 * asks currentType(). The close button lies outside the layouts and resizeEvent() places it.
 */
#include "app/window/ControllerSelector.h"
#include "app/window/ControllerItemDelegate.h"
#include "app/window/ControllerItemWidget.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

QList<ControllerEntry *> sControllerEntries;

namespace {
struct EntryRow
{
    int type;
    const char *name;
    const char *iconPath;
    const char *caption;
};

constexpr EntryRow kEntryRows[] = {
    {4, "RV 157", ":/cs_ctrl_icon_nerivo_1.png", ""},
    {16, "RV 457", ":/cs_ctrl_icon_nerivo_4.png", ""},
};

constexpr int kTileWidth = 170;
constexpr int kTileHeight = 240;

void fillEntries()
{
    // Every selector calls this, but only the first may append: a second pass would show each
    // model twice.
    if (!sControllerEntries.isEmpty())
        return;
    for (const EntryRow &row : kEntryRows)
        sControllerEntries.append(new ControllerEntry{row.type, QString::fromUtf8(row.name),
                                                      QString::fromUtf8(row.iconPath),
                                                      QString::fromUtf8(row.caption)});
}

QString buttonStyleSheet(const QString &normal, const QString &hover, const QString &pressed,
                         const QString &color)
{
    // Hover and pressed both match a button held down under the mouse and weigh the same, so the
    // later rule wins: pressed must stay last.
    return QStringLiteral("QPushButton {color:%2;border-image:url(%1);}").arg(normal, color)
        + QStringLiteral("QPushButton:hover {border-image:url(%1);}").arg(hover)
        + QStringLiteral("QPushButton:pressed {border-image:url(%1);}").arg(pressed);
}
} // namespace

ControllerSelector::ControllerSelector(QWidget *parent) : QWidget(parent)
{
    fillEntries();
    setObjectName(QStringLiteral("ControllerSelector"));
    setStyleSheet(QStringLiteral("QWidget#ControllerSelector{background-color: rgba(0, 0, 0, 0%);}"));

    auto *outer = new QHBoxLayout;
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *background = new QWidget(this);
    background->setObjectName(QStringLiteral("ControllerSelector_bg"));
    background->setStyleSheet(QStringLiteral(
        "QWidget#ControllerSelector_bg{border-width:60px;border-image:url(:/cs_bg.png) 60px 60px 60px 60px stretch stretch;}"));
    auto *content = new QVBoxLayout;
    // Equal to the 60-pixel border of the background picture, so the content stays inside the
    // frame.
    content->setContentsMargins(60, 60, 60, 60);
    content->setSpacing(15);

    auto *titleRow = new QHBoxLayout;
    auto *title = new QLabel(tr("选择控制器"), background);
    title->setObjectName(QStringLiteral("ControllerSelector_title"));
    QFont titleFont = title->font();
    titleFont.setPixelSize(24);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    titleRow->addWidget(title, 8);
    content->addLayout(titleRow, 20);

    closeButton = new QPushButton(this);
    // 170 * 0.2 gives 34 pixels, above the 30-pixel minimum set below.
    const int side = int(kTileWidth * 0.2);
    closeButton->resize(side, side);
    closeButton->setMinimumSize(30, 30);
    closeButton->setStyleSheet(buttonStyleSheet(QStringLiteral(":/simu_close_nol.png"),
                                                QStringLiteral(":/simu_close_hov.png"),
                                                QStringLiteral(":/simu_close_hov.png"),
                                                QStringLiteral("rgb(0,0,0)")));
    connect(closeButton, &QPushButton::released, this, &ControllerSelector::closeButtonClicked);

    list = new QListWidget(background);
    list->setViewMode(QListView::IconMode);
    list->setFlow(QListView::LeftToRight);
    list->setResizeMode(QListView::Adjust);
    // Icon mode lets items be dragged by default; Static holds the tiles in place.
    list->setMovement(QListView::Static);
    list->setItemDelegate(new controllerselector::ItemDelegate(list));
    // Hiding the bar does not stop scrolling: the wheel and scrollToItem() still move the list.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QSize tileSize(kTileWidth, kTileHeight);
    qDebug() << "iconSize: " << tileSize;
    list->setIconSize(tileSize);
    // Each arg() binds to the literal before it, ahead of the +, so %1 and %2 are replaced in the
    // item rule only.
    list->setStyleSheet(
        QStringLiteral("QListView{border:none;}")
        + QStringLiteral("QListView::item {border-image:url(:/cs_item_nol.png);min-width: %1px; min-height:%2px;  margin: 5px; }")
              .arg(kTileWidth)
              .arg(kTileHeight)
        + QStringLiteral("QListView::item:selected {border-image:url(:/cs_item_pre.png); color:rgb(0,0,0)}"));
    connect(list, &QListWidget::itemDoubleClicked, this, &ControllerSelector::onItemDoubleClicked);
    addTiles();
    // 240 + 40 = 280 pixels, enough for one full row with its 5-pixel margins.
    list->setMinimumHeight(kTileHeight + 40);
    content->addWidget(list, 90);

    restartNote = new QLabel(tr("切换控制器后，需要重启软件"), background);
    restartNote->setStyleSheet(QStringLiteral("color:rgb(255,0,0);"));
    restartNote->setMaximumHeight(20);
    content->addWidget(restartNote, 0);

    auto *buttonRow = new QWidget(background);
    auto *buttons = new QHBoxLayout(buttonRow);
    buttons->addStretch(30);
    auto *ok = new QPushButton(tr("确定"), buttonRow);
    ok->setMinimumSize(100, 30);
    ok->setMaximumSize(200, 60);
    ok->setObjectName(QStringLiteral("ControllerSelector_ok"));
    connect(ok, &QPushButton::released, this, &ControllerSelector::controllerChanged);
    buttons->addWidget(ok, 20);
    buttons->addSpacing(10);
    auto *cancel = new QPushButton(tr("取消"), buttonRow);
    cancel->setMinimumSize(100, 30);
    cancel->setMaximumSize(200, 60);
    cancel->setObjectName(QStringLiteral("ControllerSelector_cancel"));
    connect(cancel, &QPushButton::released, this, &ControllerSelector::closeButtonClicked);
    buttons->addWidget(cancel, 20);
    buttons->addStretch(30);
    content->addWidget(buttonRow, 10);

    background->setLayout(content);
    outer->addWidget(background);
    setLayout(outer);
    // It overlaps the background, which fills the whole widget, so it must be on top.
    closeButton->raise();
}

void ControllerSelector::addTiles()
{
    for (const ControllerEntry *entry : qAsConst(sControllerEntries)) {
        auto *item = new QListWidgetItem;
        // The tile widget shows the name, so the item itself has no text to draw.
        item->setData(Qt::DisplayRole, QVariant());
        item->setData(kTypeRole, entry->type);
        list->addItem(item);
        auto *tile = new controllerselector::ItemWidget(entry->type, entry->name, entry->iconPath,
                                                        entry->caption, list);
        // The item must already be in the list for its widget to be attached; the list then owns
        // the tile.
        list->setItemWidget(item, tile);
    }
}

int ControllerSelector::currentType() const
{
    const QListWidgetItem *item = list->currentItem();
    return item ? item->data(kTypeRole).toInt() : 0;
}

void ControllerSelector::setCurrentType(int type)
{
    // The loop does not stop at a match, so if two tiles had the same type the last would become
    // current.
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        if (item->data(kTypeRole).toInt() == type) {
            list->setCurrentRow(row);
            list->scrollToItem(item, QAbstractItemView::EnsureVisible);
        }
    }
}

void ControllerSelector::onItemDoubleClicked(QListWidgetItem *item)
{
    // The press has already made the tile current, so currentType() gives its type.
    Q_UNUSED(item)
    emit controllerChanged();
}

void ControllerSelector::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Keeps the button 30 pixels from the right edge: in a widget 500 wide, x is 500 - 34 - 30 =
    // 436.
    closeButton->move(width() - closeButton->width() - 30, 20);
}
