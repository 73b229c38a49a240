/*
 * Builds the action editor window in code: the page table, the step table with its buttons, the
 * page parameters, a column of small servo dials and the servo panel. setupUi creates the widgets
 * at fixed positions, fills in their starting values and ends by calling retranslateUi, which sets
 * the translated words and can be called again by itself when the language changes. The helpers in
 * the unnamed namespace give group boxes, buttons, torque switches and table cells a common look.
 * Signals are not connected here; the widgets are reached through the form's members, and Qt's
 * parent links own them.
 */
#include "flow/actions/ActionEditorForm.h"

#include "actionimage/widgets/ItemDelegates.h"
#include "actionimage/widgets/TQDial.h"
#include "actionimage/widgets/duojiWidget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QFontMetrics>
#include <QMainWindow>
#include <QPushButton>
#include <QRegExpValidator>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>

namespace flow {

namespace {

// The translation catalogue is searched under this context name. If it changes without the
// catalogue, lookups fail and the source words appear untranslated.
const char *const kContext = "flow::editActionWindow";

// Returns the source string itself when no translation is loaded. In setTorqueText and cell a
// parameter of the same name hides this function.
QString text(const char *source)
{
    return QCoreApplication::translate(kContext, source);
}

const QString kGroupLook = QStringLiteral(
    "QGroupBox{background-color:white;border:2px solid rgb(205,205,205);border-radius:8px;font-size:16px;"
    "margin-top:1ex;}"
    "QGroupBox::title{subcontrol-origin:margin;subcontrol-position:top left;left:10px;top:10px;}");
// The image is 56x24 and a background image repeats by default, so buttons with this look keep
// exactly that size.
const QString kButtonLook = QStringLiteral(
    "QPushButton{background-image:url(:/button56x24.png);background-color:transparent;border:none;color:white;}"
    "QPushButton:hover{background-image:url(:/button-hover-56x24.png);}"
    "QPushButton:pressed{background-image:url(:/button-pre-56x24.png);}");
// The two arrows are 12 pixels high each and together fill the 24-pixel height given to the spin
// boxes.
const QString kSpinLook = QStringLiteral(
    "QAbstractSpinBox{border-image:url(:/spinbox88x24.png);}"
    "QAbstractSpinBox::up-button{width:24px;height:12px;background-color:#00AFCC;image:url(:/up24x12.png);}"
    "QAbstractSpinBox::up-button:pressed{image:url(:/up-pre-24x12.png);}"
    "QAbstractSpinBox::down-button{width:24px;height:12px;background-color:#00AFCC;image:url(:/down24x12.png);}"
    "QAbstractSpinBox::down-button:pressed{image:url(:/down-pre-24x12.png);}");
// Appended to the sheets of the tables and the scroll area, since setStyleSheet replaces the whole
// sheet and a second call would wipe out the first.
const QString kSlimScrollBar = QStringLiteral(
    "QScrollBar:vertical{width:8px;background:transparent;}"
    "QScrollBar::handle:vertical{background:rgba(181,229,238,128);border-radius:4px;min-height:20px;}"
    "QScrollBar::handle:vertical:hover{background:rgba(181,229,238,255);}"
    "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:transparent;}");
// Style of the step and servo tables: grey first heading, orange last one, blue between them. The
// first and last rules follow the general section rule and override its colour. The height is 24
// for headings of one line and 48 for those of two.
QString colouredTableLook(int headerHeight)
{
    return QStringLiteral(
               "QHeaderView::section{height:%1px;background-color:#00afcc;color:white;border:none;"
               "border-left:1px solid #666666;}"
               "QHeaderView::section:first{background-color:#808080;}"
               "QHeaderView::section:last{background-color:#fd7541;}"
               "QHeaderView{background-color:#666666;}"
               "QTableWidget{border:1px solid #666666;}"
               "QTableWidget::item:selected,QTableWidget::item:selected:!active{background-color:#0098b3;color:white;}")
               .arg(headerHeight)
           + kSlimScrollBar;
}

// The parent owns the box. Inside setupUi the member groupBox hides this function, which is why
// the calls there are written flow::groupBox.
QGroupBox *groupBox(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *box = new QGroupBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    box->setStyleSheet(kGroupLook);
    return box;
}

// The look is a parameter because the plus and minus buttons use their own 20x24 images instead of
// kButtonLook.
QPushButton *button(QWidget *parent, const char *name, const QRect &geometry, const QString &look)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    b->setStyleSheet(look);
    return b;
}

// A torque switch: a pill the style draws, so that its word is in the interface language.
constexpr int kTorqueWidth = 56;

// The pill has no indicator of its own, and a check box takes clicks on its indicator and its
// word only: the whole pill is the switch.
class TorqueSwitch : public QCheckBox
{
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

// The colour for the checked state is kept as a property, because setTorqueText builds the style
// sheet anew at each change of language and reads it back from there. Both switches share the left
// edge 242 and the width of the buttons below them.
QCheckBox *torqueBox(QWidget *parent, const char *name, int y, const char *onColour)
{
    auto *box = new TorqueSwitch(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(242, y, kTorqueWidth, 24);
    box->setProperty("onColour", QLatin1String(onColour));
    return box;
}

// The word stands in the middle of the pill whatever its length.
void setTorqueText(QCheckBox *box, const QString &text)
{
    box->setText(text);
    QFont font = box->font();
    // Must equal the font-size in the sheet below: the word is measured with this font, and
    // another size would put it off centre.
    font.setPixelSize(12);
    box->setFont(font);
    // A word 12 pixels wide gets (56 - 12) / 2 = 22 pixels on its left; one wider than the pill
    // gets 0 rather than a negative padding.
    const int padding = qMax(0, (kTorqueWidth - QFontMetrics(font).horizontalAdvance(text)) / 2);
    // The indicator and the spacing are set to 0 so that the padding alone places the word. The
    // disabled rule stands after the checked one: both weigh the same, so the later wins and a
    // disabled switch is grey even while checked.
    box->setStyleSheet(QStringLiteral("QCheckBox{background-color:rgb(205,205,205);color:rgb(90,90,90);"
                                      "border-radius:11px;spacing:0px;padding-left:%1px;font-size:12px;}"
                                      "QCheckBox:checked{background-color:%2;color:white;}"
                                      "QCheckBox:disabled{background-color:rgb(230,230,230);color:rgb(180,180,180);}"
                                      "QCheckBox::indicator{width:0px;height:0px;}")
                           .arg(padding)
                           .arg(box->property("onColour").toString()));
}

QTableWidgetItem *cell(const QString &text, const QColor &background, Qt::ItemFlags flags)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setBackground(background);
    // Replaces the default flags, which include editing: a cell is read-only unless the caller
    // passes ItemIsEditable.
    item->setFlags(flags);
    return item;
}

} // namespace

// Meant to run once per form: motorDials and lockBoxes are appended to and not cleared, so a
// second run would break the match between list index and servo.
void Ui_editActionWindow::setupUi(QMainWindow *window)
{
    window->setObjectName(QStringLiteral("editActionWindow"));
    window->resize(1376, 825);
    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    window->setCentralWidget(centralwidget);

    // Pages.
    groupBox = flow::groupBox(centralwidget, "groupBox", QRect(10, 34, 321, 781));
    // The number of rows is fixed at kPageRows and each row exists from the start, with an empty
    // name.
    tableWidget_page = new QTableWidget(kPageRows, 4, groupBox);
    tableWidget_page->setObjectName(QStringLiteral("tableWidget_page"));
    tableWidget_page->setGeometry(2, 40, 311, 721);
    tableWidget_page->setStyleSheet(QStringLiteral("QHeaderView::section{background-color:#cdcdcd;border:none;height:24px;}")
                                    + kSlimScrollBar);
    // The first column holds its header's word ("Number" in English) whole.
    const int pageWidths[] = {58, 98, 72, 72};
    // The widths add up to 300 of the table's 311 pixels, which leaves 11 for the 8-pixel scroll
    // bar and the frame.
    for (int c = 0; c < 4; ++c)
        tableWidget_page->setColumnWidth(c, pageWidths[c]);
    // A view does not take ownership of its delegate; the table is passed as parent so that the
    // delegate is destroyed with it.
    tableWidget_page->setItemDelegate(new delegate1(tableWidget_page));
    for (int r = 0; r < kPageRows; ++r) {
        // Row r shows page number r + 1. The cell is enabled but neither selectable nor editable,
        // so the numbering stays fixed.
        tableWidget_page->setItem(r, 0, cell(QString::number(r + 1), QColor(205, 205, 205), Qt::ItemIsEnabled));
        const Qt::ItemFlags editable = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
        tableWidget_page->setItem(r, 1, cell(QString(), Qt::white, editable));
        // The next page and the exit page start at 0, a number no row carries because the
        // numbering begins at 1.
        tableWidget_page->setItem(r, 2, cell(QStringLiteral("0"), Qt::white, editable));
        tableWidget_page->setItem(r, 3, cell(QStringLiteral("0"), Qt::white, editable));
    }

    // Steps and their buttons.
    groupBox_2 = flow::groupBox(centralwidget, "groupBox_2", QRect(350, 34, 311, 371));
    // Starts without rows, unlike the page and servo tables.
    tableWidget_action = new QTableWidget(0, 3, groupBox_2);
    tableWidget_action->setObjectName(QStringLiteral("tableWidget_action"));
    tableWidget_action->setGeometry(10, 50, 292, 260);
    tableWidget_action->setStyleSheet(colouredTableLook(24));
    // The three columns share the whole width, so no horizontal scroll bar is needed.
    tableWidget_action->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tableWidget_action->horizontalHeader()->setDefaultSectionSize(88);
    // Together with SelectRows this allows one whole step at most to be selected.
    tableWidget_action->setSelectionMode(QAbstractItemView::SingleSelection);
    tableWidget_action->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Each time column has its own editor, with its own range.
    tableWidget_action->setItemDelegateForColumn(1, new delegate(tableWidget_action));
    tableWidget_action->setItemDelegateForColumn(2, new delegate(tableWidget_action));
    // The four buttons stand 70 pixels apart, 56 of button and 14 of gap.
    btn_add = button(groupBox_2, "btn_add", QRect(20, 330, 56, 24), kButtonLook);
    btn_up = button(groupBox_2, "btn_up", QRect(90, 330, 56, 24), kButtonLook);
    btn_down = button(groupBox_2, "btn_down", QRect(160, 330, 56, 24), kButtonLook);
    btn_del = button(groupBox_2, "btn_del", QRect(230, 330, 56, 24), kButtonLook);

    // Page parameters.
    groupBox_3 = flow::groupBox(centralwidget, "groupBox_3", QRect(350, 430, 311, 81));
    label = new QLabel(groupBox_3);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(10, 45, 86, 24);
    spinBox_repeat = new QSpinBox(groupBox_3);
    spinBox_repeat->setObjectName(QStringLiteral("spinBox_repeat"));
    spinBox_repeat->setGeometry(100, 45, 88, 24);
    // Setting the range also lifts the spin box's initial 0 to 1, so the repeat count starts
    // valid.
    spinBox_repeat->setRange(1, 99);
    spinBox_repeat->setStyleSheet(kSpinLook);
    label_2 = new QLabel(groupBox_3);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(10, 80, 61, 24);
    // The rate label and its spin box are created but hidden. They begin at y 80 in a box 81
    // pixels high, so showing them needs a taller box as well.
    label_2->hide();
    doubleSpinBox_rate = new QDoubleSpinBox(groupBox_3);
    doubleSpinBox_rate->setObjectName(QStringLiteral("doubleSpinBox_rate"));
    doubleSpinBox_rate->setGeometry(100, 80, 88, 24);
    doubleSpinBox_rate->setDecimals(1);
    // Keeps the rate above zero; 0.1 is also the smallest step that one decimal place can show.
    doubleSpinBox_rate->setMinimum(0.1);
    doubleSpinBox_rate->setValue(1.0);
    doubleSpinBox_rate->setStyleSheet(kSpinLook);
    doubleSpinBox_rate->hide();

    // The small dials.
    scrollArea = new QScrollArea(centralwidget);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setGeometry(680, 40, 161, 641);
    // The contents keep the size set below instead of following the viewport, so code that needs
    // more room must resize them itself.
    scrollArea->setWidgetResizable(false);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setStyleSheet(QStringLiteral("QScrollArea{background-color:#e2f3f6;border:2px solid rgb(205,205,205);"
                                             "border-radius:8px;font-size:16px;}")
                              + kSlimScrollBar);
    scrollAreaWidgetContents = new QWidget;
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(0, 0, 153, 633);
    scrollAreaWidgetContents->setStyleSheet(QStringLiteral("background-color:#e2f3f6;"));
    // The contents were created without a parent; setWidget hands them to the scroll area, which
    // then deletes them.
    scrollArea->setWidget(scrollAreaWidgetContents);
    // Index i in motorDials holds the dial numbered i + 1. The loop gives each dial a size but
    // sets no position.
    for (int i = 0; i < kServos; ++i) {
        auto *dial = new duojiWidget(scrollAreaWidgetContents);
        dial->setNumber(i + 1);
        dial->resize(48, 96);
        motorDials << dial;
    }

    // The servo panel.
    groupBox_4 = flow::groupBox(centralwidget, "groupBox_4", QRect(990, 34, 340, 781));
    // One row per servo, in the same order as motorDials and lockBoxes: row r belongs to ID r + 1.
    tableWidget_motor = new QTableWidget(kServos, 4, groupBox_4);
    tableWidget_motor->setObjectName(QStringLiteral("tableWidget_motor"));
    tableWidget_motor->setGeometry(10, 40, 315, 371);
    tableWidget_motor->setStyleSheet(colouredTableLook(48));
    tableWidget_motor->setSelectionMode(QAbstractItemView::SingleSelection);
    tableWidget_motor->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Only the column of the 3D robot's angle gets a delegate of its own, as the other cells are
    // not editable.
    tableWidget_motor->setItemDelegateForColumn(2, new delegate2(tableWidget_motor));
    // The last column takes what is left beside the scroll bar, so its header is never cut.
    const int motorWidths[] = {40, 78, 86};
    // These three take 40 + 78 + 86 = 204 of the table's 315 pixels.
    for (int c = 0; c < 3; ++c)
        tableWidget_motor->setColumnWidth(c, motorWidths[c]);
    tableWidget_motor->horizontalHeader()->setStretchLastSection(true);
    const QString lockLook = QStringLiteral(
        "QCheckBox{spacing:5px;}QCheckBox::indicator{width:14px;height:14px;}"
        "QCheckBox::indicator:unchecked{image:url(:/checkbox_nol_14x14.png);}"
        "QCheckBox::indicator:unchecked:pressed{image:url(:/checkbox_pre_14x14.png);}"
        "QCheckBox::indicator:checked{image:url(:/checkbox_checked_nol_14x14.png);}");
    for (int r = 0; r < kServos; ++r) {
        // A cell widget is stretched to fill its cell, so the check box sits in a plain holder
        // where it can keep its own position. The table takes over the holder, and with it the
        // box.
        auto *holder = new QWidget;
        auto *box = new QCheckBox(holder);
        box->move(13, 8);
        box->setChecked(true);
        box->setStyleSheet(lockLook);
        tableWidget_motor->setCellWidget(r, 0, holder);
        // Plain pointers for access by row; they stay valid only as long as the table keeps its
        // cell widgets.
        lockBoxes << box;
        tableWidget_motor->setItem(r, 1, cell(QStringLiteral("ID%1").arg(r + 1), QColor(204, 204, 204),
                                              Qt::ItemIsSelectable | Qt::ItemIsEnabled));
        QTableWidgetItem *angle = cell(QStringLiteral("0.00"), QColor(181, 229, 238),
                                       Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
        // The cell carries a number beside its text, and both start at zero. Code that changes one
        // has to keep the other in step.
        angle->setData(Qt::UserRole, 0);
        tableWidget_motor->setItem(r, 2, angle);
        // Angle of the actual robot: empty until a value is written, and never editable by the
        // user.
        tableWidget_motor->setItem(r, 3, cell(QString(), QColor(255, 241, 236), Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    }

    // Made directly instead of with the helper, whose frame and title look is not wanted here.
    // Being a child of groupBox_4, it has its positions counted from that panel's corner.
    groupBox_5 = new QGroupBox(groupBox_4);
    groupBox_5->setObjectName(QStringLiteral("groupBox_5"));
    groupBox_5->setGeometry(20, 580, 351, 200);
    // Wider than the panel it sits in: it must not cover the panel's border.
    groupBox_5->setStyleSheet(QStringLiteral("QGroupBox{border:none;background-color:transparent;}"));
    angleDial = new TQDial(groupBox_5);
    angleDial->setObjectName(QStringLiteral("angleDial"));
    angleDial->setGeometry(58, 0, 132, 132);
    btn_reduceAngle = button(groupBox_5, "btn_reduceAngle", QRect(60, 140, 20, 24),
                             QStringLiteral("QPushButton{background-image:url(:/reduce_nol_20x24.png);"
                                            "background-color:transparent;border:none;}"
                                            "QPushButton:pressed{background-image:url(:/reduce_pre_20x24.png);}"));
    lineEdit_Angle = new QLineEdit(groupBox_5);
    lineEdit_Angle->setObjectName(QStringLiteral("lineEdit_Angle"));
    lineEdit_Angle->setGeometry(87, 140, 88, 24);
    lineEdit_Angle->setAlignment(Qt::AlignCenter);
    lineEdit_Angle->setText(QStringLiteral("0"));
    // Restricts what can be typed to the shared servo angle pattern. The line edit is the
    // validator's parent and deletes it.
    lineEdit_Angle->setValidator(new QRegExpValidator(QRegExp(servoAnglePattern()), lineEdit_Angle));
    btn_addAngle = button(groupBox_5, "btn_addAngle", QRect(182, 140, 20, 24),
                          QStringLiteral("QPushButton{background-image:url(:/add_nol_20x24.png);"
                                         "background-color:transparent;border:none;}"
                                         "QPushButton:pressed{background-image:url(:/add_pre_20x24.png);}"));
    // The switches are 24 pixels high and start at 20 and 44, so they touch and look like one
    // control of two halves.
    checkBox_torque = torqueBox(groupBox_5, "checkBox_torque", 20, "rgb(253,117,65)");
    checkBox_untorque = torqueBox(groupBox_5, "checkBox_untorque", 44, "rgb(0,175,204)");
    btn_min = button(groupBox_5, "btn_min", QRect(242, 80, 56, 24), kButtonLook);
    btn_zero = button(groupBox_5, "btn_zero", QRect(242, 110, 56, 24), kButtonLook);
    btn_max = button(groupBox_5, "btn_max", QRect(242, 140, 56, 24), kButtonLook);

    buttonGroup = new QButtonGroup(window);
    // Checking one switch clears the other, and a click on the checked one cannot clear it. The
    // group does not own the switches, and its own parent is the window.
    buttonGroup->setExclusive(true);
    buttonGroup->addButton(checkBox_torque);
    buttonGroup->addButton(checkBox_untorque);
    // An exclusive group starts with nothing checked; this gives it the one checked switch that it
    // then always keeps.
    checkBox_torque->setChecked(true);

    // The selection colour also where the style sheet leaves painting to the palette.
    for (QTableWidget *table : {tableWidget_action, tableWidget_motor}) {
        // A copy: the changed colours take effect only through setPalette. They repeat the
        // selection colours of colouredTableLook and have to be changed together with them.
        QPalette pal = table->palette();
        pal.setColor(QPalette::All, QPalette::Highlight, QColor(0x00, 0x98, 0xb3));
        pal.setColor(QPalette::All, QPalette::HighlightedText, Qt::white);
        table->setPalette(pal);
    }
    for (QTableWidget *table : {tableWidget_page, tableWidget_action, tableWidget_motor}) {
        // The tables carry their numbering in columns of their own, so Qt's row header would show
        // it twice.
        table->verticalHeader()->hide();
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // Comes last because retranslateUi uses nearly every widget made above, and an earlier call
    // would reach pointers not yet set.
    retranslateUi(window);
}

// Sets words only: the rows, values and selections of the tables stay as they are when the
// language changes. The source strings are also the lookup keys, so editing one here loses its
// translation until the catalogue is changed to match.
void Ui_editActionWindow::retranslateUi(QMainWindow *window)
{
    window->setWindowTitle(text("动作编辑器"));
    groupBox->setTitle(text("动作页组"));
    tableWidget_page->setHorizontalHeaderLabels({text("序号"), text("名称"), text("下一页"), text("退出页")});
    groupBox_2->setTitle(text("动作步骤"));
    tableWidget_action->setHorizontalHeaderLabels({text("步骤"), text("执行时间"), text("等待时间")});
    btn_add->setText(text("添加"));
    btn_up->setText(text("上移"));
    btn_down->setText(text("下移"));
    btn_del->setText(text("删除"));
    groupBox_3->setTitle(text("动作步骤页参数"));
    label->setText(text("重复次数 ："));
    label_2->setText(text("执行速率："));
    groupBox_4->setTitle(text("机器人姿态"));
    // The line breaks belong to the headings and fit the 48-pixel header chosen in setupUi; a
    // translation should keep to two lines.
    tableWidget_motor->setHorizontalHeaderLabels(
        {text("锁定"), text("舵机\nID"), text("3D机器人\n角度"), text("实际机器人\n角度")});
    // Goes through setTorqueText instead of setText, since the padding depends on the width of the
    // translated word.
    setTorqueText(checkBox_torque, text("开"));
    setTorqueText(checkBox_untorque, text("关"));
    checkBox_torque->setToolTip(text("打开扭矩"));
    checkBox_untorque->setToolTip(text("关闭扭矩"));
    btn_min->setText(text("最小"));
    btn_min->setToolTip(text("设置最小值"));
    btn_zero->setText(text("归零"));
    btn_zero->setToolTip(text("设置0"));
    btn_max->setText(text("最大"));
    btn_max->setToolTip(text("设置最大值"));
}

// Gathers the buttons and torque switches of the servo panel so that a caller can treat them as
// one set; the large dial and the angle field are not among them. Call it after setupUi. The
// pointers remain owned by the form's widgets.
QList<QWidget *> Ui_editActionWindow::servoControls() const
{
    return {btn_min, btn_max, checkBox_torque, checkBox_untorque, btn_zero, btn_addAngle, btn_reduceAngle};
}

} // namespace flow
