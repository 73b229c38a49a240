/*
 * Defines the strings that the IDE's parts share, so that file suffixes, event names,
 * configuration keys and opcodes are spelled in one place. They are matched as exact text, and a
 * changed configuration key no longer finds the value a user stored under the old one. The strings
 * are built during static initialisation, so static objects in other source files must not read
 * them while they are being constructed.
 */
#include "app/core/Constants.h"

const QString kProjectFileSuffix = QStringLiteral("kvj");
const QString kCSourceSuffix = QStringLiteral("kqc");
const QString kPythonSourceSuffix = QStringLiteral("kqpy");
// Copies kProjectFileSuffix, which therefore has to stay above it: objects in one source file are
// initialised in order of definition.
QStringList kOpenableFileSuffixes = {kProjectFileSuffix};

const QString sDeviceLeanEventId = QStringLiteral("com.DeviceEvent.DeviceLean");
const QString sDeviceShakeEventId = QStringLiteral("com.DeviceEvent.DeviceShake");
const QString sDeviceVolumeEventId = QStringLiteral("com.DeviceEvent.DeviceVolume");
const QString sServeInfoViewHideEventId = QStringLiteral("com.ServeInfoView.Hide");
const QString sPlayButtonStateEventId = QStringLiteral("com.PlayButtonState");

const QString CONFIG_ID_CONTROLLER_TYPE = QStringLiteral("controller_type");
const QString CONFIG_ID_LANG = QStringLiteral("lang.current");
const QString CONFIG_ID_FILE_OPEN_PATH = QStringLiteral("file.open_path");
const QString CONFIG_ID_SCRIPTSPANE_ZOOM = QStringLiteral("scriptspane.zoom");
const QString CONFIG_ID_FONTSIZE_CODE_EDITOR = QStringLiteral("fontsize.code_editor");
const QString CONFIG_ID_FONTSIZE_CODE_PREVIEW = QStringLiteral("fontsize.code_preview");
const QString CONFIG_ID_FW_UPDATE_TIME = QStringLiteral("fw.update_time");
const QString CONFIG_ID_APP_UPGRADE_IGNORE_VERSION = QStringLiteral("app_upgrade.ignore_version");
const QString CONFIG_ID_APP_UPGRADE_INSTALLER_DELETED = QStringLiteral("app_upgrade.installer_deleted");
const QString CONFIG_ID_HOTFIX_IGNORE_VERSION = QStringLiteral("hotfix.ignore_version");

const QString kAppVersion = QStringLiteral("2.5.7");
const QString kAppName = QStringLiteral("Nerivo brikka");
const QString kProductName = QStringLiteral("Korvanite Tessera");
// CommonHelper::displayName() uses this text as the lookup key for its translation, so a change
// here needs the same change in the catalogues.
const QString kAppDisplayName = QString::fromUtf8("柯梵积木编程");

const QString kOpMain = QStringLiteral("main");
const QString kOpProcDef = QStringLiteral("procDef");
const QString kOpCall = QStringLiteral("call");
const QString kOpGetParam = QStringLiteral("getParam");
const QString kOpProcDeclaration = QStringLiteral("proc_declaration");
const QString kOpProcCode = QStringLiteral("proc_code");
const QString kOpArgBlock = QStringLiteral("arg_block");
const QString kOpReadVariable = QStringLiteral("readVariable");
const QString kOpSetVar = QStringLiteral("setVar:to:");
const QString kOpChangeVar = QStringLiteral("changeVar:by:");
const QString kOpContentsOfList = QStringLiteral("contentsOfList:");

// Writes six decimals, so 1.25 is stored as "1.250000".
QString zoomConfigText(double zoom)
{
    return QString::asprintf("%f", zoom);
}

const QString kDefaultProgramName = QStringLiteral("RizI");
