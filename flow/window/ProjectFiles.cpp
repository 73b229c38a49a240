#include "flow/window/ProjectFiles.h"

#include "common/DiskRoom.h"
#include "common/InstalledExamples.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/core/CommonHelper.h"
#include "flow/project/ProjectFile.h"
#include "flow/project/RecentFiles.h"
#include "flow/core/DataFolder.h"
#include "flow/window/TQToolBar.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace flow {

ProjectFiles::ProjectFiles(QMainWindow *window, TQProgramView *view, TQToolBar *toolBar)
    : QObject(window), m_window(window), m_view(view), m_toolBar(toolBar),
      m_recentFile(RecentFiles::defaultFile()), m_recovery(dataFolder())
{
    recentFiles().load(m_recentFile);
    connect(&m_recoveryTimer, &QTimer::timeout, this, &ProjectFiles::OnAutoSaveFile);
    m_recoveryTimer.start(kRecoveryInterval);
}

ProjectFiles::~ProjectFiles()
{
    // The recent list was written at each change: written again at the end, it would take
    // away what other windows of the user's wrote since.
    m_recoveryTimer.stop();
}

namespace {
// What Save writes is a project whatever the name typed: a name without the project ending gets
// it, so that the recent list and the open dialog find the file again.
QString withProjectEnding(const QString &path)
{
    const QString ending = QStringLiteral(".kqf");
    return path.endsWith(ending) ? path : path + ending;
}
} // namespace

void ProjectFiles::showTitle()
{
    m_window->setWindowTitle(CommonHelper::windowTitle(m_fileName.isEmpty() ? CommonHelper::untitledName() : m_fileName));
    m_window->setWindowModified(programModel().projectModified);
}

int ProjectFiles::askToSave(bool cancelOnEscape)
{
    QMessageBox box(QMessageBox::Question, tr("保存"), tr("文件已修改，是否保存"), QMessageBox::NoButton, m_window);
    // One role for all three, so that every platform's layout keeps them in this order.
    QPushButton *yes = box.addButton(tr("是"), QMessageBox::AcceptRole);
    QPushButton *no = box.addButton(tr("否"), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(tr("取消"), QMessageBox::AcceptRole);
    box.setDefaultButton(yes);
    if (cancelOnEscape)
        box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes)
        return Yes;
    if (box.clickedButton() == no)
        return No;
    return Cancel;
}

bool ProjectFiles::closeAllowed()
{
    if (!programModel().projectModified)
        return true;
    const int answer = askToSave(true);
    if (answer == Cancel)
        return false;
    return answer == No || OnSaveFile() == 0;
}

void ProjectFiles::OnNewFile()
{
    if (programModel().projectModified) {
        const int answer = askToSave();
        if (answer == Cancel)
            return;
        if (answer == Yes && OnSaveFile() != 0) {
            m_window->setWindowModified(programModel().projectModified);
            return;
        }
    }
    m_view->clearCanvas();
    programModel().projectModified = false;
    m_fileName.clear();
    m_view->resetProgramModel();
    m_image.resetActionBlock();
    emit actionImageReplaced(true);
    showTitle();
}

void ProjectFiles::OnOpenFile()
{
    if (programModel().projectModified) {
        const int answer = askToSave();
        if (answer == Cancel || (answer == Yes && OnSaveFile() != 0))
            return;
    }
    QFileDialog dialog(m_window, tr("打开文件"), QString(),
                       QStringLiteral("file (*.kqf);;c lang (*.kqc);;python (*kqpy)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    emit fileChosen(dialog.selectedFiles().constFirst());
}

bool ProjectFiles::openProject(const QString &path, OpenAs as)
{
    ProgramModel &model = programModel();
    if (model.projectModified) {
        const int answer = askToSave();
        if (answer == Cancel)
            return false;
        if (answer == Yes && OnSaveFile() != 0) {
            m_window->setWindowModified(model.projectModified);
            return false;
        }
    }
    ProjectFile::Parsed parsed;
    if (!QFileInfo::exists(path)) {
        QMessageBox box(QMessageBox::Question, tr("提示"), tr("文件不存在，是否在列表中删除？"),
                        QMessageBox::NoButton, m_window);
        QPushButton *yes = box.addButton(tr("是"), QMessageBox::AcceptRole);
        box.addButton(tr("否"), QMessageBox::AcceptRole);
        box.setDefaultButton(yes);
        box.exec();
        if (box.clickedButton() == yes) {
            recentFiles().remove(path);
            emit recentListChanged();
            parsed.result = ProjectFile::RemovedFromList;
        } else {
            parsed.reason = tr("文件不存在。");
        }
    } else {
        parsed = ProjectFile::parseFile(path);
    }
    showOpenFailure(parsed);
    if (parsed.result != ProjectFile::Loaded) {
        m_window->setWindowModified(model.projectModified);
        return false;
    }
    const ActionImage::Loaded actions = takeChart(parsed, path);
    // An example stays an example whichever way it came (File > Open, the recent list, the
    // command line): an installed copy's examples folder takes no save.
    if (isInstalledExample(path)) {
        qInfo() << "example opened as an untitled copy:" << path;
        as = OpenAs::UntitledCopy;
    }
    if (as == OpenAs::TheFile) {
        recentFiles().noteUsed(path);
        emit recentListChanged();
        m_fileName = path;
        m_userFolder = QFileInfo(path).absolutePath();
    } else {
        m_fileName.clear();
    }
    model.projectModified = false;
    showTitle();
    settleUnreadActions(actions, parsed, path);
    return true;
}

void ProjectFiles::settleUnreadActions(ActionImage::Loaded actions, const ProjectFile::Parsed &parsed,
                                       const QString &file)
{
    if (actions != ActionImage::Loaded::Unread)
        return;
    if (parsed.hasActionBlock) {
        // Nothing of the block is lost behind the user's back: the file keeps it as it is
        // until an action is edited.
        qWarning() << "action block not read, kept until the actions are edited:" << file;
        QMessageBox::warning(m_window, tr("打开文件"),
                             tr("无法读取此文件中的舵机动作，动作编辑器中为空白动作。\n"
                                "保存时文件中的动作数据保持原样；一旦编辑动作，保存时将用新的动作替换它们。"),
                             QMessageBox::Ok);
    } else {
        m_image.forgetUnreadBlock();
    }
}

void ProjectFiles::showOpenFailure(const ProjectFile::Parsed &parsed)
{
    if (parsed.result == ProjectFile::ChecksumMismatch)
        QMessageBox::information(m_window, tr("打开文件"), tr("文件校验错误"), QMessageBox::Ok);
    if (parsed.result != ProjectFile::Unreadable)
        return;
    // The reader knows what is wrong with the file: the user is told too, not only the log.
    QString text = tr("文件打开失败");
    if (!parsed.reason.isEmpty())
        text += QLatin1Char('\n') + parsed.reason;
    QMessageBox::information(m_window, tr("打开文件"), text, QMessageBox::Ok);
}

ActionImage::Loaded ProjectFiles::takeChart(const ProjectFile::Parsed &parsed, const QString &file)
{
    ProjectFile::apply(*m_view, parsed.doc);
    // The name later reaches make's command line: only what the field itself accepts.
    if (TQToolBar::isValidProgramName(parsed.downloadName)) {
        m_toolBar->setProgramName(parsed.downloadName);
    } else {
        qWarning() << "stored download name refused:" << parsed.downloadName;
        m_toolBar->setProgramName(TQToolBar::kDefaultProgramName);
    }
    const ActionImage::Loaded actions = m_image.loadActionBlock(file);
    emit actionImageReplaced(false);
    return actions;
}

bool ProjectFiles::offerRecovery()
{
    const RecoveryCopy::Left left = m_recovery.left();
    if (!left.offered)
        return false;
    const QString project = left.projectPath.isEmpty() ? CommonHelper::untitledName() : QDir::toNativeSeparators(left.projectPath);
    const QString taken = QLocale().toString(left.taken.toLocalTime(), QLocale::ShortFormat);
    QMessageBox box(QMessageBox::Question, tr("恢复未保存的更改"),
                    tr("程序上次没有正常关闭。\n%1 的恢复副本（%2）中有未保存的更改。\n恢复这些更改，还是放弃它们？")
                        .arg(project, taken),
                    QMessageBox::NoButton, m_window);
    QPushButton *restore = box.addButton(tr("恢复"), QMessageBox::AcceptRole);
    // No escape answer: closing the box must not throw the changes away unasked.
    box.addButton(tr("放弃"), QMessageBox::DestructiveRole);
    box.setDefaultButton(restore);
    box.exec();
    if (box.clickedButton() != restore) {
        qInfo() << "recovery copy discarded";
        m_recovery.discard();
        return false;
    }
    const QString copy = m_recovery.copyPath();
    const ProjectFile::Parsed parsed = ProjectFile::parseFile(copy);
    m_recovery.settle();
    showOpenFailure(parsed);
    if (parsed.result != ProjectFile::Loaded) {
        qWarning() << "recovery copy not read:" << copy << parsed.error;
        return false;
    }
    // The changes belong to the project they were made on: Save writes there, an untitled
    // chart's Save asks for a name.
    const ActionImage::Loaded actions = takeChart(parsed, copy);
    m_fileName = left.projectPath;
    programModel().markModified();
    showTitle();
    // The copy holds the block the project's file held, read or not.
    settleUnreadActions(actions, parsed, copy);
    qInfo() << "recovery copy restored for" << left.projectPath;
    return true;
}

bool ProjectFiles::writeProject(const QString &path)
{
    const QString name = m_toolBar->programName();
    QString error;
    const QByteArray xml = ProjectFile::xmlPart(*m_view, &name);
    if (ProjectFile::write(path, xml, m_image.fileBytes(), &error)) {
        m_image.setModified(false);
        m_userFolder = QFileInfo(path).absolutePath();
        return true;
    }
    // The system's words for a write onto a full disk say little ("Unknown error").
    const DiskRoom room = diskRoomFor(path, xml.size() + m_image.fileBytes().size());
    if (room.missing > 0)
        error = tr("磁盘 %1 已满：保存还需要 %2 的空间。原来的文件保持不变。")
                    .arg(QDir::toNativeSeparators(room.disk), QLocale().formattedDataSize(room.missing, 1, QLocale::DataSizeTraditionalFormat));
    qWarning() << "project not saved:" << path << error;
    QMessageBox::warning(m_window, tr("保存文件"), tr("文件保存失败：%1\n%2").arg(QDir::toNativeSeparators(path), error),
                         QMessageBox::Ok);
    return false;
}

QString ProjectFiles::projectsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/projects");
    QDir().mkpath(folder);
    return folder;
}

QString ProjectFiles::saveFolder() const
{
    // Beside the project, else where the user last kept one, else the projects folder: never
    // the folder of an example opened since, which an installed copy cannot write to.
    if (!m_fileName.isEmpty())
        return QFileInfo(m_fileName).absolutePath();
    if (!m_userFolder.isEmpty() && QFileInfo(m_userFolder).isDir())
        return m_userFolder;
    return projectsFolder();
}

QString ProjectFiles::askSavePath(const QString &title)
{
    QFileDialog dialog(m_window, title, saveFolder(), QStringLiteral(" (*.kqf)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without any ending gets it in the dialog, which then asks about replacing
    // the file of that name.
    dialog.setDefaultSuffix(QStringLiteral("kqf"));
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        const QString chosen = dialog.selectedFiles().constFirst();
        const QString path = withProjectEnding(chosen);
        // A name with another ending gets the project ending here: the dialog asked about the
        // name typed, not about this one. Asked as the dialog asks, in Qt's own words.
        if (path == chosen || !QFileInfo::exists(path)
            || QMessageBox::warning(&dialog, dialog.windowTitle(),
                                    QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                                        .arg(QFileInfo(path).fileName()),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
            return path;
    }
}

int ProjectFiles::OnSaveFile()
{
    QString path = m_fileName;
    if (path.isEmpty()) {
        path = askSavePath(tr("保存文件"));
        if (path.isEmpty()) {
            m_window->setWindowModified(programModel().projectModified);
            return 1;
        }
    }
    if (!writeProject(path))
        return 1;
    m_fileName = path;
    programModel().projectModified = false;
    recentFiles().noteUsed(path);
    emit recentListChanged();
    showTitle();
    return 0;
}

void ProjectFiles::OnSaveAsFile()
{
    const QString path = askSavePath(tr("保存文件"));
    if (path.isEmpty() || !writeProject(path))
        return;
    recentFiles().noteUsed(path);
    emit recentListChanged();
    m_fileName = path;
    programModel().projectModified = false;
    showTitle();
}

void ProjectFiles::OnAutoSaveFile()
{
    // A copy the last session left stays until the user has answered for it.
    if (!m_recovery.owned() || m_recovery.left().offered)
        return;
    // Only a project with changes since it was last kept needs a recovery copy; once saved,
    // or left for another, the copy holds nothing to recover.
    if (!programModel().projectModified) {
        m_recovery.discard();
        return;
    }
    const QString name = m_toolBar->programName();
    m_recovery.write(ProjectFile::xmlPart(*m_view, &name), m_image.fileBytes(), m_fileName);
}

} // namespace flow
