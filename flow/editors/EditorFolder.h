#pragma once
// The folder of the user's own where the code editors keep their scratch files (temp.c and
// the tags file of the C editor, temp.py of the Python check): the program folder may not be
// writable.

#include <QString>

namespace flow {

// Made when missing.
QString editorWorkFolder();

} // namespace flow
