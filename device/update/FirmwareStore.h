#pragma once
// The application's firmware folders: where downloaded controller firmware is kept, and how
// a download takes the place of the stored file without ever leaving a half-written one.

#include <QByteArray>
#include <QString>

namespace update {

// Whether a firmware type (a model name such as "TN7757") may name a folder of the store:
// letters, digits and underscores only, so it never leaves the store.
bool isStoreName(const QString &firmwareType);

// "<appFolder>/firmwares/fabrik/<type>/UPDATE.bin"; its folder is made. Empty for a type
// that isStoreName refuses.
QString storedFirmwareFile(const QString &appFolder, const QString &firmwareType);

// Lower-case hex SHA-256 of the file; empty when it cannot be read.
QString fileSha256(const QString &path);

// Puts a copy of source at target: written under a staging name beside the target, which
// takes the target's name only once the copy is complete. On failure the old target stays
// as it was and *error says why.
bool replaceWithCopy(const QString &source, const QString &target, QString *error = nullptr);

} // namespace update
