#pragma once
// Order of two dotted version texts ("V1.2.10" after "1.2.9").

#include <QString>

// 1 when a is newer than b, -1 when older, 0 when the same. Numeric, part by part: a leading
// "V" is skipped and a missing part counts as 0.
int compareVersions(const QString &a, const QString &b);
