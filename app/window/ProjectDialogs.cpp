/*
 * Runs each question as a blocking modal dialog over the main window and hands the answer back as
 * a plain value. The file chooser only returns a path; reading or writing the file is left to the
 * caller.
 */
#include "app/window/ProjectDialogs.h"
#include "app/window/ProjectFileDialog.h"
#include "app/window/ControllerSwitch.h"

#include "app/core/CommonHelper.h"
#include "app/core/Constants.h"
#include "app/core/TRText.h"

#include <QMessageBox>

QString ProjectDialogs::chooseFile(const QString &caption, const QString &filter, bool save)
{
    ProjectFileDialog dialog(m_window, caption, CommonHelper::lastOpenPath(), filter);
    dialog.setObjectName(QStringLiteral("MainWindow_fileDialog"));
    if (save) {
        // A name typed without suffix still gets one: Open lists project files only.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(kProjectFileSuffix);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // An empty selection gives an empty text here, the same answer as a cancel.
    return dialog.selectedFiles().value(0);
}

int ProjectDialogs::saveQuestion()
{
    TRText *t = TRText::instance();
    // The result is the index of the pressed button, so the order of the texts is part of the
    // contract. The last two numbers make index 0 the default for Enter and index 2 the answer of
    // Escape.
    return QMessageBox::question(m_window, t->text(QStringLiteral("k_save")), t->text(QStringLiteral("k_ismodify_save")),
                                 t->text(QStringLiteral("k_yes")), t->text(QStringLiteral("k_No")),
                                 t->text(QStringLiteral("k_cancel")), 0, 2);
}

bool ProjectDialogs::switchQuestion(int projectType)
{
    return ControllerSwitch::askForProject(m_window, projectType);
}

void ProjectDialogs::showError(const QString &title, const QString &text, const QString &details)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, m_window);
    box.setInformativeText(details);
    box.exec();
}
