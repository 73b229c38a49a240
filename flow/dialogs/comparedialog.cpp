/*
 * Edits one comparison through a form. setParam copies the record into m_param, showParam spreads
 * it over the widgets, and OnCheckBox swaps an operand between a number and a chosen variable,
 * writing the choice straight into m_param. The ticks, typed numbers, operator and result row are
 * collected only in OnOK, so getParam is complete only after it. logicVariableNames supplies the
 * rows of the result selector.
 */
#include "flow/dialogs/comparedialog.h"

#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/DialogStyles.h"
#include "flow/dialogs/FormWidgets.h"
#include "flow/dialogs/OperandWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace flow {

namespace {

// QT_TRANSLATE_NOOP only marks the texts for translation; logicVariableNames translates them when
// called. The order here is the order of the result selector's rows.
const char *const kLogicVariables[] = {
    QT_TRANSLATE_NOOP("flow::comparedialog", "逻辑变量一"), QT_TRANSLATE_NOOP("flow::comparedialog", "逻辑变量二"),
    QT_TRANSLATE_NOOP("flow::comparedialog", "逻辑变量三"), QT_TRANSLATE_NOOP("flow::comparedialog", "逻辑变量四"),
    QT_TRANSLATE_NOOP("flow::comparedialog", "逻辑变量五"), QT_TRANSLATE_NOOP("flow::comparedialog", "逻辑变量六"),
    QT_TRANSLATE_NOOP("flow::comparedialog", "逻辑变量七"), QT_TRANSLATE_NOOP("flow::comparedialog", "逻辑变量八"),
    QT_TRANSLATE_NOOP("flow::comparedialog", "逻辑变量九"), QT_TRANSLATE_NOOP("flow::comparedialog", "逻辑变量十"),
};

void place(QWidget *widget, const char *name, const QRect &geometry)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
}

} // namespace

QStringList logicVariableNames()
{
    QStringList names;
    // Translated on each call rather than once, so the names follow the translator installed at
    // that time.
    for (const char *name : kLogicVariables)
        names << QCoreApplication::translate("flow::comparedialog", name);
    return names;
}

comparedialog::comparedialog(int typeId) : superdialog(typeId)
{
    setObjectName(QStringLiteral("comparedialog"));
    setBackground(DialogBackground::Panel390);
    auto *expression = new QLabel(tr("比较表达式："), this);
    place(expression, "label_3", {209, 106, 211, 24});
    expression->setStyleSheet(QStringLiteral("font: 16px;"));
    // Qt's default Tab order is the order of creation, so moving these blocks can change how the
    // keyboard walks the form.
    m_operands[1] = new QLineEdit(this);
    place(m_operands[1], "lineEdit_param2", {299, 166, 140, 24});
    m_variables[1] = new QCheckBox(tr("引用变量"), this);
    place(m_variables[1], "checkBox_param2", {300, 200, 140, 24});
    m_operands[0] = new QLineEdit(this);
    place(m_operands[0], "lineEdit_param1", {40, 166, 140, 24});
    auto *result = new QLabel(tr("比较结果赋值："), this);
    place(result, "label", {40, 106, 140, 24});
    fitCaption(result, result->text());
    m_operator = new QComboBox(this);
    place(m_operator, "comboBox_ope1", {209, 166, 78, 24});
    m_operator->addItems(operatorsOf(OperatorSet::Compare));
    auto *equals = new QLabel(QStringLiteral("="), this);
    place(equals, "label_2", {190, 136, 31, 21});
    equals->setStyleSheet(QStringLiteral("color: rgb(75, 217, 126);\nfont: 30px;"));
    m_variables[0] = new QCheckBox(tr("引用变量"), this);
    place(m_variables[0], "checkBox_param1", {40, 200, 140, 24});
    m_result = new QComboBox(this);
    place(m_result, "comboBox", {40, 135, 140, 24});
    m_result->addItems(logicVariableNames());
    setupFrame();

    // The validator limits typing only; showParam's setText goes past it. It also lets an empty
    // box or a lone sign stand.
    for (QLineEdit *box : m_operands) {
        box->setStyleSheet(operandBoxStyle());
        // Whole numbers with an optional sign; a fraction from a file is shown and kept.
        box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-+]?\\d*")), box));
    }
    for (QCheckBox *box : m_variables)
        box->setStyleSheet(checkBoxStyleSheet());
    styleCombo(m_operator);
    styleCombo(m_result);
    connect(okButton(), &QPushButton::clicked, this, &comparedialog::OnOK);
    for (QCheckBox *box : m_variables)
        connect(box, &QCheckBox::clicked, this, &comparedialog::OnCheckBox);
    showParam();
}

void comparedialog::setParam(const compareParam &param)
{
    m_param = param;
    showParam();
}

void comparedialog::showParam()
{
    selectEntry(m_result, m_param.valudeindex);
    // An operator the list does not hold gives -1 and leaves the row as it was.
    const int row = m_operator->findText(m_param.ope1);
    if (row >= 0)
        m_operator->setCurrentIndex(row);
    // The record numbers its fields, so they are gathered into arrays that one loop can index;
    // element k belongs to m_operands[k].
    const bool bVar[2] = {m_param.bVar1, m_param.bVar2};
    const int types[2] = {m_param.paramtype1, m_param.paramtype2};
    const int indexes[2] = {m_param.paramindex1, m_param.paramindex2};
    const float values[2] = {m_param.paramvalue1, m_param.paramvalue2};
    for (int k = 0; k < 2; ++k) {
        m_variables[k]->setChecked(bVar[k]);
        m_operands[k]->setText(bVar[k] ? variableDisplayName(types[k], indexes[k]) : realText(values[k]));
        m_operands[k]->setEnabled(!bVar[k]);
    }
}

void comparedialog::OnCheckBox()
{
    auto *box = qobject_cast<QCheckBox *>(sender());
    const int k = box == m_variables[0] ? 0 : box == m_variables[1] ? 1 : -1;
    if (k < 0)
        return;
    // These are references into m_param, so the chooser's result lands in the record at once. The
    // number is only read, so unticking shows the stored one.
    int &index = k == 0 ? m_param.paramindex1 : m_param.paramindex2;
    int &type = k == 0 ? m_param.paramtype1 : m_param.paramtype2;
    const float value = k == 0 ? m_param.paramvalue1 : m_param.paramvalue2;
    if (box->isChecked() && chooseVariable(index, type, inSubProgram())) {
        m_operands[k]->setText(variableDisplayName(type, index));
    } else {
        // Reached on unticking and also when the chooser returns false. In the second case the
        // tick must be taken back, or OnOK would save the operand as a variable. setChecked emits
        // no clicked, so the slot is not run again.
        box->setChecked(false);
        m_operands[k]->setText(realText(value));
    }
    m_operands[k]->setEnabled(!box->isChecked());
}

void comparedialog::OnOK()
{
    takeRow(m_result, m_param.valudeindex);
    m_param.ope1 = m_operator->currentText();
    m_param.bVar1 = m_variables[0]->isChecked();
    m_param.bVar2 = m_variables[1]->isChecked();
    // A variable operand stores 0 here; its type and index are already in m_param.
    m_param.paramvalue1 = m_param.bVar1 ? 0.0f : boxNumber(m_operands[0]);
    m_param.paramvalue2 = m_param.bVar2 ? 0.0f : boxNumber(m_operands[1]);
    accept();
}

} // namespace flow
