#pragma once
// The flowchart IDE's one top-level window.

#include "flow/canvas/TQBlockWidget.h"
#include "flow/canvas/TQProgramView.h"

#include <QByteArray>
#include <QMainWindow>
#include <QString>

#include <memory>

class QSplitter;
class QStatusBar;
class QTextBrowser;
class USBListener;

namespace flow {

class MainWindowEditorHost;
class EditorWindows;
class ProjectFiles;
class editActionWindow;
class TQToolBar;
class UpgradeDialog;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The kinds of file openFile tells apart by the last letters of the name.
    enum class FileKind { None, Project, CSource, PythonSource };

    static constexpr int kCodePanelWidth = 400;

    MainWindow();
    ~MainWindow() override;

    // "kqf" a project, "kqc" a C source, "kqpy" a Python source (case-sensitive, no dot
    // needed); any other name is refused with a message. Returns the kind it took the name for.
    FileKind openFile(const QString &path);
    static FileKind fileKind(const QString &path);

    QString fileName() const;
    ProjectFiles *projectFiles() const { return m_projectFiles; }

    TQBlockWidget *palette() { return &m_stepPalette; }
    TQProgramView *programView() { return &m_programView; }
    TQToolBar *toolBar() const { return m_toolBar; }
    // The code panel right of the canvas, hidden until a code button shows it; made on first use.
    QTextBrowser *codeBrowser();
    // The language the code panel shows: -1 none, 1 C, 2 Python.
    int shownCodeType() const { return m_shownCodeType; }
    QSplitter *splitter() const { return m_splitter; }
    int paletteWidth() const { return m_paletteWidth; }
    float zoomFactor() const { return m_zoomFactor; }
    // The update dialog, made 100 ms after the window.
    UpgradeDialog *upgradeDialog() const { return m_upgradeDialog; }

    // The project's action block followed by the trailer, as a download carries it.
    QByteArray downloadActions() const;
    // The project's 57,472-byte action block, as the project's action image holds it.
    QByteArray actionBlock() const;
    // The action editor, made on first use; null until then.
    editActionWindow *actionEditor() const { return m_actionEditor.get(); }
    // The code editor windows, each made on first use.
    EditorWindows *editorWindows() const { return m_editorWindows; }

public slots:
    // Builds the chart under the name in the toolbar's field and puts it on the controller.
    void onDownLoad(QString name);
    // Toggles the palette between 360 and 180 pixels, widening first.
    void OnExplad();
    // 1 zooms in, -1 out, 0 resets; the factor stays within 0.4 to 2.0.
    void OnZoom(int n);
    // Shows the program shown on the canvas as C (1) or Python (2) in the code panel; the same
    // type again hides the panel.
    void OnShowCode(int type);
    // Rebuilds the code panel's text while it is shown.
    void OnUpdateCode();
    // Shows the update dialog again and starts a new check.
    void onAppUpgrade();
    // Shows the action editor maximised, making it on first use, and hides the flowchart.
    void OnEditActions();
    // Hands over to the C editor with the chart's whole program as C.
    void OnEditCode();
    // Hands over to the Python editor with the shown program as Python.
    void OnEditPython();

signals:
    // A project named to open; the project reader takes it from here.
    void projectFileRequested(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setupForm();
    void placePanels(int paletteWidth);

    TQBlockWidget m_stepPalette;
    TQProgramView m_programView;
    TQToolBar *m_toolBar = nullptr;
    QTextBrowser *m_codeBrowser = nullptr;
    int m_shownCodeType = -1;
    QSplitter *m_splitter = nullptr;
    int m_paletteWidth = 180;
    float m_zoomFactor = 1.0f;
    bool m_widenNext = true;
    UpgradeDialog *m_upgradeDialog = nullptr;
    USBListener *m_portListener = nullptr;
    bool m_firstFrameWatched = false;
    ProjectFiles *m_projectFiles = nullptr;
    std::unique_ptr<MainWindowEditorHost> m_editorHost;
    std::unique_ptr<editActionWindow> m_actionEditor;
    EditorWindows *m_editorWindows = nullptr;
};

// The one main window while it exists.
extern MainWindow *mainWindowInstance;

} // namespace flow
