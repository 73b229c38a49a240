/*
 * Edits three numbers, value, index and type, where type is the mode and decides how value is
 * read: a bit mask of ports for a reset, a single port position for a read. The same four port
 * boxes serve both modes, and groupPorts switches them between free ticks and one exclusive
 * choice. showParam sets the widgets from the numbers, OnSelectIndex adjusts them when the user
 * changes mode, and OnOK turns them back into numbers.
 */
#include "flow/dialogs/enCoderDialog.h"

#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/DialogStyles.h"
#include "flow/dialogs/FormRows.h"
#include "flow/dialogs/FormWidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>

namespace flow {

namespace {

// The table's texts are marked under this context without the namespace, so they are looked up
// with it; tr() would search under "flow::enCoderDialog".
const char *const kContext = "enCoderDialog";

const FormRow kForm[] = {
    {"checkBoxreset", FormKind::Check, 70, 100, 191, 24, QT_TRANSLATE_NOOP("enCoderDialog", "重置电机编码器")},
    {"checkBox_read", FormKind::Check, 260, 100, 161, 24, QT_TRANSLATE_NOOP("enCoderDialog", "读取电机编码器")},
    {"label_2", FormKind::Label, 70, 180, 54, 24, QT_TRANSLATE_NOOP("enCoderDialog", "端口："), kFont16},
    {"checkBox_3", FormKind::Check, 140, 180, 71, 24, QT_TRANSLATE_NOOP("enCoderDialog", "端口A")},
    {"checkBox_4", FormKind::Check, 260, 180, 71, 24, QT_TRANSLATE_NOOP("enCoderDialog", "端口B")},
    {"checkBox_5", FormKind::Check, 140, 240, 71, 24, QT_TRANSLATE_NOOP("enCoderDialog", "端口C")},
    {"checkBox_6", FormKind::Check, 260, 240, 71, 24, QT_TRANSLATE_NOOP("enCoderDialog", "端口D")},
    {"label", FormKind::Label, 100, 320, 91, 26, QT_TRANSLATE_NOOP("enCoderDialog", "变量："), kFont16, kRight},
    {"comboBox", FormKind::Combo, 200, 320, 140, 24},
};

const char *const kPortBoxes[4] = {"checkBox_3", "checkBox_4", "checkBox_5", "checkBox_6"};

} // namespace

enCoderDialog::enCoderDialog(int typeId) : superdialog(typeId), m_portGroup(std::make_unique<QButtonGroup>())
{
    setObjectName(QString::fromLatin1(kContext));
    setBackground(DialogBackground::Panel452);
    buildForm(this, kContext, kForm);
    m_reset = formWidget<QCheckBox>(this, "checkBoxreset");
    m_read = formWidget<QCheckBox>(this, "checkBox_read");
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->setObjectName(QStringLiteral("buttonGroup"));
    // The button ids are the stored mode values, so checkedId() can go straight into m_type.
    m_modeGroup->addButton(m_reset, kReset);
    m_modeGroup->addButton(m_read, kRead);
    for (int n = 0; n < 4; ++n)
        m_ports[n] = formWidget<QCheckBox>(this, kPortBoxes[n]);
    for (QCheckBox *box : findChildren<QCheckBox *>())
        box->setStyleSheet(checkBoxStyleSheet());
    m_variableLabel = formWidget<QLabel>(this, "label");
    m_variables = formWidget<QComboBox>(this, "comboBox");
    setupFrame();
    connect(m_reset, &QCheckBox::clicked, this, &enCoderDialog::OnSelectIndex);
    connect(m_read, &QCheckBox::clicked, this, &enCoderDialog::OnSelectIndex);

    auto *heading = new QLabel(QCoreApplication::translate(kContext, "编码器"), this);
    QFont font = heading->font();
    font.setPixelSize(16);
    heading->setFont(font);
    const QFontMetrics metrics(font);
    // The heading is measured in its own font so that it can be centred: the width left over is
    // split evenly on both sides.
    const int tw = metrics.horizontalAdvance(heading->text());
    heading->setGeometry((width() - tw) / 2, 57, tw, metrics.height());

    // Row i holds integer variable i, which lets OnOK store the current row as the variable's
    // index.
    for (int i = 0; i < 10; ++i)
        m_variables->addItem(QIcon(), variableDisplayName(kIntegerVariable, i));
    showParam();
    styleComboBox(m_variables);
    connect(okButton(), &QPushButton::clicked, this, &enCoderDialog::OnOK);
}

// Defined here because unique_ptr needs the complete QButtonGroup to delete it, and the header
// only declares that class.
enCoderDialog::~enCoderDialog() = default;

void enCoderDialog::setParam(int value, int index, int type)
{
    m_value = value;
    m_index = index;
    m_type = type;
    showParam();
}

void enCoderDialog::getParam(int &value, int &index, int &type) const
{
    value = m_value;
    index = m_index;
    type = m_type;
}

void enCoderDialog::groupPorts(bool exclusive)
{
    // The group is always emptied first, so repeated calls don't depend on the mode before.
    // buttons() returns a copy of the list, which makes removing inside the loop possible.
    for (QAbstractButton *button : m_portGroup->buttons())
        m_portGroup->removeButton(button);
    if (exclusive)
        for (int n = 0; n < 4; ++n)
            m_portGroup->addButton(m_ports[n], n);
}

void enCoderDialog::showParam()
{
    // The mode must be set first, since everything below depends on it. The ports are then grouped
    // before they are ticked, because a mask with several bits can't be shown by an exclusive
    // group.
    checkGroupButtonOr(m_modeGroup, m_type, kReset);
    selectEntry(m_variables, m_index);
    const bool read = m_modeGroup->checkedId() == kRead;
    m_variableLabel->setVisible(read);
    m_variables->setVisible(read);
    groupPorts(read);
    if (read) {
        checkGroupButtonOr(m_portGroup.get(), m_value, 0);
    } else {
        // Bit n stands for port n: a value of 5 is 1 + 4 and ticks ports A and C.
        for (int n = 0; n < 4; ++n)
            m_ports[n]->setChecked(m_value & (1 << n));
    }
}

void enCoderDialog::OnSelectIndex()
{
    const bool read = m_read->isChecked();
    m_variableLabel->setVisible(read);
    m_variables->setVisible(read);
    groupPorts(read);
    if (read) {
        // Unticked first: an exclusive group lets none be unticked while it holds them.
        m_portGroup->setExclusive(false);
        // A read always starts from port A, whatever was ticked for the reset, so exactly one port
        // is chosen.
        for (int n = 0; n < 4; ++n)
            m_ports[n]->setChecked(n == 0);
        m_portGroup->setExclusive(true);
    }
}

void enCoderDialog::OnOK()
{
    // The same tick gives different numbers in the two modes: port C alone is stored as the mask 4
    // for a reset, but as position 2 for a read. A reset with no port ticked stores 0.
    if (m_reset->isChecked()) {
        int mask = 0;
        for (int n = 0; n < 4; ++n)
            if (m_ports[n]->isChecked())
                mask |= 1 << n;
        m_value = mask;
    } else {
        m_value = m_portGroup->checkedId();
    }
    m_type = m_modeGroup->checkedId();
    m_index = m_variables->currentIndex();
    accept();
}

} // namespace flow
