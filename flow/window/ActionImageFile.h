#pragma once
// What a download of the project carries after make's image: its action block and the
// 64-byte trailer the controller looks for behind it.

#include <QByteArray>

namespace flow {

class ActionImage;

QByteArray actionsForDownload(const ActionImage &actions);

} // namespace flow
