/*
 * Implements four step dialogs, for image, voice, colour and remote control, each editing its own
 * copy of a parameter record. setParam copies the record in and redraws the widgets, the slots
 * change the copy, OnOK reads the lists and fields into it and accepts, and getParam hands it out.
 * conditionType picks which of two overlapping widget sets is visible: 0 shows the variable choice
 * and the way to a condition, other values show the comparison. Since getParam reads the copy and
 * not the widgets, a choice made in a list reaches the caller only after OnOK.
 */
#include "flow/dialogs/ConditionFormDialogs.h"

#include "flow/core/RecognitionLabels.h"
#include "flow/core/VariableDatabase.h"
#include "flow/core/varDialog.h"
#include "flow/dialogs/DialogStyles.h"
#include "flow/dialogs/RangeValidators.h"

#include <QCoreApplication>
#include <QMap>
#include <QPainter>

namespace flow {

namespace {

// The right-hand variable of a remote comparison: integer or remote-control variables.
constexpr int kRemoteCompareMask = kIntegerVariable | kRemoteVariable;

// The list position equals the variable index, so the dialogs can store a list's currentIndex as
// the index and select by the same number. Sorting or filtering the names would break that.
QStringList variableNames(int flag)
{
    QStringList names;
    for (int i = 0; i < kVariablesPerType; ++i)
        names << variableDisplayName(flag, i);
    return names;
}

const QString kLabelStyle = QStringLiteral("font: 16px;");
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// A heading in 16-pixel type, as wide as its text, centred across the dialog at y 40.
QLabel *heading(QWidget *dialog, const QString &text)
{
    auto *label = new QLabel(text, dialog);
    QFont font = label->font();
    font.setPixelSize(16);
    label->setFont(font);
    const QSize size = QFontMetrics(font).size(0, text);
    // Centring uses the dialog's width at the moment of the call, so the dialog must have its size
    // by then. In a dialog 480 wide, a text 100 wide starts at (480 - 100) / 2 = 190.
    label->setGeometry((dialog->width() - size.width()) / 2, 40, size.width(), size.height());
    return label;
}

// The key of the first entry, in the table's order, whose id is id; empty for none.
QString keyOf(const QMap<QString, int> &table, int id)
{
    // The tables run from name to id, while the record stores the id, so the search goes through
    // the entries backwards from value to key.
    for (auto it = table.begin(); it != table.end(); ++it)
        if (it.value() == id)
            return it.key();
    return QString();
}

// Container for the image, voice and colour forms, with a fixed size that does not follow the
// dialog's. Widgets made later on the dialog itself, such as the heading, stack above it, since Qt
// puts a new child on top of its siblings.
QWidget *centralWidget(QWidget *dialog)
{
    auto *central = new QWidget(dialog);
    central->setObjectName(QStringLiteral("centralwidget"));
    central->setGeometry(0, 0, 481, 566);
    return central;
}

struct ColourRow
{
    int key;
    const char *name;
};

// QT_TRANSLATE_NOOP only marks the names for extraction and leaves the source text in place.
// colourTable translates them later, and its context string must match the one here or no
// translation is found.
const ColourRow kColours[] = {
    {0, QT_TRANSLATE_NOOP("flow::colordialog", "红")}, {1, QT_TRANSLATE_NOOP("flow::colordialog", "橙")},
    {2, QT_TRANSLATE_NOOP("flow::colordialog", "黄")}, {3, QT_TRANSLATE_NOOP("flow::colordialog", "绿")},
    {4, QT_TRANSLATE_NOOP("flow::colordialog", "青")}, {5, QT_TRANSLATE_NOOP("flow::colordialog", "蓝")},
    {6, QT_TRANSLATE_NOOP("flow::colordialog", "紫")}, {7, QT_TRANSLATE_NOOP("flow::colordialog", "白")},
    {8, QT_TRANSLATE_NOOP("flow::colordialog", "黑")},
};

// Filled, translated, on first use: by the first colour dialog or the first step that draws
// a colour's name, whichever comes first.
const QMap<int, QString> &colourTable()
{
    // QMap keeps its entries in key order, so values() lists the colours from 0 to 8. The names
    // keep the language of the first call, because a filled table is not built again.
    static QMap<int, QString> table;
    if (table.isEmpty())
        for (const ColourRow &row : kColours)
            table.insert(row.key, QCoreApplication::translate("flow::colordialog", row.name));
    return table;
}

} // namespace

// --- image --------------------------------------------------------------------------------

imageDialog::imageDialog(int typeId) : superdialog(typeId)
{
    setBackground(DialogBackground::Panel390);
    QWidget *central = centralWidget(this);
    m_selectVar = formLabel(central, "label_selectvar", QRect(22, 280, 121, 26), tr("变量："), kLabelStyle, kRight);
    m_variable = formCombo(central, "comboBox", QRect(149, 280, 140, 24), variableNames(kImageVariable));
    m_condition = formLabel(central, "label_condition", QRect(80, 200, 341, 26), tr("检测完成后进行："), kLabelStyle);
    m_varLabel = formLabel(central, "label_var", QRect(50, 250, 121, 26), tr("图像变量："), kLabelStyle, kRight);
    m_operate = formCombo(central, "comboBox_operate", QRect(190, 250, 101, 24),
                          {QStringLiteral("=="), QStringLiteral("!=")});
    m_toWhile = formButton(central, "btn_ToWhile", QRect(89, 230, 120, 30), tr("条件循环"));
    m_toIf = formButton(central, "btn_ToIF", QRect(259, 230, 120, 30), tr("条件判断"));
    m_label = formCombo(central, "comboBox_2", QRect(320, 250, 101, 24), cardLabelIds.keys());
    setupFrame();
    // The callback stores the port in the record at once: position 0 is port 2 and position 9 is
    // port 11. That is why OnOK does not read the port.
    m_ports = std::make_unique<PortBoxes>(this, 10, 2, 70, tr("端口%1"), [this](int position) {
        m_param.port = position + 2;
    });
    m_portCaption = heading(this, tr("选取图像端口"));
    // Called here so that a new dialog already shows just one widget set before any setParam. It
    // needs the lists and port boxes built above.
    showParam();
    connect(okButton(), &QPushButton::clicked, this, &imageDialog::OnOK);
    connect(m_toIf, &QPushButton::clicked, this, &imageDialog::OnToIf);
    connect(m_toWhile, &QPushButton::clicked, this, &imageDialog::OnToWhile);
}

void imageDialog::setParam(const imageParam *param)
{
    m_param = *param;
    showParam();
}

void imageDialog::getParam(imageParam *param) const
{
    *param = m_param;
}

// Redraws the whole form from m_param. The port is widened to 64 bits before 2 is taken off, so a
// port near the lowest int cannot overflow; port 5 ticks position 3.
void imageDialog::showParam()
{
    selectEntry(m_variable, m_param.VarIndex);
    selectComboText(m_operate, m_param.operation);
    // An id with no name in the table gives an empty key, and the list then keeps its present
    // entry.
    const QString key = keyOf(cardLabelIds, m_param.voiceIndex);
    if (!key.isEmpty())
        selectComboText(m_label, key);
    // Type 0 is the plain detection step, and the two buttons set 1 for the condition and 2 for
    // the loop. The sets share space on the panel, the buttons reaching from y 230 to 260 and the
    // comparison row starting at y 250, so one must be hidden while the other shows.
    const bool assignment = m_param.conditionType == 0;
    for (QWidget *widget : {static_cast<QWidget *>(m_selectVar), static_cast<QWidget *>(m_variable),
                            static_cast<QWidget *>(m_condition), static_cast<QWidget *>(m_toWhile),
                            static_cast<QWidget *>(m_toIf)})
        widget->setVisible(assignment);
    for (QWidget *widget : {static_cast<QWidget *>(m_varLabel), static_cast<QWidget *>(m_operate),
                            static_cast<QWidget *>(m_label)})
        widget->setVisible(!assignment);
    // A port outside 2 to 11 has no box: none is ticked.
    m_ports->tick(qint64(m_param.port) - 2);
}

// Changes only the dialog's copy and leaves the dialog open. The button disappears along with its
// set, so it takes a setParam with type 0 to bring the first form back.
void imageDialog::OnToIf()
{
    m_param.conditionType = 1;
    showParam();
}

void imageDialog::OnToWhile()
{
    m_param.conditionType = 2;
    showParam();
}

void imageDialog::OnOK()
{
    // The three lists are read whichever set is visible; the hidden ones still hold what showParam
    // selected. The label is turned back into its id by name, with 0 for a name the table lacks.
    m_param.operation = m_operate->currentText();
    m_param.VarIndex = m_variable->currentIndex();
    m_param.voiceIndex = cardLabelIds.value(m_label->currentText(), 0);
    accept();
}

// --- voice --------------------------------------------------------------------------------

voiceDialog::voiceDialog(int typeId) : superdialog(typeId)
{
    // Unlike the image and colour forms this one has no port grid, so its rows start near the top
    // of the panel.
    setBackground(DialogBackground::Panel286);
    QWidget *central = centralWidget(this);
    m_variable = formCombo(central, "comboBox", QRect(200, 60, 140, 24), variableNames(kVoiceVariable));
    m_selectVar = formLabel(central, "label_selectvar", QRect(73, 60, 121, 26), tr("变量："), kLabelStyle, kRight);
    m_varLabel = formLabel(central, "label_var", QRect(50, 100, 121, 26), tr("语音变量："), kLabelStyle, kRight);
    m_operate = formCombo(central, "comboBox_operate", QRect(190, 100, 101, 24),
                          {QStringLiteral("=="), QStringLiteral("!=")});
    m_command = formCombo(central, "comboBox_2", QRect(320, 100, 101, 24), voiceCommandIds.keys());
    m_toWhile = formButton(central, "btn_ToWhile", QRect(145, 160, 120, 30), tr("条件循环"));
    m_toIf = formButton(central, "btn_ToIF", QRect(250, 160, 120, 30), tr("条件判断"));
    m_condition = formLabel(central, "label_condition", QRect(145, 120, 261, 26), tr("检测完成后进行："), kLabelStyle);
    setupFrame();
    showParam();
    connect(okButton(), &QPushButton::clicked, this, &voiceDialog::OnOK);
    connect(m_toIf, &QPushButton::clicked, this, &voiceDialog::OnToIf);
    connect(m_toWhile, &QPushButton::clicked, this, &voiceDialog::OnToWhile);
}

void voiceDialog::setParam(voiceParam param)
{
    m_param = param;
    showParam();
}

void voiceDialog::getParam(voiceParam *param) const
{
    *param = m_param;
}

// Only the loop form is offered; a step in the if form (from a file) shows its comparison.
void voiceDialog::showParam()
{
    selectEntry(m_variable, m_param.VarIndex);
    selectComboText(m_operate, m_param.operation);
    const QString key = keyOf(voiceCommandIds, m_param.voiceIndex);
    if (!key.isEmpty())
        selectComboText(m_command, key);
    // The test is for 0 alone, so a record with any other type, even one the buttons never set, is
    // shown as a comparison.
    const bool assignment = m_param.conditionType == 0;
    for (QWidget *widget : {static_cast<QWidget *>(m_selectVar), static_cast<QWidget *>(m_variable),
                            static_cast<QWidget *>(m_condition), static_cast<QWidget *>(m_toWhile)})
        widget->setVisible(assignment);
    for (QWidget *widget : {static_cast<QWidget *>(m_varLabel), static_cast<QWidget *>(m_operate),
                            static_cast<QWidget *>(m_command)})
        widget->setVisible(!assignment);
    // The loops above leave this button out, so it is hidden on its own. It would also cover part
    // of the loop button, which ends at x 145 + 120 = 265 while this one starts at 250.
    m_toIf->hide();
}

void voiceDialog::OnToIf()
{
    m_param.conditionType = 1;
    showParam();
}

void voiceDialog::OnToWhile()
{
    m_param.conditionType = 2;
    showParam();
}

void voiceDialog::OnOK()
{
    m_param.operation = m_operate->currentText();
    m_param.VarIndex = m_variable->currentIndex();
    // The list was filled from the keys of this same table, so the name shown leads back to its
    // id; 0 is the fallback for a name not found.
    m_param.voiceIndex = voiceCommandIds.value(m_command->currentText(), 0);
    accept();
}

// --- colour -------------------------------------------------------------------------------

QString colordialog::colorName(int key)
{
    // A key outside 0 to 8 gives an empty string, QMap's default for a missing entry.
    return colourTable().value(key);
}

colordialog::colordialog(int typeId) : superdialog(typeId)
{
    setBackground(DialogBackground::Panel390);
    QWidget *central = centralWidget(this);
    m_condition = formLabel(central, "label_condition", QRect(80, 200, 341, 26), tr("检测完成后进行："),
                            kLabelStyle, Qt::AlignLeft | Qt::AlignVCenter);
    m_toWhile = formButton(central, "btn_ToWhile", QRect(89, 230, 120, 30), tr("条件循环"));
    m_toIf = formButton(central, "btn_ToIF", QRect(259, 230, 120, 30), tr("条件判断"));
    m_selectVar = formLabel(central, "label_selectvar", QRect(22, 280, 121, 26), tr("变量："), kLabelStyle, kRight);
    m_variable = formCombo(central, "comboBox", QRect(149, 280, 140, 24), variableNames(kColourVariable));
    m_varLabel = formLabel(central, "label_var", QRect(50, 250, 121, 26), tr("颜色变量："), kLabelStyle, kRight);
    m_operate = formCombo(central, "comboBox_operate", QRect(190, 250, 101, 24),
                          {QStringLiteral("=="), QStringLiteral("!=")});
    m_colour = formCombo(central, "comboBox_2", QRect(320, 250, 101, 24));
    colourTable();
    setupFrame();
    m_ports = std::make_unique<PortBoxes>(this, 10, 2, 70, tr("端口%1"), [this](int position) {
        m_param.port = position + 2;
    });
    m_heading = heading(this, tr("选取颜色端口"));
    // The list has to be filled before showParam runs, because the colour is selected there by its
    // text.
    m_colour->addItems(colourTable().values());
    showParam();
    connect(okButton(), &QPushButton::clicked, this, &colordialog::OnOK);
    connect(m_toIf, &QPushButton::clicked, this, &colordialog::OnToIf);
    connect(m_toWhile, &QPushButton::clicked, this, &colordialog::OnToWhile);
}

void colordialog::setParam(const colorParam &param)
{
    m_param = param;
    showParam();
}

void colordialog::getParam(colorParam &param) const
{
    param = m_param;
}

void colordialog::showParam()
{
    selectEntry(m_variable, m_param.VarIndex);
    selectComboText(m_operate, m_param.operation);
    selectComboText(m_colour, colorName(m_param.colorIndex));
    const bool assignment = m_param.conditionType == 0;
    for (QWidget *widget : {static_cast<QWidget *>(m_condition), static_cast<QWidget *>(m_toWhile),
                            static_cast<QWidget *>(m_toIf), static_cast<QWidget *>(m_selectVar),
                            static_cast<QWidget *>(m_variable)})
        widget->setVisible(assignment);
    for (QWidget *widget : {static_cast<QWidget *>(m_varLabel), static_cast<QWidget *>(m_operate),
                            static_cast<QWidget *>(m_colour)})
        widget->setVisible(!assignment);
    // A port outside 2 to 11 has no box: none is ticked.
    m_ports->tick(qint64(m_param.port) - 2);
}

void colordialog::OnToIf()
{
    m_param.conditionType = 1;
    showParam();
}

void colordialog::OnToWhile()
{
    m_param.conditionType = 2;
    showParam();
}

void colordialog::OnOK()
{
    m_param.operation = m_operate->currentText();
    m_param.VarIndex = m_variable->currentIndex();
    // 0 stands unless the shown text is found. The same table filled the list, so both sides of
    // the comparison are in the same language; picking the fourth entry gives key 3.
    m_param.colorIndex = 0;
    const QMap<int, QString> &table = colourTable();
    for (auto it = table.begin(); it != table.end(); ++it)
        if (it.value() == m_colour->currentText()) {
            m_param.colorIndex = it.key();
            break;
        }
    // The name is stored as shown, in the interface language, whereas colorIndex does not depend
    // on the language.
    m_param.colorName = m_colour->currentText();
    accept();
}

// --- remote control -----------------------------------------------------------------------

namespace {

// Bit i's box over the remote's picture: the left cross, the right cross, the row above.
const QPoint kButtonBoxes[12] = {
    {143, 237}, {67, 314},  {143, 386}, {221, 314}, {376, 237}, {451, 314},
    {376, 386}, {300, 314}, {186, 181}, {236, 181}, {286, 181}, {336, 181},
};

// The second image applies only while the field is enabled, so in variable mode, when it is
// disabled, hovering does not make it look editable.
QString maskFieldStyle()
{
    return QStringLiteral("QLineEdit{border:none;border-image:url(:/shuzhishurukuang-chushi-shen.png);}"
                          "QLineEdit:enabled:hover,QLineEdit:enabled:focus{"
                          "border-image:url(:/shuzhishurukuang-shuruzhuangtai-shen.png);}");
}

} // namespace

telecontrollerDialog::telecontrollerDialog(int typeId) : superdialog(typeId)
{
    setBackground(DialogBackground::Panel390);
    m_label = formLabel(this, "label", QRect(33, 80, 111, 26), tr("变量："), kLabelStyle, kRight);
    m_variable = formCombo(this, "comboBox", QRect(150, 80, 140, 24), variableNames(kRemoteVariable));
    m_label3 = formLabel(this, "label_3", QRect(90, 150, 341, 26), tr("检测完成后进行："), kLabelStyle);
    m_toWhile = formButton(this, "btn_ToWhile", QRect(90, 220, 120, 30), tr("条件循环"));
    m_toIf = formButton(this, "btn_ToIF", QRect(260, 220, 120, 30), tr("条件判断"));
    m_label2 = formLabel(this, "label_2", QRect(61, 101, 111, 24), tr("遥控变量"), kLabelStyle);
    m_operate = formCombo(this, "comboBox_operate", QRect(190, 101, 101, 24),
                          {QStringLiteral("=="), QStringLiteral("!=")});
    m_mask = new QLineEdit(this);
    m_mask->setObjectName(QStringLiteral("lineEdit_RVar"));
    m_mask->setGeometry(310, 100, 140, 24);
    m_mask->setStyleSheet(maskFieldStyle());
    m_useVariable = new QCheckBox(tr("引用变量"), this);
    m_useVariable->setObjectName(QStringLiteral("checkBox_RVar"));
    m_useVariable->setGeometry(310, 130, 141, 24);
    setupFrame();
    // The order matters: a box's place in m_buttons is its bit number, which updateForm and
    // OnControlBtns rely on. The slot hangs on clicked, which setChecked does not emit, so
    // updateForm can tick boxes without rewriting the mask field.
    for (const QPoint &at : kButtonBoxes) {
        auto *box = new QCheckBox(this);
        box->setGeometry(at.x(), at.y(), 20, 20);
        box->setStyleSheet(checkBoxStyleSheet());
        connect(box, &QCheckBox::clicked, this, &telecontrollerDialog::OnControlBtns);
        m_buttons.append(box);
    }
    // Must follow the loop above, since it shows or hides each box and sets its tick.
    updateForm();
    m_mask->setValidator(new RangeIntValidator(this));
    m_useVariable->setStyleSheet(checkBoxStyleSheet());
    connect(m_toIf, &QPushButton::clicked, this, &telecontrollerDialog::OnToIF);
    connect(m_toWhile, &QPushButton::clicked, this, &telecontrollerDialog::OnToWhile);
    connect(m_useVariable, &QCheckBox::clicked, this, &telecontrollerDialog::OnRightVar);
    connect(okButton(), &QPushButton::clicked, this, &telecontrollerDialog::OnOK);
}

telecontrollerDialog::~telecontrollerDialog()
{
    // The boxes are also children of the dialog. This causes no double delete, because a QObject
    // removes itself from its parent as it is destroyed, and the base destructor deletes only the
    // children that remain.
    qDeleteAll(m_buttons);
}

void telecontrollerDialog::setParam(const telecontrollerParam &param)
{
    m_param = param;
    updateForm();
}

void telecontrollerDialog::getParam(telecontrollerParam *param) const
{
    *param = m_param;
}

void telecontrollerDialog::updateForm()
{
    const bool assignment = m_param.conditionType == 0;
    // The two forms use different panels, so the background is set on each redraw and the frame is
    // set up again after it.
    setBackground(assignment ? DialogBackground::Panel390 : DialogBackground::Wide534);
    setupFrame();
    selectEntry(m_variable, m_param.index);
    selectComboText(m_operate, m_param.operation);
    // In variable mode the field shows the variable's name and is disabled below, so the name
    // cannot be typed over. Otherwise it shows the button mask as a decimal number.
    m_mask->setText(m_param.bVar ? variableDisplayName(m_param.rtype, m_param.varIndex)
                                 : QString::number(m_param.value));
    m_useVariable->setChecked(m_param.bVar);
    m_mask->setEnabled(!m_param.bVar);
    for (QWidget *widget : {static_cast<QWidget *>(m_label), static_cast<QWidget *>(m_variable),
                            static_cast<QWidget *>(m_label3), static_cast<QWidget *>(m_toIf),
                            static_cast<QWidget *>(m_toWhile)})
        widget->setVisible(assignment);
    for (QWidget *widget : {static_cast<QWidget *>(m_label2), static_cast<QWidget *>(m_operate),
                            static_cast<QWidget *>(m_mask), static_cast<QWidget *>(m_useVariable)})
        widget->setVisible(!assignment);
    for (int bit = 0; bit < m_buttons.size(); ++bit) {
        QCheckBox *box = m_buttons.at(bit);
        box->setVisible(!assignment);
        box->setEnabled(!m_param.bVar);
        // A box is ticked when its bit is set: value 5 is 1 + 4 and ticks boxes 0 and 2. In
        // variable mode there is no number to show, so the boxes keep their ticks and are only
        // disabled.
        if (!m_param.bVar)
            box->setChecked(m_param.value & (1 << bit));
    }
    // paintEvent draws the remote's picture depending on conditionType, so a change of form needs
    // a repaint.
    update();
}

void telecontrollerDialog::OnToIF()
{
    m_param.conditionType = 1;
    updateForm();
}

void telecontrollerDialog::OnToWhile()
{
    m_param.conditionType = 2;
    updateForm();
}

void telecontrollerDialog::OnControlBtns()
{
    // The number is rebuilt from the boxes on each click rather than toggled bit by bit: boxes 0
    // and 3 give 1 + 8 = 9. Only the text field changes here; the record takes the number in OnOK.
    int mask = 0;
    for (int bit = 0; bit < m_buttons.size(); ++bit)
        if (m_buttons.at(bit)->isChecked())
            mask |= 1 << bit;
    m_mask->setText(QString::number(mask));
}

void telecontrollerDialog::OnRightVar()
{
    // clicked arrives after the box has changed, so isChecked already tells the new state.
    if (m_useVariable->isChecked()) {
        varDialog chooser(nullptr, 0, 1, kUsualVariableMask);
        chooser.setSelection(m_param.varIndex, m_param.rtype, kRemoteCompareMask, inSubProgram());
        // The record's variable changes only when the chooser is accepted. A cancel unticks the
        // box, and the test further down then puts the number back, just as when the user unticks
        // it.
        if (chooser.exec() == QDialog::Accepted) {
            chooser.getSelection(&m_param.varIndex, &m_param.rtype);
            m_mask->setText(variableDisplayName(m_param.rtype, m_param.varIndex));
        } else {
            m_useVariable->setChecked(false);
        }
    }
    if (!m_useVariable->isChecked())
        m_mask->setText(QString::number(m_param.value));
    m_mask->setEnabled(!m_useVariable->isChecked());
    m_param.bVar = m_useVariable->isChecked();
    for (QCheckBox *box : m_buttons)
        box->setEnabled(!m_param.bVar);
}

void telecontrollerDialog::OnOK()
{
    m_param.index = m_variable->currentIndex();
    m_param.operation = m_operate->currentText();
    // In variable mode the field holds a name, and toInt gives 0 for text that is not a number;
    // the right-hand side is then given by rtype and varIndex.
    m_param.value = m_mask->text().toInt();
    m_param.bVar = m_useVariable->isChecked();
    accept();
}

void telecontrollerDialog::paintEvent(QPaintEvent *event)
{
    // The base paints first so that the picture lies over its background, and the child boxes are
    // drawn after that, on top. Both have fixed positions: the first box, at (143, 237), lies 82
    // right of and 62 below the picture's corner at (61, 175), so moving the picture means moving
    // kButtonBoxes too.
    superdialog::paintEvent(event);
    if (m_param.conditionType != 0) {
        QPainter painter(this);
        painter.drawPixmap(61, 175, QPixmap(QStringLiteral(":/yaokongqi.png")));
    }
}

} // namespace flow
