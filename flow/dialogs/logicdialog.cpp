/*
 * Edits an assignment of the form result = operand, operator, operand through four drop-down
 * lists, holding the record in m_param. setParam selects the rows that match a record and OnOK
 * writes the rows back into it, after which getParam copies it out. Variables are kept by row
 * number, the operator by its text.
 */
#include "flow/dialogs/logicdialog.h"

#include "flow/dialogs/FormWidgets.h"
#include "flow/dialogs/OperandWidgets.h"
#include "flow/dialogs/comparedialog.h"

#include <QComboBox>
#include <QLabel>

namespace flow {

namespace {

QComboBox *combo(QWidget *parent, const char *name, const QRect &geometry, const QStringList &items)
{
    auto *made = new QComboBox(parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setGeometry(geometry);
    made->addItems(items);
    styleCombo(made);
    return made;
}

} // namespace

logicdialog::logicdialog(int typeId) : superdialog(typeId)
{
    setObjectName(QStringLiteral("logicdialog"));
    setBackground(DialogBackground::Panel390);
    auto *caption = new QLabel(tr("逻辑结果赋值："), this);
    caption->setObjectName(QStringLiteral("label"));
    caption->setGeometry(40, 107, 231, 24);
    caption->setStyleSheet(QStringLiteral("font: 16px;"));
    m_operator = combo(this, "comboBox_ope1", {200, 220, 78, 24}, operatorsOf(OperatorSet::Logic));
    auto *equals = new QLabel(QStringLiteral("="), this);
    equals->setObjectName(QStringLiteral("label_2"));
    equals->setGeometry(40, 180, 31, 21);
    equals->setStyleSheet(QStringLiteral("color: rgb(75, 217, 126);\nfont: 18pt;"));
    const QStringList names = logicVariableNames();
    // The three variable lists share one set of names, so a row number means the same variable in
    // each.
    m_result = combo(this, "comboBox", {40, 140, 140, 24}, names);
    m_operands[0] = combo(this, "comboBox_param1", {40, 220, 140, 24}, names);
    m_operands[1] = combo(this, "comboBox_param2", {300, 220, 140, 24}, names);
    setupFrame();
    connect(okButton(), &QPushButton::clicked, this, &logicdialog::OnOK);
    // Shows the default record. The argument is the member itself, so the copy in setParam changes
    // nothing and only the lists are set.
    setParam(m_param);
}

void logicdialog::setParam(const compareParam &param)
{
    m_param = param;
    selectEntry(m_result, m_param.valudeindex);
    // findText gives -1 for an operator that isn't in the list. The list then stays on its current
    // row, and OK stores the operator shown there.
    const int row = m_operator->findText(m_param.ope1);
    if (row >= 0)
        m_operator->setCurrentIndex(row);
    selectEntry(m_operands[0], m_param.paramindex1);
    selectEntry(m_operands[1], m_param.paramindex2);
}

void logicdialog::OnOK()
{
    takeRow(m_result, m_param.valudeindex);
    m_param.ope1 = m_operator->currentText();
    takeRow(m_operands[0], m_param.paramindex1);
    takeRow(m_operands[1], m_param.paramindex2);
    accept();
}

} // namespace flow
