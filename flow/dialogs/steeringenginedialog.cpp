/*
 * Edits a servo step whose mode decides which fields apply. showParam is the one place that sets
 * up the widgets for a mode: it picks the speed's range, enables or disables the angle and then
 * shows the values. The constructor, setParam and OnPatternChanged all go through it. OnCheckBox
 * switches the id field between one servo and all of them, and OnOK checks the id before it stores
 * the fields.
 */
#include "flow/dialogs/steeringenginedialog.h"

#include "flow/dialogs/DialogStyles.h"
#include "flow/dialogs/FormRows.h"
#include "flow/dialogs/RangeValidators.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace flow {

namespace {

const char *const kContext = "steeringenginedialog";
const char *const kHint12 = "color: rgb(102, 102, 102);\nfont: 12px;";

const FormRow kForm[] = {
    {"label", FormKind::Label, 55, 120, 101, 20, QT_TRANSLATE_NOOP("steeringenginedialog", "舵机ID:"), kFont16},
    {"label_7", FormKind::Label, 55, 160, 91, 20, QT_TRANSLATE_NOOP("steeringenginedialog", "模式："), kFont16},
    {"label_2", FormKind::Label, 55, 195, 90, 24, QT_TRANSLATE_NOOP("steeringenginedialog", "速度:"), kFont16},
    {"label_3", FormKind::Label, 55, 239, 101, 24, QT_TRANSLATE_NOOP("steeringenginedialog", "角度值:"), kFont16},
    {"lineEdit_id", FormKind::LineEdit, 155, 116, 88, 24, nullptr, kEdit88Look},
    {"lineEdit_speed", FormKind::LineEdit, 155, 190, 140, 24, nullptr, kEdit140Look},
    {"lineEdit_angel", FormKind::LineEdit, 155, 235, 140, 24, nullptr, kEdit140Look},
    {"label_4", FormKind::Label, 255, 121, 54, 12, "(1-30)", kHint12},
    {"label_5", FormKind::Label, 315, 195, 111, 16, "(0-100)", kHint12},
    {"label_6", FormKind::Label, 315, 240, 81, 16, "(-150 - 150)", kHint12},
    {"checkBox", FormKind::Check, 315, 120, 151, 24, QT_TRANSLATE_NOOP("steeringenginedialog", "所有舵机"), kFont14},
    {"radioButton_angel", FormKind::Radio, 155, 160, 141, 20, QT_TRANSLATE_NOOP("steeringenginedialog", "角度模式"), kFont14},
    {"radioButton_circle", FormKind::Radio, 315, 160, 131, 20, QT_TRANSLATE_NOOP("steeringenginedialog", "旋转模式"), kFont14},
};

// An optional minus and 0 to 149 with up to three decimals, or 150, also as the field shows it
// ("150.000"), so that the field takes the angle it shows.
const char *const kAnglePattern = "^-?(((1[0-4][0-9])|(\\d{1,2}))(\\.\\d{1,3})?|150(\\.0{1,3})?)$";

// The range for a single servo. kAllServos lies outside it, so showParam and OnOK treat that id
// separately.
constexpr int kFirstId = 1;
constexpr int kLastId = 30;
// The angle field's pattern takes -150 to 150.
constexpr double kAngleLimit = 150;

} // namespace

steeringenginedialog::steeringenginedialog(int typeId) : superdialog(typeId)
{
    setObjectName(QString::fromLatin1(kContext));
    setBackground(DialogBackground::Panel390);
    buildForm(this, kContext, kForm);
    m_id = formWidget<QLineEdit>(this, "lineEdit_id");
    m_speedEdit = formWidget<QLineEdit>(this, "lineEdit_speed");
    m_angelEdit = formWidget<QLineEdit>(this, "lineEdit_angel");
    m_speedRange = formWidget<QLabel>(this, "label_5");
    m_all = formWidget<QCheckBox>(this, "checkBox");
    setupFrame();
    m_group = new QButtonGroup(this);
    m_group->setObjectName(QStringLiteral("buttonGroup"));
    // The button ids 0 and 1 are the stored pattern values, which showParam and OnOK use without
    // converting them.
    m_group->addButton(formWidget<QRadioButton>(this, "radioButton_angel"), 0);
    m_group->addButton(formWidget<QRadioButton>(this, "radioButton_circle"), 1);
    // Needed before showParam below, which fits the id to this field's range.
    m_id->setValidator(new RangeIntValidator(kFirstId, kLastId, m_id));
    m_angelEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(kAnglePattern)), m_angelEdit));
    showParam();
    // Appended, because setting a style sheet replaces the one the box already has.
    m_all->setStyleSheet(m_all->styleSheet() + checkBoxStyleSheet());
    for (QAbstractButton *button : m_group->buttons())
        connect(button, &QAbstractButton::clicked, this, &steeringenginedialog::OnPatternChanged);
    connect(okButton(), &QPushButton::clicked, this, &steeringenginedialog::OnOK);
    connect(m_all, &QCheckBox::clicked, this, &steeringenginedialog::OnCheckBox);
    // textEdited is emitted for typing but not for setText, so the mark goes when the user starts
    // to correct the id; the methods that set the text themselves call markId(false).
    connect(m_id, &QLineEdit::textEdited, this, [this] { markId(false); });
}

void steeringenginedialog::setParam(int motorId, int speed, float angel, int pattern)
{
    m_motorId = motorId;
    m_speed = speed;
    m_angel = angel;
    m_pattern = pattern;
    showParam();
}

void steeringenginedialog::getParam(int &motorId, int &speed, float &angel, int &pattern) const
{
    motorId = m_motorId;
    speed = m_speed;
    angel = m_angel;
    pattern = m_pattern;
}

void steeringenginedialog::showParam()
{
    markId(false);
    const bool all = m_motorId == kAllServos;
    // 254 is written directly, since fitting it to the range 1 to 30 would lose it.
    m_id->setText(QString::number(all ? kAllServos : heldToRange(m_id, m_motorId)));
    m_all->setChecked(all);
    m_id->setEnabled(!all);
    // Unticking the box after this opening brings back the step's own single id, if it has one.
    m_singleId = all ? QString() : m_id->text();
    checkGroupButtonOr(m_group, m_pattern, 0);
    // The layout follows the button that is really checked rather than m_pattern, so fields and
    // buttons agree even if the stored pattern has no button.
    if (m_group->checkedId() == 0) {
        m_speedEdit->setValidator(new RangeIntValidator(0, 100, m_speedEdit));
        m_angelEdit->setEnabled(true);
        m_speedRange->setText(QStringLiteral("(0-100)"));
    } else {
        m_speedEdit->setValidator(new RangeIntValidator(-100, 100, m_speedEdit));
        m_angelEdit->setEnabled(false);
        m_speedRange->setText(QStringLiteral("(-100-100)"));
    }
    // The speed's range is the mode's: shown once the mode's validator is in place.
    m_speedEdit->setText(QString::number(heldToRange(m_speedEdit, m_speed)));
    // Limited first, then written with three decimals: 200 is shown as 150.000 and 12.5 as 12.500,
    // both of which the pattern accepts.
    m_angelEdit->setText(QString::asprintf("%-.3f", qBound(-kAngleLimit, double(m_angel), kAngleLimit)));
}

void steeringenginedialog::OnCheckBox()
{
    markId(false);
    const bool all = m_all->isChecked();
    m_id->setEnabled(!all);
    if (all) {
        // Saved before 254 overwrites it: with id 7, ticking shows 254 and unticking brings back
        // 7. If the step opened with all servos there is no saved id, so unticking leaves the
        // field empty and OnOK refuses it until an id is typed.
        m_singleId = m_id->text();
        m_id->setText(QString::number(kAllServos));
    } else {
        m_id->setText(m_singleId);
    }
}

void steeringenginedialog::OnPatternChanged()
{
    m_pattern = m_group->checkedId();
    // Zero lies in both modes' speed ranges, so a speed such as -60 from the turning mode is not
    // carried into the range 0 to 100.
    m_speed = 0;
    showParam();
}

void steeringenginedialog::markId(bool marked)
{
    markField(m_id, marked);
}

void steeringenginedialog::OnOK()
{
    const int id = m_id->text().toInt();
    // Both conditions are needed: 254 counts as all servos only with the box ticked, and without
    // the tick it fails the range check below.
    const bool all = m_all->isChecked() && id == kAllServos;
    // An id the bus has no servo for would be written into the program as it stands.
    if (!all && (id < kFirstId || id > kLastId)) {
        markId(true);
        return;
    }
    m_motorId = id;
    // An empty speed or angle reads as 0. The angle is stored in the turning mode too, although
    // its field is disabled there.
    m_speed = m_speedEdit->text().toInt();
    m_angel = m_angelEdit->text().toFloat();
    m_pattern = m_group->checkedId();
    accept();
}

} // namespace flow
