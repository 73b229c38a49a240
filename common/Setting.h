#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

// The configuration key of automatic serial linking ("serial.auto_link").
extern const QString CONFIG_ID_SERIAL_AUTO_LINK;

// Run-time settings that are not saved preferences: log level and TCP channel from the
// command line, automatic serial linking from the configuration.
class Setting : public QObject
{
    Q_OBJECT
public:
    static Setting *instance();

    // The full argument list, program path first. The parser ends the process on help,
    // version, an unknown option or an option without its value.
    void parse(const QStringList &arguments);
    void parseCommandLine(const QStringList &arguments);
    void dump() const;
    // The project the command line names: the first argument that is no option nor an
    // option's value and names an existing file, wherever it stands; empty when none does.
    QString projectFile() const;
    // The arguments of the program started again after a controller or language switch: the
    // options of this run and, when given, the project to bring back (which the next run
    // opens under its own controller).
    QStringList restartArguments(const QString &reopen) const;

    QString loglevel;
    bool commTcp = false;
    QString tcpValue;
    bool autoLinkSerial = false;
    // The plain arguments of the command line, in their order.
    QStringList files;
    // The project open when the previous run restarted for a switch.
    QString reopenProject;

private:
    explicit Setting(QObject *parent);
};
