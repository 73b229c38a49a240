#include "device/downloadui/buildDialog.h"
#include "device/CompileErrorView.h"
#include "device/DiskCopy.h"
#include "common/Config.h"
#include "common/ConfigKeys.h"
#include "common/ControllerModel.h"
#include "common/ControllerTables.h"
#include "common/InterfaceLanguage.h"
#include "common/ProgramName.h"
#include "common/TEvent.h"
#include "common/TextJoin.h"
#include "common/WindowRequests.h"
#include "device/BuildDialogHost.h"
#include "device/DeviceHost.h"
#include "device/DeviceFrames.h"
#include "device/DownloadJobs.h"
#include "device/HidJobs.h"
#include "device/LinkServices.h"
#include "device/SerialPort.h"
#include "device/Transporter.h"
#include "device/YModemSender.h"
#include "device/download/ImageCompose.h"
#include "device/hidCommuncation.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QTextEdit>

#include <cstring>

namespace device {
namespace {
constexpr int kWaitPollMs = 500;
constexpr int kPortBaud = 380400;
constexpr int kPortOpenMs = 500;
constexpr int kMakeKillWaitMs = 30000;
constexpr int kTypeQueryMs = 2000;
constexpr int kVersionReplyMs = 600;
constexpr int kProgressTickMs = 250;

QString sApplicationFolder;
// The controller types whose firmware the update dialog was asked to check after a check.
QSet<int> sFirmwareLookedAt;

QString key(const char *k)
{
    return interfaceLanguage().text(QLatin1String(k));
}

// The controllers checked over USB HID before a build may stand in for each other.
bool isHidChecked(int type)
{
    return ControllerModel::of(type).download == DownloadWay::HidChecked;
}

// The slot key of the program-name box ("P1"...) as the slot's target name and number.
bool resolveSlot(int type, QString &name, int &slot)
{
    const QStringList codes = kProgramSlotCodes.value(type);
    static const QRegularExpression slotKey(QStringLiteral("^P([1-9][0-9]?)$"));
    const QRegularExpressionMatch match = slotKey.match(name);
    if (!match.hasMatch())
        return false;
    const int number = match.captured(1).toInt();
    if (number < 1 || number > codes.size())
        return false;
    name = codes.at(number - 1);
    slot = number;
    return true;
}

} // namespace

QString buildDialog::connectionFailedText()
{
    return textjoin::sentences(key("k_connect_controller_fail"), key("k_please_check_device"));
}

// Set-up -------------------------------------------------------------------------------------

buildDialog::buildDialog(QWidget *parent)
    : QDialog(parent),
      m_upan(new DownloadUpan(this)),
      m_hid(new DownloadHid(this)),
      m_checkConnect(new HidConnecting(this, 1000, 60)),
      m_upgrade(new Upgrade(this))
{
    buildForm();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Dialog);
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);

    m_make.setProgram(makeProgram());
    m_make.setWorkingDirectory(applicationFolder() + QStringLiteral("/Nerivo_GCC"));
    m_make.setProcessEnvironment(makeEnvironment());
    connect(&m_make, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, &buildDialog::OnBuildEnd);
    connect(&m_make, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        qCritical() << "compile error " << m_make.program() << m_make.errorString();
        showBusy(false);
        m_buildOutput.clear();
        showFailure(key("k_compile_fail") + QLatin1Char('\n') + tr("无法启动 make：") + m_make.errorString());
    });

    m_waitTimer.setSingleShot(true);
    connect(&m_waitTimer, &QTimer::timeout, this, &buildDialog::onBuildTimeout);
    for (DownloadBase *job : {static_cast<DownloadBase *>(m_upan), static_cast<DownloadBase *>(m_hid)}) {
        connect(job, &DownloadBase::connectCompleted, this, &buildDialog::onConnectCompleted);
        connect(job, &DownloadBase::downloadCompleted, this, &buildDialog::onDownloadCompleted);
    }
    connect(m_checkConnect, &HidConnecting::connectCompleted, this, &buildDialog::onCheckControllerConnectCompleted);
    connect(m_upgrade, &Upgrade::upgradeConnectCompleted, this, &buildDialog::onUpgradeConnectCompleted);
    connect(m_upgrade, &Upgrade::upgradeDownloadCompleted, this, &buildDialog::onUpgradeDownloadCompleted);
    m_progressTimer.setInterval(kProgressTickMs);
    connect(&m_progressTimer, &QTimer::timeout, this, &buildDialog::onProgressTimeout);
}

buildDialog::~buildDialog()
{
    disconnect(&m_make, nullptr, this, nullptr);
    if (m_make.state() != QProcess::NotRunning) {
        m_make.kill();
        m_make.waitForFinished(kMakeKillWaitMs);
    }
}

void buildDialog::buildForm()
{
    setFixedSize(400, 210);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("label"));
    m_title->setGeometry(15, 9, 370, 26);
    m_title->setAlignment(Qt::AlignCenter);

    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("textEdit"));
    m_text->setGeometry(130, 50, 221, 71);
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::NoTextInteraction);
    QFont font = host().interfaceFont();
    font.setPixelSize(14);
    m_text->setFont(font);
    m_text->setStyleSheet(QStringLiteral("QTextEdit{border:0px;background-color:rgba(0,0,0,0%);}"));
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_text->verticalScrollBar()->setObjectName(QStringLiteral("build_message"));
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_errors = new CompileErrorView(this);
    m_errors->setGeometry(20, 44, 360, 88);
    m_errors->setFont(font);

    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("label_icon"));
    m_icon->setGeometry(89, 80, 30, 30);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progressBar"));
    m_progress->setGeometry(50, 145, 221, 20);
    m_progress->setTextVisible(false);
    m_progress->setRange(0, 0);

    m_start = new QPushButton(this);
    m_start->setObjectName(QStringLiteral("startButton"));
    m_start->setGeometry(200, 140, 76, 40);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("pushButton"));
    m_cancel->setGeometry(290, 140, 76, 40);
    QMetaObject::connectSlotsByName(this);

    m_title->setObjectName(QStringLiteral("buildDialog_TitleBar"));
    m_progress->setObjectName(QStringLiteral("buildDialog_ProgressBar"));
    m_start->setObjectName(QStringLiteral("buildDialog_Button"));
    m_cancel->setObjectName(QStringLiteral("buildDialog_Button"));

    m_title->setText(tr("下载"));
    m_start->setText(tr("开始升级"));
    m_start->hide();
    m_cancel->setText(key("k_cancel"));
    setIcon(IconWorking);
}

QString buildDialog::applicationFolder()
{
    return sApplicationFolder.isEmpty() ? QCoreApplication::applicationDirPath() : sApplicationFolder;
}

void buildDialog::setApplicationFolder(const QString &folder)
{
    sApplicationFolder = folder;
}

// What the dialog shows ------------------------------------------------------------------------

QString buildDialog::statusText() const
{
    return m_text->toPlainText();
}

QString buildDialog::titleText() const
{
    return m_title->text();
}

void buildDialog::setText(const QString &text)
{
    // The log tells what the user read, in the interface language; the transfer's own lines
    // stay as they are.
    if (text != m_text->toPlainText())
        qInfo() << "buildDialog shows:" << text;
    m_text->setPlainText(text);
}

void buildDialog::setIcon(Icon icon)
{
    static const char *const kIcons[] = {":/download-icon-30x30.png", ":/error-icon-30x30.png",
                                         ":/download-completed-icon-30x30.png"};
    m_iconPath = QLatin1String(kIcons[icon]);
    m_icon->setPixmap(QPixmap(m_iconPath).scaled(30, 30, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void buildDialog::showBusy(bool visible)
{
    m_progress->setRange(0, 0);
    m_progress->setVisible(visible);
}

void buildDialog::showCompiling()
{
    m_errors->hide();
    m_text->show();
    m_icon->show();
    showBusy(true);
    m_title->setText(tr("下载"));
    m_cancel->setText(key("k_cancel"));
    m_start->hide();
    setIcon(IconWorking);
    setText(key("k_compiling"));
}

void buildDialog::showFailure(const QString &text)
{
    setText(text);
    setIcon(IconFailure);
    showBusy(false);
}

void buildDialog::finishButtons()
{
    m_cancel->setText(key("k_confirm"));
}

void buildDialog::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, QPixmap(QStringLiteral(":/download-popup-400x210.png")));
    QDialog::paintEvent(event);
}

void buildDialog::closeEvent(QCloseEvent *event)
{
    disconnect(&m_make, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
               &buildDialog::OnBuildEnd);
    if (m_make.state() != QProcess::NotRunning) {
        m_make.kill();
        m_make.waitForFinished(kMakeKillWaitMs);
    }
    m_waitTimer.stop();
    m_checkConnect->stop();
    m_progressTimer.stop();
    QDialog::closeEvent(event);
}

void buildDialog::on_pushButton_clicked()
{
    close();
}

// The road of a download -----------------------------------------------------------------------

int buildDialog::startDownload(const QString &programName, const QString &code, int taskCount)
{
    m_buildSucceeded = false;
    m_reached = false;
    m_pendingName = programName;
    m_pendingCode = code;
    m_pendingTasks = taskCount;
    m_requestType = host().controllerType();

    // The name becomes a make variable, a file name in the image folder and one on the
    // controller's disk; the program-name rule keeps it a plain name.
    if (!isValidProgramName(programName)) {
        qWarning() << "buildDialog: program name refused" << programName;
        showFailure(programNameRuleText());
        finishButtons();
        return exec();
    }

    const ControllerModel &model = ControllerModel::of(m_requestType);
    if (model.download == DownloadWay::HidChecked) {
        showCompiling();
        hidCommuncation *hid = hidCommuncation::instance();
        if (hid && hid->isPresent()) {
            m_checkPurpose = kCheckThenBuild;
            m_checkConnect->start();
        } else {
            setText(tr("未检测到控制器.请确保控制器已通过USB线连接至电脑,并且控制器灯处于白色常亮状态."));
            m_progress->hide();
        }
    } else if (model.download == DownloadWay::SerialYmodem) {
        switch (ensureSerialPort(false)) {
        case 0:
            m_reached = true;
            startBuild(m_pendingName, m_pendingCode, m_pendingTasks);
            break;
        case 1:
            // Nothing plugged in yet: the build shows at once whether the program compiles.
            startBuild(m_pendingName, m_pendingCode, m_pendingTasks);
            break;
        case kPortChoiceCancelled:
            // The user turned the chooser down: the download is off, and nothing failed.
            qInfo() << "download cancelled at the port choice";
            return QDialog::Rejected;
        default:
            // The port chosen would not open: asking again at every poll would trap the user.
            showFailure(connectionFailedText());
            finishButtons();
            break;
        }
    } else {
        bool refused = false;
        if (takeFirstDrive(&refused)) {
            m_reached = true;
            startBuild(m_pendingName, m_pendingCode, m_pendingTasks);
        } else if (!refused) {
            // Nothing plugged in yet: the build shows at once whether the program compiles.
            startBuild(m_pendingName, m_pendingCode, m_pendingTasks);
        }
    }
    return exec();
}

void buildDialog::waitForController()
{
    showBusy(true);
    m_title->setText(tr("下载"));
    m_cancel->setText(key("k_cancel"));
    m_start->hide();
    setIcon(IconWorking);
    setText(key("k_connect_controller") + QLatin1Char('\n') + waitingHint());
    m_waitTimer.start(kWaitPollMs);
}

QString buildDialog::waitingHint() const
{
    if (ControllerModel::of(host().controllerType()).linkKind == LinkKind::Serial)
        return tr("请用 USB 线连接控制器：控制器的串口出现后就开始下载。");
    return tr("请用 USB 线连接控制器：控制器的磁盘出现后就开始下载。");
}

void buildDialog::controllerReached()
{
    m_reached = true;
    // The program was built for the model the controller now showed itself to be: it goes
    // out; a disk of another model builds again in that model's folder first.
    if (m_buildSucceeded && host().controllerType() == m_builtType)
        deliverBuilt();
    else
        startBuild(m_pendingName, m_pendingCode, m_pendingTasks);
}

void buildDialog::onBuildTimeout()
{
    const int type = host().controllerType();
    if (ControllerModel::of(type).linkKind == LinkKind::Serial) {
        switch (ensureSerialPort(false)) {
        case 0:
            controllerReached();
            break;
        case 1:
            qDebug() << "checkPort fail";
            m_waitTimer.start(kWaitPollMs);
            break;
        case kPortChoiceCancelled:
            qInfo() << "download cancelled at the port choice";
            close();
            break;
        default:
            showFailure(connectionFailedText());
            finishButtons();
            break;
        }
        return;
    }
    bool refused = false;
    if (takeFirstDrive(&refused))
        controllerReached();
    else if (!refused)
        m_waitTimer.start(kWaitPollMs);
}

bool buildDialog::takeFirstDrive(bool *refused)
{
    *refused = false;
    const QList<RemovableDrive> drives = DeviceInfo().findRemovableDrives();
    if (drives.isEmpty())
        return false;
    const RemovableDrive &drive = drives.first();
    if (!DeviceInfo::isKnownControllerDisk(drive.friendlyName)) {
        // A memory stick looks the same as a controller's disk; a file of the same name on it
        // would be replaced, so the user decides.
        const QString name = drive.friendlyName.isEmpty() ? tr("未知磁盘") : drive.friendlyName;
        const auto answer = QMessageBox::question(
            this, tr("提示"), tr("%1（%2）不是已知的控制器磁盘。仍要把文件写到这个磁盘上吗？同名文件会被替换。")
                                 .arg(name, drive.letter));
        if (answer != QMessageBox::Yes) {
            *refused = true;
            m_waitTimer.stop();
            showFailure(connectionFailedText());
            finishButtons();
            return false;
        }
    }
    // The disk tells which of the two USB disk models is plugged in. A model that carries
    // the action editor's image keeps its own SDK folder.
    if (!ControllerModel::of(host().controllerType()).has(ControllerModel::ActionImage))
        host().setControllerType(ControllerModel::typeOfDisk(drive.friendlyName));
    m_drive = drive.letter;
    return true;
}

int buildDialog::ensureSerialPort(bool showMessages)
{
    SerialPort *port = SerialPort::instance();
    if (port->isOpen() && SerialPort::availablePorts().contains(SerialPort::s_portName)) {
        const QString name = SerialPort::s_portName;
        const int baud = SerialPort::s_baudRate;
        port->closePort();
        return port->openPort(name, baud, kPortOpenMs) ? 0 : 1;
    }
    port->closePort();
    return chooseSerialPort(showMessages);
}

int buildDialog::chooseSerialPort(bool showMessages)
{
    SerialPort *port = SerialPort::instance();
    port->closePort();
    const QList<SerialPortDetails> ports = SerialPort::portDetails();
    if (ports.isEmpty()) {
        if (showMessages)
            buildDialogHost()->notify(tr("提示"), tr("请插入设备"));
        return 1;
    }
    // Only the one USB serial device may be taken without asking: a built-in port opens
    // fine, answers nothing and the download fails long after.
    QString name = soleUsbPort(ports);
    const bool chosen = name.isEmpty();
    if (chosen)
        name = buildDialogHost()->selectPort(ports);
    if (name.isEmpty())
        return kPortChoiceCancelled;
    if (port->openPort(name, kPortBaud, kPortOpenMs))
        return 0;
    qWarning() << "打开串口失败" << name;
    if (showMessages)
        buildDialogHost()->notify(QString(), tr("打开串口失败") + QStringLiteral(" (%1)").arg(name));
    return chosen ? 2 : 1;
}

void buildDialog::startBuild(QString name, const QString &code, int taskCount)
{
    m_slot = 0;
    if (!isValidProgramName(name)) {
        showFailure(programNameRuleText());
        finishButtons();
        return;
    }
    const int type = host().controllerType();
    const ControllerModel &model = ControllerModel::of(type);
    // A slot key becomes the slot's target name from the controller's table.
    if (model.linkKind == LinkKind::Serial)
        resolveSlot(type, name, m_slot);

    const QString folder = applicationFolder() + model.sdkExampleDir();
    m_imagePath = folder + QStringLiteral("/build/gcc/objects/") + name + QLatin1Char('.')
                  + QLatin1String(model.imageSuffix);
    const QString source = folder + QStringLiteral("/user_main.c");
    if (!writeCode(source, code))
        return;

    m_upan->setFile(name, m_imagePath, DownloadBase::KindProgram, m_slot);
    m_hid->setFile(name, m_imagePath, DownloadBase::KindProgram, m_slot);
    // An image left by an earlier build must not pass for this one's.
    QFile::remove(m_imagePath);

    m_buildOutput.clear();
    m_make.setWorkingDirectory(applicationFolder() + QStringLiteral("/Nerivo_GCC"));
    m_make.setArguments({QStringLiteral("-C"), folder + QStringLiteral("/build/gcc"),
                         QStringLiteral("TARGET_NAME=") + name,
                         QStringLiteral("USER_TASK_NUMBER=") + QString::number(taskCount)});
    showCompiling();
    m_make.start();
}

bool buildDialog::writeCode(const QString &path, const QString &code)
{
    QFile file(path);
    const QByteArray bytes = code.toUtf8();
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush()) {
        file.close();
        return true;
    }
    // Building now would deliver the previous program as if it were this one.
    qWarning() << "open file error" << path << file.errorString();
    showFailure(key("k_compile_fail") + QLatin1Char('\n') + tr("无法写入程序文件：") + file.errorString());
    finishButtons();
    return false;
}

void buildDialog::OnBuildEnd(int exitCode, QProcess::ExitStatus exitStatus)
{
    qDebug() << "OnBuildEnd" << QDateTime::currentDateTime() << exitCode;
    showBusy(false);
    if (exitCode != 0 || exitStatus != QProcess::NormalExit) {
        m_buildOutput = QString::fromUtf8(m_make.readAllStandardError());
        qCritical() << "compile error " << m_buildOutput;
        QStringList shown = compileErrors();
        QString text = key("k_compile_fail");
        if (!shown.isEmpty())
            text += QLatin1Char('\n') + shown.join(QLatin1Char('\n'));
        setText(text);
        setIcon(IconFailure);
        // The messages are longer than the status line holds: they get a view of their own.
        m_errors->showMessages(key("k_compile_fail"), shown, m_buildOutput);
        m_text->hide();
        m_icon->hide();
        finishButtons();
        return;
    }
    if (!QFile::exists(m_imagePath)) {
        qCritical() << "compile error: make left no image" << m_imagePath;
        showFailure(key("k_compile_fail") + QLatin1Char('\n') + tr("编译没有生成程序文件"));
        finishButtons();
        return;
    }
    m_buildSucceeded = true;
    m_builtType = host().controllerType();
    m_buildOutput = key("k_compile_success");
    if (!m_reached) {
        waitForController();
        return;
    }
    deliverBuilt();
}

void buildDialog::deliverBuilt()
{
    setText(key("k_connect_controller"));
    if (!m_actionImage.isNull()) {
        const QString problem = placeActionImage();
        if (!problem.isEmpty()) {
            showFailure(problem);
            finishButtons();
            return;
        }
    }
    deliver();
    update();
}

QString buildDialog::placeActionImage()
{
    QFile image(m_imagePath);
    if (!image.open(QIODevice::ReadWrite))
        return key("k_download_fail") + QLatin1Char('\n') + image.errorString();
    const download::ComposedImage composed =
        download::composeImage(ControllerModel::of(host().controllerType()), image.readAll(), m_actionImage);
    if (!composed.ok()) {
        qWarning() << "action image not placed:" << composed.reason;
        return composed.reason;
    }
    // The deliveries of this dialog send make's file, so the composed bytes take its place; the
    // next build makes it afresh.
    if (!image.seek(0) || image.write(composed.bytes) != composed.bytes.size() || !image.resize(composed.bytes.size())
        || !image.flush())
        return key("k_download_fail") + QLatin1Char('\n') + image.errorString();
    return QString();
}

void buildDialog::deliver()
{
    const ControllerModel &model = ControllerModel::of(host().controllerType());
    if (model.download == DownloadWay::SerialYmodem) {
        setText(tr("开始下载...."));
        auto *sender = new YModemSender(this);
        m_sender = sender;
        connect(sender, &BaseFileSender::completed, this, &buildDialog::onFileSendCompleted);
        connect(sender, &BaseFileSender::progress, this, &buildDialog::onTxFileProgress);
        sender->start(m_imagePath, 1, m_slot);
        m_progress->setRange(0, 100);
        m_progress->setValue(0);
        m_progress->show();
        return;
    }
    if (!m_drive.isEmpty()) {
        m_upan->setDrive(m_drive);
        m_upan->startConnect();
        return;
    }
    // Found over the HID link or the serial port, not as a disk: the file goes over HID.
    m_hid->startConnect();
}

QStringList buildDialog::compileErrors() const
{
    QStringList errors;
    const QStringList lines = m_buildOutput.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (!line.contains(QLatin1String("user_main.c:")))
            continue;
        errors << line.mid(line.indexOf(QLatin1Char(':')) + 1);
    }
    return errors;
}

void buildDialog::onConnectCompleted(bool p_success)
{
    if (p_success) {
        setText(tr("开始下载...."));
        return;
    }
    showFailure(key("k_connect_controller_fail"));
    finishButtons();
}

void buildDialog::onDownloadCompleted(bool p_success)
{
    onFileSendCompleted(!p_success, key("k_download_fail"));
}

void buildDialog::onFileSendCompleted(bool p_error, QString p_errorMsg)
{
    if (m_sender) {
        m_sender->deleteLater();
        m_sender = nullptr;
    }
    showBusy(false);
    if (p_error) {
        setText(p_errorMsg);
        setIcon(IconFailure);
    } else {
        setText(tr("下载成功！"));
        setIcon(IconSuccess);
    }
    finishButtons();
}

void buildDialog::onTxFileProgress(int value)
{
    m_progress->setValue(value);
}

// Type check of the HID-checked controllers -------------------------------------------------------

void buildDialog::onCheckControllerConnectCompleted(bool p_success)
{
    qDebug() << "connected controller " << p_success;
    if (!p_success) {
        showFailure(key("k_connect_controller_fail"));
        return;
    }
    auto *query = new SendCommand(this);
    m_typeQuery = query;
    connect(query, &SendCommand::sendCompleted, this, &buildDialog::onCheckControllerTypeCompleted);
    query->send(QByteArray("\x0B\x00", 2), kTypeQueryMs);
}

void buildDialog::onCheckControllerTypeCompleted(int p_error)
{
    if (m_typeQuery) {
        m_typeQuery->deleteLater();
        m_typeQuery = nullptr;
    }
    if (p_error == 1) {
        showFailure(tr("未检测到控制器类型,请升级控制器！") + QLatin1Char('\n') + tr("或者停止用户程序"));
        return;
    }
    quint8 report[hidCommuncation::kReportSize] = {};
    if (hidCommuncation *hid = hidCommuncation::instance())
        hid->readReport(report);
    const int length = report[3];
    const bool typeReply = report[0] == 2 && length > 2 && report[4] == 0x0B && report[5] == 0x00;
    DeviceHost &link = host();
    if (!typeReply) {
        if (ControllerModel::of(link.controllerType()).has(ControllerModel::TypeQueryNeedsUpgrade))
            showFailure(tr("请升级固件"));
        else
            showFailure(tr("控制器类型错误,请选择正确的控制器") + QLatin1Char('\n') + tr("或者停止用户程序"));
        return;
    }
    const int codeLength = qMin(length - 2, hidCommuncation::kReportSize - 6);
    QByteArray code(reinterpret_cast<const char *>(report + 6), codeLength);
    const int end = code.indexOf('\0');
    if (end >= 0)
        code.truncate(end);
    const QString modelCode = QString::fromLatin1(code);
    qInfo() << "controller type " << modelCode;
    const int reported = controllerTypeFromCode(modelCode);

    if (isHidChecked(link.controllerType()) && isHidChecked(reported)) {
        link.setControllerType(reported);
        if (!sFirmwareLookedAt.contains(reported)) {
            sFirmwareLookedAt.insert(reported);
            if (QWidget *window = link.popupParent())
                QCoreApplication::postEvent(window, new QEvent(QEvent::Type(event_types::kControllerIdentified)));
        }
    }
    if (ControllerModel::of(reported).has(ControllerModel::NoDownload)) {
        showFailure(tr("KP 758 控制器,不支持程序下载和固件升级功能."));
        return;
    }
    if (reported == link.controllerType()) {
        if (m_checkPurpose == kCheckThenBuild) {
            m_reached = true;
            startBuild(m_pendingName, m_pendingCode, m_pendingTasks);
        }
        return;
    }
    showFailure(tr("控制器类型不一致,请切换控制器至：") + controllerDisplayName(reported));
}

// Firmware upgrade -----------------------------------------------------------------------------------

QString buildDialog::firmwareFile() const
{
    return applicationFolder() + QLatin1String(ControllerModel::of(host().controllerType()).firmwareFile);
}

bool buildDialog::canOfferFirmware()
{
    const int type = host().controllerType();
    if (isHidChecked(type))
        return true;
    m_fwInfo.readInfo(firmwareFile(), FwInfoReader::kVersionOffset, FwInfoReader::kProjectIdOffset);
    if (m_fwInfo.projectId() != controllerCode(type))
        return false;
    const ControllerModel &model = ControllerModel::of(type);
    QString setAside = CONFIG_ID_FW_IGNORE_VERSION;
    if (!model.has(ControllerModel::PlainFirmwareSkipKey))
        setAside += QLatin1Char('.') + QLatin1String(model.modelName);
    return !Config::getStringList(setAside).contains(m_fwInfo.versionText());
}

bool buildDialog::checkUsbDisk()
{
    if (DeviceInfo().findRemovableDrives().isEmpty()) {
        QMessageBox::warning(this, QString(), tr("未检测到控制器.请确保控制器已通过USB线连接至电脑."));
        return false;
    }
    bool refused = false;
    return takeFirstDrive(&refused);
}

QString buildDialog::get_firmware_version()
{
    const int type = host().controllerType();
    const QByteArray request = LinkServices::probeFrame(type);
    const auto never = [] { return false; };
    Transporter *transporter = Transporter::instance();
    transporter->sendRequest(request, never);
    const QByteArray response = transporter->getResponse(kVersionReplyMs, never);
    qDebug() << "get_firmware_version" << request.toHex(' ') << response.toHex(' ');
    if (response.isEmpty())
        return QString();
    QString projectId, version;
    parseFirmwareInfoReply(response, projectId, version);
    qDebug() << "get_firmware_version fwId and ver : " << projectId << version;
    return version;
}

void buildDialog::showFirmwareUpgrade()
{
    const int type = host().controllerType();
    if (ControllerModel::of(type).download == DownloadWay::SerialYmodem) {
        if (ensureSerialPort(true) != 0)
            return;
        m_controllerVersion = get_firmware_version();
    } else if (!checkUsbDisk()) {
        return;
    }
    const QString file = firmwareFile();
    m_fwInfo.readInfo(file, FwInfoReader::kVersionOffset, FwInfoReader::kProjectIdOffset);
    m_upgrade->setFile(QStringLiteral("UPDATE"), file);
    m_imagePath = file;

    m_title->setText(tr("固件升级"));
    m_start->setText(tr("开始升级"));
    m_start->show();
    m_cancel->setText(key("k_cancel"));
    setIcon(IconWorking);
    showFirmwareInfo(QString());
    m_progress->hide();
    update();
    exec();
}

void buildDialog::showFirmwareInfo(const QString &lead)
{
    const QString code = controllerCode(host().controllerType());
    qDebug() << "FW_PROJECT_ID  " << code;
    const QString fileVersion = m_fwInfo.versionText();
    // A file made for another model must not be offered for transfer.
    const bool fits = m_fwInfo.projectId() == code;
    m_start->setEnabled(fits);
    if (!fits) {
        setText(tr("固件格式错误或已损坏"));
        setIcon(IconFailure);
        qWarning() << "固件格式错误或已损坏" << m_fwInfo.projectId() << code;
        return;
    }
    if (!m_controllerVersion.isEmpty() && m_controllerVersion == fileVersion) {
        setText(tr("当前固件 ") + m_controllerVersion + QLatin1Char('\n') + tr("已是最新版本无需升级"));
        return;
    }
    QString text = lead + QLatin1Char('\n');
    if (!m_controllerVersion.isEmpty())
        text += tr("当前版本：") + m_controllerVersion + QLatin1Char('\n');
    text += tr("新版本：") + fileVersion;
    setText(text);
}

void buildDialog::on_startButton_released()
{
    if (m_fwInfo.projectId() != controllerCode(host().controllerType()))
        return;
    const bool serial = ControllerModel::of(host().controllerType()).download == DownloadWay::SerialYmodem;
    if (serial ? ensureSerialPort(true) != 0 : !checkUsbDisk())
        return;
    m_start->hide();
    setIcon(IconWorking);
    setText(key("k_connect_controller"));
    if (!serial) {
        m_upgrade->setDrive(m_drive);
        m_upgrade->startConnect();
        return;
    }
    auto *sender = new YModemSender(this);
    m_sender = sender;
    connect(sender, &BaseFileSender::completed, this, &buildDialog::onUpgradeTxFileCompleted);
    connect(sender, &BaseFileSender::progress, this, &buildDialog::onUpdateTxFileProgress);
    sender->start(m_imagePath, 0, 0);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->show();
}

void buildDialog::onUpgradeConnectCompleted(bool p_success)
{
    if (p_success) {
        setText(tr("开始下载固件...."));
        return;
    }
    showFailure(key("k_connect_controller_fail"));
    finishButtons();
}

void buildDialog::onUpgradeDownloadCompleted(bool p_success)
{
    if (m_sender) {
        m_sender->deleteLater();
        m_sender = nullptr;
    }
    showBusy(false);
    if (p_success) {
        setText(tr("固件升级成功！"));
        setIcon(IconSuccess);
    } else {
        showFailure(tr("下载失败！"));
    }
    finishButtons();
}

void buildDialog::onUpdateTxFileProgress(int value)
{
    m_progressCount = int(value * 0.8);
    m_progress->setValue(m_progressCount);
}

void buildDialog::onUpgradeTxFileCompleted(bool p_error, QString p_errorMsg)
{
    if (m_sender) {
        m_sender->deleteLater();
        m_sender = nullptr;
    }
    if (p_error) {
        showFailure(p_errorMsg);
        finishButtons();
        return;
    }
    m_progressCount = 80;
    m_progressTimer.start();
}

void buildDialog::onProgressTimeout()
{
    ++m_progressCount;
    m_progress->setValue(m_progressCount);
    if (m_progressCount <= 99)
        return;
    m_progressTimer.stop();
    showBusy(false);
    finishButtons();
    setText(tr("固件升级成功！"));
    setIcon(IconSuccess);
}

} // namespace device
