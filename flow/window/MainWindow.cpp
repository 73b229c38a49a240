/*
 * Builds the flowchart window from toolbar, step palette and canvas, and connects their signals to
 * the parts that do the work: project files, code panel, editor windows, action editor, download
 * and upgrade dialog. The toolbar holds the program name and ProjectFiles the action image, and a
 * download reads both at the moment it starts. The code panel, the action editor and the upgrade
 * dialog are made after construction, so the code that uses them has to allow for their absence.
 */
#include "flow/window/MainWindow.h"
#include "flow/core/CommonHelper.h"
#include "flow/core/RecognitionLabels.h"
#include "flow/core/VariableDatabase.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/project/ProgramText.h"
#include "flow/window/ExampleOpener.h"
#include "flow/window/ProjectFiles.h"
#include "flow/window/TQToolBar.h"
#include "actionimage/ActionImage.h"
#include "common/USBListener.h"
#include "common/widgets/FirstFrame.h"
#include "flow/window/ActionImageFile.h"
#include "flow/window/DownloadRunner.h"
#include "flow/window/UpgradeDialog.h"
#include "flow/window/MainWindowEditorHost.h"
#include "flow/actions/editActionWindow.h"
#include "flow/hid/hidCommuncation.h"
#include "flow/window/EditorWindows.h"
#include "flow/editors/codeEditView.h"
#include "flow/editors/pythonEditView.h"

#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QMessageBox>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>

namespace flow {

// Set at the end of construction and cleared again by the destructor of the window it points to.
MainWindow *mainWindowInstance = nullptr;

MainWindow::MainWindow() : QMainWindow(nullptr)
{
    buildVariableTables();
    setupForm();
    m_toolBar = new TQToolBar(this);
    m_toolBar->setGeometry(0, 0, width(), 34);
    // The palette and the canvas sit below the toolbar's strip, the code panel right of the canvas.
    m_programView.setGeometry(m_paletteWidth, 34, width() - m_paletteWidth, height() - 34);
    // The code panel joins the splitter right of the canvas when it is first needed.
    m_splitter = new QSplitter(this);
    // The canvas and the palette are members that also get a Qt parent. Members are destroyed
    // before the base class deletes its children, so both have left their parents by then and are
    // not deleted twice.
    m_splitter->addWidget(&m_programView);
    m_stepPalette.setParent(this);
    placePanels(m_paletteWidth);
    connect(m_toolBar, &TQToolBar::newSubSignal, &m_programView, &TQProgramView::OnNewSub);
    connect(m_toolBar, &TQToolBar::delSubSignal, &m_programView, &TQProgramView::OnDelSub);
    connect(m_toolBar, &TQToolBar::switchSubProgram, &m_programView,
            [this](modulesId id) { m_programView.OnSwitchProgram(id); });
    connect(m_toolBar, &TQToolBar::showCodeSignal, this, &MainWindow::OnShowCode);
    connect(m_toolBar, &TQToolBar::zoomSceneSignal, this, &MainWindow::OnZoom);
    connect(m_toolBar, &TQToolBar::downloadSignal, this, &MainWindow::onDownLoad);
    connect(&m_stepPalette, &TQBlockWidget::NewProgramSignal, &m_programView, &TQProgramView::OnNewSub);
    connect(&m_programView, &TQProgramView::mouseSignal, &m_stepPalette, &TQBlockWidget::OnProgramMouse);
    connect(&m_programView, &TQProgramView::moduleUpdateSignal, this, &MainWindow::OnUpdateCode);
    connect(m_toolBar, &TQToolBar::appUpgradeSignal, this, &MainWindow::onAppUpgrade);
    m_editorWindows = new EditorWindows(this);
    connect(m_toolBar, &TQToolBar::chgToCodeSignal, this, &MainWindow::OnEditCode);
    connect(m_toolBar, &TQToolBar::chgToPyhtonSignal, this, &MainWindow::OnEditPython);
    m_projectFiles = new ProjectFiles(this, &m_programView, m_toolBar);
    connect(m_toolBar, &TQToolBar::saveSignal, m_projectFiles, &ProjectFiles::OnSaveFile);
    connect(m_toolBar, &TQToolBar::openFileSignal, m_projectFiles, &ProjectFiles::OnOpenFile);
    connect(m_toolBar, &TQToolBar::newFileSignal, m_projectFiles, &ProjectFiles::OnNewFile);
    connect(m_toolBar, &TQToolBar::saveAsSignal, m_projectFiles, &ProjectFiles::OnSaveAsFile);
    // The recent list, fileChosen and a dropped project all end in openFile, which picks the
    // target by the path's ending.
    connect(m_toolBar, &TQToolBar::openRecentFileSignal, this, &MainWindow::openFile);
    connect(m_toolBar, &TQToolBar::exampleSignal, new ExampleOpener(this, m_projectFiles), &ExampleOpener::OnExample);
    connect(m_projectFiles, &ProjectFiles::fileChosen, this, &MainWindow::openFile);
    connect(m_projectFiles, &ProjectFiles::recentListChanged, m_toolBar, &TQToolBar::OnUpdateRecentMenuSignal);
    connect(&m_programView, &TQProgramView::projectFileDropped, this, &MainWindow::openFile);
    // Called once by hand, since the connection above only reacts to later changes of the list.
    m_toolBar->OnUpdateRecentMenuSignal();
    connect(m_toolBar, &TQToolBar::chgToEditActionsSignal, this, &MainWindow::OnEditActions);
    // An action editor that has not been made has nothing to refresh; OnEditActions gives it the
    // same image when it builds it.
    connect(m_projectFiles, &ProjectFiles::actionImageReplaced, this, [this](bool fresh) {
        if (!m_actionEditor)
            return;
        if (fresh)
            m_actionEditor->resetActionBlock();
        else
            m_actionEditor->refillPageTable();
    });
    programModel().modifiedWindow = this;
    setAcceptDrops(true);
    setWindowTitle(CommonHelper::windowTitle(CommonHelper::untitledName()));
    setWindowModified(false);
    mainWindowInstance = this;
    fillRecognitionLabels();
    // The serial ports are first read once the window is on screen: the scan is slow and the
    // first frame does not show its result.
    m_portListener = USBListener::create(this, USBListener::Start::Later);
    // The update check starts once the window is up.
    QTimer::singleShot(100, this, [this] {
        m_upgradeDialog = new UpgradeDialog(this);
        m_upgradeDialog->startCheck();
    });
}

MainWindow::~MainWindow()
{
    // The action editor goes first because it was given pointers to the project's action image and
    // to m_editorHost, which must both outlive it.
    m_actionEditor.reset();
    delete m_editorWindows;
    delete m_codeBrowser;
    // Cleared only while they still name this window, so a window that has since taken its place
    // stays registered.
    if (programModel().modifiedWindow == this)
        programModel().modifiedWindow = nullptr;
    if (mainWindowInstance == this)
        mainWindowInstance = nullptr;
}

void MainWindow::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MainWindow"));
    // Qt holds back the resize event of a window that is not yet shown, so resizeEvent does not
    // run here, before the toolbar and splitter it uses exist.
    resize(1309, 669);
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);
    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("statusBar"));
    setStatusBar(status);
    setWindowTitle(QStringLiteral("MainWindow"));
    QMetaObject::connectSlotsByName(this);
}

// Splits the area below the 34-pixel toolbar strip. At 1309 x 669 with a palette of 180, the
// splitter starts at (180, 34) and measures 1129 x 635.
void MainWindow::placePanels(int paletteWidth)
{
    m_stepPalette.setGeometry(0, 34, paletteWidth, height() - 34);
    m_splitter->setGeometry(paletteWidth, 34, width() - paletteWidth, height() - 34);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The window is hidden and shown again around the editors; the flag keeps the port listener
    // from being started on every return.
    if (m_firstFrameWatched)
        return;
    m_firstFrameWatched = true;
    FirstFrame::whenPainted(this, m_portListener, [listener = m_portListener] { listener->start(); });
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    // Collapsing comes before placePanels, which takes the splitter's left edge from the palette's
    // width at that moment.
    m_stepPalette.collapse();
    QMainWindow::resizeEvent(event);
    m_toolBar->resize(width(), 34);
    placePanels(m_stepPalette.width());
}

void MainWindow::OnExplad()
{
    // Alternates between the two widths: m_widenNext picks the one for this call and is flipped
    // for the next.
    m_paletteWidth = m_widenNext ? 360 : 180;
    m_widenNext = !m_widenNext;
    m_stepPalette.setGeometry(0, 34, m_paletteWidth, height() - 34);
}

// Steps the zoom in (1), out (-1) or back to normal (0). m_zoomFactor limits the steps and is not
// the exact scale of the view: two steps in from 1.0 make it 1.2, while the view stands at 1.1 x
// 1.1 = 1.21.
void MainWindow::OnZoom(int n)
{
    qreal step = 1;
    if (n == 1) {
        m_zoomFactor += 0.1f;
        step = 1.1;
    } else if (n == -1) {
        m_zoomFactor -= 0.1f;
        step = 0.9;
    } else if (n == 0) {
        m_zoomFactor = 1.0f;
        m_programView.resetTransform();
        return;
    }
    // A step past a limit is taken back and the view is left alone: 0.4 - 0.1 = 0.3 returns to 0.4
    // without scaling.
    if (m_zoomFactor < 0.4f)
        m_zoomFactor = 0.4f;
    else if (m_zoomFactor > 2.0f)
        m_zoomFactor = 2.0f;
    else
        m_programView.scale(step, step);
}

QTextBrowser *MainWindow::codeBrowser()
{
    if (m_codeBrowser)
        return m_codeBrowser;
    m_codeBrowser = new QTextBrowser;
    QFont codeFont = m_codeBrowser->font();
    codeFont.setPixelSize(12);
    m_codeBrowser->setFont(codeFont);
    m_codeBrowser->setGeometry(width() - kCodePanelWidth, 34, kCodePanelWidth, height() - 34);
    // Hidden before it joins, because a visible splitter shows an added widget unless that widget
    // was hidden explicitly. From addWidget on the splitter is its parent.
    m_codeBrowser->hide();
    m_splitter->addWidget(m_codeBrowser);
    return m_codeBrowser;
}

void MainWindow::OnShowCode(int type)
{
    // codeBrowser() has to come first: it makes the panel that the lines below reach through
    // m_codeBrowser.
    codeBrowser()->setPlainText(buildCurrentProgramText(TextKind(type)));
    // Asking for the kind already shown closes the panel. With type 0 twice, the first call stores
    // 0 and shows the text, the second finds 0, hides the panel and stores -1.
    if (type == m_shownCodeType) {
        m_codeBrowser->hide();
        m_shownCodeType = -1;
        return;
    }
    m_shownCodeType = type;
    // Changing the kind while the panel is open replaces the text only, so a width the user
    // dragged stays.
    if (!m_codeBrowser->isVisible()) {
        m_codeBrowser->show();
        const QList<int> sizes = m_splitter->sizes();
        // The sum does not depend on the share show() gave the panel: 1129 and 0 or 829 and 300
        // both make 1129, from which the panel gets its fixed width.
        const int total = sizes.value(0) + sizes.value(1);
        m_splitter->setSizes({total - kCodePanelWidth, kCodePanelWidth});
    }
}

void MainWindow::OnUpdateCode()
{
    // A hidden panel is skipped without loss, since OnShowCode builds the text anew before showing
    // it.
    if (m_codeBrowser && m_codeBrowser->isVisible())
        m_codeBrowser->setPlainText(buildCurrentProgramText(TextKind(m_shownCodeType)));
}

void MainWindow::onDownLoad(QString name)
{
    // The field is read again: the signal's text is the same, the field is what counts.
    Q_UNUSED(name)
    DownloadRunner::run(this, m_toolBar->programName(), downloadActions());
}

QByteArray MainWindow::downloadActions() const
{
    // EditorWindows calls this as well, so a download from a code editor carries the same actions
    // as one from the chart.
    return actionsForDownload(m_projectFiles->actionImage());
}

void MainWindow::onAppUpgrade()
{
    // The dialog is made by the constructor's 100 ms timer, so a request before that does nothing.
    // A visible dialog is not started a second time.
    if (!m_upgradeDialog || m_upgradeDialog->isVisible())
        return;
    m_upgradeDialog->show();
    m_upgradeDialog->startCheck();
}

void MainWindow::OnEditActions()
{
    // The editor poses and plays through the link that start-up makes before this window.
    if (!hidCommuncation::instance()) {
        qWarning() << "no HID link: the action editor stays closed";
        return;
    }
    if (!m_actionEditor) {
        m_editorHost = std::make_unique<MainWindowEditorHost>(this);
        // Built once and kept. It works on the project's own action image through a pointer, not
        // on a copy.
        m_actionEditor = std::make_unique<editActionWindow>(&m_projectFiles->actionImage(), m_editorHost.get(),
                                                            hidCommuncation::instance());
    }
    m_actionEditor->showMaximized();
    hide();
}

void MainWindow::OnEditCode()
{
    // The same text that DownloadRunner builds from, so the C editor starts with what a download
    // of the chart would compile.
    m_editorWindows->showCodeEditor(buildProgramText(), m_toolBar->programName());
}

void MainWindow::OnEditPython()
{
    m_editorWindows->showPythonEditor(buildCurrentProgramText(TextKind::Python), m_toolBar->programName());
}

QByteArray MainWindow::actionBlock() const
{
    return m_projectFiles->actionImage().bytes();
}

QString MainWindow::fileName() const
{
    return m_projectFiles->fileName();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Ignoring the event and skipping the base class keeps the window open.
    if (!m_projectFiles->closeAllowed()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// The comparison is case-sensitive and does not ask for the dot: "demo.kqf" is a Project,
// "demo.KQF" gives None.
MainWindow::FileKind MainWindow::fileKind(const QString &path)
{
    if (path.endsWith(QLatin1String("kqf")))
        return FileKind::Project;
    if (path.endsWith(QLatin1String("kqc")))
        return FileKind::CSource;
    if (path.endsWith(QLatin1String("kqpy")))
        return FileKind::PythonSource;
    return FileKind::None;
}

// The result tells which kind the path was taken for, not whether loading it succeeded.
MainWindow::FileKind MainWindow::openFile(const QString &path)
{
    const FileKind kind = fileKind(path);
    if (kind == FileKind::Project) {
        qInfo() << "open project" << path;
        // Emitted before the load, so directly connected receivers run while the previous project
        // is still in place.
        emit projectFileRequested(path);
        m_projectFiles->openProject(path);
    }
    if (kind == FileKind::CSource) {
        // The editor is brought up with the chart's text first and the file is loaded into it
        // afterwards; in the other order setCode would replace the file's text. The Python branch
        // below keeps the same order.
        OnEditCode();
        m_editorWindows->codeEditor()->openFile(path);
    }
    if (kind == FileKind::PythonSource) {
        OnEditPython();
        m_editorWindows->pythonEditor()->openFile(path);
    }
    // From the recent list, the command line or a typed name: a file that is not opened says so.
    if (kind == FileKind::None) {
        qInfo() << "not a file this program opens:" << path;
        QMessageBox::information(this, tr("打开文件"),
                                 tr("无法打开 %1：\n只能打开项目文件（.kqf）、C 程序（.kqc）和 Python 程序（.kqpy）。")
                                     .arg(QDir::toNativeSeparators(path)),
                                 QMessageBox::Ok);
    }
    return kind;
}

} // namespace flow
