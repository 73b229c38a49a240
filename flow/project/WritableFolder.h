#pragma once
// Where the program keeps the files it writes beside itself (the recovery copy, the recent
// list): the program folder, or the data folder when the program folder is not writable.

#include <QString>

namespace flow {

QString writableProgramFolder();

} // namespace flow
