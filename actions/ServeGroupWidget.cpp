/*
 * Edits the angle and lock of each servo through a table, an angle field with step buttons, one
 * large dial and a grid of small servo dials. Angles are held as whole hundredths of a degree in
 * the angle cell's UserRole, and the cell text is the same number with two decimals. The inputs
 * meet in setMotorAngle, which brings the other controls in line for m_currentMotor and emits
 * motorValueChange. Table row, small dial index and lock box index are all the servo id minus 1.
 * While showStep or showRealValues moves the controls, m_showingStep holds that signal back.
 */
#include "actions/ServeGroupWidget.h"

#include "actionimage/widgets/ItemDelegates.h"
#include "actions/PositionConversion.h"
#include "actionimage/widgets/TQDial.h"
#include "actionimage/widgets/duojiWidget.h"
#include "app/core/StaticTables.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

namespace {

constexpr int kAngleColumn = 2;
constexpr int kRealColumn = 3;
constexpr int kMaxHundredths = 15000;
constexpr int kMinHundredths = -15000;
constexpr int kStep = 100;  // one degree
constexpr int kPoseBoxWidth = 340;
constexpr int kTableMaxHeight = 590;
// Distance from one small dial to the next. With dials of 48 by 96 this leaves gaps of 30 across
// and 20 down.
constexpr int kDialPitchX = 78;
constexpr int kDialPitchY = 116;
constexpr int kDialWidth = 48;
constexpr int kDialHeight = 96;

// Rounds instead of cutting off, because 0.29 * 100 is slightly below 29 in binary and would
// otherwise become 28.
int hundredths(double degrees) { return qRound(degrees * 100); }
QString degreesText(int hundredths) { return QString::number(hundredths / 100.0, 'f', 2); }
// Text that is not a number, an empty one included, counts as 0. "-7.25" gives -725.
int textHundredths(const QString &text) { return qRound(text.toFloat() * 100); }

// The table's columns: header source text, width.
struct Column
{
    const char *header;
    int width;
};
// The NOOP macro just marks the text for the translation tools; retranslate looks it up with tr,
// so the context named here must stay the class name.
const Column kColumns[] = {
    {QT_TRANSLATE_NOOP("ServeGroupWidget", "锁定"), 40},
    {QT_TRANSLATE_NOOP("ServeGroupWidget", "舵机\nID"), 88},
    {QT_TRANSLATE_NOOP("ServeGroupWidget", "3D机器人\n角度"), 90},
    {QT_TRANSLATE_NOOP("ServeGroupWidget", "实际机器人\n角度"), 100},
};

const QColor kIdBackground(204, 204, 204);
const QColor kAngleBackground(181, 229, 238);
const QColor kRealBackground(255, 241, 236);

const char kBoxStyle[] =
    "QGroupBox{background-color:rgb(255, 255, 255);border:2px;border-radius:8px;font:16px;margin-top:1ex;}"
    "QGroupBox::title{top:10px;}";
const char kCommandBoxStyle[] = "QGroupBox{border:none;background-color:transparent;}";
// On the header itself: inside the styled pose box the table's own sheet does not reach it.
const char kHeaderStyle[] =
    "QHeaderView::section{height:48px;color:white;background-color:#666666;border:none;}"
    "QHeaderView::section:first{background-color:#808080;}"
    "QHeaderView::section:middle{background-color:#00afcc;}"
    "QHeaderView::section:last{background-color:#fd7541;}";
const char kTableStyle[] =
    "QTableWidget{selection-background-color:#0098b3;selection-color:white;}"
    "QTableWidget::item:selected{background-color:#0098b3;color:white;}"
    "QTableWidget::item:selected:!active{background-color:#0098b3;color:white;}";
const char kLockBoxStyle[] =
    "QCheckBox{spacing:5px;}"
    "QCheckBox::indicator{width:14px;height:14px;}"
    "QCheckBox::indicator:unchecked{image:url(:/action/checkbox_nol_14x14.png);}"
    "QCheckBox::indicator:unchecked:pressed{image:url(:/action/checkbox_pre_14x14.png);}"
    "QCheckBox::indicator:checked{image:url(:/action/checkbox_checked_nol_14x14.png);}";
const char kGridStyle[] =
    "QScrollArea{background-color:#e2f3f6;border:2px;border-radius:8px;font:16px;}"
    "QWidget#scrollAreaWidgetContents{background-color:#e2f3f6;}";
const char kTextButtonStyle[] =
    "QPushButton{border-image:url(:/button56x24.png);color:white;border:none;}"
    "QPushButton:hover{border-image:url(:/button-hover-56x24.png);}"
    "QPushButton:pressed{border-image:url(:/button-pre-56x24.png);}";

QString stepButtonStyle(const char *normal, const char *pressed)
{
    return QStringLiteral("QPushButton{border-image:url(%1);border:none;}"
                          "QPushButton:pressed{border-image:url(%2);}")
        .arg(QLatin1String(normal), QLatin1String(pressed));
}

QString torqueStyle(const char *unchecked, const char *checked, const char *disabled)
{
    return QStringLiteral("QCheckBox{spacing:0px;}"
                          "QCheckBox::indicator{width:56px;height:24px;}"
                          "QCheckBox::indicator:unchecked{image:url(%1);}"
                          "QCheckBox::indicator:checked{image:url(%2);}"
                          "QCheckBox::indicator:disabled{image:url(%3);}")
        .arg(QLatin1String(unchecked), QLatin1String(checked), QLatin1String(disabled));
}

// Leaves out ItemIsEditable, so the id and read-back columns can be selected but not typed into.
QTableWidgetItem *fixedItem(const QString &text, const QColor &background)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignCenter);
    item->setBackground(background);
    return item;
}

// The texts the form translates in the editor window's context.
QString formText(const char *source)
{
    return QCoreApplication::translate("editActionWindow", source);
}

} // namespace

// Builds the widgets first and connects most of the signals last, so that filling the table,
// selecting the first row and setting the texts do not run the slots on a half-built pane.
ServeGroupWidget::ServeGroupWidget(QWidget *parent) : ServeGroupBase(parent)
{
    groupBox_4 = new QGroupBox(this);
    groupBox_4->setObjectName(QStringLiteral("groupBox_4"));
    groupBox_4->setStyleSheet(QLatin1String(kBoxStyle));
    groupBox_4->resize(kPoseBoxWidth, 600);

    tableWidget_motor = new QTableWidget(groupBox_4);
    tableWidget_motor->setObjectName(QStringLiteral("tableWidget_motor"));
    tableWidget_motor->setGeometry(10, 40, 315, 500);

    groupBox_5 = new QGroupBox(groupBox_4);
    groupBox_5->setObjectName(QStringLiteral("groupBox_5"));
    groupBox_5->setStyleSheet(QLatin1String(kCommandBoxStyle));
    groupBox_5->setGeometry(0, 390, 351, 200);

    btn_addAngle = new QPushButton(groupBox_5);
    btn_addAngle->setObjectName(QStringLiteral("btn_addAngle"));
    btn_addAngle->setGeometry(182, 140, 20, 24);
    btn_addAngle->setStyleSheet(stepButtonStyle(":/action/add_nol_20x24.png", ":/action/add_pre_20x24.png"));
    lineEdit_Angle = new QLineEdit(groupBox_5);
    lineEdit_Angle->setObjectName(QStringLiteral("lineEdit_Angle"));
    lineEdit_Angle->setGeometry(87, 140, 88, 24);
    lineEdit_Angle->setAlignment(Qt::AlignCenter);
    btn_reduceAngle = new QPushButton(groupBox_5);
    btn_reduceAngle->setObjectName(QStringLiteral("btn_reduceAngle"));
    btn_reduceAngle->setGeometry(60, 140, 20, 24);
    btn_reduceAngle->setStyleSheet(stepButtonStyle(":/action/reduce_nol_20x24.png", ":/action/reduce_pre_20x24.png"));

    checkBox_torque = new QCheckBox(groupBox_5);
    checkBox_torque->setObjectName(QStringLiteral("checkBox_torque"));
    checkBox_torque->setGeometry(242, 20, 71, 24);
    checkBox_torque->setStyleSheet(torqueStyle(":/action/torque_nol_56x24.png", ":/action/torque_pre_56x24.png",
                                               ":/action/dakainiuju_btn_dis_56x24.png"));
    checkBox_untorque = new QCheckBox(groupBox_5);
    checkBox_untorque->setObjectName(QStringLiteral("checkBox_untorque"));
    checkBox_untorque->setGeometry(242, 44, 71, 24);
    checkBox_untorque->setStyleSheet(torqueStyle(":/action/untorque_nol_56x24.png",
                                                 ":/action/untorque_pre_56x24.png",
                                                 ":/action/guanbiniuju_btn_dis_56x24.png"));

    btn_min = new QPushButton(groupBox_5);
    btn_min->setObjectName(QStringLiteral("btn_min"));
    btn_min->setGeometry(242, 80, 56, 24);
    btn_zero = new QPushButton(groupBox_5);
    btn_zero->setObjectName(QStringLiteral("btn_zero"));
    btn_zero->setGeometry(242, 110, 56, 24);
    btn_max = new QPushButton(groupBox_5);
    btn_max->setObjectName(QStringLiteral("btn_max"));
    btn_max->setGeometry(242, 140, 56, 24);
    for (QPushButton *b : {btn_min, btn_zero, btn_max})
        b->setStyleSheet(QLatin1String(kTextButtonStyle));

    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setWidgetResizable(false);
    scrollArea->setStyleSheet(QLatin1String(kGridStyle));
    scrollAreaWidgetContents = new QWidget;
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollArea->setWidget(scrollAreaWidgetContents);

    buttonGroup = new QButtonGroup(this);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    // Checking one torque box unchecks the other. That second change emits no clicked, so one
    // click sends either enableTorque or disableTorque, not both.
    buttonGroup->setExclusive(true);
    buttonGroup->addButton(checkBox_torque);
    buttonGroup->addButton(checkBox_untorque);

    buildTable();

    m_dial = new TQDial(groupBox_5);
    m_dial->setGeometry(58, 0, 132, 132);
    // The order of creation matters: the dial at index i shows servo i + 1 and belongs to table
    // row i.
    for (int i = 0; i < kServoCount; ++i) {
        auto *servo = new duojiWidget(scrollAreaWidgetContents);
        servo->resize(kDialWidth, kDialHeight);
        servo->setNumber(i + 1);
        connect(servo, &duojiWidget::duojiValueChanged, this, &ServeGroupWidget::OnDuojiValueChanged);
        m_servoDials.append(servo);
    }

    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableWidget_motor->verticalScrollBar()->setStyleSheet(QLatin1String(kServoScrollBarStyle));
    scrollArea->verticalScrollBar()->setStyleSheet(QLatin1String(kServoScrollBarStyle));

    // With a validator set, the field emits editingFinished only for text the pattern accepts, so
    // OnEditAngle is not called for half-typed input.
    lineEdit_Angle->setValidator(
        new QRegExpValidator(QRegExp(servoAnglePattern(), Qt::CaseSensitive, QRegExp::RegExp), lineEdit_Angle));

    tableWidget_motor->setCurrentCell(0, kAngleColumn);
    // The selection slot is not connected yet, so the first dial has to be marked by hand.
    m_servoDials.at(0)->setActive(true);

    retranslate();
    connect(m_dial, &QDial::valueChanged, this, &ServeGroupWidget::OnDialValueChanged);
    connect(lineEdit_Angle, &QLineEdit::editingFinished, this, &ServeGroupWidget::OnEditAngle);
    connect(btn_addAngle, &QPushButton::clicked, this, &ServeGroupWidget::OnAddAngle);
    connect(btn_reduceAngle, &QPushButton::clicked, this, &ServeGroupWidget::OnReduceAngle);
    connect(tableWidget_motor, &QTableWidget::currentCellChanged, this, &ServeGroupWidget::OnMotorWidgetSelChged);
    connect(tableWidget_motor, &QTableWidget::cellChanged, this, &ServeGroupWidget::OnMotorItemDataChged);
    connect(tableWidget_motor->horizontalHeader(), &QHeaderView::sectionPressed, this, &ServeGroupWidget::OnSelectAll);
    connect(btn_max, &QPushButton::clicked, this, &ServeGroupWidget::OnBtnMax);
    connect(btn_zero, &QPushButton::clicked, this, &ServeGroupWidget::OnBtnZero);
    connect(btn_min, &QPushButton::clicked, this, &ServeGroupWidget::OnBtnMin);
    connect(checkBox_torque, &QCheckBox::clicked, this, &ServeGroupBase::enableTorque);
    connect(checkBox_untorque, &QCheckBox::clicked, this, &ServeGroupBase::disableTorque);
}

ServeGroupWidget::~ServeGroupWidget()
{
    // Nothing a dying child still says (the field's last focus-out, the dial's last value)
    // may reach a half-destroyed pane; the dial goes first.
    for (QObject *child : findChildren<QObject *>())
        disconnect(child, nullptr, this, nullptr);
    // Deleting a child takes it off its parent's list, so the parent does not delete it a second
    // time.
    delete m_dial;
}

// Runs before cellChanged is connected, so the first cell texts are not taken for edits. Each lock
// box is appended in row order, which lets the slots turn its index into a row.
void ServeGroupWidget::buildTable()
{
    QTableWidget *t = tableWidget_motor;
    t->setColumnCount(int(std::size(kColumns)));
    t->setRowCount(kServoCount);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->verticalHeader()->setVisible(false);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->horizontalHeader()->setFixedHeight(48);
    t->setStyleSheet(QLatin1String(kTableStyle));
    t->horizontalHeader()->setStyleSheet(QLatin1String(kHeaderStyle));
    // Keeps the selected row in the same blue when focus moves to the field or a dial; otherwise
    // the inactive palette colours could show.
    QPalette pal = t->palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0x00, 0x98, 0xb3));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::white);
    t->setPalette(pal);
    // The table does not take ownership of a delegate, so the table is passed as its parent to
    // have it deleted.
    t->setItemDelegate(new delegate2(t));
    for (int c = 0; c < int(std::size(kColumns)); ++c)
        t->setColumnWidth(c, kColumns[c].width);

    for (int r = 0; r < kServoCount; ++r) {
        t->setItem(r, 1, fixedItem(QStringLiteral("ID%1").arg(r + 1), kIdBackground));
        auto *angle = new motorTableItem(QStringLiteral("0.00"));
        angle->setTextAlignment(Qt::AlignCenter);
        angle->setBackground(kAngleBackground);
        angle->setData(Qt::UserRole, 0);
        t->setItem(r, kAngleColumn, angle);
        t->setItem(r, kRealColumn, fixedItem(QString(), kRealBackground));

        auto *holder = new QWidget(t);
        auto *box = new QCheckBox(holder);
        box->setStyleSheet(QLatin1String(kLockBoxStyle));
        box->move(13, 8);
        // Rows start locked, and setChecked reports nothing, so the owner gets no
        // motorEnableChange for this first state.
        box->setChecked(true);
        t->setCellWidget(r, 0, holder);
        connect(box, &QCheckBox::clicked, this, &ServeGroupWidget::OnCheckBoxCheck);
        m_lockBoxes.append(box);
    }
}

// Sets every visible text of the pane. The angle field goes back to 0 as well, while the dial and
// the cells are left alone.
void ServeGroupWidget::retranslate()
{
    QStringList headers;
    for (const Column &c : kColumns)
        headers << tr(c.header);
    tableWidget_motor->setHorizontalHeaderLabels(headers);
    groupBox_4->setTitle(formText(QT_TRANSLATE_NOOP("editActionWindow", "机器人姿态")));
    groupBox_5->setTitle(QString());
    btn_addAngle->setText(QString());
    btn_reduceAngle->setText(QString());
    lineEdit_Angle->setText(QStringLiteral("0"));
    checkBox_torque->setText(QString());
    checkBox_torque->setToolTip(formText(QT_TRANSLATE_NOOP("editActionWindow", "打开扭矩")));
    checkBox_untorque->setText(QString());
    checkBox_untorque->setToolTip(formText(QT_TRANSLATE_NOOP("editActionWindow", "关闭扭矩")));
    btn_min->setText(formText(QT_TRANSLATE_NOOP("editActionWindow", "最小")));
    btn_min->setToolTip(formText(QT_TRANSLATE_NOOP("editActionWindow", "设置最小值")));
    btn_zero->setText(formText(QT_TRANSLATE_NOOP("editActionWindow", "归零")));
    btn_zero->setToolTip(formText(QT_TRANSLATE_NOOP("editActionWindow", "设置0")));
    btn_max->setText(formText(QT_TRANSLATE_NOOP("editActionWindow", "最大")));
    btn_max->setToolTip(formText(QT_TRANSLATE_NOOP("editActionWindow", "设置最大值")));
}

// The one path by which the current servo's angle changes. The dial and the table stay
// connected while it runs, so one change may pass through here more than once.
void ServeGroupWidget::setMotorAngle(int a)
{
    // Compares numbers, not text, so a typed "12.5" is left as it stands for 1250 and is not
    // rewritten to "12.50" under the user's hands.
    if (textHundredths(lineEdit_Angle->text()) != a)
        lineEdit_Angle->setText(degreesText(a));
    // Moving the dial calls this method again through OnDialValueChanged. The inner call finds
    // field and dial already at the new value and goes on to the table, which is how the recursion
    // ends. Each control must therefore be compared before it is written.
    if (m_dial->value() != a)
        m_dial->setValue(a);
    const int row = m_currentMotor;
    // Without a current row the field and the dial still follow, but nothing is stored or
    // reported.
    if (row < 0 || row >= kServoCount)
        return;
    qDebug() << "tableWidget_motor m_vDials " << row << a;
    setServoDialValue(row, a);
    markActiveDial(row);
    QTableWidgetItem *cell = tableWidget_motor->item(row, kAngleColumn);
    if (cell->data(Qt::UserRole).toInt() != a) {
        qDebug() << "tableWidget_motor " << row << a;
        setAngleCell(row, a);
        // Brings the selection to the servo whose small dial was turned. m_currentMotor already
        // holds that row, so OnMotorWidgetSelChged returns at once and does not load the dial
        // again.
        tableWidget_motor->setCurrentCell(row, kAngleColumn);
    }
    // Reports the angle as the cell shows it: 1250 is stored as "12.50" and goes out as 12.5. A
    // nested pass may send the same value more than once, so receivers must accept repeats.
    if (!m_showingStep)
        emit motorValueChange(row, tableWidget_motor->item(row, kAngleColumn)->text().toDouble());
}

// Text first: the cell-change handler reads the text and stores it as the angle.
void ServeGroupWidget::setAngleCell(int row, int a)
{
    QTableWidgetItem *cell = tableWidget_motor->item(row, kAngleColumn);
    cell->setText(degreesText(a));
    // With cellChanged connected, the text written above has already stored this number. In
    // showStep the handler is disconnected, and this line is what stores it.
    cell->setData(Qt::UserRole, a);
}

// The slot is disconnected during the write, because OnDuojiValueChanged would make this servo the
// current one; showStep, which updates many dials in a row, would then drag the current servo
// along. Disconnect and connect must stay paired, or the slot is lost or runs twice.
void ServeGroupWidget::setServoDialValue(int index, int a)
{
    if (index < 0 || index >= m_servoDials.size())
        return;
    duojiWidget *servo = m_servoDials.at(index);
    disconnect(servo, &duojiWidget::duojiValueChanged, this, &ServeGroupWidget::OnDuojiValueChanged);
    servo->setValueActive(a);
    connect(servo, &duojiWidget::duojiValueChanged, this, &ServeGroupWidget::OnDuojiValueChanged);
}

void ServeGroupWidget::markActiveDial(int index)
{
    for (int i = 0; i < m_servoDials.size(); ++i)
        m_servoDials.at(i)->setActive(i == index);
}

void ServeGroupWidget::OnDialValueChanged(int value) { setMotorAngle(value); }

void ServeGroupWidget::OnEditAngle() { setMotorAngle(textHundredths(lineEdit_Angle->text())); }

// A step that would pass the dial's maximum is dropped, not shortened: with a maximum of 15000, a
// value of 14950 stays where it is.
void ServeGroupWidget::OnAddAngle()
{
    if (m_dial->maximum() >= m_dial->value() + kStep)
        setMotorAngle(m_dial->value() + kStep);
}

// Mirrors OnAddAngle at the lower end. Zero is no stop, so 30 steps to -70, shown as -0.70.
void ServeGroupWidget::OnReduceAngle()
{
    if (m_dial->value() - kStep >= m_dial->minimum())
        setMotorAngle(m_dial->value() - kStep);
}

void ServeGroupWidget::OnBtnMax() { setMotorAngle(kMaxHundredths); }
void ServeGroupWidget::OnBtnZero() { setMotorAngle(0); }
void ServeGroupWidget::OnBtnMin() { setMotorAngle(kMinHundredths); }

void ServeGroupWidget::OnMotorWidgetSelChged(int, int, int, int)
{
    const int row = tableWidget_motor->currentRow();
    if (row == m_currentMotor)
        return;
    // Must be set before the dial moves. The dial's valueChanged runs setMotorAngle, which writes
    // to m_currentMotor, and with the old row still there the new servo's angle would land in the
    // previous servo's cell.
    m_currentMotor = row;
    markActiveDial(row);
    if (row < 0 || row >= kServoCount)
        return;
    const int stored = tableWidget_motor->item(row, kAngleColumn)->data(Qt::UserRole).toInt();
    // When the dial moves, setMotorAngle also refreshes the field and emits motorValueChange for
    // the newly selected servo, although its angle is the stored one. At an equal value nothing
    // runs.
    if (m_dial->value() != stored)
        m_dial->setValue(stored);
}

// Handles typed angles as well as texts written by setAngleCell. The text is the source: "30.5"
// becomes 3050, and text that is no number becomes 0.
void ServeGroupWidget::OnMotorItemDataChged(int row, int col)
{
    if (col != kAngleColumn || row < 0 || row >= kServoCount)
        return;
    QTableWidgetItem *cell = tableWidget_motor->item(row, col);
    if (!cell)
        return;
    const int b = qRound(cell->text().toDouble() * 100);
    if (cell->data(Qt::UserRole).toInt() != b)
        cell->setData(Qt::UserRole, b);
    setMotorAngle(b);
}

// Only the header of the lock column reacts. If at least one box is unchecked, all are checked; if
// all are checked, all are cleared. Every row is reported, also those that did not change.
void ServeGroupWidget::OnSelectAll(int logicalIndex)
{
    if (logicalIndex != 0)
        return;
    bool anyUnchecked = false;
    for (QCheckBox *box : qAsConst(m_lockBoxes))
        anyUnchecked = anyUnchecked || !box->isChecked();
    for (int r = 0; r < m_lockBoxes.size(); ++r) {
        m_lockBoxes.at(r)->setChecked(anyUnchecked);
        emit motorEnableChange(r, anyUnchecked);
    }
}

void ServeGroupWidget::OnDuojiValueChanged(int value)
{
    const int index = m_servoDials.indexOf(qobject_cast<duojiWidget *>(sender()));
    if (index < 0)
        return;
    // Set first, so that setMotorAngle stores the value for the servo whose dial was turned and
    // not for the row selected before.
    m_currentMotor = index;
    setMotorAngle(value);
}

void ServeGroupWidget::OnCheckBoxCheck()
{
    auto *box = qobject_cast<QCheckBox *>(sender());
    const int row = m_lockBoxes.indexOf(box);
    // An unknown sender gives index -1 and is ignored, which also covers a null box.
    if (row >= 0)
        emit motorEnableChange(row, box->isChecked());
}

// Loads a step without reporting it as an edit and leaves servo 1 selected. Servos the step does
// not list keep the angle and lock they had, and if an id occurs twice, the later entry wins.
void ServeGroupWidget::showStep(actions::ActionModel::ActionStep_t &step)
{
    qDebug() << "setData";
    m_showingStep = true;
    // While the cells are filled, each text would otherwise run setMotorAngle, which writes to the
    // current row and not to the row being filled.
    disconnect(tableWidget_motor, &QTableWidget::cellChanged, this, &ServeGroupWidget::OnMotorItemDataChged);
    // Rows follow the servo ids, so a shorter or reordered list shows what it holds.
    const actions::Serve_t *first = nullptr;
    for (const actions::Serve_t &s : qAsConst(step.serves)) {
        if (s.Id < 1 || s.Id > kServoCount)
            continue;
        const int row = s.Id - 1;
        const int c = hundredths(s.Value);
        if (row == 0) {
            // Servo 1 waits until the selection has moved to row 0, since that move may load the
            // row's old angle into the dial. The pointer stays valid because the step's list is
            // not changed here.
            first = &s;
            continue;
        }
        qDebug() << "setData tableWidget_motor->item " << row << c;
        setAngleCell(row, c);
        m_lockBoxes.at(row)->setChecked(s.enabled);
    }
    tableWidget_motor->setCurrentCell(0, kAngleColumn);
    // setCurrentCell sends no signal when the cell is already current, so the row is also set
    // directly.
    m_currentMotor = 0;
    const int c0 = first ? hundredths(first->Value) : tableWidget_motor->item(0, kAngleColumn)->data(Qt::UserRole).toInt();
    if (first) {
        setAngleCell(0, c0);
        m_lockBoxes.at(0)->setChecked(first->enabled);
    }
    // By now the angle cells hold their final values, so the dial change below finds row 0 equal
    // and writes no cell.
    connect(tableWidget_motor, &QTableWidget::cellChanged, this, &ServeGroupWidget::OnMotorItemDataChged);
    for (const actions::Serve_t &s : qAsConst(step.serves)) {
        if (s.Id >= 1 && s.Id <= kServoCount)
            setServoDialValue(s.Id - 1, hundredths(s.Value));
    }
    markActiveDial(0);
    if (m_dial->value() != c0)
        m_dial->setValue(c0);
    // Needed when the dial already stood at the right value: no valueChanged comes then, and the
    // field would keep the previous text.
    lineEdit_Angle->setText(tableWidget_motor->item(0, kAngleColumn)->text());
    m_showingStep = false;
}

// Unlike showStep, this leaves cellChanged connected, so a cell that changes also passes through
// OnMotorItemDataChged. The lock boxes are cleared without a motorEnableChange.
void ServeGroupWidget::clearServes()
{
    for (int r = 0; r < kServoCount; ++r) {
        QTableWidgetItem *cell = tableWidget_motor->item(r, kAngleColumn);
        cell->setText(QStringLiteral("0"));
        cell->setData(Qt::UserRole, 0);
        tableWidget_motor->item(r, kRealColumn)->setText(QString());
        m_lockBoxes.at(r)->setChecked(false);
    }
    for (duojiWidget *servo : qAsConst(m_servoDials))
        servo->setValueActive(0);
}

// Writes the read-back column for the servos in the map; id 3 goes to row 2. Ids outside the table
// are skipped, and rows without an entry keep their last text.
void ServeGroupWidget::showRealValues(actions::ServeAngle_t positions)
{
    for (auto it = positions.cbegin(); it != positions.cend(); ++it) {
        const int row = it.key() - 1;
        if (row < 0 || row >= kServoCount)
            continue;
        const PositionAngle angle = positionToDegree(it.value());
        QString text;
        switch (angle.error) {
        case PositionError::None:
            text = QString::number(double(angle.degrees), 'f', 2);
            break;
        case PositionError::NoReading:
            text = QStringLiteral("---");
            break;
        case PositionError::OutOfRange:
            text = tr("舵机故障");
            break;
        }
        tableWidget_motor->item(row, kRealColumn)->setText(text);
    }
    // The read-back never touches the step's angles; the field and the dial keep showing them.
    const int row = m_currentMotor;
    if (row >= 0 && row < kServoCount) {
        QTableWidgetItem *cell = tableWidget_motor->item(row, kAngleColumn);
        lineEdit_Angle->setText(cell->text());
        // Moving the dial runs setMotorAngle, and the flag keeps that from going out as a user
        // edit.
        m_showingStep = true;
        m_dial->setValue(cell->data(Qt::UserRole).toInt());
        m_showingStep = false;
    }
}

void ServeGroupWidget::clearRealValues()
{
    for (int r = 0; r < kServoCount; ++r)
        tableWidget_motor->item(r, kRealColumn)->setText(QString());
}

// Covers the buttons and torque boxes; the table, the field and the dials stay usable. Both on and
// off return the pair to torque on, and no enableTorque is sent because clicked is not emitted.
void ServeGroupWidget::setCommandsEnabled(bool on)
{
    for (QWidget *w : std::initializer_list<QWidget *>{btn_min, btn_max, checkBox_torque, checkBox_untorque,
                                                       btn_zero, btn_addAngle, btn_reduceAngle})
        w->setEnabled(on);
    checkBox_torque->setChecked(true);
}

QList<int> ServeGroupWidget::checkedMotors()
{
    QList<int> rows;
    for (int r = 0; r < m_lockBoxes.size(); ++r) {
        if (m_lockBoxes.at(r)->isChecked())
            rows << r;
    }
    return rows;
}

// The steps build on each other: the pose box gets its new height first, the command box is placed
// from it, and the table ends above the command box. At a height of 800 the command box sits at
// 800 - 200 - 10 = 590 and the table is 590 - 66 = 524 high; from 866 on it stays at 590.
void ServeGroupWidget::resizeEvent(QResizeEvent *event)
{
    ServeGroupBase::resizeEvent(event);
    groupBox_4->setGeometry(width() - groupBox_4->width(), 0, groupBox_4->width(), height());
    groupBox_5->move(groupBox_5->x(), groupBox_4->height() - groupBox_5->height() - 10);
    tableWidget_motor->resize(tableWidget_motor->width(), qMin(groupBox_5->y() - 66, kTableMaxHeight));
    scrollArea->setGeometry(0, 0, width() - groupBox_4->width() - 20, height());
    // Too narrow for a column of dials, so the grid is hidden and its layout skipped until there
    // is room again.
    if (scrollArea->width() <= 67) {
        scrollArea->hide();
        return;
    }
    scrollArea->show();
    // The lower bound of 1 prevents a division by zero below: a width of 68 to 97 gives 0 columns.
    // At 440 it is 420 / 78 = 5, so index 7 lands in column 2 of the second row, at x 166 and y
    // 126.
    const int columns = qMax(1, (scrollArea->width() - 20) / kDialPitchX);
    for (int i = 0; i < m_servoDials.size(); ++i)
        m_servoDials.at(i)->move((i % columns) * kDialPitchX + 10, (i / columns) * kDialPitchY + 10);
    const duojiWidget *last = m_servoDials.last();
    // The scroll area does not size its contents, so the height is taken from the last dial's
    // lower edge plus a margin of 10. This is what gives the vertical scroll bar its range.
    scrollAreaWidgetContents->resize(scrollArea->width(), last->y() + last->height() + 10);
}
