/*
 * Lets the user pick one timer variable from a list. The row number is the value itself: setParam
 * selects the row, OnOK copies the current row into m_index and getParam reads m_index, so Cancel
 * leaves the value as it was.
 */
#include "flow/dialogs/timerdialog.h"

#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/DialogStyles.h"
#include "flow/dialogs/FormWidgets.h"
#include "flow/dialogs/SensorDialog.h"

#include <QListView>

namespace flow {

timerdialog::timerdialog(int typeId) : superdialog(typeId)
{
    setObjectName(QStringLiteral("timerdialog"));
    setBackground(DialogBackground::Panel286);
    m_label.setParent(this);
    m_label.setText(tr("变量："));
    m_label.setStyleSheet(QStringLiteral("font: 16px;"));
    m_label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_label.setGeometry(33, 126, 131, 24);
    m_combo.setParent(this);
    m_combo.setGeometry(170, 125, 140, 24);
    setWindowTitle(tr("timerdialog"));
    setupFrame();
    // Row i must stay variable i, since OnOK stores the row without looking anything up.
    for (int i = 0; i < kVariablesPerType; ++i)
        m_combo.addItem(variableDisplayName(kTimerVariable, i));
    m_combo.setCurrentIndex(m_index);
    m_combo.setView(new QListView(&m_combo));
    m_combo.setStyleSheet(comboBoxStyleSheet());
    connect(okButton(), &QPushButton::clicked, this, &timerdialog::OnOK);
}

timerdialog::~timerdialog()
{
    // Both widgets are members, so the dialog's child list must not be left to delete them.
    m_label.setParent(nullptr);
    m_combo.setParent(nullptr);
}

void timerdialog::setParam(int index)
{
    m_index = index;
    selectEntry(&m_combo, index);
}

void timerdialog::getParam(int *index) const
{
    *index = m_index;
}

void timerdialog::OnOK()
{
    m_index = m_combo.currentIndex();
    accept();
}

} // namespace flow
