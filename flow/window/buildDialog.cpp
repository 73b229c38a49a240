#include "flow/window/buildDialog.h"
#include "common/widgets/TranslucentWindow.h"
#include "actionimage/ActionImage.h"
#include "common/ControllerModel.h"
#include "common/ControllerTables.h"
#include "common/ProgramName.h"
#include "device/BuildDialogHost.h"
#include "device/download/ImageCompose.h"
#include "device/download/SdkBuild.h"
#include "flow/actions/ActionImage.h"
#include "flow/core/CommonHelper.h"
#include "flow/window/FirmwareModelCheck.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>

namespace flow {

using device::download::Delivery;
using device::download::Parcel;
using device::download::Question;
using device::download::SdkBuild;

namespace {
QString sApplicationFolder;

const char kIconBusy[] = ":/xiazai-icon-30x30.png";
const char kIconError[] = ":/cuowu-icon-30x30.png";
const char kIconDone[] = ":/xiazaiwancheng-icon-30x30.png";

// Written whole or not at all, so a failed write leaves the previous delivered image as it was.
bool writeWhole(const QString &path, const QByteArray &bytes, QString *error)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        *error = QFileInfo(path).absolutePath() + QStringLiteral(": ")
                 + QCoreApplication::translate("flow::MainWindow", "无法创建文件夹");
        return false;
    }
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        *error = path + QStringLiteral(": ") + out.errorString();
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) {
        *error = path + QStringLiteral(": ") + out.errorString();
        return false;
    }
    return true;
}

QByteArray readWhole(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return QByteArray();
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        *error = path + QStringLiteral(": ") + file.errorString();
    return bytes;
}

int currentType()
{
    return CommonHelper::instance()->controllerType();
}
} // namespace

buildDialog::buildDialog(QWidget *parent) : QDialog(parent), m_build(new SdkBuild(this))
{
    setObjectName(QStringLiteral("buildDialog"));
    setWindowTitle(QStringLiteral("Dialog"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    new TranslucentWindow(this);
    buildForm();
    connect(m_build, &SdkBuild::started, this, [this](const QStringList &arguments) {
        m_progress->show();
        m_button->setText(tr("取消"));
        setIcon(QLatin1String(kIconBusy));
        m_reason->clear();
        setStateMessage(tr("正在编译......"));
        emit buildStarted(arguments);
    });
    connect(m_build, &SdkBuild::finished, this, &buildDialog::onBuilt);
}

buildDialog::~buildDialog() = default;

void buildDialog::buildForm()
{
    setFixedSize(400, 210);
    m_title = new QLabel(tr("下载"), this);
    m_title->setObjectName(QStringLiteral("label"));
    m_title->setGeometry(15, 9, 370, 26);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(QStringLiteral("QLabel{color:white;border-image:url(:/guanyutankuang-biaotikuang-240x22.png);}"));

    m_info = new QLabel(this);
    m_info->setObjectName(QStringLiteral("label_info"));
    m_info->setGeometry(135, 79, 211, 31);
    QFont font = m_info->font();
    font.setPixelSize(16);
    m_info->setFont(font);

    // Why a build or a download failed, or what the waiting waits for, under the state text.
    m_reason = new QLabel(this);
    m_reason->setObjectName(QStringLiteral("label_reason"));
    m_reason->setGeometry(135, 110, 250, 30);
    m_reason->setWordWrap(true);
    m_reason->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont small = m_reason->font();
    small.setPixelSize(11);
    m_reason->setFont(small);
    m_reason->setStyleSheet(QStringLiteral("color:rgb(120,120,120);"));

    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("label_icon"));
    m_icon->setGeometry(89, 80, 30, 30);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progressBar"));
    m_progress->setGeometry(50, 145, 221, 20);
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
    m_progress->setStyleSheet(QStringLiteral(
        "QProgressBar{border:0px;background:#e5e5e5;}"
        "QProgressBar::chunk{background:qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0 #e5e5e5,stop:1 #ff9668);}"));
    m_progress->hide();

    m_button = new QPushButton(tr("取消"), this);
    m_button->setObjectName(QStringLiteral("pushButton"));
    m_button->setGeometry(290, 140, 76, 30);
    m_button->setStyleSheet(QStringLiteral(
        "QPushButton{border-image:url(:/quxiao-nol-76x30.png);color:#33bfd6;}"
        "QPushButton:pressed{border-image:url(:/quxiao-pre-76x30.png);color:#FFFFFF;}"));
    connect(m_button, &QPushButton::clicked, this, &QWidget::close);
}

void buildDialog::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, QPixmap(QStringLiteral(":/xiazaitankuang-400x210.png")));
    QDialog::paintEvent(event);
}

QString buildDialog::applicationFolder()
{
    return sApplicationFolder.isEmpty() ? QCoreApplication::applicationDirPath() : sApplicationFolder;
}

void buildDialog::setApplicationFolder(const QString &folder)
{
    sApplicationFolder = folder;
}

QString buildDialog::exampleFolder(int controllerType)
{
    return applicationFolder() + ControllerModel::of(controllerType).sdkExampleDir();
}

bool buildDialog::isValidTargetName(const QString &name)
{
    return isValidProgramName(name);
}

QString buildDialog::stateText() const
{
    return m_info->text();
}

QString buildDialog::reasonText() const
{
    return m_reason->text();
}

QString buildDialog::imagePath() const
{
    return m_build->imagePath();
}

QProcess *buildDialog::buildProcess()
{
    return m_build->process();
}

QStringList buildDialog::compileErrors() const
{
    return m_build->placedErrors();
}

void buildDialog::setStateMessage(const QString &state)
{
    m_info->setText(state);
    emit stateShown(state);
}

void buildDialog::setIcon(const QString &path)
{
    m_iconPath = path;
    m_icon->setPixmap(path.isEmpty() ? QPixmap() : QPixmap(path));
}

// Questions of the delivery ------------------------------------------------------------------

buildDialog::DriveAnswer buildDialog::writeToUnknownDrive(const device::RemovableDrive &drive)
{
    // Firmware goes onto a controller only: another disk is no place for it.
    if (m_firmware)
        return DriveAnswer::Pass;
    // A memory stick looks the same as a controller's disk; a file of the same name on it
    // would be replaced, so the user decides.
    const QString name = drive.friendlyName.isEmpty() ? tr("未知磁盘") : drive.friendlyName;
    const auto answer = QMessageBox::question(
        this, tr("提示"), tr("%1（%2）不是已知的控制器磁盘。仍要把文件写到这个磁盘上吗？同名文件会被替换。").arg(name, drive.letter));
    return answer == QMessageBox::Yes ? DriveAnswer::Write : DriveAnswer::Decline;
}

QString buildDialog::choosePort(const QList<SerialPortDetails> &ports)
{
    return device::buildDialogHost()->selectPort(ports);
}

// The road ---------------------------------------------------------------------------------------

void buildDialog::downloadProgram(const QString &name, const QString &code, int taskCount)
{
    downloadProgram(name, code, taskCount, ActionImage::freshFilling() + actionimage::trailer());
}

void buildDialog::downloadProgram(const QString &name, const QString &code, int taskCount, const QByteArray &actions)
{
    m_firmware = false;
    m_targetName = name;
    m_programCode = code;
    m_taskCount = taskCount;
    m_actions = actions;
    // From the dialog's own event loop, so the window is up before make runs.
    QMetaObject::invokeMethod(this, &buildDialog::startBuild, Qt::QueuedConnection);
    exec();
}

void buildDialog::startBuild()
{
    if (m_closed)
        return;
    // The name is the make target and the file name on the disk; the caller checked it, but a
    // wrong one must never reach make's command line.
    if (!isValidTargetName(m_targetName)) {
        failBuild(programNameRuleText());
        return;
    }
    if (m_taskCount < 0 || m_taskCount > kMaxTasks) {
        failBuild(tr("最多 %1 个任务").arg(kMaxTasks));
        return;
    }
    m_delivery = device::download::makeDelivery(ControllerModel::of(currentType()), *this);
    // A controller already plugged in tells its model, whose SDK folder the build then uses.
    const int present = m_delivery->presentType();
    if (present >= 0 && present != currentType()) {
        CommonHelper::instance()->setControllerType(present, true);
        m_delivery = device::download::makeDelivery(ControllerModel::of(present), *this);
    }
    m_builtType = currentType();
    m_build->start(ControllerModel::of(m_builtType), applicationFolder(), m_targetName, m_programCode, m_taskCount);
}

void buildDialog::onBuilt(bool built)
{
    if (!built) {
        failBuild(m_build->failure());
        return;
    }
    const ControllerModel &row = ControllerModel::of(m_builtType);
    qInfo() << "编译成功！ " << m_build->imagePath();
    QString problem;
    const QByteArray program = readWhole(m_build->imagePath(), &problem);
    if (!problem.isEmpty()) {
        failDownload(problem);
        return;
    }
    const device::download::ComposedImage image = device::download::composeImage(row, program, m_actions);
    // make's image stays as make wrote it; the delivered one is written fresh each time.
    m_deliveredPath = m_build->exampleFolder() + QStringLiteral("/build/gcc/download/") + m_targetName + QLatin1Char('.')
                      + QLatin1String(row.imageSuffix);
    if (!image.ok() || !writeWhole(m_deliveredPath, image.bytes, &problem)) {
        const QString why = image.ok() ? problem : image.reason;
        qInfo() << "写入动作失败" << m_deliveredPath << why;
        failDownload(why);
        return;
    }
    m_parcel = Parcel{m_targetName, m_deliveredPath, Parcel::Program, 0};
    startDelivery();
}

void buildDialog::startDelivery()
{
    m_delivered = false;
    connect(m_delivery.get(), &Delivery::waiting, this, [this] {
        m_progress->show();
        m_button->setText(tr("取消"));
        setIcon(QLatin1String(kIconBusy));
        m_reason->setText(m_delivery->waitingText());
        // A program waits only once it compiled: the pupil hears that it is fine, and what is
        // still missing.
        setStateMessage(m_firmware ? tr("正在连接设备......") : device::download::compiledWaitingText());
    });
    connect(m_delivery.get(), &Delivery::ready, this, &buildDialog::onReady);
    connect(m_delivery.get(), &Delivery::finished, this, &buildDialog::onDelivered);
    connect(m_delivery.get(), &Delivery::declined, this, [this](Question) {
        failDownload(tr("没有写入这个磁盘"));
    });
    m_delivery->prepare();
}

void buildDialog::onReady()
{
    const int reached = m_delivery->reachedType();
    if (m_firmware) {
        if (reached >= 0)
            CommonHelper::instance()->setControllerType(reached, true);
        const int type = currentType();
        const QString image = CommonHelper::firmwarePath(type);
        // The controller takes whatever image it finds: one made for another model must never
        // reach it.
        QString reason;
        switch (FirmwareModelCheck(CommonHelper::controllerName(type)).verdict(image, &reason)) {
        case FirmwareModelCheck::Verdict::Fits:
            break;
        case FirmwareModelCheck::Verdict::Missing:
            qWarning() << "firmware update: none carried" << reason;
            failDownload(tr("本程序没有附带 %1 控制器的固件。").arg(controllerDisplayName(type)));
            return;
        case FirmwareModelCheck::Verdict::OtherModel:
            qWarning() << "firmware update refused" << image << reason;
            failDownload(tr("固件与控制器型号不符，没有写入控制器。"));
            return;
        }
        m_deliveredPath = image;
        m_parcel = Parcel{QStringLiteral("UPDATE"), image, Parcel::Firmware, 0};
    } else if (reached >= 0 && reached != m_builtType) {
        // The controller plugged in while waiting is another model: its own SDK builds for it.
        CommonHelper::instance()->setControllerType(reached, true);
        // Its signal is still being delivered: it goes once that is over.
        m_delivery->disconnect(this);
        m_delivery.release()->deleteLater();
        startBuild();
        return;
    }
    m_reason->clear();
    setIcon(QLatin1String(kIconBusy));
    setStateMessage(tr("连接控制器...."));
    m_delivery->send(m_parcel);
}

void buildDialog::onDelivered(bool ok, const QString &reason)
{
    m_progress->hide();
    m_button->setText(tr("确定"));
    if (!ok) {
        qInfo() << "写入控制器失败" << m_parcel.file << reason;
        failDownload(reason);
        return;
    }
    qInfo() << "写入控制器成功";
    m_delivered = true;
    m_reason->clear();
    setIcon(QLatin1String(kIconDone));
    setStateMessage(tr("下载成功！"));
}

bool buildDialog::upgradeFirmware()
{
    m_firmware = true;
    m_title->setText(tr("固件升级"));
    m_delivery = device::download::makeDelivery(ControllerModel::of(currentType()), *this);
    m_progress->show();
    setIcon(QLatin1String(kIconBusy));
    setStateMessage(tr("连接控制器...."));
    QMetaObject::invokeMethod(this, &buildDialog::startDelivery, Qt::QueuedConnection);
    exec();
    return m_delivered;
}

void buildDialog::failBuild(const QString &reason)
{
    m_progress->hide();
    setIcon(QLatin1String(kIconError));
    m_reason->setText(reason);
    m_button->setText(tr("取消"));
    setStateMessage(tr("编译失败！"));
}

void buildDialog::failDownload(const QString &reason)
{
    m_progress->hide();
    setIcon(QLatin1String(kIconError));
    m_reason->setText(reason);
    m_button->setText(tr("确定"));
    setStateMessage(tr("下载失败！"));
}

void buildDialog::stopRoad()
{
    m_closed = true;
    m_build->cancel();
    if (m_delivery) {
        m_delivery->disconnect(this);
        m_delivery->cancel();
    }
}

void buildDialog::closeEvent(QCloseEvent *event)
{
    stopRoad();
    QDialog::closeEvent(event);
}

// Escape leaves the dialog without a close event.
void buildDialog::reject()
{
    stopRoad();
    QDialog::reject();
}

} // namespace flow
