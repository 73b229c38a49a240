/*
 * Edits the power of four motors, each as a number or a variable, and an advanced setting given as
 * a time or a distance. Working copies of the values sit behind the widgets: setParam fills them,
 * showParam draws them, OnOK reads the widgets back and getParam hands them out. Chosen variables
 * are the exception, as onVar writes them into m_channels straight away. The four motors share
 * their code through a row number n, and enableEdit keeps each row's enabled state in line with
 * its ticks.
 */
#include "flow/dialogs/motordialog.h"

#include "flow/core/StyleSheets.h"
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

const char *const kContext = "motordialog";

// lineEdit_5 (distance) and lineEdit_6 (time) have the same rectangle, so one must be hidden
// whenever the other is shown; showParam and OnCheckChang see to that.
const FormRow kForm[] = {
    {"checkBox1_power", FormKind::Check, 65, 108, 101, 20, QT_TRANSLATE_NOOP("motordialog", "电机A功率")},
    {"lineEdit_1", FormKind::LineEdit, 180, 108, 140, 24, nullptr, kEdit140Look},
    {"checkBox1_var", FormKind::Check, 340, 108, 111, 20, QT_TRANSLATE_NOOP("motordialog", "引用变量")},
    {"checkBox2_power", FormKind::Check, 65, 152, 101, 20, QT_TRANSLATE_NOOP("motordialog", "电机B功率")},
    {"lineEdit_2", FormKind::LineEdit, 180, 152, 140, 24, nullptr, kEdit140Look},
    {"checkBox2_var", FormKind::Check, 340, 152, 100, 20, QT_TRANSLATE_NOOP("motordialog", "引用变量")},
    {"checkBox3_power", FormKind::Check, 65, 196, 101, 20, QT_TRANSLATE_NOOP("motordialog", "电机C功率")},
    {"lineEdit_3", FormKind::LineEdit, 180, 196, 140, 24, nullptr, kEdit140Look},
    {"checkBox3_var", FormKind::Check, 340, 196, 101, 20, QT_TRANSLATE_NOOP("motordialog", "引用变量")},
    {"checkBox4_power", FormKind::Check, 65, 240, 101, 20, QT_TRANSLATE_NOOP("motordialog", "电机D功率")},
    {"lineEdit_4", FormKind::LineEdit, 180, 240, 140, 24, nullptr, kEdit140Look},
    {"checkBox4_var", FormKind::Check, 340, 240, 100, 20, QT_TRANSLATE_NOOP("motordialog", "引用变量")},
    {"checkBox_advance", FormKind::Check, 65, 290, 171, 20, QT_TRANSLATE_NOOP("motordialog", "高级")},
    {"lineEdit_5", FormKind::LineEdit, 65, 325, 140, 24, nullptr, kEdit140Look},
    {"lineEdit_6", FormKind::LineEdit, 65, 325, 140, 24, nullptr, kEdit140Look},
    {"radio_time", FormKind::Radio, 230, 330, 89, 20, QT_TRANSLATE_NOOP("motordialog", "时间"), kFont14},
    {"radio_distance", FormKind::Radio, 310, 330, 89, 20, QT_TRANSLATE_NOOP("motordialog", "距离"), kFont14},
};

// These three tables run in parallel: entry n of each belongs to motor n, and m_channels uses the
// same order.
const char *const kPowerBoxes[4] = {"checkBox1_power", "checkBox2_power", "checkBox3_power", "checkBox4_power"};
const char *const kVarBoxes[4] = {"checkBox1_var", "checkBox2_var", "checkBox3_var", "checkBox4_var"};
const char *const kEdits[4] = {"lineEdit_1", "lineEdit_2", "lineEdit_3", "lineEdit_4"};

// The button ids double as the stored advType, so changing them changes the meaning of stored
// values.
constexpr int kDistanceId = 1;
constexpr int kTimeId = 2;

} // namespace

motordialog::motordialog(int typeId) : superdialog(typeId)
{
    setObjectName(QString::fromLatin1(kContext));
    setBackground(DialogBackground::Panel452);
    buildForm(this, kContext, kForm);
    setupFrame();
    for (int n = 0; n < 4; ++n) {
        m_motors[n] = {formWidget<QCheckBox>(this, kPowerBoxes[n]), formWidget<QLineEdit>(this, kEdits[n]),
                       formWidget<QCheckBox>(this, kVarBoxes[n])};
        m_motors[n].edit->setValidator(new RangeIntValidator(-100, 100, m_motors[n].edit));
        m_motors[n].power->setStyleSheet(kCheckBoxStyle16);
        m_motors[n].variable->setStyleSheet(checkBoxStyleSheet());
    }
    m_advance = formWidget<QCheckBox>(this, "checkBox_advance");
    m_advance->setStyleSheet(checkBoxStyleSheet());
    m_distanceEdit = formWidget<QLineEdit>(this, "lineEdit_5");
    m_timeEdit = formWidget<QLineEdit>(this, "lineEdit_6");
    m_distanceEdit->setValidator(new RangeIntValidator(0, 99999999, m_distanceEdit));
    auto *timeValidator = new RangeDoubleValidator(0, 99999999, 3, m_timeEdit);
    // QDoubleValidator accepts scientific notation by default, which would let a time be typed as
    // "1e3".
    timeValidator->setNotation(QDoubleValidator::StandardNotation);
    m_timeEdit->setValidator(timeValidator);
    m_radioTime = formWidget<QRadioButton>(this, "radio_time");
    m_radioDistance = formWidget<QRadioButton>(this, "radio_distance");
    m_group = new QButtonGroup(this);
    m_group->setObjectName(QStringLiteral("buttonGroup"));
    m_group->addButton(m_radioDistance, kDistanceId);
    m_group->addButton(m_radioTime, kTimeId);

    connect(okButton(), &QPushButton::clicked, this, &motordialog::OnOK);
    // The slots take no motor number, so these tables pair them with the rows: entry n must be the
    // slot for motor n, or a click would act on another motor's row.
    void (motordialog::*const powers[4])() = {&motordialog::OnPower1, &motordialog::OnPower2,
                                              &motordialog::OnPower3, &motordialog::OnPower4};
    void (motordialog::*const vars[4])() = {&motordialog::OnVar1, &motordialog::OnVar2, &motordialog::OnVar3,
                                            &motordialog::OnVar4};
    for (int n = 0; n < 4; ++n) {
        connect(m_motors[n].power, &QCheckBox::clicked, this, powers[n]);
        connect(m_motors[n].variable, &QCheckBox::clicked, this, vars[n]);
    }
    connect(m_advance, &QCheckBox::clicked, this, &motordialog::OnCheckAdvance);
    connect(m_group, &QButtonGroup::idClicked, this, &motordialog::OnCheckChang);
    // Runs last because it needs the widgets, the validators and the button group in place.
    showParam();
}

void motordialog::setParam(const MotorChannels &channels, bool bAdvance, float time, int advType, int distance)
{
    m_channels = channels;
    m_bAdvance = bAdvance;
    m_time = time;
    m_advType = advType;
    m_distance = distance;
    showParam();
}

void motordialog::getParam(MotorChannels &channels, bool &bAdvance, float &time, int &advType, int &distance) const
{
    channels = m_channels;
    bAdvance = m_bAdvance;
    time = m_time;
    advType = m_advType;
    distance = m_distance;
}

void motordialog::enableEdit(int n)
{
    // With the power box off, both the variable box and the field are disabled. With it on, the
    // variable box is enabled, and the field as well unless a variable is chosen, since it then
    // shows a name.
    const Motor &motor = m_motors[n];
    motor.variable->setEnabled(motor.power->isChecked());
    motor.edit->setEnabled(motor.power->isChecked() && !motor.variable->isChecked());
}

void motordialog::showParam()
{
    for (int n = 0; n < 4; ++n) {
        const motorParam &r = m_channels[n];
        m_motors[n].power->setChecked(r.bCheck);
        m_motors[n].variable->setChecked(r.param);
        // enableEdit reads the two boxes, so it must follow both setChecked calls. It has to be
        // called here because setChecked emits no clicked signal, and the click slots therefore
        // don't run.
        enableEdit(n);
        // setText isn't checked by the validator, so a stored number passes through heldToRange
        // with the field it is meant for.
        m_motors[n].edit->setText(r.param ? variableDisplayName(r.varType, r.varIndex)
                                          : QString::number(heldToRange(m_motors[n].edit, r.value)));
    }
    m_advance->setChecked(m_bAdvance);
    for (QWidget *widget : {static_cast<QWidget *>(m_distanceEdit), static_cast<QWidget *>(m_timeEdit),
                            static_cast<QWidget *>(m_radioDistance), static_cast<QWidget *>(m_radioTime)})
        widget->setEnabled(m_bAdvance);
    m_distanceEdit->setText(QString::number(heldToRange(m_distanceEdit, m_distance)));
    // The button is set before the visibility, which is taken from checkedId(); kDistanceId is
    // handed over as the fallback for an advType that is neither id.
    checkGroupButtonOr(m_group, m_advType, kDistanceId);
    // idClicked reports user clicks only, so the choice made in code above has to switch the
    // fields here.
    m_distanceEdit->setVisible(m_group->checkedId() == kDistanceId);
    m_timeEdit->setVisible(m_group->checkedId() != kDistanceId);
    // Three decimals, as many as the field takes: two would round 0.125 at the next OK.
    m_timeEdit->setText(QString::asprintf("%-.03f", heldToRange(m_timeEdit, double(m_time))));
}

void motordialog::onPower(int n)
{
    enableEdit(n);
}

void motordialog::onVar(int n)
{
    motorParam &r = m_channels[n];
    Motor &motor = m_motors[n];
    // The box has already changed when clicked arrives, so a ticked box means that a variable is
    // now wanted.
    if (motor.variable->isChecked()) {
        varDialog chooser(this, r.varIndex, r.varType, kIntegerVariable);
        chooser.setSelection(r.varIndex, r.varType, kIntegerVariable, inSubProgram());
        if (chooser.exec() == 1) {
            // The choice goes into m_channels before the dialog's own OK. If the dialog is then
            // cancelled, it stays there until the next setParam.
            chooser.getSelection(&r.varIndex, &r.varType);
            motor.edit->setText(variableDisplayName(r.varType, r.varIndex));
        } else {
            // After a cancel the field still holds the number it had, so only the tick is taken
            // back.
            motor.variable->setChecked(false);
        }
    } else {
        // The field held a variable's name, which is no power, so a number replaces it. It is
        // always 80, not the power stored earlier.
        motor.edit->setText(QStringLiteral("80"));
    }
    // Called on every path, and last, because a cancelled chooser changes the tick that enableEdit
    // reads.
    enableEdit(n);
}

void motordialog::OnCheckAdvance()
{
    // Only the enabled state changes: the distance, the time and the chosen radio button keep
    // their values while the box is off, and OnOK still stores them.
    const bool on = m_advance->isChecked();
    for (QWidget *widget : {static_cast<QWidget *>(m_distanceEdit), static_cast<QWidget *>(m_timeEdit),
                            static_cast<QWidget *>(m_radioDistance), static_cast<QWidget *>(m_radioTime)})
        widget->setEnabled(on);
}

void motordialog::OnCheckChang(int id)
{
    // Exactly one of the two fields is visible for any id, and the hidden one keeps its text.
    m_distanceEdit->setVisible(id == kDistanceId);
    m_timeEdit->setVisible(id != kDistanceId);
}

void motordialog::OnOK()
{
    for (int n = 0; n < 4; ++n) {
        motorParam &r = m_channels[n];
        r.bCheck = m_motors[n].power->isChecked();
        r.param = m_motors[n].variable->isChecked();
        // toInt gives 0 for text that is no number, an empty field included. The field is read
        // whether or not a variable is chosen, while showParam uses value only when param is
        // false.
        r.value = m_motors[n].edit->text().toInt();
    }
    m_bAdvance = m_advance->isChecked();
    // Distance and time are both stored, whichever radio button is set, so the one not in use is
    // still there when the dialog is filled again.
    m_distance = m_distanceEdit->text().toInt();
    m_advType = m_group->checkedId();
    m_time = m_timeEdit->text().toFloat();
    accept();
}

} // namespace flow
