/*
 * Edits one condition clause, held in m_data, on a widget that shows only the parts the left
 * operand and the ticks call for. setConditionData stores a clause and updateWidgets spreads it
 * over the form; the slots then change m_data or the widgets as the user works, and
 * getConditionData collects what still lives in the widgets. The left operand's type, type1,
 * steers the rest, such as whether the right side offers a number field or a list of image or
 * voice names. The number field doubles as a display for a variable's name or a sensor expression.
 */
#include "flow/dialogs/conditionSheet.h"

#include "flow/core/RecognitionLabels.h"
#include "flow/core/VariableDatabase.h"
#include "flow/core/varDialog.h"
#include "flow/dialogs/DialogStyles.h"
#include "flow/dialogs/RealText.h"
#include "flow/dialogs/SensorExpression.h"
#include "flow/dialogs/RangeValidators.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>

namespace flow {

namespace {

// A kind is also its row in the sensor selectors and the number kept in the clause, so these must
// follow the order of sensorKindName.
constexpr int kTimerKind = 14;
constexpr int kButtonKind = 11;

// The port list a kind offers: the three controller buttons, the ports from 2, or from 1.
enum class PortList { Buttons, FromTwo, FromOne, Hidden };

PortList portListOf(int kind)
{
    switch (kind) {
    case kButtonKind:
        return PortList::Buttons;
    case 8:
    case 9:
    case 10:
    case 15:
        return PortList::FromTwo;
    case kTimerKind:
        return PortList::Hidden;
    default:
        return PortList::FromOne;
    }
}

// The row is what a clause keeps as its index, so reordering the names would change the meaning of
// existing clauses.
const char *const kButtonNames[] = {
    QT_TRANSLATE_NOOP("flow::conditionSheet", "Enter键"),
    QT_TRANSLATE_NOOP("flow::conditionSheet", "左键"),
    QT_TRANSLATE_NOOP("flow::conditionSheet", "右键"),
};

// A named result of the image or voice table, in key order, as the selector lists them.
void fillNames(QComboBox *box, const QMap<QString, int> &codes)
{
    box->addItems(codes.keys());
}

QComboBox *makeCombo(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    return box;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    return label;
}

QCheckBox *makeCheck(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    box->setStyleSheet(checkBoxStyleSheet());
    return box;
}

// A row outside the list is ignored and the present one stays, so an odd number in a clause cannot
// empty the selection.
void setRow(QComboBox *box, int row)
{
    if (row >= 0 && row < box->count())
        box->setCurrentIndex(row);
}

void setText(QComboBox *box, const QString &text)
{
    const int row = box->findText(text);
    if (row >= 0)
        box->setCurrentIndex(row);
}

} // namespace

conditionSheet::conditionSheet(QWidget *parent, bool showLogic) : QWidget(parent)
{
    resize(418, 306);
    buildForm();
    for (int kind = 0; kind < kSensorKindCount; ++kind) {
        m_sensor1->addItem(sensorKindName(kind));
        m_sensor2->addItem(sensorKindName(kind));
    }
    fillPorts(m_index1, 0);
    fillPorts(m_index2, 0);
    // The result selectors are filled before they are connected: filling one must not put its
    // first code into the default clause's number.
    if (cardLabelIds.isEmpty() || voiceCommandIds.isEmpty())
        fillRecognitionLabels();
    fillNames(m_image, cardLabelIds);
    fillNames(m_voice, voiceCommandIds);

    connect(m_param1, &QPushButton::clicked, this, &conditionSheet::OnParam1);
    connect(m_check1, &QCheckBox::clicked, this, &conditionSheet::OnCheck1);
    connect(m_check2, &QCheckBox::clicked, this, &conditionSheet::OnCheck2);
    connect(m_checkVar, &QCheckBox::clicked, this, &conditionSheet::OnVar);
    for (QComboBox *box : {m_sensor1, m_sensor2, m_index1, m_index2, m_image, m_voice})
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &conditionSheet::OnIndexChanged);

    // The list view, in place of the style's own popup, lets the style sheet reach the entries.
    for (QComboBox *box : findChildren<QComboBox *>()) {
        box->setView(new QListView(box));
        box->setStyleSheet(comboBoxStyleSheet());
    }
    // A hidden join selector keeps its row, and getConditionData still reads it.
    m_label4->setVisible(showLogic);
    m_condition->setVisible(showLogic);
    m_image->hide();
    m_voice->hide();
    updateWidgets();
}

void conditionSheet::buildForm()
{
    m_param1 = new QPushButton(this);
    m_param1->setObjectName(QStringLiteral("param1"));
    m_param1->setGeometry(20, 20, 140, 24);
    m_param1->setStyleSheet(QStringLiteral("border-image: url(:/bianliangxuanzekuang-140x24.png);"));

    m_operate = makeCombo(this, "operate", QRect(175, 20, 69, 22));
    for (const char *op : kComparisonOperators)
        m_operate->addItem(QLatin1String(op));

    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setObjectName(QStringLiteral("lineEdit"));
    m_lineEdit->setGeometry(258, 20, 140, 24);
    m_lineEdit->setStyleSheet(
        QStringLiteral("QLineEdit{border:none;border-image:url(:/shuzhishurukuang-chushi-shen.png);}"
                       "QLineEdit:enabled:hover,QLineEdit:enabled:focus{"
                       "border-image:url(:/shuzhishurukuang-shuruzhuangtai-shen.png);}"));
    // The selectors lie over the number field, above it in the stacking order.
    m_image = makeCombo(this, "comboBox_image", QRect(258, 20, 140, 24));
    m_voice = makeCombo(this, "comboBox_voice", QRect(258, 20, 140, 24));

    // The sensor lists are as wide as their longest kind's name in either language.
    m_label = makeLabel(this, "label", QRect(20, 70, 71, 24), tr("传感器:"));
    m_check1 = makeCheck(this, "checkBox1", QRect(100, 73, 20, 20));
    m_sensor1 = makeCombo(this, "sensor_1", QRect(20, 104, 112, 24));
    m_index1 = makeCombo(this, "index_1", QRect(20, 138, 112, 22));

    m_label2 = makeLabel(this, "label_2", QRect(296, 70, 71, 24), tr("传感器:"));
    m_check2 = makeCheck(this, "checkBox2", QRect(375, 73, 20, 20));
    m_sensor2 = makeCombo(this, "sensor_2", QRect(296, 104, 112, 24));
    m_index2 = makeCombo(this, "index_2", QRect(296, 138, 112, 22));

    m_label3 = makeLabel(this, "label_3", QRect(296, 186, 71, 24), tr("引用变量:"));
    m_checkVar = makeCheck(this, "checkBox_var", QRect(375, 189, 20, 20));

    m_label4 = makeLabel(this, "label_4", QRect(20, 244, 141, 24), tr("添加逻辑关系:"));
    m_condition = makeCombo(this, "condition", QRect(170, 244, 69, 22));
    for (const char *join : kLogicJoins)
        m_condition->addItem(QLatin1String(join));
}

QString conditionSheet::sensorExpression(int kind, int portRow)
{
    // The flow:: is needed: an unqualified call would find this member and recurse without end.
    return flow::sensorExpression(kind, portRow);
}

void conditionSheet::fillPorts(QComboBox *ports, int kind)
{
    // Emptying and refilling change the current row; unblocked, clear() could run OnIndexChanged
    // with row -1 and have an expression written for no port.
    const QSignalBlocker quiet(ports);
    ports->clear();
    switch (portListOf(kind)) {
    case PortList::Buttons:
        for (const char *name : kButtonNames)
            ports->addItem(tr(name));
        break;
    // Rows and port numbers differ by list: row 3 is port 5 here but port 4 in the list from 1.
    // The clause keeps the row, not the port.
    case PortList::FromTwo:
        for (int port = 2; port <= 11; ++port)
            ports->addItem(QString::number(port));
        break;
    case PortList::FromOne:
    case PortList::Hidden:
        for (int port = 1; port <= 12; ++port)
            ports->addItem(QString::number(port));
        break;
    }
    ports->setCurrentIndex(0);
}

bool conditionSheet::chooseVariable(int *index, int *type)
{
    varDialog chooser(nullptr, 0, 1, kUsualVariableMask);
    chooser.setSelection(*index, *type, kUsualVariableMask, m_inSubProgram);
    if (chooser.exec() != 1)
        return false;
    chooser.getSelection(index, type);
    return true;
}

void conditionSheet::showNumber()
{
    m_lineEdit->setText(realText(m_data.value2));
}

int conditionSheet::codeOf(const QComboBox *names, int variableType)
{
    const QMap<QString, int> &codes = variableType == kImageVariable ? cardLabelIds : voiceCommandIds;
    return codes.value(names->currentText(), 0);
}

void conditionSheet::armValidator()
{
    // setValidator does not delete the old validator, which would otherwise remain a child of the
    // field until the field itself is destroyed.
    delete m_lineEdit->validator();
    if (m_data.type1 == kIntegerVariable)
        m_lineEdit->setValidator(new RangeIntValidator(m_lineEdit));
    else {
        auto *validator = new RangeDoubleValidator(m_lineEdit);
        // Read back in C notation, whatever the system's decimal separator.
        validator->setLocale(QLocale::c());
        m_lineEdit->setValidator(validator);
    }
}

// For example, an image variable shows its name list and the operator but no number field, while a
// logic variable hides the operator, the field and both name lists.
void conditionSheet::applyVisibilityRules()
{
    const int t = m_data.type1;
    m_image->setVisible(t == kImageVariable);
    m_voice->setVisible(t == kVoiceVariable);
    m_lineEdit->setVisible(t != kImageVariable && t != kVoiceVariable && t != kLogicVariable);
    m_operate->setVisible(t != kLogicVariable);
}

// On the right side the sensor tick beats the variable tick: with it set, the field and m_checkVar
// are closed and the sensor lists are open. The left-hand sensor widgets are not touched here;
// OnCheck1 handles them.
void conditionSheet::applyEnablingRules()
{
    const bool logic = m_data.type1 == kLogicVariable;
    m_operate->setEnabled(!logic);
    m_check2->setEnabled(!logic);
    m_index2->setEnabled(!logic && m_check2->isChecked());
    m_sensor2->setEnabled(!logic && m_check2->isChecked());
    m_lineEdit->setEnabled(!logic && !m_check2->isChecked() && !m_checkVar->isChecked());
    m_checkVar->setEnabled(!logic && !m_check2->isChecked());
}

void conditionSheet::OnParam1()
{
    if (!chooseVariable(&m_data.index1, &m_data.type1))
        return;
    m_param1->setText(variableDisplayName(m_data.type1, m_data.index1));
    armValidator();
    applyEnablingRules();
    applyVisibilityRules();
    // The name list may appear with its row unchanged, so no signal would bring its code. It is
    // taken here because getConditionData leaves value2 alone for these types, and the old number
    // would otherwise stay.
    if (m_data.type1 == kImageVariable)
        m_data.value2 = codeOf(m_image, kImageVariable);
    else if (m_data.type1 == kVoiceVariable)
        m_data.value2 = codeOf(m_voice, kVoiceVariable);
}

void conditionSheet::OnCheck1()
{
    const bool sensor = m_check1->isChecked();
    m_sensor1->setEnabled(sensor);
    m_index1->setEnabled(sensor);
    m_param1->setEnabled(!sensor);
    m_param1->setText(sensor ? sensorExpression(m_sensor1->currentIndex(), m_index1->currentIndex())
                             : variableDisplayName(m_data.type1, m_data.index1));
    if (sensor) {
        // A logic variable may have closed both of these; a reading on the left needs them again.
        m_check2->setEnabled(true);
        m_operate->setEnabled(true);
        // A reading is compared as an integer variable would be.
        m_data.type1 = kIntegerVariable;
        // The right side was laid out for the old type1, so it is shown again for the integer
        // type.
        OnCheck2();
    }
}

// Shows the right operand from the source that holds: the reading first, then the variable, then
// the number. Unticking falls back to the variable still held in m_data, or else to the number
// stored there.
void conditionSheet::OnCheck2()
{
    const bool sensor = m_check2->isChecked();
    m_sensor2->setEnabled(sensor);
    m_index2->setEnabled(sensor);
    m_lineEdit->setEnabled(!sensor && !m_checkVar->isChecked());
    m_checkVar->setEnabled(!sensor);
    if (sensor)
        m_lineEdit->setText(sensorExpression(m_sensor2->currentIndex(), m_index2->currentIndex()));
    else if (m_checkVar->isChecked())
        m_lineEdit->setText(variableDisplayName(m_data.type2, m_data.index2));
    else
        showNumber();
    m_image->setVisible(!sensor && m_data.type1 == kImageVariable);
    m_voice->setVisible(!sensor && m_data.type1 == kVoiceVariable);
    m_lineEdit->setVisible(true);
    m_operate->setVisible(sensor || m_data.type1 != kLogicVariable);
}

void conditionSheet::OnVar()
{
    if (m_checkVar->isChecked()) {
        if (chooseVariable(&m_data.index2, &m_data.type2)) {
            m_lineEdit->setEnabled(false);
            m_lineEdit->setText(variableDisplayName(m_data.type2, m_data.index2));
        } else {
            // Cancelling takes the tick back, or the clause would be read as using a variable that
            // was not chosen.
            m_checkVar->setChecked(false);
            showNumber();
            m_lineEdit->setEnabled(true);
            armValidator();
        }
    } else {
        // Unticking by hand leaves the field empty, unlike cancelling, and getConditionData reads
        // an empty field as 0.
        m_lineEdit->clear();
        m_lineEdit->setEnabled(true);
        armValidator();
    }
    // Read again, because a cancelled choice has cleared the tick by now.
    const bool variable = m_checkVar->isChecked();
    m_image->setVisible(!variable && m_data.type1 == kImageVariable);
    m_voice->setVisible(!variable && m_data.type1 == kVoiceVariable);
    m_lineEdit->setVisible(true);
}

void conditionSheet::OnIndexChanged(int)
{
    QObject *from = sender();
    if (from == m_sensor1 || from == m_sensor2) {
        QComboBox *ports = from == m_sensor1 ? m_index1 : m_index2;
        const int kind = static_cast<QComboBox *>(from)->currentIndex();
        // The refill puts the port back to its first row, so it must come before the expressions
        // below are rebuilt from that row.
        fillPorts(ports, kind);
        ports->setVisible(kind != kTimerKind);
    } else if (from == m_image) {
        m_data.value2 = codeOf(m_image, kImageVariable);
    } else if (from == m_voice) {
        m_data.value2 = codeOf(m_voice, kVoiceVariable);
    }
    if (m_check1->isChecked())
        m_param1->setText(sensorExpression(m_sensor1->currentIndex(), m_index1->currentIndex()));
    if (m_check2->isChecked())
        m_lineEdit->setText(sensorExpression(m_sensor2->currentIndex(), m_index2->currentIndex()));
}

void conditionSheet::setConditionData(const conditionData &clause)
{
    m_data = clause;
    updateWidgets();
}

// Setting a kind's row refills its port list through OnIndexChanged, so each port row is set
// after its kind.
void conditionSheet::updateWidgets()
{
    // The record as it came: the slots below may change the kinds' rows and the codes.
    const conditionData d = m_data;
    m_param1->setText(variableDisplayName(d.type1, d.index1));
    setText(m_operate, d.operate);
    m_check1->setChecked(d.sensor1);
    setRow(m_sensor1, d.sensor1type);
    setRow(m_index1, d.sensor1index);
    m_checkVar->setChecked(d.bvar2);
    m_check2->setChecked(d.sensor2);
    setRow(m_sensor2, d.sensor2type);
    setRow(m_index2, d.sensor2index);
    setText(m_condition, d.logicType);

    // setChecked emits no clicked, so the slots are run by hand. OnCheck2 is called separately
    // because OnCheck1 reaches it only when the left side is a reading.
    OnCheck1();
    OnCheck2();

    // A refill resets the row, so the index is set again after it: kind 8 with index 3 gets ports
    // 2 to 11 and row 3, which is port 5. Visibility is set here too, because OnIndexChanged does
    // so only when the kind's row changes.
    for (auto side : {std::make_pair(m_index1, d.sensor1type), std::make_pair(m_index2, d.sensor2type)}) {
        const PortList list = portListOf(side.second);
        if (list == PortList::Buttons || list == PortList::FromTwo) {
            fillPorts(side.first, side.second);
            setRow(side.first, side.first == m_index1 ? d.sensor1index : d.sensor2index);
        }
        side.first->setVisible(side.second != kTimerKind);
    }
    // fillPorts is silent and a row that is already right emits nothing, so the expressions are
    // rebuilt here from the final rows.
    if (m_check1->isChecked())
        m_param1->setText(sensorExpression(m_sensor1->currentIndex(), m_index1->currentIndex()));
    if (m_check2->isChecked())
        m_lineEdit->setText(sensorExpression(m_sensor2->currentIndex(), m_index2->currentIndex()));

    // OnCheck2 makes the field visible whatever the type, so these rules have to follow it.
    applyVisibilityRules();
    if (m_data.type1 == kImageVariable || m_data.type1 == kVoiceVariable) {
        QComboBox *names = m_data.type1 == kImageVariable ? m_image : m_voice;
        const QMap<QString, int> &codes = m_data.type1 == kImageVariable ? cardLabelIds : voiceCommandIds;
        // Compared as a real: a number past the int range (only an edited file holds one) is
        // no code, and is never made an int.
        for (auto it = codes.cbegin(); it != codes.cend(); ++it)
            if (double(it.value()) == double(d.value2)) {
                // Picking a new row runs OnIndexChanged, which writes the same code back to
                // value2. If two names share a code, the first in key order is shown.
                setText(names, it.key());
                break;
            }
    }
    // OnCheck2 can open the variable tick and the field without looking for a logic variable; this
    // closes them again.
    applyEnablingRules();
    armValidator();
}

// Returns a reference to m_data, so a later edit or call changes what the caller sees; copy it to
// keep it.
const conditionData &conditionSheet::getConditionData()
{
    m_data.operate = m_operate->currentText();
    m_data.logicType = m_condition->currentText();
    m_data.sensor1 = m_check1->isChecked();
    m_data.sensor2 = m_check2->isChecked();
    m_data.bvar2 = m_checkVar->isChecked();
    m_data.sensor1type = m_sensor1->currentIndex();
    m_data.sensor1index = m_index1->currentIndex();
    m_data.sensor2type = m_sensor2->currentIndex();
    m_data.sensor2index = m_index2->currentIndex();
    // For image and voice variables the code is already in value2. Otherwise the field is parsed
    // in C notation, so "12.5" gives 12.5 whatever the locale, and a text that is not a number
    // gives 0.
    if (m_data.type1 != kImageVariable && m_data.type1 != kVoiceVariable)
        m_data.value2 = m_lineEdit->text().toFloat();
    return m_data;
}

void conditionSheet::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The child widgets paint after this, on top of the picture, which is drawn unscaled from the
    // top left corner.
    painter.drawPixmap(0, 0, QPixmap(QStringLiteral(":/conditionSheet_bg.png")));
    QWidget::paintEvent(event);
}

} // namespace flow
