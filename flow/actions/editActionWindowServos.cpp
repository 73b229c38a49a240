// The servo panel of the action editor: the servo table, the big and the small dials, the
// angle field and buttons, torque, reading angles back, and online play.
#include "flow/actions/editActionWindow.h"

#include "flow/actions/ActionImage.h"
#include "flow/actions/editactionstoolbar.h"
#include "flow/hid/hidCommuncation.h"
#include "actionimage/widgets/TQDial.h"
#include "actionimage/widgets/duojiWidget.h"

#include <QCheckBox>
#include <QDebug>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>

#include <cmath>
#include <cstring>

namespace flow {


namespace {

// Angles are held in hundredths, so this range is -150.00 to 150.00. OnRecvDataSignal applies the
// same limit to replies as a plain 150.0f, so the two have to change together.
constexpr int kMinAngle = -15000;
constexpr int kMaxAngle = 15000;
constexpr int kAngleStep = 100;
// Offsets into a reply: the servo id is at byte 4 and its angle fills bytes 5 to 8. A reply
// therefore needs at least 9 bytes before replyAngle may read it.
constexpr int kReplyId = 4;
constexpr int kReplyAngle = 5;

// The id is 1-based, while rows and dials count from 0, so callers pass servo + 1. The position
// goes out low byte first: 0x0123 is sent as 0x23, 0x01.
QByteArray setAngleCommand(int id, quint16 position)
{
    const char bytes[] = {0x02, 0x00, 0x01, char(id), 0x01, char(position & 0xFF), char(position >> 8),
                          char(0xFF), 0x03, 0x00};
    return QByteArray(bytes, sizeof bytes);
}
QByteArray torqueCommand(int id, bool on)
{
    const char bytes[] = {0x02, 0x00, 0x01, char(id), 0x02, char(on ? 1 : 0), 0x00, 0x00};
    return QByteArray(bytes, sizeof bytes);
}
QByteArray readCommand(int id)
{
    const char bytes[] = {0x02, 0x00, 0x00, char(id), 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    return QByteArray(bytes, sizeof bytes);
}

// Builds the 32 bits from the lowest byte up, so the result does not depend on the host's byte
// order, and then copies them into a float. Bytes 00 00 B4 42 give 0x42B40000, which is 90.0. The
// caller has checked the length.
float replyAngle(const QByteArray &reply)
{
    quint32 bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= quint32(quint8(reply.at(kReplyAngle + i))) << (8 * i);
    float angle;
    std::memcpy(&angle, &bits, sizeof angle);
    return angle;
}

} // namespace

// The sign is written apart from the digits because -50 / 100 is 0 and would lose it: -50 becomes
// "-0.50". The padding to two digits keeps 105 as "1.05" instead of "1.5".
QString editActionWindow::angleText(int hundredths)
{
    const int magnitude = std::abs(hundredths);
    return QStringLiteral("%1%2.%3")
        .arg(hundredths < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

int editActionWindow::angleOf(const QString &text)
{
    // Rounding matters here: 0.29 * 100.0 is slightly below 29 in a double and would be cut to 28.
    // Text that is no number, an empty field included, converts to 0.
    return int(std::lround(text.toDouble() * 100.0));
}

QTableWidgetItem *editActionWindow::angleCell(int servo) const
{
    return m_ui.tableWidget_motor->item(servo, 2);
}

void editActionWindow::setSmallDial(int servo, int hundredths)
{
    // The window sets its own dials; their change signals are for the user's turns.
    const QSignalBlocker blocker(m_motorDials.at(servo));
    m_motorDials.at(servo)->dial()->setValue(hundredths);
}

void editActionWindow::markSelectedDial(int servo)
{
    for (int i = 0; i < m_motorDials.size(); ++i)
        m_motorDials.at(i)->setActive(i == servo);
}

void editActionWindow::setMotorControlsEnabled(bool on)
{
    for (QWidget *control : m_ui.servoControls())
        control->setEnabled(on);
    m_ui.checkBox_torque->setChecked(true);
}

// Showing a step -----------------------------------------------------------------------------

void editActionWindow::OnActionWidgetSelChged(int row, int, int previousRow, int)
{
    // A move within the same row is no change of step, and a row of -1 means that nothing is
    // selected.
    if (row == previousRow || pageRow() < 0 || row < 0 || row >= actionimage::kRecordsPerPage)
        return;
    showStep(row, true);
}

void editActionWindow::showStep(int stepRow, bool sendIt)
{
    // With the handlers off, applyAngle and OnMotorItemDataChged return at once, so filling the
    // widgets neither writes to the image nor sends a command for each servo.
    m_handlersActive = false;
    const int page = pageRow() + 1;
    {
        const QSignalBlocker cells(m_ui.tableWidget_motor);
        for (int servo = 0; servo < Ui_editActionWindow::kServos; ++servo) {
            // A position beyond the dial's travel shows at its end and stays as stored until
            // the user sets this servo.
            const int a = qBound(kMinAngle, ActionImage::angleOfPosition(m_image->position(page, stepRow, servo + 1)),
                                 kMaxAngle);
            angleCell(servo)->setText(angleText(a));
            angleCell(servo)->setData(Qt::UserRole, a);
        }
    }
    // Set ahead of setCurrentCell, so that OnMotorWidgetSelChged finds row 0 to be the current
    // servo already and returns.
    m_currentMotor = 0;
    m_ui.tableWidget_motor->setCurrentCell(0, 2);
    for (int servo = 0; servo < Ui_editActionWindow::kServos; ++servo)
        setSmallDial(servo, angleCell(servo)->data(Qt::UserRole).toInt());
    markSelectedDial(0);
    {
        const QSignalBlocker dial(m_ui.angleDial);
        m_ui.angleDial->setValue(angleCell(0)->data(Qt::UserRole).toInt());
    }
    m_ui.lineEdit_Angle->setText(angleCell(0)->text());
    m_handlersActive = true;
    // During online play OnRunOnlineStateSignal moves the step selection along; the link is
    // playing the block itself, so no pose is sent on top of it.
    if (sendIt && !m_playing)
        sendPose(stepRow);
}

void editActionWindow::sendPose(int stepRow)
{
    const int page = pageRow();
    if (page < 0 || stepRow < 0 || stepRow >= stepCount())
        return;
    // The explicit length keeps the zero byte: built from the literal alone, the array would end
    // before it and hold one byte.
    QByteArray payload("\x0A\x00", 2);
    payload.append(m_image->recordBytes(page + 1, stepRow));
    qDebug().noquote() << "pose" << payload.toHex(' ');
    m_link->postCommand(payload);
}

void editActionWindow::OnsetmotorsSignal()
{
    sendPose(stepRow());
}

// Angles ---------------------------------------------------------------------------------------

void editActionWindow::setMotorAngle(int hundredths)
{
    applyAngle(m_currentMotor, hundredths);
}

void editActionWindow::applyAngle(int servo, int hundredths)
{
    // Changing the field or the big dial below can emit signals whose slots lead back here;
    // m_applying ends that second pass. m_handlersActive shuts out edits while a step is being
    // shown, torque is switched off or replies are being taken in.
    if (!m_handlersActive || m_applying || servo < 0 || servo >= Ui_editActionWindow::kServos)
        return;
    m_applying = true;
    m_image->setModified(true);
    const int a = qBound(kMinAngle, hundredths, kMaxAngle);
    if (servo == m_currentMotor) {
        // Compares values, not text, so a typed "12.5" is not rewritten to "12.50" under the
        // user's cursor. An empty field reads as 0 and would pass for a match when a is 0, hence
        // the extra test.
        if (angleOf(m_ui.lineEdit_Angle->text()) != a || m_ui.lineEdit_Angle->text().isEmpty())
            m_ui.lineEdit_Angle->setText(angleText(a));
        if (m_ui.angleDial->value() != a)
            m_ui.angleDial->setValue(a);
        markSelectedDial(servo);
    }
    setSmallDial(servo, a);
    QTableWidgetItem *cell = angleCell(servo);
    // Both the stored value and the text are checked. If the cell holds 15000 and the user types
    // "200", the clamped angle equals the stored value, and only the text shows that the cell must
    // go back to "150.00".
    if (cell->data(Qt::UserRole).toInt() != a || angleOf(cell->text()) != a) {
        const QSignalBlocker cells(m_ui.tableWidget_motor);
        cell->setText(angleText(a));
        cell->setData(Qt::UserRole, a);
    }
    if (servo == m_currentMotor)
        m_ui.tableWidget_motor->setCurrentCell(servo, 2);
    int page = 0;
    int slot = 0;
    // Without a current step the angle still goes to the robot, but no step takes it up.
    if (currentStep(&page, &slot))
        m_image->setPosition(page, slot, servo + 1, ActionImage::positionOfAngle(a));
    // commandPosition takes the angle as shown in the cell, such as 12.5, whereas positionOfAngle
    // above takes hundredths, 1250.
    m_link->postCommand(setAngleCommand(servo + 1, quint16(ActionImage::commandPosition(cell->text().toFloat()))));
    m_applying = false;
}

void editActionWindow::OnMotorItemDataChged(int row, int col)
{
    int page = 0;
    int slot = 0;
    // Only column 2 holds the editable angle, and an edit counts only when there is a step to
    // receive it.
    if (!m_handlersActive || m_applying || col != 2 || row < 0 || row >= Ui_editActionWindow::kServos
        || !currentStep(&page, &slot))
        return;
    if (m_torqueOn)
        m_currentMotor = row;
    // While torque is off the current servo stays, and the edit acts on the edited servo.
    applyAngle(row, angleOf(angleCell(row)->text()));
}

void editActionWindow::OnMotorWidgetSelChged(int row, int, int, int)
{
    if (row < 0 || row >= Ui_editActionWindow::kServos || row == m_currentMotor)
        return;
    // While torque is off the current servo stays put, so the big dial and the field keep showing
    // it whichever row is chosen.
    if (m_torqueOn)
        m_currentMotor = row;
    markSelectedDial(m_currentMotor);
    // Choosing a servo is no edit: the big dial and the field show its angle, the step keeps
    // its position and the robot, posed to the step already, is sent nothing.
    const int stored = angleCell(m_currentMotor)->data(Qt::UserRole).toInt();
    if (m_ui.angleDial->value() != stored) {
        const QSignalBlocker dial(m_ui.angleDial);
        m_ui.angleDial->setValue(stored);
    }
    m_ui.lineEdit_Angle->setText(angleCell(m_currentMotor)->text());
}

void editActionWindow::OnDialValueChanged(int value)
{
    setMotorAngle(value);
}

void editActionWindow::OnDuojiValueChanged(int value)
{
    // The turned dial is found through sender(), so this works only as a slot of a duojiWidget;
    // any other call gives -1 and does nothing.
    const int servo = m_motorDials.indexOf(qobject_cast<duojiWidget *>(sender()));
    if (servo < 0)
        return;
    if (m_torqueOn)
        m_currentMotor = servo;
    applyAngle(servo, value);
}

void editActionWindow::OnEditAngle()
{
    // An empty field sets 0. Values out of range are clamped in applyAngle, which then corrects
    // the field: "170" becomes "150.00".
    setMotorAngle(angleOf(m_ui.lineEdit_Angle->text()));
}

void editActionWindow::OnAddAngle()
{
    // A step that would pass the end of the dial is dropped, not shortened: with a maximum of
    // 15000, 14950 stays where it is. OnReduceAngle does the same at the minimum.
    const int value = m_ui.angleDial->value() + kAngleStep;
    if (value <= m_ui.angleDial->maximum())
        setMotorAngle(value);
}

void editActionWindow::OnReduceAngle()
{
    const int value = m_ui.angleDial->value() - kAngleStep;
    if (value >= m_ui.angleDial->minimum())
        setMotorAngle(value);
}

void editActionWindow::OnBtnMin() { setMotorAngle(kMinAngle); }
void editActionWindow::OnBtnZero() { setMotorAngle(0); }
void editActionWindow::OnBtnMax() { setMotorAngle(kMaxAngle); }

void editActionWindow::OnSlideValueChanged(int value)
{
    const int row = m_ui.tableWidget_motor->currentRow();
    // With no current row, item() returns null and nothing is written. The 'g' format drops
    // trailing zeros, so 1250 shows as "12.5".
    if (QTableWidgetItem *item = m_ui.tableWidget_motor->item(row, 1))
        item->setText(QString::number(value / 100.0, 'g', 6));
}

// Lock boxes -----------------------------------------------------------------------------------

void editActionWindow::setAllMasks(quint32 mask)
{
    // Covers all slots of all pages, whether or not a page uses them: the lock boxes hold for the
    // whole block, not for the current step.
    for (int page = 1; page <= ActionImage::kPages; ++page)
        for (int slot = 0; slot < ActionImage::kSlots; ++slot)
            m_image->setEnableMask(page, slot, mask);
}

void editActionWindow::OnCheckBoxCheck()
{
    const int servo = m_ui.lockBoxes.indexOf(qobject_cast<QCheckBox *>(sender()));
    if (servo < 0)
        return;
    // Servo index 2 gives the bit 0x4: checking its box turns a mask of 0x1 into 0x5, and clearing
    // it gives 0x1 again. The other servos' bits stay as they are.
    const quint32 bit = 1u << servo;
    const bool on = m_ui.lockBoxes.at(servo)->isChecked();
    for (int page = 1; page <= ActionImage::kPages; ++page)
        for (int slot = 0; slot < ActionImage::kSlots; ++slot) {
            const quint32 mask = m_image->enableMask(page, slot);
            m_image->setEnableMask(page, slot, on ? mask | bit : mask & ~bit);
        }
}

void editActionWindow::OnSelectAll(int logicalIndex)
{
    if (logicalIndex != 0)
        return;
    // A click on the first header section checks all boxes if at least one is clear, and clears
    // them only when all were checked.
    bool anyClear = false;
    for (QCheckBox *box : m_ui.lockBoxes)
        anyClear = anyClear || !box->isChecked();
    for (QCheckBox *box : m_ui.lockBoxes)
        box->setChecked(anyClear);
    // Writes whole masks, all 32 bits and not just those of the 20 servos, so the image ends up
    // uniform whatever the single boxes did before.
    setAllMasks(anyClear ? 0xFFFFFFFFu : 0u);
}

// Torque and reading back ----------------------------------------------------------------------

void editActionWindow::torqueOnAction()
{
    // Only servos with a checked lock box get the command, but the read-back column is emptied for
    // all of them, since it shows values only while torque is off.
    m_torqueOn = true;
    QVector<QByteArray> commands;
    for (int servo = 0; servo < m_ui.lockBoxes.size(); ++servo)
        if (m_ui.lockBoxes.at(servo)->isChecked())
            commands << torqueCommand(servo + 1, true);
    if (!commands.isEmpty())
        m_link->postCommandList(commands, false);
    for (int servo = 0; servo < Ui_editActionWindow::kServos; ++servo)
        m_ui.tableWidget_motor->item(servo, 3)->setText(QString());
    m_handlersActive = true;
}

void editActionWindow::OnCheckBoxtorque()
{
    torqueOnAction();
}

void editActionWindow::OnCheckBoxUntorque()
{
    m_torqueOn = false;
    // Keeps applyAngle from sending set-angle commands to servos that are about to go limp.
    m_handlersActive = false;
    QVector<QByteArray> commands;
    for (int servo = 0; servo < m_ui.lockBoxes.size(); ++servo)
        if (m_ui.lockBoxes.at(servo)->isChecked())
            commands << torqueCommand(servo + 1, false);
    if (!commands.isEmpty())
        m_link->postCommandList(commands, false);
    m_pollTimer.start();
}

void editActionWindow::OnTimerGetMotorsAngel()
{
    OngetmotorSignal();
    // The tick after torque has come back still reads once, then runs torqueOnAction again and
    // leaves before the timer is restarted, which ends the chain of reads.
    if (m_torqueOn) {
        torqueOnAction();
        return;
    }
    m_pollTimer.start();
}

void editActionWindow::OngetmotorSignal()
{
    QVector<QByteArray> commands;
    QSet<int> asked;
    for (int servo = 0; servo < m_ui.lockBoxes.size(); ++servo)
        if (m_ui.lockBoxes.at(servo)->isChecked()) {
            commands << readCommand(servo + 1);
            asked.insert(servo + 1);
        }
    if (commands.isEmpty())
        return;
    // Recorded before the list is posted, so that replies are matched against this request. When
    // no box is checked, the earlier set stays in place.
    m_askedServos = asked;
    m_link->postCommandList(commands, true);
}

void editActionWindow::OnRecvDataSignal()
{
    // The previous state is restored at the end instead of simply switching the handlers on: with
    // torque off they may have to stay off after each batch of replies.
    const bool wasActive = m_handlersActive;
    m_handlersActive = false;
    int page = 0;
    int slot = 0;
    const bool inStep = currentStep(&page, &slot);
    for (const QByteArray &reply : m_link->replies()) {
        if (reply.size() < kReplyAngle + 4)
            continue;
        const int id = quint8(reply.at(kReplyId));
        // A reply for a servo the last read did not ask for is a late one of an earlier list.
        if (id < 1 || id > Ui_editActionWindow::kServos || !m_askedServos.contains(id))
            continue;
        const float angle = replyAngle(reply);
        // The finite test is needed on its own, because a NaN compared with 150 gives false and
        // would slip through the range check.
        if (!std::isfinite(angle) || std::fabs(angle) > 150.0f)
            continue;
        const int servo = id - 1;
        // This is how a pose set by hand gets into the project: each accepted reply overwrites
        // that servo's position in the current step. Without a step only the widgets change.
        if (inStep)
            m_image->setPosition(page, slot, id, ActionImage::commandPosition(angle));
        const int hundredths = int(angle * 100.0f);
        setSmallDial(servo, hundredths);
        const QString shown = QString::asprintf("%.02f", double(angle));
        const QSignalBlocker cells(m_ui.tableWidget_motor);
        m_ui.tableWidget_motor->item(servo, 3)->setText(m_torqueOn ? QString() : shown);
        angleCell(servo)->setText(shown);
        angleCell(servo)->setData(Qt::UserRole, hundredths);
    }
    // The field and the big dial are refreshed once, after all replies are in, from the selected
    // row. OnEditAngle has no effect at this point, as the handlers are still off.
    const int row = m_ui.tableWidget_motor->currentRow();
    if (row >= 0 && row < Ui_editActionWindow::kServos) {
        m_ui.lineEdit_Angle->setText(angleCell(row)->text());
        const QSignalBlocker dial(m_ui.angleDial);
        m_ui.angleDial->setValue(angleCell(row)->data(Qt::UserRole).toInt());
    }
    m_handlersActive = wasActive;
}

// Online play ----------------------------------------------------------------------------------

void editActionWindow::OnRunOnlineSignal(bool bPlaying)
{
    m_playing = bPlaying;
    // Edits are shut out for as long as the robot plays.
    m_handlersActive = !bPlaying;
    if (bPlaying)
        m_link->startPlay(m_image->bytes(), qMax(0, pageRow()));
    else
        m_link->stopPlay();
    setMotorControlsEnabled(!m_playing);
}

void editActionWindow::OnRunOnlineStateSignal(int pagerow, int actionrow)
{
    // A report for the page already shown moves the step selection. One for another page moves
    // only the page selection, and its actionrow goes unused in this call. Rows outside the tables
    // are ignored.
    if (pagerow == m_ui.tableWidget_page->currentRow()) {
        if (actionrow >= 0 && actionrow < stepCount())
            m_ui.tableWidget_action->setCurrentCell(actionrow, 0);
    } else if (pagerow >= 0 && pagerow < Ui_editActionWindow::kPageRows) {
        m_ui.tableWidget_page->setCurrentCell(pagerow, 1);
    }
}

void editActionWindow::OnPlayEndSignal()
{
    m_handlersActive = true;
    m_playing = false;
    m_toolbar->OnPlayEndSignal();
    setMotorControlsEnabled(true);
}

void editActionWindow::OnHidnotConnectSignal()
{
    // A missing link ends play with the same state as a normal end; only the notice to the toolbar
    // differs.
    m_handlersActive = true;
    m_playing = false;
    m_toolbar->OnHidnotconnectSignal();
    setMotorControlsEnabled(true);
}

} // namespace flow
