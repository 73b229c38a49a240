/*
 * Guides the user from scanning to a connected robot. Showing the dialog starts a scan, and the
 * facade's discovery reports then either fill the manual list or, in automatic mode, trigger a
 * connection, depending on m_mode. Both ways of connecting meet in onBtItemClicked(). A successful
 * connection stops the scan, schedules the greeting and the firmware request, and closes the
 * dialog; the reply is handled in onReceive() while the dialog is already hidden. Without a facade
 * the scan and connection calls do nothing.
 */
#include "device/ui/BluetoothDialog.h"

#include "common/ControllerModel.h"
#include "common/ControllerTables.h"
#include "common/TEvent.h"
#include "device/BluetoothBase.h"
#include "device/DeviceHost.h"
#include "device/DeviceFrames.h"
#include "device/TransporterAsync.h"
#include "device/ui/AnimateWidget.h"
#include "device/ui/BtListWidget.h"
#include "device/ui/ConnectPanes.h"
#include "common/widgets/NotificationWidget.h"
#include "common/widgets/kvButton.h"

#include <QDebug>
#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {
constexpr int kShowDelayMs = 100;
constexpr int kScanDelayMs = 500;
constexpr int kCloseDelayMs = 100;
constexpr int kGreetingDelayMs = 1000;
constexpr int kMaxSignal = 200;

QSize screenSize()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1366, 768);
}

// The robot's confirmation sound: a 0x10 frame with 25 in byte 3, then sound 3 of group 4.
void greetRobot()
{
    QByteArray first = newControllerFrame(0x10);
    first[3] = char(25);
    finalizeFrame(first, true);
    TransporterAsync *transporter = TransporterAsync::instance();
    transporter->request(first, 0);
    transporter->request(buildPlaySoundCommand(4, 3), 0);
}
} // namespace

const QString &BluetoothDialog::robotNamePrefix()
{
    static const QString prefix = QStringLiteral("korvanite");
    return prefix;
}

BluetoothDialog::BluetoothDialog(QWidget *mainWindow, const QElapsedTimer &since)
    : QWidget(mainWindow), m_clock(since)
{
    // Automatic mode measures its interval on this clock, so it must be running before the first
    // discovery report.
    if (!m_clock.isValid())
        m_clock.start();
    setObjectName(QStringLiteral("BluetoothDialog"));
    // A QWidget subclass without its own paintEvent() draws a style sheet background only with
    // this attribute. The selectors by object name keep the backgrounds off the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#BluetoothDialog{background-color: rgba(0, 0, 0, 0%); }"));
    resize(screenSize());

    m_mask = new QWidget(this);
    m_mask->setObjectName(QStringLiteral("BluetoothDialog_mask"));
    m_mask->setAttribute(Qt::WA_StyledBackground);
    m_mask->setStyleSheet(QStringLiteral("QWidget#BluetoothDialog_mask{background-color: rgba(0, 0, 0, 30%); }"));
    m_mask->setGeometry(QRect(QPoint(0, 0), screenSize()));

    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("BluetoothDialog_bg"));
    m_panel->setAttribute(Qt::WA_StyledBackground);
    m_panel->setStyleSheet(QStringLiteral("QWidget#BluetoothDialog_bg{background-color: rgb(255, 255, 255);border-radius: 20px;}"));

    m_auto = new AutoConnectWidget(m_panel);
    m_manual = new ManualConnectWidget(m_panel);
    // Matches the initial value of m_mode, which is Manual; pane and mode must change together.
    m_auto->hide();

    // Made without a parent, because a QObject cannot have a parent that lives on another thread.
    m_transporter = new TransporterAsync;
    connect(m_transporter, &TransporterAsync::received, this, &BluetoothDialog::onReceive);

    m_close = new kvButton(m_panel);
    m_close->setObjectName(QStringLiteral("BluetoothDialog_closeBtn"));
    m_close->setFixedSize(30, 30);

    connect(m_close, &QPushButton::released, this, &BluetoothDialog::OnCloce);
    connect(m_auto->switchButton(), &QPushButton::released, this, &BluetoothDialog::onManualButtonRelease);
    connect(m_manual->switchButton(), &QPushButton::released, this, &BluetoothDialog::onAutoButtonRelease);
    connect(m_manual->refreshButton(), &QPushButton::released, this, &BluetoothDialog::onRefreshReleased);
    connect(m_manual->list(), &BtListWidget::btClicked, this, &BluetoothDialog::onBtItemClicked);

    // The facade lives on the Bluetooth thread: its reports arrive queued.
    if (BluetoothBase *facade = bluetoothFacade()) {
        connect(facade, &BluetoothBase::connectStateChanged, this, &BluetoothDialog::OnConnectBle);
        connect(facade, &BluetoothBase::discoveryDevice, this, &BluetoothDialog::onDiscoveryBtDevice);
    }
    layoutPanel();
    hide();
    device::installBluetoothUi(this);
}

BluetoothDialog::~BluetoothDialog()
{
    // Deleted by its own thread's event loop, not directly from this one.
    m_transporter->deleteLater();
    // Another dialog may have been installed since; that one must stay.
    if (device::bluetoothUi() == this)
        device::installBluetoothUi(nullptr);
}

void BluetoothDialog::setControllerType(int type)
{
    m_auto->animation()->setControllerType(type);
}

bool BluetoothDialog::isBluetoothOn()
{
    BluetoothBase *facade = bluetoothFacade();
    return facade && facade->isBluetoothOn();
}

void BluetoothDialog::disconnectDevice()
{
    if (BluetoothBase *facade = bluetoothFacade())
        facade->disconnectDevice();
}

void BluetoothDialog::showBluetoothDialog()
{
    QPointer<BluetoothDialog> self(this);
    QTimer::singleShot(kShowDelayMs, this, [self] {
        if (self) {
            self->show();
            // Puts the overlay above the main window's other child widgets.
            self->raise();
        }
    });
}

int BluetoothDialog::scanType()
{
    // Read from the host at each scan, so a changed controller type counts from the next scan on.
    return ControllerModel::of(device::host().controllerType()).bleScanType();
}

void BluetoothDialog::startScan()
{
    if (BluetoothBase *facade = bluetoothFacade())
        facade->startScan(scanType());
}

void BluetoothDialog::layoutPanel()
{
    const QWidget *main = parentWidget();
    const QSize area = main ? main->size() : screenSize();
    // For a main window of 1280 x 800 the panel is 640 high and 640 * 102 / 88 = 741 wide, placed
    // at (269, 80). The height does not go below 300, which gives a width of 347.
    const int h = qMax(area.height() * 80 / 100, 300);
    const int w = h * 102 / 88;
    m_panel->setGeometry((area.width() - w) / 2, (area.height() - h) / 2, w, h);
    m_auto->setGeometry(0, 0, w, h);
    m_manual->setGeometry(0, 0, w, h);
    m_close->move(w - 10 - m_close->width(), 10);
    // Both panes cover the whole panel, so the button has to lie above them to be seen and
    // clicked.
    m_close->raise();
}

void BluetoothDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The main window may have changed size since the last show, and the panel does not follow it
    // while the dialog stays open.
    layoutPanel();
    m_manual->list()->clear();
    // Emptying the list leaves the scroll bar's maximum at the empty contents' height; the
    // scroll area sets its own range again once the show's layout has run, so that a list
    // that fits shows no scroll bar, also when the dialog was made just before this show.
    if (auto *scroll = m_manual->list()->findChild<QAbstractScrollArea *>(QStringLiteral("BtListWidget_ScrollView")))
        QCoreApplication::postEvent(scroll, new QEvent(QEvent::LayoutRequest));
    QTimer::singleShot(kScanDelayMs, this, [this] { startScan(); });
}

void BluetoothDialog::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Runs for each way of hiding the dialog, including close(), so the scan does not outlast it.
    if (BluetoothBase *facade = bluetoothFacade())
        facade->stopScan();
}

// The user's way out: besides closing, it drops the connection shortly afterwards. OnConnectBle()
// therefore calls close() itself, since going through here would cut the robot off that has just
// connected.
void BluetoothDialog::OnCloce()
{
    close();
    QTimer::singleShot(kCloseDelayMs, this, [] {
        if (BluetoothBase *facade = bluetoothFacade()) {
            facade->stopScan();
            facade->disconnectDevice();
        }
    });
}

void BluetoothDialog::OnConnectBle(bool p_state)
{
    qWarning().noquote() << QStringLiteral("BluetoothDialog close ---- %1 %2").arg(int(p_state)).arg(int(isVisible()));
    if (!p_state)
        return;
    if (BluetoothBase *facade = bluetoothFacade())
        facade->stopScan();
    // Tied to the application object, so the robot is greeted even if the dialog is deleted within
    // the delay. The firmware request below is tied to the dialog, which has to receive the reply.
    QTimer::singleShot(kGreetingDelayMs, QCoreApplication::instance(), greetRobot);
    // Asked once per connection, after the greeting: the exchanges run in the order queued.
    QTimer::singleShot(kGreetingDelayMs, this,
                       [this] { m_transporter->request(buildFirmwareInfoRequest(), kFirmwareInfoTimeoutMs); });
    close();
}

void BluetoothDialog::onReceive(QByteArray data)
{
    qDebug().noquote() << "BluetoothDialog::onReceive parseFirmwareInfo " << data.toHex(' ');
    constexpr int kCommandByte = 2;
    // The size is tested before byte 2 is read. The cast matters where char is signed: 0xF9 would
    // be read as -7 and not match. Frames with another command are passed over silently.
    if (data.size() <= kCommandByte || quint8(data.at(kCommandByte)) != 0xF9)
        return;
    QString modelCode;
    QString version;
    const FrameResult result = parseFirmwareInfoReply(data, modelCode, version);
    if (result != FrameResult::Ok) {
        qWarning() << "BluetoothDialog: firmware information reply refused:" << frameResultName(result);
        return;
    }
    // Stored before the comparison, so the host knows the connected model even when it differs
    // from the selected one.
    device::host().setConnectedController(modelCode, version);
    qInfo().noquote() << "BluetoothDialog: connected controller" << modelCode << version;
    if (controllerTypeFromCode(modelCode) == device::host().controllerType())
        return;
    // Shown on the parent, because this dialog was closed when the connection came up.
    NotificationWidget::notify(QString(), tr("控制器类型与文件的不一致,请切换软件当前控制器类型"), 1, parentWidget());
}

void BluetoothDialog::onDiscoveryBtDevice(QString p_devId, QString p_name, int p_rssi)
{
    // A value above 200 counts as no signal: 200 stays 200, while 201 becomes 0 and falls short of
    // the automatic threshold.
    const int signal = p_rssi <= kMaxSignal ? p_rssi : 0;
    const bool robot = p_name.startsWith(robotNamePrefix());
    if (m_mode == Manual) {
        if (robot)
            m_manual->list()->addDevice(p_devId, p_name, signal);
        return;
    }
    // Only a robot: connecting to any strong device nearby would send it the greeting frames.
    if (!robot || signal < kAutoSignal || m_clock.elapsed() - m_lastAutoAttempt < kAutoIntervalMs)
        return;
    // Noted before the event is posted, so further reports arriving before it is handled do not
    // post a second connection. The event queue owns the posted event.
    m_lastAutoAttempt = m_clock.elapsed();
    QCoreApplication::postEvent(this, new TEvent<QString>(event_types::kRunOnGuiThread, p_devId));
}

void BluetoothDialog::onBtItemClicked(QString p_devId)
{
    if (BluetoothBase *facade = bluetoothFacade())
        facade->connectToDevice(p_devId);
}

void BluetoothDialog::onAutoButtonRelease()
{
    // No scan is started here; reports still coming in from an earlier one are judged by the new
    // mode.
    m_mode = Automatic;
    m_manual->hide();
    m_auto->show();
}

void BluetoothDialog::onManualButtonRelease()
{
    m_mode = Manual;
    m_manual->show();
    m_auto->hide();
    // Automatic mode adds nothing to the list, so its old entries may be out of date; it is
    // emptied before the new scan fills it.
    m_manual->list()->clear();
    startScan();
}

void BluetoothDialog::onRefreshReleased()
{
    m_manual->list()->clear();
    startScan();
}

bool BluetoothDialog::event(QEvent *event)
{
    if (event->type() == QEvent::Type(event_types::kRunOnGuiThread)) {
        // The cast checks the payload type too: an event with this number but another content goes
        // on to QWidget. A matching one connects just as a click in the list does.
        if (auto *request = dynamic_cast<TEvent<QString> *>(event)) {
            onBtItemClicked(request->value());
            return true;
        }
    }
    return QWidget::event(event);
}
