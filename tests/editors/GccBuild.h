#pragma once
// The build as the editor windows reach it, on the real ARM compiler: the program source is
// written as user_main.c and checked by arm-none-eabi-gcc against the runtime's headers; the
// compiler's lines about user_main.c become the message list.

#include "device/LinkServices.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

class GccBuild : public device::LinkServices
{
public:
    void startDownload(const QString &programName, const QString &code, int taskCount,
                       const QByteArray &) override
    {
        ++builds;
        lastName = programName;
        lastCode = code;
        lastTasks = taskCount;
        m_errors.clear();
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("user_main.c")));
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write(code.toUtf8());
        file.close();
        QProcess gcc;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
        gcc.setProcessEnvironment(env);
        gcc.setProcessChannelMode(QProcess::MergedChannels);
        gcc.start(QStandardPaths::findExecutable(QStringLiteral("arm-none-eabi-gcc")),
                  {"-mcpu=cortex-m3", "-mthumb", "-std=gnu99", "-Werror=implicit-function-declaration",
                   "-fdiagnostics-color=never", "-fsyntax-only", "-I" KT_FIRMWARE_INCLUDE_DIR, file.fileName()});
        // A compiler that did not end (or start) has a code of 0 too.
        const bool ended = gcc.waitForFinished(60000) && gcc.exitStatus() == QProcess::NormalExit;
        output = QString::fromUtf8(gcc.readAll());
        exitCode = ended ? gcc.exitCode() : -1;
        for (const QString &line : output.split(QLatin1Char('\n')))
            if (line.contains(QLatin1String("user_main.c:")))
                m_errors << line.section(QLatin1Char(':'), 1);
    }
    QStringList compileErrors() override { return m_errors; }
    bool lastBuildSucceeded() override { return exitCode == 0; }

    static bool available() { return !QStandardPaths::findExecutable(QStringLiteral("arm-none-eabi-gcc")).isEmpty(); }

    int builds = 0;
    QString lastName;
    QString lastCode;
    int lastTasks = -1;
    QString output;
    int exitCode = -1;

private:
    QStringList m_errors;
};
