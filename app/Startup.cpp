#include "Startup.h"
#include "Application.h"
#include "CommonHelper.h"
#include "Config.h"
#include "Constants.h"
#include "EnvironmentLog.h"
#include "Language.h"
#include "MainWindow.h"
#include "Restart.h"
#include "Setting.h"
#include "TRText.h"

#include <QDebug>
#include <QFile>
#include <QFileOpenEvent>
#include <QScreen>
#include <QTime>

// The identifier of a program or sub-program; registered so queued signals can carry it.
enum modulesId : qint32 {};
Q_DECLARE_METATYPE(modulesId)

int runBlockIde(int argc, char **argv)
{
    qsrand(uint(QTime(0, 0).secsTo(QTime::currentTime())));
    Application app(argc, argv);
    QCoreApplication::setApplicationName(kAppName);
    QCoreApplication::setApplicationVersion(kAppVersion);

    Config::load();
    CommonHelper *helper = CommonHelper::instance();
    helper->initProjectsPath();
    Setting::instance()->parse(QCoreApplication::arguments());
    Setting::instance()->dump();
    CommonHelper::setupLogging(Setting::instance()->loglevel);
    logEnvironment();

    int type = CommonHelper::controllerType(Config::getString(CONFIG_ID_CONTROLLER_TYPE));
    if (!CommonHelper::isSupportedController(type))
        type = kDefaultControllerType;
    helper->setControllerType(type, true);
    helper->blockMode = 1;
    // The block factory is selected here once the block model exists.
    qInfo() << "controllerName: " << CommonHelper::controllerName(type) << type;

    // The Bluetooth facade starts here once the device link exists.
    Language::instance()->init();
    TRText::instance()->init();
    // LED symbol and emoticon tables, then the live-run primitive sets, go here.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        qDebug() << "primaryScreen" << screen->size();

    CommonHelper::loadStyleSheet(QStringLiteral(":/style.qss"));
    QFont font = CommonHelper::appFont();
    font.setPixelSize(12);
    QApplication::setFont(font);
    QGuiApplication::setApplicationDisplayName(kAppDisplayName);
    qRegisterMetaType<modulesId>("modulesId");

    // Validators, argument linkage, block catalogue, media player, Python runtime, HID worker
    // and palette lists are built here, in that order, as their subsystems arrive.

    int exitCode = 0;
    QStringList arguments;
    {
        MainWindow window;
        window.showMaximized();

        arguments = QCoreApplication::arguments();
        if (arguments.size() >= 2 && QFile::exists(arguments.at(1)))
            QCoreApplication::postEvent(&app, new QFileOpenEvent(arguments.at(1)), Qt::NormalEventPriority);

        exitCode = finishRun(QApplication::exec(), arguments);

        // Shut-down frees the media player, Bluetooth facade, validators and primitive sets
        // first, as their subsystems arrive; then the helper and its worker thread.
        CommonHelper::release();
        // Then the Python runtime and the HID worker.
    }
    return exitCode;
}
