/*
 * Gathers the options of the run from the command line, and one flag from the configuration, into
 * the fields of a single shared object. parse() fills them, so projectFile(), restartArguments()
 * and dump() have something to work on only after it. restartArguments() turns the fields back
 * into options that parseCommandLine() understands in the next run.
 */
#include "common/Setting.h"
#include "common/Config.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

const QString CONFIG_ID_SERIAL_AUTO_LINK = QStringLiteral("serial.auto_link");

Setting::Setting(QObject *parent) : QObject(parent) {}

Setting *Setting::instance()
{
    // Made on first use as a child of the application object, which must exist by then to become
    // its owner.
    static Setting *sInstance = nullptr;
    if (!sInstance)
        sInstance = new Setting(QCoreApplication::instance());
    return sInstance;
}

void Setting::parse(const QStringList &arguments)
{
    // Comes first because the parser may end the process here, before the configuration is read.
    parseCommandLine(arguments);

    const QString autoLink = Config::getString(CONFIG_ID_SERIAL_AUTO_LINK);
    autoLinkSerial = true;
    // Empty text leaves linking on. "1" keeps it on and "0" turns it off, as does text that is no
    // number, since toInt() gives 0 for it.
    if (!autoLink.isEmpty())
        autoLinkSerial = autoLink.toInt() != 0;
}

void Setting::parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption levelOption(QStringLiteral("loglevel"),
                                         QStringLiteral("log level [trace,debug,info,warning,error,fatal]"),
                                         QStringLiteral("loglevel"));
    const QCommandLineOption tcpOption(QStringLiteral("tcp"), QStringLiteral("use tcp channel communication"),
                                       QStringLiteral("tcp"));
    // Given only by the program itself when it starts again after a switch.
    QCommandLineOption reopenOption(QStringLiteral("reopen"), QStringLiteral("project to reopen after a restart"),
                                    QStringLiteral("file"));
    reopenOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(levelOption);
    parser.addOption(tcpOption);
    parser.addOption(reopenOption);
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("project file to open"),
                                 QStringLiteral("[project]"));
    parser.process(arguments);

    // An option that was not given yields empty text, which restartArguments() takes as a reason
    // to leave it out.
    loglevel = parser.value(levelOption).toLower();
    commTcp = parser.isSet(tcpOption);
    tcpValue = parser.value(tcpOption);
    reopenProject = parser.value(reopenOption);
    files = parser.positionalArguments();
}

QString Setting::projectFile() const
{
    // A relative name is looked up from the working directory, and a folder does not count as a
    // file.
    for (const QString &file : files)
        if (QFileInfo(file).isFile())
            return file;
    return QString();
}

QStringList Setting::restartArguments(const QString &reopen) const
{
    // With loglevel "debug", no TCP and reopen "a.prj" the result is --loglevel debug --reopen
    // a.prj. The program path and the plain files are not part of it.
    QStringList out;
    if (!loglevel.isEmpty())
        out << QStringLiteral("--loglevel") << loglevel;
    if (commTcp)
        out << QStringLiteral("--tcp") << tcpValue;
    if (!reopen.isEmpty())
        out << QStringLiteral("--reopen") << reopen;
    return out;
}

void Setting::dump() const
{
    qInfo() << "Setting::commTcp" << int(commTcp);
    qInfo() << "Setting::loglevel" << loglevel;
    qInfo() << "Setting::autoLinkSerial" << int(autoLinkSerial);
}
