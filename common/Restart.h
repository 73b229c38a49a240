#pragma once
#include <QStringList>

// The event loop's exit code that asks for the program to be started again.
constexpr int kRestartExitCode = 100;

// What the entry function does with the event loop's exit code: on the restart code it
// starts this program again, detached, with the arguments after the program path, and the
// process then ends with 0. Any other code is returned as it is.
int finishRun(int exitCode, const QStringList &arguments);
