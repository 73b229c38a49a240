#pragma once
// Putting a file onto a controller's USB disk, and the environment make runs in. Both IDEs'
// download roads share them.

#include <QProcessEnvironment>
#include <QString>

namespace device {

// Copies source onto the disk under a temporary name beside target, forces the bytes onto the
// disk and only then renames the copy over target. False, with the reason, when any step
// failed (a disk without room for the whole copy beside the old file fails before writing);
// target is then as it was.
bool copyOntoDisk(const QString &source, const QString &target, QString *error = nullptr);

// make from PATH (the bare name when PATH holds none, so that starting it fails visibly).
QString makeProgram();
// The system environment with the C locale, so compiler messages keep their file prefixes.
QProcessEnvironment makeEnvironment();

} // namespace device
