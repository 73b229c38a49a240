#pragma once
// The main window's document commands: New, Open, Save, Save As and the close check, each with
// the file-modified prompt; the recent-file list; the recovery copy every minute while the
// project is modified, and its offer at start after a session that did not end cleanly; and
// the project's action image.

#include "flow/actions/ActionImage.h"
#include "flow/project/ProjectFile.h"
#include "flow/project/RecoveryCopy.h"

#include <QObject>
#include <QString>
#include <QTimer>

class QMainWindow;

namespace flow {

class TQProgramView;
class TQToolBar;

class ProjectFiles : public QObject
{
    Q_OBJECT
public:
    enum Answer { Yes = 0, No = 1, Cancel = 2 };
    static constexpr int kRecoveryInterval = 60 * 1000;

    ProjectFiles(QMainWindow *window, TQProgramView *view, TQToolBar *toolBar);
    ~ProjectFiles() override;

    QString fileName() const { return m_fileName; }
    ActionImage &actionImage() { return m_image; }
    const QTimer &recoveryTimer() const { return m_recoveryTimer; }
    RecoveryCopy &recovery() { return m_recovery; }
    QString recentListFile() const { return m_recentFile; }
    // "projects" in the user's documents folder, made when missing: where the save dialog of a
    // chart starts that has no folder of the user's yet.
    static QString projectsFolder();
    // The folder the save dialog starts in.
    QString saveFolder() const;

    // Asks to save a modified project; Cancel is also the escape answer when asked.
    int askToSave(bool cancelOnEscape = false);
    // How an opened chart relates to its file: the file's own (Save writes it back), or a new
    // untitled chart that starts as a copy of it (Save asks for a name; an example stays as
    // installed and stays out of the recent list). An installed example opens as the copy
    // however it is asked for.
    enum class OpenAs { TheFile, UntitledCopy };
    // Loads a project file and reports a failure; true when the chart is the file's.
    bool openProject(const QString &path, OpenAs as = OpenAs::TheFile);
    // Whether the window may close: the prompt for a modified project.
    bool closeAllowed();
    // After a session that did not end cleanly, offers its recovery copy back ("restore" or
    // "discard"); restored, the chart shows as unsaved changes of the project it came from.
    // True when the chart is the copy's.
    bool offerRecovery();

public slots:
    void OnNewFile();
    void OnOpenFile();
    // 0 when the project was written, 1 when it was not.
    int OnSaveFile();
    void OnSaveAsFile();
    void OnAutoSaveFile();

signals:
    void recentListChanged();
    // A source file chosen in the open dialog: the window hands it to its editor.
    void fileChosen(const QString &path);
    // The action image now holds another project's actions: a new project's (fresh) or an
    // opened one's.
    void actionImageReplaced(bool fresh);

private:
    bool writeProject(const QString &path);
    // The save dialog's answer, always with the project ending; empty when cancelled.
    QString askSavePath(const QString &title);
    // The open-file box for a file that did not open, with why it did not.
    void showOpenFailure(const ProjectFile::Parsed &parsed);
    // Puts the parsed chart on the canvas, with its download name and the action block of the
    // file it came from.
    ActionImage::Loaded takeChart(const ProjectFile::Parsed &parsed, const QString &file);
    // An action block that failed its test: kept for the file, and the user told, when the
    // file held one; forgotten when there was none to keep.
    void settleUnreadActions(ActionImage::Loaded actions, const ProjectFile::Parsed &parsed, const QString &file);
    void showTitle();

    QMainWindow *m_window;
    TQProgramView *m_view;
    TQToolBar *m_toolBar;
    QString m_fileName;
    // The folder of the project the user last opened or saved (an example is none of theirs).
    QString m_userFolder;
    QString m_recentFile;
    ActionImage m_image;
    RecoveryCopy m_recovery;
    QTimer m_recoveryTimer;
};

} // namespace flow
