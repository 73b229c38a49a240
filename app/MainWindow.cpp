/*
 * Builds the main window and handles its window-wide events. The constructor sets up the frame and
 * the serial port listener, then buildLayout stacks the toolbar over a splitter that holds the
 * canvas page and the code preview, and prepares a hidden action editor page that switchMainView
 * can swap in. The play button floats over the main page outside the layouts, so it is placed by
 * hand, and a notification observer sets its checked state. Closing ends the event loop with
 * m_exitCode, which restart sets beforehand.
 */
#include "MainWindow.h"
#include "CodeEditor.h"
#include "CommonHelper.h"
#include "Constants.h"
#include "ControllerTables.h"
#include "NotificationCenter.h"
#include "Setting.h"
#include "TEvent.h"
#include "TQToolBar.h"
#include "USBListener.h"

#include <Qsci/qsciapis.h>
#include <Qsci/qscilexercpp.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

bool sProjectModified = false;

namespace {
constexpr int kNoPlayButtonTypes[] = {4, 14};
constexpr int kPreviewMinWidth = 400;
constexpr int kPreviewMinHeight = 600;
} // namespace

bool MainWindow::hasPlayButton(int controllerType)
{
    for (int type : kNoPlayButtonTypes)
        if (type == controllerType)
            return false;
    return true;
}

MainWindow::MainWindow(QWidget *parent) : MainWindowBase(parent)
{
    // The list is shared by the whole program, so a suffix is added just when it is missing; a
    // second window would otherwise add it again.
    for (const QString &suffix : {kCSourceSuffix, kPythonSourceSuffix})
        if (!suffix.isEmpty() && !kOpenableFileSuffixes.contains(suffix))
            kOpenableFileSuffixes.append(suffix);
    setAcceptDrops(true);

    setObjectName(QStringLiteral("MainWindow"));
    resize(1001, 655);
    // A placeholder: setCentralWidget in buildLayout replaces it, and Qt then deletes it.
    setCentralWidget(new QWidget(this));
    centralWidget()->setObjectName(QStringLiteral("centralWidget"));
    setStatusBar(new QStatusBar(this));
    statusBar()->setObjectName(QStringLiteral("statusBar"));

    // Belongs to no layout, so resizeEvent has to keep it at the size of the window. lower() puts
    // it behind its sibling widgets.
    backdrop = new QWidget(this);
    backdrop->setStyleSheet(QStringLiteral("background-color:rgb(0,0,0);"));
    backdrop->lower();

    USBListener *listener = USBListener::create(this);
    // The setting is read once, at construction; changing it later does not connect or disconnect
    // these slots.
    if (kSerialControllerTypes.contains(CommonHelper::instance()->type) && Setting::instance()->autoLinkSerial) {
        connect(listener, &USBListenerBase::added, this, &MainWindow::onPortAdded);
        connect(listener, &USBListenerBase::removed, this, &MainWindow::onPortRemoved);
    }

    buildLayout();

    // The lambda looks at playButton when an event arrives, so it can be registered independently
    // of the button. A null button fails the cast and the event is ignored. The observer captures
    // this, so the destructor has to remove it.
    playStateObserver = notification::NotificationCenter::instance()->addObserver(
        sPlayButtonStateEventId, [this](const notification::Event &event) {
            if (auto *button = qobject_cast<QPushButton *>(playButton))
                button->setChecked(event.params.value(QStringLiteral("checked")).toBool());
        });

    scriptChangeTimer = new QTimer(this);
    scriptChangeTimer->setSingleShot(true);
}

MainWindow::~MainWindow()
{
    if (playStateObserver)
        playStateObserver->remove();
    // The globals are cleared just if they still point here, so a window created later that has
    // taken them over keeps them.
    if (sMainWindow == this)
        sMainWindow = nullptr;
    if (sPopupParent == this)
        sPopupParent = nullptr;
}

void MainWindow::buildLayout()
{
    sMainWindow = this;
    sPopupParent = this;
    statusBar()->hide();

    mainWidget = new QWidget(this);
    mainWidget->setObjectName(QStringLiteral("mainWidget"));
    // The selector names the object so that the white background does not spread to the child
    // widgets.
    mainWidget->setStyleSheet(QStringLiteral("QWidget#mainWidget{background-color:rgb(255,255,255);}"));
    auto *column = new QVBoxLayout(mainWidget);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    toolbar = new TQToolBar(this);
    toolbar->setMinimumHeight(40);
    toolbar->setMaximumHeight(40);
    column->addWidget(toolbar);

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);

    splitter = new QSplitter(this);
    row->addWidget(splitter);

    // The script canvas takes this page once the workspace is in place.
    canvasPage = new QWidget(this);
    canvasPage->setObjectName(QStringLiteral("canvasPage"));
    splitter->addWidget(canvasPage);

    createCodePreview();
    codePreview->setMinimumSize(kPreviewMinWidth, kPreviewMinHeight);
    splitter->addWidget(codePreview);
    splitter->setCollapsible(0, false);
    // The preview has a minimum width of 400, and a splitter gives size 0 only to a collapsible
    // child, so closing it in setCodeViewCollapsed depends on this.
    splitter->setCollapsible(1, true);
    setCodeViewCollapsed(true);

    column->addLayout(row);
    mainWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCentralWidget(mainWidget);

    // The action editor page; it replaces the block editor in the central area on request.
    actionEditor = new QWidget(this);
    actionEditor->setObjectName(QStringLiteral("actionEditor"));
    actionEditor->hide();

    connectCommands();

    auto *nextBlock = new QAction(this);
    nextBlock->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_H));
    addAction(nextBlock);

    setWindowTitle(CommonHelper::windowTitle(QStringLiteral("untitled"), false));
    createPlayButton();
}

void MainWindow::createCodePreview()
{
    codePreview = new CodeEditor(this);
    auto *lexer = new QsciLexerCPP(codePreview);
    // The C++ lexer shows operators in bold by default; this takes the bold away and keeps the
    // rest of the font.
    QFont operatorFont = lexer->defaultFont(QsciLexerCPP::Operator);
    operatorFont.setWeight(QFont::Normal);
    lexer->setFont(operatorFont, QsciLexerCPP::Operator);
    lexer->setColor(QColor(QStringLiteral("#5ba6ff")), QsciLexerCPP::Keyword);
    lexer->setColor(QColor(QStringLiteral("#ff9668")), QsciLexerCPP::Number);
    codePreview->setLexer(lexer);

    auto *apis = new QsciAPIs(lexer);
    // Loaded entries can be used for completion only once prepare has processed them. If the file
    // cannot be loaded, the preview works without them.
    if (apis->load(QCoreApplication::applicationDirPath() + QStringLiteral("/keywords1")))
        apis->prepare();

    codePreview->setMarginType(0, QsciScintilla::NumberMargin);
    codePreview->setMarginLineNumbers(0, true);
    codePreview->setMarginWidth(0, 50);
    codePreview->setMarginSensitivity(0, true);
    codePreview->setAutoIndent(true);
    codePreview->setTabIndents(true);
    codePreview->setTabWidth(4);
    codePreview->setIndentationGuides(true);
    codePreview->setFolding(QsciScintilla::NoFoldStyle, 2);
    codePreview->setReadOnly(true);
    codePreview->setAutoCompletionSource(QsciScintilla::AcsAll);
    codePreview->setAutoCompletionThreshold(1);
    codePreview->setAutoCompletionCaseSensitivity(true);
    codePreview->setUtf8(true);
    codePreview->setZoomKey(CONFIG_ID_FONTSIZE_CODE_PREVIEW);
}

void MainWindow::createPlayButton()
{
    // playButton is not assigned for these controller types, so code that uses it has to check it
    // first.
    if (!hasPlayButton(CommonHelper::instance()->type))
        return;
    auto *button = new QPushButton(mainWidget);
    button->setObjectName(QStringLiteral("MainWindow_playbutton"));
    button->setCheckable(true);
    // The picture's pixels are turned into logical units: 200 pixels at a ratio of 2 give 100. If
    // the picture cannot be loaded the size is empty and 100 by 100 is used.
    QSize size = QPixmap(QStringLiteral(":/mobile_play_nol.png")).size();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        size /= screen->devicePixelRatio();
    if (size.isEmpty())
        size = QSize(100, 100);
    // With the window at 1001 by 655 and a button of 100 by 100 this is 891, 545. The first
    // resizeEvent replaces both place and size.
    button->setGeometry(width() - size.width() - 10, height() - size.height() - 10, size.width(), size.height());
    playButton = button;
}

void MainWindow::connectCommands()
{
    connect(toolbar, &TQToolBar::activatedSignal, this, [] {});
}

// The state is stored even if the splitter or the preview does not exist yet.
void MainWindow::setCodeViewCollapsed(bool collapsed)
{
    codeViewWasCollapsed = collapsed;
    if (!splitter || !codePreview)
        return;
    // A splitter that is not laid out yet can report a small width, so at least 800 is assumed. At
    // a width of 1001 the sizes are 1001 and 0 when collapsed, and 601 and 400 when open.
    const int total = qMax(splitter->width(), kPreviewMinWidth * 2);
    splitter->setSizes(collapsed ? QList<int>{total, 0} : QList<int>{total - kPreviewMinWidth, kPreviewMinWidth});
}

void MainWindow::openFileByKind(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix != kProjectFileSuffix) {
        qInfo() << "not a project file, ignored:" << path;
        return;
    }
    qInfo() << "open project" << path;
}

// The exit code must be set before the windows close, because closeEvent passes it to
// QCoreApplication::exit, and from there it becomes the return value of exec().
void MainWindow::restart()
{
    m_exitCode = kRestartExitCode;
    QApplication::closeAllWindows();
}

void MainWindow::refreshBlockPalette() {}

void MainWindow::switchMainView(int view)
{
    // setCentralWidget deletes the widget it replaces, so the current page is taken out first and
    // can be shown again later. View 2 is the action editor; other values lead to the main page.
    QWidget *current = takeCentralWidget();
    Q_UNUSED(current)
    if (view == 2) {
        setCentralWidget(actionEditor);
        actionEditor->show();
        mainWidget->hide();
    } else {
        setCentralWidget(mainWidget);
        mainWidget->show();
        actionEditor->hide();
    }
}

int MainWindow::maybeSave()
{
    return 0;
}

// Turns the result of maybeSave into the caller's codes: 0 stays 0, 1 becomes -1 and other values
// become -2.
int MainWindow::askSaveChanges()
{
    switch (maybeSave()) {
    case 0: return 0;
    case 1: return -1;
    default: return -2;
    }
}

void MainWindow::onPortAdded(const QString &name)
{
    qInfo() << "serial port added" << name;
}

void MainWindow::onPortRemoved(const QString &name)
{
    qInfo() << "serial port removed" << name;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (maybeSave() != 0) {
        // Cancelled or the save failed: stay open, and a pending restart is abandoned.
        m_exitCode = 0;
        event->ignore();
        return;
    }
    event->accept();
    // Ends the event loop explicitly, so the program leaves with this code even if another window
    // is still open.
    QCoreApplication::exit(m_exitCode);
}

bool MainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::Type(event_types::kControllerIdentified))
        return true;  // the firmware check runs here once the update dialog exists
    return MainWindowBase::event(event);
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    MainWindowBase::keyPressEvent(event);
    // The mask ignores further modifiers, so the keypad flag, for example, does not stop
    // Ctrl+Shift+Alt+K from showing the tools action.
    const Qt::KeyboardModifiers chord = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (event->key() == Qt::Key_K && (event->modifiers() & chord) == chord && toolbar->toolsAction)
        toolbar->toolsAction->setVisible(true);
}

void MainWindow::keyReleaseEvent(QKeyEvent *event)
{
    MainWindowBase::keyReleaseEvent(event);
    // Releasing any key hides the action again, not just K, so it stays visible only while the
    // chord is held.
    if (toolbar->toolsAction && toolbar->toolsAction->isVisible())
        toolbar->toolsAction->setVisible(false);
}

void MainWindow::mousePressEvent(QMouseEvent *event)
{
    qDebug() << "MainWindow::mousePressEvent";
    MainWindowBase::mousePressEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    MainWindowBase::resizeEvent(event);
    // The button is always 100 by 100 here, so an offset of 120 leaves 20 pixels to the right and
    // bottom edges of the main page.
    if (playButton)
        playButton->setGeometry(mainWidget->width() - 120, mainWidget->height() - 120, 100, 100);
    backdrop->setGeometry(rect());
}
