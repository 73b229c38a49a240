/*
 * Connects the page table, step table, servo panel and dials to an ActionImage, which holds the
 * data while the widgets show it. Edits in cells and boxes go straight into the image: a page is
 * its table row plus 1, and a step's row is its record slot. Changes to the list of steps move the
 * records first and let the table follow. The bulk refills block table signals so that shown
 * values are not written back as edits. Saving, downloading and the way back to the flowchart go
 * through the host, and controller events arrive queued from the link.
 */
#include "flow/actions/editActionWindow.h"

#include "flow/actions/ActionEditorHost.h"
#include "flow/actions/ActionImage.h"
#include "flow/actions/editactionstoolbar.h"
#include "flow/hid/hidCommuncation.h"
#include "actionimage/widgets/TQDial.h"
#include "actionimage/widgets/duojiWidget.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>

#include <cstring>

namespace flow {

using actionimage::kRecordsPerPage;

namespace {

// Size of one cell in the grid of small dials that resizeEvent lays out.
constexpr int kColumnWidth = 78;
constexpr int kRowHeight = 116;
constexpr int kDialMargin = 10;
// At this width or less resizeEvent hides the dial area altogether.
constexpr int kHiddenScrollWidth = 67;
// Offset of the used flag in a raw record, needed because the copied step lives outside the image.
// It must agree with the record layout in ActionImage.cpp.
constexpr int kUsedByte = 48;

// Times as the cells show them: shortest form with up to six significant digits.
QString shortTime(int units)
{
    // 150 units read "1.5" and 100 units read "1"; the largest time, 327.67, still fits the six
    // digits.
    return QString::number(units / 100.0, 'g', 6);
}
QString twoDecimalTime(int units)
{
    return QString::asprintf("%.02f", units / 100.0);
}

// The rate box's one decimal in hundredths, rounded: 2.3 x 100 is 229.99... in binary.
int rateUnits(double value)
{
    return qRound(value * 100);
}

// Without the editable flag a cell can be selected but not typed in, as the step labels need. The
// table that receives the item owns it.
QTableWidgetItem *stepCell(const QString &text, const QColor &background, bool editable)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setBackground(background);
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (editable)
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    return item;
}

} // namespace

// The order matters: the widgets must exist before they are connected, and the signals must be
// connected before refillPageTable, whose choice of the first page fills the step table and boxes
// through OnPageWidgetSelChged. The window goes on using the image, host and link after
// construction, so they must outlive that use.
editActionWindow::editActionWindow(ActionImage *image, ActionEditorHost *host, hidCommuncation *link, QWidget *parent)
    : QMainWindow(parent), m_image(image), m_host(host), m_link(link)
{
    m_ui.setupUi(this);
    m_toolbar = new editactionstoolbar(link, host, this);
    m_toolbar->setGeometry(0, 0, width(), 34);
    m_motorDials = m_ui.motorDials;

    // Nothing copied yet: a fresh record, unused.
    const QByteArray fresh = ActionImage::freshFilling();
    // Its used byte is 0, which copyOrPaste tests, so Ctrl+V does nothing until a step has been
    // copied.
    m_copiedStep = fresh.mid(actionimage::recordOffset(1, 0), actionimage::kRecordSize);

    connectSignals();
    refillPageTable();
    m_ui.tableWidget_motor->setCurrentCell(0, 2);
    markSelectedDial(0);
    setMotorControlsEnabled(true);
    // Being single-shot, the timer gives one timeout per start; each further poll has to start it
    // again.
    m_pollTimer.setSingleShot(true);
    m_pollTimer.setInterval(kPollInterval);
    m_ui.tableWidget_action->installEventFilter(this);
}

editActionWindow::~editActionWindow() = default;

void editActionWindow::connectSignals()
{
    const Ui_editActionWindow &ui = m_ui;
    connect(ui.btn_add, &QPushButton::clicked, this, &editActionWindow::OnAddAction);
    connect(ui.btn_del, &QPushButton::clicked, this, &editActionWindow::OnRemoveAction);
    connect(ui.btn_up, &QPushButton::clicked, this, &editActionWindow::OnUpAction);
    connect(ui.btn_down, &QPushButton::clicked, this, &editActionWindow::OnbtndownAction);
    connect(m_toolbar, &editactionstoolbar::toFlowSignal, this, &editActionWindow::OnToFlowSignal);
    connect(m_toolbar, &editactionstoolbar::downloadSignal, this, &editActionWindow::OndownloadSignal);
    connect(m_toolbar, &editactionstoolbar::connectSignal, this, &editActionWindow::OnconnectSignal);
    connect(m_toolbar, &editactionstoolbar::disconnectSignal, this, &editActionWindow::OndisconnectSignal);
    connect(m_toolbar, &editactionstoolbar::setmotorsSignal, this, &editActionWindow::OnsetmotorsSignal);
    connect(m_toolbar, &editactionstoolbar::getmotorSignal, this, &editActionWindow::OngetmotorSignal);
    connect(m_toolbar, &editactionstoolbar::runOnlineSignal, this, &editActionWindow::OnRunOnlineSignal);
    connect(m_toolbar, &editactionstoolbar::newFileSignal, this, &editActionWindow::OnNewFile);
    connect(m_toolbar, &editactionstoolbar::openFileSignal, this, &editActionWindow::OnOpenFile);
    connect(m_toolbar, &editactionstoolbar::saveSignal, this, &editActionWindow::OnSaveFile);
    // Queued, so the handlers run later from this window's event loop and not inside the link's
    // emit, whichever thread that comes from.
    connect(m_link, &hidCommuncation::recvDataSignal, this, &editActionWindow::OnRecvDataSignal, Qt::QueuedConnection);
    connect(m_link, &hidCommuncation::runOnlineStateSignal, this, &editActionWindow::OnRunOnlineStateSignal,
            Qt::QueuedConnection);
    connect(m_link, &hidCommuncation::hidnotconnectSignal, this, &editActionWindow::OnHidnotConnectSignal,
            Qt::QueuedConnection);
    connect(m_link, &hidCommuncation::playEndSignal, this, &editActionWindow::OnPlayEndSignal, Qt::QueuedConnection);
    connect(ui.angleDial, &QDial::valueChanged, this, &editActionWindow::OnDialValueChanged);
    for (duojiWidget *dial : m_motorDials)
        connect(dial, &duojiWidget::duojiValueChanged, this, &editActionWindow::OnDuojiValueChanged);
    connect(ui.lineEdit_Angle, &QLineEdit::editingFinished, this, &editActionWindow::OnEditAngle);
    connect(ui.btn_addAngle, &QPushButton::clicked, this, &editActionWindow::OnAddAngle);
    connect(ui.btn_reduceAngle, &QPushButton::clicked, this, &editActionWindow::OnReduceAngle);
    connect(ui.tableWidget_motor, &QTableWidget::currentCellChanged, this, &editActionWindow::OnMotorWidgetSelChged);
    connect(ui.tableWidget_page, &QTableWidget::currentCellChanged, this, &editActionWindow::OnPageWidgetSelChged);
    connect(ui.tableWidget_action, &QTableWidget::currentCellChanged, this,
            &editActionWindow::OnActionWidgetSelChged);
    connect(ui.tableWidget_motor, &QTableWidget::cellChanged, this, &editActionWindow::OnMotorItemDataChged);
    connect(ui.tableWidget_page, &QTableWidget::cellChanged, this, &editActionWindow::OnPageItemDataChged);
    connect(ui.tableWidget_action, &QTableWidget::cellChanged, this, &editActionWindow::OnActionItemDataChged);
    // valueChanged has a text overload too, so the number version must be named.
    connect(ui.doubleSpinBox_rate, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &editActionWindow::OnSpinRateChanged);
    connect(ui.spinBox_repeat, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &editActionWindow::OnSpinRepeatChanged);
    connect(ui.btn_min, &QPushButton::clicked, this, &editActionWindow::OnBtnMin);
    connect(ui.btn_zero, &QPushButton::clicked, this, &editActionWindow::OnBtnZero);
    connect(ui.btn_max, &QPushButton::clicked, this, &editActionWindow::OnBtnMax);
    connect(ui.checkBox_torque, &QCheckBox::clicked, this, &editActionWindow::OnCheckBoxtorque);
    connect(ui.checkBox_untorque, &QCheckBox::clicked, this, &editActionWindow::OnCheckBoxUntorque);
    connect(ui.tableWidget_motor->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &editActionWindow::OnSelectAll);
    // clicked comes only from the user; setChecked in resetActionBlock therefore does not run the
    // handler, as it would with toggled.
    for (QCheckBox *box : ui.lockBoxes)
        connect(box, &QCheckBox::clicked, this, &editActionWindow::OnCheckBoxCheck);
    connect(&m_pollTimer, &QTimer::timeout, this, &editActionWindow::OnTimerGetMotorsAngel);
}

// Rows and records ---------------------------------------------------------------------------

int editActionWindow::pageRow() const
{
    const int row = m_ui.tableWidget_page->currentRow();
    return row >= 0 && row < Ui_editActionWindow::kPageRows ? row : -1;
}

// The row is also the record slot; -1 means that no step is chosen.
int editActionWindow::stepRow() const
{
    const int row = m_ui.tableWidget_action->currentRow();
    return row >= 0 && row < stepCount() ? row : -1;
}

int editActionWindow::stepCount() const
{
    return m_ui.tableWidget_action->rowCount();
}

// Both outputs are written even when the result is false: page is then 0 or slot is -1.
bool editActionWindow::currentStep(int *page, int *slot) const
{
    *page = pageRow() + 1;
    *slot = stepRow();
    return *page > 0 && *slot >= 0;
}

bool editActionWindow::isModified() const
{
    return m_image->modified();
}

// Copies the whole record, with times, positions, mask and used flag. With no page chosen the
// source is empty and nothing is written.
void editActionWindow::copyRecord(int toSlot, int fromSlot)
{
    const int page = pageRow() + 1;
    m_image->setRecordBytes(page, toSlot, m_image->recordBytes(page, fromSlot));
}

void editActionWindow::swapRecords(int slot, int otherSlot)
{
    const int page = pageRow() + 1;
    // recordBytes returns a copy of its own, so these bytes survive the overwriting of slot on the
    // next line.
    const QByteArray kept = m_image->recordBytes(page, slot);
    copyRecord(slot, otherSlot);
    m_image->setRecordBytes(page, otherSlot, kept);
}

// The record must already be in its slot. The step table's signals are not blocked here, so
// filling the time cells runs OnActionItemDataChged, which writes the same times back to that
// row's record.
void editActionWindow::addStepRow(int row, int slot)
{
    QTableWidget *table = m_ui.tableWidget_action;
    const int page = pageRow() + 1;
    table->insertRow(row);
    table->setItem(row, 0, stepCell(tr("步骤%1").arg(row + 1), QColor(205, 205, 205), false));
    table->setItem(row, 1, stepCell(twoDecimalTime(m_image->duration(page, slot)), QColor(181, 229, 238), true));
    table->setItem(row, 2, stepCell(shortTime(m_image->waitTime(page, slot)), QColor(255, 241, 236), true));
}

// Labels are made from the row at insertion, so inserting or deleting in the middle leaves the
// rows below with old numbers. Setting column 0 changes no record, since OnActionItemDataChged
// takes only columns 1 and 2.
void editActionWindow::renumberSteps()
{
    QTableWidget *table = m_ui.tableWidget_action;
    for (int r = 0; r < table->rowCount(); ++r)
        table->item(r, 0)->setText(tr("步骤%1").arg(r + 1));
}

// Pages ------------------------------------------------------------------------------------

void editActionWindow::OnPageWidgetSelChged(int row, int, int previousRow, int)
{
    // Moving between columns of the same page changes nothing that is shown.
    if (row == previousRow)
        return;
    // The page left behind already holds what the user set in its boxes: their change
    // handlers wrote it. Storing the boxes again would write their limits over values the
    // user never touched.
    m_handlersActive = false;
    QTableWidget *steps = m_ui.tableWidget_action;
    while (steps->rowCount() > 0)
        steps->removeRow(steps->rowCount() - 1);
    // The steps of the old page are gone already, so having no page leaves an empty step table.
    // The flag has to be restored on this early return as well.
    if (row < 0 || row >= Ui_editActionWindow::kPageRows) {
        m_handlersActive = true;
        return;
    }
    const int page = row + 1;
    {
        // The cells show what the records hold; nothing goes back while they fill.
        const QSignalBlocker blocker(steps);
        // The steps of a page are its leading used records: with slots 0, 1 and 3 used, only two
        // rows appear. Removing a step closes the gap for this reason.
        for (int slot = 0; slot < kRecordsPerPage && m_image->used(page, slot); ++slot) {
            steps->insertRow(slot);
            steps->setItem(slot, 0, stepCell(tr("步骤%1").arg(slot + 1), QColor(205, 205, 205), false));
            steps->setItem(slot, 1, stepCell(shortTime(m_image->duration(page, slot)), QColor(181, 229, 238), true));
            steps->setItem(slot, 2, stepCell(shortTime(m_image->waitTime(page, slot)), QColor(255, 241, 236), true));
        }
        // Leaves no cell current while signals are blocked, so the later setCurrentCell(0, 0)
        // counts as a change and is signalled.
        steps->setCurrentCell(-1, -1);
    }
    {
        // The boxes show the page's values within their limits; the page keeps what it holds
        // until the user changes a box.
        const QSignalBlocker repeat(m_ui.spinBox_repeat);
        // Blocking both boxes matters because setValue limits the number, and the change handlers
        // would store the limited one in the page.
        const QSignalBlocker rate(m_ui.doubleSpinBox_rate);
        m_ui.spinBox_repeat->setValue(m_image->repeatTimes(page));
        m_ui.doubleSpinBox_rate->setValue(m_image->rate(page) / 100.0);
    }
    // Choosing the first step runs OnActionWidgetSelChged; an empty page has no row to choose, so
    // showStep is called directly.
    if (stepCount() > 0)
        steps->setCurrentCell(0, 0);
    else
        showStep(0, false);
    m_handlersActive = true;
}

void editActionWindow::OnPageItemDataChged(int row, int col)
{
    if (row < 0 || row >= Ui_editActionWindow::kPageRows)
        return;
    QTableWidgetItem *item = m_ui.tableWidget_page->item(row, col);
    if (!item)
        return;
    const int page = row + 1;
    if (col == 1) {
        // The field keeps whole characters only; the cell shows what the page keeps.
        m_image->setName(page, item->text());
        const QString kept = m_image->name(page);
        // setText raises cellChanged again and re-enters this handler once; the text then equals
        // the kept name and the recursion ends.
        if (item->text() != kept)
            item->setText(kept);
    } else if (col == 2) {
        // Text that is no whole number reads as 0, and the setter limits the rest to 0 to 128.
        m_image->setNextPage(page, item->text().toInt());
    } else if (col == 3) {
        m_image->setExitPage(page, item->text().toInt());
    }
}

void editActionWindow::OnSpinRepeatChanged(int value)
{
    const int row = pageRow();
    if (row >= 0)
        m_image->setRepeatTimes(row + 1, value);
}

void editActionWindow::OnSpinRateChanged(double value)
{
    // Without a chosen page the value has nowhere to go and is dropped.
    const int row = pageRow();
    // The page stores hundredths: 2.3 in the box becomes 230, and OnPageWidgetSelChged divides by
    // 100 to show it.
    if (row >= 0)
        m_image->setRate(row + 1, rateUnits(value));
}

// Steps ------------------------------------------------------------------------------------

void editActionWindow::OnActionItemDataChged(int row, int col)
{
    // Here page is the zero-based table row, hence the page + 1 in the calls below. Column 0 holds
    // the label and has no field in the record.
    const int page = pageRow();
    if (page < 0 || row < 0 || row >= kRecordsPerPage || (col != 1 && col != 2))
        return;
    QTableWidgetItem *item = m_ui.tableWidget_action->item(row, col);
    if (!item)
        return;
    // Unreadable text counts as 0 units, so such an entry stores a time of zero.
    const int units = ActionImage::timeUnitsOfText(item->text());
    if (col == 1)
        m_image->setDuration(page + 1, row, units);
    else
        m_image->setWaitTime(page + 1, row, units);
}

// A new step starts as a copy of the last one and goes to the end. A page takes eight steps at
// most.
void editActionWindow::OnAddAction()
{
    const int page = pageRow();
    const int count = stepCount();
    if (page < 0 || count >= kRecordsPerPage)
        return;
    // An empty page has no step to copy: record 0 is only marked used and keeps the times and
    // positions it holds. In the other case the copied record brings its used flag along.
    if (count == 0)
        m_image->setUsed(page + 1, 0, true);
    else
        copyRecord(count, count - 1);
    // Comes after the record is filled, because the new cells read their times from it.
    addStepRow(count, count);
    // With no step chosen, the angles set next would go into no step and be lost at the save:
    // they go into the new one. It is shown without posing the robot, as it was added.
    if (stepRow() < 0) {
        // Blocked so that choosing the row does not run OnActionWidgetSelChged; showStep does the
        // showing instead.
        const QSignalBlocker rows(m_ui.tableWidget_action);
        m_ui.tableWidget_action->setCurrentCell(count, 0);
        showStep(count, false);
    }
}

// Closes the gap in the records, then deletes the row. With four steps and row 1 chosen, record 2
// moves to 1 and record 3 to 2, and slot 3 is freed.
void editActionWindow::OnRemoveAction()
{
    const int page = pageRow();
    const int count = stepCount();
    const int row = stepRow();
    if (page < 0 || count == 0 || row < 0)
        return;
    // The records move before the row goes, so the step the table shows next is its own.
    for (int slot = row; slot + 1 < count; ++slot)
        copyRecord(slot, slot + 1);
    // The last slot still holds a duplicate marked used; left so, it would return as an extra step
    // when the page is shown again.
    m_image->freeSlot(page + 1, count - 1);
    m_ui.tableWidget_action->removeRow(row);
    // With no step left there are no angles to show, so the small dials return to 0.
    if (stepCount() == 0) {
        for (int servo = 0; servo < m_motorDials.size(); ++servo)
            setSmallDial(servo, 0);
    } else if (stepRow() >= 0) {
        // The row that took the deleted one's place may not count as a new current row.
        showStep(stepRow(), false);
    }
    renumberSteps();
}

void editActionWindow::OnUpAction()
{
    const int row = stepRow();
    if (row < 1)
        return;
    // Exchanges whole records, so servo positions and masks move with the times.
    swapRecords(row, row - 1);
    {
        // The records already hold their times; the cells only follow them.
        const QSignalBlocker blocker(m_ui.tableWidget_action);
        QTableWidget *table = m_ui.tableWidget_action;
        // Only the two time columns change places; the labels in column 0 belong to the rows and
        // stay.
        for (int col = 1; col <= 2; ++col) {
            const QString upper = table->item(row - 1, col)->text();
            table->item(row - 1, col)->setText(table->item(row, col)->text());
            table->item(row, col)->setText(upper);
        }
    }
    // The selection follows the moved step. It is set after the blocker has ended, so
    // OnActionWidgetSelChged hears of it.
    m_ui.tableWidget_action->setCurrentCell(row - 1, 0);
}

void editActionWindow::OnbtndownAction()
{
    const int row = stepRow();
    // The last step has no neighbour below to change places with.
    if (row < 0 || row + 1 >= stepCount())
        return;
    // The records change places before the cells, as in OnUpAction, with the row below as partner.
    swapRecords(row, row + 1);
    {
        const QSignalBlocker blocker(m_ui.tableWidget_action);
        QTableWidget *table = m_ui.tableWidget_action;
        for (int col = 1; col <= 2; ++col) {
            const QString lower = table->item(row + 1, col)->text();
            table->item(row + 1, col)->setText(table->item(row, col)->text());
            table->item(row, col)->setText(lower);
        }
    }
    m_ui.tableWidget_action->setCurrentCell(row + 1, 0);
}

// Returns whether the key was Ctrl+C or Ctrl+V, not whether anything was copied or pasted: with no
// step chosen or a full page it still returns true, and the key goes no further.
bool editActionWindow::copyOrPaste(QKeyEvent *event)
{
    // The modifiers must be Ctrl alone; Ctrl+Shift+C is left to others.
    if (event->modifiers() != Qt::ControlModifier || (event->key() != Qt::Key_C && event->key() != Qt::Key_V))
        return false;
    const int page = pageRow();
    const int row = stepRow();
    if (page < 0 || row < 0)
        return true;
    if (event->key() == Qt::Key_C) {
        m_copiedStep = m_image->recordBytes(page + 1, row);
        // Sets the flag in the copy, which shows that something has been copied and makes the
        // pasted record a used one.
        m_copiedStep[kUsedByte] = 1;
        return true;
    }
    const int count = stepCount();
    if (m_copiedStep.at(kUsedByte) != 1 || count >= kRecordsPerPage)
        return true;
    // Runs from the end so that each record is read before it is overwritten. With three steps and
    // row 0 chosen, record 2 goes to 3 and 1 to 2, which frees slot 1 for the copy.
    for (int slot = count; slot > row + 1; --slot)
        copyRecord(slot, slot - 1);
    m_image->setRecordBytes(page + 1, row + 1, m_copiedStep);
    // The records are all in place by now, so the times this row writes back land in the pasted
    // step's own slot.
    addStepRow(row + 1, row + 1);
    renumberSteps();
    return true;
}

// Serves keys that reach the window itself; eventFilter takes those meant for the step table.
void editActionWindow::keyPressEvent(QKeyEvent *event)
{
    if (!copyOrPaste(event))
        QMainWindow::keyPressEvent(event);
}

bool editActionWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The step table would take Ctrl+C for its own text copy; the window's copy is the step's.
    if (watched == m_ui.tableWidget_action) {
        // One key stroke can arrive twice, first as ShortcutOverride and then as KeyPress.
        // Accepting the first makes Qt deliver the key as a normal press instead of a shortcut.
        if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            const bool ours = key->modifiers() == Qt::ControlModifier
                              && (key->key() == Qt::Key_C || key->key() == Qt::Key_V);
            if (ours) {
                // Acts on the press alone; acting on both events would paste two steps.
                if (event->type() == QEvent::KeyPress)
                    copyOrPaste(key);
                event->accept();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// The project's block ------------------------------------------------------------------------

void editActionWindow::loadActionBlock(const QString &path)
{
    // A file that holds no block leaves the actions as they are: an import is no New.
    QFile file(path);
    // Tested here because the image's own load resets the actions when a file is too short. A file
    // of sufficient length whose block fails the marker test still resets them.
    if (!file.open(QIODevice::ReadOnly) || file.size() < ActionImage::kSize)
        return;
    file.close();
    m_image->loadActionBlock(path);
    refillPageTable();
}

// Shows the whole image afresh after it was replaced. Columns 1 to 3 of the page rows must already
// have their items.
void editActionWindow::refillPageTable()
{
    m_handlersActive = false;
    QTableWidget *pages = m_ui.tableWidget_page;
    {
        // The rows show the image as it is; nothing goes back into it while they fill.
        const QSignalBlocker blocker(pages);
        for (int row = 0; row < Ui_editActionWindow::kPageRows; ++row) {
            pages->item(row, 1)->setText(m_image->name(row + 1));
            pages->item(row, 2)->setText(QString::number(m_image->nextPage(row + 1)));
            pages->item(row, 3)->setText(QString::number(m_image->exitPage(row + 1)));
        }
        // Clearing the current cell under the blocker makes the choice of row 0 below a real
        // change. If row 0 stayed current, OnPageWidgetSelChged would not run and the old steps
        // would remain.
        pages->setCurrentCell(-1, -1);
    }
    // What was shown before belongs to no page of this image.
    pages->setCurrentCell(0, 1);
    m_handlersActive = true;
    // Filling the tables is no edit, so the image counts as unmodified once it is shown.
    m_image->setModified(false);
}

// Resets the image first, since refillPageTable reads it, and returns the servo panel to angle 0,
// unlocked, with an empty last column.
void editActionWindow::resetActionBlock()
{
    m_image->resetActionBlock();
    m_handlersActive = false;
    {
        // Blocked so that the zeros do not reach OnMotorItemDataChged as if they had been typed.
        const QSignalBlocker motors(m_ui.tableWidget_motor);
        for (int servo = 0; servo < Ui_editActionWindow::kServos; ++servo) {
            angleCell(servo)->setText(QStringLiteral("0"));
            angleCell(servo)->setData(Qt::UserRole, 0);
            m_ui.tableWidget_motor->item(servo, 3)->setText(QString());
            m_ui.lockBoxes.at(servo)->setChecked(false);
            setSmallDial(servo, 0);
        }
    }
    refillPageTable();
}

bool editActionWindow::appendActionBlock(const QString &path)
{
    return m_image->appendActionBlock(path);
}

// File commands ------------------------------------------------------------------------------

void editActionWindow::OnNewFile()
{
    QMessageBox box(QMessageBox::Question, tr("保存"), tr("是否保存当前动作文件"), QMessageBox::NoButton, this);
    QPushButton *yes = box.addButton(tr("是"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(tr("否"), QMessageBox::NoRole);
    box.addButton(tr("取消"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.exec();
    // Closing the box without a choice keeps everything, as 取消 does.
    if (box.clickedButton() == yes) {
        // A save that failed has shown its own message; the actions stay for another try.
        if (m_host->saveProject() != 0)
            return;
        m_image->setModified(false);
    } else if (box.clickedButton() != no) {
        return;
    }
    // Reached after a successful save or after the choice not to save.
    resetActionBlock();
}

// Takes only the action block from the end of the chosen file; a cancelled dialog changes nothing.
void editActionWindow::OnOpenFile()
{
    QFileDialog dialog(this, QString(), QString(), QStringLiteral("file (*.kqf)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    if (!path.isEmpty())
        loadActionBlock(path);
}

void editActionWindow::OnSaveFile()
{
    // The mark stays when the save fails, so the edits still count as unsaved.
    if (m_host->saveProject() == 0)
        m_image->setModified(false);
}

void editActionWindow::OndownloadSignal()
{
    // The program's download announces itself to the controller; once is enough.
    m_host->downloadProgram();
}

void editActionWindow::OnuploadSignal() {}
void editActionWindow::OnconnectSignal() {}
void editActionWindow::OndisconnectSignal() {}

void editActionWindow::OnToFlowSignal()
{
    hide();
    m_host->showFlowchart();
}

// The edits already stand in the image, so closing loses none of them. The host is told of unsaved
// ones so that the project carries the mark, and the flowchart is shown again.
void editActionWindow::closeEvent(QCloseEvent *event)
{
    if (m_image->modified())
        m_host->markProjectModified();
    m_host->showFlowchart();
    hide();
    event->accept();
}

// Layout ---------------------------------------------------------------------------------------

void editActionWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    const int w = width();
    const int h = height();
    Ui_editActionWindow &ui = m_ui;
    m_toolbar->setGeometry(0, 0, w, 34);
    ui.groupBox->resize(ui.groupBox->width(), h - 44);
    ui.tableWidget_page->resize(ui.tableWidget_page->width(), ui.groupBox->height() - 66);
    // The servo group is placed from the right edge and sized first, because the panel at its
    // bottom and the table above that panel take their measures from it.
    ui.groupBox_4->setGeometry(w - ui.groupBox_4->width() - 10, ui.groupBox_4->y(), ui.groupBox_4->width(), h - 44);
    ui.groupBox_5->move(ui.groupBox_5->x(), ui.groupBox_4->height() - ui.groupBox_5->height() - 10);
    // The table ends above the panel and grows to 590 at most.
    ui.tableWidget_motor->resize(ui.tableWidget_motor->width(), qMin(ui.groupBox_5->y() - 66, 590));
    const QRect steps = ui.groupBox_2->geometry();
    // What remains between the step group and the servo group; the 30 covers three gaps of 10: on
    // each side of the scroll area and at the window's right edge.
    const int scrollWidth = w - steps.x() - steps.width() - ui.groupBox_4->width() - 30;
    ui.scrollArea->setGeometry(steps.x() + steps.width() + 10, steps.y(), scrollWidth, h - 44);
    if (scrollWidth <= kHiddenScrollWidth) {
        ui.scrollArea->hide();
        return;
    }
    ui.scrollArea->show();
    // At least one column, since widths from 68 to 97 would give 0 and the modulo below would
    // divide by it. A width of 420 gives 400 / 78 = 5 columns; dial 7 then stands in column 2, row
    // 1, at x 166 and y 126.
    const int columns = qMax(1, (scrollWidth - 20) / kColumnWidth);
    int bottom = 0;
    for (int i = 0; i < m_motorDials.size(); ++i) {
        duojiWidget *dial = m_motorDials.at(i);
        dial->move((i % columns) * kColumnWidth + kDialMargin, (i / columns) * kRowHeight + kDialMargin);
        // QRect::bottom is the last row inside the rectangle, hence the 1. The last dial stands in
        // the lowest row, so its value is the one that remains.
        bottom = dial->geometry().bottom() + 1;
    }
    // The contents are sized to the dials, so the area can scroll when they are taller than the
    // window.
    ui.scrollAreaWidgetContents->resize(scrollWidth, bottom + kDialMargin);
}

} // namespace flow
