#pragma once
// Parts with heavy libraries behind them (the media back end, the charts, the Python runtime)
// are built as modules and opened when first used, so that start-up does not load them.

#include <QLibrary>
#include <QString>

// The entry point `symbol` of the module `name` (file name without suffix), looked for beside
// the program and then in the build's program folder; nullptr with the reasons in errorText
// when no module file has it. An opened module stays loaded until the process ends. A module
// whose libraries load plugins of their own that need their symbols (the Python runtime's
// extension modules) is opened with QLibrary::ExportExternalSymbolsHint.
QFunctionPointer resolveModuleEntry(const char *name, const char *symbol, QString *errorText,
                                    QLibrary::LoadHints hints = {});
