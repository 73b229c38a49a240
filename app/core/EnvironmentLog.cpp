/*
 * Writes the application version, system, locale, screen ratio and standard folders to the log,
 * and needs a QGuiApplication with its version already set and the file logger already installed
 * for the lines to reach the log file.
 */
#include "app/core/EnvironmentLog.h"
#include "app/core/Constants.h"

#include <QGuiApplication>
#include <QDebug>
#include <QLocale>
#include <QOperatingSystemVersion>
#include <QStandardPaths>
#include <QThread>

void logEnvironment()
{
    qInfo() << "Starting Brikka version" << QCoreApplication::applicationVersion();
    qInfo() << "Windows version" << QOperatingSystemVersion::current();
    qInfo() << "number of logical cores =" << QThread::idealThreadCount();
    qInfo() << "locale =" << QLocale();
    qInfo() << "install dir =" << QCoreApplication::applicationDirPath();
    qInfo() << "device pixel ratio =" << qApp->devicePixelRatio();
    // Logs the id of whichever thread makes the call, so the label is true only when
    // logEnvironment() is called from the main thread.
    qInfo() << "main thread Id =" << QThread::currentThreadId();
    qInfo() << "AppConfigLocation " << QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    qInfo() << "AppDataLocation " << QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    qInfo() << "AppLocalDataLocation " << QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    qInfo() << "TempLocation " << QStandardPaths::writableLocation(QStandardPaths::TempLocation);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    qInfo() << "Q_LITTLE_ENDIAN";
#else
    qInfo() << "Q_BIG_ENDIAN";
#endif
}
