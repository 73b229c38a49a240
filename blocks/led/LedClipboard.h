#pragma once
// The clipboard type of LED pictures.

#include <QString>

#if __has_include("StaticTables.h")
#include "app/core/StaticTables.h"
inline QString ledMatrixMimeType()
{
    return QString::fromLatin1(kLedMatrixClipboardFormat);
}
#else
inline QString ledMatrixMimeType()
{
    // Formed before the application name is set, so copies carry exactly this.
    return QStringLiteral("/led-matrix");
}
#endif
