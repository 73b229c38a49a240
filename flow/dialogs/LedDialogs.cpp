/*
 * Shows the settings of the LED matrix steps in dialogs and hands them back as numbers or rows.
 * Each dialog's constructor builds the fixed form and wires OK straight to accept(); a caller
 * fills the dialog with setParam and reads it after OK, through getParam or, for screenDialog,
 * from the editor. The lists work in positions, so stored numbers are shifted on the way in and
 * back on the way out: port numbers by 2, emoticons and the switch-off type by 1. LedSymbolDialog
 * lays two pages over each other and takes its type from the one shown.
 */
#include "flow/dialogs/LedDialogs.h"

#include "flow/led/LedMatrixEditor.h"
#include "flow/led/LedSymbolPicker.h"
#include "flow/dialogs/FormWidgets.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>

namespace flow {

namespace {

// A place in this table is an emoticon's number less 1, so a new order would change the emoticon a
// number names. The macro only marks the text; the translation happens in initLedEmoticonNames().
const char *const kEmoticonSources[kLedEmoticonCount] = {
    QT_TRANSLATE_NOOP("QObject", "大眼睛"), QT_TRANSLATE_NOOP("QObject", "微笑"),
    QT_TRANSLATE_NOOP("QObject", "悲伤"),   QT_TRANSLATE_NOOP("QObject", "调皮"),
    QT_TRANSLATE_NOOP("QObject", "惊讶"),   QT_TRANSLATE_NOOP("QObject", "发怒"),
    QT_TRANSLATE_NOOP("QObject", "流泪"),   QT_TRANSLATE_NOOP("QObject", "贪财"),
    QT_TRANSLATE_NOOP("QObject", "心动"),   QT_TRANSLATE_NOOP("QObject", "愤怒"),
    QT_TRANSLATE_NOOP("QObject", "晕"),     QT_TRANSLATE_NOOP("QObject", "冷酷"),
};

QStringList &emoticonNameList()
{
    static QStringList names;
    return names;
}

const QFont arial12()
{
    return QFont(QStringLiteral("Arial"), 12);
}

// The Arial captions: a translation wider than the caption's place is written smaller.
void setCaptionFont(QLabel *label)
{
    // Runs after formLabel() has set the geometry, since width() is the measure. The callers give
    // the label an empty style sheet, because a font in a sheet would win over setFont(). The size
    // falls a point at a time from 12 and stops at 7 whether or not the text fits.
    QFont font = arial12();
    while (font.pointSize() > 7 && QFontMetrics(font).horizontalAdvance(label->text()) > label->width())
        font.setPointSize(font.pointSize() - 1);
    label->setFont(font);
}

QStringList plainPortNames()
{
    // Position p holds port p + 2; LedSymbolDialog relies on this when it shifts ports by 2.
    QStringList names;
    for (int port = 2; port <= 11; ++port)
        names << QString::number(port);
    return names;
}

// The sheets show their style sheet's background picture only when painted through the style.
void paintStyledBackground(QWidget *widget)
{
    QStyleOption option;
    option.initFrom(widget);
    QPainter painter(widget);
    widget->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, widget);
}

} // namespace

const QStringList &ledEmoticonNames()
{
    return emoticonNameList();
}

void initLedEmoticonNames()
{
    QStringList &names = emoticonNameList();
    // The names keep the language of the first call; a translator installed later does not change
    // them.
    if (!names.isEmpty())
        return;
    for (const char *source : kEmoticonSources)
        names << QCoreApplication::translate("QObject", source);
}

QStringList eyePortNames()
{
    QStringList names;
    for (int port = 2; port <= 11; ++port)
        names << QCoreApplication::translate("QObject", "端口%1").arg(port);
    return names;
}

// --- switching off ----------------------------------------------------------------------------

LedCloseDialog::LedCloseDialog(int typeId) : superdialog(typeId)
{
    setBackground(DialogBackground::Panel390);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    setCaptionFont(formLabel(this, "label", QRect(29, 100, 131, 21), tr("类别："), QString(), right));
    // The order counts: entry 0 is type 1 and entry 1 is type 2, and
    // onCloseTypeCurrentIndexChanged() takes entry 0 as both eyes.
    m_closeType = formCombo(this, "closeType", QRect(160, 100, 161, 21),
                            {QCoreApplication::translate("QObject", "关闭表情"),
                             QCoreApplication::translate("QObject", "关闭LED阵列")});
    m_leftLabel = formLabel(this, "LEyeLabel", QRect(19, 170, 141, 20), tr("左眼端口："), QString(), right);
    setCaptionFont(m_leftLabel);
    m_rightLabel = formLabel(this, "REyeLabel", QRect(9, 230, 151, 20), tr("右眼端口："), QString(), right);
    setCaptionFont(m_rightLabel);
    m_right = formCombo(this, "comboBox_right", QRect(160, 230, 140, 24), eyePortNames());
    m_left = formCombo(this, "comboBox_left", QRect(160, 170, 140, 24), eyePortNames());
    setupFrame();
    // Connected when every widget the slot touches exists. No first call is needed: the new list
    // stands at entry 0 and the labels are already written for both eyes.
    connect(m_closeType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LedCloseDialog::onCloseTypeCurrentIndexChanged);
    connect(okButton(), &QPushButton::clicked, this, &QDialog::accept);
}

void LedCloseDialog::setParam(int type, int leftPort, int rightPort)
{
    // A change of entry runs the slot, which shows or hides the right eye. Port 7 selects position
    // 5 below; port 15 has no entry, so the first one, port 2, is shown and getParam would return
    // it.
    selectEntry(m_closeType, qint64(type) - 1);
    selectEntry(m_left, qint64(leftPort) - 2);
    selectEntry(m_right, qint64(rightPort) - 2);
}

void LedCloseDialog::getParam(int *type, int *leftPort, int *rightPort) const
{
    *type = m_closeType->currentIndex() + 1;
    *leftPort = m_left->currentIndex() + 2;
    *rightPort = m_right->currentIndex() + 2;
}

// Return leaves the dialog open: only the OK button accepts.
screenDialog::screenDialog(int typeId) : superdialog(typeId)
{
    setObjectName(QStringLiteral("screenDialog"));
    // The taller panel drawn to the dialog's own, smaller size: its border and rounded corners
    // stay whole.
    setBackground(DialogBackground::Panel452, QSize(471, 372));
    m_editor = new LedMatrixEditor(this);
    m_editor->drawer()->setBackgroundColor(QColor(0, 0, 0, 0));
    // Under the title bar, right of the step's icon, above OK and Cancel.
    m_editor->setGeometry(width() / 2 - 120, 40, 240, 240);
    setupFrame();
    connect(okButton(), &QPushButton::clicked, this, &screenDialog::accept);
}

void screenDialog::setParam(const QString &rows)
{
    m_editor->setHexString(rows);
    m_editor->update();
}

// Empty, so a call of this slot does not close the dialog; the constructor connects OK to accept()
// instead.
void screenDialog::OnOK() {}

void LedCloseDialog::OnOK() {}

void LedCloseDialog::onCloseTypeCurrentIndexChanged(int index)
{
    // For a single matrix the left list serves as its port and only its caption changes; the
    // hidden right list keeps its selection, and getParam still reports it.
    const bool bothEyes = index == 0;
    m_leftLabel->setText(bothEyes ? tr("左眼端口：") : tr("端口："));
    m_rightLabel->setVisible(bothEyes);
    m_right->setVisible(bothEyes);
}

// --- emoticon ---------------------------------------------------------------------------------

LedEmoticonDialog::LedEmoticonDialog(int typeId) : superdialog(typeId)
{
    setBackground(DialogBackground::Panel390);
    // Has to come before the emoticon list, which takes over the names when it is made.
    initLedEmoticonNames();
    setCaptionFont(formLabel(this, "emoLabel", QRect(80, 98, 121, 21), tr("LED阵列表情："), QString()));
    m_emoticon = formCombo(this, "emoticon", QRect(210, 98, 141, 22), ledEmoticonNames());
    setCaptionFont(formLabel(this, "LEyePortLabel", QRect(80, 166, 121, 21), tr("左眼端口："), QString()));
    setCaptionFont(formLabel(this, "REyePortLabel", QRect(80, 220, 121, 21), tr("右眼端口："), QString()));
    m_left = formCombo(this, "comboBox_left", QRect(210, 170, 140, 24), eyePortNames());
    m_right = formCombo(this, "comboBox_right", QRect(210, 220, 140, 24), eyePortNames());
    setupFrame();
    connect(okButton(), &QPushButton::clicked, this, &QDialog::accept);
}

void LedEmoticonDialog::setParam(int emoticon, int leftIndex, int rightIndex)
{
    // Only the emoticon is numbered from 1. The eye values are positions already, so port 5 comes
    // in as 3 and is not shifted, unlike in LedCloseDialog.
    selectEntry(m_emoticon, qint64(emoticon) - 1);
    selectEntry(m_left, leftIndex);
    selectEntry(m_right, rightIndex);
}

void LedEmoticonDialog::getParam(int *emoticon, int *leftIndex, int *rightIndex) const
{
    *emoticon = m_emoticon->currentIndex() + 1;
    *leftIndex = m_left->currentIndex();
    *rightIndex = m_right->currentIndex();
}

// Return leaves the dialog open: only the OK button accepts.
void LedEmoticonDialog::OnOK() {}

// --- symbol and custom pages --------------------------------------------------------------

SymbolSheet::SymbolSheet(QWidget *parent) : QWidget(parent)
{
    // The sheet below selects by this name, which keeps the background picture off the child
    // widgets. A new name has to change in both places.
    setObjectName(QStringLiteral("SymbolSheet"));
    setStyleSheet(QStringLiteral("QWidget#SymbolSheet{border-image:url(:/conditionSheet_bg.png);}"));
    m_picker = new LedSymbolPicker(this);
    m_picker->setGeometry(40, 10, 320, 220);
    m_picker->populate();
    m_leftButton = new QPushButton(this);
    m_leftButton->setGeometry(10, 40, 20, 100);
    m_leftButton->setStyleSheet(QStringLiteral("QPushButton{border-image:url(:/left_button.png);}"));
    m_leftButton->setAutoDefault(false);
    connect(m_leftButton, &QPushButton::pressed, this, &SymbolSheet::onLeftButtonClicked);
    m_rightButton = new QPushButton(this);
    m_rightButton->setGeometry(370, 40, 20, 100);
    m_rightButton->setStyleSheet(QStringLiteral("QPushButton{border-image:url(:/right_button.png);}"));
    m_rightButton->setAutoDefault(false);
    connect(m_rightButton, &QPushButton::pressed, this, &SymbolSheet::onRightButtonClicked);
    // The context is named outright, because tr() would look the caption up under SymbolSheet.
    m_portLabel = formLabel(this, "portLabel", QRect(10, 250, 70, 30),
                            QCoreApplication::translate("flow::LedSymbolDialog", "选择端口:"), QString());
    m_port = formCombo(this, "portCombo", QRect(90, 250, 150, 30), plainPortNames());
}

void SymbolSheet::onLeftButtonClicked()
{
    QScrollBar *bar = m_picker->horizontalScrollBar();
    // setValue() holds the result to the bar's range, so a step past the edge ends at the edge:
    // with a minimum of 0, 40 - 75 gives 0.
    bar->setValue(bar->value() - 75);
}

void SymbolSheet::onRightButtonClicked()
{
    QScrollBar *bar = m_picker->horizontalScrollBar();
    bar->setValue(bar->value() + 75);
}

void SymbolSheet::paintEvent(QPaintEvent *)
{
    paintStyledBackground(this);
}

LedCustomSheet::LedCustomSheet(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LedCustomSheet"));
    setStyleSheet(QStringLiteral("QWidget#LedCustomSheet{border-image:url(:/conditionSheet_bg.png);}"));
    m_editor = new LedMatrixEditor(this);
    m_editor->drawer()->setDotMetrics(5, 25);
    m_editor->setGeometry(10, 10, 240, 240);
    m_portLabel = formLabel(this, "portLabel", QRect(10, 260, 70, 30),
                            QCoreApplication::translate("flow::LedSymbolDialog", "选择端口:"), QString());
    m_port = formCombo(this, "portCombo", QRect(90, 260, 150, 30), plainPortNames());
}

void LedCustomSheet::paintEvent(QPaintEvent *)
{
    paintStyledBackground(this);
}

LedSymbolDialog::LedSymbolDialog(int typeId) : superdialog(typeId)
{
    setBackground(DialogBackground::Panel534);
    // The place in this table is the index that showPage() and highlightPageButton() take: 0 for
    // the symbols, 1 for the custom picture.
    const char *const pages[] = {QT_TRANSLATE_NOOP("QObject", "默认"), QT_TRANSLATE_NOOP("QObject", "自定义")};
    for (int i = 0; i < 2; ++i) {
        auto *button = new QPushButton(QCoreApplication::translate("QObject", pages[i]), this);
        button->setGeometry(50 + 70 * i, 100, 70, 25);
        button->setAutoDefault(false);
        connect(button, &QPushButton::released, this, &LedSymbolDialog::onSheetButtonClicked);
        m_pageButtons.append(button);
    }
    m_symbolSheet = new SymbolSheet(this);
    m_symbolSheet->setGeometry(50, 125, 400, 300);
    m_customSheet = new LedCustomSheet(this);
    m_customSheet->setGeometry(50, 125, 400, 300);
    setupFrame();
    // Needs the buttons and both sheets, so it follows them. The sheets share one rectangle, and
    // this call hides the custom one.
    showPage(0);
    connect(okButton(), &QPushButton::clicked, this, &QDialog::accept);
}

void LedSymbolDialog::setParam(int type, int symbol, const QString &rows, int port)
{
    if (type == 1) {
        showPage(0);
        m_symbolSheet->picker()->setSelectedId(symbol);
    } else {
        showPage(1);
        m_customSheet->editor()->setHexString(rows);
        m_customSheet->editor()->update();
    }
    // Both lists get the port, so a switch of page starts from the same one. From then on each
    // keeps its own choice.
    selectEntry(m_symbolSheet->portCombo(), qint64(port) - 2);
    selectEntry(m_customSheet->portCombo(), qint64(port) - 2);
}

void LedSymbolDialog::getParam(int *type, int *symbol, QString *rows, int *port) const
{
    *type = m_page;
    // m_page holds the type, 1 or 2, not the button index, 0 or 1.
    if (m_page == 1) {
        *symbol = m_symbolSheet->picker()->selectedId();
        *port = m_symbolSheet->portCombo()->currentIndex() + 2;
    } else {
        *rows = m_customSheet->editor()->drawer()->toHexString();
        *port = m_customSheet->portCombo()->currentIndex() + 2;
    }
}

// Return leaves the dialog open: only the OK button accepts.
void LedSymbolDialog::OnOK() {}

void LedSymbolDialog::onSheetButtonClicked()
{
    // sender() is the button only when a signal led here; a direct call gives null, which the list
    // does not hold, so the page stays.
    const int index = m_pageButtons.indexOf(qobject_cast<QPushButton *>(sender()));
    if (index >= 0)
        showPage(index);
}

void LedSymbolDialog::showPage(int index)
{
    highlightPageButton(index);
    m_page = index == 0 ? 1 : 2;
    m_symbolSheet->setVisible(index == 0);
    m_customSheet->setVisible(index != 0);
}

void LedSymbolDialog::highlightPageButton(int index)
{
    for (int i = 0; i < m_pageButtons.size(); ++i)
        m_pageButtons.at(i)->setStyleSheet(
            i == index ? QStringLiteral("border-image:url(:/tiaojianxuanzexuanzhong-66x30.png)")
                       : QStringLiteral("background-color:transparent;border:0px;"));
}

} // namespace flow
