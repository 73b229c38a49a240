#pragma once
// The flowchart IDE's about box: product and controller model, the application version and,
// when the resource updater is installed, the version of the installed resources; the maker's
// site when one is configured.

#include <QDialog>

class QLabel;
class QPixmap;
class QPushButton;

namespace flow {

class aboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit aboutDialog(QWidget *parent = nullptr);

    // The installed resource version from the program folder's update information file, or
    // empty when the file is missing or its checksum does not match.
    static QString resourceVersion();
    static QString resourceVersionOf(const QString &updateInfoPath);
    // The maker's site from the configuration ("about.maker_site", an http or https address);
    // empty while none is configured, and the box then shows no link.
    static QString makerSite();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setupForm();
    // The card the dialog is drawn on, stretched to the dialog's size.
    static QPixmap card();

    QLabel *m_title = nullptr;
    QLabel *m_appName = nullptr;
    QLabel *m_version = nullptr;
    QPushButton *m_close = nullptr;
    QLabel *m_logo = nullptr;
    QLabel *m_link = nullptr;
    QLabel *m_linkCaption = nullptr;
    QLabel *m_resources = nullptr;
};

} // namespace flow
