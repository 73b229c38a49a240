/*
 * Edits the two Mecanum wheel steps: a move with speed and angle, each a number or a variable, and
 * a turn with direction and speed. Both dialogs build their form from a table of rows, set the
 * range validators and then show m_param, their copy of the step's values. In the move dialog a
 * click on a variable box changes m_param at once, while typed numbers enter it only in OnOK; the
 * turn dialog takes both its values in OnOK. accept() comes last, when m_param is complete.
 */
#include "flow/dialogs/MecanumDialogs.h"

#include "flow/core/VariableDatabase.h"
#include "flow/core/varDialog.h"
#include "flow/dialogs/DialogStyles.h"
#include "flow/dialogs/FormRows.h"
#include "flow/dialogs/RangeValidators.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace flow {

namespace {

// Both brighter looks ask for :enabled, so an edit that shows a variable, and is disabled for it,
// keeps the resting picture.
const char *const kEditBorderLook =
    "QLineEdit{border:none;border-image:url(:/chengxuming-nol-140x24.png);}"
    "QLineEdit:enabled:hover,QLineEdit:enabled:focus{border-image:url(:/chengxuming-pre-140x24.png);}";

// The context in each text has to equal the one given to buildForm; otherwise no translation is
// found and the source text is shown.
const FormRow kMoveForm[] = {
    {"label", FormKind::Label, 30, 110, 71, 16, QT_TRANSLATE_NOOP("MecanumMoveDialog", "速度："), kFont14, kRight},
    {"power", FormKind::LineEdit, 110, 110, 131, 24, nullptr, kEditBorderLook},
    {"label_2", FormKind::Label, 30, 170, 71, 16, QT_TRANSLATE_NOOP("MecanumMoveDialog", "移动角度："), kFont14, kRight},
    {"angle", FormKind::LineEdit, 110, 170, 131, 24, nullptr, kEditBorderLook},
    {"label_5", FormKind::Label, 350, 100, 100, 100, nullptr,
     "border-image: url(:/action_mecanum_wheel_rotate_XY_ plot100x100.png);"},
    {"powerVar", FormKind::Check, 250, 110, 91, 31, QT_TRANSLATE_NOOP("MecanumMoveDialog", "引用变量")},
    {"angleVar", FormKind::Check, 250, 170, 91, 21, QT_TRANSLATE_NOOP("MecanumMoveDialog", "引用变量")},
};

const FormRow kRotateForm[] = {
    {"label_2", FormKind::Label, 80, 110, 71, 16, QT_TRANSLATE_NOOP("MecanumRotateDialog", "方向："), kFont14, kRight},
    {"direction1", FormKind::Radio, 170, 110, 89, 16, QT_TRANSLATE_NOOP("MecanumRotateDialog", "左转")},
    {"direction2", FormKind::Radio, 290, 110, 89, 16, QT_TRANSLATE_NOOP("MecanumRotateDialog", "右转")},
    {"label", FormKind::Label, 80, 150, 71, 16, QT_TRANSLATE_NOOP("MecanumRotateDialog", "速度："), kFont14, kRight},
    {"power", FormKind::LineEdit, 170, 150, 161, 24, nullptr, kEditBorderLook},
    {"label_3", FormKind::Label, 340, 150, 71, 16, "(0 - 100)", kHintLook, Qt::AlignLeft | Qt::AlignTop},
};

} // namespace

MecanumMoveDialog::MecanumMoveDialog(int typeId) : superdialog(typeId)
{
    setObjectName(QStringLiteral("MecanumMoveDialog"));
    setBackground(DialogBackground::Panel286);
    buildForm(this, "MecanumMoveDialog", kMoveForm);
    m_power = formWidget<QLineEdit>(this, "power");
    m_angle = formWidget<QLineEdit>(this, "angle");
    m_power->setPlaceholderText(QStringLiteral("(0 - 100)"));
    m_angle->setPlaceholderText(QStringLiteral("(0 - 360)"));
    m_powerVar = formWidget<QCheckBox>(this, "powerVar");
    m_angleVar = formWidget<QCheckBox>(this, "angleVar");
    for (QCheckBox *box : {m_powerVar, m_angleVar})
        box->setStyleSheet(checkBoxStyleSheet());
    // clicked and not toggled: showValue() sets the boxes with setChecked(), which must not open
    // the variable chooser.
    connect(m_powerVar, &QCheckBox::clicked, this, &MecanumMoveDialog::onPowerVar);
    connect(m_angleVar, &QCheckBox::clicked, this, &MecanumMoveDialog::onAngleVar);
    setupFrame();
    // Set before the first showValue(), which holds the number to the edit's range.
    m_power->setValidator(new RangeIntValidator(0, 100, m_power));
    m_angle->setValidator(new RangeIntValidator(0, 360, m_angle));
    connect(okButton(), &QPushButton::clicked, this, &MecanumMoveDialog::OnOK);
    showValue(m_power, m_powerVar, m_param.power);
    showValue(m_angle, m_angleVar, m_param.angle);
}

void MecanumMoveDialog::setParam(const MecanumMoveParam &param)
{
    m_param = param;
    showValue(m_power, m_powerVar, m_param.power);
    showValue(m_angle, m_angleVar, m_param.angle);
}

void MecanumMoveDialog::showValue(QLineEdit *edit, QCheckBox *box, const MecanumOperand &operand)
{
    box->setChecked(operand.refVar);
    edit->setEnabled(!operand.refVar);
    // setText() does not ask the validator, so a variable's name can stand in a field for whole
    // numbers; for the same reason a stored number is held to the range first.
    edit->setText(operand.refVar ? variableDisplayName(operand.varType, operand.varIndex)
                                 : QString::number(heldToRange(edit, operand.value)));
}

void MecanumMoveDialog::chooseVariable(QLineEdit *edit, QCheckBox *box, MecanumOperand &operand)
{
    operand.refVar = box->isChecked();
    if (operand.refVar) {
        varDialog chooser(this, operand.varIndex, operand.varType, kIntegerVariable);
        chooser.setSelection(operand.varIndex, operand.varType, kIntegerVariable, inSubProgram());
        // 1 is QDialog::Accepted. After a cancel the operand stays a variable reference with the
        // index and type it had.
        if (chooser.exec() == 1)
            chooser.getSelection(&operand.varIndex, &operand.varType);
    } else {
        // operand.value is the number m_param holds, not text typed since: with 30 stored and 50
        // typed, ticking and clearing the box shows 30.
        operand = {false, operand.value, 1, 0};
    }
    showValue(edit, box, operand);
}

void MecanumMoveDialog::onPowerVar()
{
    chooseVariable(m_power, m_powerVar, m_param.power);
}

void MecanumMoveDialog::onAngleVar()
{
    chooseVariable(m_angle, m_angleVar, m_param.angle);
}

void MecanumMoveDialog::OnOK()
{
    // With the box ticked the field shows a variable's name, not a number, and chooseVariable()
    // has already filled the operand. An empty number field reads as 0.
    if (!m_powerVar->isChecked())
        m_param.power = {false, m_power->text().toInt(), 1, 0};
    if (!m_angleVar->isChecked())
        m_param.angle = {false, m_angle->text().toInt(), 1, 0};
    accept();
}

MecanumRotateDialog::MecanumRotateDialog(int typeId) : superdialog(typeId)
{
    setObjectName(QStringLiteral("MecanumRotateDialog"));
    setBackground(DialogBackground::Panel286);
    buildForm(this, "MecanumRotateDialog", kRotateForm);
    setupFrame();
    m_group = new QButtonGroup(this);
    // The ids are the values of m_param.direction, 0 for left and 1 for right; checkedId() gives
    // them back in OnOK.
    m_group->addButton(formWidget<QRadioButton>(this, "direction1"), 0);
    m_group->addButton(formWidget<QRadioButton>(this, "direction2"), 1);
    auto *power = formWidget<QLineEdit>(this, "power");
    power->setValidator(new RangeIntValidator(0, 100, power));
    connect(okButton(), &QPushButton::clicked, this, &MecanumRotateDialog::OnOK);
    showParam();
}

void MecanumRotateDialog::setParam(const MecanumRotateParam &param)
{
    m_param = param;
    showParam();
}

void MecanumRotateDialog::showParam()
{
    // m_param.power itself stays as it was until OnOK reads the field.
    setFieldText(this, "power", QString::number(heldToField(this, "power", m_param.power)));
    checkGroupButtonOr(m_group, m_param.direction, 0);
}

void MecanumRotateDialog::OnOK()
{
    m_param.power = fieldInt(this, "power");
    m_param.direction = m_group->checkedId();
    accept();
}

} // namespace flow
