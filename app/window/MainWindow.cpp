#include "app/window/MainWindow.h"
#include "actions/ActionModel.h"
#include "actions/EditorBase.h"
#include "actions/EditorFactory.h"
#include "app/window/ActionEditorHost.h"
#include "app/window/DialogPlacement.h"
#include "app/window/ExampleChooser.h"
#include "device/ui/BluetoothDialog.h"
#include "app/core/Application.h"
#include "workspace/BlockPalette.h"
#include "common/TextJoin.h"
#include "workspace/CanvasCode.h"
#include "editors/CodeEditor.h"
#include "workspace/DragWidget.h"
#include "codegen/PythonCode.h"
#include "workspace/ProjectIO.h"
#include "workspace/ScriptModel.h"
#include "workspace/ScriptsPane.h"
#include "app/window/AppNameEdit.h"
#include "common/widgets/FirstFrame.h"
#include "app/window/CodeWindows.h"
#include "app/window/ControllerSwitch.h"
#include "app/window/MissingBlocks.h"
#include "app/core/TRText.h"
#include "app/window/ToolbarCommands.h"
#include "workspace/Variables.h"
#include "codegen/blockCode.h"
#include "app/core/CommonHelper.h"
#include "app/core/Constants.h"
#include "common/InstalledExamples.h"
#include "common/ProgramName.h"
#include "common/ControllerModel.h"
#include "common/ControllerTables.h"
#include "common/NotificationCenter.h"
#include "common/Restart.h"
#include "common/Setting.h"
#include "common/TEvent.h"
#include "app/window/TQToolBar.h"
#include "common/USBListener.h"
#include "workspace/BlockStatusChecker.h"
#include "device/ActionImageSource.h"
#include "device/BluetoothInstance.h"
#include "device/BluetoothService.h"
#include "device/BluetoothUi.h"
#include "device/ChannelService.h"
#include "device/DownloadService.h"
#include "device/SerialLinkService.h"
#include "device/UpdateService.h"
#include "device/UpdateWindows.h"
#include "app/window/PortOpenDailog.h"
#include "app/window/ProjectDialogs.h"
#include "common/widgets/NotificationWidget.h"
#include "workspace/SubtaskMgr.h"
#include "workspace/LiveRun.h"
#include "panels/ToolsDialog.h"

#include <Qsci/qsciapis.h>
#include <Qsci/qscilexercpp.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QDebug>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QThread>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kPreviewMinWidth = 400;
constexpr int kPreviewMinHeight = 600;

// The block editor's page fills all of its area with its background (the style sheet's colour,
// which the style sheet puts in its palette), so it tells the painting that it is opaque: the
// window's own background and the black backdrop, which the page covers, are then not painted
// under it first.
class BlockEditorPage : public QWidget
{
public:
    explicit BlockEditorPage(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), palette().window());
    }
};

// The window's Bluetooth dialog for the device services until they first show it: then it
// makes the dialog, which takes over as their dialog. The dialog gets the controller type and
// the clock of the window's start, as if it had been made with the window.
class DeferredBluetoothDialog : public QObject, public device::BluetoothUi
{
public:
    DeferredBluetoothDialog(QWidget *window, int controllerType)
        : QObject(window), m_window(window), m_controllerType(controllerType)
    {
        m_clock.start();
        device::installBluetoothUi(this);
    }

    ~DeferredBluetoothDialog() override
    {
        if (device::bluetoothUi() == this)
            device::installBluetoothUi(nullptr);
    }

    void showBluetoothDialog() override
    {
        auto *dialog = new BluetoothDialog(m_window, m_clock);
        dialog->setControllerType(m_controllerType);
        dialog->showBluetoothDialog();
    }

private:
    QWidget *m_window;
    const int m_controllerType;
    QElapsedTimer m_clock;
};
} // namespace

bool MainWindow::hasPlayButton(int controllerType)
{
    return ControllerModel::of(controllerType).hasPlayButton();
}

MainWindow::MainWindow(QWidget *parent)
    : MainWindowBase(parent), dialogs(std::make_unique<ProjectDialogs>(this)), questions(dialogs.get())
{
    for (const QString &suffix : {kCSourceSuffix, kPythonSourceSuffix})
        if (!suffix.isEmpty() && !kOpenableFileSuffixes.contains(suffix))
            kOpenableFileSuffixes.append(suffix);
    setAcceptDrops(true);

    setObjectName(QStringLiteral("MainWindow"));
    resize(1001, 655);
    // The window keeps a status bar it never shows; made once the window is on screen, since
    // its size grip's metrics would load the interface font's engine on the way to the first
    // frame.
    connect(this, &MainWindow::firstFrameShown, this, [this] {
        setStatusBar(new QStatusBar(this));
        statusBar()->setObjectName(QStringLiteral("statusBar"));
        statusBar()->hide();
    });

    backdrop = new QWidget(this);
    backdrop->setStyleSheet(QStringLiteral("background-color:rgb(0,0,0);"));
    backdrop->lower();

    // The Bluetooth bridge library is bound, and the port list first read, once the window is
    // on screen.
    connect(this, &MainWindow::firstFrameShown, this, [] { BluetoothInstance::loadBridge(); });
    USBListener *listener = USBListener::create(this, USBListener::Start::Later);
    connect(this, &MainWindow::firstFrameShown, listener, &USBListener::start);
    if (kSerialControllerTypes.contains(CommonHelper::instance()->type) && Setting::instance()->autoLinkSerial) {
        connect(listener, &USBListenerBase::added, this, &MainWindow::onPortAdded);
        connect(listener, &USBListenerBase::removed, this, &MainWindow::onPortRemoved);
    }

    buildLayout();
    codeWindows = new CodeWindows(this);

    // The one Bluetooth connection dialog; the device services show it from the play button.
    // Its panes and pictures are built when it is first shown.
    new DeferredBluetoothDialog(this, CommonHelper::instance()->type);

    playStateObserver = notification::NotificationCenter::instance()->addObserver(
        sPlayButtonStateEventId, [this](const notification::Event &event) {
            if (auto *button = qobject_cast<QPushButton *>(playButton))
                button->setChecked(event.params.value(QStringLiteral("checked")).toBool());
        });

    // The device services are installed at start-up; without one of them the window cannot work.
    device::downloadService();
    device::serialLinkService();
    device::channelService();
    device::bluetoothService();
    device::updateService();
    // The update dialog comes shortly after the window is first on screen, and checks at once:
    // its network stack is not needed for the first frame.
    connect(this, &MainWindow::firstFrameShown, this, [this] {
        QTimer::singleShot(100, this, [this] {
            if (device::UpdateWindows *windows = device::updateWindows())
                windows->startChecks(this);
        });
    });
    connect(CommonHelper::instance(), &QObject::destroyed, this, [this] { helperReleased = true; });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MainWindow::releaseDeviceLink);
}

MainWindow::~MainWindow()
{
    // Normally the link is closed already (close event, end of the event loop). When the
    // helper has gone first, its worker thread is gone with it and the port must not be used.
    if (!helperReleased)
        releaseDeviceLink();
    if (playStateObserver)
        playStateObserver->remove();
    // The canvas is deleted after this window's own part: it must not call back into it.
    if (scriptsPane)
        disconnect(scriptsPane->model(), nullptr, this, nullptr);
    delete codeWindows;
    delete actionHost;
    if (sMainWindow == this)
        sMainWindow = nullptr;
    if (sPopupParent == this)
        sPopupParent = nullptr;
}

void MainWindow::buildLayout()
{
    sMainWindow = this;
    sPopupParent = this;

    mainWidget = new BlockEditorPage(this);
    mainWidget->setObjectName(QStringLiteral("mainWidget"));
    auto *column = new QVBoxLayout(mainWidget);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    // The parts are made in the widgets that hold them: a part moved into another widget
    // later would have its style worked out again, pictures and all.
    toolbar = new TQToolBar(mainWidget);
    toolbar->setMinimumHeight(40);
    toolbar->setMaximumHeight(40);
    column->addWidget(toolbar);

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);

    categoryBar = new KVBlockWidget(mainWidget);
    row->addWidget(categoryBar);

    splitter = new QSplitter(mainWidget);
    row->addWidget(splitter);

    scriptsPane = new ScriptsPane(splitter);
    scriptModel()->setControllerType(CommonHelper::instance()->type);
    splitter->addWidget(scriptsPane);

    // The code preview starts collapsed; it is built when it is first opened or asked for, and
    // a plain widget of its minimum size holds its place (and the splitter's handle) until then.
    codePlaceholder = new QWidget(splitter);
    codePlaceholder->setMinimumSize(kPreviewMinWidth, kPreviewMinHeight);
    splitter->addWidget(codePlaceholder);
    splitter->setCollapsible(0, false);
    splitter->setCollapsible(1, true);
    setCodeViewCollapsed(true);

    column->addLayout(row);
    mainWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCentralWidget(mainWidget);

    blockPalette = new BlockPalette(mainWidget);
    blockPalette->setMinimumWidth(400);
    blockPalette->hide();
    blockPalette->setScriptsPane(scriptsPane);
    connect(blockPalette, &BlockPalette::catagoryChanged, categoryBar, &KVBlockWidget::onCatagoryChanged);

    // The picture that follows the pointer while a stack or a comment is dragged.
    sDragWidget = new DragWidget(mainWidget);
    sDragWidget->hide();

    // The action editor page replaces the block editor in the central area on request; it is
    // built then, or when a save or a download first needs its actions.
    actionHost = new ActionEditorHost([this] { return actionEditorWidget(); });

    connectCommands();

    auto *tools = new QAction(this);
    tools->setObjectName(QStringLiteral("MainWindow_toolsShortcut"));
    tools->setShortcut(QKeySequence(Qt::CTRL + Qt::ALT + Qt::SHIFT + Qt::Key_K, Qt::CTRL + Qt::ALT + Qt::SHIFT + Qt::Key_V,
                                    Qt::CTRL + Qt::ALT + Qt::SHIFT + Qt::Key_Q));
    connect(tools, &QAction::triggered, this, &MainWindow::onToolAction);
    addAction(tools);
    // The chord's first key is taken by the shortcut above before any key press reaches the
    // window; the override query that comes first goes to the focus widget, so it is watched
    // application-wide.
    qApp->installEventFilter(this);
    new DialogPlacement(this);

    auto *nextBlock = new QAction(this);
    nextBlock->setObjectName(QStringLiteral("MainWindow_nextBlockShortcut"));
    nextBlock->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_H));
    connect(nextBlock, &QAction::triggered, scriptsPane, &ScriptsPane::goToNextBlock);
    addAction(nextBlock);

    setWindowTitle(CommonHelper::windowTitle(tr("untitled"), false));
    createPlayButton();
}

CodeEditor *MainWindow::preview()
{
    if (codePreview)
        return codePreview;
    createCodePreview();
    codePreview->setMinimumSize(kPreviewMinWidth, kPreviewMinHeight);
    delete splitter->replaceWidget(splitter->indexOf(codePlaceholder), codePreview);
    codePlaceholder = nullptr;
    splitter->setCollapsible(1, true);
    return codePreview;
}

void MainWindow::createCodePreview()
{
    codePreview = new CodeEditor(this);
    auto *lexer = new QsciLexerCPP(codePreview);
    QFont operatorFont = lexer->defaultFont(QsciLexerCPP::Operator);
    operatorFont.setWeight(QFont::Normal);
    lexer->setFont(operatorFont, QsciLexerCPP::Operator);
    lexer->setColor(QColor(QStringLiteral("#5ba6ff")), QsciLexerCPP::Keyword);
    lexer->setColor(QColor(QStringLiteral("#ff9668")), QsciLexerCPP::Number);
    codePreview->setLexer(lexer);

    auto *apis = new QsciAPIs(lexer);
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
    if (!hasPlayButton(CommonHelper::instance()->type))
        return;
    auto *button = new QPushButton(mainWidget);
    button->setObjectName(QStringLiteral("MainWindow_playbutton"));
    button->setCheckable(true);
    QSize size = QPixmap(QStringLiteral(":/mobile_play_nol.png")).size();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        size /= screen->devicePixelRatio();
    if (size.isEmpty())
        size = QSize(100, 100);
    button->setGeometry(width() - size.width() - 10, height() - size.height() - 10, size.width(), size.height());
    playButton = button;
    connect(button, &QPushButton::clicked, this, &MainWindow::OnPlay);
}

void MainWindow::connectCommands()
{
    connect(categoryBar, &KVBlockWidget::categoryChanged, this, &MainWindow::onCategroyChanged);
    connect(toolbar, &TQToolBar::activatedSignal, this, &MainWindow::onToolBarActivated);
    connect(toolbar, &TQToolBar::saveSignal, this, [this] { saveScriptView(); });
    connect(toolbar, &TQToolBar::saveAsSignal, this, [this] { onSaveAsScriptView(); });
    connect(toolbar, &TQToolBar::openFileSignal, this, &MainWindow::openScriptFile);
    connect(toolbar, &TQToolBar::newFileSignal, this, &MainWindow::newFile);
    connect(toolbar, &TQToolBar::exampleSignal, this, &MainWindow::openExample);
    connect(toolbar, &TQToolBar::showCodeSignal, this, &MainWindow::showCodeView);
    connect(toolbar, &TQToolBar::chgToCodeSignal, this, &MainWindow::onCEditCode);
    connect(toolbar, &TQToolBar::chgToPyhtonSignal, this, &MainWindow::onPythonCodeEditor);
    connect(toolbar, &TQToolBar::downloadSignal, this, &MainWindow::OnDownload);
    connect(toolbar, &TQToolBar::serialPortButtonClicked, this, &MainWindow::onSerialPort);
    connect(toolbar, &TQToolBar::appUpgradeSignal, this, &MainWindow::onAppUpgrade);
    connect(scriptsPane, &ScriptsPane::runStatusChanged, this, &MainWindow::onRunStatusChanged);
    connect(toolbar, &TQToolBar::undoSignal, scriptsPane, &ScriptsPane::undo);
    connect(toolbar, &TQToolBar::redoSignal, scriptsPane, &ScriptsPane::redo);
    connect(scriptsPane, &ScriptsPane::generateCode, this, &MainWindow::onGenerateCode);
    connect(splitter, &QSplitter::splitterMoved, this, &MainWindow::onSplitterMoved);
    connect(CommonHelper::instance(), &CommonHelper::controllerTypeChanged, this,
            &MainWindow::onControllerTypeChanged);
    connect(scriptChangeTimerOwner(), &QTimer::timeout, this, &MainWindow::onAfterScriptChange);
    connect(scriptModel(), &ScriptModel::modifiedChanged, this, [this](bool) { updateModifiedState(); });
    connectProgramName();
    updateUndoButtons();
}

void MainWindow::connectActionEditor()
{
    connect(actionEditor, &actions::EditorBase::fileNew, this, &MainWindow::newFile);
    connect(actionEditor, &actions::EditorBase::fileOpen, this, &MainWindow::openScriptFile);
    connect(actionEditor, &actions::EditorBase::fileSave, this, [this] { saveScriptView(); });
    connect(actionEditor, &actions::EditorBase::fileSaveAs, this, [this] { onSaveAsScriptView(); });
    connect(actionEditor, &actions::EditorBase::download, toolbar, &TQToolBar::OnDownload);
    connect(actionEditor, &actions::EditorBase::dataChanged, this, &MainWindow::onActionDataChanged);
}

void MainWindow::connectProgramName()
{
    // The toolbar field shows the model's name; what the user types or picks is a change of
    // the project.
    auto showName = [this](const QString &name) {
        toolbar->setAppName(name);
        // A slot list keeps its pick for a name that is none of its slots: what the field
        // shows is what is built and saved.
        if (toolbar->appName() != name)
            scriptModel()->setProgramName(toolbar->appName(), false);
    };
    connect(scriptModel(), &ScriptModel::programNameChanged, this, showName);
    showName(scriptModel()->programName());
    AppNameEdit *field = toolbar->appNameEdit;
    connect(field->lineEdit(), &QLineEdit::textEdited, this, [this] { scriptModel()->setProgramName(toolbar->appName()); });
    connect(field->slotList(), QOverload<int>::of(&QComboBox::activated), this,
            [this] { scriptModel()->setProgramName(toolbar->appName()); });
}

QWidget *MainWindow::actionEditorPage()
{
    return actionEditorWidget();
}

actions::EditorBase *MainWindow::actionEditorWidget()
{
    if (actionEditor)
        return actionEditor;
    actionEditor = actions::createActionEditor(CommonHelper::instance()->type, this);
    actionEditor->setObjectName(QStringLiteral("actionEditor"));
    actionEditor->hide();
    // The file menu's Close key is the toolbar's, which is hidden with the block editor; the
    // action editor answers it too, only while it is the page shown.
    auto *closeKey = new QAction(actionEditor);
    closeKey->setObjectName(QStringLiteral("MainWindow_actionEditorClose"));
    closeKey->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    connect(closeKey, &QAction::triggered, this, [] { QApplication::closeAllWindows(); });
    actionEditor->addAction(closeKey);
    connectActionEditor();
    // A project opened before holds its action document aside until now.
    const QByteArray kept = scriptModel()->actionData();
    if (!kept.isEmpty())
        loadActionDocument(kept);
    return actionEditor;
}

void MainWindow::showEvent(QShowEvent *event)
{
    MainWindowBase::showEvent(event);
    if (firstFrameWatched)
        return;
    firstFrameWatched = true;
    FirstFrame::whenPainted(this, this, [this] { emit firstFrameShown(); });
}

ScriptModel *MainWindow::scriptModel() const
{
    return scriptsPane->model();
}

bool MainWindow::isProjectModified() const
{
    return scriptModel()->isModified() || (actionEditor && actionEditor->isModified());
}

QTimer *MainWindow::scriptChangeTimerOwner()
{
    if (!scriptChangeTimer) {
        scriptChangeTimer = new QTimer(this);
        scriptChangeTimer->setSingleShot(true);
    }
    return scriptChangeTimer;
}

void MainWindow::setCodeViewCollapsed(bool collapsed)
{
    if (!splitter)
        return;
    QList<int> sizes = splitter->sizes();
    if (sizes.size() < 2)
        return;
    const int total = sizes.at(0) + sizes.at(1);
    if (collapsed) {
        sizes = {total, 0};
    } else {
        const int w = preview()->minimumSizeHint().width();
        sizes = {qMax(0, sizes.at(0) - w), sizes.at(1) + w};
    }
    splitter->setSizes(sizes);
}

void MainWindow::openFileByKind(const QString &path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    if (!info.exists() || suffix.isEmpty())
        return;
    if (suffix == kProjectFileSuffix)
        openScript(path, true);
    else if (suffix == kCSourceSuffix)
        codeWindows->openCFile(path);
    else if (suffix == kPythonSourceSuffix)
        codeWindows->openPythonFile(path);
}

void MainWindow::restart()
{
    m_exitCode = kRestartExitCode;
    QApplication::closeAllWindows();
}

void MainWindow::restartWithProject(const QString &path)
{
    m_restartProject = path;
    restart();
    // A window that kept the program open keeps it going as it was; a later close asks
    // about unsaved work again.
    if (isVisible())
        m_restartProject.clear();
}

void MainWindow::refreshBlockPalette()
{
    if (blockPalette)
        blockPalette->refreshCurrentPage();
}

void MainWindow::showAboutBox()
{
    toolbar->OnAbout();
}

void MainWindow::showFirmwareUpdateTip()
{
    toolbar->showFirmwareUpdateTip();
}

void MainWindow::setQuestions(ProjectQuestions *answers)
{
    questions = answers ? answers : dialogs.get();
}

void MainWindow::setPaletteVisible(bool visible)
{
    if (!blockPalette)
        return;
    blockPalette->setVisible(visible);
    if (!visible && categoryBar)
        categoryBar->uncheckCategoryButtons();
}

void MainWindow::onCategroyChanged(int category)
{
    if (!blockPalette)
        return;
    const QPoint topLeft = scriptsPane->mapTo(mainWidget, QPoint(0, 0));
    blockPalette->setGeometry(topLeft.x(), topLeft.y(), 400, scriptsPane->height());
    blockPalette->showCategory(category);
    blockPalette->show();
    blockPalette->raise();
}

void MainWindow::onToolBarActivated()
{
    setPaletteVisible(false);
}

void MainWindow::switchMainView(int view)
{
    QWidget *current = takeCentralWidget();
    Q_UNUSED(current)
    if (view == 2) {
        actionEditorWidget();
        setCentralWidget(actionEditor);
        actionEditor->show();
        mainWidget->hide();
    } else {
        setCentralWidget(mainWidget);
        mainWidget->show();
        if (actionEditor)
            actionEditor->hide();
    }
}

int MainWindow::maybeSave()
{
    if (!isProjectModified())
        return 0;
    switch (questions->saveQuestion()) {
    case 0:
        // A save that did not happen (no name chosen, write failed) keeps the work: the
        // caller stops just as for a cancel.
        return saveScriptView();
    case 2:
    case -1:
        return 1;
    default:
        return 0;
    }
}

void MainWindow::setTitleFor(const QString &file, bool readOnly)
{
    setWindowTitle(CommonHelper::windowTitle(file.isEmpty() ? tr("untitled") : file, readOnly));
    setWindowModified(isProjectModified());
}

void MainWindow::newFile()
{
    if (maybeSave() != 0)
        return;
    scriptsPane->resetCanvas();
    Variables::instance()->clear();
    if (actionEditor)
        actionEditor->clearActions();
    currentFile.clear();
    setTitleFor(QString(), false);
    refreshBlockPalette();
    updateCodeView();
    updateUndoButtons();
}

void MainWindow::openScriptFile()
{
    if (maybeSave() != 0)
        return;
    const QString path = questions->chooseFile(TRText::instance()->text(QStringLiteral("k_openfile")),
                                               QStringLiteral("(*.%1)").arg(kProjectFileSuffix), false);
    if (!path.isEmpty())
        openScript(path, false);
}

void MainWindow::openScript(const QString &filepath, bool p_saveModifited)
{
    if (p_saveModifited && maybeSave() != 0)
        return;
    if (filepath.isEmpty())
        return;
    // A file that cannot be opened leaves the open project, its file name and its modified
    // state as they were.
    if (!loadProjectFile(filepath))
        return;
    showOpenedProject(filepath);
}

void MainWindow::openExample()
{
    if (maybeSave() != 0)
        return;
    openExampleCopy(ExampleChooser::choose(this));
}

void MainWindow::openExampleCopy(const QString &filepath)
{
    if (filepath.isEmpty() || !loadProjectFile(filepath))
        return;
    showExampleCopy(filepath);
}

void MainWindow::showExampleCopy(const QString &filepath)
{
    // A new untitled project: Save asks for a name, and its dialog starts where the user
    // keeps projects, never in the examples folder.
    qInfo() << "example opened" << filepath;
    currentFile.clear();
    setTitleFor(QString(), false);
    refreshBlockPalette();
    updateCodeView();
    updateUndoButtons();
}

void MainWindow::reopenUnderCurrentController(const QString &filepath)
{
    if (filepath.isEmpty() || !loadProjectFile(filepath, true))
        return;
    showOpenedProject(filepath);
}

void MainWindow::showOpenedProject(const QString &filepath)
{
    // A lesson stays a lesson whichever way it came (File > Open, the command line, the restart
    // of the switch its controller asked for): on an installed copy its folder takes no save.
    if (isInstalledExample(filepath)) {
        showExampleCopy(filepath);
        return;
    }
    qInfo() << "project opened" << filepath;
    currentFile = filepath;
    setTitleFor(filepath, !QFileInfo(filepath).isWritable());
    CommonHelper::setLastOpenPath(filepath);
    refreshBlockPalette();
    updateCodeView();
    updateUndoButtons();
}

void MainWindow::reportProjectError(const ProjectError &error)
{
    questions->showError(tr("错误"), error.message(), error.details());
}

bool MainWindow::loadProjectFile(const QString &path, bool underCurrentController)
{
    ProjectFile file;
    const ProjectError error = ProjectIO::open(path, &file);
    if (error) {
        reportProjectError(error);
        return false;
    }
    const int type = CommonHelper::instance()->type;
    const QString fileController = file.project.value(QStringLiteral("Controller")).toString();
    // A file that names no controller claims none: it opens under the running one, as does a
    // file of a model whose projects are the running one's.
    const int wanted = CommonHelper::controllerType(fileController);
    const bool otherController = !fileController.isEmpty() && !ControllerModel::sameProjects(wanted, type);
    if (otherController && !underCurrentController) {
        // The window works for one controller and changes it only through a restart: a
        // project of another one is opened there, or not at all.
        if (questions->switchQuestion(wanted)) {
            ControllerSwitch::store(wanted);
            restartWithProject(path);
        }
        return false;
    }
    const bool converted = underCurrentController && otherController;
    if (underCurrentController)
        ProjectIO::takeUnderController(file.project, type);
    scriptsPane->resetCanvas();
    scriptModel()->applyProject(file.project);
    if (converted)
        scriptModel()->markModified();
    // The scripts may lie anywhere on the large scene; the reset left the view at its corner.
    scriptsPane->showScripts();
    loadActionDocument(file.action);
    return true;
}

bool MainWindow::writeProjectFile(const QString &path)
{
    const ProjectError error = ProjectIO::save(path, ProjectFile{scriptModel()->snapshot(), actionDocument()});
    if (error) {
        qWarning() << "project save failed" << path << error.reason;
        reportProjectError(error);
        return false;
    }
    scriptModel()->markSaved();
    updateUndoButtons();
    updateModifiedState();
    return true;
}

void MainWindow::loadActionDocument(const QByteArray &document)
{
    // A project without actions (an empty entry) starts with the editor's fresh page.
    if (document.isEmpty()) {
        if (actionEditor)
            actionEditor->clearActions();
        scriptModel()->setActionData(QByteArray());
        return;
    }
    // Not built yet: the document waits in the project, as one the editor could not read
    // does, and goes into the editor when it is built.
    if (!actionEditor) {
        scriptModel()->setActionData(document);
        return;
    }
    actionEditor->loadActions(document);
    // An action file the editor cannot read (a newer version, damage) goes back into the
    // project as it came, until the user makes actions of their own.
    const bool loaded = actionEditor->model()->errorString.isEmpty();
    scriptModel()->setActionData(loaded ? QByteArray() : document);
}

QByteArray MainWindow::actionDocument()
{
    // The file holds the document as the editor writes it: a save builds the editor (which
    // takes up a document that waited for it).
    actions::EditorBase *editor = actionEditorWidget();
    const QByteArray kept = scriptModel()->actionData();
    if (!kept.isEmpty())
        return kept;
    QByteArray document;
    editor->saveActions(document);
    return document;
}

int MainWindow::saveScriptView()
{
    if (!scriptsPane)
        return -3;
    if (currentFile.isEmpty())
        currentFile = questions->chooseFile(TRText::instance()->text(QStringLiteral("k_save_file")),
                                            QStringLiteral(" (*.%1)").arg(kProjectFileSuffix), true);
    if (currentFile.isEmpty())
        return -1;
    if (!writeProjectFile(currentFile))
        return -2;
    CommonHelper::setLastOpenPath(currentFile);
    setTitleFor(currentFile, false);
    return 0;
}

int MainWindow::onSaveAsScriptView()
{
    if (!scriptsPane)
        return -3;
    const QString path = questions->chooseFile(TRText::instance()->text(QStringLiteral("k_save_as_file")),
                                               QStringLiteral(" (*.%1)").arg(kProjectFileSuffix), true);
    if (path.isEmpty())
        return -1;
    if (!writeProjectFile(path))
        return -2;
    currentFile = path;
    CommonHelper::setLastOpenPath(path);
    setTitleFor(path, false);
    return 0;
}

void MainWindow::updateUndoButtons()
{
    if (!toolbar || !scriptsPane)
        return;
    if (toolbar->undoButton)
        toolbar->undoButton->setEnabled(scriptsPane->undoStack()->canUndo());
    if (toolbar->redoButton)
        toolbar->redoButton->setEnabled(scriptsPane->undoStack()->canRedo());
}

void MainWindow::updateModifiedState()
{
    setWindowModified(scriptsPane && isProjectModified());
}

void MainWindow::onGenerateCode(int codeId)
{
    Q_UNUSED(codeId)
    scriptChangeTimerOwner()->start(100);
    QTimer::singleShot(0, this, [this] {
        updateUndoButtons();
        updateModifiedState();
    });
}

void MainWindow::onActionDataChanged()
{
    // The user's own actions replace a kept document the editor could not read.
    scriptModel()->setActionData(QByteArray());
    QTimer::singleShot(0, this, [this] { updateModifiedState(); });
}

void MainWindow::onControllerTypeChanged(int type)
{
    if (!scriptsPane || type == scriptModel()->controllerType())
        return;
    QTimer::singleShot(0, this, &MainWindow::newFile);
}

bool MainWindow::isCodeViewCollapsed() const
{
    const QList<int> sizes = splitter->sizes();
    return sizes.size() < 2 || sizes.at(1) < 10;
}

void MainWindow::showCodeView(int code)
{
    const bool collapse = code == codeViewKind && !isCodeViewCollapsed();
    setCodeViewCollapsed(collapse);
    codeViewKind = code;
    delete codeGenerator;
    codeGenerator = code == 1 ? static_cast<CodeGen *>(new blockCode(this)) : new PythonCode(this);
    updateCodeView();
}

void MainWindow::updateCodeView()
{
    const QString text = codeGenerator ? generateProgram(*codeGenerator, scriptsPane->scripts()) : QString();
    // An editor not built yet would be empty as well.
    if (text.isEmpty() && !codePreview)
        return;
    preview()->setText(text);
}

void MainWindow::onSplitterMoved(int pos, int index)
{
    Q_UNUSED(pos)
    if (index != 1)
        return;
    const bool collapsed = isCodeViewCollapsed();
    if (collapsed == codeViewWasCollapsed)
        return;
    if (!collapsed) {
        preview();
        if (!codeGenerator)
            codeGenerator = new blockCode(this);
        updateCodeView();
    }
    codeViewWasCollapsed = collapsed;
}

void MainWindow::onAfterScriptChange()
{
    updateCodeView();
}

void MainWindow::onCEditCode()
{
    codeWindows->openC(scriptsPane->sourceCode(1));
}

void MainWindow::onPythonCodeEditor()
{
    PythonCode generator(nullptr);
    codeWindows->openPython(generateProgram(generator, scriptsPane->scripts()));
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    if (kOpenableFileSuffixes.contains(QFileInfo(urls.first().fileName()).suffix()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty())
        openFileByKind(urls.first().toLocalFile());
}


void MainWindow::closeEvent(QCloseEvent *event)
{
    // A restart for a project being opened comes after the open command's own save question.
    if (m_restartProject.isEmpty() && maybeSave() != 0) {
        // Cancelled or the save failed: stay open, and a pending restart is abandoned.
        m_exitCode = 0;
        event->ignore();
        return;
    }
    event->accept();
    releaseDeviceLink();
    QCoreApplication::exit(m_exitCode);
}

bool MainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::Type(event_types::kControllerIdentified)) {
        if (device::UpdateWindows *windows = device::updateWindows())
            windows->checkAllFirmware();
        return true;
    }
    return MainWindowBase::event(event);
}

static bool isToolsChordKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers chord = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    return event->key() == Qt::Key_K && (event->modifiers() & chord) == chord;
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride && toolbar && toolbar->toolsAction
        && isToolsChordKey(static_cast<QKeyEvent *>(event))) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == this)
            toolbar->toolsAction->setVisible(true);
    }
    return MainWindowBase::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    MainWindowBase::keyPressEvent(event);
    if (isToolsChordKey(event) && toolbar->toolsAction)
        toolbar->toolsAction->setVisible(true);
}

void MainWindow::keyReleaseEvent(QKeyEvent *event)
{
    MainWindowBase::keyReleaseEvent(event);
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
    setPaletteVisible(false);
    if (playButton)
        playButton->setGeometry(mainWidget->width() - 120, mainWidget->height() - 120, 100, 100);
    backdrop->setGeometry(rect());
}

// Live run and download ---------------------------------------------------------------------

void MainWindow::setPlayChecked(bool checked)
{
    if (auto *button = qobject_cast<QPushButton *>(playButton))
        button->setChecked(checked);
}

void MainWindow::postEvent(const QString &name, const QHash<QString, QVariant> &params)
{
    notification::Event event(name);
    event.params = params;
    notification::NotificationCenter::instance()->post(event);
}

void MainWindow::OnPlay(bool checked)
{
    if (!checked) {
        scriptsPane->stopScripts();
        return;
    }
    // The click checked the button; it shows Stop only once the scripts run, not while the
    // link is still being asked for (the port chooser, the robot's address).
    setPlayChecked(false);
    postEvent(sServeInfoViewHideEventId);
    if (kSerialControllerTypes.contains(CommonHelper::instance()->type)) {
        serialPortPlay(checked);
        return;
    }
    device::BluetoothService &bluetooth = device::bluetoothService();
    if (!bluetooth.isBluetoothOn()) {
        setPlayChecked(false);
        NotificationWidget::notify(tr("提示"), tr("请打开蓝牙"), 1, this);
        return;
    }
    if (bluetooth.isBluetoothConnected()) {
        scriptsPane->runScripts();
        return;
    }
    setPlayChecked(false);
    bluetooth.showBluetoothDialog();
}

void MainWindow::serialPortPlay(bool checked)
{
    Q_UNUSED(checked)
    qDebug() << Q_FUNC_INFO << QThread::currentThread() << QThread::currentThread()->objectName();
    device::SerialLinkService &port = device::serialLinkService();
    device::ChannelService &channel = device::channelService();
    bool linked = false;
    if (Setting::instance()->commTcp) {
        linked = channel.isChannelLinked() || connectTcpChannel();
    } else if (port.isSerialOpen()) {
        const QString name = port.openedPortName();
        const int baudRate = port.openedBaudRate();
        if (port.availablePorts().contains(name)) {
            // The port may have been unplugged and plugged in again under the same name.
            port.closeSerialPort();
            linked = port.openSerialPort(name, baudRate, PortOpenDailog::kOpenTimeoutMs);
            if (linked)
                channel.linkChannel();
        } else {
            port.closeSerialPort();
            linked = connectSerialPort();
        }
    } else {
        linked = connectSerialPort();
    }
    if (!linked) {
        // Every way of failing leaves the button unchecked: nothing runs.
        setPlayChecked(false);
        return;
    }

    // Over the serial port the link's own probe has asked the controller already.
    const bool answered = Setting::instance()->commTcp
                              ? !channel.probeController(CommonHelper::instance()->type, 600).isEmpty()
                              : channel.isChannelAnswered();
    if (!answered) {
        NotificationWidget::notify(tr("提示"),
                                   textjoin::clauses(tr("控制器正在运行用户程序,请先复位控制器"), tr("或关机状态")),
                                   1, nullptr);
        setPlayChecked(false);
        return;
    }
    scriptsPane->runScripts();
}

void MainWindow::onRunStatusChanged(bool p_isRunning)
{
    // The button shows the run's state both ways: a script that ran to its end has finished,
    // and Play starts it again.
    if (playButton)
        setPlayChecked(p_isRunning);
    // A run that ends on a dead link ended because the robot went away: say so.
    const device::ChannelService *channel = device::ChannelService::installed();
    if (!p_isRunning && channel && !device::channelService().isChannelLinked()) {
        qWarning() << "MainWindow: the run ended on a dead link";
        NotificationWidget::notify(tr("提示"), tr("与机器人的连接已断开，程序已停止"), 1, this);
    }
}

void MainWindow::OnDownload(QString name)
{
    QList<KVBlockBase *> &scripts = scriptsPane->scripts();
    BlockStatusChecker checker;
    if (!checker.checkParamBlocks(scripts)) {
        QMessageBox::warning(this, tr("提示"), tr("参数引用异常,请重新编辑或删除异常模块"), QMessageBox::Ok);
        return;
    }
    if (!checker.checkBreakBlocks(scripts)) {
        QMessageBox::warning(this, tr("提示"), tr("循环中断模块 引用异常,请重新编辑或删除异常模块"),
                             QMessageBox::Ok);
        return;
    }
    // The name becomes file names and the controller's program slot: only a name the rule of
    // the program-name field allows goes on.
    if (!isValidProgramName(name)) {
        QMessageBox::warning(this, tr("提示"), programNameRuleText(), QMessageBox::Ok);
        return;
    }
    if (!MissingBlocks::buildable(this, scripts, CommonHelper::instance()->type))
        return;

    if (!scriptsPane->runner()->threads.isEmpty()) {
        scriptsPane->stopScripts();
        postEvent(sPlayButtonStateEventId, {{QStringLiteral("checked"), false}});
    }
    postEvent(sServeInfoViewHideEventId);

    const ControllerModel &model = ControllerModel::of(CommonHelper::instance()->type);
    QByteArray actionImage;
    if (model.has(ControllerModel::ActionImage)) {
        // The controller runs its actions from the image: a program without it is no download.
        device::ActionImageSource *source = device::actionImageSource();
        if (source)
            actionImage = source->buildActionImage();
        if (actionImage.isEmpty()) {
            QMessageBox::warning(this, tr("提示"), TRText::instance()->text(QStringLiteral("k_action_image_missing")),
                                 QMessageBox::Ok);
            return;
        }
        // What does not fit the controller is cut; the user decides whether that goes out.
        const QStringList cut = source->actionImageReport();
        if (!cut.isEmpty()) {
            QMessageBox box(QMessageBox::Warning, tr("提示"), tr("动作数据超出控制器的容量，下载时以下内容会被截去："),
                            QMessageBox::Ok | QMessageBox::Cancel, this);
            box.setInformativeText(cut.join(QLatin1Char('\n')));
            if (box.exec() != QMessageBox::Ok)
                return;
        }
    }
    device::downloadService().startDownload(name, scriptsPane->sourceCode(1), SubtaskMgr::instance()->taskCount(scriptModel()), actionImage);
}

// Device link and update prompts --------------------------------------------------------------

void MainWindow::onSerialPort(bool checked)
{
    Q_UNUSED(checked)
    if (Setting::instance()->commTcp) {
        device::ChannelService &channel = device::channelService();
        if (channel.isChannelLinked())
            channel.unlinkChannel();
        else
            connectTcpChannel();
        return;
    }
    device::SerialLinkService &port = device::serialLinkService();
    device::ChannelService &channel = device::channelService();
    // The button shows a link, not an open port: a port nothing answered on is chosen again.
    if (channel.isChannelAnswered()) {
        port.closeSerialPort();
        return;
    }
    // A box, as the action editor's failed Connect: a toast of a second goes before the
    // user has read what to check.
    if (connectSerialPort() && !channel.isChannelAnswered())
        QMessageBox::warning(this, tr("提示"),
                             tr("%1 没有控制器应答。请确认控制器已开机并用 USB 线连接，或选择另一个串口。")
                                 .arg(port.openedPortName()));
}

bool MainWindow::connectSerialPort()
{
    // The button toggled itself when it was clicked; while the user chooses nothing is linked.
    toolbar->setSerialPortConnected(false, QString());
    if (PortOpenDailog::openSerialPort(true)) {
        // The link shows only once the controller behind the port has answered.
        device::channelService().linkChannel();
        return true;
    }
    setPlayChecked(false);
    toolbar->setSerialPortConnected(false, QString());
    return false;
}

bool MainWindow::connectTcpChannel()
{
    // The host proposed first is the machine's own address, then the last one confirmed.
    static bool hostKnown = false;
    static QString lastTcpHost;
    device::ChannelService &channel = device::channelService();
    if (!hostKnown) {
        lastTcpHost = channel.tcpLocalAddress();
        hostKnown = true;
    }
    // The button toggled itself when it was clicked; while the user types nothing is linked.
    toolbar->setSerialPortConnected(false, QString());
    QInputDialog dialog(this);
    dialog.setWindowTitle(tr("连接机器人"));
    dialog.setLabelText(tr("机器人的IP地址："));
    dialog.setTextValue(lastTcpHost);
    const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.textValue().trimmed().isEmpty();
    if (accepted) {
        lastTcpHost = dialog.textValue().trimmed();
        channel.setTcpHost(lastTcpHost);
        // Waits for the robot's answer: an open socket alone is no robot.
        channel.linkChannel();
    }
    const bool linked = accepted && channel.isChannelLinked();
    toolbar->setSerialPortConnected(linked, QString());
    if (accepted && !linked)
        QMessageBox::warning(this, tr("提示"),
                             tr("%1 没有机器人应答。请检查机器人的地址，并确认机器人已开机、与电脑在同一网络中。")
                                 .arg(lastTcpHost));
    return linked;
}

void MainWindow::onPortAdded(const QString &name)
{
    qDebug() << "MainWindow::onPortAdded" << name;
    if (device::serialLinkService().isSerialOpen())
        return;
    if (PortOpenDailog::openPortByName(name))
        device::channelService().linkChannel();
}

void MainWindow::onPortRemoved(const QString &name)
{
    device::SerialLinkService &port = device::serialLinkService();
    if (port.isSerialOpen() && port.openedPortName() == name)
        port.closeSerialPort();
}

void MainWindow::onServiceOTAStateChanged(QString p_deviceType)
{
    static const QMap<QString, QString> kOtaDeviceModelCodes = {
        {QStringLiteral("01"), QStringLiteral("TN7757")},
        {QStringLiteral("02"), QStringLiteral("TN7753")},
        {QStringLiteral("03"), QStringLiteral("TN7758")},
        {QStringLiteral("04"), QStringLiteral("ZL7757")},
    };
    const auto found = kOtaDeviceModelCodes.constFind(p_deviceType);
    if (found == kOtaDeviceModelCodes.constEnd())
        return;
    device::updateService().startFirmwareUpgrade(2, found.value());
    NotificationWidget::notify(QString(), tr("控制器处于升级状态,需要进行固件升级"), 1, nullptr);
}

void MainWindow::onAppUpgrade()
{
    device::updateService().showAppUpgrade();
}

void MainWindow::onToolAction(bool b)
{
    Q_UNUSED(b)
    // One dialog for the window's life, shown again each time.
    if (!toolsDialog)
        toolsDialog = new ToolsDialog(this);
    toolsDialog->show();
    toolsDialog->raise();
    toolsDialog->activateWindow();
}

void MainWindow::releaseDeviceLink()
{
    if (deviceLinkReleased)
        return;
    deviceLinkReleased = true;
    if (helperReleased)
        return;
    device::SerialLinkService &port = device::serialLinkService();
    if (port.serialServiceAlive() && port.isSerialOpen())
        port.closeSerialPort();
}
