/*
 * Asks for a sub-program's name and stores it only once it passes two checks. The caller supplies
 * the current name and the taken names; OnOK reads the field, and refuse reports a failed check in
 * a message box while m_name keeps its old value.
 */
#include "flow/dialogs/newSubProgram.h"

#include "flow/dialogs/OperandWidgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

namespace flow {

newSubProgram::newSubProgram(int typeId) : superdialog(typeId)
{
    setObjectName(QStringLiteral("newSubProgram"));
    setBackground(DialogBackground::Panel286);
    auto *label = new QLabel(tr("子程序名称："), this);
    label->setObjectName(QStringLiteral("label"));
    // Right-aligned against the field, wide enough for the caption in either language.
    label->setGeometry(20, 123, 180, 24);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("font: 16px;"));
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("lineEdit"));
    m_nameEdit->setGeometry(210, 120, 140, 24);
    m_nameEdit->setStyleSheet(operandBoxStyle());
    setupFrame();
    m_nameEdit->setText(m_name);
    connect(okButton(), &QPushButton::clicked, this, &newSubProgram::OnOK);
}

void newSubProgram::setName(const QString &text)
{
    m_name = text;
    m_nameEdit->setText(text);
}

void newSubProgram::setTakenNames(const QStringList &names)
{
    m_taken = names;
}

void newSubProgram::refuse(const QString &text)
{
    QMessageBox box(QMessageBox::Information, tr("提示"), text, QMessageBox::NoButton, this);
    box.addButton(tr("确定"), QMessageBox::AcceptRole);
    box.exec();
}

void newSubProgram::OnOK()
{
    const QString entered = m_nameEdit->text();
    // The limit counts UTF-8 bytes, not characters: six Chinese characters of three bytes each
    // make 18 and pass, a seventh makes 21 and is refused.
    if (entered.toUtf8().size() > kLongestNameBytes) {
        refuse(tr("子程序名称过长"));
        return;
    }
    // An exact comparison, case included.
    if (m_taken.contains(entered)) {
        refuse(tr("子程序名已存在"));
        return;
    }
    m_name = entered;
    accept();
}

} // namespace flow
