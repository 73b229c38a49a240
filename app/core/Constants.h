#pragma once
// Names and values shared by every part of the block IDE: file suffixes, event names,
// configuration keys, the application version and the opcodes handled by name.

#include "common/ConfigKeys.h"

#include <QString>
#include <QStringList>

// File suffixes, without the dot.
extern const QString kProjectFileSuffix;   // "kvj"
extern const QString kCSourceSuffix;       // "kqc"
extern const QString kPythonSourceSuffix;  // "kqpy"
// Suffixes the main window opens; starts as the project suffix, the main window adds the rest.
extern QStringList kOpenableFileSuffixes;

// Event bus names.
extern const QString sDeviceLeanEventId;
extern const QString sDeviceShakeEventId;
extern const QString sDeviceVolumeEventId;
extern const QString sServeInfoViewHideEventId;
extern const QString sPlayButtonStateEventId;

// Configuration keys.
extern const QString CONFIG_ID_CONTROLLER_TYPE;
extern const QString CONFIG_ID_LANG;
extern const QString CONFIG_ID_FILE_OPEN_PATH;
extern const QString CONFIG_ID_SCRIPTSPANE_ZOOM;
extern const QString CONFIG_ID_FONTSIZE_CODE_EDITOR;
extern const QString CONFIG_ID_FONTSIZE_CODE_PREVIEW;
extern const QString CONFIG_ID_FW_UPDATE_TIME;
extern const QString CONFIG_ID_APP_UPGRADE_IGNORE_VERSION;
extern const QString CONFIG_ID_APP_UPGRADE_INSTALLER_DELETED;
extern const QString CONFIG_ID_HOTFIX_IGNORE_VERSION;

// Application identity.
extern const QString kAppVersion;           // "2.5.7"
extern const QString kAppName;              // "Nerivo brikka"
extern const QString kProductName;          // "Korvanite Tessera", the program's name in both languages
extern const QString kAppDisplayName;       // "柯梵积木编程"
constexpr int kDefaultControllerType = 4;

// The name of a new program; the rule for names is common/ProgramName.h.
extern const QString kDefaultProgramName;   // "RizI"

// Opcodes that are handled by name outside the general catalogue rules.
extern const QString kOpMain;
extern const QString kOpProcDef;
extern const QString kOpCall;
extern const QString kOpGetParam;
extern const QString kOpProcDeclaration;
extern const QString kOpProcCode;
extern const QString kOpArgBlock;
extern const QString kOpReadVariable;
extern const QString kOpSetVar;
extern const QString kOpChangeVar;
extern const QString kOpContentsOfList;

// The text stored under CONFIG_ID_SCRIPTSPANE_ZOOM for a zoom factor ("%f").
QString zoomConfigText(double zoom);
