/*
 * Shows a port choice and an off/on pair, both backed by m_param. setParam puts the stored values
 * on the form, OnOK takes the checked ids back and accepts, and getParam copies them to the
 * caller.
 */
#include "flow/dialogs/AiLightDialog.h"

namespace flow {

namespace {
// Button ids and stored status values are the same numbers, so OnOK can store checkedId()
// unchanged.
constexpr int kOff = 1;
constexpr int kOn = 2;
} // namespace

AiLightDialog::AiLightDialog(int typeId) : AiPortDialog(typeId, "AiLightDialog")
{
    m_status1.setParent(this);
    m_status1.setText(text("关"));
    m_status1.setGeometry(150, 250, 70, 16);
    m_status2.setParent(this);
    m_status2.setText(text("开"));
    m_status2.setGeometry(230, 250, 70, 16);
    m_label.setParent(this);
    m_label.setText(text("状态："));
    m_label.setStyleSheet(QStringLiteral("font: 14px;"));
    // Tall enough for the CJK fallback font, and centred on the row of the two choices.
    m_label.setGeometry(70, 246, 60, 24);
    m_label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setupFrame();
    buildPorts();
    m_statusGroup.addButton(&m_status1, kOff);
    m_statusGroup.addButton(&m_status2, kOn);
    showPort(m_param.port);
    // Falls back to off, so one of the two buttons is checked from the start.
    checkGroupButtonOr(&m_statusGroup, m_param.status, kOff);
    connect(okButton(), &QPushButton::clicked, this, &AiLightDialog::OnOK);
}

// The widgets are members, so they are detached before the base destructor deletes the dialog's
// children.
AiLightDialog::~AiLightDialog()
{
    m_statusGroup.removeButton(&m_status1);
    m_statusGroup.removeButton(&m_status2);
    for (QWidget *member : {static_cast<QWidget *>(&m_label), static_cast<QWidget *>(&m_status2),
                            static_cast<QWidget *>(&m_status1)})
        member->setParent(nullptr);
}

// A status outside 1 and 2 (an edited file) shows off.
void AiLightDialog::setParam(const AiLightParam &param)
{
    m_param = param;
    showPort(m_param.port);
    checkGroupButtonOr(&m_statusGroup, m_param.status, kOff);
}

// Gives the values of the last setParam until OnOK has stored new ones.
void AiLightDialog::getParam(AiLightParam &param) const
{
    param.port = m_param.port;
    param.status = m_param.status;
}

void AiLightDialog::OnOK()
{
    m_param.status = m_statusGroup.checkedId();
    m_param.port = portGroup()->checkedId();
    accept();
}

} // namespace flow
