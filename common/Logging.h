#pragma once
// The program's log file: a Qt message handler that writes every message at or above the
// chosen level to one file and passes messages on to Qt's default output. Each program names
// its own file, line format and what its console shows.

#include <QString>
#include <QtGlobal>

namespace logging {

enum class Level { Trace = 0, Debug, Info, Warning, Error, Fatal };

// Level names are matched trimmed and without regard to case; an empty text gives Info and
// any other unknown text gives Debug.
Level levelFromText(const QString &text);

// One log line: message type, the function's signature (may be null or empty), the text.
using LineFormat = QString (*)(QtMsgType type, const char *function, const QString &message);

// What reaches the console: the messages the log keeps, or every message whatever the level.
enum class Console { FollowsLevel, Everything };

// Starts writing lines of the given format to path (the file is opened on the first line).
// Replaces an earlier file, format and console choice.
void installFileLogger(const QString &path, Level level, LineFormat format,
                       Console console = Console::FollowsLevel);
// Stops writing to the file and restores Qt's default handler.
void uninstallFileLogger();
QString currentLogFile();

// The folder a program's log file goes to: "log" beside the program, or "log" under the
// writable application data location when the program's folder cannot be written (an
// installed copy). Made when missing; start-up goes on whatever happens.
QString logFolder();

// The bracketed line format: "[%{type:-7}] <%{function}> %{message}\n".
QString formatLine(QtMsgType type, const char *function, const QString &message);

} // namespace logging
