/*
 * Sets motor speeds and shows live sensor readings over the HID link. Connecting runs from
 * startConnecting() to onConnectCompleted(), which asks for the controller's model, and on to
 * onCheckControllerTypeCompleted(), which compares it with the type set in the application. Port
 * and motor input made before the link is ready is kept as pending and carried out at the end of
 * that path. Readings come back through m_fetch into onPortValueChanged(). While the dialog is
 * shown, a timer checks every second for a missing link and starts connecting again.
 */
#include "panels/SimulatorDialog.h"
#include "common/widgets/TranslucentWindow.h"
#include "app/core/CommonHelper.h"
#include "common/ControllerTables.h"
#include "app/core/TRText.h"
#include "device/HidJobs.h"
#include "device/hidCommuncation.h"
#include "panels/KvComboBox.h"
#include "panels/MotorWidget.h"
#include "panels/PortFetch.h"
#include "panels/PortWidget.h"
#include "panels/SensorTypes.h"
#include "common/widgets/WidgetMover.h"
#include "common/widgets/ButtonStyle.h"
#include "common/widgets/TipsBar.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

using device::hidCommuncation;

namespace {
constexpr int kNarrowTypes = 5;  // the controller with two ports and two motors
// The query sends this number low byte first as 0B 00, and the reply has to carry it again.
constexpr quint16 kModelCommand = 11;

QString keyText(const char *key)
{
    return TRText::instance()->text(QString::fromLatin1(key));
}
} // namespace

SimulatorDialog::SimulatorDialog(QWidget *parent) : QWidget(parent)
{
    new WidgetMover(this);
    buildLook();

    m_fetch = new PortFetch(this);
    connect(m_fetch, &PortFetch::portValueChanged, this, &SimulatorDialog::onPortValueChanged);

    m_connecting = new device::HidConnecting(this, 1000, 60);
    connect(m_connecting, &device::HidConnecting::connectCompleted, this, &SimulatorDialog::onConnectCompleted);
    startConnecting();

    m_tips = new TipsBar(this);
    m_tips->hide();

    m_tick = new QTimer(this);
    m_tick->setInterval(1000);
    connect(m_tick, &QTimer::timeout, this, &SimulatorDialog::onTick);
    m_tick->start();
}

void SimulatorDialog::buildLook()
{
    // Read once here, so the number of ports and motors and the picture stay fixed for the life of
    // the dialog, whereas the model check reads the type anew.
    const int type = CommonHelper::instance()->type;
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    new TranslucentWindow(this);
    setFixedSize(518, 598);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *background = new QWidget(this);
    background->setObjectName(QStringLiteral("SimulatorDialog_bg"));
    background->setStyleSheet(QStringLiteral("QWidget#SimulatorDialog_bg{border-image:url(:/simu_bg.png);}"));
    outer->addWidget(background);
    auto *column = new QVBoxLayout(background);
    column->setContentsMargins(20, 20, 20, 20);

    auto *titleRow = new QHBoxLayout;
    titleRow->addStretch();
    auto *title = new QLabel(tr("调试器"), background);
    QFont titleFont = title->font();
    titleFont.setPixelSize(24);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    title->setMinimumHeight(60);
    titleRow->addWidget(title, 8);
    auto *close = new QPushButton(background);
    close->setObjectName(QStringLiteral("SimulatorDialog_close"));
    close->setMinimumSize(30, 30);
    close->setStyleSheet(buttonStyleSheet(QStringLiteral(":/simu_close_nol.png"), QStringLiteral(":/simu_close_hov.png"),
                                          QStringLiteral(":/simu_close_hov.png"), QStringLiteral("rgb(0,0,0)")));
    connect(close, &QPushButton::released, this, &QWidget::close);
    titleRow->addWidget(close);
    column->addLayout(titleRow);

    auto *portRow = new QHBoxLayout;
    portRow->setContentsMargins(20, 10, 20, 10);
    const int portCount = type == kNarrowTypes ? 2 : 5;
    for (int port = 1; port <= portCount; ++port) {
        auto *widget = new PortWidget(port, keyText("k_simu_port") + QString::number(port), background);
        if (port <= 2)
            widget->setMaximumWidth(100);
        connect(widget, &PortWidget::toggled, this, &SimulatorDialog::onPortToggled);
        // Holds all port widgets by number so that readings can find theirs; m_selectedPorts holds
        // just the ones switched on.
        m_allPorts.insert(port, widget);
        portRow->addWidget(widget);
    }
    column->addLayout(portRow, 1);

    auto *pictureRow = new QHBoxLayout;
    pictureRow->addStretch(4);
    auto *picture = new QWidget(background);
    picture->setObjectName(QStringLiteral("SimulatorDialog_image"));
    picture->setStyleSheet(QStringLiteral("QWidget#SimulatorDialog_image{border-image:url(%1);}")
                               .arg(type == 2 ? QStringLiteral(":/simu_ctrl_r3.png") : QStringLiteral(":/simu_ctrl.png")));
    pictureRow->addWidget(picture, 4);
    pictureRow->addStretch(4);
    column->addLayout(pictureRow, 4);

    auto *motorRow = new QHBoxLayout;
    motorRow->setContentsMargins(20, 0, 20, 0);
    const int motorCount = type == kNarrowTypes ? 2 : 4;
    for (int motor = 1; motor <= motorCount; ++motor) {
        // Motors are numbered from 1 but labelled with letters: 1 becomes A and 4 becomes D.
        auto *widget = new MotorWidget(motor, keyText("k_simu_motor") + QChar('A' + motor - 1), background);
        if (motor <= 2)
            widget->setMaximumWidth(160);
        widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        connect(widget, &MotorWidget::valueChanged, this, &SimulatorDialog::onMotorValueChanged);
        m_motors << widget;
        motorRow->addWidget(widget);
    }
    auto *stopPanel = new QWidget(background);
    stopPanel->setStyleSheet(QStringLiteral("border-color: rgb(0,0,255);"));
    auto *stopLayout = new QVBoxLayout(stopPanel);
    stopLayout->setContentsMargins(0, 0, 0, 0);
    stopLayout->addStretch();
    auto *stop = new QPushButton(tr("全部停止"), stopPanel);
    stop->setObjectName(QStringLiteral("SimulatorDialog_stop"));
    stop->setMinimumWidth(80);
    stop->setMaximumWidth(100);
    stop->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QFont stopFont = stop->font();
    stopFont.setPixelSize(16);
    stop->setFont(stopFont);
    stop->setStyleSheet(QStringLiteral(
        "QPushButton {color:rgb(255,115,25);border-image:url(:/simu_button_nol.png);}"
        "QPushButton:hover {border-image:url(:/simu_button_nol.png);}"
        "QPushButton:pressed {color:rgb(255,255,255); border-image:url(:/simu_button_pre.png);}"));
    connect(stop, &QPushButton::released, this, &SimulatorDialog::onCleanupButtonRelease);
    stopLayout->addWidget(stop);
    motorRow->addWidget(stopPanel);
    column->addLayout(motorRow, 1);
    column->addStretch();

    // Belongs to no layout: it floats over the background, created after it and therefore stacked
    // above it.
    m_status = new QLabel(tr("控制器未连接"), this);
    m_status->setAlignment(Qt::AlignCenter);
    QFont statusFont = m_status->font();
    statusFont.setPixelSize(14);
    m_status->setFont(statusFont);
    m_status->setStyleSheet(QStringLiteral("QLabel{background-color:rgb(255, 232, 218);  border-width: 10px; "
                                           "border-color:rgb(255, 232, 218) ;border-radius: 5px;}"));
    // Depends on the fixed size set above. At 518 x 598 the label starts at x 129, centred across
    // the width, and y 159.
    m_status->setGeometry(width() / 2 - 130, int(height() * 0.3 - 20), 260, 40);
    m_status->show();
}

// Builds the prefix, the motor number and the speed as one signed byte. Motor 2 at -100 gives 03
// 00 10 02 9C. Clamping comes before the narrowing to qint8, since 150 would otherwise wrap to
// -106; clamped, it is sent as 100.
QByteArray SimulatorDialog::motorSpeedMessage(int motorNumber, int speed)
{
    QByteArray payload = QByteArray::fromHex("030010");
    payload.append(char(motorNumber)).append(char(qint8(qBound(-100, speed, 100))));
    return payload;
}

// A controller of the wrong model counts as not ready even when connected, so new input becomes
// pending until a later check clears m_typeMismatch.
bool SimulatorDialog::linkReady() const
{
    hidCommuncation *hid = hidCommuncation::instance();
    return hid && hid->isConnected() && !m_typeMismatch;
}

void SimulatorDialog::startConnecting()
{
    // The timer, port toggles and motor changes can all ask for a connection at about the same
    // time; the flag lets one attempt run until onConnectCompleted() clears it.
    if (m_connectRunning)
        return;
    m_connectRunning = true;
    m_connecting->start();
}

void SimulatorDialog::onTick()
{
    hidCommuncation *hid = hidCommuncation::instance();
    if (hid && hid->isConnected())
        return;
    startConnecting();
    m_status->show();
}

void SimulatorDialog::onPortToggled(bool p_checked)
{
    auto *widget = qobject_cast<PortWidget *>(sender());
    if (!widget)
        return;
    if (p_checked)
        m_selectedPorts.insert(widget->portNumber(), widget);
    else
        m_selectedPorts.remove(widget->portNumber());
    // The selection is updated before this check, so a toggle made without a link is not lost.
    if (linkReady()) {
        refreshFetchPorts();
        return;
    }
    // One flag is enough for several toggles, because the refresh rebuilds the whole list from
    // m_selectedPorts.
    m_pendingPortRefresh = true;
    startConnecting();
}

void SimulatorDialog::refreshFetchPorts()
{
    // Clearing first also drops the ports that were switched off; with nothing selected, no port
    // is added back.
    m_fetch->clearPorts();
    for (auto it = m_selectedPorts.cbegin(); it != m_selectedPorts.cend(); ++it)
        m_fetch->addPort(it.key(), it.value()->sensorType());
}

void SimulatorDialog::onConnectCompleted(bool p_success)
{
    // Cleared on success and failure alike; otherwise startConnecting() would return early from
    // then on and the timer could not retry.
    m_connectRunning = false;
    if (!p_success) {
        qDebug() << "连接控制器失败";
        m_tips->showTip(tr("连接控制器失败"));
        m_status->show();
        return;
    }
    m_status->hide();
    // A check left over from an earlier connection is destroyed together with its signal
    // connection, so its late answer cannot be mistaken for the new one.
    delete m_typeCheck;
    m_typeCheck = new device::SendCommand(this);
    connect(m_typeCheck, &device::SendCommand::sendCompleted, this, &SimulatorDialog::onCheckControllerTypeCompleted);
    m_typeCheck->send(QByteArray::fromHex("0B00"), kModelQueryTimeoutMs);
}

void SimulatorDialog::onCheckControllerTypeCompleted(int p_error)
{
    if (m_typeCheck) {
        // This slot runs inside the object's own signal, so deletion has to wait for the event
        // loop. Clearing the pointer keeps onConnectCompleted() from deleting the same object
        // again.
        m_typeCheck->deleteLater();
        m_typeCheck = nullptr;
    }
    m_typeMismatch = false;
    if (p_error == 1) {
        m_status->setText(tr("未检测到控制器类型！"));
        m_status->show();
        return;
    }
    // Zero-filled, so if there is no HID object to read from, the check for 2 in the first byte
    // fails and no model is compared.
    QByteArray report(hidCommuncation::kReportSize, '\0');
    if (hidCommuncation *hid = hidCommuncation::instance())
        hid->readReport(reinterpret_cast<quint8 *>(report.data()));
    // Byte 3 is the length, bytes 4 and 5 the command with the low byte first: 0B 00 reads as 11.
    // The length counts the two command bytes, so a length of 7 leaves a code of 5 characters
    // starting at byte 6. A length byte of 128 or more turns negative as qint8 and fails the test.
    const qint8 length = qint8(report.at(3));
    const quint16 command = quint16(quint8(report.at(4)) | (quint8(report.at(5)) << 8));
    if (quint8(report.at(0)) == 2 && command == kModelCommand && length > 2) {
        const QString code = bytesToLatin1(report, 6, length - 2);
        // Compared as codes: several controller types report the same one.
        if (code != controllerCode(CommonHelper::instance()->type)) {
            qDebug() << "SimulatorDialog: controller model" << code << "is not the IDE's";
            m_status->setText(tr("控制器类型不一致,请切换控制器！"));
            m_status->show();
            // Returning here leaves the pending port and motor requests unsent, so they do not
            // reach a controller of another model.
            m_typeMismatch = true;
            return;
        }
    }
    if (!m_selectedPorts.isEmpty())
        m_fetch->startFetch();
    // Ports toggled without a link are in m_selectedPorts already, but m_fetch learns of them
    // through this refresh.
    if (m_pendingPortRefresh) {
        m_pendingPortRefresh = false;
        refreshFetchPorts();
    }
    if (m_pendingMotor) {
        // Cleared before sending, so the speed goes out once and is not repeated after the next
        // reconnect.
        m_pendingMotor = false;
        motorRequest(m_pendingMotorNumber, m_pendingMotorSpeed);
    }
}

void SimulatorDialog::onPortValueChanged()
{
    for (const PortEntry &entry : m_fetch->entries()) {
        PortWidget *widget = m_allPorts.value(entry.portNumber);
        // Entries for port 0, or for a port this controller type has no widget for, are passed
        // over.
        if (entry.portNumber == 0 || !widget)
            continue;
        QStringList lines;
        switch (entry.sensorType) {
        case 1: case 2: case 4: case 5: case 6: case 7: case 8: case 12: case 15: case 16:
            lines << entry.value.toString();
            break;
        // A list of readings becomes numbered lines: 10 and 20 show as "1:10" and "2:20".
        case 3: {
            const QVariantList readings = entry.value.toList();
            for (int i = 0; i < readings.size(); ++i)
                lines << QStringLiteral("%1:%2").arg(i + 1).arg(readings.at(i).toInt());
            break;
        }
        case 20: {
            // The first text is the temperature, the second the humidity. With fewer than two, the
            // widget keeps what it showed before.
            const QStringList texts = entry.value.toStringList();
            if (texts.size() < 2)
                continue;
            lines << tr("温度") + QStringLiteral(":%1").arg(texts.at(0))
                  << tr("湿度") + QStringLiteral(":%1").arg(texts.at(1));
            break;
        }
        default:
            // Goes on with the next entry of the for loop, so a port with an unhandled sensor type
            // keeps its old display.
            continue;
        }
        widget->setValues(sensorTypeName(entry.sensorType), lines);
    }
}

void SimulatorDialog::onMotorValueChanged(int value)
{
    auto *motor = qobject_cast<MotorWidget *>(sender());
    if (!motor)
        return;
    if (linkReady()) {
        motorRequest(motor->motorNumber(), value);
        return;
    }
    // There is room for one pending speed, and a later change replaces it: motor 1 set to 50 and
    // then motor 2 to 30 leaves just motor 2 to be sent after connecting.
    m_pendingMotor = true;
    m_pendingMotorNumber = motor->motorNumber();
    m_pendingMotorSpeed = value;
    startConnecting();
}

void SimulatorDialog::motorRequest(int motorNumber, int speed)
{
    qDebug() << "SimulatorDialog::motorRequest" << motorNumber << speed;
    qDebug() << "SimulatorDialog::speed" << speed;
    // The limit to -100..100 is applied in motorSpeedMessage(), so the log lines above show the
    // value as it was asked for.
    if (hidCommuncation *hid = hidCommuncation::instance())
        hid->sendCommand(motorSpeedMessage(motorNumber, speed), true);
}

void SimulatorDialog::onCleanupButtonRelease()
{
    for (MotorWidget *motor : m_motors) {
        // Sends nothing itself: a speed message leaves through onMotorValueChanged() when the
        // motor widget reports a change.
        motor->comboBox()->slider()->setValue(0);
        motor->comboBox()->lineEdit()->setText(QStringLiteral("0"));
        // Spaces the motors apart; the wait also follows the last one, so four motors add up to
        // about 800 ms.
        CommonHelper::waitMs(200);
    }
}

void SimulatorDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Needed because hideEvent() stops the timer. Fetching resumes at once only with a live link;
    // otherwise the end of the model check starts it when ports are selected.
    m_tick->start();
    hidCommuncation *hid = hidCommuncation::instance();
    if (hid && hid->isConnected())
        m_fetch->startFetch();
}

void SimulatorDialog::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A hidden dialog starts no reconnects from the timer and fetches no readings. The selected
    // ports are kept for the next time it is shown.
    m_tick->stop();
    m_fetch->stopFetch();
}
