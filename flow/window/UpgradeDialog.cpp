#include "flow/window/UpgradeDialog.h"
#include "common/widgets/TranslucentWindow.h"
#include "flow/core/CommonHelper.h"
#include "flow/core/Constants.h"
#include "flow/core/Language.h"
#include "flow/core/StaticTables.h"
#include "flow/window/FirmwareModelCheck.h"
#include "flow/window/MainWindow.h"
#include "flow/window/TQToolBar.h"
#include "common/widgets/WidgetMover.h"
#include "device/FwInfoReader.h"
#include "device/update/AppDownloader.h"
#include "device/update/FirmwareChecks.h"
#include "device/update/HttpRequest.h"
#include "device/update/IgnoredVersions.h"
#include "device/update/KFlashReader.h"
#include "device/update/UpdateTables.h"
#include "device/update/VersionReply.h"

#include <QApplication>
#include <QCheckBox>
#include <QDebug>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace flow {

namespace {

bool &noticeShownFlag()
{
    static bool shown = false;
    return shown;
}

int &dragWaitMs()
{
    static int ms = UpgradeDialog::kDragWaitMs;
    return ms;
}

QFont pixelFont(int px)
{
    QFont font = QApplication::font();
    font.setPixelSize(px);
    return font;
}
} // namespace

const QList<int> UpgradeDialog::kFirmwareTypes = {4, 14, 23, 24, 25, 26};

UpgradeDialog::UpgradeDialog(QWidget *parent)
    : QDialog(parent), m_serviceBase(kUpdateServiceBase()), m_stallTimeoutMs(update::kHttpStallTimeoutMs)
{
    // The flowchart IDE's resource set in the file store, where the block IDE looks for it too.
    const QString resources =
        kUpdateFileStoreUrl().arg(QStringLiteral("hotfix_") + QString::fromLatin1(kAppId).replace('.', '_'));
    m_hotfix = new update::Hotfix(resources, this);
    connect(m_hotfix, &update::Hotfix::checkResult, this, &UpgradeDialog::onHotfix_checkResult);
    connect(m_hotfix, &update::Hotfix::downloadProgress, this, &UpgradeDialog::onHotfix_downloadProgress);
    connect(m_hotfix, &update::Hotfix::downloadCompletion, this, &UpgradeDialog::onHotfix_downloadCompletion);
    connect(m_hotfix, &update::Hotfix::error, this, &UpgradeDialog::onHotfix_error);
    m_hotfix->fixUpdater();

    new WidgetMover(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    new TranslucentWindow(this);
    buildUi();
    setMode(false);
}

void UpgradeDialog::buildUi()
{
    resize(518, 478);
    setObjectName(QStringLiteral("UpgradeDialog"));
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_bg = new QLabel(this);
    m_bg->setObjectName(QStringLiteral("UpgradeDialog_bg"));
    m_bg->setStyleSheet(QStringLiteral("QLabel#UpgradeDialog_bg{border-image:url(:/upgrade_bg_blue.png);}"));
    outer->addWidget(m_bg);

    auto *layout = new QVBoxLayout(m_bg);
    layout->setContentsMargins(60, 40, 60, 60);
    m_title = new QLabel(m_bg);
    m_title->setFixedHeight(30);
    m_title->setFont(pixelFont(24));
    m_title->setStyleSheet(QStringLiteral("color:rgb(255,255,255);"));
    m_title->setText(tr("发现新版本"));
    layout->addWidget(m_title);

    auto *versionRow = new QWidget(m_bg);
    versionRow->setFixedHeight(30);
    auto *versionLayout = new QHBoxLayout(versionRow);
    versionLayout->setContentsMargins(0, 0, 0, 0);
    m_version = new QLabel(versionRow);
    m_version->setFont(pixelFont(20));
    m_version->setStyleSheet(QStringLiteral("color:rgb(255,255,255);"));
    versionLayout->addWidget(m_version);
    layout->addWidget(versionRow);
    layout->addSpacing(50);

    m_content = new QLabel(m_bg);
    m_content->setObjectName(QStringLiteral("UpgradeDialog_content"));
    m_content->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_content->setFont(pixelFont(16));
    m_content->setMinimumHeight(180);
    m_content->setWordWrap(true);
    layout->addWidget(m_content);
    layout->addStretch(1);

    m_progress = new QProgressBar(m_bg);
    m_progress->setRange(0, 100);
    m_progress->setMaximumHeight(20);
    m_progress->hide();
    m_progress->setStyleSheet(
        QStringLiteral("QProgressBar {border: 2px solid grey; border-radius: 5px; text-align: center;}"
                       "QProgressBar::chunk { background-color: rgb(0,175,204); width: 20px;}"));
    layout->addWidget(m_progress);

    m_checkBox = new QCheckBox(tr("此版本不再提示"), m_bg);
    layout->addWidget(m_checkBox);

    auto *buttons = new QHBoxLayout;
    auto button = [this](const QString &text, const QString &normal, const QString &pressed, const char *colour) {
        auto *b = new QPushButton(text, m_bg);
        b->setFont(pixelFont(18));
        b->setMinimumHeight(40);
        b->setStyleSheet(CommonHelper::buttonStyleSheet(normal, normal, pressed, QString::fromLatin1(colour)));
        return b;
    };
    const QString cancelNormal = QStringLiteral(":/upgrade_cancel_nol_blue.png");
    const QString cancelPressed = QStringLiteral(":/upgrade_cancel_pre_blue.png");
    m_cancel = button(tr("暂不更新"), cancelNormal, cancelPressed, "rgb(0,175,204)");
    m_ok = button(tr("下载更新"), QStringLiteral(":/upgrade_ok_nol_blue.png"),
                  QStringLiteral(":/upgrade_ok_pre_blue.png"), "rgb(255,255,255)");
    m_close = button(tr("关闭"), cancelNormal, cancelPressed, "rgb(0,175,204)");
    m_close->hide();
    buttons->addStretch(4);
    buttons->addWidget(m_cancel, 8);
    buttons->addStretch(1);
    buttons->addWidget(m_ok, 8);
    buttons->addWidget(m_close, 8);
    buttons->addStretch(4);
    layout->addLayout(buttons);

    connect(m_cancel, &QPushButton::released, this, &UpgradeDialog::onCancelButtonReleased);
    connect(m_ok, &QPushButton::released, this, &UpgradeDialog::onOkButtonReleased);
    connect(m_close, &QPushButton::released, this, &QWidget::close);
}

void UpgradeDialog::setMode(bool found)
{
    m_title->setText(found ? tr("发现新版本") : tr("新版本检测"));
    m_version->setVisible(found);
    m_checkBox->setVisible(found);
    m_cancel->setVisible(found);
    m_ok->setVisible(found);
    m_close->setVisible(!found);
    m_progress->hide();
}

void UpgradeDialog::startCheck()
{
    setMode(false);
    m_content->setText(tr("正在检测新版本..."));
    // Nothing goes to the shared temporary folder: no installer is fetched on this system.
    if (!m_retryTimer) {
        m_retryTimer = new QTimer(this);
        connect(m_retryTimer, &QTimer::timeout, this, &UpgradeDialog::checkAppVersion);
    }
    m_retryTimer->stop();
    m_retryTimer->setSingleShot(false);
    m_retryTimer->setInterval(m_retryMs);
    checkAppVersion();
    checkAllFirmware();
}

void UpgradeDialog::checkAppVersion()
{
    m_mode = 1;
    update::HttpRequest *request = update::createHttpRequest();
    request->setParent(this);
    request->stallTimeoutMs = m_stallTimeoutMs;
    request->url = update::versionQueryUrl(m_serviceBase, QString::fromLatin1(kAppId));
    connect(request, &update::HttpRequest::finished, this, [this, request](update::HttpResponse *response) {
        request->deleteLater();
        replyFinished(response);
    });
    request->get();
}

QString UpgradeDialog::releaseNotes(const update::VersionReply &reply, int language)
{
    switch (language) {
    case English: return reply.enContent;
    case TraditionalChinese: return reply.ftzwContent;
    default: return reply.content;
    }
}

void UpgradeDialog::replyFinished(update::HttpResponse *response)
{
    if (response->errorCode != 0) {
        qInfo() << "UpgradeDialog version query failed" << response->errorCode << response->errorText;
        // The check is over: the user who asked for it learns that it failed and why, not a
        // search that never ends.
        const update::FailedVersionQuery failed = update::failedVersionQuery(*response, m_retryMs);
        if (failed.retry)
            m_retryTimer->start();
        m_content->setText(failed.text);
        return;
    }
    m_retryTimer->stop();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(response->body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        m_content->setText(tr("版本号检测错误"));
        return;
    }
    const update::VersionReply reply = update::readVersionReply(document.object());
    if (reply.state != 1)
        return;
    if (CommonHelper::compareVersion(reply.appVersion, kAppVersion) == 1) {
        setMode(true);
        m_version->setText(tr("版本：%1").arg(reply.appVersion));
        m_content->setText(releaseNotes(reply, Language::systemLanguage()));
        m_appUrl = reply.appUrl;
        m_appVersion = reply.appVersion;
        if (!update::isAppVersionIgnored(reply.appVersion)) {
            qInfo() << "UpgradeDialog offers version" << reply.appVersion << "forced" << reply.update;
            show();
            if (reply.update != 0) {
                // A forced release cannot be put off.
                m_cancel->setEnabled(false);
                m_ok->setEnabled(false);
                openReleaseAddress();
            }
        }
        return;
    }
    if (update::Hotfix::updaterExists())
        m_hotfix->check();
    else
        m_content->setText(tr("已经是最新版本，不需要更新"));
}

void UpgradeDialog::openReleaseAddress()
{
    // The installer the service offers is not for this system and is never run from here:
    // the release's page lets the user fetch the package that is.
    if (!update::isFetchableUrl(m_appUrl) || !QDesktopServices::openUrl(QUrl(m_appUrl))) {
        qWarning() << "UpgradeDialog release address not opened" << m_appUrl;
        m_content->setText(tr("下载安装包失败"));
        m_progress->hide();
    }
}

void UpgradeDialog::onHotfix_checkResult(update::Hotfix::UpdateInfo oldVersion, update::Hotfix::UpdateInfo newVersion)
{
    if (newVersion.AppVersion != kAppVersion || newVersion.Hash == oldVersion.Hash) {
        m_content->setText(tr("已经是最新版本，不需要更新"));
        return;
    }
    setMode(true);
    m_hotfixVersion = QString::number(newVersion.Version);
    m_mode = 2;
    m_title->setText(tr("发现新资源"));
    m_version->setText(tr("版本：%1").arg(newVersion.Version));
    // The language start-up chose from the system locale, as for the release notes.
    const QString code = kLanguageCodes.value(Language::systemLanguage(), QStringLiteral("en"));
    if (newVersion.Description.contains(code))
        m_content->setText(newVersion.Description.value(code));
    if (!update::isResourceVersionIgnored(newVersion.Version))
        show();
}

void UpgradeDialog::onOkButtonReleased()
{
    if (m_mode == 1) {
        openReleaseAddress();
        return;
    }
    if (m_hotfix->isRunning()) {
        qInfo() << "UpgradeDialog hotfix is running";
        return;
    }
    m_hotfix->download();
}

void UpgradeDialog::onHotfix_downloadProgress(int value, QString message)
{
    if (m_progress->isHidden())
        m_progress->show();
    m_progress->setValue(value);
    m_content->setText(message);
}

void UpgradeDialog::onHotfix_downloadCompletion()
{
    m_progress->setValue(100);
    m_content->clear();
    m_hotfix->fix();
    QApplication::closeAllWindows();
}

void UpgradeDialog::onHotfix_error(int errorId, QString errorMsg)
{
    qWarning() << "hot fix error" << errorId << errorMsg;
    m_content->setText(tr("热更新检测失败！"));
}

void UpgradeDialog::onCancelButtonReleased()
{
    if (m_checkBox->isChecked())
        update::ignoreVersions(m_appVersion, m_hotfixVersion);
    close();
}

QString UpgradeDialog::localFirmwareVersion(int type)
{
    const QString path = CommonHelper::firmwarePath(type);
    if (kK210ControllerTypes.contains(type)) {
        update::KFlashReader reader;
        return reader.readVersion(path) ? reader.version() : QStringLiteral("0.0.0");
    }
    device::FwInfoReader reader;
    if (!reader.readInfo(path, device::FwInfoReader::kVersionOffset, device::FwInfoReader::kProjectIdOffset) ||
        reader.version().size() < 3)
        return QStringLiteral("0.0.0");
    const QByteArray v = reader.version();
    return QStringLiteral("%1.%2.%3").arg(int(qint8(v.at(2)))).arg(int(qint8(v.at(1)))).arg(int(qint8(v.at(0))));
}

void UpgradeDialog::checkAllFirmware()
{
    for (int type : kFirmwareTypes) {
        const QString name = CommonHelper::controllerName(type);
        const QString path = CommonHelper::firmwarePath(type);
        if (name.isEmpty() || path.isEmpty())
            continue;
        auto *downloader = new update::AppDownloader(path, name, localFirmwareVersion(type), this);
        downloader->setServiceBase(m_serviceBase);
        // A download takes the place of the image only when it is one for this model.
        if (kK210ControllerTypes.contains(type))
            downloader->setCheck(std::make_unique<update::KFlashPackageCheck>());
        else
            downloader->setCheck(std::make_unique<FirmwareModelCheck>(name));
        connect(downloader, &update::AppDownloader::finished, this, &UpgradeDialog::onFwDownloadFinished);
        downloader->checkVersion();
    }
}

void UpgradeDialog::setDragWaitMs(int ms)
{
    dragWaitMs() = ms;
}

bool UpgradeDialog::firmwareNoticeShown()
{
    return noticeShownFlag();
}

void UpgradeDialog::setFirmwareNoticeShown(bool shown)
{
    noticeShownFlag() = shown;
}

void UpgradeDialog::onFwDownloadFinished(update::AppDownloader *p_download, int p_errorId, QString p_errorMsg)
{
    p_download->deleteLater();
    qDebug() << "onFwDownloadFinished " << p_download->appId() << p_errorId << p_errorMsg;
    if (p_errorId != 0 || !p_download->newerFound() || noticeShownFlag())
        return;
    noticeShownFlag() = true;
    if (toolBarInstance)
        toolBarInstance->showFirmwareUpdateNotice();
    askAboutFirmwareWhenIdle();
}

void UpgradeDialog::askAboutFirmwareWhenIdle()
{
    // A question box in the middle of a drag from the palette would break the drag off.
    const int delay = CommonHelper::instance()->dragInProgress() ? dragWaitMs() : 0;
    QTimer::singleShot(delay, this, [this] {
        if (CommonHelper::instance()->dragInProgress()) {
            askAboutFirmwareWhenIdle();
            return;
        }
        QMessageBox::question(mainWindowInstance, tr("提示"), tr("控制器固件有更新,请更新至新的版本"),
                              QMessageBox::Ok, QMessageBox::Ok);
    });
}

} // namespace flow
