// A stand-in program for the restart test: the first run asks for a restart through the
// same code path as the IDE, the restarted run records its arguments.
#include "common/Restart.h"

#include <QCoreApplication>
#include <QFile>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString marker = qEnvironmentVariable("KT_RESTART_MARKER");
    if (!QFile::exists(marker)) {
        QFile first(marker);
        first.open(QIODevice::WriteOnly);
        first.write(QByteArray::number(QCoreApplication::applicationPid()));
        return finishRun(100, QCoreApplication::arguments());
    }
    QFile second(marker + ".args");
    second.open(QIODevice::WriteOnly);
    second.write(QCoreApplication::arguments().mid(1).join('\n').toUtf8());
    return finishRun(7, QCoreApplication::arguments());
}
