/*
 * Drives the replacement of a controller's stored firmware, from the version query to the checked
 * copy on disk. The model's type string sits in one process-wide value that startUpgrade writes
 * and the static accessors read, so the file path follows whichever type was set last. A check
 * reads the stored version first, asks the service, and keeps the reply in m_reply, because the
 * finished download is later tested against the hash it carries. A newer image goes to a temporary
 * folder, passes downloadFits and then replaces the stored file, after which the version is read
 * again from disk. Bluetooth progress and results arrive separately, as signals of the facade.
 */
#include "device/updateui/FWUpgradeDialog.h"
#include "common/widgets/TranslucentWindow.h"
#include "common/ControllerModel.h"
#include "common/VersionCompare.h"
#include "common/ControllerTables.h"
#include "common/InterfaceLanguage.h"
#include "device/update/UpdateTables.h"
#include "device/BluetoothBase.h"
#include "device/BluetoothService.h"
#include "device/DeviceHost.h"
#include "device/update/FirmwareChecks.h"
#include "device/update/FirmwareStore.h"
#include "device/update/HttpDownload.h"
#include "device/update/HttpRequest.h"
#include "common/widgets/WidgetMover.h"
#include "common/widgets/NotificationWidget.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QString &firmwareTypeValue()
{
    // A function-local static lets the static accessors answer without a dialog. It stays empty
    // until the first startUpgrade and keeps its value after a dialog is destroyed.
    static QString type;
    return type;
}

// Controller types whose firmware keeps its version at 32 and its project id at 80.
bool usesEarlyHeader(int type)
{
    return ControllerModel::of(type).has(ControllerModel::EarlyFirmwareHeader);
}

void toast(const QString &message)
{
    NotificationWidget::notify(QString(), message, 1, nullptr);
}

QString networkErrorName(int code)
{
    // valueToKey returns null for a number that has no enumerator, so the log shows the bare
    // number then. For example 203 is logged as ContentNotFoundError.
    const char *name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(code);
    return name ? QString::fromLatin1(name) : QString::number(code);
}
} // namespace

FWUpgradeDialog::FWUpgradeDialog(QWidget *parent)
    : QWidget(parent), m_stallTimeoutMs(update::kHttpStallTimeoutMs), m_progressTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("UpgradeDialog"));
    new WidgetMover(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    new TranslucentWindow(this);
    buildUi();
    m_progressTimer->setInterval(2000);
    connect(m_progressTimer, &QTimer::timeout, this, &FWUpgradeDialog::onProgressTimerUpdate);
    // Needs the widgets from buildUi, since it writes to the version label. In a dialog made later
    // in the same run it already finds the type set through an earlier one.
    updateVersionInfo();
    // Without a facade the dialog still looks up and stores firmware; it just receives no transfer
    // signals.
    if (BluetoothBase *facade = bluetoothFacade()) {
        connect(facade, &BluetoothBase::otaProgress, this, &FWUpgradeDialog::onOtaProgress);
        connect(facade, &BluetoothBase::otaFinished, this, &FWUpgradeDialog::onOtaFinished);
    }
}

// Defined here because the header only forward-declares QTemporaryDir, and unique_ptr needs the
// complete type to delete it. Destroying the folder object also removes the folder with whatever a
// broken-off download left there.
FWUpgradeDialog::~FWUpgradeDialog() = default;

void FWUpgradeDialog::buildUi()
{
    resize(518, 478);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_bg = new QLabel(this);
    m_bg->setObjectName(QStringLiteral("UpgradeDialog_bg"));
    // The panel keeps its size while the widget around it may be stretched over the whole screen.
    // The area left around the panel is what mousePressEvent treats as a request to close.
    m_bg->setFixedSize(518, 478);
    outer->addWidget(m_bg, 0, Qt::AlignCenter);

    auto font = [](int px, int weight = QFont::Normal) {
        QFont f = device::host().interfaceFont();
        f.setPixelSize(px);
        f.setWeight(weight);
        return f;
    };

    m_close = new QPushButton(m_bg);
    m_close->setObjectName(QStringLiteral("FWUpgradeDialog_close"));
    m_close->setFixedSize(50, 50);
    m_close->setStyleSheet(QStringLiteral(
        "QPushButton{border-image:url(:/fw_upgrade_close_nol.png);}"
        "QPushButton:hover{border-image:url(:/fw_upgrade_close_nol.png);}"
        "QPushButton:pressed{border-image:url(:/fw_upgrade_close_nol.png);}"));
    connect(m_close, &QPushButton::released, this, &FWUpgradeDialog::onCloseButtonReleased);

    auto *layout = new QVBoxLayout(m_bg);
    layout->setContentsMargins(40, 10, 10, 40);
    auto *top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(m_close);
    layout->addLayout(top);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(20, 0, 30, 0);
    body->setSpacing(16);
    m_title = new QLabel(tr("固件升级"), m_bg);
    m_title->setFont(font(24, 75));
    m_title->setStyleSheet(QStringLiteral("color:rgb(0,0,0);"));
    body->addWidget(m_title);

    auto *versionRow = new QHBoxLayout;
    m_version = new QLabel(m_bg);
    m_version->setFont(font(20));
    m_version->setStyleSheet(QStringLiteral(
        "QLabel{color:rgb(255,255,255);background-color:rgb(0,160,224);border-radius:8px;padding:2px 10px;}"));
    // Hidden until updateVersionInfo has read a version from a stored file.
    m_version->hide();
    versionRow->addWidget(m_version);
    versionRow->addStretch(1);
    body->addLayout(versionRow);

    m_status = new QLabel(tr("刷新固件期间请不要关闭APP和控制器"), m_bg);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_status->setFont(font(16));
    m_status->setWordWrap(true);
    m_status->setMinimumHeight(120);
    body->addWidget(m_status, 1);

    m_progress = new QProgressBar(m_bg);
    m_progress->setObjectName(QStringLiteral("FWUpgradeDialog_progress"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setFixedHeight(20);
    m_progress->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_progress->setStyleSheet(QStringLiteral(
        "QProgressBar#FWUpgradeDialog_progress{background-color:rgb(230,230,230);border:none;border-radius:10px;}"
        "QProgressBar#FWUpgradeDialog_progress::chunk{background-color:rgb(252,108,15);border-radius:8px;}"));
    body->addWidget(m_progress);

    auto *okRow = new QHBoxLayout;
    m_ok = new QPushButton(tr("立即更新"), m_bg);
    m_ok->setObjectName(QStringLiteral("FWUpgradeDialog_ok"));
    m_ok->setFont(font(18));
    m_ok->setMinimumSize(200, 46);
    m_ok->setStyleSheet(QStringLiteral(
        "QPushButton#FWUpgradeDialog_ok{color:rgb(255,255,255);background-color:rgb(252,108,15);border-radius:23px;}"));
    okRow->addStretch(1);
    okRow->addWidget(m_ok);
    okRow->addStretch(1);
    body->addLayout(okRow);
    layout->addLayout(body, 1);
    connect(m_ok, &QPushButton::released, this, &FWUpgradeDialog::onOkButtonReleased);
}

QString FWUpgradeDialog::firmwareType()
{
    return firmwareTypeValue();
}

QString FWUpgradeDialog::firmwareFile()
{
    // The path is worked out anew from the current type on every call. Callers test it for empty
    // before they open it or write to it.
    return update::storedFirmwareFile(QCoreApplication::applicationDirPath(), firmwareTypeValue());
}

void FWUpgradeDialog::startUpgrade(int mode, const QString &type)
{
    firmwareTypeValue() = type;
    m_mode = mode;
    // The type is stored before the delay, so firmwareType() is already right when this returns.
    // The lambda reads mode and type when it fires, and having the dialog as context drops the
    // call if the dialog is destroyed first.
    QTimer::singleShot(10, this, [this] {
        if (m_mode != 2)
            return;
        m_status->setText(tr("刷新固件期间请不要关闭APP和控制器") + QStringLiteral("\r\n") + firmwareTypeValue());
        checkFirmwareOnline();
    });
}

void FWUpgradeDialog::checkFirmwareOnline()
{
    // Has to come before the reply is handled: it sets m_localVersion for the type now selected,
    // and the reply is compared with that value.
    updateVersionInfo();
    m_progress->setValue(0);
    update::HttpRequest *request = update::createHttpRequest();
    request->setParent(this);
    request->stallTimeoutMs = m_stallTimeoutMs;
    request->url = update::versionQueryUrl(kUpdateServiceBase(), firmwareTypeValue());
    // The request is deleted through deleteLater because this code runs inside the request's own
    // signal; deleting it directly would destroy the object that is still emitting.
    connect(request, &update::HttpRequest::finished, this, [this, request](update::HttpResponse *response) {
        request->deleteLater();
        onFwCheckReplyFinished(response);
    });
    request->get();
}

void FWUpgradeDialog::onFwCheckReplyFinished(update::HttpResponse *response)
{
    if (response->errorCode != 0) {
        toast(tr("固件版本检测失败,网络错误"));
        qInfo() << "FWUpgradeDialog 固件版本检测失败, QNetworkReply: " << networkErrorName(response->errorCode);
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(response->body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        qInfo() << "FWUpgradeDialog 固件版本检测失败, QJsonParseError: " << parseError.error << parseError.errorString();
        return;
    }
    // Kept in a member because downloadFits needs the hash long after this response has been
    // handled.
    m_reply = update::readVersionReply(document.object());
    if (m_reply.state != 1)
        return;
    // A result of 1 means the offered version is the higher one. With no stored file the local
    // version is "0.0.0", so an offered 1.2.0 is downloaded; with 1.2.0 already stored the user is
    // told that it is current.
    if (compareVersions(m_reply.appVersion, m_localVersion) != 1) {
        toast(tr("固件检测完成,") + QLatin1Char('\n') + tr("当前已是最新版本"));
        return;
    }
    // The download stays in a folder of this dialog's own until it has passed its checks.
    if (!m_downloadDir || !m_downloadDir->isValid())
        m_downloadDir = std::make_unique<QTemporaryDir>();
    const QString downloadFile = m_downloadDir->filePath(QStringLiteral("UPDATE.bin"));
    qDebug() << "p_rometoUrl:" << m_reply.appUrl;
    qDebug() << "p_localFileName:" << downloadFile;
    // One download object is made on first need and reused by later checks, which is why the
    // connections below are made unique.
    if (!m_download) {
        qDebug() << "UpgradeDialog::createDownload";
        m_download = update::createHttpDownload();
        m_download->setParent(this);
    }
    // Without UniqueConnection a second check would connect the same object again, and
    // onDownloadFinished would run twice. The second run would look for a file that the first has
    // already removed.
    connect(m_download, &update::HttpDownload::downloadProgress, this, &FWUpgradeDialog::onDownloadProgress,
            Qt::UniqueConnection);
    connect(m_download, &update::HttpDownload::finished, this, &FWUpgradeDialog::onDownloadFinished,
            Qt::UniqueConnection);
    m_download->stallTimeoutMs = m_stallTimeoutMs;
    m_download->start(m_reply.appUrl, downloadFile);
}

void FWUpgradeDialog::onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    // A failed download hides the bar, so the next one has to bring it back.
    if (m_progress->isHidden())
        m_progress->show();
    qDebug() << "bytesReceived:" << bytesReceived;
    qDebug() << "bytesTotal:" << bytesTotal;
    // The total is zero or negative when the size is unknown; leaving here avoids a division by
    // zero and a meaningless percentage.
    if (bytesTotal <= 0)
        return;
    // Worked out in double and cut to a whole number: 524288 of 1048576 bytes gives 50. Anything
    // below 10 is shown as 0, so 9 percent leaves the bar empty and 10 percent makes it jump to
    // 10.
    const int percent = int(double(bytesReceived) * 100.0 / double(bytesTotal));
    m_progress->setValue(percent < 10 ? 0 : percent);
}

// Applies two tests to the downloaded file. The hash is compared when the service supplied one;
// the project id has to match in either case, so a reply without a hash does not let a file for
// another model through. On refusal the reason is meant for the log.
bool FWUpgradeDialog::downloadFits(const QString &path, QString *reason) const
{
    if (!m_reply.sha256.isEmpty() && update::fileSha256(path) != m_reply.sha256) {
        *reason = QStringLiteral("SHA-256 differs from the service's");
        return false;
    }
    const int type = controllerTypeFromCode(firmwareTypeValue());
    return update::ProjectIdCheck(firmwareTypeValue(), usesEarlyHeader(type) ? 80 : 516).accepts(path, reason);
}

void FWUpgradeDialog::onDownloadFinished()
{
    const QString downloaded = m_download->localFile;
    // On a failed transfer nothing is checked or copied, so the stored firmware stays as it was.
    if (m_download->errorCode != 0) {
        toast(interfaceLanguage().text(QStringLiteral("k_upgrade_download_error")));
        m_progress->hide();
        qInfo() << "下载安装包失败 " << networkErrorName(m_download->errorCode);
        return;
    }
    m_progress->setValue(0);
    const QString target = firmwareFile();
    QString reason;
    // An empty target is tested first, and then the file is not checked at all; the log line shows
    // an empty reason in that case.
    if (target.isEmpty() || !downloadFits(downloaded, &reason)) {
        qWarning() << "FWUpgradeDialog download refused" << firmwareTypeValue() << reason;
        toast(tr("固件错误"));
        QFile::remove(downloaded);
        return;
    }
    if (!update::replaceWithCopy(downloaded, target, &reason)) {
        toast(interfaceLanguage().text(QStringLiteral("拷贝固件失败")));
        qDebug() << "FWUpgradeDialog::onDownloadFinished QFile::copy " << reason;
    }
    // Reached after a failed copy as well: the temporary file goes either way, and the version is
    // read back from what is really on disk.
    QFile::remove(downloaded);
    updateVersionInfo();
}

void FWUpgradeDialog::updateVersionInfo()
{
    const QString file = firmwareFile();
    const bool early = usesEarlyHeader(device::host().controllerType());
    QFile in(file);
    QByteArray v;
    if (!file.isEmpty() && in.open(QIODevice::ReadOnly) && in.seek(early ? 32 : 512))
        v = in.read(4);
    // One test covers a missing path, a file that cannot be opened and one that ends too early,
    // since v is empty or short in each case. "0.0.0" then makes the service's version count as
    // newer.
    if (v.size() < 3) {
        m_version->hide();
        m_localVersion = QStringLiteral("0.0.0");
        return;
    }
    // The version is stored lowest part first, so the bytes 3, 2, 1 become "1.2.3". The fourth
    // byte read is not used.
    m_localVersion = QStringLiteral("%1.%2.%3").arg(int(qint8(v.at(2)))).arg(int(qint8(v.at(1)))).arg(int(qint8(v.at(0))));
    m_version->setText(QStringLiteral("V") + m_localVersion);
    m_version->show();
    qDebug() << "updateVersionInfo " << m_localVersion;
}

void FWUpgradeDialog::onOkButtonReleased()
{
    if (!device::bluetoothService().isBluetoothConnected()) {
        toast(tr("请使用蓝牙连接机器人"));
        return;
    }
    if (firmwareTypeValue().isEmpty()) {
        toast(tr("读取设备信息失败,请重新连接机器人"));
        return;
    }
    const QString file = firmwareFile();
    qDebug() << "fmware_path: " << file;
    if (file.isEmpty() || !QFile::exists(file)) {
        toast(tr("固件丢失"));
        return;
    }
    // A file can exist and still not be readable, so opening it is tried separately and gets its
    // own message. The file closes again when the function returns.
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        toast(tr("固件错误"));
        return;
    }
    // All checks passed; the transfer over Bluetooth is started by the facade when it offers one.
}

void FWUpgradeDialog::onCloseButtonReleased()
{
    // close() merely hides the dialog, since it is not set to delete itself, so a running download
    // would otherwise carry on in the background. The pointer is null until a check has found
    // newer firmware.
    if (m_download)
        m_download->stop();
    close();
}

void FWUpgradeDialog::mousePressEvent(QMouseEvent *event)
{
    // A press on a plain label is passed on to its parent, so presses on the panel can arrive here
    // too; the geometry test keeps those from closing the dialog.
    if (!m_bg->geometry().contains(event->pos()))
        onCloseButtonReleased();
    QWidget::mousePressEvent(event);
}

void FWUpgradeDialog::onOtaProgress(int p_progress)
{
    if (m_progressTimer->isActive())
        m_progressTimer->stop();
    // Reports from 0 to 5 do not move the bar, and a report below the value shown is dropped, so
    // it does not run backwards: at 40, a report of 30 leaves 40.
    if (p_progress < 6)
        return;
    if (p_progress > m_progress->value())
        m_progress->setValue(p_progress);
}

void FWUpgradeDialog::onOtaFinished(int p_errorId)
{
    m_ok->setText(tr("立即更新"));
    m_ok->setEnabled(true);
    if (p_errorId != 0) {
        toast(tr("固件升级失败"));
        qWarning() << "ota failed " << p_errorId;
        return;
    }
    m_progress->setValue(100);
    toast(tr("固件升级完成,需要重新手动连接蓝牙"));
    // Leaves the full bar and the message in view for two seconds. The call is dropped if the
    // dialog is destroyed before then.
    QTimer::singleShot(2000, this, &QWidget::close);
}

void FWUpgradeDialog::onProgressTimerUpdate()
{
    m_progress->setValue(m_progress->value() + 1);
    if (m_progress->value() >= 50)
        m_progressTimer->stop();
}
