/*
 * Lays out a row of picture buttons from a table and turns their clicks into signals for the
 * editor. setupUi walks kButtons once, creating, placing and styling each button, then adds the
 * switch and More buttons by hand. Most clicks are just passed on, but play, connect and
 * disconnect also change state here: m_playing, the Play or Stop picture and the enabled state of
 * the robot buttons must agree, so the slots change them together. The slots for a lost link and
 * for the end of playback bring that state back from outside.
 */
#include "actions/editactionstoolbar.h"

#include "actions/NoRobotNotice.h"
#include "common/WindowRequests.h"
#include "app/core/TRText.h"
#include "device/hidCommuncation.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>

namespace {

constexpr int kLeft = 10;
constexpr int kButtonWidth = 48;
constexpr int kHeight = 34;
constexpr int kSeparatorWidth = 10;
constexpr int kMoreWidth = 68;
// The distance from the right edge of the row to the left side of the More button: 78 less its
// width of 68 leaves 10 pixels free on the right.
constexpr int kMoreRightGap = 78;

// QT_TRANSLATE_NOOP needs the context as a literal, so the tables spell it out again. Both must
// stay equal, otherwise translate finds no entry and returns the source text.
const char *const kContext = "editactionstoolbar";

// One picture set of a button; disabled is empty when the button has no own disabled look.
struct Look
{
    const char *normal;
    const char *hover;
    const char *pressed;
    // Must be an empty string rather than null, because sheet reads its first character.
    const char *disabled;
    // Null leaves the button's tool tip as it is.
    const char *toolTip;  // source text in the toolbar's context
};

const Look kPlayLook = {
    ":/action/bofangdongzuo-icon-nol-48x34.png", ":/action/bofangdongzuo-icon-hover-48x34.png",
    ":/action/bofangdongzuo-icon-pre-48x34.png", ":/action/bofangdongzuo-icon-dis-48x34.png",
    QT_TRANSLATE_NOOP("editactionstoolbar", "播放")};
const Look kStopLook = {
    ":/action/tingzhidongzuo-icon-nol-48x34.png", ":/action/tingzhidongzuo-icon-hover-48x34.png",
    ":/action/tingzhidongzuo-icon-pre-48x34.png", "", QT_TRANSLATE_NOOP("editactionstoolbar", "停止")};

// The nine buttons of the list, in creation order (their index is also their place before
// the separators move the robot group right).
struct ButtonDef
{
    const char *objectName;
    Look look;
    const char *toolTipKey;  // a text-table key instead of the toolbar's own text
    QKeySequence::StandardKey shortcut;
    bool startsEnabled;
};

// Row order must follow ButtonIndex and the members array in setupUi, since one index reads them
// together, and there must be ButtonCount rows. Undo and redo have a null toolTip because their
// text comes from TRText by key.
const ButtonDef kButtons[] = {
    {"", {":/action/new-icon-nol-48x34.png", ":/action/new-icon-hover-48x34.png", ":/action/new-icon-pre-48x34.png", "",
          QT_TRANSLATE_NOOP("editactionstoolbar", "新建")}, nullptr, QKeySequence::New, true},
    {"", {":/action/import-nol-48x34.png", ":/action/import-hover-48x34.png", ":/action/import-pre-48x34.png", "",
          QT_TRANSLATE_NOOP("editactionstoolbar", "打开")}, nullptr, QKeySequence::Open, true},
    {"", {":/action/save-nol-48x34.png", ":/action/save-hover-48x34.png", ":/action/save-icon-pre-48x34.png", "",
          QT_TRANSLATE_NOOP("editactionstoolbar", "保存")}, nullptr, QKeySequence::Save, true},
    {"TQToolBar_undo", {":/action/undo_nol_std.png", ":/action/undo_hover_std.png", ":/action/undo_pre_std.png",
          ":/action/undo_nol_disable_std.png", nullptr}, "k_undo", QKeySequence::Undo, true},
    {"TQToolBar_redo", {":/action/redo_nol_std.png", ":/action/redo_hover_std.png", ":/action/redo_pre_std.png",
          ":/action/redo_nol_disable_std.png", nullptr}, "k_redo", QKeySequence::Redo, true},
    {"", {":/action/download-icon-nol-48x34.png", ":/action/download-icon-hover-48x34.png",
          ":/action/download-icon-pre-48x34.png", ":/action/down_dis_48x34.png",
          QT_TRANSLATE_NOOP("editactionstoolbar", "下载")}, nullptr, QKeySequence::UnknownKey, false},
    {"", kPlayLook, nullptr, QKeySequence::UnknownKey, false},
    {"", {":/action/connection-icon-nol-48x34.png", ":/action/connection-icon-hover-48x34.png",
          ":/action/connection-icon-pre-48x34.png", "", QT_TRANSLATE_NOOP("editactionstoolbar", "连接")},
     nullptr, QKeySequence::UnknownKey, true},
    {"", {":/action/disconnect-icon-nol-48x34.png", ":/action/disconnect-icon-hover-48x34.png",
          ":/action/disconnect-icon-pre-48x34.png", ":/action/disconnect_dis_48x34.png",
          QT_TRANSLATE_NOOP("editactionstoolbar", "断开")}, nullptr, QKeySequence::UnknownKey, false},
};

const Look kSwitchLook = {
    ":/action/icon-liuchengtuqiehuan-48x34.png", ":/action/icon-liuchengtuqiehuan-hover-48x34.png",
    ":/action/icon-liuchengtuqiehuan-pre-48x34.png", "", QT_TRANSLATE_NOOP("editactionstoolbar", "切换到流程图")};
const Look kMoreLook = {":/action/gengduo-nol.png", ":/action/gengduo-hover.png", ":/action/gengduo-pre.png", "", nullptr};

const char *const kSeparatorRobot = ":/action/separator-1x18.png";
const char *const kSeparatorSwitch = ":/action/gongjulan-fengexian-1x18.png";

// Without a picture for the disabled state, the normal one stays on a disabled button. The last
// rule hides the arrow that Qt draws on a button with a menu, which matters for More.
QString sheet(const Look &look)
{
    QString s = QStringLiteral("QPushButton{border-image:url(%1);background-color:transparent;border:none;}"
                               "QPushButton:hover{border-image:url(%2);}"
                               "QPushButton:pressed{border-image:url(%3);}")
                    .arg(QLatin1String(look.normal), QLatin1String(look.hover), QLatin1String(look.pressed));
    if (*look.disabled)
        s += QStringLiteral("QPushButton:disabled{border-image:url(%1);}").arg(QLatin1String(look.disabled));
    return s + QStringLiteral("QPushButton::menu-indicator{image:none;width:0px;}");
}

// The lookup happens when the text is set, so text already on a button does not follow a later
// change of language.
QString toolbarText(const char *source)
{
    return QCoreApplication::translate(kContext, source);
}

// Replaces the button's whole style sheet, so it can be called again to swap pictures, as
// setPlayLook does.
void applyLook(QPushButton *button, const Look &look)
{
    button->setStyleSheet(sheet(look));
    if (look.toolTip)
        button->setToolTip(toolbarText(look.toolTip));
}

QLabel *separator(QWidget *parent, const char *picture, int x)
{
    auto *label = new QLabel(parent);
    label->setGeometry(x, 0, kSeparatorWidth, kHeight);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(QPixmap(QLatin1String(picture)));
    return label;
}

} // namespace

editactionstoolbar::editactionstoolbar(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setupUi();
}

// Deleting a child takes it out of its parent, so the nine buttons are not deleted a second time
// by QWidget. The menu has no parent and setMenu does not take it over, so it has to be deleted
// here. The switch and More buttons go with the toolbar.
editactionstoolbar::~editactionstoolbar()
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    delete m_moreMenu;
}

// Takes the pointer by reference so that the member itself is set. The place computed here is
// final just for the buttons before the first separator.
void editactionstoolbar::createButton(QPushButton *&button, int index)
{
    button = new QPushButton(this);
    button->setGeometry(kLeft + kButtonWidth * index, 0, kButtonWidth, kHeight);
    m_buttons.append(button);
}

void editactionstoolbar::setupUi()
{
    QPushButton **members[ButtonCount] = {&m_newButton, &m_openButton, &m_saveButton, &undoButton, &redoButton,
                                          &m_downloadButton, &m_playButton, &m_connectButton, &m_disconnectButton};
    int x = 0;
    for (int i = 0; i < ButtonCount; ++i) {
        const ButtonDef &def = kButtons[i];
        QPushButton *&button = *members[i];
        createButton(button, i);
        if (i >= Download) {
            // The robot group starts behind the first separator; each button follows the one
            // before it.
            button->move(x, 0);
        }
        // right() is the last pixel inside the button, hence the 1. The first five buttons start
        // at 10, 58, 106, 154 and 202, so Redo gives 250. The separator moves that to 260, where
        // Download starts; Disconnect ends at 452, and the switch button lands at 462 behind the
        // second separator.
        x = button->geometry().right() + 1;
        if (i == Redo) {
            separator(this, kSeparatorRobot, x);
            x += kSeparatorWidth;
        }
        if (*def.objectName)
            button->setObjectName(QLatin1String(def.objectName));
        applyLook(button, def.look);
        // Comes after applyLook, which sets no tool tip for these rows.
        if (def.toolTipKey)
            button->setToolTip(TRText::instance()->text(QLatin1String(def.toolTipKey)));
        if (def.shortcut != QKeySequence::UnknownKey)
            button->setShortcut(QKeySequence(def.shortcut));
        // Download, Play and Disconnect start disabled and wait for a successful OnConncet.
        button->setEnabled(def.startsEnabled);
    }
    separator(this, kSeparatorSwitch, x);
    x += kSeparatorWidth;

    m_switchButton = new QPushButton(this);
    m_switchButton->setGeometry(x, 0, kButtonWidth, kHeight);
    applyLook(m_switchButton, kSwitchLook);
    m_switchButton->setShortcut(QKeySequence(Qt::Key_F4));

    m_moreButton = new QPushButton(this);
    // The toolbar has not got its final width yet; resizeEvent moves the button when it does.
    m_moreButton->setGeometry(width() - kMoreRightGap, 0, kMoreWidth, kHeight);
    applyLook(m_moreButton, kMoreLook);
    m_moreMenu = new QMenu;
    m_moreMenu->setStyleSheet(QStringLiteral(
        "QMenu{background-color:white;border:none;}"
        "QMenu::item{font-size:10pt;color:#333333;background-color:white;padding:1px 26px;height:24px;width:40px;}"
        "QMenu::item:selected, QMenu::item:pressed{font-size:12pt;color:white;background-color:rgb(76, 199, 219);}"));
    m_moreMenu->addAction(toolbarText(QT_TRANSLATE_NOOP("editactionstoolbar", "关于")), this,
                          &editactionstoolbar::OnAbout);
    m_moreButton->setMenu(m_moreMenu);

    connect(m_newButton, &QPushButton::clicked, this, &editactionstoolbar::OnNew);
    connect(m_openButton, &QPushButton::clicked, this, &editactionstoolbar::OnOpen);
    connect(m_saveButton, &QPushButton::clicked, this, &editactionstoolbar::OnSave);
    connect(undoButton, &QPushButton::clicked, this, &editactionstoolbar::undoSignal);
    connect(redoButton, &QPushButton::clicked, this, &editactionstoolbar::redoSignal);
    connect(m_downloadButton, &QPushButton::clicked, this, &editactionstoolbar::OnDownload);
    connect(m_playButton, &QPushButton::clicked, this, &editactionstoolbar::OnOline);
    connect(m_connectButton, &QPushButton::clicked, this, &editactionstoolbar::OnConncet);
    connect(m_disconnectButton, &QPushButton::clicked, this, &editactionstoolbar::OnDisConnect);
    connect(m_switchButton, &QPushButton::clicked, this, &editactionstoolbar::OnToFlow);

    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, QColor(0, 175, 204));
    setPalette(pal);
    // A plain child widget does not paint its palette's window colour unless this is on.
    setAutoFillBackground(true);
}

void editactionstoolbar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_moreButton->move(width() - kMoreRightGap, 0);
}

// Changes pictures and tool tip but not m_playing, which the callers set themselves.
void editactionstoolbar::setPlayLook(bool stop)
{
    applyLook(m_playButton, stop ? kStopLook : kPlayLook);
}

// Connect is left alone, so it can be pressed again while the link is open.
void editactionstoolbar::setRobotButtonsEnabled(bool on)
{
    m_downloadButton->setEnabled(on);
    m_playButton->setEnabled(on);
    m_disconnectButton->setEnabled(on);
}

void editactionstoolbar::OnNew() { emit newFileSignal(); }
void editactionstoolbar::OnOpen() { emit openFileSignal(); }
void editactionstoolbar::OnSave() { emit saveSignal(); }
void editactionstoolbar::OnDownload() { emit downloadSignal(); }
void editactionstoolbar::OnAbout()
{
    if (sMainWindow)
        sMainWindow->showAboutBox();
}
void editactionstoolbar::OnToFlow() { emit toFlowSignal(); }
void editactionstoolbar::OnGetMotorsInfo() { emit getmotorSignal(); }
void editactionstoolbar::OnSetMotorsInfo() { emit setmotorsSignal(); }

void editactionstoolbar::OnOline()
{
    // Pressing Stop brings Play back, pressing Play shows Stop.
    setPlayLook(!m_playing);
    // Flipped before the signal, so a slot that asks isPlaying() gets the new state. From rest,
    // the first press shows Stop, sets m_playing to true and emits true; the second press undoes
    // this and emits false.
    m_playing = !m_playing;
    emit runOnlineSignal(m_playing);
}

// If the link cannot be opened, the notice appears over the toolbar's window, the buttons keep
// their state and connectSignal is not emitted.
void editactionstoolbar::OnConncet()
{
    device::hidCommuncation *hid = device::hidCommuncation::instance();
    if (!hid || !hid->openDevice()) {
        actions::showNoRobotAnswered(window());
        return;
    }
    setRobotButtonsEnabled(true);
    emit connectSignal();
}

// Playback is reset without runOnlineSignal(false), so a listener learns of the end through
// disconnectSignal. The Play look is put back because it has a disabled picture, which the Stop
// look lacks.
void editactionstoolbar::OnDisConnect()
{
    if (device::hidCommuncation *hid = device::hidCommuncation::instance())
        hid->closeDevice();
    setPlayLook(false);
    m_playing = false;
    setRobotButtonsEnabled(false);
    emit disconnectSignal();
}

// Brings the buttons to the same state as OnDisConnect, but neither closes the device nor emits a
// signal.
void editactionstoolbar::OnHidnotconnectSignal()
{
    setPlayLook(false);
    m_playing = false;
    setRobotButtonsEnabled(false);
}

// The link stays open here, so the robot buttons remain enabled and Play can be pressed again at
// once. No runOnlineSignal follows.
void editactionstoolbar::OnPlayEndSignal()
{
    setPlayLook(false);
    m_playing = false;
}
