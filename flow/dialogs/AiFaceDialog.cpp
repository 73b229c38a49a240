/*
 * Offers a port, a mode and a variable list whose contents depend on the mode. setParam refills
 * the list for the stored type before selecting an entry. A click on a mode changes the type and
 * the list at once, while port, mode and variable index are read from the widgets in OnOK.
 */
#include "flow/dialogs/AiFaceDialog.h"
#include "flow/core/VariableDatabase.h"

#include "flow/dialogs/DialogStyles.h"
#include "flow/dialogs/FormWidgets.h"
#include "flow/dialogs/SensorDialog.h"

#include <QDebug>
#include <QListView>

namespace flow {

namespace {
// These button ids are also the mode values stored in the parameter.
constexpr int kIndexMode = 1;
constexpr int kConfidenceMode = 2;

void placeLabel(QLabel &label, QWidget *parent, const QString &text, const QRect &geometry)
{
    label.setParent(parent);
    label.setText(text);
    label.setStyleSheet(QStringLiteral("font: 16px;"));
    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label.setGeometry(geometry);
}
} // namespace

// The context is passed in so that AiLearnDialog can use the same form under its own name.
AiFaceDialog::AiFaceDialog(int typeId, const char *context) : AiPortDialog(typeId, context)
{
    placeLabel(m_label, this, text("变量："), QRect(32, 280, 111, 26));
    m_comboBox.setParent(this);
    m_comboBox.setGeometry(149, 280, 140, 24);
    placeLabel(m_modeLabel, this, text("模式："), QRect(30, 230, 111, 26));
    m_mode1.setParent(this);
    m_mode1.setText(text("序号"));
    m_mode1.setGeometry(150, 240, 71, 16);
    m_mode2.setParent(this);
    m_mode2.setText(text("置信度"));
    m_mode2.setGeometry(240, 240, 71, 16);
    setupFrame();
    buildPorts();
    fillVariableCombo(&m_comboBox, m_param.varType);
    m_modeGroup.addButton(&m_mode1, kIndexMode);
    m_modeGroup.addButton(&m_mode2, kConfidenceMode);
    // The signal reports clicks by the user, not buttons checked by code, so setParam has to fill
    // the list itself.
    connect(&m_modeGroup, &QButtonGroup::idClicked, this,
            &AiFaceDialog::onModeButtonClicked);
    showPort(m_param.port);
    checkGroupButtonOr(&m_modeGroup, m_param.mode, kIndexMode);
    m_comboBox.setCurrentIndex(m_param.varIndex);
    m_comboBox.setView(new QListView(&m_comboBox));
    m_comboBox.setStyleSheet(comboBoxStyleSheet());
    connect(okButton(), &QPushButton::clicked, this, &AiFaceDialog::OnOK);
}

// Takes the member widgets out of the group and the dialog, so that the base destructor finds none
// of them among the children it deletes.
AiFaceDialog::~AiFaceDialog()
{
    m_modeGroup.removeButton(&m_mode1);
    m_modeGroup.removeButton(&m_mode2);
    for (QWidget *member : {static_cast<QWidget *>(&m_mode2), static_cast<QWidget *>(&m_mode1),
                            static_cast<QWidget *>(&m_modeLabel), static_cast<QWidget *>(&m_comboBox),
                            static_cast<QWidget *>(&m_label)})
        member->setParent(nullptr);
}

// A mode outside 1 and 2 (an edited file) shows the item's number.
void AiFaceDialog::setParam(const AiVisionParam &param)
{
    m_param = param;
    // Must come before selectEntry: the index refers to the entries of this type's list.
    fillVariableCombo(&m_comboBox, m_param.varType);
    showPort(m_param.port);
    checkGroupButtonOr(&m_modeGroup, m_param.mode, kIndexMode);
    selectEntry(&m_comboBox, m_param.varIndex);
}

void AiFaceDialog::getParam(AiVisionParam &param) const
{
    param.varType = m_param.varType;
    param.mode = m_param.mode;
    param.port = m_param.port;
    param.varIndex = m_param.varIndex;
}

void AiFaceDialog::OnOK()
{
    m_param.varIndex = m_comboBox.currentIndex();
    m_param.mode = m_modeGroup.checkedId();
    m_param.port = portGroup()->checkedId();
    accept();
}

// Mode 1 lists the integer variables and mode 2 the float variables. The type is stored here
// because OnOK does not derive it from the mode.
void AiFaceDialog::onModeButtonClicked(int buttonId)
{
    qWarning() << "AiFaceDialog::onModeButtonClicked" << buttonId;
    m_param.varType = buttonId == kIndexMode ? kIntegerVariable : kFloatVariable;
    fillVariableCombo(&m_comboBox, m_param.varType);
}

} // namespace flow
