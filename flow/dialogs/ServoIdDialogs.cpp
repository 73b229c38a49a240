/*
 * Builds two forms from row tables and looks their widgets up again by object name, so a name in a
 * table and the name in a lookup must stay the same. The held ids go from setParam through
 * showParam into the fields. They come back only in OnOK, once takeServoId has accepted the text.
 * Since getParam reads the members and not the widgets, a cancelled run still yields the values
 * held before it.
 */
#include "flow/dialogs/ServoIdDialogs.h"

#include "flow/dialogs/FormRows.h"
#include "flow/dialogs/FormWidgets.h"
#include "flow/dialogs/RangeValidators.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

namespace flow {

namespace {

// The "(1-30)" hint is plain text and has to be kept in step with the validator range set in the
// constructor.
const FormRow kAngleForm[] = {
    {"label", FormKind::Label, 20, 85, 140, 26, QT_TRANSLATE_NOOP("motorangleDialog", "舵机号："), kFont16, kRight},
    {"comboBox", FormKind::Combo, 170, 133, 140, 24},
    {"lineEdit", FormKind::LineEdit, 170, 84, 140, 24, nullptr, kEdit140Look},
    {"label_2", FormKind::Label, 20, 133, 140, 26, QT_TRANSLATE_NOOP("motorangleDialog", "变量："), kFont16, kRight},
    {"label_3", FormKind::Label, 320, 90, 54, 12, "(1-30)", kHintLook},
};

// The position in this list is the index that setParam and getParam carry: 0 is the first variable
// and 9 the tenth. Reordering the entries would change which variable a held index means.
const char *const kAngleVariables[10] = {
    QT_TRANSLATE_NOOP("motorangleDialog", "舵机角度变量一"), QT_TRANSLATE_NOOP("motorangleDialog", "舵机角度变量二"),
    QT_TRANSLATE_NOOP("motorangleDialog", "舵机角度变量三"), QT_TRANSLATE_NOOP("motorangleDialog", "舵机角度变量四"),
    QT_TRANSLATE_NOOP("motorangleDialog", "舵机角度变量五"), QT_TRANSLATE_NOOP("motorangleDialog", "舵机角度变量六"),
    QT_TRANSLATE_NOOP("motorangleDialog", "舵机角度变量七"), QT_TRANSLATE_NOOP("motorangleDialog", "舵机角度变量八"),
    QT_TRANSLATE_NOOP("motorangleDialog", "舵机角度变量九"), QT_TRANSLATE_NOOP("motorangleDialog", "舵机角度变量十"),
};

// lineEdit takes the id the servo has now, lineEdit_2 the id it is to get.
const FormRow kIdForm[] = {
    {"lineEdit", FormKind::LineEdit, 90, 140, 140, 24, nullptr, kEdit140Look},
    {"lineEdit_2", FormKind::LineEdit, 290, 140, 140, 24, nullptr, kEdit140Look},
    {"label", FormKind::Label, 90, 110, 140, 24, QT_TRANSLATE_NOOP("setMotorIdDialog", "修改前ID:"), "font:14px;"},
    {"label_2", FormKind::Label, 290, 110, 140, 24, QT_TRANSLATE_NOOP("setMotorIdDialog", "修改后ID:"), "font:14px;"},
};

} // namespace

motorangleDialog::motorangleDialog(int typeId) : superdialog(typeId)
{
    setObjectName(QStringLiteral("motorangleDialog"));
    setBackground(DialogBackground::Panel286);
    buildForm(this, "motorangleDialog", kAngleForm);
    auto *variables = formWidget<QComboBox>(this, "comboBox");
    for (const char *name : kAngleVariables)
        variables->addItem(QCoreApplication::translate("motorangleDialog", name));
    setupFrame();
    auto *id = formWidget<QLineEdit>(this, "lineEdit");
    // The field is the validator's parent, so Qt deletes the two together. The validator is in
    // place before showParam first fills the field.
    id->setValidator(new RangeIntValidator(1, 30, id));
    styleComboBox(variables);
    connect(okButton(), &QPushButton::clicked, this, &motorangleDialog::OnOK);
    showParam();
}

void motorangleDialog::setParam(int id, int index)
{
    m_id = id;
    m_index = index;
    showParam();
}

void motorangleDialog::getParam(int &id, int &index) const
{
    id = m_id;
    index = m_index;
}

// Clears the field's mark before refilling it, so that a mark from an earlier run does not stay on
// a fresh value.
void motorangleDialog::showParam()
{
    markField(formWidget<QLineEdit>(this, "lineEdit"), false);
    setFieldText(this, "lineEdit", QStringLiteral("%1").arg(heldToField(this, "lineEdit", m_id)));
    selectEntry(formWidget<QComboBox>(this, "comboBox"), m_index);
}

void motorangleDialog::OnOK()
{
    // The bus has servos 1 to 30 only: an empty field or 0 would reach the program as id 0.
    int id = 0;
    // A refused id returns before either member is written, so the dialog stays open and the held
    // servo and variable remain a matching pair.
    if (!takeServoId(formWidget<QLineEdit>(this, "lineEdit"), id))
        return;
    m_index = formWidget<QComboBox>(this, "comboBox")->currentIndex();
    m_id = id;
    accept();
}

setMotorIdDialog::setMotorIdDialog(int typeId) : superdialog(typeId)
{
    setObjectName(QStringLiteral("setMotorIdDialog"));
    // The 286-high panel in a 300-high dialog: the bottom stays unpainted.
    setBackground(DialogBackground::Panel286);
    // Has to follow setBackground, or the dialog would not keep its 300 height.
    resize(480, 300);
    buildForm(this, "setMotorIdDialog", kIdForm);
    for (const char *object : {"lineEdit", "lineEdit_2"}) {
        auto *edit = formWidget<QLineEdit>(this, object);
        edit->setMaxLength(6);
        edit->setValidator(new RangeIntValidator(1, 30, edit));
    }
    setupFrame();
    // The first display starts from the member defaults, both 0. That lies outside 1 to 30, so the
    // values pass through heldToField on their way to the fields.
    showParam();
    connect(okButton(), &QPushButton::clicked, this, &setMotorIdDialog::OnOK);
}

void setMotorIdDialog::setParam(int oldId, int newId)
{
    m_oldId = oldId;
    m_newId = newId;
    showParam();
}

void setMotorIdDialog::getParam(int &oldId, int &newId) const
{
    oldId = m_oldId;
    newId = m_newId;
}

void setMotorIdDialog::showParam()
{
    markField(formWidget<QLineEdit>(this, "lineEdit"), false);
    markField(formWidget<QLineEdit>(this, "lineEdit_2"), false);
    setFieldText(this, "lineEdit", QString::number(heldToField(this, "lineEdit", m_oldId)));
    setFieldText(this, "lineEdit_2", QString::number(heldToField(this, "lineEdit_2", m_newId)));
}

void setMotorIdDialog::OnOK()
{
    // A servo given id 0 would no longer answer to any id the programs can name.
    int oldId = 0;
    int newId = 0;
    // The second field is looked at only after the first has passed. With 3 in the first and
    // nothing in the second, OnOK returns with both held ids unchanged, so a half-updated pair
    // cannot arise.
    if (!takeServoId(formWidget<QLineEdit>(this, "lineEdit"), oldId)
        || !takeServoId(formWidget<QLineEdit>(this, "lineEdit_2"), newId))
        return;
    m_oldId = oldId;
    m_newId = newId;
    accept();
}

} // namespace flow
