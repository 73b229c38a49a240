/*
 * Builds the dialogs for reading and writing an EEPROM cell. setParam copies the caller's values
 * into members and showParam puts them into the widgets; OnOK reads the widgets back, and getParam
 * then returns the result. The writing dialog's value box shows either a number or a variable's
 * name, and its check box decides which.
 */
#include "flow/dialogs/EepromDialogs.h"

#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/DialogStyles.h"
#include "flow/dialogs/FormWidgets.h"
#include "flow/dialogs/OperandWidgets.h"
#include "flow/dialogs/RangeValidators.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace flow {

namespace {

// The macro only marks the texts for translation; tr() in the constructor translates them, when a
// translator can be installed. The order matters, because the row in the list is the index the
// step holds.
const char *const kEepromVariables[] = {
    QT_TRANSLATE_NOOP("flow::readEepromdialog", "EEPROM变量一"), QT_TRANSLATE_NOOP("flow::readEepromdialog", "EEPROM变量二"),
    QT_TRANSLATE_NOOP("flow::readEepromdialog", "EEPROM变量三"), QT_TRANSLATE_NOOP("flow::readEepromdialog", "EEPROM变量四"),
    QT_TRANSLATE_NOOP("flow::readEepromdialog", "EEPROM变量五"), QT_TRANSLATE_NOOP("flow::readEepromdialog", "EEPROM变量六"),
    QT_TRANSLATE_NOOP("flow::readEepromdialog", "EEPROM变量七"), QT_TRANSLATE_NOOP("flow::readEepromdialog", "EEPROM变量八"),
    QT_TRANSLATE_NOOP("flow::readEepromdialog", "EEPROM变量九"), QT_TRANSLATE_NOOP("flow::readEepromdialog", "EEPROM变量十"),
};

constexpr int kLastCell = 99;

// Returns the label so that the caller can set its style or alignment in the same statement.
QLabel *label(QWidget *parent, const char *name, const QRect &geometry, const QString &text)
{
    auto *made = new QLabel(text, parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setGeometry(geometry);
    return made;
}

QLineEdit *addressBox(QWidget *parent, const QRect &geometry)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("lineEdit"));
    box->setGeometry(geometry);
    box->setStyleSheet(operandBoxStyle());
    // The box is the validator's parent and deletes it along with itself.
    box->setValidator(new RangeIntValidator(0, kLastCell, box));
    return box;
}

// A cell number: the validator lets through only 0 to 99 or nothing, and nothing is 0.
int cellOf(const QLineEdit *box)
{
    const int cell = box->text().toInt();
    // A number outside the range becomes 0 and not the nearest cell: 57 stays 57, while 150 would
    // give 0.
    return cell >= 0 && cell <= kLastCell ? cell : 0;
}

} // namespace

readEepromdialog::readEepromdialog(int typeId) : superdialog(typeId)
{
    setObjectName(QStringLiteral("readEepromdialog"));
    setBackground(DialogBackground::Panel286);
    label(this, "label", {55, 100, 101, 26}, tr("数据地址："))->setStyleSheet(QStringLiteral("font: 16px;"));
    label(this, "label_2", {55, 148, 81, 26}, tr("变量："))->setStyleSheet(QStringLiteral("font: 16px;"));
    m_variable = new QComboBox(this);
    m_variable->setObjectName(QStringLiteral("comboBox"));
    m_variable->setGeometry(160, 148, 140, 24);
    for (const char *name : kEepromVariables)
        m_variable->addItem(tr(name));
    m_addressBox = addressBox(this, {160, 99, 140, 24});
    label(this, "label_3", {310, 105, 54, 12}, QStringLiteral("(0-99)"))
        ->setStyleSheet(QStringLiteral("color: rgb(102, 102, 102);\nfont: 12px;"));
    setupFrame();
    styleCombo(m_variable);
    connect(okButton(), &QPushButton::clicked, this, &readEepromdialog::OnOK);
    // Shows the defaults, cell 0 and the first variable, until setParam brings others.
    showParam();
}

// Both pointers are read here and not kept, so they need to be valid only during the call; neither
// may be null.
void readEepromdialog::setParam(int *address, int *index)
{
    m_address = *address;
    m_index = *index;
    showParam();
}

void readEepromdialog::getParam(int *address, int *index) const
{
    *address = m_address;
    *index = m_index;
}

void readEepromdialog::showParam()
{
    m_addressBox->setText(QString::number(heldToRange(m_addressBox, m_address)));
    selectEntry(m_variable, m_index);
}

void readEepromdialog::OnOK()
{
    takeRow(m_variable, m_index);
    m_address = cellOf(m_addressBox);
    accept();
}

writeEepromdialog::writeEepromdialog(int typeId) : superdialog(typeId)
{
    setObjectName(QStringLiteral("writeEepromdialog"));
    setBackground(DialogBackground::Panel286);
    for (QLabel *caption : {label(this, "label", {15, 100, 121, 26}, tr("数据地址：")),
                            label(this, "label_2", {15, 150, 121, 26}, tr("写入数据："))}) {
        caption->setStyleSheet(QStringLiteral("font: 16px;"));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    m_addressBox = addressBox(this, {140, 99, 140, 24});
    m_valueBox = new QLineEdit(this);
    m_valueBox->setObjectName(QStringLiteral("lineEdit_2"));
    m_valueBox->setGeometry(140, 148, 140, 24);
    m_valueBox->setStyleSheet(operandBoxStyle());
    // No limits are passed here, unlike for the address, so the validator's own default range
    // applies.
    m_valueBox->setValidator(new RangeIntValidator(m_valueBox));
    label(this, "label_3", {300, 103, 91, 16}, QStringLiteral("(0-99)"))
        ->setStyleSheet(QStringLiteral("color: rgb(102, 102, 102);\nfont: 10pt;"));
    m_variable = new QCheckBox(tr("引用变量"), this);
    m_variable->setObjectName(QStringLiteral("checkBox"));
    m_variable->setGeometry(300, 148, 101, 24);
    m_variable->setStyleSheet(checkBoxStyleSheet());
    setupFrame();
    // clicked is not emitted by setChecked, so showParam can tick the box without opening the
    // variable chooser.
    connect(m_variable, &QCheckBox::clicked, this, &writeEepromdialog::OnCheckbox);
    connect(okButton(), &QPushButton::clicked, this, &writeEepromdialog::OnOK);
    showParam();
}

void writeEepromdialog::setParam(const writeEepromParam *param)
{
    m_param = *param;
    showParam();
}

// The value box is locked while it shows a variable's name, so only a number can be edited in it.
void writeEepromdialog::showParam()
{
    m_addressBox->setText(QString::number(heldToRange(m_addressBox, m_param.address)));
    m_valueBox->setText(m_param.bVar ? variableDisplayName(m_param.type, m_param.index)
                                     : QString::number(m_param.value));
    m_variable->setChecked(m_param.bVar);
    m_valueBox->setEnabled(!m_param.bVar);
}

// By now the click has changed the box. A tick asks for a variable; unticking the box or leaving
// the chooser without a choice both end in the second branch.
void writeEepromdialog::OnCheckbox()
{
    if (m_variable->isChecked() && chooseVariable(m_param.index, m_param.type, inSubProgram())) {
        m_valueBox->setText(variableDisplayName(m_param.type, m_param.index));
    } else {
        // After a cancelled choice the box is still ticked from the click, so the tick is taken
        // back.
        m_variable->setChecked(false);
        // This is the number held in m_param, not digits typed since, because the box is read only
        // in OnOK.
        m_valueBox->setText(QString::number(m_param.value));
    }
    m_valueBox->setEnabled(!m_variable->isChecked());
}

void writeEepromdialog::OnOK()
{
    m_param.address = cellOf(m_addressBox);
    m_param.bVar = m_variable->isChecked();
    // With a variable the box holds its name, so 0 is stored instead of parsing it. If the box is
    // later unticked, the number shown starts from that 0.
    m_param.value = m_param.bVar ? 0 : m_valueBox->text().toInt();
    accept();
}

} // namespace flow
