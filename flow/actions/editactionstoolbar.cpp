/*
 * Builds a fixed strip of picture buttons and turns each click into a signal, except for
 * connecting, disconnecting and the about entry, which call the link or the host directly. The
 * constructor creates the buttons, places them by pixel arithmetic and wires them to the slots.
 * Two pieces of state matter later: whether the device buttons are enabled and m_playing, which
 * has to agree with the look of the play button. Losing the link resets both, while the end of a
 * playback resets only the second.
 */
#include "flow/actions/editactionstoolbar.h"

#include "flow/actions/ActionEditorHost.h"
#include "flow/hid/hidCommuncation.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>

namespace flow {

namespace {

// Pixel positions, since no layout is used. The more button is placed from the right edge: its gap
// of 78 is its width of 68 plus a margin of 10, equal to the left margin.
constexpr int kLeft = 10;
constexpr int kButtonWidth = 48;
constexpr int kHeight = 34;
constexpr int kSeparatorWidth = 10;
constexpr int kMoreWidth = 68;
constexpr int kMoreRightGap = 78;

// The pictures of one button; `disabled` is empty where the button has no disabled look.
struct Look
{
    const char *normal;
    const char *hover;
    const char *pressed;
    const char *disabled;
    const char *toolTip;
};

// One row per button made by addButton, in creation order.
const Look kLooks[] = {
    {":/new icon-nol-48x34.png", ":/new icon-hover-48x34.png", ":/new icon-pre-48x34.png", "",
     QT_TRANSLATE_NOOP("flow::editactionstoolbar", "新建")},
    {":/import-nol-48x34.png", ":/import-hover-48x34.png", ":/import-pre-48x34.png", "",
     QT_TRANSLATE_NOOP("flow::editactionstoolbar", "导入")},
    {":/save-nol-48x34.png", ":/save-hover-48x34.png", ":/save-icon-pre-48x34.png", "",
     QT_TRANSLATE_NOOP("flow::editactionstoolbar", "保存")},
    {":/download-icon-nol-48x34.png", ":/download-icon-hover-48x34.png", ":/download-icon-pre-48x34.png",
     ":/down_dis_48x34.png", QT_TRANSLATE_NOOP("flow::editactionstoolbar", "下载")},
    {":/bofangdongzuo-icon-nol-48x34.png", ":/bofangdongzuo-icon-hover-48x34.png",
     ":/bofangdongzuo-icon-pre-48x34.png", ":/bofangdongzuo-icon-dis-48x34.png",
     QT_TRANSLATE_NOOP("flow::editactionstoolbar", "播放")},
    {":/connection-icon-nol-48x34.png", ":/connection-icon-hover-48x34.png", ":/connection-icon-pre-48x34.png", "",
     QT_TRANSLATE_NOOP("flow::editactionstoolbar", "连接")},
    {":/disconnect-icon-nol-48x34.png", ":/disconnect-icon-hover-48x34.png", ":/disconnect-icon-pre-48x34.png",
     ":/disconnect_dis_48x34.png", QT_TRANSLATE_NOOP("flow::editactionstoolbar", "断开")},
};
// Indexes into kLooks, so the order here, the rows there and the array in the constructor have to
// change together.
enum { NewButton, ImportButton, SaveButton, DownloadButton, PlayButton, ConnectButton, DisconnectButton };
const Look &kPlayLook = kLooks[PlayButton];
// Stands in for the play row while something plays. It has no disabled picture, so the play look
// must be back before the button is disabled.
const Look kStopLook = {":/tingzhidongzuo-icon-nol-48x34.png", ":/tingzhidongzuo-icon-hover-48x34.png",
                        ":/tingzhidongzuo-icon-pre-48x34.png", "",
                        QT_TRANSLATE_NOOP("flow::editactionstoolbar", "停止")};
const Look kToFlowLook = {":/icon-liuchengtuqiehuan-48x34.png", ":/icon-liuchengtuqiehuan-hover-48x34.png",
                          ":/icon-liuchengtuqiehuan-pre-48x34.png", "",
                          QT_TRANSLATE_NOOP("flow::editactionstoolbar", "切换到流程图")};
const Look kMoreLook = {":/gengduo-nol.png", ":/gengduo-hover.png", ":/gengduo-pre.png", "", nullptr};

// Builds the whole style sheet of one button; the rules for hover, pressed and disabled replace
// just the picture and keep the transparent, borderless base.
QString styleOf(const Look &look)
{
    QString sheet = QStringLiteral("QPushButton{background-image:url(%1);background-color:transparent;border:none;}"
                                   "QPushButton:hover{background-image:url(%2);}"
                                   "QPushButton:pressed{background-image:url(%3);}")
                        .arg(QLatin1String(look.normal), QLatin1String(look.hover), QLatin1String(look.pressed));
    if (*look.disabled)
        sheet += QStringLiteral("QPushButton:!enabled{background-image:url(%1);}").arg(QLatin1String(look.disabled));
    // Hides the arrow Qt draws on a button with a menu, which would lie over the picture; on
    // buttons without a menu the rule has no effect.
    return sheet + QStringLiteral("QPushButton::menu-indicator{image:none;}");
}

// Replaces the style sheet as a whole, so nothing of an earlier look remains. The tool tip is
// translated at this moment, and a null one leaves the button's present tool tip as it is.
void applyLook(QPushButton *button, const Look &look)
{
    button->setStyleSheet(styleOf(look));
    if (look.toolTip)
        button->setToolTip(editactionstoolbar::tr(look.toolTip));
}

// The label belongs to the parent widget, which deletes it. The path is read as UTF-8 because one
// of the separator pictures has Chinese characters in its name.
void addSeparator(QWidget *parent, const char *picture, int x)
{
    auto *label = new QLabel(parent);
    label->setGeometry(x, 0, kSeparatorWidth, kHeight);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(QPixmap(QString::fromUtf8(picture)));
}

} // namespace

editactionstoolbar::editactionstoolbar(hidCommuncation *link, ActionEditorHost *host, QWidget *parent)
    : QWidget(parent), m_link(link), m_host(host)
{
    QPushButton **made[] = {&m_newButton, &m_importButton, &m_saveButton, &m_downloadButton,
                             &m_playButton, &m_connectButton, &m_disconnectButton};
    // The index picks both the place and the look: save, at index 2, starts at 2 * 48 + 10 = 106
    // and ends just before 154.
    for (int i = 0; i < int(sizeof made / sizeof *made); ++i) {
        addButton(*made[i], i);
        applyLook(*made[i], kLooks[i]);
    }
    // The device group sits right of the first separator, each button after the one before.
    int x = m_saveButton->geometry().right() + 1;
    addSeparator(this, ":/工具栏-分割线-1x18.png", x);
    x += kSeparatorWidth;
    // These four were first placed in one run with the others and now shift past the separator at
    // 154: download to 164, play to 212, connect to 260, disconnect to 308. That leaves x at 356
    // for the second separator.
    for (QPushButton *button : {m_downloadButton, m_playButton, m_connectButton, m_disconnectButton}) {
        button->move(x, 0);
        x += kButtonWidth;
    }
    addSeparator(this, ":/gongjulan-fengexian-1x18.png", x);
    x += kSeparatorWidth;
    m_toFlowButton = new QPushButton(this);
    m_toFlowButton->setGeometry(x, 0, kButtonWidth, kHeight);
    applyLook(m_toFlowButton, kToFlowLook);
    m_toFlowButton->setShortcut(QKeySequence(Qt::Key_F4));

    m_moreButton = new QPushButton(this);
    // The width is not final during construction; resizeEvent repeats this placement whenever the
    // strip gets its real size.
    m_moreButton->setGeometry(width() - kMoreRightGap, 0, kMoreWidth, kHeight);
    applyLook(m_moreButton, kMoreLook);
    m_menu.setStyleSheet(QStringLiteral(
        "QMenu{background-color:rgb(255,255,255);border:none;}"
        "QMenu::item{font-size:10pt;color:#333333;background-color:rgb(255,255,255);padding:1px 26px;"
        "height:24px;width:40px;}"
        "QMenu::item:selected,QMenu::item:pressed{font-size:12pt;color:#FFFFFF;background-color:rgb(76,199,219);}"));
    m_menu.addAction(tr("关于"), this, &editactionstoolbar::OnAbout);
    // The button opens the menu by itself, so it needs no clicked connection. It does not take
    // ownership: the menu is a member of the toolbar.
    m_moreButton->setMenu(&m_menu);

    connect(m_newButton, &QPushButton::clicked, this, &editactionstoolbar::OnNew);
    connect(m_importButton, &QPushButton::clicked, this, &editactionstoolbar::OnOpen);
    connect(m_saveButton, &QPushButton::clicked, this, &editactionstoolbar::OnSave);
    connect(m_downloadButton, &QPushButton::clicked, this, &editactionstoolbar::OnDownload);
    connect(m_playButton, &QPushButton::clicked, this, &editactionstoolbar::OnOline);
    connect(m_connectButton, &QPushButton::clicked, this, &editactionstoolbar::OnConncet);
    connect(m_disconnectButton, &QPushButton::clicked, this, &editactionstoolbar::OnDisConnect);
    connect(m_toFlowButton, &QPushButton::clicked, this, &editactionstoolbar::OnToFlow);

    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, QColor(0, 175, 204));
    setPalette(pal);
    // Without this a plain child widget would not paint the window colour set in its palette.
    setAutoFillBackground(true);
    setDeviceButtonsEnabled(false);
}

// Deleting a child widget also removes it from its parent, so QWidget's own clean-up does not
// delete these buttons twice. The flowchart and more buttons are not in the list and are left to
// that clean-up.
editactionstoolbar::~editactionstoolbar()
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
}

// Writes the new button through the reference into the member the caller names, and appends it to
// m_buttons, whose order is thus the creation order.
void editactionstoolbar::addButton(QPushButton *&slot, int index)
{
    slot = new QPushButton(this);
    slot->setGeometry(index * kButtonWidth + kLeft, 0, kButtonWidth, kHeight);
    m_buttons.append(slot);
}

// Just the more button follows the right edge; the rest keep their distance from the left.
void editactionstoolbar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_moreButton->move(width() - kMoreRightGap, 0);
}

// Changes the look alone; each caller sets m_playing beside it.
void editactionstoolbar::showPlayLook(bool stop)
{
    applyLook(m_playButton, stop ? kStopLook : kPlayLook);
}

// Connect is left out so that it can be clicked while the other device buttons are disabled.
void editactionstoolbar::setDeviceButtonsEnabled(bool on)
{
    m_downloadButton->setEnabled(on);
    m_playButton->setEnabled(on);
    m_disconnectButton->setEnabled(on);
}

// These slots pass the request on and change no state of the strip. The two motor slots have no
// button here.
void editactionstoolbar::OnNew() { emit newFileSignal(); }
void editactionstoolbar::OnOpen() { emit openFileSignal(); }
void editactionstoolbar::OnSave() { emit saveSignal(); }
void editactionstoolbar::OnDownload() { emit downloadSignal(); }
void editactionstoolbar::OnToFlow() { emit toFlowSignal(); }
void editactionstoolbar::OnGetMotorsInfo() { emit getmotorSignal(); }
void editactionstoolbar::OnSetMotorsInfo() { emit setmotorsSignal(); }

void editactionstoolbar::OnAbout()
{
    m_host->runAboutBox();
}

void editactionstoolbar::OnOline()
{
    // Stop brings Play back, Play shows Stop.
    showPlayLook(!m_playing);
    m_playing = !m_playing;
    // Emitted last, so a receiver that asks isPlaying() or calls OnPlayEndSignal() at once meets
    // the finished state, and nothing here overwrites what it sets.
    emit runOnlineSignal(m_playing);
}

// On failure the device buttons keep the state they had, and the modal warning tells the user why
// nothing changed.
void editactionstoolbar::OnConncet()
{
    if (m_link->openDevice()) {
        setDeviceButtonsEnabled(true);
        return;
    }
    // A connect that fails in silence looks like a button that does nothing.
    QMessageBox::warning(window(), tr("连接"),
                         tr("没有机器人应答。请检查控制器是否已用 USB 线连接到电脑并已开机，然后再点“连接”。"));
}

void editactionstoolbar::OnDisConnect()
{
    m_link->closeDevice();
    OnHidnotconnectSignal();
}

// The common reset for a link that was closed or lost. It emits no runOnlineSignal, so receivers
// of that signal hear nothing of a stop from here.
void editactionstoolbar::OnHidnotconnectSignal()
{
    // Done before disabling, because the play look brings the disabled picture that the stop look
    // lacks.
    showPlayLook(false);
    m_playing = false;
    setDeviceButtonsEnabled(false);
}

// The link is not affected by the end of a playback, so the device buttons keep their enabled
// state.
void editactionstoolbar::OnPlayEndSignal()
{
    showPlayLook(false);
    m_playing = false;
}

} // namespace flow
