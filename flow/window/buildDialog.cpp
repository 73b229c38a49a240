#include "flow/window/buildDialog.h"
#include "common/ProgramName.h"
#include "device/DeviceInfo.h"
#include "device/DiskCopy.h"
#include "flow/core/CommonHelper.h"
#include "flow/window/MainWindow.h"
#include "flow/window/Tasks.h"

#include "flow/core/WindowShape.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>

namespace flow {

namespace {
QString sApplicationFolder;

constexpr int kKillWaitMs = 30000;
constexpr int kType14 = 14;
constexpr int kOtherType = 4;

const char kIconBusy[] = ":/xiazai-icon-30x30.png";
const char kIconError[] = ":/cuowu-icon-30x30.png";
const char kIconDone[] = ":/xiazaiwancheng-icon-30x30.png";

// The last line that says something, for a reason that fits under the state text.
QString lastLine(const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last().trimmed();
}
} // namespace

buildDialog::buildDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("buildDialog"));
    setWindowTitle(QStringLiteral("Dialog"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    buildForm();
    takeShapeOf(this, QPixmap(QStringLiteral(":/xiazaitankuang-400x210.png")));

    m_process.setProgram(device::makeProgram());
    m_process.setProcessEnvironment(device::makeEnvironment());
    connect(&m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &buildDialog::OnBuildEnd);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &buildDialog::OnReadOutput);
    // A make that cannot be started never finishes; without this the dialog would wait forever.
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        qInfo() << "编译失败 make did not start:" << m_process.program() << m_process.errorString();
        m_progress->hide();
        m_errorText = m_process.errorString();
        failBuild(m_process.program() + QStringLiteral(": ") + m_process.errorString());
    });

    m_pollTimer.setSingleShot(true);
    connect(&m_pollTimer, &QTimer::timeout, this, &buildDialog::onBuildTimeout);
}

buildDialog::~buildDialog()
{
    disconnect(&m_process, nullptr, this, nullptr);
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(kKillWaitMs);
    }
}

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

    // Why a build or a download failed, under the state text.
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
    return applicationFolder()
           + (controllerType == kType14 ? QStringLiteral("/Nerivo_GCC/Nerivo1753/example")
                                        : QStringLiteral("/Nerivo_GCC/Nerivo1/example"));
}

QString buildDialog::imageSuffix(int controllerType)
{
    return controllerType == kType14 ? QStringLiteral("tq1") : QStringLiteral("bin");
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

void buildDialog::setStateMessage(QString state)
{
    m_info->setText(state);
    emit stateShown(state);
}

void buildDialog::setIcon(const QString &path)
{
    m_iconPath = path;
    m_icon->setPixmap(path.isEmpty() ? QPixmap() : QPixmap(path));
}

void buildDialog::setButtonText(const QString &text)
{
    m_button->setText(text);
}

bool buildDialog::takeDisk()
{
    for (const device::RemovableDrive &drive : device::DeviceInfo().findRemovableDrives()) {
        if (!device::DeviceInfo::isKnownControllerDisk(drive.friendlyName))
            continue;
        m_diskPath = drive.letter;
        CommonHelper::instance()->setControllerType(
            device::DeviceInfo::isType14Disk(drive.friendlyName) ? kType14 : kOtherType, true);
        return true;
    }
    return false;
}

void buildDialog::downloadProgram(const QString &name, const QString &code, int taskCount)
{
    m_targetName = name;
    m_programCode = code;
    m_taskCount = taskCount;
    if (takeDisk()) {
        // From the dialog's own event loop, so the window is up before make runs.
        QMetaObject::invokeMethod(this, &buildDialog::startBuild, Qt::QueuedConnection);
    } else {
        m_pollTimer.start(kPollMs);
        m_progress->show();
        setButtonText(tr("取消"));
        setStateMessage(tr("正在连接设备......"));
    }
    exec();
}

void buildDialog::onBuildTimeout()
{
    if (takeDisk())
        startBuild();
    else
        m_pollTimer.start(kPollMs);
}

void buildDialog::failBuild(const QString &reason)
{
    m_progress->hide();
    setIcon(QLatin1String(kIconError));
    setStateMessage(tr("编译失败！"));
    m_reason->setText(reason);
    setButtonText(tr("取消"));
}

void buildDialog::failDownload(const QString &reason)
{
    m_progress->hide();
    setIcon(QLatin1String(kIconError));
    setStateMessage(tr("下载失败！"));
    m_reason->setText(reason);
    setButtonText(tr("确定"));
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
    const int type = CommonHelper::instance()->controllerType();
    const QString folder = exampleFolder(type);
    m_imagePath = folder + QStringLiteral("/build/gcc/objects/") + m_targetName + QLatin1Char('.') + imageSuffix(type);
    m_deliveredPath = folder + QStringLiteral("/build/gcc/download/") + m_targetName + QLatin1Char('.') + imageSuffix(type);

    // Building on the old user_main.c would deliver the previous program as if it were this one.
    QFile source(folder + QStringLiteral("/user_main.c"));
    const QByteArray bytes = m_programCode.toUtf8();
    if (!source.open(QIODevice::WriteOnly | QIODevice::Truncate) || source.write(bytes) != bytes.size()
        || !source.flush()) {
        qInfo() << "源码写入文件失败" << source.fileName() << source.errorString() << source.error();
        failBuild(source.fileName() + QStringLiteral(": ") + source.errorString());
        return;
    }
    source.close();
    // An image left by an earlier build must not pass for this one's.
    QFile::remove(m_imagePath);

    const QStringList arguments{QStringLiteral("-C"), folder + QStringLiteral("/build/gcc"),
                                QStringLiteral("TARGET_NAME=") + m_targetName,
                                QStringLiteral("USER_TASK_NUMBER=") + QString::number(m_taskCount)};
    m_errorText.clear();
    m_process.setWorkingDirectory(applicationFolder() + QStringLiteral("/Nerivo_GCC"));
    m_process.setArguments(arguments);
    m_progress->show();
    setButtonText(tr("取消"));
    setIcon(QLatin1String(kIconBusy));
    setStateMessage(tr("正在编译......"));
    emit buildStarted(arguments);
    m_process.start(QIODevice::ReadWrite);
}

void buildDialog::OnReadOutput()
{
}

void buildDialog::OnBuildEnd(int exitCode, QProcess::ExitStatus exitStatus)
{
    m_progress->hide();
    const bool built = exitStatus == QProcess::NormalExit && exitCode == 0 && QFileInfo(m_imagePath).isFile();
    if (!built) {
        m_errorText = QString::fromUtf8(m_process.readAllStandardError());
        qInfo() << "编译失败 exitCode: " << exitCode << m_imagePath << m_errorText;
        QString reason = compileErrors().value(0);
        if (reason.isEmpty())
            reason = exitStatus != QProcess::NormalExit ? tr("make 异常退出")
                     : exitCode != 0                   ? lastLine(m_errorText)
                                                       : tr("make 没有生成 %1").arg(QFileInfo(m_imagePath).fileName());
        failBuild(reason);
        return;
    }
    qInfo() << "编译成功！ " << m_imagePath;
    QString problem = tr("主窗口不在");
    if (!mainWindowInstance || !mainWindowInstance->appendActionsToImage(m_imagePath, m_deliveredPath, &problem)) {
        qInfo() << "写入动作失败" << m_deliveredPath << problem;
        failDownload(problem);
        return;
    }
    setStateMessage(tr("连接控制器...."));
    QMetaObject::invokeMethod(this, &buildDialog::OnThreadFinished, Qt::QueuedConnection);
    m_errorText = tr("编译成功！");
    update();
}

void buildDialog::OnThreadFinished()
{
    qInfo() << "控制器路径 :" << m_diskPath;
    setStateMessage(tr("连接控制器...."));
    if (m_diskPath.isEmpty()) {
        setIcon(QLatin1String(kIconError));
        setButtonText(tr("确定"));
        return;
    }
    auto *task = new Tasks;
    task->moveToThread(CommonHelper::instance()->workerThread());
    m_copyTask = task;
    connect(task, &Tasks::copyFailed, this, [this](const QString &reason) { m_reason->setText(reason); });
    connect(task, &Tasks::copyFinished, this, &buildDialog::onCopyToUDiskFinished);
    // The task ends on its own thread, whether or not the dialog is still there to hear it.
    connect(task, &Tasks::copyFinished, task, &QObject::deleteLater);
    QMetaObject::invokeMethod(task, "threadCopyToUDisk", Qt::QueuedConnection, Q_ARG(QString, m_deliveredPath),
                              Q_ARG(QString, m_diskPath), Q_ARG(QString, m_targetName));
}

void buildDialog::onCopyToUDiskFinished(bool p_successed)
{
    m_copyTask = nullptr;
    if (p_successed) {
        qInfo() << "写入控制器成功";
        setStateMessage(tr("下载成功！"));
        setIcon(QLatin1String(kIconDone));
        m_reason->clear();
    } else {
        qInfo() << "写入控制器失败" << m_deliveredPath << " exists: " << QFile::exists(m_deliveredPath);
        m_progress->hide();
        setIcon(QLatin1String(kIconError));
        setStateMessage(tr("下载失败！"));
    }
    setButtonText(tr("确定"));
}

void buildDialog::stopBuild()
{
    m_closed = true;
    m_pollTimer.stop();
    disconnect(&m_process, nullptr, this, nullptr);
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(kKillWaitMs);
    }
}

void buildDialog::closeEvent(QCloseEvent *event)
{
    stopBuild();
    QDialog::closeEvent(event);
}

// Escape leaves the dialog without a close event.
void buildDialog::reject()
{
    stopBuild();
    QDialog::reject();
}

QStringList buildDialog::compileErrors() const
{
    // make run from the build folder names the file "../../../example/user_main.c"; run from the
    // example folder, as this SDK's makefile does, just "user_main.c".
    static const QString kPrefixes[] = {QStringLiteral("../../../example/user_main.c:"), QStringLiteral("user_main.c:")};
    QStringList errors;
    for (const QString &line : m_errorText.split(QLatin1Char('\n'))) {
        for (const QString &prefix : kPrefixes)
            // Only messages with a place in the file; "In function ..." lines say no more.
            if (line.startsWith(prefix) && line.size() > prefix.size() && line.at(prefix.size()).isDigit()) {
                errors << line.mid(prefix.size());
                break;
            }
    }
    return errors;
}

} // namespace flow
