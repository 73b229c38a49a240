/*
 * Edits one calculation record through a form, working on a private copy, m_param. setParam copies
 * the record in and showParam puts it on the widgets; operator changes go through operatorChanged,
 * which clears the later slots where needed and has updateEnabled grey what the expression does
 * not reach. A variable picked in the chooser goes into m_param at once, while numbers, operators
 * and ticks are read from the widgets only in OnOK, so getParam gives the finished record only
 * after OK.
 */
#include "flow/dialogs/calculationdialog.h"

#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/DialogStyles.h"
#include "flow/dialogs/OperandWidgets.h"
#include "flow/dialogs/RangeValidators.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace flow {

namespace {

struct Operand
{
    int calculationParam::*type;
    int calculationParam::*index;
    float calculationParam::*value;
    bool calculationParam::*bVar;
};

// Row k belongs to m_operands[k] and m_variables[k]; the order must match the widgets', or a box
// would edit another operand's fields.
const Operand kOperands[4] = {
    {&calculationParam::paramtype1, &calculationParam::paramindex1, &calculationParam::paramvalue1, &calculationParam::bVar1},
    {&calculationParam::paramtype2, &calculationParam::paramindex2, &calculationParam::paramvalue2, &calculationParam::bVar2},
    {&calculationParam::paramtype3, &calculationParam::paramindex3, &calculationParam::paramvalue3, &calculationParam::bVar3},
    {&calculationParam::paramtype4, &calculationParam::paramindex4, &calculationParam::paramvalue4, &calculationParam::bVar4},
};

// Slot j stands between operands j and j + 1, both counted from 0.
QString calculationParam::*const kSlots[3] = {&calculationParam::ope1, &calculationParam::ope2,
                                              &calculationParam::ope3};

// Operand boxes and check boxes, one row per operand: box x, y, check box y.
const QRect kOperandBoxes[4] = {{41, 157, 140, 24}, {300, 157, 140, 24}, {300, 221, 140, 24}, {300, 285, 140, 24}};
const QRect kVariableBoxes[4] = {{41, 191, 140, 24}, {300, 191, 140, 24}, {300, 255, 140, 24}, {300, 319, 140, 24}};
const QRect kOperatorBoxes[3] = {{210, 157, 78, 24}, {210, 221, 78, 24}, {210, 285, 78, 24}};

QLabel *label(QWidget *parent, const char *name, const QRect &geometry, const char *style, const QString &text)
{
    auto *made = new QLabel(text, parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setGeometry(geometry);
    made->setStyleSheet(QString::fromUtf8(style));
    return made;
}

} // namespace

calculationdialog::calculationdialog(int typeId) : superdialog(typeId)
{
    setObjectName(QStringLiteral("calculationdialog"));
    setBackground(DialogBackground::Panel452);
    fitCaption(label(this, "label", {41, 96, 140, 20}, "", tr("运算结果赋值：")), tr("运算结果赋值："));
    label(this, "label_2", {191, 123, 31, 21}, "color: rgb(75, 217, 126);\nfont: 30px;", QStringLiteral("="));
    label(this, "label_3", {210, 96, 241, 20}, "font: 16px;", tr("运算表达式："));
    m_result = new QPushButton(QStringLiteral("PushButton"), this);
    m_result->setObjectName(QStringLiteral("pushButton"));
    m_result->setGeometry(41, 123, 140, 24);
    m_result->setStyleSheet(QStringLiteral("border-image: url(:/yinyongbianliangwenzikuang.png);\nfont: 14px;"));
    // Push buttons in a dialog are auto-default, so without this Enter in a number box could open
    // the variable chooser.
    m_result->setAutoDefault(false);
    for (int k = 0; k < 4; ++k) {
        m_operands[k] = new QLineEdit(this);
        m_operands[k]->setObjectName(QStringLiteral("lineEdit_param%1").arg(k + 1));
        m_operands[k]->setGeometry(kOperandBoxes[k]);
        m_operands[k]->setStyleSheet(operandBoxStyle());
        auto *validator = new RangeDoubleValidator(m_operands[k]);
        // Numbers are checked with a dot as the decimal separator, whatever the system's locale.
        validator->setLocale(QLocale::c());
        m_operands[k]->setValidator(validator);
    }
    for (int j = 0; j < 3; ++j) {
        m_operators[j] = new QComboBox(this);
        m_operators[j]->setObjectName(QStringLiteral("comboBox_ope%1").arg(j + 1));
        m_operators[j]->setGeometry(kOperatorBoxes[j]);
        // The marker must go in first: atMarker and operatorChanged take row 0 to mean no
        // operator.
        m_operators[j]->addItem(shownNoOperator());
        m_operators[j]->addItems(operatorsOf(OperatorSet::Calculation));
        styleCombo(m_operators[j]);
    }
    for (int k = 0; k < 4; ++k) {
        m_variables[k] = new QCheckBox(tr("引用变量"), this);
        m_variables[k]->setObjectName(QStringLiteral("checkBox_param%1").arg(k + 1));
        m_variables[k]->setGeometry(kVariableBoxes[k]);
        m_variables[k]->setStyleSheet(checkBoxStyleSheet());
    }
    setupFrame();

    connect(okButton(), &QPushButton::clicked, this, &calculationdialog::OnOK);
    connect(m_result, &QPushButton::clicked, this, &calculationdialog::OnValueButton);
    // setChecked does not emit clicked, so showParam can set the ticks without opening a chooser.
    for (QCheckBox *box : m_variables)
        connect(box, &QCheckBox::clicked, this, &calculationdialog::OnCheckBox);
    for (QComboBox *combo : m_operators)
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, combo] { operatorChanged(combo); });
    showParam();
}

void calculationdialog::setParam(const calculationParam &param)
{
    m_param = param;
    showParam();
}

// Row -1, an empty selection, counts as the marker too.
bool calculationdialog::atMarker(const QComboBox *combo) const
{
    return combo->currentIndex() <= 0;
}

// The marker's row shows shownNoOperator(), but the record holds kNoOperator, so that row's text
// is not taken from the combo.
QString calculationdialog::slotOf(const QComboBox *combo) const
{
    return atMarker(combo) ? QString::fromUtf8(kNoOperator) : combo->currentText();
}

void calculationdialog::showParam()
{
    m_result->setText(variableDisplayName(m_param.valuetype, m_param.valueindex));
    // Setting a slot to the marker clears the later combos through operatorChanged; going up from
    // slot 0, those then get their own values from the record. An operator the list does not hold
    // gives row -1 and leaves its combo alone.
    for (int j = 0; j < 3; ++j) {
        const QString slot = m_param.*kSlots[j];
        const int row = isNoOperator(slot) ? 0 : m_operators[j]->findText(slot);
        if (row >= 0)
            m_operators[j]->setCurrentIndex(row);
    }
    for (int k = 0; k < 4; ++k) {
        const Operand &operand = kOperands[k];
        m_variables[k]->setChecked(m_param.*operand.bVar);
        m_operands[k]->setText(m_param.*operand.bVar
                                   ? variableDisplayName(m_param.*operand.type, m_param.*operand.index)
                                   : shownNumber(m_param.*operand.value));
    }
    updateEnabled();
}

// A later operand is open only if the operator before it is enabled and set. With slot 0 alone
// set, operator boxes 0 and 1 and operands 0 and 1 are open; operand 2 fails because box 1 is at
// the marker, operand 3 because box 2 is disabled. The operator boxes are set first because the
// loop reads their state.
void calculationdialog::updateEnabled()
{
    m_operators[1]->setEnabled(!atMarker(m_operators[0]));
    m_operators[2]->setEnabled(!atMarker(m_operators[0]) && !atMarker(m_operators[1]));
    m_operands[0]->setEnabled(!m_variables[0]->isChecked());
    for (int k = 1; k < 4; ++k) {
        const QComboBox *before = m_operators[k - 1];
        const bool reached = before->isEnabled() && !atMarker(before);
        m_variables[k]->setEnabled(reached);
        m_operands[k]->setEnabled(reached && !m_variables[k]->isChecked());
    }
}

void calculationdialog::OnSelectIndex(const QString &)
{
    operatorChanged(qobject_cast<QComboBox *>(sender()));
}

void calculationdialog::operatorChanged(QComboBox *sender)
{
    // A slot without an operator takes every later slot with it.
    if (sender == m_operators[0] && atMarker(sender)) {
        // A row that changes here comes back into this method through the signal before
        // setCurrentIndex returns, so the clearing also runs on from slot 1 to slot 2.
        m_operators[1]->setCurrentIndex(0);
        m_operators[2]->setCurrentIndex(0);
    } else if (sender == m_operators[1] && atMarker(sender)) {
        m_operators[2]->setCurrentIndex(0);
    }
    updateEnabled();
}

void calculationdialog::OnCheckBox()
{
    auto *box = qobject_cast<QCheckBox *>(sender());
    for (int k = 0; k < 4; ++k) {
        if (box != m_variables[k])
            continue;
        const Operand &operand = kOperands[k];
        // The chooser opens only on a tick. Unticking and a chooser that returns false share the
        // other branch, which shows the number last stored in m_param, not one typed since.
        if (box->isChecked()
            && chooseVariable(m_param.*operand.index, m_param.*operand.type, inSubProgram())) {
            m_operands[k]->setText(variableDisplayName(m_param.*operand.type, m_param.*operand.index));
        } else {
            box->setChecked(false);
            m_operands[k]->setText(shownNumber(m_param.*operand.value));
        }
        m_operands[k]->setEnabled(!box->isChecked());
        return;
    }
}

void calculationdialog::OnValueButton()
{
    if (chooseVariable(m_param.valueindex, m_param.valuetype, inSubProgram()))
        m_result->setText(variableDisplayName(m_param.valuetype, m_param.valueindex));
}

void calculationdialog::OnOK()
{
    for (int j = 0; j < 3; ++j)
        m_param.*kSlots[j] = slotOf(m_operators[j]);
    for (int k = 0; k < 4; ++k) {
        m_param.*kOperands[k].bVar = m_variables[k]->isChecked();
        // A variable operand stores 0 as its number; its type and index are already in m_param.
        m_param.*kOperands[k].value = m_variables[k]->isChecked() ? 0.0f : boxNumber(m_operands[k]);
    }
    accept();
}

} // namespace flow
