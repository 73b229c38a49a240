#pragma once
#include <QString>

// Compares two version texts such as "V2.5.7" and "2.6": numeric, part by part, a leading
// "V" (either case) skipped and a missing part counted as 0. Returns 1 when a is newer,
// -1 when b is newer and 0 when both name the same version.
int compareVersions(const QString &a, const QString &b);
