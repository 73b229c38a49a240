#pragma once
// The internal tools dialog: pictures of every palette block, the battery settings, the dance
// file sent over USB HID, the updater's hotfix check at a typed address, image and SVG format
// conversion, every controller firmware fetched into one folder, a servo's id changed over
// USB HID, and a block project rolled back from file version 3 to 2.

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QMovie;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace device {
class DownloadHid;
}
namespace update {
class AppDownloader;
class Hotfix;
}

class ToolsDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kWidth = 582;
    static constexpr int kHeight = 479;
    // Range of the block-picture progress.
    static constexpr int kPictureProgressMax = 10000;
    // File type and name of the dance file on the controller.
    static constexpr int kDanceFileType = 6;

    explicit ToolsDialog(QWidget *parent = nullptr);
    ~ToolsDialog() override;

    // The address the hotfix check starts with.
    static QString defaultHotfixUrl();
    device::DownloadHid *danceJob() const { return m_danceJob; }
    QStringList pendingFirmwareCodes() const { return m_pendingFirmwareCodes; }

private slots:
    void on_blockImage_released();
    void on_batterySetting_released();
    void on_danceButton_released();
    void onConnectCompleted(bool success);
    void onDownloadCompleted(bool success);
    void on_pushButton_released();
    void on_pushButton_2_released();
    void on_convertButton_released();
    void on_svg_convertButton_released();
    void on_firmwareButton_released();
    void onFwDownloadFinished(update::AppDownloader *p_download, int p_errorId, QString p_errorMsg);
    void on_set_serveId_button_released();
    void on_withdrawButton_released();

private:
    void buildForm();
    void startDanceDownload(const QString &file);
    void networkFWCheck(const QString &code);
    update::Hotfix *hotfixDriver();

    QSpinBox *m_spinBox = nullptr;
    QLabel *m_loading = nullptr;
    QLineEdit *m_hotfixUrlEdit = nullptr;
    QComboBox *m_outputImageType = nullptr;
    QComboBox *m_svgOutputImageType = nullptr;
    QSpinBox *m_scaleSpinBox = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QSpinBox *m_originServeId = nullptr;
    QSpinBox *m_newServeId = nullptr;

    QStringList m_pendingFirmwareCodes;
    QString m_firmwareFolder;
    device::DownloadHid *m_danceJob = nullptr;
    QMovie *m_loadingMovie = nullptr;
    // The updater driver of this dialog, made only when the program has none.
    update::Hotfix *m_ownHotfix = nullptr;
};
