#include "app/window/ExampleChooser.h"
#include "app/window/ProjectFileDialog.h"

#include "app/core/CommonHelper.h"
#include "app/core/Constants.h"
#include "app/core/TRText.h"
#include "common/InstalledExamples.h"

#include <QDebug>
#include <QDir>

QString ExampleChooser::choose(QWidget *parent)
{
    QString start = examplesFolder();
    if (!QDir(start).exists()) {
        // A copy without its examples: the dialog starts where the user keeps projects, not
        // in whatever folder the program was started from.
        qWarning() << "no examples folder beside the program:" << start;
        start = CommonHelper::lastOpenPath();
    }
    // Block projects only: the folder also holds the flowchart IDE's examples.
    ProjectFileDialog dialog(parent, TRText::instance()->text(QStringLiteral("k_openfile")), start,
                             QStringLiteral("(*.%1)").arg(kProjectFileSuffix));
    dialog.setObjectName(QStringLiteral("MainWindow_exampleDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}
