/*
 * Builds the key for a skipped firmware version: the bare key for types with the
 * PlainFirmwareSkipKey trait, otherwise the key, a dot and the model name.
 */
#include "common/ConfigKeys.h"
#include "common/ControllerModel.h"
#include "common/ControllerTables.h"

const QString CONFIG_ID_FW_IGNORE_VERSION = QStringLiteral("fw.ignore_version");

QString firmwareIgnoreVersionKey(int controllerType)
{
    if (ControllerModel::of(controllerType).has(ControllerModel::PlainFirmwareSkipKey))
        return CONFIG_ID_FW_IGNORE_VERSION;
    return CONFIG_ID_FW_IGNORE_VERSION + QLatin1Char('.') + kControllerModelNames.value(controllerType);
}
