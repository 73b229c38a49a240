#pragma once
// The releases a user chose to put off, kept in the settings both programs share: an
// ignored program release is not offered again, nor a resource package up to the ignored one.

#include <QString>

namespace update {

bool isAppVersionIgnored(const QString &appVersion);
bool isResourceVersionIgnored(int resourceVersion);
// Puts off the given program release and resource package; an empty one is left as it is.
void ignoreVersions(const QString &appVersion, const QString &resourceVersion);

} // namespace update
