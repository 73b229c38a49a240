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

    QString loglevel;
    bool commTcp = false;
    bool autoLinkSerial = false;

private:
    explicit Setting(QObject *parent);
};
