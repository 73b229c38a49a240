/*
 * Lets the user type a loop count or tick a box to take it from a variable, and keeps the result
 * in m_param. One text field serves both: it is editable for a number and disabled while it shows
 * a variable's name. OnClicked stores a chosen variable at once, but the typed count and the
 * choice between the two are stored only by OnOK.
 */
#include "flow/dialogs/fordialog.h"

#include "flow/core/VariableDatabase.h"
#include "flow/core/varDialog.h"
#include "flow/dialogs/DialogStyles.h"
#include "flow/dialogs/RangeValidators.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace flow {

namespace {
QLabel *promptLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setStyleSheet(QStringLiteral("font: 16px;"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}
} // namespace

fordialog::fordialog(int typeId) : superdialog(typeId)
{
    setBackground(DialogBackground::Panel286);
    m_label = promptLabel(this, "label", QRect(29, 116, 161, 20), tr("循环次数:"));
    m_label2 = promptLabel(this, "label_2", QRect(39, 154, 151, 20), tr("引用变量:"));
    m_lineEdit = new QLineEdit(QStringLiteral("10"), this);
    m_lineEdit->setObjectName(QStringLiteral("lineEdit"));
    m_lineEdit->setGeometry(200, 112, 88, 24);
    m_lineEdit->setAlignment(Qt::AlignCenter);
    // The validator limits typing only; setText bypasses it, which is why stored counts go through
    // heldToRange before they are shown.
    m_lineEdit->setValidator(new RangeIntValidator(0, 9999, m_lineEdit));
    m_lineEdit->setStyleSheet(
        QStringLiteral("QLineEdit{border:none;border-image:url(:/shuzhishurukuang-chushi-qian-88x24.png);}"
                       "QLineEdit:enabled:hover,QLineEdit:enabled:focus{"
                       "border-image:url(:/shuzhishurukuang-shuruzhuangtai-qian-88x24.png);}"));
    m_checkBox = new QCheckBox(this);
    m_checkBox->setObjectName(QStringLiteral("checkBox"));
    m_checkBox->setGeometry(200, 150, 24, 24);
    m_checkBox->setIconSize(QSize(24, 24));
    m_checkBox->setStyleSheet(checkBoxStyleSheet());
    connect(m_checkBox, &QCheckBox::clicked, this, &fordialog::OnClicked);
    connect(okButton(), &QPushButton::clicked, this, &fordialog::OnOK);
    setupFrame();
    showParam();
}

void fordialog::setParam(const forParam &param)
{
    m_param = param;
    showParam();
}

void fordialog::showParam()
{
    m_lineEdit->setEnabled(!m_param.bVar);
    m_lineEdit->setText(m_param.bVar ? variableDisplayName(m_param.type, m_param.index)
                                     : QString::number(heldToRange(m_lineEdit, m_param.times)));
    m_checkBox->setChecked(m_param.bVar);
}

void fordialog::OnClicked()
{
    // Unticking brings back the stored count, not the last one typed: with 5 stored and 20 typed,
    // choosing a variable and then unticking shows 5.
    if (!m_checkBox->isChecked()) {
        m_lineEdit->setEnabled(true);
        m_lineEdit->setText(QString::number(heldToRange(m_lineEdit, m_param.times)));
        return;
    }
    varDialog chooser(nullptr, 0, 1, kUsualVariableMask);
    chooser.setSelection(m_param.index, m_param.type, kUsualVariableMask, inSubProgram());
    if (chooser.exec() == 1) {
        m_lineEdit->setEnabled(false);
        chooser.getSelection(&m_param.index, &m_param.type);
        m_lineEdit->setText(variableDisplayName(m_param.type, m_param.index));
    } else {
        // After a cancel the field's text is left alone, so a number typed before the tick is
        // still there.
        m_lineEdit->setEnabled(true);
        m_checkBox->setChecked(false);
    }
}

void fordialog::OnOK()
{
    // With a variable chosen the field holds its name, not a number, so times keeps its earlier
    // value. An empty field is stored as 0.
    m_param.bVar = m_checkBox->isChecked();
    if (!m_param.bVar)
        m_param.times = m_lineEdit->text().toInt();
    accept();
}

} // namespace flow
