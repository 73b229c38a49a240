#include "flow/dialogs/timerdialog.h"

#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/DialogStyles.h"

#include <QComboBox>
#include <QListView>

namespace flow {

namespace {
constexpr int kTimerVariableType = 0x2000;
}

timerdialog::timerdialog(int typeId) : superdialog(typeId)
{
    setBackground(DialogBackground::Panel286);
    m_comboBox = new QComboBox(this);
    m_comboBox->setObjectName(QStringLiteral("comboBox"));
    m_comboBox->setGeometry(170, 120, 140, 24);
    m_comboBox->setView(new QListView(m_comboBox));
    m_comboBox->setStyleSheet(comboBoxStyleSheet());
    for (int i = 0; i < kVariablesPerType; ++i)
        m_comboBox->addItem(variableDisplayName(kTimerVariableType, i));
    setupFrame();
    connect(okButton(), &QPushButton::clicked, this, &timerdialog::OnOK);
}

void timerdialog::setParam(int index)
{
    m_index = index;
    m_comboBox->setCurrentIndex(index);
}

void timerdialog::OnOK()
{
    m_index = m_comboBox->currentIndex();
    accept();
}

} // namespace flow
