/*
 * Runs a file dialog limited to kqf charts in the examples folder and passes the chosen one to
 * ProjectFiles as an untitled copy.
 */
#include "flow/window/ExampleOpener.h"

#include "common/InstalledExamples.h"
#include "flow/window/ProjectFiles.h"

#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QWidget>

namespace flow {

ExampleOpener::ExampleOpener(QWidget *window, ProjectFiles *files)
    : QObject(window), m_window(window), m_files(files)
{
}

void ExampleOpener::OnExample()
{
    const QString folder = examplesFolder();
    // A missing folder is only logged; the dialog still opens.
    if (!QDir(folder).exists())
        qWarning() << "no examples folder beside the program:" << folder;
    // Only charts: the examples command opens nothing else.
    QFileDialog dialog(m_window, tr("打开文件"), folder, QStringLiteral("kq (*.kqf)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Cancelling leaves the open project as it is. ExistingFile mode allows one file, so the first
    // entry is the whole selection.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    qInfo() << "open example" << path;
    m_files->openProject(path, ProjectFiles::OpenAs::UntitledCopy);
}

} // namespace flow
