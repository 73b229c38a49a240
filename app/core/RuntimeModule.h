#pragma once
// Parts with heavy libraries behind them (the media back end, the charts) are built as modules
// and opened when first used, so that start-up does not load those libraries.

#include <QString>
#include <QtGlobal>

// The entry point `symbol` of the module `name` (file name without suffix), looked for beside
// the program and then in the build's program folder; nullptr with the reasons in errorText
// when no module file has it. An opened module stays loaded until the process ends.
QFunctionPointer resolveModuleEntry(const char *name, const char *symbol, QString *errorText);
