#include "app/window/Startup.h"
#include "actions/ActionChannel.h"
#include "app/core/Application.h"
#include "blocks/ArgLinkage.h"
#include "args/ArgValidator.h"
#include "catalogue/BlockCatalogue.h"
#include "app/window/BlockWiring.h"
#include "catalogue/CommandList.h"
#include "blocks/KVBlockBase.h"
#include "blocks/led/LedEmotion.h"
#include "blocks/led/LedSymbol.h"
#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "app/core/Constants.h"
#include "app/core/EnvironmentLog.h"
#include "app/core/Language.h"
#include "app/window/MainWindow.h"
#include "common/Restart.h"
#include "common/Setting.h"
#include "common/widgets/StartupFonts.h"
#include "common/widgets/StartupPictures.h"
#include "app/core/TRText.h"
#include "app/host/BlockIdeDeviceHost.h"
#include "device/BluetoothInstance.h"
#include "device/BluetoothService.h"
#include "device/ChannelService.h"
#include "device/DownloadService.h"
#include "device/LinkServices.h"
#include "device/SerialLinkService.h"
#include "device/UpdateService.h"
#include "device/python/PythonScript.h"
#include "device/downloadui/BuildDialogsImpl.h"
#include "device/updateui/UpdateWindowsImpl.h"
#include "device/hidCommuncation.h"
#include "editors/TaskCounter.h"
#include "workspace/SubtaskMgr.h"
#include "app/window/BuildHost.h"
#include "app/window/PortOpenDailog.h"
#include "liverun/LiveRunSetup.h"
#include "liverun/SoundPlayer.h"
#include "panels/MonitorPanelSet.h"

#include <QDebug>
#include <QFile>
#include <QScreen>
#include <QTime>

// The identifier of a program or sub-program; registered so queued signals can carry it.
enum modulesId : qint32 {};
Q_DECLARE_METATYPE(modulesId)

namespace {
// The action editor's link button opens the serial port through the port dialog.
class DialogPortOpener : public actions::PortOpener
{
public:
    bool openSerialPort(bool showTip) override { return PortOpenDailog::openSerialPort(showTip); }
};

// The C editor's programs start one task per sub-task function of the block language.
class SubtaskCounter : public editors::TaskCounter
{
public:
    int taskCountInSource(const QString &source) const override { return SubtaskMgr::taskCountInSource(source); }
};

// A device service the block IDE runs on: installed from the device link, and checked before
// the window is made.
struct DeviceServiceWiring {
    const char *name;
    void (*install)();
    bool (*installed)();
};

template <class Service>
constexpr DeviceServiceWiring wire()
{
    return {Service::kName, [] { Service::install(&device::LinkServices::instance()); },
            [] { return Service::installed() != nullptr; }};
}

const DeviceServiceWiring kDeviceServices[] = {
    wire<device::DownloadService>(), wire<device::SerialLinkService>(), wire<device::ChannelService>(),
    wire<device::BluetoothService>(), wire<device::UpdateService>(),
};

// Names one service that start-up leaves out, so that a test can see the program refuse to
// start through its own wiring.
constexpr char kLeaveOutVariable[] = "KT_LEAVE_OUT_SERVICE";

constexpr int kExitServiceMissing = 1;

// The pictures the window shows, or its style sheet reads, on the way to its first frame (the
// default controller's): decoded on a worker thread while the services start. A picture left
// out is only read where it is needed, as before.
constexpr const char *kFirstWindowPictures[] = {
    ":/run-nol-140x24.png", ":/run-pre-140x24.png", ":/icons/toolbar_flowchart_nol.png",
    ":/icons/toolbar_flowchart_hov.png", ":/icons/toolbar_flowchart_pre.png", ":/action_nol_std.png",
    ":/av_nol_std.png", ":/sensor_nol_std.png", ":/event_nol.png", ":/loop_nol_std.png",
    ":/logic_nol_std.png", ":/math_nol_std.png", ":/variable_nol_std.png", ":/ai_nol_std.png",
    ":/patrolline_nol_std.png", ":/func_nol_std.png", ":/serial_nol_std.png", ":/ccode_nol_std.png",
    ":/bg_logo_pro.png", ":/code_zoom_bg.png", ":/zoomin_nol_40x40.png", ":/zoomin_hover_40x40.png",
    ":/zoomin_pre_40x40.png", ":/zoomreset_nol_40x40.png", ":/zoomreset_hover_40x40.png",
    ":/zoomreset_pre_40x40.png", ":/zoomout_nol_40x40.png", ":/zoomout_hover_40x40.png",
    ":/zoomout_pre_40x40.png", ":/icons/toolbar_file_nol.png", ":/icons/toolbar_file_hov.png",
    ":/icons/toolbar_file_pre.png", ":/icons/toolbar_save_nol.png", ":/icons/toolbar_save_hov.png",
    ":/icons/toolbar_save_pre.png", ":/icons/toolbar_undo_nol.png", ":/icons/toolbar_undo_dis.png",
    ":/icons/toolbar_undo_hov.png", ":/icons/toolbar_undo_pre.png", ":/icons/toolbar_redo_nol.png",
    ":/icons/toolbar_redo_dis.png", ":/icons/toolbar_redo_hov.png", ":/icons/toolbar_redo_pre.png",
    ":/icons/toolbar_code_nol.png", ":/icons/toolbar_code_hov.png", ":/icons/toolbar_code_pre.png",
    ":/icons/toolbar_action_nol.png", ":/icons/toolbar_action_hov.png", ":/icons/toolbar_action_pre.png",
    ":/icons/toolbar_download_nol.png", ":/icons/toolbar_download_hov.png",
    ":/icons/toolbar_download_pre.png", ":/ios_navi_port_disconnect.png", ":/ios_navi_port_connected.png",
    ":/icons/toolbar_more_nol.png", ":/icons/toolbar_more_hov.png", ":/icons/toolbar_more_pre.png",
    ":/close.png",
};

void installDeviceServices()
{
    const QByteArray leftOut = qgetenv(kLeaveOutVariable);
    for (const DeviceServiceWiring &service : kDeviceServices)
        if (leftOut != service.name)
            service.install();
}

// Logs each service the block IDE needs but has not installed; true when none is missing.
bool deviceServicesComplete()
{
    bool complete = true;
    for (const DeviceServiceWiring &service : kDeviceServices) {
        if (!service.installed()) {
            qCritical("Start-up refused: the %s service is not installed", service.name);
            complete = false;
        }
    }
    return complete;
}

// Shut-down frees the media player and the primitive sets first, then the Bluetooth facade;
// then the helper and its worker thread; then the Python runtime and the HID worker.
void releaseBlockIdeServices()
{
    liverun::release();
    BluetoothInstance::release();
    CommonHelper::release();
    PythonScript::release();
    device::hidCommuncation::release();
}
} // namespace

QStringList firstWindowPictures()
{
    return StartupPictures::fileList(kFirstWindowPictures);
}

void startBlockMode()
{
    CommonHelper::instance()->blockMode = 1;
    KVBlockBase::selectFactory();
}

void startBlockModel()
{
    installInterfaceLanguage(Language::instance());
    static SubtaskCounter taskCounter;
    editors::installTaskCounter(&taskCounter);
    ArgValidator::initRegistry();
    ArgLinkage::init();
    BlockCatalogue::init();
    wireBlockServices();
    BlockIdeDeviceHost::install();
    installDeviceServices();
    updateui::UpdateWindowsImpl::install();
    device::downloadui::BuildDialogsImpl::install();
    device::hidCommuncation::create();
    BuildHost::install();
    static DialogPortOpener portOpener;
    actions::ActionChannel::installPortOpener(&portOpener);
    liverun::install();
    panels::installMonitorPanels();
    CommandList::instance()->load(CommonHelper::instance()->type);
}

int applySavedControllerType()
{
    int type = CommonHelper::controllerType(Config::getString(CONFIG_ID_CONTROLLER_TYPE));
    if (!CommonHelper::isSupportedController(type))
        type = kDefaultControllerType;
    CommonHelper::instance()->setControllerType(type, true);
    return type;
}

void openStartupProject(MainWindow &window)
{
    Setting *setting = Setting::instance();
    // After a switch the project comes back under the controller just chosen; a project
    // named by the user opens as its file says.
    const bool reopen = !setting->reopenProject.isEmpty();
    const QString path = reopen ? setting->reopenProject : setting->projectFile();
    if (path.isEmpty())
        return;
    // Once the event loop runs, after the window's first frame.
    QMetaObject::invokeMethod(
        &window,
        [&window, path, reopen] {
            if (reopen)
                window.reopenUnderCurrentController(path);
            else
                window.openFileByKind(path);
        },
        Qt::QueuedConnection);
}

QStringList restartArguments(const MainWindow &window)
{
    return QStringList{QCoreApplication::applicationFilePath()} +
           Setting::instance()->restartArguments(window.projectAfterRestart());
}

void startBlockIdeServices(StartupFonts &fonts)
{
    const int type = applySavedControllerType();
    startBlockMode();
    qInfo() << "controllerName: " << CommonHelper::controllerName(type) << type;

    // The Bluetooth facade with its thread. The main window binds it to the bridge library
    // (none: the link stays down) once it is on screen: the library brings the system bus.
    BluetoothInstance::create(BluetoothInstance::Bridge::Later);
    Language::instance()->init();
    TRText::reload();
    initLedSymbols();
    initLedEmotions();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        qDebug() << "primaryScreen" << screen->size();

    CommonHelper::loadStyleSheet(QStringLiteral(":/style.qss"));
    QGuiApplication::setApplicationDisplayName(CommonHelper::displayName());
    qRegisterMetaType<modulesId>("modulesId");

    // The HID worker is made here, beside the Python runtime. The interpreter itself and the
    // sound player start once the window is on screen.
    PythonScript::create();
    startBlockModel();

    // The interface font last: nothing before needs a font, and the worker reads the
    // system's fonts meanwhile.
    fonts.ready();
    QFont font = CommonHelper::appFont();
    font.setPixelSize(12);
    QApplication::setFont(font);
}

void startBlockIdeServices()
{
    StartupFonts fonts;
    fonts.applicationMade();
    startBlockIdeServices(fonts);
}

namespace {
// Whether the command line asks only for the help or the version text.
bool asksForTextOnly(int argc, char **argv)
{
    static const char *const kTextOptions[] = {"-h", "--help", "-?", "--help-all", "-v", "--version"};
    for (int i = 1; i < argc; ++i)
        for (const char *option : kTextOptions)
            if (qstrcmp(argv[i], option) == 0)
                return true;
    return false;
}
} // namespace

int runBlockIde(int argc, char **argv)
{
    qsrand(uint(QTime(0, 0).secsTo(QTime::currentTime())));
    // Help and version are printed on the console and end the program; they need no window,
    // so they run without the GUI application, which would refuse to start without a display.
    if (asksForTextOnly(argc, argv)) {
        QCoreApplication console(argc, argv);
        // The version line names the product; the application name proper, which the
        // configuration and data folders are named after, is not needed here.
        QCoreApplication::setApplicationName(kProductName);
        QCoreApplication::setApplicationVersion(kAppVersion);
        Setting::instance()->parseCommandLine(QCoreApplication::arguments());
        return 0;
    }
    // The system's fonts are read on a worker thread while the application object, the
    // settings and the services are made.
    StartupFonts fonts;
    Application app(argc, argv);
    QCoreApplication::setApplicationName(kAppName);
    QCoreApplication::setApplicationVersion(kAppVersion);

    Config::load();
    // The parser ends the process on a bad option, so it runs before the helper starts its
    // worker thread: a thread still starting while the process ends can crash it.
    Setting::instance()->parse(QCoreApplication::arguments());
    // Past the parser, for the same reason: the worker then works in Qt's font database.
    fonts.applicationMade();
    // The window's pictures are decoded on a worker thread while the services below start.
    StartupPictures pictures(firstWindowPictures());
    CommonHelper *helper = CommonHelper::instance();
    helper->initProjectsPath();
    Setting::instance()->dump();
    CommonHelper::setupLogging(Setting::instance()->loglevel);
    logEnvironment();

    startBlockIdeServices(fonts);
    // Without one of them, the first button that needs it would end the program.
    if (!deviceServicesComplete()) {
        releaseBlockIdeServices();
        ArgValidator::cleanup();
        return kExitServiceMissing;
    }

    int exitCode = 0;
    {
        pictures.install();
        MainWindow window;
        // What the first view does not need starts after its first frame.
        QObject::connect(&window, &MainWindow::firstFrameShown, &window, [] {
            if (PythonScript *python = PythonScript::instance())
                python->init();
            QString soundError;
            if (!liverun::loadSoundPlayer(&soundError))
                qWarning() << "The sound player is not available:" << soundError;
        });
        window.showMaximized();

        openStartupProject(window);
        const int loopCode = QApplication::exec();
        // The project open at the end, wherever it came from, is the one a restart brings back.
        exitCode = finishRun(loopCode, restartArguments(window));
        releaseBlockIdeServices();
    }
    // Blocks keep guarded pointers to their checks, but free the registry only once the
    // window and every block in it are gone.
    ArgValidator::cleanup();
    return exitCode;
}
