#pragma once
// The frameless box naming the program, its version and the installed resource package.

#include <QDialog>

namespace Ui {
class aboutDialog;
}

class aboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit aboutDialog(QWidget *parent = nullptr);
    ~aboutDialog() override;

    // The version of the resource package from "UpdateInfo.json" beside the program, or empty
    // when the file is missing, unreadable or fails its checksum.
    static QString resourceVersion();
    // The checksum the updater stores: MD5, as lower-case hex, of the version as a 32-bit
    // little-endian integer followed by the UTF-8 bytes of the application version and hash.
    static QString computeCheckSum(int version, const QString &appVersion, const QString &hash);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Ui::aboutDialog *ui;
};
