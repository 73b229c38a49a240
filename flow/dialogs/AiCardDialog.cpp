/*
 * Lets the user pick a port and an integer variable, with m_param as the store between caller and
 * widgets. setParam fills the store and shows it, OnOK reads the widgets back into it before
 * accepting, and getParam copies it out.
 */
#include "flow/dialogs/AiCardDialog.h"
#include "flow/core/VariableDatabase.h"

#include "flow/dialogs/DialogStyles.h"
#include "flow/dialogs/FormWidgets.h"
#include "flow/dialogs/SensorDialog.h"

#include <QListView>

namespace flow {


AiCardDialog::AiCardDialog(int typeId) : AiPortDialog(typeId, "AiCardDialog")
{
    m_label.setParent(this);
    m_label.setText(text("变量："));
    m_label.setStyleSheet(QStringLiteral("font: 16px;"));
    m_label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_label.setGeometry(32, 260, 111, 26);
    m_comboBox.setParent(this);
    m_comboBox.setGeometry(149, 260, 140, 24);
    setupFrame();
    buildPorts();
    // The list must have its entries before showParam can select one of them.
    fillVariableCombo(&m_comboBox, kIntegerVariable);
    showParam();
    m_comboBox.setView(new QListView(&m_comboBox));
    m_comboBox.setStyleSheet(comboBoxStyleSheet());
    connect(okButton(), &QPushButton::clicked, this, &AiCardDialog::OnOK);
}

// Label and list are members, not heap objects, so they leave the parent before the base
// destructor deletes its children.
AiCardDialog::~AiCardDialog()
{
    m_label.setParent(nullptr);
    m_comboBox.setParent(nullptr);
}

void AiCardDialog::setParam(const AiCardParam &param)
{
    m_param = param;
    showParam();
}

void AiCardDialog::getParam(AiCardParam &param) const
{
    param.port = m_param.port;
    param.varIndex = m_param.varIndex;
}

void AiCardDialog::showParam()
{
    showPort(m_param.port);
    selectEntry(&m_comboBox, m_param.varIndex);
}

void AiCardDialog::OnOK()
{
    m_param.varIndex = m_comboBox.currentIndex();
    m_param.port = portGroup()->checkedId();
    accept();
}

} // namespace flow
