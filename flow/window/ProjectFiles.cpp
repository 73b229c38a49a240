#include "flow/window/ProjectFiles.h"

#include "common/DiskRoom.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/core/CommonHelper.h"
#include "flow/project/ProjectFile.h"
#include "flow/project/RecentFiles.h"
#include "flow/project/WritableFolder.h"
#include "flow/window/TQToolBar.h"

#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

namespace flow {

ProjectFiles::ProjectFiles(QMainWindow *window, TQProgramView *view, TQToolBar *toolBar)
    : QObject(window), m_window(window), m_view(view), m_toolBar(toolBar),
      m_recentFile(RecentFiles::defaultFile())
{
    recentFiles().load(m_recentFile);
    connect(&m_recoveryTimer, &QTimer::timeout, this, &ProjectFiles::OnAutoSaveFile);
    m_recoveryTimer.start(kRecoveryInterval);
}

ProjectFiles::~ProjectFiles()
{
    m_recoveryTimer.stop();
    recentFiles().save(m_recentFile);
}

QString ProjectFiles::recoveryPath()
{
    return writableProgramFolder() + QStringLiteral("/temp.kqf");
}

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
    int result = ProjectFile::Unreadable;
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
            result = ProjectFile::RemovedFromList;
        }
    } else {
        parsed = ProjectFile::parseFile(path);
        result = parsed.result;
    }
    if (result == ProjectFile::Unreadable || result == ProjectFile::ChecksumMismatch) {
        QMessageBox::information(m_window, tr("打开文件"),
                                 result == ProjectFile::Unreadable ? tr("文件打开失败") : tr("文件校验错误"),
                                 QMessageBox::Ok);
    }
    if (result != ProjectFile::Loaded) {
        m_window->setWindowModified(model.projectModified);
        return false;
    }
    ProjectFile::apply(*m_view, parsed.doc);
    // The name later reaches make's command line: only what the field itself accepts.
    if (TQToolBar::isValidProgramName(parsed.downloadName)) {
        m_toolBar->setProgramName(parsed.downloadName);
    } else {
        qWarning() << "stored download name refused:" << parsed.downloadName;
        m_toolBar->setProgramName(TQToolBar::kDefaultProgramName);
    }
    if (as == OpenAs::TheFile) {
        recentFiles().noteUsed(path);
        emit recentListChanged();
        m_fileName = path;
    } else {
        m_fileName.clear();
    }
    model.projectModified = false;
    const ActionImage::Loaded actions = m_image.loadActionBlock(path);
    emit actionImageReplaced(false);
    showTitle();
    if (actions == ActionImage::Loaded::Unread) {
        if (parsed.hasActionBlock) {
            // Nothing of the block is lost behind the user's back: the file keeps it as it is
            // until an action is edited.
            qWarning() << "action block not read, kept until the actions are edited:" << path;
            QMessageBox::warning(m_window, tr("打开文件"),
                                 tr("无法读取此文件中的舵机动作，动作编辑器中为空白动作。\n"
                                    "保存时文件中的动作数据保持原样；一旦编辑动作，保存时将用新的动作替换它们。"),
                                 QMessageBox::Ok);
        } else {
            m_image.forgetUnreadBlock();
        }
    }
    return true;
}

bool ProjectFiles::writeProject(const QString &path)
{
    const QString name = m_toolBar->programName();
    QString error;
    const QByteArray xml = ProjectFile::xmlPart(*m_view, &name);
    if (ProjectFile::write(path, xml, m_image.fileBytes(), &error)) {
        m_image.setModified(false);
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

QString ProjectFiles::askSavePath(const QString &title)
{
    QFileDialog dialog(m_window, title, QString(), QStringLiteral(" (*.kqf)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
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
    // Only a project with changes since it was last kept needs a recovery copy.
    if (!programModel().projectModified)
        return;
    const QString name = m_toolBar->programName();
    QString error;
    if (!ProjectFile::write(recoveryPath(), ProjectFile::xmlPart(*m_view, &name), m_image.fileBytes(), &error))
        qWarning() << "recovery copy not written:" << recoveryPath() << error;
}

} // namespace flow
