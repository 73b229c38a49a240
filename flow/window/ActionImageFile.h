#pragma once
// The image a download delivers: make's output, the project's action block and the trailer,
// written as a fresh file each time so that make's own output is never changed.

#include <QString>

namespace flow {

class ActionImage;

// False, with the reason, when make's image cannot be read or the delivered file cannot be
// written whole (the action block included); the delivered file is then left as it was.
bool writeImageWithActions(const QString &makeImage, const ActionImage &actions, const QString &deliveredImage,
                           QString *error);

} // namespace flow
