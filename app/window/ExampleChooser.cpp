#include "app/window/ExampleChooser.h"
#include "app/window/ProjectFileDialog.h"

#include "app/core/Constants.h"
#include "app/core/TRText.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

QString ExampleChooser::folder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/examples");
}

QString ExampleChooser::choose(QWidget *parent)
{
    const QString start = folder();
    if (!QDir(start).exists())
        qWarning() << "no examples folder beside the program:" << start;
    // Block projects only: the folder also holds the flowchart IDE's examples.
    ProjectFileDialog dialog(parent, TRText::instance()->text(QStringLiteral("k_openfile")), start,
                             QStringLiteral("(*.%1)").arg(kProjectFileSuffix));
    dialog.setObjectName(QStringLiteral("MainWindow_exampleDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}
