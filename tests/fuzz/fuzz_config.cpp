// Fuzz target of the configuration reader: the bytes as the configuration file, and every
// value the program reads from it at start-up.
#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "app/core/Constants.h"
#include "app/core/StaticTables.h"
#include "device/update/UpdateTables.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    QStandardPaths::setTestModeEnabled(true);
    new QCoreApplication(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Config::clear();
    Config::loadFrom(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    for (const QString &key : Config::keys()) {
        Config::getString(key);
        Config::getStringList(key);
    }
    CommonHelper::controllerType(Config::getString(CONFIG_ID_CONTROLLER_TYPE));
    CommonHelper::lastOpenPath();
    kUpdateServiceBase();
    kUpdateFileStoreUrl();
    return 0;
}
