/*
 * Lays out a row of picture buttons at fixed positions, with a program name field after them and a
 * menu button tied to the right edge. Command buttons and menu entries end in small slots; all but
 * the about entry pass the request on as a signal, so nothing here touches the editor. The
 * download signal carries the field's text, undo and redo share one signal told apart by a flag,
 * and the two view entries share one told apart by a number. The menus must be built before they
 * are attached to their buttons.
 */
#include "flow/editors/codeedittoolbar.h"
#include "flow/core/StyleSheets.h"
#include "flow/editors/CodeEditorHost.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegExpValidator>

namespace flow {

namespace {

// The x positions in the constructor are sums of these widths: file at 10, view at 10 + 48 = 58,
// separator at 58 + 48 = 106, search at 106 + 10 = 116. Changing a width or inserting a button
// means moving the buttons and separators to its right by hand.
constexpr int kButtonWidth = 48;
constexpr int kSeparatorWidth = 10;

const QString kAboutMenuStyle = QStringLiteral(
    "QMenu{background-color:#ffffff;border:none;}"
    "QMenu::item{font-size:10pt;color:#333333;padding:1px 26px;height:24px;width:40px;background-color:#ffffff;}"
    "QMenu::item:selected{font-size:12pt;color:#FFFFFF;background-color:rgb(76,199,219);}"
    "QMenu::item:pressed{font-size:12pt;color:#FFFFFF;background-color:rgb(76,199,219);}");

// The three pictures go in with a single arg call, so a percent sign in one path is not taken for
// the next placeholder. The menu-indicator rule removes the arrow Qt would draw on buttons that
// have a menu.
QString buttonStyle(const QString &picture, const QString &hover, const QString &pressed)
{
    return QStringLiteral("QPushButton{background-image:url(%1);background-color:transparent;border:none;}"
                          "QPushButton:hover{background-image:url(%2);}"
                          "QPushButton:pressed{background-image:url(%3);}"
                          "QPushButton::menu-indicator{image:none;}")
        .arg(picture, hover, pressed);
}

} // namespace

codeedittoolbar::codeedittoolbar(QWidget *parent, Qt::WindowFlags f, int hideCodeTree) : QWidget(parent, f)
{
    setObjectName(QStringLiteral("codeedittoolbar"));
    // A child widget does not fill its background by itself; without this the Window colour set
    // below would not show.
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(0, 175, 204));
    setPalette(background);

    QPushButton *file = addButton("fileButton", 10, QStringLiteral(":/icon-wenjian-48x34.png"),
                                  QStringLiteral(":/icon-wenjian-hover-48x34.png"),
                                  QStringLiteral(":/icon-wenjian-pre-48x34.png"), tr("文件"));
    QPushButton *view = addButton("viewButton", 58, QStringLiteral(":/icon-shitu-48x34.png"),
                                  QStringLiteral(":/icon-shitu-hover-48x34.png"),
                                  QStringLiteral(":/icon-shitu-pre-48x34.png"), tr("视图"));
    addSeparator(106);
    QPushButton *find = addButton("searchButton", 116, QStringLiteral(":/icon-chazhao-nol-48x34.png"),
                                  QStringLiteral(":/icon-chazhao-hover-48x34.png"),
                                  QStringLiteral(":/icon-chazhao-pre-48x34.png"), tr("查找"));
    // The shortcut sits on the button and triggers its click, so key and mouse take the same path
    // through OnSearch.
    find->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    connect(find, &QPushButton::clicked, this, &codeedittoolbar::OnSearch);
    QPushButton *replace = addButton("replaceButton", 164, QStringLiteral(":/icon-tihuan-48x34.png"),
                                     QStringLiteral(":/icon-tihuan-hover-48x34.png"),
                                     QStringLiteral(":/icon-tihuan-pre-48x34.png"), tr("替换"));
    replace->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
    connect(replace, &QPushButton::clicked, this, &codeedittoolbar::OnReplace);
    QPushButton *jump = addButton("gotoButton", 212, QStringLiteral(":/icon-tiaozhuan-48x34.png"),
                                  QStringLiteral(":/icon-tiaozhuan-hover-48x34.png"),
                                  QStringLiteral(":/icon-tiaozhuan-pre-48x34.png"), tr("跳转"));
    connect(jump, &QPushButton::clicked, this, &codeedittoolbar::OnGoto);
    addSeparator(260);
    QPushButton *undo = addButton("undoButton", 270, QStringLiteral(":/icon-chexiao-48x34.png"),
                                  QStringLiteral(":/icon-chexiao-hover-48x34.png"),
                                  QStringLiteral(":/icon-chexiao-pre-48x34.png"), tr("撤销"));
    undo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    connect(undo, &QPushButton::clicked, this, &codeedittoolbar::OnUndo);
    QPushButton *redo = addButton("redoButton", 318, QStringLiteral(":/icon-huifu-48x34.png"),
                                  QStringLiteral(":/icon-huifu-hover-48x34.png"),
                                  QStringLiteral(":/icon-huifu-pre-48x34.png"), tr("恢复"));
    redo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Y")));
    connect(redo, &QPushButton::clicked, this, &codeedittoolbar::OnRedo);
    addSeparator(366);
    QPushButton *download = addButton("downloadButton", 376, QStringLiteral(":/icon-xiazai-48x34.png"),
                                      QStringLiteral(":/icon-xiazai--hover-48x34.png"),
                                      QStringLiteral(":/icon-xiazai-pre-48x34.png"), tr("下载"));
    connect(download, &QPushButton::clicked, this, &codeedittoolbar::OnDownload);
    QPushButton *toFlow = addButton("toFlowButton", 424, QStringLiteral(":/icon-liuchengtuqiehuan-48x34.png"),
                                    QStringLiteral(":/icon-liuchengtuqiehuan-hover-48x34.png"),
                                    QStringLiteral(":/icon-liuchengtuqiehuan-pre-48x34.png"), tr("切换到流程图"));
    toFlow->setShortcut(QKeySequence(Qt::Key_F4));
    connect(toFlow, &QPushButton::clicked, this, &codeedittoolbar::OnToFlow);

    m_nameLabel = new QLabel(tr("程序名:"), this);
    m_nameLabel->setObjectName(QStringLiteral("programNameLabel"));
    // right() of a QRect is left + width - 1, hence the + 1. The last button covers 424 to 471, so
    // the label starts at 471 + 1 + 10 = 482.
    m_nameLabel->setGeometry(toFlow->geometry().right() + 1 + 10, 5, 50, 24);
    QFont labelFont = m_nameLabel->font();
    labelFont.setPixelSize(14);
    m_nameLabel->setFont(labelFont);
    m_nameLabel->setStyleSheet(QStringLiteral("color:rgb(255, 255, 255);"));
    // 50 pixels hold the Chinese text; a longer translation widens the label and moves the field.
    m_nameLabel->resize(qMax(50, m_nameLabel->sizeHint().width()), 24);

    programNameEdit = new QLineEdit(this);
    programNameEdit->setObjectName(QStringLiteral("programNameEdit"));
    // Placed after the label has its final width: with 50 pixels the label ends at 531, and the
    // field starts at 531 + 1 + 6 = 538.
    programNameEdit->setGeometry(m_nameLabel->geometry().right() + 1 + 6, 5, 140, 24);
    programNameEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Typing is limited to six ASCII letters or digits. An empty field passes too, and setText is
    // not held to the pattern, so whoever receives downloadSignal must check the name itself.
    programNameEdit->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("[a-zA-Z0-9]{0,6}"), Qt::CaseSensitive), programNameEdit));
    programNameEdit->setStyleSheet(QStringLiteral(
        "QLineEdit{border:none;background-image:url(:/run-nol-140x24.png);background-color:transparent;font-size:12px;}"
        "QLineEdit:enabled:hover,QLineEdit:enabled:focus{background-image:url(:/run-pre-140x24.png);}"));
    programNameEdit->setText(QStringLiteral("RizI"));

    m_moreButton = new QPushButton(this);
    m_moreButton->setObjectName(QStringLiteral("moreButton"));
    m_moreButton->setFixedSize(68, kHeight);
    m_moreButton->setStyleSheet(buttonStyle(QStringLiteral(":/gengduo-nol.png"), QStringLiteral(":/gengduo-hover.png"),
                                            QStringLiteral(":/gengduo-pre.png")));
    // The button is 68 wide and starts 78 from the right edge, which leaves a gap of 10.
    m_moreButton->move(width() - kMoreFromRight, 0);

    // Creates the three menus and codeTreeAction, which are null until here and are used in the
    // lines below.
    buildMenus();
    file->setMenu(m_fileMenu);
    view->setMenu(m_viewMenu);
    m_moreButton->setMenu(m_aboutMenu);
    codeTreeAction->setVisible(hideCodeTree == 0);
}

// The button belongs to the strip, which deletes it. Its object name is the key that button()
// searches by, so names must stay unique.
QPushButton *codeedittoolbar::addButton(const char *objectName, int x, const QString &picture, const QString &hover,
                                        const QString &pressed, const QString &tip)
{
    auto *button = new QPushButton(this);
    button->setObjectName(QLatin1String(objectName));
    button->setGeometry(x, 0, kButtonWidth, kHeight);
    button->setToolTip(tip);
    // Keeps the keyboard focus where it was, so a click on a tool does not take the caret out of
    // the editor.
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(buttonStyle(picture, hover, pressed));
    return button;
}

void codeedittoolbar::addSeparator(int x)
{
    auto *line = new QLabel(this);
    line->setGeometry(x, 0, kSeparatorWidth, kHeight);
    line->setAlignment(Qt::AlignCenter);
    line->setPixmap(QPixmap(QStringLiteral(":/工具栏-分割线-1x18.png")));
}

void codeedittoolbar::buildMenus()
{
    m_fileMenu = new QMenu(this);
    m_fileMenu->setObjectName(QStringLiteral("fileMenu"));
    m_fileMenu->setStyleSheet(kMenuStyle);
    m_fileMenu->addAction(tr("新建"), this, &codeedittoolbar::OnNew, QKeySequence(QStringLiteral("Ctrl+N")));
    m_fileMenu->addAction(tr("打开"), this, &codeedittoolbar::OnOpen, QKeySequence(QStringLiteral("Ctrl+O")));
    m_fileMenu->addAction(tr("保存"), this, &codeedittoolbar::OnSave, QKeySequence(QStringLiteral("Ctrl+S")));
    m_fileMenu->addAction(tr("另存为"), this, &codeedittoolbar::OnSaveAs, QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(tr("关闭"), this, &codeedittoolbar::OnQuit, QKeySequence(QStringLiteral("Ctrl+Q")));

    m_viewMenu = new QMenu(this);
    m_viewMenu->setObjectName(QStringLiteral("viewMenu"));
    m_viewMenu->setStyleSheet(kMenuStyle);
    codeTreeAction = m_viewMenu->addAction(tr("编程窗口"), this, &codeedittoolbar::OnCodeTreeView);
    codeTreeAction->setCheckable(true);
    // Must agree with the initial codeTreeShown, as the slot sets the check mark from that flag.
    codeTreeAction->setChecked(true);
    compileViewAction = m_viewMenu->addAction(tr("编译窗口"), this, &codeedittoolbar::OnCompileView);
    compileViewAction->setCheckable(true);
    compileViewAction->setChecked(true);

    m_aboutMenu = new QMenu(this);
    m_aboutMenu->setObjectName(QStringLiteral("aboutMenu"));
    m_aboutMenu->setStyleSheet(kAboutMenuStyle);
    m_aboutMenu->addAction(tr("关于"), this, &codeedittoolbar::OnAbout);

    // A closed menu hears no keys: the strip carries the file entries so that their shortcuts
    // work anywhere in the window.
    addActions(m_fileMenu->actions());
}

QPushButton *codeedittoolbar::button(const QString &objectName) const
{
    // Looks only at the strip's own children, and returns null for a name none of its buttons has.
    return findChild<QPushButton *>(objectName, Qt::FindDirectChildrenOnly);
}

void codeedittoolbar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only this button hangs on the right edge; the other controls keep their distance from the
    // left.
    m_moreButton->move(width() - kMoreFromRight, 0);
}

void codeedittoolbar::OnNew() { emit newFileSignal(); }
void codeedittoolbar::OnOpen() { emit openFileSignal(); }
void codeedittoolbar::OnSave() { emit saveSignal(); }
void codeedittoolbar::OnSaveAs() { emit saveAsSignal(); }
void codeedittoolbar::OnQuit() { emit quitSignal(); }
void codeedittoolbar::OnSearch() { emit searchSignal(); }
void codeedittoolbar::OnReplace() { emit replaceSignal(); }
void codeedittoolbar::OnGoto() { emit gotoSignal(); }
// The flag picks the direction: false for undo, true for redo.
void codeedittoolbar::OnUndo() { emit undoOrredoSignal(false); }
void codeedittoolbar::OnRedo() { emit undoOrredoSignal(true); }
void codeedittoolbar::OnDownload() { emit downloadSignal(programNameEdit->text()); }
void codeedittoolbar::OnToFlow() { emit toFlowSignal(); }

// A click has already flipped the action's check mark when this slot runs; setting it from the
// flag keeps it right when the slot is called directly too. The signal tells which pane to toggle,
// not its new state, so the pane and codeTreeShown must start out alike.
void codeedittoolbar::OnCodeTreeView()
{
    codeTreeShown = !codeTreeShown;
    codeTreeAction->setChecked(codeTreeShown);
    emit chgViewSignal(1);
}

// Same scheme with number 2: the first call turns the flag from true to false, clears the check
// mark and emits chgViewSignal(2).
void codeedittoolbar::OnCompileView()
{
    compileViewShown = !compileViewShown;
    compileViewAction->setChecked(compileViewShown);
    emit chgViewSignal(2);
}

// Goes straight to the host instead of through a signal, so the owning window takes no part.
void codeedittoolbar::OnAbout()
{
    codeEditorHost().showAbout();
}

} // namespace flow
