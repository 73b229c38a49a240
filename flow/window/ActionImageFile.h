#pragma once
// The image a download delivers: make's output, the project's action block and the trailer,
// written as a fresh file each time so that make's own output is never changed.

#include <QByteArray>
#include <QString>

namespace flow {

// False, with the reason, when make's image cannot be read, the block has the wrong size or
// the delivered file cannot be written; the delivered file is then left as it was.
bool writeImageWithActions(const QString &makeImage, const QByteArray &actionBlock, const QString &deliveredImage,
                           QString *error);

} // namespace flow
