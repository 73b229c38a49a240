#include "app/window/ProjectFileDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
// What nearly every file system takes, where it cannot be asked.
constexpr long kUsualNameMax = 255;
} // namespace

ProjectFileDialog::ProjectFileDialog(QWidget *parent, const QString &caption, const QString &directory,
                                     const QString &filter)
    : QFileDialog(parent, caption, directory, filter)
{
    // Connected after the dialog's own update of its buttons, so this runs last.
    if (auto *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        connect(edit, &QLineEdit::textChanged, this, &ProjectFileDialog::keepSaveForLongName);
}

void ProjectFileDialog::keepSaveForLongName(const QString &typed)
{
    if (acceptMode() != AcceptSave || typed.isEmpty())
        return;
    auto *buttons = findChild<QDialogButtonBox *>();
    QPushButton *save = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
    if (save && !save->isEnabled() && !nameFits(selectedFiles().value(0)))
        save->setEnabled(true);
}

bool ProjectFileDialog::nameFits(const QString &path)
{
    const QFileInfo info(path);
#ifdef Q_OS_UNIX
    // The limit is in bytes of the name as the file system stores it.
    long max = ::pathconf(QFile::encodeName(info.absolutePath()).constData(), _PC_NAME_MAX);
    if (max <= 0)
        max = kUsualNameMax;
    return QFile::encodeName(info.fileName()).size() <= max;
#else
    return info.fileName().size() <= kUsualNameMax;
#endif
}

void ProjectFileDialog::accept()
{
    if (acceptMode() == AcceptSave) {
        const QString path = selectedFiles().value(0);
        if (!path.isEmpty() && !QFileInfo(path).isDir() && !nameFits(path)) {
            QMessageBox::warning(this, QCoreApplication::translate("ProjectFileDialog", "提示"),
                                 QCoreApplication::translate("ProjectFileDialog", "文件名太长，请改短后再保存"));
            return;
        }
    }
    QFileDialog::accept();
}
