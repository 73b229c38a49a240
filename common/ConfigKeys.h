#pragma once
// Configuration keys that the device dialogs of both IDEs read and write.

#include <QString>

extern const QString CONFIG_ID_FW_IGNORE_VERSION;  // "fw.ignore_version"

// The configuration key under which a skipped firmware version is kept for a controller type.
QString firmwareIgnoreVersionKey(int controllerType);
