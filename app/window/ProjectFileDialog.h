#pragma once
#include <QFileDialog>

// The file dialog of the project commands. Qt's own dialog greys Save for a file name longer
// than the file system allows and ignores Enter on it, without a word, so Save seems to do
// nothing; this one keeps Save pressable, says why it cannot save, and stays open with the
// typed name for the user to shorten.
class ProjectFileDialog : public QFileDialog
{
public:
    ProjectFileDialog(QWidget *parent, const QString &caption, const QString &directory, const QString &filter);

    void accept() override;

private:
    // Whether the file system of the file's folder takes a name as long as the path's last part.
    static bool nameFits(const QString &path);
    void keepSaveForLongName(const QString &typed);
};
