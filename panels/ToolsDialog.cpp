/*
 * Offers a collection of workshop tools on one form, with a slot per button. The buttons reach
 * their slots through object names, so the names given in buildForm are part of the control flow.
 * Picture export and conversion run to their end inside the slot, whereas the dance file and
 * firmware downloads go on through signals after it has returned. The firmware run is a chain:
 * each finished download starts the next code left in m_pendingFirmwareCodes. Jobs that talk to
 * the controller use the shared HID instance.
 */
#include "panels/ToolsDialog.h"
#include "app/core/Constants.h"
#include "common/ControllerTables.h"
#include "blocks/KVBlock.h"
#include "catalogue/BlockCatalogue.h"
#include "catalogue/CommandList.h"
#include "device/DownloadJobs.h"
#include "device/hidCommuncation.h"
#include "device/update/AppDownloader.h"
#include "device/update/Hotfix.h"
#include "panels/PictureFiles.h"
#include "panels/ProjectRollback.h"
#include "panels/ToolBatteryDialog.h"
#include "workspace/DragWidget.h"
#include "common/widgets/NotificationWidget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <memory>

namespace {
// The format names are Latin-1 byte arrays in Qt; the combo boxes and convertImage work with
// strings.
QStringList formatNames(const QList<QByteArray> &formats)
{
    QStringList names;
    for (const QByteArray &format : formats)
        names << QString::fromLatin1(format);
    return names;
}

// Without a matching name the button would appear but do nothing, since connectSlotsByName ties it
// to the slot on_NAME_released.
QPushButton *makeButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

QLabel *makeLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QSpinBox *makeSpinBox(const QString &name, int low, int high, int value, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(low, high);
    box->setValue(value);
    return box;
}

// Offers what the installed Qt image plugins can write, and cannot be edited, so a user cannot
// type a format that is not in the list.
QComboBox *makeFormatBox(const QString &name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(formatNames(QImageWriter::supportedImageFormats()));
    box->setEditable(false);
    return box;
}

// The groups sit close, so that all of the form fits the dialog's height.
void tightenGroup(QBoxLayout *layout)
{
    layout->setContentsMargins(9, 4, 9, 4);
    layout->setSpacing(4);
}

// The block of a catalogue row, as the palette builds it; null for a row without a block.
std::unique_ptr<KVBlockBase> blockFromRow(const QStringList &row)
{
    // Entries 0 to 3 are read by index, so four are the minimum. Whatever follows goes along as a
    // list, which is empty for a row of exactly four.
    if (row.size() <= 3)
        return nullptr;
    return std::unique_ptr<KVBlockBase>(KVBlock::create(row.at(0), row.at(1), BlockCatalogue::categoryColor(row.at(2)),
                                                        row.at(3), row.mid(4), nullptr));
}
} // namespace

ToolsDialog::ToolsDialog(QWidget *parent) : QDialog(parent)
{
    setWindowFlag(Qt::Tool, true);
    setObjectName(QStringLiteral("ToolsDialog"));
    setStyleSheet(QStringLiteral("QDialog#ToolsDialog{border: 2px solid rgb(253,134,89);}"));
    // Must come first: the lines below use the loading label, the address field and the progress
    // bar that it creates.
    buildForm();

    m_danceJob = new device::DownloadHid(this);
    connect(m_danceJob, &device::DownloadHid::connectCompleted, this, &ToolsDialog::onConnectCompleted);
    connect(m_danceJob, &device::DownloadHid::downloadCompleted, this, &ToolsDialog::onDownloadCompleted);

    m_loadingMovie = new QMovie(QStringLiteral(":/loading.gif"), QByteArray(), this);
    m_loading->setMovie(m_loadingMovie);
    m_loading->hide();

    m_hotfixUrlEdit->setText(defaultHotfixUrl());
    m_progressBar->setValue(0);
    // Runs last because it searches the existing children, including those nested in the group
    // boxes. A button added after this call would stay unconnected.
    QMetaObject::connectSlotsByName(this);
}

ToolsDialog::~ToolsDialog()
{
    // The dialog's HID link does not outlive it.
    if (device::hidCommuncation *hid = device::hidCommuncation::instance())
        hid->closeDevice();
}

// Only the text the field starts with. The hotfix button reads the field itself, so an edited
// address counts from the next press.
QString ToolsDialog::defaultHotfixUrl()
{
    return QStringLiteral("http://127.0.0.1:8960/com_korvanite_brikka/");
}

// Widgets that a slot reads later are kept in members; the others are reachable only by their
// object names. Renaming a button here therefore means renaming its slot as well.
void ToolsDialog::buildForm()
{
    setWindowTitle(tr("工具"));
    resize(kWidth, kHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(5);

    layout->addWidget(makeButton(QStringLiteral("blockImage"), tr("模块图片生成"), this));
    layout->addWidget(makeButton(QStringLiteral("batterySetting"), tr("电池设置"), this));

    auto *danceRow = new QHBoxLayout;
    danceRow->setObjectName(QStringLiteral("horizontalLayout"));
    // The chosen number, 1 to 4, is handed to the dance job as the last argument of setFile.
    m_spinBox = makeSpinBox(QStringLiteral("spinBox"), 1, 4, 3, this);
    danceRow->addWidget(m_spinBox);
    danceRow->addWidget(makeButton(QStringLiteral("danceButton"), tr("舞蹈文件"), this));
    m_loading = makeLabel(QStringLiteral("loading"), QString(), this);
    m_loading->setMaximumWidth(30);
    m_loading->setScaledContents(true);
    m_loading->setAlignment(Qt::AlignCenter);
    // Ignoring the size hint keeps the movie's own dimensions from stretching the row; the frames
    // are scaled into a label at most 30 px wide.
    m_loading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    danceRow->addWidget(m_loading);
    layout->addLayout(danceRow);

    layout->addWidget(makeButton(QStringLiteral("pushButton"), tr("下载文件"), this));

    auto *hotfixRow = new QHBoxLayout;
    hotfixRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_hotfixUrlEdit = new QLineEdit(this);
    m_hotfixUrlEdit->setObjectName(QStringLiteral("hotfixUrlEdit"));
    hotfixRow->addWidget(m_hotfixUrlEdit);
    hotfixRow->addWidget(makeButton(QStringLiteral("pushButton_2"), QStringLiteral("hotfix"), this));
    layout->addLayout(hotfixRow);

    auto *imageGroup = new QGroupBox(tr("图片格式转化"), this);
    imageGroup->setObjectName(QStringLiteral("groupBox"));
    imageGroup->setMinimumHeight(40);
    auto *imageRows = new QVBoxLayout(imageGroup);
    tightenGroup(imageRows);
    auto *imageRow = new QHBoxLayout;
    imageRow->addWidget(makeLabel(QStringLiteral("label"), tr("转化图片格式到"), imageGroup));
    m_outputImageType = makeFormatBox(QStringLiteral("outputImageType"), imageGroup);
    imageRow->addWidget(m_outputImageType);
    imageRow->addWidget(makeButton(QStringLiteral("convertButton"), tr("开始"), imageGroup));
    imageRows->addLayout(imageRow);
    auto *svgRow = new QHBoxLayout;
    svgRow->addWidget(makeLabel(QStringLiteral("label_3"), tr("SVG格式转换"), imageGroup));
    m_svgOutputImageType = makeFormatBox(QStringLiteral("svg_outputImageType"), imageGroup);
    svgRow->addWidget(m_svgOutputImageType);
    svgRow->addWidget(makeLabel(QStringLiteral("label_2"), QStringLiteral("X"), imageGroup));
    // A scale of 0 would give a picture without pixels.
    m_scaleSpinBox = makeSpinBox(QStringLiteral("scaleSpinBox"), 1, 99, 10, imageGroup);
    svgRow->addWidget(m_scaleSpinBox);
    svgRow->addWidget(makeButton(QStringLiteral("svg_convertButton"), tr("开始"), imageGroup));
    imageRows->addLayout(svgRow);
    layout->addWidget(imageGroup);

    auto *firmwareGroup = new QGroupBox(tr("固件打包"), this);
    firmwareGroup->setObjectName(QStringLiteral("groupBox_2"));
    auto *firmwareRow = new QHBoxLayout(firmwareGroup);
    tightenGroup(firmwareRow);
    firmwareRow->addWidget(makeButton(QStringLiteral("firmwareButton"), tr("下载"), firmwareGroup));
    m_progressBar = new QProgressBar(firmwareGroup);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    firmwareRow->addWidget(m_progressBar);
    layout->addWidget(firmwareGroup);

    auto *servoGroup = new QGroupBox(tr("HID 设置舵机ID"), this);
    servoGroup->setObjectName(QStringLiteral("groupBox_21"));
    auto *servoRow = new QHBoxLayout(servoGroup);
    tightenGroup(servoRow);
    servoRow->addWidget(makeLabel(QStringLiteral("label_21"), tr("原ID："), servoGroup));
    // Both id fields stop at 255 because each id is sent as a single byte.
    m_originServeId = makeSpinBox(QStringLiteral("originServeId_SpinBox"), 0, 255, 0, servoGroup);
    servoRow->addWidget(m_originServeId);
    servoRow->addWidget(makeLabel(QStringLiteral("label_31"), tr("新ID"), servoGroup));
    m_newServeId = makeSpinBox(QStringLiteral("newServeId_SpinBox"), 0, 255, 0, servoGroup);
    servoRow->addWidget(m_newServeId);
    servoRow->addWidget(makeButton(QStringLiteral("set_serveId_button"), tr("设置"), servoGroup));
    layout->addWidget(servoGroup);

    auto *rollbackGroup = new QGroupBox(tr("文件版本回退(3->2)"), this);
    rollbackGroup->setObjectName(QStringLiteral("groupBox_3"));
    auto *rollbackRow = new QHBoxLayout(rollbackGroup);
    tightenGroup(rollbackRow);
    rollbackRow->addStretch();
    rollbackRow->addWidget(makeButton(QStringLiteral("withdrawButton"), tr("开始"), rollbackGroup));
    layout->addWidget(rollbackGroup);

    layout->addStretch();
}

// Block pictures ----------------------------------------------------------------------------------

void ToolsDialog::on_blockImage_released()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("选择图片保存路径"), QString(),
                                                             QFileDialog::ShowDirsOnly);
    // An empty path means that the folder dialog was cancelled.
    if (folder.isEmpty())
        return;
    const QList<PaletteCategory> categories = CommandList::instance()->categories;
    // Also protects the division by the number of categories further down.
    if (categories.isEmpty())
        return;
    // Saving a pixmap does not create folders, so each category's folder has to exist before the
    // first picture is written.
    for (const PaletteCategory &category : categories)
        QDir().mkpath(QStringLiteral("%1/%2").arg(folder, category.label));

    auto *progress = new QProgressDialog(this);
    // Blocks input to this dialog while the loop below handles events, so that the export cannot
    // be started a second time from here.
    progress->setWindowModality(Qt::WindowModal);
    progress->setRange(0, kPictureProgressMax);
    progress->setMinimumDuration(0);
    progress->setValue(0);
    progress->show();
    // Each category gets an equal part of the bar, however many blocks it has. The division rounds
    // down: a maximum of 1000 and 7 categories would give 142 each.
    const int share = kPictureProgressMax / categories.size();

    for (int i = 0; i < categories.size() && !progress->wasCanceled(); ++i) {
        const PaletteCategory &category = categories.at(i);
        QList<QStringList> rows;
        for (const QString &entry : category.opcodes)
            rows << BlockCatalogue::findRow(entry);
        // The bar is not moved for an empty category; the next one starts from its own index and
        // so makes up for it.
        if (rows.isEmpty())
            continue;
        const int n = rows.size();
        // Counts from 1 so that the last block completes the category's share. With a share of
        // 100, the third of four blocks in category index 2 sets 200 + 75 = 275.
        for (int d = 1; d <= n; ++d) {
            if (progress->wasCanceled())
                break;
            // A row that gives no block is passed over, but the bar still advances for it. The
            // block is freed at the end of this branch, after its picture was saved.
            if (std::unique_ptr<KVBlockBase> block = blockFromRow(rows.at(d - 1))) {
                const QPixmap pixmap = DragWidget::renderItemPixmap(block.get(), block->stackSceneRect());
                // The opcode serves as the file name, so it goes through safeFileName first. Two
                // blocks of one category with the same resulting name would share one file.
                const QString path = QStringLiteral("%1/%2/%3.png")
                                         .arg(folder, category.label, picturefiles::safeFileName(block->opcode));
                // A picture that cannot be written is only logged, and the export goes on with the
                // next block.
                if (!pixmap.save(path))
                    qWarning() << "block picture not written" << path;
            }
            progress->setValue(i * share + d * share / n);
            // The loop runs on the GUI thread; without this the window could not repaint reliably
            // or notice a press on cancel between blocks.
            QCoreApplication::processEvents();
        }
    }
    // Closed explicitly, because the rounded shares may end below the maximum (7 times 142 is 994
    // of 1000) and a cancelled run stops even earlier.
    progress->hide();
    progress->deleteLater();
}

// Battery -----------------------------------------------------------------------------------------

void ToolsDialog::on_batterySetting_released()
{
    // The tool chosen takes the tools dialog's place: it does not stay open behind it. A
    // modal tools dialog ends its run here, after the battery dialog has closed.
    hide();
    // Parented to the tools dialog's own parent, as the tools dialog is hidden by now. The object
    // lives on the stack, so it is gone once exec returns.
    ToolBatteryDialog dialog(parentWidget());
    dialog.exec();
}

// Dance file --------------------------------------------------------------------------------------

void ToolsDialog::on_danceButton_released()
{
    const QString file = QFileDialog::getOpenFileName(this, QString(), QString(), QString());
    // Cancelling gives an empty name, which ends the slot without a message.
    if (!file.isEmpty() && QFileInfo::exists(file))
        startDanceDownload(file);
}

void ToolsDialog::on_pushButton_released()
{
    // Takes a file with a fixed name from the program's own folder instead of asking for one. As
    // the user chose nothing, a missing file is reported.
    const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/dance.bin");
    if (QFileInfo::exists(file))
        startDanceDownload(file);
    else
        NotificationWidget::notify(QString(), tr("舞蹈文件不存在"), 1, nullptr);
}

// Shared by both dance buttons, which have already checked that the file exists.
void ToolsDialog::startDanceDownload(const QString &file)
{
    m_loading->show();
    m_loadingMovie->start();
    // The job must know its file before either start call below.
    m_danceJob->setFile(QStringLiteral("dance"), file, kDanceFileType, m_spinBox->value());
    device::hidCommuncation *hid = device::hidCommuncation::instance();
    // An open link is used as it is; otherwise the job has to go through its connect step first.
    if (hid && hid->isConnected())
        m_danceJob->startDownload();
    else
        m_danceJob->startConnect();
}

void ToolsDialog::onConnectCompleted(bool success)
{
    // Only failure is announced here. How the transfer itself went is reported by
    // onDownloadCompleted.
    if (!success)
        NotificationWidget::notify(QString(), tr("连接控制器失败"), 1, nullptr);
}

void ToolsDialog::onDownloadCompleted(bool success)
{
    // The loading animation ends in both cases, before the outcome is looked at.
    m_loading->hide();
    m_loadingMovie->stop();
    if (success) {
        NotificationWidget::notify(QString(), tr("舞蹈文件下载完成"), 1, nullptr);
        return;
    }
    NotificationWidget::notify(QString(), tr("舞蹈文件下载失败,正在重新连接"), 1, nullptr);
    // After a failure the same job goes back to its connect step, without another setFile call.
    m_danceJob->startConnect();
}

// Hotfix ------------------------------------------------------------------------------------------

update::Hotfix *ToolsDialog::hotfixDriver()
{
    // Asked anew on every call, so a shared driver that turns up later takes precedence over the
    // dialog's own.
    if (update::Hotfix *shared = update::Hotfix::current())
        return shared;
    // Created at the first need and then reused; as a child of the dialog it is destroyed with it.
    if (!m_ownHotfix)
        m_ownHotfix = new update::Hotfix(QString(), this);
    return m_ownHotfix;
}

void ToolsDialog::on_pushButton_2_released()
{
    update::Hotfix *hotfix = hotfixDriver();
    // Set before check so that the check works with the address now in the field. If the driver is
    // the shared one, its address changes for its other users too.
    hotfix->url = m_hotfixUrlEdit->text();
    hotfix->check();
}

// Image conversion --------------------------------------------------------------------------------

void ToolsDialog::on_convertButton_released()
{
    const QStringList files = QFileDialog::getOpenFileNames(this, QString(), QString(), QString());
    // Determined once for the whole selection. A cancelled file dialog returns an empty list, and
    // the loop does nothing.
    const QStringList readable = formatNames(QImageReader::supportedImageFormats());
    const QString format = m_outputImageType->currentText();
    for (const QString &file : files)
        picturefiles::convertImage(file, format, readable);
}

void ToolsDialog::on_svg_convertButton_released()
{
    const QStringList files = QFileDialog::getOpenFileNames(this, QString(), QString(), QStringLiteral("(*.svg)"));
    const QString format = m_svgOutputImageType->currentText();
    // Format and scale are read once, so every file of the selection is converted with the same
    // settings.
    const int scale = m_scaleSpinBox->value();
    for (const QString &file : files)
        picturefiles::convertSvg(file, format, scale);
}

// Firmware packing --------------------------------------------------------------------------------

void ToolsDialog::on_firmwareButton_released()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QString(), QString(), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    m_firmwareFolder = folder;
    // A working copy that shrinks as the run proceeds.
    m_pendingFirmwareCodes = kToolsFirmwareCodes;
    // Has to be set before takeFirst shortens the list, or the bar would end one step too early.
    m_progressBar->setRange(0, m_pendingFirmwareCodes.size());
    m_progressBar->setValue(0);
    // Takes a code without checking, so kToolsFirmwareCodes must hold at least one.
    networkFWCheck(m_pendingFirmwareCodes.takeFirst());
}

void ToolsDialog::networkFWCheck(const QString &code)
{
    // Counts a code when its check begins, not when it ends: with three codes the bar shows 1 at
    // once and is full while the third is still under way.
    m_progressBar->setValue(m_progressBar->value() + 1);
    // Each code gets its own downloader with a plain CODE.bin as target; the version is added to
    // the name only after the download. The dialog as parent frees a downloader that never reports
    // back.
    auto *downloader = new update::AppDownloader(QStringLiteral("%1/%2.bin").arg(m_firmwareFolder, code), code,
                                                 QStringLiteral("0.0.0"), this);
    connect(downloader, &update::AppDownloader::finished, this, &ToolsDialog::onFwDownloadFinished);
    downloader->checkVersion();
}

void ToolsDialog::onFwDownloadFinished(update::AppDownloader *p_download, int p_errorId, QString p_errorMsg)
{
    // Deferred because the downloader is still emitting the signal that led here, and its fields
    // are read further down.
    p_download->deleteLater();
    qDebug() << "onFwDownloadFinished " << p_download->appId() << p_errorId << p_errorMsg;
    if (p_errorId != 0) {
        // One error ends the whole run: the remaining codes are dropped and no completion message
        // appears. Files already renamed stay in the folder.
        m_pendingFirmwareCodes.clear();
        return;
    }
    // Without a newer release nothing was downloaded, and a file of an earlier run stays.
    if (p_download->newerFound()) {
        // For a code abc with release 1.2.0 the final name is abc-v1.2.0.bin, so different
        // releases can lie side by side.
        const QString target = QStringLiteral("%1/%2-v%3.bin")
                                   .arg(m_firmwareFolder, p_download->appId(), p_download->reply.appVersion);
        // QFile::rename refuses to overwrite, so a copy of the same release from an earlier run
        // has to go first. If there is none, the failed removal does not matter.
        QFile::remove(target);
        if (!QFile::rename(p_download->targetPath(), target)) {
            qWarning() << "onFwDownloadFinished cannot rename" << p_download->targetPath() << "to" << target;
            m_pendingFirmwareCodes.clear();
            return;
        }
    }
    // Reached only when the last code ended without an error, including the case that it had no
    // newer release.
    if (m_pendingFirmwareCodes.isEmpty()) {
        NotificationWidget::notify(QString(), tr("固件下载完成"), 1, nullptr);
        return;
    }
    // The next download starts only now, so the codes are handled one after another.
    networkFWCheck(m_pendingFirmwareCodes.takeFirst());
}

// Servo id ----------------------------------------------------------------------------------------

void ToolsDialog::on_set_serveId_button_released()
{
    device::hidCommuncation *hid = device::hidCommuncation::instance();
    if (!hid)
        return;
    // Reuses a link that is already open and opens one only when needed.
    if (!hid->isConnected())
        hid->openDevice();
    QByteArray payload;
    // Appended as single characters, so that the zero byte becomes part of the data.
    payload.append(char(0x0C)).append(char(0x00));
    // The payload is four bytes, old id before new: changing id 1 to 5 sends 0C 00 01 05. Going
    // through quint8 keeps ids above 127 intact as bytes, for example 200 as C8.
    payload.append(char(quint8(m_originServeId->value()))).append(char(quint8(m_newServeId->value())));
    hid->sendCommand(payload, true);
}

// Project rollback --------------------------------------------------------------------------------

void ToolsDialog::on_withdrawButton_released()
{
    const QString file = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                      QStringLiteral("(*.%1)").arg(kProjectFileSuffix));
    // Covers both a cancelled dialog and a name that does not lead to an existing file.
    if (file.isEmpty() || !QFileInfo::exists(file))
        return;
    const ProjectRollback::Result result = ProjectRollback::run(file);
    // Each outcome is listed and there is no default, so a compiler can warn when the enum gains a
    // value that is not handled here.
    switch (result.outcome) {
    // A file that is not version 3 ends the slot without any message.
    case ProjectRollback::Outcome::NotVersion3:
        return;
    case ProjectRollback::Outcome::Written:
        NotificationWidget::notify(QStringLiteral("✔"), tr("项目文件版本回退完成"), 1, nullptr);
        return;
    case ProjectRollback::Outcome::WriteFailed:
        // Stays until confirmed, so the path can be read.
        NotificationWidget::notify(QStringLiteral("✘"),
                                   tr("项目文件版本回退失败,无法写入 %1").arg(result.outputPath), 2, nullptr);
        return;
    }
}
