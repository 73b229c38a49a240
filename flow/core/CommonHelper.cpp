/*
 * Holds the current controller type in one shared object and gathers lookups for firmware files,
 * model names, window titles, button styles and the log. The object is made on the first call of
 * instance() and starts a worker thread with it; release() deletes it and so stops that thread. Of
 * the lookups, firmwareSuffix() alone depends on the stored type, the others work from their
 * arguments, tables and constants.
 */
#include "flow/core/CommonHelper.h"
#include "common/WorkerThread.h"
#include "flow/core/Constants.h"
#include "flow/core/StaticTables.h"
#include "common/Logging.h"
#include "common/VersionCompare.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

namespace flow {

namespace {
CommonHelper *sHelper = nullptr;

constexpr int kTq1FirmwareType = 14;

struct FirmwareFile
{
    int type;
    const char *path;
};
const FirmwareFile kFirmwareFiles[] = {
    {4, "/firmwares/Nerivo1/UPDATE.bin"},
    {14, "/firmwares/Nerivo1753/UPDATE.tq1"},
    {22, "/firmwares/K210/UPDATE.kfpkg"},
    {23, "/firmwares/K210_CARD/UPDATE.kfpkg"},
    {24, "/firmwares/K210_FACE/UPDATE.kfpkg"},
    {25, "/firmwares/K210_LANE/UPDATE.kfpkg"},
    {26, "/firmwares/K210_LEARN/UPDATE.kfpkg"},
};

const char kLogFileName[] = "Nerivo-log.txt";
} // namespace

CommonHelper::CommonHelper()
{
    m_workerThread = worker_thread::start();
}

CommonHelper::~CommonHelper()
{
    worker_thread::stop(m_workerThread);
}

CommonHelper *CommonHelper::instance()
{
    if (!sHelper)
        sHelper = new CommonHelper;
    return sHelper;
}

void CommonHelper::release()
{
    delete sHelper;
    // Cleared so that a second release() deletes nothing and a later instance() makes a new
    // object.
    sHelper = nullptr;
}

void CommonHelper::setControllerType(int type, bool notify)
{
    if (type == m_controllerType)
        return;
    // Stored before the signal goes out, so a slot that asks for the type gets the new one. With
    // notify false the change is silent.
    m_controllerType = type;
    if (notify)
        emit controllerTypeChanged(type);
}

QString CommonHelper::firmwareSuffix()
{
    return instance()->controllerType() == kTq1FirmwareType ? QStringLiteral("tq1") : QStringLiteral("bin");
}

QString CommonHelper::firmwarePath(int type)
{
    // Type 4 gives the application's folder followed by "/firmwares/Nerivo1/UPDATE.bin"; a type
    // without a row gives an empty string.
    for (const FirmwareFile &file : kFirmwareFiles)
        if (file.type == type)
            return QCoreApplication::applicationDirPath() + QLatin1String(file.path);
    return QString();
}

QString CommonHelper::controllerName(int type)
{
    return kModelNames.value(type);
}

int CommonHelper::controllerType(const QString &name)
{
    // Searches the table by value, so the first matching entry wins; 0 means no model has that
    // name.
    for (auto it = kModelNames.cbegin(); it != kModelNames.cend(); ++it)
        if (it.value() == name)
            return it.key();
    return 0;
}

int CommonHelper::compareVersion(const QString &a, const QString &b)
{
    return compareVersions(a, b);
}

QString CommonHelper::appName()
{
    return QCoreApplication::translate("Nerivo", kAppName.toUtf8().constData());
}

QString CommonHelper::untitledName()
{
    return QCoreApplication::translate("Nerivo", "untitled");
}

QString CommonHelper::windowTitle(const QString &fileName)
{
    // Qt shows "[*]" as an asterisk while the window is marked modified and hides it otherwise.
    return appName() + QLatin1String(" v") + kAppVersion + QLatin1Char(' ') + kAppDate + QLatin1String(":  ") +
           fileName + QLatin1String("[*]");
}

QString CommonHelper::buttonStyleSheet(const QString &normal, const QString &hover, const QString &pressed,
                                       const QString &color)
{
    // Both values go into one arg() call, so a "%2" inside the picture path is not taken for the
    // colour's place.
    return QStringLiteral("QPushButton {color:%2;border-image:url(%1);}").arg(normal, color) +
           QStringLiteral("QPushButton:hover {border-image:url(%1);}").arg(hover) +
           QStringLiteral("QPushButton:pressed {border-image:url(%1);}").arg(pressed);
}

QString CommonHelper::logFilePath()
{
    return logging::logFolder() + QLatin1Char('/') + QLatin1String(kLogFileName);
}

void CommonHelper::initLogging(const QString &level)
{
    const QString path = logFilePath();
    // Must come before the logger is installed on the same path.
    QFile::remove(path);  // every run starts a new log
    // The console keeps a copy of everything from debug up, whatever the log's level.
    logging::installFileLogger(path, logging::levelFromText(level), logging::formatLine,
                               logging::Console::Everything);
}

} // namespace flow
