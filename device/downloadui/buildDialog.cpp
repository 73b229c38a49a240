#include "device/downloadui/buildDialog.h"
#include "common/widgets/TranslucentWindow.h"
#include "device/CompileErrorView.h"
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
#include "device/download/ImageCompose.h"
#include "device/download/SdkBuild.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTextEdit>

namespace device {

using download::Delivery;
using download::Parcel;
using download::Question;
using download::Reach;
using download::SdkBuild;

namespace {
constexpr int kProgressTickMs = 250;

QString sApplicationFolder;
// The controller types whose firmware the update dialog was asked to check after a check.
QSet<int> sFirmwareLookedAt;

QString key(const char *k)
{
    return interfaceLanguage().text(QLatin1String(k));
}

// What the dialog says of a controller it waits for, in its own words (its text area holds
// three short lines), by what the delivery waits for: the hint under the line that says the
// program compiled, or the one line that stands alone while the program is still built behind
// it; and what it says, outside the dialog, when the firmware mode finds no controller.
struct AwaitedText {
    Delivery::Awaited awaited;
    const char *hint;
    bool alone;  // said without the busy bar and alone while the program is built behind it
    const char *absentTitle;  // null: a warning without a title
    const char *absent;
};
constexpr AwaitedText kAwaitedTexts[] = {
    {Delivery::Awaited::Disk, QT_TRANSLATE_NOOP("device::buildDialog", "请用 USB 线连接控制器：控制器的磁盘出现后就开始下载。"),
     false, nullptr, QT_TRANSLATE_NOOP("device::buildDialog", "未检测到控制器.请确保控制器已通过USB线连接至电脑.")},
    {Delivery::Awaited::SerialPort, QT_TRANSLATE_NOOP("device::buildDialog", "请用 USB 线连接控制器：控制器的串口出现后就开始下载。"),
     false, QT_TRANSLATE_NOOP("device::buildDialog", "提示"), QT_TRANSLATE_NOOP("device::buildDialog", "请插入设备")},
    {Delivery::Awaited::HidDevice,
     QT_TRANSLATE_NOOP("device::buildDialog", "未检测到控制器.请确保控制器已通过USB线连接至电脑,并且控制器灯处于白色常亮状态."), true,
     nullptr, QT_TRANSLATE_NOOP("device::buildDialog", "未检测到控制器.请确保控制器已通过USB线连接至电脑.")},
};

const AwaitedText &awaitedText(Delivery::Awaited awaited)
{
    for (const AwaitedText &row : kAwaitedTexts)
        if (row.awaited == awaited)
            return row;
    qFatal("no text for what a delivery awaits");
    return kAwaitedTexts[0];
}

// The slot key of the program-name box ("P1"...) as the slot's target name and number; the
// controllers without slots keep the name as it is.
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

buildDialog::buildDialog(QWidget *parent) : QDialog(parent), m_build(new SdkBuild(this))
{
    buildForm();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Dialog);
    new TranslucentWindow(this);
    setModal(true);
    connect(m_build, &SdkBuild::finished, this, &buildDialog::onBuilt);
    m_progressTimer.setInterval(kProgressTickMs);
    connect(&m_progressTimer, &QTimer::timeout, this, &buildDialog::onProgressTimeout);
}

buildDialog::~buildDialog()
{
    stopRoad();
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
    // The white of the panel right of the icon, under the title band and over the progress
    // bar: room for four lines, so that a status and the hint after it read without scrolling.
    m_text->setGeometry(130, 48, 255, 88);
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

void buildDialog::stopRoad()
{
    m_build->cancel();
    m_progressTimer.stop();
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

void buildDialog::on_pushButton_clicked()
{
    close();
}

// Questions of the delivery ------------------------------------------------------------------

buildDialog::DriveAnswer buildDialog::writeToUnknownDrive(const RemovableDrive &drive)
{
    // Firmware goes onto a controller only: another disk is no place for it.
    if (m_firmware)
        return DriveAnswer::Pass;
    // A memory stick looks the same as a controller's disk; a file of the same name on it
    // would be replaced, so the user decides.
    const QString name = drive.friendlyName.isEmpty() ? tr("未知磁盘") : drive.friendlyName;
    const auto answer = QMessageBox::question(
        this, tr("提示"), tr("%1（%2）不是已知的控制器磁盘。仍要把文件写到这个磁盘上吗？同名文件会被替换。").arg(name, drive.letter));
    if (answer == QMessageBox::Yes)
        return DriveAnswer::Write;
    // The user kept the stick out, not the download: it stays untouched, the dialog says so
    // and waits on for the controller's own disk.
    qInfo() << "buildDialog: the user kept" << drive.letter << name << "out";
    m_leftAlone = true;
    if (m_waiting)
        showWaiting();
    return DriveAnswer::Pass;
}

QString buildDialog::choosePort(const QList<SerialPortDetails> &ports)
{
    return buildDialogHost()->selectPort(ports);
}

// The road of a download -----------------------------------------------------------------------

void buildDialog::newDelivery()
{
    if (m_delivery) {
        m_delivery->disconnect(this);
        m_delivery->cancel();
    }
    m_delivery = download::makeDelivery(ControllerModel::of(host().controllerType()), *this);
    Delivery *delivery = m_delivery.get();
    connect(delivery, &Delivery::ready, this, [this] { onPrepareEnded(Reach{Reach::Ready, Question::UnknownDrive, QString()}); });
    connect(delivery, &Delivery::declined, this,
            [this](Question question) { onPrepareEnded(Reach{Reach::Declined, question, QString()}); });
    connect(delivery, &Delivery::finished, this, [this](bool ok, const QString &reason) {
        if (m_sending)
            onDelivered(ok, reason);
        else
            onPrepareEnded(Reach{Reach::Failed, Question::UnknownDrive, reason});
    });
    connect(delivery, &Delivery::progress, this, &buildDialog::onProgress);
}

int buildDialog::startDownload(const QString &programName, const QString &code, int taskCount)
{
    m_firmware = false;
    m_buildSucceeded = false;
    m_reached = false;
    m_waiting = false;
    m_leftAlone = false;
    m_pendingName = programName;
    m_pendingCode = code;
    m_pendingTasks = taskCount;

    // The name becomes a make variable, a file name in the image folder and one on the
    // controller's disk; the program-name rule keeps it a plain name.
    if (!isValidProgramName(programName)) {
        qWarning() << "buildDialog: program name refused" << programName;
        showFailure(programNameRuleText());
        finishButtons();
        return exec();
    }

    newDelivery();
    // The first look comes before anything shows, so its question is the first the user meets.
    const Reach reach = m_delivery->reachNow();
    switch (reach.state) {
    case Reach::Ready:
        controllerReached();
        break;
    case Reach::NotYet:
        // Nothing plugged in yet: the build shows at once whether the program compiles. Where
        // the controller's own answer picks the SDK folder, the dialog says what to plug in
        // while the program is built for the model chosen; a board of another model builds
        // again in its folder once it answers.
        if (m_delivery->answersItsModel()) {
            waitForController();
            startBuild(true);
        } else {
            startBuild();
        }
        break;
    case Reach::Declined:
        if (reach.question == Question::PortChoice) {
            // The user turned the chooser down: the download is off, and nothing failed.
            qInfo() << "download cancelled at the port choice";
            return QDialog::Rejected;
        }
        showFailure(connectionFailedText());
        finishButtons();
        break;
    case Reach::Failed:
        // The port chosen would not open: asking again at every poll would trap the user.
        qWarning() << "buildDialog: the controller cannot be reached" << reach.reason;
        showFailure(connectionFailedText());
        finishButtons();
        break;
    }
    return exec();
}

void buildDialog::waitForController()
{
    m_title->setText(tr("下载"));
    m_cancel->setText(key("k_cancel"));
    m_start->hide();
    setIcon(IconWorking);
    m_waiting = true;
    showWaiting();
    m_delivery->prepare();
}

void buildDialog::showWaiting()
{
    const AwaitedText &text = awaitedText(m_delivery->awaited());
    // While the program is still built behind it, the hint stands alone; once it compiled, the
    // line both IDEs say then comes first, or, where the user kept a stick out, that nothing
    // went onto it (three lines are all the text area shows).
    const bool alone = text.alone && !m_buildSucceeded;
    QStringList lines;
    if (m_leftAlone)
        lines << tr("没有写入这个磁盘");
    else if (m_buildSucceeded)
        lines << download::compiledWaitingText();
    lines << tr(text.hint);
    showBusy(!alone);
    setText(lines.join(QLatin1Char('\n')));
}

void buildDialog::onPrepareEnded(const Reach &reach)
{
    switch (reach.state) {
    case Reach::Ready:
        controllerReached();
        return;
    case Reach::NotYet:
        return;
    case Reach::Declined:
        m_waiting = false;
        if (reach.question == Question::PortChoice) {
            qInfo() << "download cancelled at the port choice";
            close();
            return;
        }
        break;
    case Reach::Failed:
        m_waiting = false;
        qWarning() << "buildDialog: the controller cannot be reached" << reach.reason;
        break;
    }
    showFailure(connectionFailedText());
    finishButtons();
}

void buildDialog::controllerReached()
{
    m_reached = true;
    m_waiting = false;
    if (!takeReachedModel()) {
        finishButtons();
        return;
    }
    // A build still running behind the hint for this model goes on, now in view, and its end
    // delivers; for another model it makes way for that model's build.
    if (m_build->isRunning()) {
        m_buildBehindHint = false;
        if (host().controllerType() == m_builtType) {
            showCompiling();
            return;
        }
        m_build->cancel();
    }
    // The program was built for the model the controller now showed itself to be: it goes
    // out; a controller of another model builds again in that model's folder first.
    if (m_buildSucceeded && host().controllerType() == m_builtType)
        deliverBuilt();
    else
        startBuild();
}

bool buildDialog::takeReachedModel()
{
    DeviceHost &link = host();
    const int current = link.controllerType();
    const int reached = m_delivery->reachedType();
    if (reached == Delivery::kTypeUnanswered) {
        showFailure(tr("未检测到控制器类型,请升级控制器！") + QLatin1Char('\n') + tr("或者停止用户程序"));
        return false;
    }
    if (reached == Delivery::kTypeUnreadable) {
        if (ControllerModel::of(current).has(ControllerModel::TypeQueryNeedsUpgrade))
            showFailure(tr("请升级固件"));
        else
            showFailure(tr("控制器类型错误,请选择正确的控制器") + QLatin1Char('\n') + tr("或者停止用户程序"));
        return false;
    }
    if (reached < 0)
        return true;
    if (!m_delivery->answersItsModel()) {
        // The disk's name tells which of the disk models is plugged in. A model that carries
        // the action editor's image keeps its own SDK folder.
        if (!ControllerModel::of(current).has(ControllerModel::ActionImage))
            link.setControllerType(reached);
        return true;
    }
    // The controllers reached the same way stand in for each other.
    if (ControllerModel::of(reached).download == ControllerModel::of(current).download) {
        link.setControllerType(reached);
        if (!sFirmwareLookedAt.contains(reached)) {
            sFirmwareLookedAt.insert(reached);
            if (QWidget *window = link.popupParent())
                QCoreApplication::postEvent(window, new QEvent(QEvent::Type(event_types::kControllerIdentified)));
        }
    }
    if (ControllerModel::of(reached).has(ControllerModel::NoDownload)) {
        showFailure(tr("KP 758 控制器,不支持程序下载和固件升级功能."));
        return false;
    }
    if (reached == link.controllerType())
        return true;
    showFailure(tr("控制器类型不一致,请切换控制器至：") + controllerDisplayName(reached));
    return false;
}

void buildDialog::startBuild(bool behindHint)
{
    m_slot = 0;
    QString name = m_pendingName;
    const int type = host().controllerType();
    // A slot key becomes the slot's target name from the controller's table.
    resolveSlot(type, name, m_slot);
    m_builtType = type;
    m_buildSucceeded = false;
    m_buildBehindHint = behindHint;
    if (!behindHint)
        showCompiling();
    m_targetName = name;
    m_build->start(ControllerModel::of(type), applicationFolder(), name, m_pendingCode, m_pendingTasks);
    m_imagePath = m_build->imagePath();
}

void buildDialog::onBuilt(bool built)
{
    const bool behindHint = m_buildBehindHint;
    m_buildBehindHint = false;
    if (built && behindHint) {
        // Built while the dialog waits: it goes on waiting, says that the program compiled,
        // and the board's answer delivers.
        m_buildSucceeded = true;
        if (m_waiting)
            showWaiting();
        return;
    }
    showBusy(false);
    if (!built) {
        if (behindHint && m_build->failureKind() != SdkBuild::Failure::MakeFailed) {
            // No compiler message: the selected model's folder failed, which need not be the
            // board's. The wait goes on, and the board's answer builds in its folder.
            qWarning() << "build behind the hint failed" << m_build->failure();
            return;
        }
        // A program that does not compile needs no controller: the wait ends with the error.
        if (behindHint && m_delivery) {
            m_delivery->cancel();
            m_waiting = false;
        }
        m_errors->hide();
        m_text->show();
        m_icon->show();
        qCritical() << "compile error " << m_build->failure() << m_build->output();
        switch (m_build->failureKind()) {
        case SdkBuild::Failure::SourceNotWritten:
            showFailure(key("k_compile_fail") + QLatin1Char('\n') + tr("无法写入程序文件：") + m_build->failure());
            break;
        case SdkBuild::Failure::MakeNotStarted:
            showFailure(key("k_compile_fail") + QLatin1Char('\n') + tr("无法启动 make：") + m_build->failure());
            break;
        case SdkBuild::Failure::NoImage:
            showFailure(key("k_compile_fail") + QLatin1Char('\n') + tr("编译没有生成程序文件"));
            break;
        case SdkBuild::Failure::MakeFailed:
        case SdkBuild::Failure::None: {
            const QStringList shown = compileErrors();
            QString text = key("k_compile_fail");
            if (!shown.isEmpty())
                text += QLatin1Char('\n') + shown.join(QLatin1Char('\n'));
            setText(text);
            setIcon(IconFailure);
            // The messages are longer than the status line holds: they get a view of their own.
            m_errors->showMessages(key("k_compile_fail"), shown, m_build->output());
            m_text->hide();
            m_icon->hide();
            break;
        }
        }
        finishButtons();
        return;
    }
    m_buildSucceeded = true;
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
    setText(tr("开始下载...."));
    showBusy(true);
    m_sawProgress = false;
    m_sending = true;
    m_delivery->send(Parcel{m_targetName, m_imagePath, Parcel::Program, m_slot});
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
    // The deliveries send make's file, so the composed bytes take its place; the next build
    // makes it afresh.
    if (!image.seek(0) || image.write(composed.bytes) != composed.bytes.size() || !image.resize(composed.bytes.size())
        || !image.flush())
        return key("k_download_fail") + QLatin1Char('\n') + image.errorString();
    return QString();
}

QStringList buildDialog::compileErrors() const
{
    return m_build->compileErrors();
}

void buildDialog::onProgress(int percent)
{
    // A way that tells how far it is shows a bar that fills; the others keep the busy bar.
    if (!m_sawProgress) {
        m_sawProgress = true;
        m_progress->setRange(0, 100);
        m_progress->show();
    }
    // Firmware: the controller still writes it after the transfer, the last fifth of the bar.
    m_progressCount = m_firmware ? int(percent * 0.8) : percent;
    m_progress->setValue(m_progressCount);
}

void buildDialog::onDelivered(bool ok, const QString &reason)
{
    m_sending = false;
    if (!ok) {
        qWarning() << "delivery failed:" << reason;
        // The way's own reason says what went wrong (a full disk, a refused transfer).
        showFailure(!reason.isEmpty() ? reason : m_firmware ? tr("下载失败！") : key("k_download_fail"));
        finishButtons();
        return;
    }
    if (m_firmware && m_sawProgress) {
        m_progressCount = 80;
        m_progressTimer.start();
        return;
    }
    showBusy(false);
    setText(m_firmware ? tr("固件升级成功！") : tr("下载成功！"));
    setIcon(IconSuccess);
    finishButtons();
}

// Firmware upgrade -----------------------------------------------------------------------------------

QString buildDialog::firmwareFile() const
{
    return applicationFolder() + QLatin1String(ControllerModel::of(host().controllerType()).firmwareFile);
}

bool buildDialog::canOfferFirmware()
{
    const int type = host().controllerType();
    newDelivery();
    if (m_delivery->answersItsModel())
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

bool buildDialog::isFirmwareCurrent()
{
    newDelivery();
    if (m_delivery->answersItsModel())
        return true;
    m_fwInfo.readInfo(firmwareFile(), FwInfoReader::kVersionOffset, FwInfoReader::kProjectIdOffset);
    const QString controller = m_delivery->firmwareVersion();
    return !controller.isEmpty() && controller == m_fwInfo.versionText();
}

bool buildDialog::firmwareReachable(const Reach &reach)
{
    switch (reach.state) {
    case Reach::Ready:
        return takeReachedModel();
    case Reach::NotYet: {
        const AwaitedText &text = awaitedText(m_delivery->awaited());
        if (text.absentTitle)
            buildDialogHost()->notify(tr(text.absentTitle), tr(text.absent));
        else
            QMessageBox::warning(this, QString(), tr(text.absent));
        return false;
    }
    case Reach::Declined:
        return false;
    case Reach::Failed:
        buildDialogHost()->notify(QString(), reach.reason);
        return false;
    }
    return false;
}

void buildDialog::showFirmwareUpgrade()
{
    m_firmware = true;
    newDelivery();
    if (!firmwareReachable(m_delivery->reachNow()))
        return;
    m_controllerVersion = m_delivery->firmwareVersion();
    const QString file = firmwareFile();
    m_fwInfo.readInfo(file, FwInfoReader::kVersionOffset, FwInfoReader::kProjectIdOffset);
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
    if (!QFileInfo(m_imagePath).isFile()) {
        // Nothing is damaged: the program carries no firmware for this model.
        setText(tr("本程序没有附带 %1 控制器的固件。").arg(controllerDisplayName(host().controllerType())));
        setIcon(IconFailure);
        qWarning() << "firmware upgrade: none carried" << m_imagePath;
        return;
    }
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
    // The controller may have gone since the dialog opened.
    if (!firmwareReachable(m_delivery->reachNow()))
        return;
    m_start->hide();
    setIcon(IconWorking);
    setText(tr("开始下载固件...."));
    showBusy(true);
    m_sawProgress = false;
    m_sending = true;
    m_delivery->send(Parcel{QStringLiteral("UPDATE"), m_imagePath, Parcel::Firmware, 0});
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
