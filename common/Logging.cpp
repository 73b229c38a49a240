/*
 * Routes Qt's messages through one handler that filters by level, appends formatted lines to a
 * file and forwards messages to the handler installed before it. A single logger object holds the
 * settings, the file and that previous handler, and its mutex covers file writes and changes of
 * settings. Installing again only swaps the settings, while uninstalling puts the previous handler
 * back.
 */
#include "common/Logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdio>

namespace logging {

namespace {
struct FileLogger
{
    QMutex mutex;
    QString path;
    QFile file;
    Level level = Level::Info;
    LineFormat format = formatLine;
    Console console = Console::FollowsLevel;
    bool installed = false;
    bool openFailed = false;
    QtMessageHandler previous = nullptr;
};

FileLogger &logger()
{
    static FileLogger instance;
    return instance;
}

// Qt's message types are not numbered by severity (QtInfoMsg comes after QtFatalMsg), so they are
// mapped to Level before being compared.
Level levelOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return Level::Debug;
    case QtInfoMsg: return Level::Info;
    case QtWarningMsg: return Level::Warning;
    case QtCriticalMsg: return Level::Error;
    case QtFatalMsg: return Level::Fatal;
    }
    return Level::Debug;
}

const char *typeName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "Debug";
    case QtInfoMsg: return "Info";
    case QtWarningMsg: return "Warning";
    case QtCriticalMsg: return "Error";
    case QtFatalMsg: return "Fatal";
    }
    return "Debug";
}

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    FileLogger &log = logger();
    bool shown = false;
    bool toConsole = false;
    {
        // The lock keeps lines from several threads apart. It is released before the message is
        // forwarded, so the previous handler does not run under it.
        QMutexLocker lock(&log.mutex);
        shown = levelOf(type) >= log.level;
        toConsole = shown || log.console == Console::Everything;
        if (shown && !log.path.isEmpty()) {
            // After one failed open, openFailed prevents a new attempt and another stderr line for
            // every message; the next installFileLogger() clears it.
            if (!log.file.isOpen() && !log.openFailed) {
                log.file.setFileName(log.path);
                if (!log.file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
                    log.openFailed = true;
                    std::fprintf(stderr, "<FileAppender::append> Cannot open the log file %s\n",
                                 qPrintable(log.path));
                }
            }
            if (log.file.isOpen()) {
                log.file.write(log.format(type, context.function, message).toUtf8());
                // Qt ends the program after a fatal message has been handled, so each line leaves
                // the buffer at once.
                log.file.flush();
            }
        }
    }
    if (toConsole && log.previous)
        log.previous(type, context, message);
}
} // namespace

Level levelFromText(const QString &text)
{
    const QString name = text.trimmed().toLower();
    if (name.isEmpty())
        return Level::Info;
    static const char *const names[] = {"trace", "debug", "info", "warning", "error", "fatal"};
    for (int i = 0; i < 6; ++i)
        if (name == QLatin1String(names[i]))
            return Level(i);
    return Level::Debug;
}

QString formatLine(QtMsgType type, const char *function, const QString &message)
{
    // All three texts go into one arg() call, so a "%1" inside a message stays as it is. The type
    // is padded to 7 characters, the length of "Warning".
    return QStringLiteral("[%1] <%2> %3\n")
        .arg(QString::fromLatin1(typeName(type)).leftJustified(7), QString::fromUtf8(function ? function : ""),
             message);
}

void installFileLogger(const QString &path, Level level, LineFormat format, Console console)
{
    FileLogger &log = logger();
    QMutexLocker lock(&log.mutex);
    // The handler opens a file only when none is open, so the old one must be closed for the new
    // path to take effect.
    log.file.close();
    log.path = path;
    log.level = level;
    log.format = format ? format : formatLine;
    log.console = console;
    log.openFailed = false;
    // A second registration would return this handler as the previous one, and forwarding would
    // then call itself without end.
    if (!log.installed) {
        log.previous = qInstallMessageHandler(handler);
        log.installed = true;
    }
}

void uninstallFileLogger()
{
    FileLogger &log = logger();
    QMutexLocker lock(&log.mutex);
    if (log.installed) {
        qInstallMessageHandler(log.previous);
        log.installed = false;
        log.previous = nullptr;
    }
    log.file.close();
    log.path.clear();
}

QString currentLogFile()
{
    FileLogger &log = logger();
    QMutexLocker lock(&log.mutex);
    return log.path;
}

QString logFolder()
{
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1String("/log");
    QDir().mkpath(beside);
    const QFileInfo info(beside);
    // This test covers both a folder that could not be made and an existing one that cannot be
    // written.
    if (info.isDir() && info.isWritable())
        return beside;
    const QString data =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1String("/log");
    QDir().mkpath(data);
    return data;
}

} // namespace logging
