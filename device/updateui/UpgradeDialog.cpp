/*
 * Looks for three kinds of update: the application itself, the flowchart program's resources and
 * the controller firmware packages. The version query comes first; a newer application is offered
 * through its release address, and otherwise the hotfix object is asked for newer resources.
 * m_mode records which of the two the page offers, 1 for the application and 2 for resources, and
 * the OK button acts on it. Firmware checks run beside this, one downloader per type, and report
 * to onFwDownloadFinished. Versions the user chose to ignore are still looked up but do not open
 * the window.
 */
#include "device/updateui/UpgradeDialog.h"
#include "common/widgets/TranslucentWindow.h"
#include "common/ControllerModel.h"
#include "common/SiblingPrograms.h"
#include "common/VersionCompare.h"
#include "common/Config.h"
#include "common/ControllerTables.h"
#include "common/InterfaceLanguage.h"
#include "common/JsonHelpers.h"
#include "common/WindowRequests.h"
#include "device/DeviceHost.h"
#include "device/update/UpdateTables.h"
#include "device/update/AppDownloader.h"
#include "device/update/FirmwareChecks.h"
#include "device/update/HttpRequest.h"
#include "device/update/IgnoredVersions.h"
#include "device/update/KFlashReader.h"
#include "device/update/VersionReply.h"
#include "common/widgets/WidgetMover.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QNetworkReply>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr char kInstallerDeletedKey[] = "app_upgrade.installer_deleted";

// Controller firmware checked by the update dialog besides the K210 packages.
const QList<int> kControllerFirmwareTypes = [] {
    // Built once from the model table, so a model joins the check by carrying the flag and needs
    // no entry here.
    QList<int> types;
    for (const ControllerModel &row : ControllerModel::all())
        if (row.has(ControllerModel::FirmwareUpdateCheck))
            types << row.type;
    return types;
}();

QString &flowchartVersionValue()
{
    // The application's version is taken once, at the first call, so it has to be set before then.
    // It is the fallback for when the flowchart program does not report its own.
    static QString version = QCoreApplication::applicationVersion();
    return version;
}

bool &firmwarePromptShown()
{
    // Shared by all firmware downloads of this run, so the user is asked at most once.
    static bool shown = false;
    return shown;
}

QString text(const char *key)
{
    return interfaceLanguage().text(QString::fromLatin1(key));
}

QString networkErrorName(int code)
{
    // A code without an enumerator yields null and is logged as a plain number.
    const char *name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(code);
    return name ? QString::fromLatin1(name) : QString::number(code);
}
} // namespace

UpgradeDialog::UpgradeDialog(QWidget *parent) : QWidget(parent), m_stallTimeoutMs(update::kHttpStallTimeoutMs)
{
    setObjectName(QStringLiteral("UpgradeDialog"));
    qDebug() << "SSL library" << QSslSocket::sslLibraryBuildVersionString();

    // Asks the flowchart program for its version by running it. The constructor waits here until
    // the program ends, for 30 seconds at most. If it cannot be started, takes too long or prints
    // nothing, the version stays at its earlier value.
    QProcess nerivo;
    nerivo.start(flowchartIdeProgramPath(), {QStringLiteral("--version")});
    QString version;
    if (nerivo.waitForFinished(30000)) {
        version = QString::fromLatin1(nerivo.readAllStandardOutput()).trimmed();
        qDebug() << "output" << version;
    } else {
        qDebug() << "waitForFinished" << nerivo.errorString();
    }
    qInfo() << "NerivoVersion " << version;
    if (!version.isEmpty())
        flowchartVersionValue() = version;

    m_hotfix = new update::Hotfix(resourceServiceUrl(), this);
    connect(m_hotfix, &update::Hotfix::checkResult, this, &UpgradeDialog::onHotfix_checkResult);
    connect(m_hotfix, &update::Hotfix::downloadProgress, this, &UpgradeDialog::onHotfix_downloadProgress);
    connect(m_hotfix, &update::Hotfix::downloadCompletion, this, &UpgradeDialog::onHotfix_downloadCompletion);
    connect(m_hotfix, &update::Hotfix::error, this, &UpgradeDialog::onHotfix_error);
    // Called after the connections are made, so a signal sent from within it would reach the slots
    // above.
    m_hotfix->fixUpdater();

    new WidgetMover(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    new TranslucentWindow(this);
    buildUi();
    // Sets texts and visibility on widgets that buildUi has just made, so the order of these two
    // calls matters.
    setFoundMode(false);
    hide();
}

QString UpgradeDialog::flowchartVersion()
{
    return flowchartVersionValue();
}

void UpgradeDialog::setFlowchartVersion(const QString &version)
{
    flowchartVersionValue() = version;
}

QString UpgradeDialog::resourceServiceUrl()
{
    // Dots in the id become underscores, so an id of the form "a.b" gives "hotfix_a_b". That name
    // fills the placeholder in the store's address.
    const QString resourceId = QStringLiteral("hotfix_") + QString::fromLatin1(kFlowchartAppId).replace('.', '_');
    return kUpdateFileStoreUrl().arg(resourceId);
}

void UpgradeDialog::buildUi()
{
    resize(518, 478);
    setFixedSize(518, 478);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_bg = new QLabel(this);
    m_bg->setObjectName(QStringLiteral("UpgradeDialog_bg"));
    outer->addWidget(m_bg);

    auto *layout = new QVBoxLayout(m_bg);
    layout->setContentsMargins(60, 40, 60, 60);
    layout->setSpacing(10);
    auto font = [](int px) {
        QFont f = device::host().interfaceFont();
        f.setPixelSize(px);
        return f;
    };

    m_title = new QLabel(m_bg);
    m_title->setFont(font(24));
    m_title->setStyleSheet(QStringLiteral("color:rgb(255,255,255);"));
    layout->addWidget(m_title, 20);

    auto *versionRow = new QHBoxLayout;
    m_version = new QLabel(m_bg);
    m_version->setFont(font(20));
    m_version->setStyleSheet(QStringLiteral("color:rgb(255,255,255);"));
    versionRow->addWidget(m_version);
    layout->addLayout(versionRow, 20);
    layout->addSpacing(50);

    m_notes = new QLabel(m_bg);
    m_notes->setFont(font(16));
    m_notes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_notes->setMinimumHeight(180);
    m_notes->setWordWrap(true);
    layout->addWidget(m_notes, 60);
    layout->addStretch(1);

    m_progress = new QProgressBar(m_bg);
    m_progress->setObjectName(QStringLiteral("UpgradeDialog_progress"));
    m_progress->setRange(0, 100);
    m_progress->setMaximumHeight(20);
    m_progress->hide();
    layout->addWidget(m_progress, 0);

    m_checkBox = new QCheckBox(text("k_upgrade_not_prompted"), m_bg);
    QFont boxFont = device::host().interfaceFont();
    boxFont.setPointSize(14);
    m_checkBox->setFont(boxFont);
    m_checkBox->setStyleSheet(QStringLiteral(
        "QCheckBox::indicator{width:20px;height:20px;}"
        "QCheckBox::indicator:unchecked{image:url(:/upgrade_checkbox_unchecked.png);}"
        "QCheckBox::indicator:checked{image:url(:/upgrade_checkbox_checked.png);}"));
    layout->addWidget(m_checkBox, 0);

    auto *buttons = new QHBoxLayout;
    auto button = [&](const char *name, const char *key) {
        auto *b = new QPushButton(text(key), m_bg);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(font(18));
        b->setMinimumHeight(40);
        return b;
    };
    m_cancel = button("UpgradeDialog_cancel", "k_upgrade_not_updated");
    m_ok = button("UpgradeDialog_ok", "k_upgrade_download");
    m_close = button("UpgradeDialog_close", "k_upgrade_close");
    buttons->addStretch(4);
    buttons->addWidget(m_cancel, 8);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_close);
    buttons->addStretch(4);
    layout->addLayout(buttons, 20);

    connect(m_cancel, &QPushButton::released, this, &UpgradeDialog::onCancelButtonReleased);
    connect(m_ok, &QPushButton::released, this, &UpgradeDialog::onOkButtonReleased);
    connect(m_close, &QPushButton::released, this, &QWidget::close);
    m_close->hide();
}

// Switches one set of widgets between two pages. With a find, the version, the checkbox and the
// two choice buttons are visible; without one, just the close button is. It also resets the title
// and hides the bar, so callers set their own title, notes or progress afterwards.
void UpgradeDialog::setFoundMode(bool found)
{
    m_title->setText(text(found ? "k_upgrade_discovery_new_versions" : "k_upgrade_new_version_detection"));
    m_version->setVisible(found);
    m_checkBox->setVisible(found);
    m_cancel->setVisible(found);
    m_ok->setVisible(found);
    m_close->setVisible(!found);
    m_progress->hide();
}

void UpgradeDialog::startCheck()
{
    setFoundMode(false);
    m_notes->setText(text("k_upgrade_detecting"));
    // The folder is made, and the configuration file and installer of an earlier run are removed,
    // before any new query goes out.
    QDir().mkpath(kDownloadDir());
    QFile::remove(kUpgradeConfigFile());
    QFile::remove(kInstallerFile());
    // Made once and reused by later checks. It is single-shot, so each failed query has to start
    // it again, and it repeats the application query alone, not the firmware checks.
    if (!m_retryTimer) {
        m_retryTimer = new QTimer(this);
        m_retryTimer->setInterval(kRetryMs);
        m_retryTimer->setSingleShot(true);
        connect(m_retryTimer, &QTimer::timeout, this, &UpgradeDialog::checkAppVersion);
    }
    checkAppVersion();
    checkAllFirmware();
}

void UpgradeDialog::checkAppVersion()
{
    // Set back on every query, since an earlier resource find may have left it at 2.
    m_mode = 1;
    update::HttpRequest *request = update::createHttpRequest();
    request->setParent(this);
    request->stallTimeoutMs = m_stallTimeoutMs;
    request->url = update::versionQueryUrl(kUpdateServiceBase(), QString::fromLatin1(kAppId));
    // deleteLater is used because the request is still emitting its signal here; the handler can
    // finish its work before the request goes.
    connect(request, &update::HttpRequest::finished, this, [this, request](update::HttpResponse *response) {
        request->deleteLater();
        onVersionCheckfinished(response);
    });
    request->get();
}

void UpgradeDialog::onVersionCheckfinished(update::HttpResponse *response)
{
    if (response->errorCode != 0) {
        // The helper decides both whether another attempt is worth making and what the user reads
        // meanwhile.
        const update::FailedVersionQuery failed = update::failedVersionQuery(*response, kRetryMs);
        if (failed.retry && m_retryTimer)
            m_retryTimer->start();
        qCritical() << "UpgradeDialog::replyFinished " << response->errorText << " error:"
                    << networkErrorName(response->errorCode);
        // The check is over: the user who asked for it learns that it failed, not a search
        // that never ends.
        m_notes->setText(failed.text);
        return;
    }
    // The service has answered, so a retry still waiting from an earlier failure is no longer
    // wanted.
    if (m_retryTimer)
        m_retryTimer->stop();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(response->body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        m_notes->setText(text("k_upgrade_detection_error"));
        return;
    }
    const update::VersionReply reply = update::readVersionReply(document.object());
    if (reply.state != 1)
        return;
    qDebug() << "ret.state  " << reply.state;
    // A result of 1 means the service's version is the higher one: 2.1.0 against a running 2.0.5
    // is offered, an equal version is not.
    if (compareVersions(reply.appVersion, QCoreApplication::applicationVersion()) == 1) {
        setFoundMode(true);
        m_version->setText(tr("版本：%1").arg(reply.appVersion));
        switch (interfaceLanguage().current()) {
        case InterfaceLanguage::English: m_notes->setText(reply.enContent); break;
        case InterfaceLanguage::ChineseTraditional: m_notes->setText(reply.ftzwContent); break;
        default: m_notes->setText(reply.content); break;
        }
        // Address and version are kept because the OK and Cancel buttons use them after this reply
        // has been dealt with.
        m_installerUrl = reply.appUrl;
        m_newAppVersion = reply.appVersion;
        if (!update::isAppVersionIgnored(m_newAppVersion)) {
            // A mandatory release can neither be put off nor be asked for a second time while
            // its page opens: both buttons stay off.
            const bool forced = reply.update != 0;
            m_cancel->setEnabled(!forced);
            m_ok->setEnabled(!forced);
            show();
            if (forced)
                openReleaseAddress();
        }
        // Leaves for an ignored version too, so resources are not checked while a newer
        // application is on offer.
        return;
    }
    // Resources can be replaced only with the updater present; without it the page says that
    // nothing needs updating.
    if (update::Hotfix::updaterExists())
        m_hotfix->check();
    else
        m_notes->setText(text("k_upgrade_no_update_needed"));
}

// Serves both the OK button and a mandatory release, which calls it without a press. The address
// comes from the service's reply, so it is tested before it is handed to the desktop.
void UpgradeDialog::openReleaseAddress()
{
    // The installer the service offers is built for another system; the release page lets
    // the user fetch the package for this one.
    if (!update::isFetchableUrl(m_installerUrl)) {
        qWarning() << "UpgradeDialog release address refused" << m_installerUrl;
        m_notes->setText(text("k_upgrade_download_error"));
        return;
    }
    qInfo() << "UpgradeDialog opens the release address" << m_installerUrl;
    // False means that the desktop could not open the address; the user then sees the same text as
    // for a refused one.
    if (!QDesktopServices::openUrl(QUrl(m_installerUrl)))
        m_notes->setText(text("k_upgrade_download_error"));
}

void UpgradeDialog::onHotfix_checkResult(update::Hotfix::UpdateInfo oldVersion, update::Hotfix::UpdateInfo newVersion)
{
    // New resources are made for one version of the flowchart program. When the versions differ
    // they are not offered, and the user reads that no update is needed.
    if (newVersion.AppVersion != flowchartVersion()) {
        qInfo() << "热更新发现版本不一致" << newVersion.AppVersion << flowchartVersion();
        m_notes->setText(text("k_upgrade_no_update_needed"));
        return;
    }
    qInfo() << "hotfix" << oldVersion.Version << newVersion.Version;
    // Both a different hash and a higher number are required. Going from 7 to 8 with a new hash is
    // offered; an equal hash, or 8 against 8, is not.
    if (oldVersion.Hash == newVersion.Hash || oldVersion.Version >= newVersion.Version) {
        m_notes->setText(text("k_upgrade_no_update_needed"));
        return;
    }
    // Has to precede the title below, because it writes the title for an application update.
    setFoundMode(true);
    m_newResourceVersion = QString::number(newVersion.Version);
    // From here on the OK button downloads the hotfix instead of opening the release address.
    m_mode = 2;
    m_title->setText(interfaceLanguage().text(QStringLiteral("发现新资源")));
    m_version->setText(tr("版本：%1").arg(newVersion.Version));
    const QString code = updateNotesLanguage(interfaceLanguage().current());
    // The notes come as a map by language code, and the label is changed only when the current
    // language has an entry.
    if (newVersion.Description.contains(code))
        m_notes->setText(newVersion.Description.value(code));
    if (!update::isResourceVersionIgnored(newVersion.Version))
        show();
}

void UpgradeDialog::onHotfix_downloadProgress(int value, QString message)
{
    // The bar is hidden by every page change, so the first report brings it into view.
    if (m_progress->isHidden())
        m_progress->show();
    m_progress->setValue(value);
    m_notes->setText(message);
}

void UpgradeDialog::onHotfix_downloadCompletion()
{
    m_progress->setValue(100);
    m_notes->clear();
    // Comes before the windows are closed, because closing the last one can end the event loop and
    // the program with it.
    m_hotfix->fix();
    QApplication::closeAllWindows();
}

void UpgradeDialog::onHotfix_error(int errorId, QString errorMsg)
{
    qWarning() << "hot fix error" << errorId << errorMsg;
    m_notes->setText(interfaceLanguage().text(QStringLiteral("热更新检测失败！")));
}

void UpgradeDialog::onOkButtonReleased()
{
    if (m_mode == 1) {
        openReleaseAddress();
        return;
    }
    // The button stays enabled during a download, so a second press has to be caught here or it
    // would start another one.
    if (m_hotfix->isRunning()) {
        qInfo() << "UpgradeDialog hotfix is running";
        return;
    }
    m_hotfix->download();
}

void UpgradeDialog::onCancelButtonReleased()
{
    // Both versions are stored, as one tick covers whichever kind of update was shown. Without the
    // tick nothing is stored, and the next check offers the update again.
    if (m_checkBox->isChecked())
        update::ignoreVersions(m_newAppVersion, m_newResourceVersion);
    close();
}

void UpgradeDialog::showEvent(QShowEvent *event)
{
    // A top-level widget of its own, it would open at the screen's corner: it opens over
    // the middle of the window it belongs to.
    QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    // Qt sets WA_Moved on any explicit move, including this one, so the dialog is centred once and
    // then stays where the user drags it. With the owner's frame centred at (800, 500) and the
    // dialog's own centre at (258, 238), it opens at (542, 262).
    if (owner && owner->isVisible() && !testAttribute(Qt::WA_Moved))
        move(owner->frameGeometry().center() - rect().center());
    QWidget::showEvent(event);
}

void UpgradeDialog::mousePressEvent(QMouseEvent *event)
{
    if (!m_bg->geometry().contains(event->pos()))
        close();
    QWidget::mousePressEvent(event);
}

void UpgradeDialog::checkAllFirmware()
{
    // Each type gets a query of its own, so a failure for one does not hold up the others.
    for (int type : kControllerFirmwareTypes)
        networkFWCheck(type);
    for (int type : kK210FirmwareTypes)
        networkFWCheck(type);
}

QString UpgradeDialog::localFirmwareVersion(int type)
{
    const QString target = device::host().firmwarePath(type);
    // K210 packages have a format of their own and go through the reader; the other images are
    // read directly at offset 512.
    if (kK210FirmwareTypes.contains(type)) {
        update::KFlashReader reader;
        return reader.readVersion(target) ? reader.version() : QStringLiteral("0.0.0");
    }
    QFile file(target);
    // Every failure gives "0.0.0", so a missing or unreadable package counts as older than what
    // the service offers.
    if (!file.open(QIODevice::ReadOnly) || !file.seek(512))
        return QStringLiteral("0.0.0");
    const QByteArray v = file.read(4);
    // Seeking can succeed past the end of a short file, so the number of bytes read is the real
    // test.
    if (v.size() < 3)
        return QStringLiteral("0.0.0");
    // The lowest part comes first in the file: the bytes 5, 2, 1 become "1.2.5".
    return QStringLiteral("%1.%2.%3").arg(int(qint8(v.at(2)))).arg(int(qint8(v.at(1)))).arg(int(qint8(v.at(0))));
}

void UpgradeDialog::networkFWCheck(int type)
{
    const QString firmwareId = controllerCode(type);
    // The service is asked by this code, so a type without one cannot be looked up and is left
    // out.
    if (firmwareId.isEmpty()) {
        qWarning() << "networkFWCheck firmwareId is empty" << type << QLatin1String(ControllerModel::of(type).modelName);
        return;
    }
    const QString target = device::host().firmwarePath(type);
    // Every check has its own downloader, owned by the dialog until onFwDownloadFinished releases
    // it.
    auto *downloader = new update::AppDownloader(target, firmwareId, localFirmwareVersion(type), this);
    downloader->setStallTimeout(m_stallTimeoutMs);
    // A package only takes the place of the carried one when it is one for this model.
    if (kK210FirmwareTypes.contains(type))
        downloader->setCheck(std::make_unique<update::KFlashPackageCheck>());
    else
        downloader->setCheck(std::make_unique<update::ProjectIdCheck>(firmwareId, 516));
    downloader->setProperty("controllerType", type);
    // Connection and package check are both in place before checkVersion, so neither an early
    // result nor a finished package can slip past them.
    connect(downloader, &update::AppDownloader::finished, this, &UpgradeDialog::onFwDownloadFinished);
    downloader->checkVersion();
}

void UpgradeDialog::onFwDownloadFinished(update::AppDownloader *downloader, int errorId, QString errorMsg)
{
    // Deletion is deferred because the downloader is still emitting this signal and is read again
    // below.
    downloader->deleteLater();
    qDebug() << "onFwDownloadFinished " << downloader->appId() << errorId << errorMsg << downloader->newerFound();
    device::DeviceHost &host = device::host();
    const bool tipped = ControllerModel::of(host.controllerType()).has(ControllerModel::StartupFirmwareTip);
    if (errorId != 0 || !downloader->newerFound() || !tipped || firmwarePromptShown())
        return;
    // Set before the box opens: question() runs its own event loop, in which other downloaders can
    // finish. Setting it afterwards would let each of them open another box.
    firmwarePromptShown() = true;
    host.showFirmwareUpdateTip();
    QMessageBox::question(parentWidget(), tr("提示"), tr("控制器固件有更新,请更新至新的版本"), QMessageBox::Ok);
}

void UpgradeDialog::deleteInstallerOnce()
{
    const QString deleted = Config::getString(QString::fromLatin1(kInstallerDeletedKey));
    // An empty value, "0" or text that is no number all count as not yet done. After the first
    // removal the stored "1" makes later starts skip it, and saving at once keeps that mark for
    // the next run.
    if (deleted.isEmpty() || deleted.toInt() == 0) {
        QFile::remove(kInstallerFile());
        Config::setString(QString::fromLatin1(kInstallerDeletedKey), QStringLiteral("1"));
        Config::save();
    }
}
