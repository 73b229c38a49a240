/*
 * Builds the two device step dialogs and moves their parameters between the caller and the
 * widgets. Each dialog keeps its own copy: setParam fills it and shows it, and getParam hands it
 * back. OnOK reads the widgets into that copy before accepting, so getParam gives the edited state
 * only after OK. In the digit tube dialog a chosen variable enters the copy at once, while the
 * mode, the port and typed numbers wait for OK.
 */
#include "flow/dialogs/DeviceDialogs.h"

#include "flow/core/VariableDatabase.h"
#include "flow/core/varDialog.h"
#include "flow/dialogs/DialogStyles.h"
#include "flow/dialogs/FormWidgets.h"
#include "flow/dialogs/RangeValidators.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace flow {

namespace {

// The row is the port minus 2, so port 2 is row 0 and port 11 is row 9; the dialogs hold and
// exchange the row. A free function has no tr(), so the caller passes the class name under which
// the translations are looked up.
QStringList portEntries(const char *context)
{
    QStringList entries;
    for (int port = 2; port <= 11; ++port)
        entries << QCoreApplication::translate(context, "端口%1").arg(port);
    return entries;
}

// The hover and focus picture is bound to enabled fields, so a field locked by its mode or by a
// variable does not react to the mouse.
QString fieldStyle()
{
    return QStringLiteral("QLineEdit{border:none;border-image:url(:/chengxuming-nol-140x24.png);}"
                          "QLineEdit:enabled:hover,QLineEdit:enabled:focus{"
                          "border-image:url(:/chengxuming-pre-140x24.png);}");
}

} // namespace

// --- colour LED ---------------------------------------------------------------------------

customColodDialog::customColodDialog()
{
    // A desktop theme's own colour dialog cannot be embedded.
    setOption(QColorDialog::DontUseNativeDialog, true);
}

// The base class is not called, so QDialog's own key handling does not run, and an accepted event
// is not passed on to the parent widget.
void customColodDialog::keyPressEvent(QKeyEvent *event)
{
    event->accept();
}

colorledDialog::colorledDialog(int typeId) : superdialog(typeId)
{
    setBackground(DialogBackground::Wide534);
    m_port = formCombo(this, "comboBox", QRect(240, 50, 140, 24));
    formLabel(this, "label", QRect(83, 50, 151, 21), tr("端口："), QStringLiteral("font:16px;"),
              Qt::AlignRight | Qt::AlignVCenter);
    // Qt::Widget replaces the picker's window flag, which makes it an ordinary child area instead
    // of a separate window.
    m_picker.setParent(this, Qt::Widget);
    // The step dialog's own OK button takes the colour, so the picker needs no buttons.
    m_picker.setOption(QColorDialog::NoButtons, true);
    // The picker's own texts are longer in some languages: a smaller font keeps it inside the
    // panel, clear of OK and Cancel.
    QFont small = m_picker.font();
    small.setPixelSize(11);
    m_picker.setFont(small);
    m_picker.move(10, 80);
    m_picker.resize(520, 370);
    // Changing a widget's parent hides it, so it has to be shown again explicitly.
    m_picker.show();
    setupFrame();
    m_port->addItems(portEntries("flow::colorledDialog"));
    m_picker.setCurrentColor(m_color);
    m_port->setCurrentIndex(m_index);
    connect(okButton(), &QPushButton::clicked, this, &colorledDialog::OnOK);
}

// The picker is a member: it leaves the children before the dialog deletes them.
colorledDialog::~colorledDialog()
{
    m_picker.setParent(nullptr);
}

// Keeps the values as well as showing them, so getParam returns them unchanged until OnOK replaces
// them.
void colorledDialog::setParam(const QColor &colour, int index)
{
    m_color = colour;
    m_index = index;
    m_picker.setCurrentColor(colour);
    selectEntry(m_port, index);
}

void colorledDialog::getParam(QColor *colour, int *index) const
{
    *colour = m_color;
    *index = m_index;
}

void colorledDialog::OnOK()
{
    m_color = m_picker.currentColor();
    // The row is stored, not the port number: port 5 is kept as 3.
    m_index = m_port->currentIndex();
    accept();
}

// --- digit tube ---------------------------------------------------------------------------

nixietubeDialog::nixietubeDialog(int typeId) : superdialog(typeId)
{
    setBackground(DialogBackground::Panel390);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // Both helpers give the dialog as parent, so it owns and deletes the widgets they make.
    auto box = [this](const char *name, const QRect &geometry, const QString &text) {
        auto *check = new QCheckBox(text, this);
        check->setObjectName(QLatin1String(name));
        check->setGeometry(geometry);
        check->setStyleSheet(checkBoxStyleSheet());
        return check;
    };
    auto field = [this](const char *name, const QRect &geometry) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setGeometry(geometry);
        edit->setStyleSheet(fieldStyle());
        edit->setMaxLength(6);
        return edit;
    };
    const QString labelStyle = QStringLiteral("font:14px;");
    // The mode boxes reach up to their fields, so that their words and colons show whole; the
    // box to turn the display off and the port caption stand in line with them.
    QCheckBox *display = box("checkBox_display", QRect(40, 101, 99, 24), tr("显示模式："));
    m_fields[0] = field("lineEdit", QRect(140, 100, 140, 24));
    formLabel(this, "label_5", QRect(135, 130, 121, 24), tr("引用变量"), labelStyle, right);
    m_varBoxes[0] = box("checkBox_var1", QRect(260, 130, 24, 24), QString());
    QCheckBox *match = box("checkBox_match", QRect(40, 169, 99, 24), tr("比赛模式："));
    m_fields[1] = field("lineEdit_2", QRect(140, 169, 140, 24));
    formLabel(this, "label", QRect(285, 170, 24, 24), QString(),
              QStringLiteral("background-image: url(:/maohao-3x10.png);"
                                  "background-repeat: no-repeat; background-position: center;"));
    m_fields[2] = field("lineEdit_3", QRect(310, 169, 140, 24));
    formLabel(this, "label_3", QRect(135, 205, 121, 24), tr("引用变量"), labelStyle, right);
    m_varBoxes[1] = box("checkBox_var2", QRect(260, 205, 24, 24), QString());
    formLabel(this, "label_4", QRect(305, 205, 111, 24), tr("引用变量"), labelStyle, right);
    m_varBoxes[2] = box("checkBox_var3", QRect(420, 205, 24, 24), QString());
    QCheckBox *close = box("checkBox_close", QRect(40, 230, 181, 24), tr("关闭显示："));
    formLabel(this, "label_2", QRect(40, 270, 151, 21), tr("端口："), QStringLiteral("font:16px;"),
              Qt::AlignLeft | Qt::AlignVCenter);
    m_port = formCombo(this, "comboBox", QRect(140, 270, 140, 24), portEntries("flow::nixietubeDialog"));
    // The button ids are the values of m_param.mode, so checkedId() can be stored in OnOK without
    // conversion.
    m_modes.addButton(display, 1);
    m_modes.addButton(match, 2);
    m_modes.addButton(close, 3);
    // Exclusive check boxes behave like radio buttons: ticking one unticks the others, and a click
    // cannot untick the ticked one.
    m_modes.setExclusive(true);
    // The single number may have four digits, each score two.
    m_fields[0]->setValidator(new RangeIntValidator(0, 9999, this));
    m_fields[1]->setValidator(new RangeIntValidator(0, 99, this));
    m_fields[2]->setValidator(new RangeIntValidator(0, 99, this));
    setupFrame();
    showParam();
    connect(okButton(), &QPushButton::clicked, this, &nixietubeDialog::OnOK);
    // All these boxes use clicked, which setChecked does not emit. showParam can therefore tick
    // them without running the mode change or opening the variable chooser.
    for (QAbstractButton *mode : m_modes.buttons())
        connect(mode, &QAbstractButton::clicked, this, &nixietubeDialog::OnModeChange);
    connect(m_varBoxes[0], &QCheckBox::clicked, this, &nixietubeDialog::OnVar1);
    connect(m_varBoxes[1], &QCheckBox::clicked, this, &nixietubeDialog::OnVar2);
    connect(m_varBoxes[2], &QCheckBox::clicked, this, &nixietubeDialog::OnVar3);
}

// Gives pointers into m_param, so one piece of code serves all three values and whatever is
// written through them changes the held parameters directly. 0 is the shown number, 1 the left
// score; any other value means the right score.
nixietubeDialog::Value nixietubeDialog::value(int which)
{
    switch (which) {
    case 0:
        return {&m_param.displayValue, &m_param.displayType, &m_param.displayIndex, &m_param.bVar1};
    case 1:
        return {&m_param.matchValue1, &m_param.matchType1, &m_param.matchIndex1, &m_param.bVar2};
    default:
        return {&m_param.matchValue2, &m_param.matchType2, &m_param.matchIndex2, &m_param.bVar3};
    }
}

void nixietubeDialog::setParam(const nixietubeParam &param, int index)
{
    m_param = param;
    m_index = index;
    showParam();
}

void nixietubeDialog::getParam(nixietubeParam *param, int *index) const
{
    *param = m_param;
    *index = m_index;
}

// A mode outside 1 to 3 leaves every mode box unticked.
void nixietubeDialog::showParam()
{
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
    // boxes are set one by one and restored afterwards.
    m_modes.setExclusive(false);
    for (int mode = 1; mode <= 3; ++mode)
        m_modes.button(mode)->setChecked(m_param.mode == mode);
    m_modes.setExclusive(true);
    // Mode 1 uses the first value alone, mode 2 uses both scores, and mode 3 uses none.
    showValue(0, m_param.mode == 1);
    showValue(1, m_param.mode == 2);
    showValue(2, m_param.mode == 2);
    selectEntry(m_port, m_index);
}

// Shows the variable's name or the number, whichever the flag selects. The field can be edited
// only when its mode is on and it holds a number, since a name is not text to type over.
void nixietubeDialog::showValue(int which, bool modeOn)
{
    const Value v = value(which);
    m_varBoxes[which]->setChecked(*v.flag);
    m_varBoxes[which]->setEnabled(modeOn);
    m_fields[which]->setText(*v.flag ? variableDisplayName(*v.type, *v.index)
                                     : QString::number(heldToRange(m_fields[which], *v.constant)));
    m_fields[which]->setEnabled(modeOn && !*v.flag);
}

// Changes only what is enabled; texts and chosen variables of the other modes stay. In mode 2, for
// example, fields 1 and 2 follow their variable boxes while field 0 and its box are locked.
void nixietubeDialog::OnModeChange()
{
    const int mode = m_modes.checkedId();
    for (int which = 0; which < 3; ++which) {
        const bool modeOn = which == 0 ? mode == 1 : mode == 2;
        m_varBoxes[which]->setEnabled(modeOn);
        m_fields[which]->setEnabled(modeOn && !m_varBoxes[which]->isChecked());
    }
}

// Runs after the click has already changed the box. Ticking it opens the chooser; unticking it, or
// cancelling the chooser, returns the value to a number.
void nixietubeDialog::chooseVariable(int which)
{
    const Value v = value(which);
    varDialog chooser(nullptr, 0, 1, kUsualVariableMask);
    if (m_varBoxes[which]->isChecked() && chooser.exec() == QDialog::Accepted) {
        // The chooser writes the index and type straight into m_param, and the name shown next is
        // looked up from them.
        chooser.getSelection(v.index, v.type);
        *v.flag = true;
        m_fields[which]->setText(variableDisplayName(*v.type, *v.index));
        m_fields[which]->setEnabled(false);
        return;
    }
    *v.flag = false;
    m_varBoxes[which]->setChecked(false);
    // Typed digits reach m_param only in OnOK, so the number shown here is the one held since the
    // last setParam or OK.
    m_fields[which]->setText(QString::number(heldToRange(m_fields[which], *v.constant)));
    // No mode test is needed: the box can be clicked only while its mode is on.
    m_fields[which]->setEnabled(true);
}

void nixietubeDialog::OnVar1()
{
    chooseVariable(0);
}
void nixietubeDialog::OnVar2()
{
    chooseVariable(1);
}
void nixietubeDialog::OnVar3()
{
    chooseVariable(2);
}

void nixietubeDialog::OnOK()
{
    m_param.mode = m_modes.checkedId();
    for (int which = 0; which < 3; ++which) {
        const Value v = value(which);
        // With a variable chosen the field holds a name, which toInt() would turn into 0, so the
        // earlier constant is kept. An empty number field does give 0.
        if (!*v.flag)
            *v.constant = m_fields[which]->text().toInt();
    }
    m_index = m_port->currentIndex();
    accept();
}

} // namespace flow
