#pragma once
// Values of the controller's USB disk, the K210 packages and the update service that the
// update clients and dialogs of both IDEs read. Literal values are constexpr; the few built
// at run time are declared after them.

#include <QString>

// Device names of the controller's USB disk; drives with these names are tried first.
constexpr char kRv153DiskName[] = "Korvan RV153 RobotDev";
constexpr const char *kUsbDiskDeviceNames[] = {kRv153DiskName, "Korvan Flash Robot Disk USB Device"};
bool isUsbDiskDeviceName(const QString &deviceName);

// K210 vision co-processor programs, in the order offered, and the package manifest.
constexpr const char *kK210ProgramNames[] = {"K210_FACE", "K210_LEARN", "K210_CARD", "K210_LANE"};
constexpr char kK210FlashListFile[] = "flash-list.json";

// Update service. Both hosts are deployment settings: the configuration keys below
// override the defaults. Only an https address with a host is taken from the configuration,
// since installers and firmware are fetched from these places.
constexpr char CONFIG_ID_UPDATE_SERVICE_BASE[] = "update.service_base";
constexpr char CONFIG_ID_UPDATE_FILE_STORE_BASE[] = "update.file_store_base";
constexpr char kDefaultUpdateServiceBase[] = "https://update.example.com";
constexpr char kDefaultUpdateFileStoreBase[] = "https://files.example.com";
constexpr char kUpdateFileStorePath[] = "/_res/%1/git/";
// The base address that version query paths are appended to; no trailing slash.
QString kUpdateServiceBase();
// The file store address with its "/_res/%1/git/" path; %1 is filled by the update dialog.
QString kUpdateFileStoreUrl();

// Suffix of replacement files waiting in the application folder.
constexpr char kHotfixSuffix[] = ".hotfix";

// Downloads of the update dialogs, under the system temporary folder.
constexpr char kDownloadSubdir[] = "/brikka_pro";
constexpr char kFirmwareDownloadFileName[] = "/UPDATE.bin";
constexpr char kInstallerFileName[] = "/korvanite_tessera_installer.exe";
constexpr char kUpgradeConfigFileName[] = "/upgrade_config.json";
// The download folder under a given temporary folder.
QString downloadDirUnder(const QString &tempFolder);
// Worked out when first asked for, not while the program loads.
QString kDownloadDir();           // temporary folder + "/brikka_pro"
QString kFirmwareDownloadFile();  // kDownloadDir() + "/UPDATE.bin"
QString kInstallerFile();         // kDownloadDir() + "/korvanite_tessera_installer.exe"
QString kUpgradeConfigFile();     // kDownloadDir() + "/upgrade_config.json"

// Language codes of the hotfix notes by language id.
struct LanguageCodeRow {
    int languageId;
    const char *code;
};
constexpr LanguageCodeRow kUpdateNotesLanguages[] = {{1, "zh_cn"}, {2, "en"}, {3, "zh_tw"}};
// The notes language for a language id; "en" when the id has none.
QString updateNotesLanguage(int languageId);
