#pragma once
// The program's log file: a Qt message handler that writes every message at or above the
// chosen level to one file, and passes every message on to Qt's default output as well.

#include <QString>
#include <QtGlobal>

namespace logging {

enum class Level { Trace = 0, Debug, Info, Warning, Error, Fatal };

// Level names are matched trimmed and without regard to case; an empty text gives Info and
// any other unknown text gives Debug.
Level levelFromText(const QString &text);

// Starts writing to path (the file is opened on the first line). Replaces an earlier file.
void installFileLogger(const QString &path, Level level);
// Stops writing to the file and restores Qt's default handler.
void uninstallFileLogger();
QString currentLogFile();

// One log line in the program's format: "[%{type:-7}] <%{function}> %{message}\n".
QString formatLine(QtMsgType type, const char *function, const QString &message);

} // namespace logging
