/*
 * Builds five patrol dialogs from tables of form rows and moves their parameters between a stored
 * record and the widgets. Each constructor creates the widgets from its table, applies looks and
 * validators, connects OK and finally shows the default record. setParam replaces the record and
 * calls showParam, which writes it to the fields; OnOK reads the fields back and then accepts.
 * Widgets are found by object name at each use, so the names in the tables and those in the
 * methods must agree.
 */
#include "flow/dialogs/PatrolMotionDialogs.h"

#include "flow/dialogs/DialogStyles.h"
#include "flow/dialogs/FormRows.h"
#include "flow/dialogs/FormWidgets.h"
#include "flow/dialogs/RangeValidators.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLineEdit>

namespace flow {

namespace {

// A motor speed, in percent of full speed either way; the patrol's own speed fields too.
RangeIntValidator *speedRange(QObject *parent)
{
    return new RangeIntValidator(-100, 100, parent);
}

RangeDoubleValidator *decimals(double top, int places, QObject *parent)
{
    // The range runs from 0 to top, so negative times are ruled out for every field using this.
    auto *validator = new RangeDoubleValidator(0, top, places, parent);
    // Standard notation keeps out exponents, which a double validator would otherwise accept, such
    // as "1e1".
    validator->setNotation(QDoubleValidator::StandardNotation);
    return validator;
}

void setValidator(QWidget *dialog, const char *object, QValidator *validator)
{
    // A line edit does not take ownership of its validator. The callers create each one with the
    // dialog as parent, which deletes it.
    formWidget<QLineEdit>(dialog, object)->setValidator(validator);
}

QString note(const QWidget *dialog)
{
    // Relies on the form having a field named "lineEdit_comment", as all five tables do.
    return formWidget<QLineEdit>(dialog, "lineEdit_comment")->text();
}

// The shared set-up of a form: its boxes and lists get the shared looks, and its choice
// boxes one exclusive group with the ids in turn.
QButtonGroup *finishForm(superdialog *dialog, std::initializer_list<const char *> choices)
{
    // findChildren sees only widgets that already exist, so this has to run after buildForm.
    for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
        box->setStyleSheet(checkBoxStyleSheet());
    for (QComboBox *combo : dialog->findChildren<QComboBox *>())
        styleComboBox(combo);
    // A form without choices still gets the looks above; its caller receives no group and must not
    // use the result as one.
    if (choices.size() == 0)
        return nullptr;
    // The group is exclusive by default, which makes the check boxes behave like radio buttons: a
    // click on the checked one does not clear it.
    auto *group = new QButtonGroup(dialog);
    group->setObjectName(QStringLiteral("buttonGroup"));
    // Ids follow the order of the list and are stored as the record's type, so reordering the
    // names at a call changes what saved values mean.
    int id = 0;
    for (const char *choice : choices)
        group->addButton(formWidget<QCheckBox>(dialog, choice), id++);
    return group;
}

// The object names are the keys for all later look-ups. Renaming a row here needs the same change
// in the constructor, showParam and OnOK.
const FormRow kRoadForm[] = {
    {"label", FormKind::Label, 0, 61, 480, 31, QT_TRANSLATE_NOOP("patrolroaddialog", "路口类型"), kFont16, kCentred},
    {"checkBox_l", FormKind::Check, 55, 110, 71, 24, QT_TRANSLATE_NOOP("patrolroaddialog", "左侧")},
    {"checkBox_m", FormKind::Check, 189, 110, 171, 24, QT_TRANSLATE_NOOP("patrolroaddialog", "T字/十字路口")},
    {"checkBox_r", FormKind::Check, 367, 110, 71, 24, QT_TRANSLATE_NOOP("patrolroaddialog", "右侧")},
    {"label_2", FormKind::Label, 25, 170, 170, 20, QT_TRANSLATE_NOOP("patrolroaddialog", "巡线速度："), kFont16, kRight},
    {"lineEdit_speed", FormKind::LineEdit, 200, 165, 140, 24, nullptr, kEdit140Look},
    {"label_3", FormKind::Label, 25, 205, 170, 20, QT_TRANSLATE_NOOP("patrolroaddialog", "冲过路口时间："), kFont16, kRight},
    {"lineEdit_time", FormKind::LineEdit, 200, 200, 140, 24, nullptr, kEdit140Look},
    {"label_4", FormKind::Label, 55, 268, 54, 20, QT_TRANSLATE_NOOP("patrolroaddialog", "注释："), kFont16},
    {"lineEdit_comment", FormKind::LineEdit, 110, 265, 320, 24, nullptr, kNoteLook},
};

// This form has no check boxes, so its dialog keeps no button group.
const FormRow kTimeForm[] = {
    {"label_2", FormKind::Label, 15, 104, 201, 20, QT_TRANSLATE_NOOP("patroltimedialog", "巡线速度："), kFont16, kRight},
    {"lineEdit_speed", FormKind::LineEdit, 230, 100, 140, 24, nullptr, kEdit140Look},
    {"label_3", FormKind::Label, 15, 150, 201, 20, QT_TRANSLATE_NOOP("patroltimedialog", "按时巡线时间："), kFont16, kRight},
    {"lineEdit_time", FormKind::LineEdit, 230, 145, 140, 24, nullptr, kEdit140Look},
    {"label_4", FormKind::Label, 28, 238, 71, 20, QT_TRANSLATE_NOOP("patroltimedialog", "注释："), kFont16, kRight},
    {"lineEdit_comment", FormKind::LineEdit, 110, 235, 320, 24, nullptr, kNoteLook},
};

// The same three choice names as in the crossing form, but two speed fields and no time.
const FormRow kTurnForm[] = {
    {"label", FormKind::Label, 1, 51, 480, 31, QT_TRANSLATE_NOOP("patrolturndialog", "结束位置"), kFont16, kCentred},
    {"checkBox_l", FormKind::Check, 56, 100, 111, 24, QT_TRANSLATE_NOOP("patrolturndialog", "左侧")},
    {"checkBox_m", FormKind::Check, 210, 100, 131, 24, QT_TRANSLATE_NOOP("patrolturndialog", "中间")},
    {"checkBox_r", FormKind::Check, 364, 100, 71, 24, QT_TRANSLATE_NOOP("patrolturndialog", "右侧")},
    {"label_2", FormKind::Label, 20, 155, 160, 26, QT_TRANSLATE_NOOP("patrolturndialog", "左马达速度："), kFont16, kRight},
    {"lineEdit_lspeed", FormKind::LineEdit, 189, 155, 140, 24, nullptr, kEdit140Look},
    {"label_3", FormKind::Label, 20, 200, 160, 26, QT_TRANSLATE_NOOP("patrolturndialog", "右马达速度："), kFont16, kRight},
    {"lineEdit_rspeed", FormKind::LineEdit, 189, 200, 140, 24, nullptr, kEdit140Look},
    {"label_4", FormKind::Label, 48, 272, 61, 24, QT_TRANSLATE_NOOP("patrolturndialog", "注释："), kFont16},
    {"lineEdit_comment", FormKind::LineEdit, 110, 270, 320, 24, nullptr, kNoteLook},
};

// The two lists get no entries from the table; the constructor adds them. Each of the three check
// boxes governs the field or fields beside it, which enableMode switches.
const FormRow kStartForm[] = {
    {"label_11", FormKind::Label, 25, 90, 101, 21, QT_TRANSLATE_NOOP("patrolstartmotodialog", "左电机速度"), kFont14, kRight},
    {"lineEdit_left", FormKind::LineEdit, 140, 90, 78, 24, nullptr, kEdit78Look},
    {"label_6", FormKind::Label, 225, 90, 91, 21, QT_TRANSLATE_NOOP("patrolstartmotodialog", "右电机速度"), kFont14, kRight},
    {"lineEdit_right", FormKind::LineEdit, 330, 90, 78, 24, nullptr, kEdit78Look},
    {"checkBox_time", FormKind::Check, 40, 126, 81, 20, QT_TRANSLATE_NOOP("patrolstartmotodialog", "时间")},
    {"edit_time", FormKind::LineEdit, 140, 125, 140, 24, nullptr, kEdit140Look},
    {"checkBox_distance", FormKind::Check, 40, 165, 81, 20, QT_TRANSLATE_NOOP("patrolstartmotodialog", "距离")},
    {"edit_distance", FormKind::LineEdit, 140, 160, 140, 24, nullptr, kEdit140Look},
    {"checkBox_sensor", FormKind::Check, 40, 200, 81, 20, QT_TRANSLATE_NOOP("patrolstartmotodialog", "传感器")},
    {"comboBox_sensor", FormKind::Combo, 140, 200, 51, 22},
    {"comboBox_operator", FormKind::Combo, 220, 200, 51, 22},
    {"edit_value", FormKind::LineEdit, 290, 200, 140, 24, nullptr, kEdit140Look},
    {"label_4", FormKind::Label, 40, 253, 51, 20, QT_TRANSLATE_NOOP("patrolstartmotodialog", "注释："), kFont16},
    {"lineEdit_comment", FormKind::LineEdit, 140, 250, 291, 24, nullptr, kNoteLook},
};

// The speed field is called plain "lineEdit" here, unlike in the other forms.
const FormRow kLineForm[] = {
    {"label", FormKind::Label, 10, 98, 171, 24, QT_TRANSLATE_NOOP("patrollineDialog", "速度"), kFont16, kRight},
    {"lineEdit", FormKind::LineEdit, 210, 100, 140, 24, nullptr, kEdit140Look},
    {"label_11", FormKind::Label, 45, 171, 44, 24, QT_TRANSLATE_NOOP("patrollineDialog", "注释："), kFont16},
    {"lineEdit_comment", FormKind::LineEdit, 100, 170, 320, 24, nullptr, kNoteLook},
};

} // namespace

// ---- to a crossing ----

patrolroaddialog::patrolroaddialog(int typeId) : superdialog(typeId)
{
    setObjectName(QStringLiteral("patrolroaddialog"));
    setBackground(DialogBackground::Panel390);
    buildForm(this, "patrolroaddialog", kRoadForm);
    setupFrame();
    // Gives the left box id 0, the middle one 1 and the right one 2.
    m_group = finishForm(this, {"checkBox_l", "checkBox_m", "checkBox_r"});
    setValidator(this, "lineEdit_speed", speedRange(this));
    // Two decimals are allowed here, so 12.25 can be typed but 12.255 cannot.
    setValidator(this, "lineEdit_time", decimals(99.9, 2, this));
    connect(okButton(), &QPushButton::clicked, this, &patrolroaddialog::OnOK);
    // Comes last because showParam needs both the named fields and m_group.
    showParam();
}

void patrolroaddialog::setParam(const patrolroadParam &param)
{
    m_param = param;
    showParam();
}

void patrolroaddialog::showParam()
{
    checkGroupButtonOr(m_group, m_param.type, 0);
    setFieldText(this, "lineEdit_comment", m_param.comment);
    // The field shows what heldToField returns for the stored speed, which need not be the stored
    // number itself.
    setFieldText(this, "lineEdit_speed", QString::number(heldToField(this, "lineEdit_speed", m_param.speed)));
    // Six significant digits hide the noise of widening a float: 0.1f becomes 0.100000001490116 as
    // a double but is shown as "0.1". The two decimals allowed up to 99.9 need at most four
    // digits.
    setFieldText(this, "lineEdit_time",
                 QString::number(heldToField(this, "lineEdit_time", double(m_param.time)), 'g', 6));
}

void patrolroaddialog::OnOK()
{
    // The id of the checked box is the stored type, 0 to 2; checkedId would give -1 if none were
    // checked.
    m_param.type = m_group->checkedId();
    m_param.speed = fieldInt(this, "lineEdit_speed");
    m_param.time = fieldFloat(this, "lineEdit_time");
    m_param.comment = note(this);
    accept();
}

// ---- for a time ----

patroltimedialog::patroltimedialog(int typeId) : superdialog(typeId)
{
    setObjectName(QStringLiteral("patroltimedialog"));
    setBackground(DialogBackground::Panel390);
    buildForm(this, "patroltimedialog", kTimeForm);
    setupFrame();
    // Called for the looks alone; with an empty list the result is null and is dropped.
    finishForm(this, {});
    setValidator(this, "lineEdit_speed", speedRange(this));
    // Three decimals here, one more than in the crossing dialog. A time such as 99.899 has five
    // digits and still fits the six that showParam prints.
    setValidator(this, "lineEdit_time", decimals(99.9, 3, this));
    connect(okButton(), &QPushButton::clicked, this, &patroltimedialog::OnOK);
    showParam();
}

void patroltimedialog::setParam(const patroltimeParam &param)
{
    m_param = param;
    showParam();
}

void patroltimedialog::showParam()
{
    setFieldText(this, "lineEdit_comment", m_param.comment);
    setFieldText(this, "lineEdit_speed", QString::number(heldToField(this, "lineEdit_speed", m_param.speed)));
    setFieldText(this, "lineEdit_time",
                 QString::number(heldToField(this, "lineEdit_time", double(m_param.time)), 'g', 6));
}

void patroltimedialog::OnOK()
{
    // The whole record is filled before accept, so code that runs on closing reads the new values.
    m_param.speed = fieldInt(this, "lineEdit_speed");
    m_param.time = fieldFloat(this, "lineEdit_time");
    m_param.comment = note(this);
    qDebug() << "patrol time" << m_param.time;
    accept();
}

// ---- turn ----

patrolturndialog::patrolturndialog(int typeId) : superdialog(typeId)
{
    setObjectName(QStringLiteral("patrolturndialog"));
    setBackground(DialogBackground::Panel390);
    buildForm(this, "patrolturndialog", kTurnForm);
    setupFrame();
    // The ids are those of the end positions: left 0, middle 1, right 2.
    m_group = finishForm(this, {"checkBox_l", "checkBox_m", "checkBox_r"});
    // Each motor has its own range of -100 to 100, so the two may turn in opposite directions, for
    // instance -40 and 40.
    setValidator(this, "lineEdit_lspeed", speedRange(this));
    setValidator(this, "lineEdit_rspeed", speedRange(this));
    connect(okButton(), &QPushButton::clicked, this, &patrolturndialog::OnOK);
    showParam();
}

void patrolturndialog::setParam(const patrolturnParam &param)
{
    m_param = param;
    showParam();
}

void patrolturndialog::showParam()
{
    // The stored type is matched against the group's ids, so m_group must be set before the first
    // call.
    checkGroupButtonOr(m_group, m_param.type, 0);
    setFieldText(this, "lineEdit_comment", m_param.comment);
    setFieldText(this, "lineEdit_lspeed", QString::number(heldToField(this, "lineEdit_lspeed", m_param.lspeed)));
    setFieldText(this, "lineEdit_rspeed", QString::number(heldToField(this, "lineEdit_rspeed", m_param.rspeed)));
}

void patrolturndialog::OnOK()
{
    // Stores the same id that showParam uses to check a box, so the choice survives a round trip.
    m_param.type = m_group->checkedId();
    m_param.lspeed = fieldInt(this, "lineEdit_lspeed");
    m_param.rspeed = fieldInt(this, "lineEdit_rspeed");
    m_param.comment = note(this);
    accept();
}

// ---- the two motors ----

patrolstartmotodialog::patrolstartmotodialog(int typeId) : superdialog(typeId)
{
    setObjectName(QStringLiteral("patrolstartmotodialog"));
    setBackground(DialogBackground::Panel390);
    buildForm(this, "patrolstartmotodialog", kStartForm);
    // Port p lands in row p - 1, which is why rows and stored ports differ by one below.
    QStringList ports;
    for (int p = 1; p <= 12; ++p)
        ports << QString::number(p);
    formWidget<QComboBox>(this, "comboBox_sensor")->addItems(ports);
    // The record stores the row plus one: 1 is "<", 2 is ">", 3 is "==" and 4 is "!=". Inserting
    // or moving an entry would change the meaning of stored records.
    formWidget<QComboBox>(this, "comboBox_operator")
        ->addItems({QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("=="), QStringLiteral("!=")});
    setupFrame();
    m_group = finishForm(this, {"checkBox_time", "checkBox_distance", "checkBox_sensor"});
    setValidator(this, "lineEdit_left", speedRange(this));
    setValidator(this, "lineEdit_right", speedRange(this));
    setValidator(this, "edit_time", decimals(99, 3, this));
    // Nine digits stay below 2147483647, the largest 32-bit int, so any accepted distance can be
    // stored.
    setValidator(this, "edit_distance", new RangeIntValidator(0, 999999999, this));
    setValidator(this, "edit_value", new RangeIntValidator(0, 99999999, this));
    connect(okButton(), &QPushButton::clicked, this, &patrolstartmotodialog::OnOK);
    // clicked comes from the user and not from setChecked, so showParam has to call enableMode
    // itself.
    for (QAbstractButton *box : m_group->buttons())
        connect(box, &QAbstractButton::clicked, this, &patrolstartmotodialog::OnSelectIndex);
    showParam();
}

void patrolstartmotodialog::setParam(const patrolstartmotoParam &param)
{
    m_param = param;
    showParam();
}

void patrolstartmotodialog::enableMode(int id)
{
    // Ids 0, 1 and 2 are time, distance and sensor, in the order given to finishForm. An id of -1
    // disables all three. Disabling leaves the text in place, so switching back brings the earlier
    // entry into use again.
    formWidget<QLineEdit>(this, "edit_time")->setEnabled(id == 0);
    formWidget<QLineEdit>(this, "edit_distance")->setEnabled(id == 1);
    for (const char *sensor : {"comboBox_sensor", "comboBox_operator", "edit_value"})
        formWidget<QWidget>(this, sensor)->setEnabled(id == 2);
}

void patrolstartmotodialog::showParam()
{
    setFieldText(this, "lineEdit_left", QString::number(heldToField(this, "lineEdit_left", m_param.lspeed)));
    setFieldText(this, "lineEdit_right", QString::number(heldToField(this, "lineEdit_right", m_param.rspeed)));
    // Always prints three decimals, as many as the validator allows: 0.5 is shown as "0.500".
    setFieldText(this, "edit_time", QString::asprintf("%.03f", heldToField(this, "edit_time", double(m_param.time))));
    setFieldText(this, "edit_distance", QString::number(heldToField(this, "edit_distance", m_param.distance)));
    setFieldText(this, "edit_value", QString::number(heldToField(this, "edit_value", m_param.value)));
    // Ports count from 1 and rows from 0, so port 5 selects row 4. Widening to 64 bits before
    // subtracting avoids an overflow if an int field holds its lowest value.
    selectEntry(formWidget<QComboBox>(this, "comboBox_sensor"), qint64(m_param.sensorPort) - 1);
    selectEntry(formWidget<QComboBox>(this, "comboBox_operator"), qint64(m_param.operatorindex) - 1);
    setFieldText(this, "lineEdit_comment", m_param.comment);
    // The box has to be checked first, since the next line takes the mode from the group.
    checkGroupButtonOr(m_group, m_param.type, 0);
    enableMode(m_group->checkedId());
}

void patrolstartmotodialog::OnSelectIndex()
{
    // sender() is the clicked box only while a signal is being delivered, so this slot must not be
    // called directly.
    enableMode(m_group->id(qobject_cast<QAbstractButton *>(sender())));
}

void patrolstartmotodialog::OnOK()
{
    // Fields of the modes not chosen are read as well, so their values stay in the record and
    // reappear when the step is opened again.
    m_param.lspeed = fieldInt(this, "lineEdit_left");
    m_param.rspeed = fieldInt(this, "lineEdit_right");
    m_param.time = fieldFloat(this, "edit_time");
    m_param.distance = fieldInt(this, "edit_distance");
    m_param.value = fieldInt(this, "edit_value");
    // The reverse of the shift in showParam: row 4 gives port 5, and no selected row gives 0.
    m_param.sensorPort = formWidget<QComboBox>(this, "comboBox_sensor")->currentIndex() + 1;
    m_param.operatorindex = formWidget<QComboBox>(this, "comboBox_operator")->currentIndex() + 1;
    m_param.comment = note(this);
    m_param.type = m_group->checkedId();
    accept();
}

// ---- line following ----

patrollineDialog::patrollineDialog(int typeId) : superdialog(typeId)
{
    setObjectName(QStringLiteral("patrollineDialog"));
    setBackground(DialogBackground::Panel286);
    buildForm(this, "patrollineDialog", kLineForm);
    setupFrame();
    auto *speed = formWidget<QLineEdit>(this, "lineEdit");
    speed->setMaxLength(6);
    // This speed starts at 0, so unlike the motor speeds above it cannot be negative.
    speed->setValidator(new RangeIntValidator(0, 100, this));
    connect(okButton(), &QPushButton::clicked, this, &patrollineDialog::OnOK);
    showParam();
}

void patrollineDialog::setParam(int value, const QString &comment)
{
    // Value and comment are held as two members instead of a record, but take the same path
    // through showParam and OnOK.
    m_value = value;
    m_comment = comment;
    showParam();
}

// Both pointers are written without a check, so neither may be null.
void patrollineDialog::getParam(int *value, QString *comment) const
{
    *value = m_value;
    *comment = m_comment;
}

void patrollineDialog::showParam()
{
    setFieldText(this, "lineEdit", QString::number(heldToField(this, "lineEdit", m_value)));
    setFieldText(this, "lineEdit_comment", m_comment);
}

void patrollineDialog::OnOK()
{
    // Until this runs, getParam returns what setParam stored, or the initial members if it was
    // never called.
    m_value = fieldInt(this, "lineEdit");
    m_comment = note(this);
    accept();
}

} // namespace flow
