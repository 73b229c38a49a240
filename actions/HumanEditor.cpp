/*
 * Edits action pages and steps in two tables beside a servo pane, and keeps tables, pane, model
 * and robot link together. User edits are compared with the model and pushed as undo commands; the
 * undo targets then change the model, rewrite rows, move the selection and emit dataChanged.
 * Selection changes go through refreshShownPage and refreshShownStep, which skip rows already
 * shown. Writes made by the code itself need m_quietSelection, m_writingPages, m_writingSteps or
 * m_fillingPane set, or they would return as user edits. Robot replies are dropped when their page
 * and step are no longer selected.
 */
#include "actions/HumanEditor.h"

#include "actionimage/widgets/ItemDelegates.h"
#include "actions/ActionModel.h"
#include "actions/ActionPlayer.h"
#include "actions/ActionUndoCommands.h"
#include "actions/PositionConversion.h"
#include "actions/HumanServeGroup.h"
#include "actions/ServeEnableWidget.h"
#include "actions/ServeGroupWidget.h"
#include "actions/TableRobotLink.h"
#include "actions/editactionstoolbar.h"
#include "app/core/CommonHelper.h"
#include "app/core/TRText.h"
#include "device/DeviceFrames.h"

#include <QCloseEvent>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

#include <cmath>

namespace actions {
namespace {
// defaultStep creates servo ids 1 to 20 from this.
constexpr int kServes = 20;
// Equal to kServes in value but unrelated to it: this is compared with the controller type and
// selects the pane, the visible groups and the default angles.
constexpr int kHumanoidType = 20;

QString tt(const char *key)
{
    return TRText::instance()->text(QString::fromLatin1(key));
}

// Seconds as the step cells show them, and back to milliseconds, rounded to the nearest
// millisecond and kept within the image's 16-bit field.
QString secondsFixed(int ms)
{
    // Two decimals are shown, so 1234 ms reads 1.23 and the cell text can be coarser than the
    // stored value. The text must therefore not be taken as the model's value without an edit.
    return QString::asprintf("%.02f", ms / 1000.0);
}

int cellMilliseconds(const QString &text, bool *ok)
{
    double seconds = text.trimmed().toDouble(ok);
    if (!*ok)
        seconds = QLocale().toDouble(text.trimmed(), ok);
    // 0.5 becomes 500, -1 becomes 0 and 40 becomes 32767. Unreadable text gives 0 with ok false,
    // so a caller has to look at ok before it uses the result.
    return qBound(0, int(std::lround(seconds * 1000.0)), 0x7FFF);
}

// The spin box's rate factor in hundredths, rounded to the nearest.
int rateHundredths(double value)
{
    // Rounding matters because 2.3 * 100 lies slightly below 230 in floating point, and plain
    // truncation would store 229.
    return qBound(-0x8000, int(std::lround(value * 100.0)), 0x7FFF);
}

// Searches by Id rather than by position, since a step need not hold all servos or hold them in
// order. The first match wins. The pointer leads into step.serves and is good only until that list
// changes; a missing id gives nullptr.
Serve_t *serveById(ActionStep_t &step, int id)
{
    for (Serve_t &s : step.serves)
        if (s.Id == id)
            return &s;
    return nullptr;
}

// A variant without a step gives one of 500 ms with no servos, so the result can be used without a
// check for a failed conversion.
ActionStep_t stepFromVariant(const QVariant &value)
{
    if (value.canConvert<ActionStep_t>())
        return value.value<ActionStep_t>();
    ActionStep_t step;
    step.duration = 500;
    return step;
}

const char kGroupStyle[] =
    "QGroupBox{background-color:rgb(255,255,255);border:2px;border-radius:8px;font:16px;margin-top:1ex;}"
    "QGroupBox::title{top:10px;left:10px;}";
const char kButtonStyle[] =
    "QPushButton{color:rgb(255,255,255);border:none;border-image:url(:/button56x24.png);}"
    "QPushButton:hover{border-image:url(:/button-hover-56x24.png);}"
    "QPushButton:pressed{border-image:url(:/button-pre-56x24.png);}";
const char kSpinStyle[] =
    "QAbstractSpinBox{border:none;border-image:url(:/action/spinbox88x24.png);background:#00AFCC;color:rgb(51,51,51);padding-left:4px;}"
    "QAbstractSpinBox::up-button{width:24px;height:12px;border-image:url(:/action/up24x12.png);}"
    "QAbstractSpinBox::up-button:pressed{border-image:url(:/action/up-pre-24x12.png);}"
    "QAbstractSpinBox::down-button{width:24px;height:12px;border-image:url(:/action/down24x12.png);}"
    "QAbstractSpinBox::down-button:pressed{border-image:url(:/action/down-pre-24x12.png);}"
    "QAbstractSpinBox::up-arrow,QAbstractSpinBox::down-arrow{image:none;}";
const char kPageTableStyle[] =
    "QTableWidget{border:none;selection-background-color:#0098b3;selection-color:white;}"
    "QTableWidget:!active{selection-background-color:#0098b3;selection-color:white;}"
    "QHeaderView::section{background-color:#cdcdcd;height:24px;border:none;}"
    "QScrollBar:vertical{width:8px;background:transparent;}"
    "QScrollBar::handle:vertical{background:rgba(181,229,238,50%);border-radius:4px;min-height:20px;}"
    "QScrollBar::handle:vertical:hover{background:rgba(181,229,238,100%);}"
    "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}";
// The plain section rule colours the duration column; the first and last rules override it for the
// step number and the wait time, so the colours depend on the column order.
const char kStepTableStyle[] =
    "QHeaderView::section{height:24px;color:white;border:none;background-color:#00afcc;}"
    "QHeaderView::section:first{background-color:#808080;}"
    "QHeaderView::section:last{background-color:#fd7541;}"
    "QTableWidget{selection-background-color:#0098b3;selection-color:white;}"
    "QTableWidget:!active{selection-background-color:#0098b3;selection-color:white;}";

QPushButton *smallButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    // 56 wide, or wider where a translation needs it, so no label is cut.
    b->setFixedSize(qMax(56, b->fontMetrics().horizontalAdvance(text) + 10), 24);
    b->setStyleSheet(QString::fromLatin1(kButtonStyle));
    return b;
}

// An invalid colour, as QColor(), leaves the background to the table's style. Leaving out
// ItemIsEditable in flags is what makes a cell read-only.
QTableWidgetItem *cell(const QString &text, Qt::ItemFlags flags, const QColor &background, bool centred)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(flags);
    if (background.isValid())
        item->setBackground(background);
    if (centred)
        item->setTextAlignment(Qt::AlignCenter);
    return item;
}
} // namespace

// The order matters. buildForm reads m_type to choose the servo pane, connectAll needs the
// widgets, stack, link and player to exist, and clearActions fills the first page with the
// handlers already connected. The pane ends disabled because that page has no steps.
HumanEditor::HumanEditor(QWidget *parent) : EditorBase(parent)
{
    qRegisterMetaType<ActionPage_t>("ActionPage_t");
    qRegisterMetaType<ActionStep_t>("ActionStep_t");
    m_type = CommonHelper::instance()->type;
    m_undoStack = new QUndoStack(this);
    m_link = new TableRobotLink(this);
    buildForm();
    m_player = new ActionPlayer(this);
    connectAll();
    clearActions();
    setPaneEnabled(false);
}

HumanEditor::~HumanEditor()
{
    // The stack is a child: left to the widget's teardown it would be cleared after this
    // class's part of the object is gone, and its index signal would still run onDataChanged
    // here. It goes first, no longer heard.
    m_undoStack->disconnect(this);
    delete m_undoStack;
    m_undoStack = nullptr;
}

ActionPage_t HumanEditor::defaultPage()
{
    ActionPage_t page;
    // Rate is kept in hundredths, so the 100 below is the 1.0 shown in the spin box. The page
    // starts without steps.
    page.repeattimes = 1;
    page.rate = 100;
    return page;
}

ActionStep_t HumanEditor::defaultStep(int controllerType)
{
    ActionStep_t step;
    step.duration = 500;
    step.waittime = 0;
    for (int id = 1; id <= kServes; ++id) {
        Serve_t s;
        s.Id = id;
        // On the humanoid type servos 17 and 18 rest at 90 degrees; the others, and all servos of
        // other types, start at 0. refreshShownStep uses this list too, for steps that hold no
        // servos.
        s.Value = (controllerType == kHumanoidType && (id == 17 || id == 18)) ? 90.0 : 0.0;
        s.enabled = true;
        step.serves << s;
    }
    return step;
}

// Lays out three splitter columns: pages, steps with their parameters, and the servo pane. The
// widgets of both controller kinds are created and the unused ones hidden, so the rest of the
// class can use the enable boxes and the spin boxes without asking for the type.
void HumanEditor::buildForm()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_toolbar = new editactionstoolbar(this);
    m_toolbar->setFixedHeight(34);
    outer->addWidget(m_toolbar);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("editActionWindow_Splitter"));
    m_splitter->setStyleSheet(
        QStringLiteral("QSplitter#editActionWindow_Splitter{background-color:rgb(240, 240, 240);}"));
    outer->addWidget(m_splitter, 1);

    // Page column.
    auto *pageColumn = new QWidget(m_splitter);
    pageColumn->setMaximumWidth(320);
    pageColumn->setMinimumWidth(320);
    auto *pageColumnLayout = new QVBoxLayout(pageColumn);
    pageColumnLayout->setContentsMargins(2, 6, 2, 6);
    m_pageGroup = new QGroupBox(tt("k_action_pages"), pageColumn);
    m_pageGroup->setObjectName(QStringLiteral("groupBox"));
    m_pageGroup->setStyleSheet(QString::fromLatin1(kGroupStyle));
    pageColumnLayout->addWidget(m_pageGroup);
    auto *pageLayout = new QVBoxLayout(m_pageGroup);
    pageLayout->setContentsMargins(4, 6, 4, 6);
    pageLayout->addSpacing(30);
    auto *pageButtons = new QHBoxLayout;
    pageButtons->addStretch(1);
    m_btnAddPage = smallButton(QStringLiteral("btn_add_page"), tt("k_add_page"), m_pageGroup);
    m_btnDelPage = smallButton(QStringLiteral("btn_del_page"), tt("k_delete_page"), m_pageGroup);
    pageButtons->addWidget(m_btnAddPage);
    pageButtons->addWidget(m_btnDelPage);
    pageLayout->addLayout(pageButtons);
    // Columns 1 to 3 double as property ids: updatePageProperties uses the range kPageName to
    // kPageExit as column numbers, so a column cannot be moved without changing the ids.
    m_pageTable = new QTableWidget(0, 4, m_pageGroup);
    m_pageTable->setObjectName(QStringLiteral("tableWidget_page"));
    m_pageTable->setHorizontalHeaderLabels({tt("k_index"), tt("k_name"), tt("k_next_page"), tt("k_exit_page")});
    // The widths sum to 300, and the side margins of 4 and 8 bring that to 312 of the column's
    // fixed 320. Sections cannot be resized and the horizontal scroll bar is off, so a wider total
    // would leave part of the last column out of reach.
    const int pageWidths[] = {40, 116, 72, 72};
    for (int c = 0; c < 4; ++c)
        m_pageTable->setColumnWidth(c, pageWidths[c]);
    m_pageTable->setStyleSheet(QString::fromLatin1(kPageTableStyle));
    // The selected page is the one the step table shows and the step buttons change: its row
    // stays marked, also while another pane has the focus.
    m_pageTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pageTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    pageLayout->addWidget(m_pageTable);

    // Step column: steps, servo commands, enable boxes, page parameters.
    auto *stepColumn = new QWidget(m_splitter);
    stepColumn->setMaximumWidth(320);
    stepColumn->setMinimumWidth(300);
    auto *stepColumnLayout = new QVBoxLayout(stepColumn);
    stepColumnLayout->setContentsMargins(2, 6, 2, 6);
    m_stepGroup = new QGroupBox(tt("k_action_steps"), stepColumn);
    m_stepGroup->setObjectName(QStringLiteral("groupBox_2"));
    m_stepGroup->setStyleSheet(QString::fromLatin1(kGroupStyle));
    stepColumnLayout->addWidget(m_stepGroup, 1);
    auto *stepLayout = new QVBoxLayout(m_stepGroup);
    stepLayout->addSpacing(30);
    // Columns 1 and 2 are also the ids kStepDuration and kStepWait, which updateStepProperties
    // uses to find the cell to rewrite.
    m_stepTable = new QTableWidget(0, 3, m_stepGroup);
    m_stepTable->setObjectName(QStringLiteral("tableWidget_action"));
    m_stepTable->setHorizontalHeaderLabels({tt("k_steps"), tt("k_exec_duration"), tt("k_wait_duration")});
    for (int c = 0; c < 3; ++c)
        m_stepTable->setColumnWidth(c, 88);
    m_stepTable->setStyleSheet(QString::fromLatin1(kStepTableStyle));
    m_stepTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_stepTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    stepLayout->addWidget(m_stepTable);
    auto *stepButtons = new QHBoxLayout;
    m_btnAdd = smallButton(QStringLiteral("btn_add"), tt("k_add_page"), m_stepGroup);
    m_btnUp = smallButton(QStringLiteral("btn_up"), tt("k_step_up"), m_stepGroup);
    m_btnDown = smallButton(QStringLiteral("btn_down"), tt("k_step_down"), m_stepGroup);
    m_btnDel = smallButton(QStringLiteral("btn_del"), tt("k_delete_page"), m_stepGroup);
    for (QPushButton *b : {m_btnAdd, m_btnUp, m_btnDown, m_btnDel})
        stepButtons->addWidget(b);
    stepLayout->addLayout(stepButtons);

    m_commandGroup = new QGroupBox(tr("舵机命令"), stepColumn);
    m_commandGroup->setObjectName(QStringLiteral("groupBox_3"));
    m_commandGroup->setStyleSheet(QString::fromLatin1(kGroupStyle));
    m_commandGroup->setMinimumHeight(50);
    stepColumnLayout->addWidget(m_commandGroup);
    auto *commandLayout = new QVBoxLayout(m_commandGroup);
    commandLayout->addSpacing(40);
    auto *commandButtons = new QHBoxLayout;
    m_solveFaultButton = smallButton(QStringLiteral("solveFaultButton"), tr("解决故障"), m_commandGroup);
    m_lrSwitchingButton = smallButton(QStringLiteral("lrSwitchingButton"), tr("左右交换"), m_commandGroup);
    commandButtons->addWidget(m_solveFaultButton);
    commandButtons->addWidget(m_lrSwitchingButton);
    commandButtons->addStretch(1);
    commandLayout->addLayout(commandButtons);

    m_enableWidget = new ServeEnableWidget(stepColumn);
    m_enableWidget->setObjectName(QStringLiteral("ServeEnableWidget"));
    // Room for its five groups below the title.
    m_enableWidget->setMinimumHeight(470);
    stepColumnLayout->addWidget(m_enableWidget);

    m_paramGroup = new QGroupBox(tr("动作步骤页参数"), stepColumn);
    m_paramGroup->setObjectName(QStringLiteral("groupBox_3"));
    m_paramGroup->setStyleSheet(QString::fromLatin1(kGroupStyle));
    m_paramGroup->setMinimumHeight(200);
    stepColumnLayout->addWidget(m_paramGroup);
    auto *paramLayout = new QGridLayout(m_paramGroup);
    paramLayout->setRowMinimumHeight(0, 30);
    m_labelRepeat = new QLabel(tr("重复次数 ："), m_paramGroup);
    m_labelRepeat->setObjectName(QStringLiteral("label"));
    m_spinRepeat = new QSpinBox(m_paramGroup);
    m_spinRepeat->setObjectName(QStringLiteral("spinBox_repeat"));
    m_spinRepeat->setFixedSize(88, 24);
    m_spinRepeat->setMinimum(1);
    m_spinRepeat->setStyleSheet(QString::fromLatin1(kSpinStyle));
    m_labelRate = new QLabel(tr("执行速率："), m_paramGroup);
    m_labelRate->setObjectName(QStringLiteral("label_2"));
    m_spinRate = new QDoubleSpinBox(m_paramGroup);
    m_spinRate->setObjectName(QStringLiteral("doubleSpinBox_rate"));
    m_spinRate->setDecimals(1);
    m_spinRate->setMinimum(0.1);
    m_spinRate->setValue(1.0);
    m_spinRate->setFixedSize(88, 24);
    m_spinRate->setStyleSheet(QString::fromLatin1(kSpinStyle));
    paramLayout->addWidget(m_labelRepeat, 1, 0);
    paramLayout->addWidget(m_spinRepeat, 1, 1);
    paramLayout->addWidget(m_labelRate, 2, 0);
    paramLayout->addWidget(m_spinRate, 2, 1);
    paramLayout->setRowStretch(3, 1);
    paramLayout->setColumnStretch(2, 1);
    // The rate row is hidden for both kinds of controller, yet it stays connected and is filled
    // with each page's rate.
    m_labelRate->hide();
    m_spinRate->hide();

    // Servo pane.
    auto *paneHolder = new QWidget(m_splitter);
    auto *paneLayout = new QHBoxLayout(paneHolder);
    paneLayout->setContentsMargins(5, 5, 5, 5);
    // The humanoid type gets its own pane and the enable boxes but no page parameters; other types
    // get the parameters and no enable boxes. Both panes are used through ServeGroupBase, so the
    // connections are the same for either.
    if (m_type == kHumanoidType) {
        m_servoGroup = new HumanServeGroup(paneHolder);
        m_paramGroup->hide();
    } else {
        m_servoGroup = new ServeGroupWidget(paneHolder);
        m_enableWidget->hide();
    }
    paneLayout->addWidget(m_servoGroup);
    for (int i = 0; i < m_splitter->count(); ++i)
        m_splitter->setCollapsible(i, false);
    // Index 2 is the servo pane, the last child created. It takes the spare width, as the two
    // table columns are limited to 320.
    m_splitter->setStretchFactor(2, 1);

    for (QTableWidget *t : {m_pageTable, m_stepTable}) {
        t->verticalHeader()->hide();
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The filter lets eventFilter see Ctrl+C and Ctrl+V before the table handles them itself.
        t->installEventFilter(this);
    }
    m_stepTable->setItemDelegateForColumn(1, new delegate(m_stepTable));
    m_stepTable->setItemDelegateForColumn(2, new delegate(m_stepTable));
    m_pageTable->setItemDelegate(new delegate1(m_pageTable));
}

void HumanEditor::connectAll()
{
    // This signal also fires when the current cell moves within one row. The refresh methods
    // compare row numbers, so such a move does no work.
    connect(m_pageTable, &QTableWidget::currentCellChanged, this, &HumanEditor::OnPageWidgetSelChged);
    connect(m_stepTable, &QTableWidget::currentCellChanged, this, &HumanEditor::OnActionWidgetSelChged);
    connect(m_pageTable, &QTableWidget::cellChanged, this, &HumanEditor::OnPageItemDataChged);
    connect(m_stepTable, &QTableWidget::cellChanged, this, &HumanEditor::OnActionItemDataChged);
    connect(m_spinRepeat, QOverload<int>::of(&QSpinBox::valueChanged), this, &HumanEditor::OnSpinRepeatChanged);
    connect(m_spinRate, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &HumanEditor::OnSpinRateChanged);
    connect(m_btnAddPage, &QPushButton::clicked, this, &HumanEditor::OnAddPage);
    connect(m_btnDelPage, &QPushButton::clicked, this, &HumanEditor::OnDelPage);
    connect(m_btnAdd, &QPushButton::clicked, this, &HumanEditor::OnAddAction);
    connect(m_btnDel, &QPushButton::clicked, this, &HumanEditor::OnRemoveAction);
    connect(m_btnUp, &QPushButton::clicked, this, &HumanEditor::OnUpAction);
    connect(m_btnDown, &QPushButton::clicked, this, &HumanEditor::OnbtndownAction);
    connect(m_solveFaultButton, &QPushButton::released, this, &HumanEditor::onSolveFaultButtonClicked);
    connect(m_lrSwitchingButton, &QPushButton::released, this, &HumanEditor::onSwitchingButtonClicked);

    connect(m_servoGroup, &ServeGroupBase::motorValueChange, this, &HumanEditor::onMotorValueChange);
    connect(m_servoGroup, &ServeGroupBase::motorEnableChange, this, &HumanEditor::onMotorEnableChange);
    connect(m_servoGroup, &ServeGroupBase::enableTorque, this, &HumanEditor::OnCheckBoxtorque);
    connect(m_servoGroup, &ServeGroupBase::disableTorque, this, &HumanEditor::OnCheckBoxUntorque);
    connect(m_servoGroup, &ServeGroupBase::undo, m_undoStack, &QUndoStack::undo);
    connect(m_servoGroup, &ServeGroupBase::redo, m_undoStack, &QUndoStack::redo);
    connect(m_enableWidget, &ServeEnableWidget::motorEnableChange, this, &HumanEditor::onMotorEnableChange);

    connect(m_toolbar, &editactionstoolbar::toFlowSignal, this, &HumanEditor::OnToFlowSignal);
    connect(m_toolbar, &editactionstoolbar::connectSignal, this, &HumanEditor::OnconnectSignal);
    connect(m_toolbar, &editactionstoolbar::disconnectSignal, this, &HumanEditor::OndisconnectSignal);
    connect(m_toolbar, &editactionstoolbar::getmotorSignal, this, &HumanEditor::OngetmotorSignal);
    connect(m_toolbar, &editactionstoolbar::setmotorsSignal, this, &HumanEditor::OnsetmotorsSignal);
    connect(m_toolbar, &editactionstoolbar::downloadSignal, this, &HumanEditor::OndownloadSignal);
    connect(m_toolbar, &editactionstoolbar::newFileSignal, this, &EditorBase::fileNew);
    connect(m_toolbar, &editactionstoolbar::openFileSignal, this, &EditorBase::fileOpen);
    connect(m_toolbar, &editactionstoolbar::saveSignal, this, &EditorBase::fileSave);
    connect(m_toolbar, &editactionstoolbar::runOnlineSignal, this, &HumanEditor::OnRunOnlineSignal);
    connect(m_toolbar, &editactionstoolbar::undoSignal, m_undoStack, &QUndoStack::undo);
    connect(m_toolbar, &editactionstoolbar::redoSignal, m_undoStack, &QUndoStack::redo);
    // Sets the first state of both buttons; afterwards onDataChanged keeps them up to date.
    m_toolbar->undoButton->setEnabled(m_undoStack->canUndo());
    m_toolbar->redoButton->setEnabled(m_undoStack->canRedo());

    connect(m_player, &ActionPlayer::started, this, &HumanEditor::onPlayerStarted);
    connect(m_player, &ActionPlayer::stoped, this, &HumanEditor::onPlayerStoped);
    connect(m_player, &ActionPlayer::stepChanged, this, &HumanEditor::onPlayerStepChanged);

    // A tick asks for a sync or, on a page not read yet, for a read. The two kinds of reply go
    // separate ways: a sync reply is just displayed, while a read reply is written into the step
    // as an undoable edit.
    connect(m_link, &TableRobotLink::syncTick, this, &HumanEditor::syncServe);
    connect(m_link, &TableRobotLink::syncReply, this, &HumanEditor::OnRecvDataSignal);
    connect(m_link, &TableRobotLink::readReply, this, &HumanEditor::onReadServeResponse);

    connect(this, &EditorBase::dataChanged, this, &HumanEditor::onDataChanged);
    // Undo and redo change the model through the targets; the buttons follow the stack too.
    connect(m_undoStack, &QUndoStack::indexChanged, this, &HumanEditor::onDataChanged);
}

// ---- editor operations ----------------------------------------------------------------------

void HumanEditor::loadActions(const QByteArray &json)
{
    // Starts from the state of a new project, which also drops the old undo entries and any kept
    // file. Loading is therefore not something the user can undo.
    clearActions();
    if (!model()->load(json)) {
        // The model is empty now: so are the tables, and the project keeps its file as read.
        m_keptFile = json;
        // The default row added by clearActions goes away with both flags up, so no selection or
        // cell handler runs against the emptied model.
        m_quietSelection = true;
        m_writingPages = true;
        m_pageTable->setRowCount(0);
        m_writingPages = false;
        clearStepRows();
        m_quietSelection = false;
        m_shownPage = -1;
        m_shownStep = -1;
        clearPane();
        setPaneEnabled(false);
        // The message belongs to the enclosing window, or has no parent when the editor is itself
        // the top-level window.
        QMessageBox::critical(window() != this ? window() : nullptr, tt("k_error"), model()->errorString);
        return;
    }
    m_quietSelection = true;
    m_writingPages = true;
    m_pageTable->setRowCount(0);
    for (int i = 0; i < model()->pages.size(); ++i) {
        ActionPage_t &page = model()->pages[i];
        // A loaded page that has steps counts as read, so syncServe will not ask the robot for a
        // pose to put over them. A page without steps stays at 0.
        page.pageFlag = page.steps.isEmpty() ? 0 : 1;
        m_pageTable->insertRow(i);
        writePageRow(i, page);
    }
    m_writingPages = false;
    m_quietSelection = false;
    renumberPages();
    // -2 is a row number that cannot occur, as currentRow gives -1 for no row. It forces the next
    // refresh to run, even when the table is empty or the same row is current again.
    m_shownPage = -2;
    if (!model()->pages.isEmpty())
        m_pageTable->setCurrentCell(model()->pages.size() - 1, 1);
    refreshShownPage();
}

void HumanEditor::saveActions(QByteArray &out)
{
    // A file that failed to load is given back byte for byte until an edit clears m_keptFile.
    // isNull, unlike isEmpty, tells no kept file from a kept file of zero length.
    if (!m_keptFile.isNull())
        out = m_keptFile;
    else
        model()->save(out);
    // An empty stack is what makes isModified report false, so the user cannot undo past a save.
    m_undoStack->clear();
    emit dataChanged();
}

// Leaves one default page without steps, selected and shown, rather than an empty list.
// loadActions builds on this state and then replaces the page row.
void HumanEditor::clearActions()
{
    m_keptFile = QByteArray();
    model()->clear();
    // The commands refer to pages and steps by index, so entries made for the old pages would act
    // on the wrong ones.
    m_undoStack->clear();
    model()->pages.append(defaultPage());
    m_quietSelection = true;
    m_writingPages = true;
    m_pageTable->setRowCount(0);
    m_writingPages = false;
    clearStepRows();
    m_quietSelection = false;
    m_shownPage = -1;
    m_shownStep = -1;
    clearPane();
    m_enableWidget->uncheckAll();
    // The first row is written after the old rows and the pane are cleared, with the flag up so
    // that its cells are not taken for edits.
    m_writingPages = true;
    m_pageTable->insertRow(0);
    writePageRow(0, model()->pages.at(0));
    m_writingPages = false;
    m_shownPage = -2;
    m_pageTable->setCurrentCell(0, 1);
    refreshShownPage();
}

bool HumanEditor::isModified()
{
    // Changed means there is something to undo: after the last edit has been undone the project
    // counts as unmodified again.
    return m_undoStack->canUndo();
}

// ---- helpers --------------------------------------------------------------------------------

bool HumanEditor::validPage(int page) const
{
    return page >= 0 && page < model()->pages.size();
}

bool HumanEditor::validStep(int page, int step) const
{
    // validPage is asked first, because at() must not be reached with an index outside the list.
    return validPage(page) && step >= 0 && step < model()->pages.at(page).steps.size();
}

int HumanEditor::selectedPage() const
{
    // -1 when no row is current, which validPage and validStep reject, so callers can pass the
    // result on unchecked.
    return m_pageTable->currentRow();
}

int HumanEditor::selectedStep() const
{
    return m_stepTable->currentRow();
}

void HumanEditor::changed()
{
    // Once the model has been edited, saving must write the model and no longer the file kept from
    // a failed load.
    m_keptFile = QByteArray();
    emit dataChanged();
}

void HumanEditor::writePageRow(int row, const ActionPage_t &page)
{
    // The old flag is restored rather than set to false, because callers such as loadActions write
    // several rows with it already up and still need it afterwards.
    const bool was = m_writingPages;
    m_writingPages = true;
    m_pageTable->setItem(row, 0, cell(QString::number(row + 1), Qt::ItemIsEnabled, QColor(205, 205, 205), true));
    const Qt::ItemFlags editable = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    m_pageTable->setItem(row, 1, cell(page.name, editable, QColor(), true));
    m_pageTable->setItem(row, 2, cell(QString::number(page.nextpage), editable, QColor(), true));
    m_pageTable->setItem(row, 3, cell(QString::number(page.exitpage), editable, QColor(), true));
    m_writingPages = was;
}

void HumanEditor::writeStepRow(int row, const ActionStep_t &step, bool secondsAsShown)
{
    const bool was = m_writingSteps;
    m_writingSteps = true;
    m_stepTable->setItem(row, 0, cell(tt("k_steps") + QString::number(row + 1),
                                      Qt::ItemIsSelectable | Qt::ItemIsEnabled, QColor(205, 205, 205), false));
    const Qt::ItemFlags editable = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    // With secondsAsShown 500 ms reads 0.5 and 1234 ms reads 1.234. Without it the duration has
    // two decimals, 0.50 and 1.23, while the wait time keeps all its digits. This affects the text
    // alone; the model's milliseconds stay as they are.
    const QString duration = secondsAsShown ? QString::number(double(float(step.duration) / 1000), 'g', 6)
                                            : secondsFixed(step.duration);
    const QString wait = secondsAsShown ? QString::number(double(float(step.waittime) / 1000), 'g', 6)
                                        : QString::number(step.waittime / 1000.0, 'g', QLocale::FloatingPointShortest);
    m_stepTable->setItem(row, 1, cell(duration, editable, QColor(181, 229, 238), true));
    m_stepTable->setItem(row, 2, cell(wait, editable, QColor(255, 241, 236), true));
    m_writingSteps = was;
}

void HumanEditor::renumberPages()
{
    const bool was = m_writingPages;
    m_writingPages = true;
    // Needed after a row is inserted or removed, because the rows below still carry the number
    // they were created with.
    for (int r = 0; r < m_pageTable->rowCount(); ++r)
        if (QTableWidgetItem *item = m_pageTable->item(r, 0))
            item->setText(QString::number(r + 1));
    m_writingPages = was;
}

void HumanEditor::renumberSteps()
{
    const bool was = m_writingSteps;
    m_writingSteps = true;
    for (int r = 0; r < m_stepTable->rowCount(); ++r)
        if (QTableWidgetItem *item = m_stepTable->item(r, 0))
            item->setText(tt("k_steps") + QString::number(r + 1));
    m_writingSteps = was;
}

void HumanEditor::clearStepRows()
{
    const bool quiet = m_quietSelection;
    // Removing rows moves the current cell. Without this flag the handler would refresh the pane
    // from rows that are on their way out. The previous state comes back afterwards, for callers
    // that were already quiet.
    m_quietSelection = true;
    m_writingSteps = true;
    m_stepTable->setRowCount(0);
    m_writingSteps = false;
    m_quietSelection = quiet;
    // The pane may still show a step of the rows just gone.
    m_shownStep = -2;
}

void HumanEditor::fillRepeatAndRate(const ActionPage_t &page)
{
    // Showing a page never changes it: the boxes only report the user's own edits.
    const QSignalBlocker repeat(m_spinRepeat);
    const QSignalBlocker rate(m_spinRate);
    // The boxes hold the value to their own range, so a stored number outside it is displayed
    // differently. With the signals blocked, that adjusted number does not go back into the model.
    m_spinRepeat->setValue(page.repeattimes);
    m_spinRate->setValue(page.rate / 100.0);
}

void HumanEditor::showStepInPane(const ActionStep_t &step)
{
    const bool was = m_fillingPane;
    // Setting the pane's controls can raise the same signals as a user's move; onMotorValueChange
    // ignores them while this is up. The pane is handed a copy, so whatever it does with its
    // argument cannot reach the model's step.
    m_fillingPane = true;
    ActionStep_t shown = step;
    m_servoGroup->showStep(shown);
    m_fillingPane = was;
}

void HumanEditor::clearPane()
{
    const bool was = m_fillingPane;
    m_fillingPane = true;
    m_servoGroup->clearServes();
    m_fillingPane = was;
}

void HumanEditor::setPaneEnabled(bool on)
{
    m_servoGroup->setEnabled(on);
    m_enableWidget->setEnabled(on);
}

void HumanEditor::selectPage(int page)
{
    if (!validPage(page))
        return;
    // setCurrentCell already refreshes through the selection handler, and the call below then
    // finds nothing to do. It is there for the case where the row was current before but not yet
    // shown.
    if (m_pageTable->currentRow() != page)
        m_pageTable->setCurrentCell(page, 0);
    refreshShownPage();
}

void HumanEditor::setActionLocation(int p_page, int p_step)
{
    qDebug() << "setActionLocation" << p_page << p_step;
    // The page has to come first: the step table holds the rows of the shown page alone, and
    // switching pages selects step 0 before the wanted step is chosen.
    selectPage(p_page);
    if (!validStep(p_page, p_step))
        return;
    if (m_stepTable->currentRow() != p_step)
        m_stepTable->setCurrentCell(p_step, 0);
    refreshShownStep();
}

void HumanEditor::refreshShownPage()
{
    const int row = m_pageTable->currentRow();
    // Stops repeated work when several calls report the same row. Code that puts a different page
    // under the same row number must set m_shownPage to -2 beforehand.
    if (row == m_shownPage)
        return;
    // Recorded before the rows are built, so a nested call for this row returns at once.
    m_shownPage = row;
    clearStepRows();
    if (validPage(row))
        showPage(model()->pages.at(row));
    else
        refreshShownStep();
}

void HumanEditor::refreshShownStep()
{
    const int page = m_pageTable->currentRow();
    const int row = m_stepTable->currentRow();
    // The row number alone is compared, not the page. A change of page therefore relies on
    // clearStepRows or showPage having set m_shownStep to -2.
    if (row == m_shownStep)
        return;
    m_shownStep = row;
    // No step is selected, for example on an empty page: the pane must not keep showing, or let
    // the user change, a step that is not there.
    if (!validStep(page, row)) {
        clearPane();
        setPaneEnabled(false);
        m_enableWidget->uncheckAll();
        return;
    }
    setPaneEnabled(true);
    ActionStep_t &step = model()->pages[page].steps[row];
    // A step can arrive without servos. The defaults are written into the model itself, so that
    // later edits find the ids they look up with serveById.
    if (step.serves.isEmpty())
        step.serves = defaultStep(m_type).serves;
    showStepInPane(step);
    // While playing, the pane just follows; the holds and poses below are left out.
    if (m_playing)
        return;
    // On the humanoid type choosing a step holds all servos and shows that in the boxes. On other
    // types it sends the step's pose at once if the link is up, so a mere change of selection can
    // move the robot.
    if (m_type == kHumanoidType) {
        m_link->holdAll();
        m_enableWidget->setChecks(m_link->holdMap);
    } else if (TableRobotLink::linkConnected()) {
        sendPose(step);
    }
}

// ---- selection and cell edits ---------------------------------------------------------------

void HumanEditor::OnPageWidgetSelChged(int, int, int, int)
{
    // While rows are added or removed by code, the table and the model can be out of step; the
    // code that raised the flag refreshes by itself afterwards.
    if (m_quietSelection)
        return;
    refreshShownPage();
}

void HumanEditor::showPage(const ActionPage_t &page)
{
    // Callers such as updatePage come here with old rows still in the table.
    clearStepRows();
    m_writingSteps = true;
    m_quietSelection = true;
    for (int i = 0; i < page.steps.size(); ++i) {
        m_stepTable->insertRow(i);
        writeStepRow(i, page.steps.at(i), true);
    }
    m_quietSelection = false;
    m_writingSteps = false;
    fillRepeatAndRate(page);
    // The rows are new even if row 0 becomes current again, so the pane has to be redrawn. On an
    // empty page no row is selected and refreshShownStep clears the pane.
    m_shownStep = -2;
    if (!page.steps.isEmpty() && m_stepTable->currentRow() != 0)
        m_stepTable->setCurrentCell(0, 1);
    refreshShownStep();
}

void HumanEditor::OnActionWidgetSelChged(int, int, int, int)
{
    if (m_quietSelection)
        return;
    refreshShownStep();
}

void HumanEditor::OnPageItemDataChged(int row, int col)
{
    // The flag keeps out the cells written by writePageRow and renumberPages; without it each of
    // them would be examined as if the user had typed it.
    if (m_writingPages || !validPage(row))
        return;
    QTableWidgetItem *item = m_pageTable->item(row, col);
    if (!item)
        return;
    const ActionPage_t &page = model()->pages.at(row);
    const QString text = item->text();
    if (col == 1) {
        // Unchanged text pushes nothing, so no undo entry appears that would do nothing when
        // undone.
        if (text != page.name)
            pushEdit(ActionEdit::PageProperty, {row, -1, kPageName}, page.name, text);
    } else if (col == 2 || col == 3) {
        const int old = col == 2 ? page.nextpage : page.exitpage;
        // Text that is not a number counts as 0. Typing 07 over 7 is no edit either, but the row
        // is written again so that the cell reads 7.
        const int value = text.toInt();
        if (value != old)
            pushEdit(ActionEdit::PageProperty, {row, -1, col == 2 ? kPageNext : kPageExit}, old, value);
        else if (text != QString::number(old))
            writePageRow(row, page);
    }
}

void HumanEditor::OnActionItemDataChged(int row, int col)
{
    const int page = selectedPage();
    if (m_writingSteps || !validStep(page, row) || (col != 1 && col != 2))
        return;
    QTableWidgetItem *item = m_stepTable->item(row, col);
    if (!item)
        return;
    const ActionStep_t &step = model()->pages.at(page).steps.at(row);
    bool ok = false;
    const int ms = cellMilliseconds(item->text(), &ok);
    const int old = col == 1 ? step.duration : step.waittime;
    // Unreadable text or an unchanged time pushes nothing. The row is written again from the
    // model, so 0.5 typed for a stored 500 ms duration turns into 0.50 and abc disappears.
    if (ok && ms != old)
        pushEdit(ActionEdit::StepProperty, {page, row, col == 1 ? kStepDuration : kStepWait}, old, ms);
    else
        writeStepRow(row, step, false);
}

void HumanEditor::OnSpinRateChanged(double value)
{
    const int page = selectedPage();
    if (!validPage(page))
        return;
    // The comparison is made in the stored hundredths, 1.5 against 150, so floating point noise
    // cannot create an edit.
    const int rate = rateHundredths(value);
    if (rate != model()->pages.at(page).rate)
        pushEdit(ActionEdit::PageProperty, {page, -1, kPageRate}, model()->pages.at(page).rate, rate);
}

void HumanEditor::OnSpinRepeatChanged(int value)
{
    const int page = selectedPage();
    if (!validPage(page))
        return;
    // fillRepeatAndRate and updatePageProperties block this signal while they set the box, so what
    // arrives here comes from the user.
    if (value != model()->pages.at(page).repeattimes)
        pushEdit(ActionEdit::PageProperty, {page, -1, kPageRepeat}, model()->pages.at(page).repeattimes, value);
}

// ---- user commands --------------------------------------------------------------------------

void HumanEditor::OnAddPage()
{
    // The row count is the index behind the last page, so a new page goes to the end whichever
    // page is selected.
    pushEdit(ActionEdit::InsertPage, {m_pageTable->rowCount()}, QVariant(), QVariant::fromValue(defaultPage()));
}

void HumanEditor::OnDelPage()
{
    const int page = selectedPage();
    // The command keeps the whole page with its steps, which is what an undo needs to put it back.
    if (validPage(page))
        pushEdit(ActionEdit::DeletePage, {page}, QVariant::fromValue(model()->pages.at(page)), QVariant());
}

void HumanEditor::OnAddAction()
{
    const int page = selectedPage();
    // The limit holds for pasted steps as well; handleTableKey makes the same check.
    if (!validPage(page) || m_stepTable->rowCount() >= kMaxSteps)
        return;
    const ActionPage_t &p = model()->pages.at(page);
    // A new step goes to the end and copies the last step, with its times and servos; the first
    // step of a page takes the default pose.
    const ActionStep_t step = p.steps.isEmpty() ? defaultStep(m_type) : p.steps.last();
    pushEdit(ActionEdit::InsertStep, {page, int(p.steps.size())}, QVariant(), QVariant::fromValue(step));
    m_link->holdAll();
    // push has already run the command, so the new step is in the model and selected by now. With
    // pageFlag 0 no pose has been read for this page yet, and the robot is asked for one to fill
    // the step.
    if (validPage(page) && model()->pages.at(page).pageFlag == 0)
        requestServeRead();
}

void HumanEditor::OnRemoveAction()
{
    const int page = selectedPage();
    const int step = selectedStep();
    // The step is stored whole, since after the removal the model no longer has its times and
    // angles.
    if (m_stepTable->rowCount() > 0 && validStep(page, step))
        pushEdit(ActionEdit::RemoveStep, {page, step}, QVariant::fromValue(model()->pages.at(page).steps.at(step)),
                 QVariant());
}

void HumanEditor::OnUpAction()
{
    const int page = selectedPage();
    const int step = selectedStep();
    // The first step has no place above it. The place names the row before the move, which is how
    // stepMoveUp reads it.
    if (step > 0 && validStep(page, step))
        pushEdit(ActionEdit::StepUp, {page, step}, QVariant(), QVariant());
}

void HumanEditor::OnbtndownAction()
{
    const int page = selectedPage();
    const int step = selectedStep();
    // The last step cannot go lower: with 3 steps, rows 0 and 1 can move and row 2 cannot.
    if (validStep(page, step) && step < model()->pages.at(page).steps.size() - 1)
        pushEdit(ActionEdit::StepDown, {page, step}, QVariant(), QVariant());
}

void HumanEditor::onMotorValueChange(int motor, double angleVal)
{
    const int page = selectedPage();
    const int step = selectedStep();
    // Dial changes caused by showStepInPane or clearPane end here; the rest come from the user.
    if (m_fillingPane || !validStep(page, step))
        return;
    // The panes number servos by id - 1.
    ActionStep_t current = model()->pages.at(page).steps.at(step);
    const Serve_t *old = serveById(current, motor + 1);
    if (!old || old->Value == angleVal)
        return;
    // The command carries whole servo entries, so the enabled flag goes along unchanged and undo
    // restores both together.
    Serve_t now = *old;
    now.Value = angleVal;
    pushFromPane(ActionEdit::Serve, {page, step, now.Id}, QVariant::fromValue(*old), QVariant::fromValue(now));
}

void HumanEditor::onMotorEnableChange(int motor, bool enabled)
{
    if (m_type == kHumanoidType) {
        // The enable boxes hold and release servos on the robot; the model's flags stay.
        m_link->holdMap[motor] = enabled;
        // In this branch motor is taken as the servo id, so id 5 uses entry 4 of the positions.
        // The rest is done just when a servo is switched on, and the step that was read is checked
        // again because pages may have gone since.
        if (!enabled || !m_link->hasReadBack() || motor < 1 || motor > m_link->readPositions.size()
            || !validStep(m_link->readPage, m_link->readStep))
            return;
        ActionStep_t &step = model()->pages[m_link->readPage].steps[m_link->readStep];
        Serve_t *s = serveById(step, motor);
        if (!s)
            return;
        // A servo that is held again takes over the angle last read from the robot. It goes
        // straight into the model and not through pushEdit.
        s->Value = double(positionToDegree(m_link->readPositions.at(motor - 1)).degrees);
        if (m_link->readPage == m_shownPage && m_link->readStep == m_shownStep)
            showStepInPane(step);
        return;
    }
    const int page = selectedPage();
    const int step = selectedStep();
    if (m_fillingPane || !validStep(page, step))
        return;
    ActionStep_t current = model()->pages.at(page).steps.at(step);
    const Serve_t *s = serveById(current, motor + 1);
    // The flag is known to differ here, so the value before the edit must be the opposite of the
    // new one. The id is motor + 1, as with the angles.
    if (s && s->enabled != enabled)
        pushFromPane(ActionEdit::ServeEnable, {page, step, motor + 1}, !enabled, enabled);
}

void HumanEditor::pushEdit(ActionEdit edit, const EditPlace &place, const QVariant &before, const QVariant &after)
{
    // push takes ownership of the command and runs its redo before it returns. The model, the
    // tables and the selection may thus have changed by then, so references into the model taken
    // earlier should not be used after this call.
    m_undoStack->push(new ActionEditCommand(this, edit, place, before, after));
}

void HumanEditor::pushFromPane(ActionEdit edit, const EditPlace &place, const QVariant &before,
                               const QVariant &after)
{
    // The pane shows the change already; showing the whole step again would also make its
    // first servo current, and the next click on a dial button would move that one.
    const bool was = m_paneEditing;
    m_paneEditing = true;
    pushEdit(edit, place, before, after);
    m_paneEditing = was;
}

void HumanEditor::onSwitchingButtonClicked()
{
    const int page = selectedPage();
    const int step = selectedStep();
    if (!validStep(page, step))
        return;
    // The untouched copy becomes the value that undo restores.
    const ActionStep_t old = model()->pages.at(page).steps.at(step);
    ActionStep_t mirrored = old;
    // Each even id is paired with the odd id just below it. Servos 17 to 20 are in no pair and
    // keep their values.
    static const int kPairs[][2] = {{16, 15}, {14, 13}, {12, 11}, {10, 9}, {8, 7}, {6, 5}, {4, 3}, {2, 1}};
    for (const auto &pair : kPairs) {
        Serve_t *a = serveById(mirrored, pair[0]);
        Serve_t *b = serveById(mirrored, pair[1]);
        // A pair the step does not hold both of stays as it is.
        if (!a || !b)
            continue;
        // Angles change sides and sign, while enabled flags just change sides: with a at 30 and b
        // at -10 the result is a at 10 and b at -30. The first pair of values is saved because a
        // is overwritten before b is set.
        const double value = a->Value;
        const bool on = a->enabled;
        a->Value = -b->Value;
        a->enabled = b->enabled;
        b->Value = -value;
        b->enabled = on;
    }
    // All pairs make a single undo entry. With kStepServes just the servo list is taken from the
    // step, so the times stay as they are.
    pushEdit(ActionEdit::StepProperty, {page, step, kStepServes}, QVariant::fromValue(old),
             QVariant::fromValue(mirrored));
}

void HumanEditor::OnCheckBoxtorque()
{
    // Torque switching is not sent from this editor.
    m_servoGroup->checkedMotors();
}

void HumanEditor::OnCheckBoxUntorque()
{
    m_servoGroup->checkedMotors();
}

void HumanEditor::OnSlideValueChanged(int) {}
void HumanEditor::OnuploadSignal() {}
// Nothing to do: OnRunOnlineSignal has set m_playing and locked the tables around its call to
// play.
void HumanEditor::onPlayerStarted() {}

bool HumanEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == m_pageTable || watched == m_stepTable)) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The modifiers must be Ctrl alone, so Ctrl+Shift+C goes on to the table. The cast is good
        // because watched was just compared with the two tables. Returning true keeps the table
        // from handling the key as well.
        if (key->modifiers() == Qt::ControlModifier && handleTableKey(static_cast<QTableWidget *>(watched), key))
            return true;
    }
    return EditorBase::eventFilter(watched, event);
}

bool HumanEditor::handleTableKey(QTableWidget *table, QKeyEvent *key)
{
    if (key->key() != Qt::Key_C && key->key() != Qt::Key_V)
        return false;
    const bool copy = key->key() == Qt::Key_C;
    const int page = selectedPage();
    if (table == m_pageTable) {
        // The key is used up even when there is no page, so the table's own copy or paste does not
        // step in.
        if (!validPage(page))
            return true;
        // The clipboard is a list of at most one page, where empty means nothing was copied.
        // Pasting replaces the selected page completely, name and parameters included.
        // clearActions leaves both clipboards alone, so a copy can be carried into another file.
        if (copy)
            m_pageClipboard = {model()->pages.at(page)};
        else if (!m_pageClipboard.isEmpty())
            pushEdit(ActionEdit::ReplacePage, {page}, QVariant::fromValue(model()->pages.at(page)),
                     QVariant::fromValue(m_pageClipboard.first()));
        return true;
    }
    const int step = selectedStep();
    if (copy) {
        if (validStep(page, step))
            m_stepClipboard = {model()->pages.at(page).steps.at(step)};
    } else if (!m_stepClipboard.isEmpty() && validPage(page) && m_stepTable->rowCount() < kMaxSteps) {
        // A pasted step goes right below the selected one, or to the end when none is selected:
        // with row 1 selected it becomes row 2.
        const int at = validStep(page, step) ? step + 1 : model()->pages.at(page).steps.size();
        pushEdit(ActionEdit::InsertStep, {page, at}, QVariant(), QVariant::fromValue(m_stepClipboard.first()));
    }
    return true;
}

// ---- undo targets ---------------------------------------------------------------------------

void HumanEditor::insertPage(int p_page, const ActionPage_t &value)
{
    // An index equal to the number of pages is allowed and appends; validPage would refuse it.
    if (p_page < 0 || p_page > model()->pages.size())
        return;
    // The model changes before the table, because the refresh that follows reads the page from the
    // model by its row.
    model()->pages.insert(p_page, value);
    m_quietSelection = true;
    m_writingPages = true;
    m_pageTable->insertRow(p_page);
    writePageRow(p_page, value);
    m_writingPages = false;
    m_quietSelection = false;
    renumberPages();
    // Inserting can leave the same row number current with another page under it, so the shown
    // page is marked stale.
    m_shownPage = -2;
    if (m_pageTable->currentRow() != p_page)
        m_pageTable->setCurrentCell(p_page, 0);
    refreshShownPage();
    changed();
}

void HumanEditor::removePage(int p_page)
{
    if (!validPage(p_page))
        return;
    model()->pages.removeAt(p_page);
    m_quietSelection = true;
    m_writingPages = true;
    m_pageTable->removeRow(p_page);
    m_writingPages = false;
    m_quietSelection = false;
    renumberPages();
    m_shownPage = -2;
    const int rows = m_pageTable->rowCount();
    // The page that moved up into the gap is selected, or else the last one: of five pages,
    // removing index 1 selects 1 and removing index 4 selects 3. When no page is left the refresh
    // clears the steps and the pane.
    if (rows > 0 && m_pageTable->currentRow() != qMin(p_page, rows - 1))
        m_pageTable->setCurrentCell(qMin(p_page, rows - 1), 0);
    refreshShownPage();
    changed();
}

void HumanEditor::updatePage(int p_page, const QVariant &value)
{
    if (!validPage(p_page))
        return;
    // Selecting comes first, so that the step table belongs to this page when showPage refills it.
    selectPage(p_page);
    const ActionPage_t page = value.canConvert<ActionPage_t>() ? value.value<ActionPage_t>() : defaultPage();
    model()->pages[p_page] = page;
    writePageRow(p_page, page);
    // The row is the same as before, so refreshShownPage would see nothing to do; showPage is
    // therefore called directly.
    m_shownPage = p_page;
    showPage(page);
    changed();
}

void HumanEditor::updatePageProperties(int p_page, int p_porpertyId, const QVariant &value)
{
    if (!validPage(p_page))
        return;
    selectPage(p_page);
    ActionPage_t &page = model()->pages[p_page];
    // Name, next and exit have a cell in the column of the same number. Rate and repeat have none,
    // so item stays null for them.
    QTableWidgetItem *item = p_porpertyId >= kPageName && p_porpertyId <= kPageExit
                                 ? m_pageTable->item(p_page, p_porpertyId) : nullptr;
    const bool was = m_writingPages;
    m_writingPages = true;
    switch (p_porpertyId) {
    case kPageName:
        page.name = value.toString();
        // After an edit in the cell the text is right already; on undo, or when the command is run
        // again, it has to be written.
        if (item && item->text() != page.name)
            item->setText(page.name);
        break;
    case kPageNext:
    case kPageExit: {
        int &field = p_porpertyId == kPageNext ? page.nextpage : page.exitpage;
        field = value.toInt();
        // The text is compared as well as the number: abc and 0 both read as 0, yet the cell must
        // end up showing 0.
        if (item && (item->text().toInt() != field || item->text() != QString::number(field)))
            item->setText(QString::number(field));
        break;
    }
    case kPageRate:
        if (page.rate != value.toInt()) {
            page.rate = value.toInt();
            // Without the block the box would report its new value, and OnSpinRateChanged could
            // push another command while this one is still being run.
            const QSignalBlocker block(m_spinRate);
            m_spinRate->setValue(page.rate / 100.0);
        }
        break;
    case kPageRepeat:
        if (page.repeattimes != value.toInt()) {
            page.repeattimes = value.toInt();
            const QSignalBlocker block(m_spinRepeat);
            m_spinRepeat->setValue(page.repeattimes);
        }
        break;
    default:
        break;
    }
    m_writingPages = was;
    changed();
}

void HumanEditor::insertStep(int p_page, int p_step, const ActionStep_t &value)
{
    if (!validPage(p_page))
        return;
    // The row inserted below goes into the visible step table, so that table must be showing this
    // page first.
    selectPage(p_page);
    ActionPage_t &page = model()->pages[p_page];
    // A position outside the page is moved to the nearest end: with 3 steps, 9 becomes 3 and
    // appends.
    const int at = qBound(0, p_step, page.steps.size());
    setPaneEnabled(true);
    page.steps.insert(at, value);
    m_quietSelection = true;
    m_writingSteps = true;
    m_stepTable->insertRow(at);
    writeStepRow(at, value, false);
    m_writingSteps = false;
    m_quietSelection = false;
    renumberSteps();
    // The new step often lands on the row number that was current before, so the pane is forced to
    // redraw.
    m_shownStep = -2;
    if (m_stepTable->currentRow() != at)
        m_stepTable->setCurrentCell(at, 0);
    refreshShownStep();
    changed();
}

void HumanEditor::removeStep(int p_page, int p_step)
{
    if (!validStep(p_page, p_step))
        return;
    // removeRow acts on the visible table, which has to show the right page before the model and
    // the table are cut together.
    selectPage(p_page);
    ActionPage_t &page = model()->pages[p_page];
    page.steps.removeAt(p_step);
    m_quietSelection = true;
    m_writingSteps = true;
    m_stepTable->removeRow(p_step);
    m_writingSteps = false;
    m_quietSelection = false;
    renumberSteps();
    m_shownStep = -2;
    if (!page.steps.isEmpty()) {
        // The step that takes the free place is selected, or the new last one: removing row 2 of
        // three selects row 1.
        const int next = qMin(p_step, page.steps.size() - 1);
        if (m_stepTable->currentRow() != next)
            m_stepTable->setCurrentCell(next, 0);
    } else {
        // With its last step gone the page counts as not read again, so the next step added makes
        // OnAddAction ask the robot for its pose.
        page.pageFlag = 0;
    }
    refreshShownStep();
    changed();
}

void HumanEditor::stepMoveUp(int p_page, int p_step)
{
    if (!validStep(p_page, p_step) || p_step < 1)
        return;
    selectPage(p_page);
    QList<ActionStep_t> &steps = model()->pages[p_page].steps;
    // The steps change places in the model and both rows are then written from it. The selection
    // goes with the moved step: moving row 2 up leaves row 1 selected.
    steps.swapItemsAt(p_step, p_step - 1);
    writeStepRow(p_step, steps.at(p_step), false);
    writeStepRow(p_step - 1, steps.at(p_step - 1), false);
    m_shownStep = -2;
    if (m_stepTable->currentRow() != p_step - 1)
        m_stepTable->setCurrentCell(p_step - 1, 0);
    refreshShownStep();
    changed();
}

void HumanEditor::stepMoveDown(int p_page, int p_step)
{
    // Testing the row below makes sure there is one to swap with. For a step of -1 that test would
    // look at row 0 and pass, hence the second condition.
    if (!validStep(p_page, p_step + 1) || p_step < 0)
        return;
    selectPage(p_page);
    QList<ActionStep_t> &steps = model()->pages[p_page].steps;
    steps.swapItemsAt(p_step, p_step + 1);
    writeStepRow(p_step, steps.at(p_step), false);
    writeStepRow(p_step + 1, steps.at(p_step + 1), false);
    // The pane is marked stale because the row that ends up current may hold a different step than
    // when it was last shown.
    m_shownStep = -2;
    if (m_stepTable->currentRow() != p_step + 1)
        m_stepTable->setCurrentCell(p_step + 1, 0);
    refreshShownStep();
    changed();
}

void HumanEditor::updateStepProperties(int p_page, int p_step, int p_porpertyId, const QVariant &value)
{
    if (!validStep(p_page, p_step))
        return;
    selectPage(p_page);
    ActionStep_t &step = model()->pages[p_page].steps[p_step];
    if (p_porpertyId == kStepDuration || p_porpertyId == kStepWait) {
        int &field = p_porpertyId == kStepDuration ? step.duration : step.waittime;
        field = value.toInt();
        QTableWidgetItem *item = m_stepTable->item(p_step, p_porpertyId);
        bool ok = false;
        // A cell whose text already gives this time is left alone, so a typed 0.5 stays as typed.
        // After an undo the text no longer matches and is replaced, with two decimals. ok is read
        // after the call that sets it.
        if (item && (cellMilliseconds(item->text(), &ok) != field || !ok)) {
            const bool was = m_writingSteps;
            m_writingSteps = true;
            item->setText(secondsFixed(field));
            m_writingSteps = was;
        }
    } else if (p_porpertyId == kStepServes) {
        // Just the servo list is taken over; the times inside the passed step are ignored.
        step.serves = stepFromVariant(value).serves;
        // Selecting another row draws its step on the way. If the row is current already,
        // refreshShownStep would return early, so the pane is filled directly.
        if (m_stepTable->currentRow() != p_step) {
            m_stepTable->setCurrentCell(p_step, 0);
            refreshShownStep();
        } else {
            showStepInPane(step);
        }
    }
    changed();
}

void HumanEditor::setServeValue(int p_page, int p_step, const Serve_t &p_serve)
{
    if (!validStep(p_page, p_step))
        return;
    setActionLocation(p_page, p_step);
    // Taken after setActionLocation, because showing a step without servos fills in the defaults,
    // and the lookup below then finds the id.
    ActionStep_t &step = model()->pages[p_page].steps[p_step];
    if (Serve_t *s = serveById(step, p_serve.Id))
        *s = p_serve;
    // During an edit that came from the pane the controls show the value already. On a later undo
    // or redo the flag is down and the pane is redrawn.
    if (!m_paneEditing)
        showStepInPane(step);
    changed();
}

void HumanEditor::setServeEnable(int p_page, int p_step, int p_serveId, bool p_enable)
{
    if (!validStep(p_page, p_step))
        return;
    setActionLocation(p_page, p_step);
    ActionStep_t &step = model()->pages[p_page].steps[p_step];
    if (Serve_t *s = serveById(step, p_serveId))
        s->enabled = p_enable;
    // The same rule as in setServeValue: the pane is redrawn unless it made the change itself.
    if (!m_paneEditing)
        showStepInPane(step);
    changed();
}

void HumanEditor::setAllServeValue(int p_page, int p_step, const ActionStep_t &p_value)
{
    if (!validStep(p_page, p_step))
        return;
    ActionStep_t &step = model()->pages[p_page].steps[p_step];
    // The whole step is replaced, its times included, which is why its table row is written again
    // too.
    step = p_value;
    // The step table has rows for the shown page alone; for another page, setActionLocation builds
    // them from the changed model.
    if (p_page == m_shownPage)
        writeStepRow(p_step, step, false);
    setActionLocation(p_page, p_step);
    // setActionLocation does not redraw a step that is current already, so the pane is filled here
    // in any case.
    showStepInPane(step);
    changed();
}

void HumanEditor::setServeRealValue(int p_page, int p_step, const ActionStep_t &p_value, ServeAngle_t p_realValue,
                                    bool p_hasRealValue)
{
    if (!validStep(p_page, p_step))
        return;
    // Real values are just displayed and leave the model as it is. The other branch replaces the
    // step, so the kept file is given up there alone and dataChanged is emitted directly instead
    // of through changed.
    if (p_hasRealValue) {
        m_servoGroup->showRealValues(p_realValue);
    } else {
        ActionStep_t &step = model()->pages[p_page].steps[p_step];
        step = p_value;
        if (p_page == m_shownPage)
            writeStepRow(p_step, step, false);
        showStepInPane(step);
        m_keptFile = QByteArray();
    }
    setActionLocation(p_page, p_step);
    emit dataChanged();
}

// ---- undo and redo buttons, leaving, playing ------------------------------------------------

void HumanEditor::onDataChanged()
{
    // The signal can come from inside a command that push is still running, before the stack has
    // counted it. A zero timer waits for the event loop, when canUndo and canRedo are final. With
    // this as context, the call is dropped if the editor is destroyed first.
    QTimer::singleShot(0, this, [this] {
        m_toolbar->undoButton->setEnabled(m_undoStack->canUndo());
        m_toolbar->redoButton->setEnabled(m_undoStack->canRedo());
    });
}

void HumanEditor::stopPlaying()
{
    if (m_playing)
        m_player->stop();
}

void HumanEditor::OnToFlowSignal()
{
    // The player is stopped first, so that playing does not go on in a hidden editor with the link
    // being closed.
    stopPlaying();
    m_toolbar->OnDisConnect();
    hide();
    CommonHelper::switchMainView(1);
}

void HumanEditor::closeEvent(QCloseEvent *event)
{
    // Closing leaves in the same way as the toolbar's flow signal and ends in another main view.
    stopPlaying();
    m_toolbar->OnDisConnect();
    hide();
    CommonHelper::switchMainView(1);
    event->accept();
}

void HumanEditor::OnRunOnlineSignal(bool bPlaying)
{
    // Set before play is called, so that the first step change the player reports does not make
    // refreshShownStep send a pose or set holds.
    m_playing = bPlaying;
    if (bPlaying) {
        // Sync ticks are stopped while playing, so their frames do not mix with the player's;
        // after a stop the player ends before they start again.
        m_link->stopSync();
        m_player->play(model(), selectedPage());
    } else {
        m_player->stop();
        qDebug() << "启动 sync serve";
        m_link->startSync();
    }
    // This locks the tables and the servo pane, so the pages cannot be edited while they are
    // played. The toolbar lies outside the splitter and stays usable for stopping.
    m_splitter->setEnabled(!m_playing);
}

void HumanEditor::onPlayerStoped()
{
    // Takes back what OnRunOnlineSignal set: poses may be sent again and the tables open for
    // editing.
    m_playing = false;
    m_toolbar->OnPlayEndSignal();
    m_splitter->setEnabled(true);
}

void HumanEditor::onPlayerStepChanged(int p_page, int p_step)
{
    // The tables and the pane follow the player. m_playing is up at this time, so this selection
    // sends nothing by itself.
    setActionLocation(p_page, p_step);
}

// ---- robot link -----------------------------------------------------------------------------

void HumanEditor::OnconnectSignal()
{
    m_link->restart();
}

void HumanEditor::OndisconnectSignal()
{
    stopPlaying();
    m_link->stopSync();
}

void HumanEditor::OngetmotorSignal()
{
    // Does by hand what a timer tick does, including the read that a page with pageFlag 0 gets
    // instead of a sync.
    syncServe();
}

void HumanEditor::OnsetmotorsSignal()
{
    const int page = selectedPage();
    const int step = selectedStep();
    if (validStep(page, step) && TableRobotLink::linkConnected())
        sendPose(model()->pages.at(page).steps.at(step));
}

void HumanEditor::OndownloadSignal()
{
    // The length is given because the second byte is zero; without it QByteArray would take the
    // text as ending there and send one byte.
    TableRobotLink::sendDirect(QByteArray("\x06\x00", 2));
    emit download();
}

void HumanEditor::sendPose(const ActionStep_t &step)
{
    TableRobotLink::sendDirect(TableRobotLink::buildPoseCommand(step));
}

void HumanEditor::syncServe()
{
    const int page = selectedPage();
    const int step = selectedStep();
    if (!validStep(page, step))
        return;
    // A page not read yet asks for the robot's pose first. Once onReadServeResponse has set
    // pageFlag to 1, later ticks go on to the sync below.
    if (model()->pages.at(page).pageFlag == 0) {
        requestServeRead();
        return;
    }
    // A tick while one waits is dropped: with no device the queue would grow twice a second.
    if (m_link->hasPending(Command_t::kSyncServe))
        return;
    // The frame carries the step and the current holds. Page and step go along with the command,
    // so that its reply can be compared with the selection when it arrives.
    m_link->postCommand(Command_t::kSyncServe,
                        TableRobotLink::buildStepFrame(model()->pages.at(page).steps.at(step), m_link->holdMap),
                        TableRobotLink::kGapMs, ActionPath{page, step});
}

void HumanEditor::requestServeRead()
{
    const int page = selectedPage();
    const int step = selectedStep();
    // One waiting read is enough; on an unread page each tick comes here again until an answer
    // arrives.
    if (!validStep(page, step) || m_link->hasPending(Command_t::kReadServe))
        return;
    // Built like a sync frame but with an empty hold map, where syncServe passes the holds set in
    // the boxes.
    const QByteArray frame = TableRobotLink::buildStepFrame(model()->pages.at(page).steps.at(step), {});
    qDebug() << "sendCommand " << frame.toHex(' ');
    m_link->postCommand(Command_t::kReadServe, frame, TableRobotLink::kGapMs, ActionPath{page, step});
}

void HumanEditor::OnRecvDataSignal(const QByteArray &data, int p_page, int p_step)
{
    // The user may have moved on between request and reply. A reply for another page or step is
    // dropped, as is an empty one.
    if (data.isEmpty() || p_page != selectedPage() || p_step != selectedStep() || !validStep(p_page, p_step))
        return;
    qDebug() << "OnRecvDataSignal" << p_page << p_step << data.toHex(' ');
    QList<int> positions;
    parseServeValuesHid(data, positions);
    // Kept for onMotorEnableChange, which takes a servo's angle from here when its box is switched
    // on, perhaps long after this reply.
    m_link->readPage = p_page;
    m_link->readStep = p_step;
    m_link->readPositions = positions;
    ServeAngle_t angles;
    // The list counts from 0 and servo ids from 1, so entry 0 is stored under id 1. The step in
    // the model is not changed by a sync reply.
    for (int i = 0; i < positions.size(); ++i)
        angles.insert(i + 1, positions.at(i));
    m_servoGroup->showRealValues(angles);
    setActionLocation(p_page, p_step);
    emit dataChanged();
}

void HumanEditor::onReadServeResponse(const QByteArray &data, int p_page, int p_step)
{
    if (data.isEmpty() || p_page != selectedPage() || p_step != selectedStep() || !validStep(p_page, p_step))
        return;
    ActionPage_t &page = model()->pages[p_page];
    // From now on syncServe sends this page's steps instead of asking for another read.
    page.pageFlag = 1;
    qDebug() << "onReadServeResponse" << p_page << p_step << data.toHex(' ');
    QList<int> positions;
    parseServeValuesHid(data, positions);
    // A copy, because the command pushed at the end replaces the step in the model, and undo needs
    // the values from before.
    const ActionStep_t old = page.steps.at(p_step);
    ActionStep_t read = old;
    // Positions come by servo id; a servo the reply does not cover keeps its value.
    for (Serve_t &s : read.serves) {
        // Entry Id - 1 belongs to a servo, so a reply with 18 positions changes ids 1 to 18 and
        // leaves 19 and 20 as they were.
        if (s.Id < 1 || s.Id > positions.size())
            continue;
        s.Value = double(positionToDegree(positions.at(s.Id - 1)).degrees);
    }
    // Every capture is an undo entry, also one that finds the pose already there: otherwise the
    // next Undo would take back the step the capture was made for.
    pushEdit(ActionEdit::StepServes, {p_page, p_step}, QVariant::fromValue(old), QVariant::fromValue(read));
}

void HumanEditor::onSolveFaultButtonClicked()
{
    m_link->solveFault();
}

} // namespace actions
