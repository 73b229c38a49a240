/*
 * Edits two bounds and the choice of the variable that receives the random number. setParam stores
 * the three values and showParam shows them; the user's changes stay in the widgets until OnOK
 * copies them back, so getParam returns the earlier values if the dialog is left without OK.
 */
#include "flow/dialogs/randomdialog.h"

#include "flow/dialogs/FormWidgets.h"
#include "flow/dialogs/OperandWidgets.h"
#include "flow/dialogs/RangeValidators.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace flow {

namespace {

// The position in this list is the stored index, so reordering it would change which variable an
// existing step names.
const char *const kRandomVariables[] = {
    QT_TRANSLATE_NOOP("flow::randomdialog", "随机数变量一"), QT_TRANSLATE_NOOP("flow::randomdialog", "随机数变量二"),
    QT_TRANSLATE_NOOP("flow::randomdialog", "随机数变量三"), QT_TRANSLATE_NOOP("flow::randomdialog", "随机数变量四"),
    QT_TRANSLATE_NOOP("flow::randomdialog", "随机数变量五"), QT_TRANSLATE_NOOP("flow::randomdialog", "随机数变量六"),
    QT_TRANSLATE_NOOP("flow::randomdialog", "随机数变量七"), QT_TRANSLATE_NOOP("flow::randomdialog", "随机数变量八"),
    QT_TRANSLATE_NOOP("flow::randomdialog", "随机数变量九"), QT_TRANSLATE_NOOP("flow::randomdialog", "随机数变量十"),
};

constexpr int kLargestBound = 99999;

// The box's text as a number truncated toward zero; 0 for an empty box.
int boundOf(const QLineEdit *box)
{
    const double value = box->text().toDouble();
    // The test comes before the cast because converting a double too large for an int, or one that
    // is not finite, is undefined in C++. So 12.7 gives 12, while 100000 exceeds kLargestBound and
    // gives 0.
    return std::isfinite(value) && std::fabs(value) <= kLargestBound ? int(value) : 0;
}

} // namespace

randomdialog::randomdialog(int typeId) : superdialog(typeId)
{
    setObjectName(QStringLiteral("randomdialog"));
    setBackground(DialogBackground::Panel286);
    auto *caption = new QLabel(tr("随机数："), this);
    caption->setObjectName(QStringLiteral("label"));
    caption->setGeometry(55, 101, 71, 20);
    caption->setStyleSheet(QStringLiteral("font: 16px;"));
    m_variable = new QComboBox(this);
    m_variable->setObjectName(QStringLiteral("comboBox"));
    m_variable->setGeometry(130, 99, 140, 24);
    for (const char *name : kRandomVariables)
        m_variable->addItem(tr(name));
    auto *data = new QLabel(tr("数据："), this);
    data->setObjectName(QStringLiteral("label_2"));
    data->setGeometry(55, 152, 71, 24);
    data->setStyleSheet(QStringLiteral("font: 16px;"));
    for (int k = 0; k < 2; ++k) {
        m_bounds[k] = new QLineEdit(this);
        m_bounds[k]->setObjectName(k == 0 ? QStringLiteral("lineEdit") : QStringLiteral("lineEdit_2"));
        m_bounds[k]->setGeometry(k == 0 ? 130 : 290, 153, 140, 24);
        m_bounds[k]->setStyleSheet(operandBoxStyle());
        // In place before showParam, which passes each box to heldToRange along with its value.
        m_bounds[k]->setValidator(new RangeIntValidator(0, kLargestBound, m_bounds[k]));
    }
    setupFrame();
    showParam();
    connect(okButton(), &QPushButton::clicked, this, &randomdialog::OnOK);
    styleCombo(m_variable);
}

void randomdialog::setParam(const int &value1, const int &value2, const int &index)
{
    m_value1 = value1;
    m_value2 = value2;
    m_index = index;
    showParam();
}

// Writes through all three pointers, so the caller must pass a valid address for each.
void randomdialog::getParam(int *value1, int *value2, int *index) const
{
    *value1 = m_value1;
    *value2 = m_value2;
    *index = m_index;
}

void randomdialog::showParam()
{
    m_bounds[0]->setText(QString::number(heldToRange(m_bounds[0], m_value1)));
    m_bounds[1]->setText(QString::number(heldToRange(m_bounds[1], m_value2)));
    selectEntry(m_variable, m_index);
}

void randomdialog::OnOK()
{
    // The bounds are stored as entered, without sorting: 50 and 10 stay m_value1 = 50 and m_value2
    // = 10.
    m_value1 = boundOf(m_bounds[0]);
    m_value2 = boundOf(m_bounds[1]);
    takeRow(m_variable, m_index);
    accept();
}

} // namespace flow
