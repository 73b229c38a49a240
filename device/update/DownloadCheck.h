#pragma once
// What a downloaded file must pass before it replaces the stored one. Firmware and packages
// come from outside: a file that is not what its place expects is never put there.

#include <QString>

namespace update {

class DownloadCheck
{
public:
    virtual ~DownloadCheck() = default;
    // True when the file at path may be stored; otherwise *reason says why (for the log).
    virtual bool accepts(const QString &path, QString *reason) const = 0;
};

} // namespace update
