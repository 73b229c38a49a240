#pragma once
// The Python robot of controller type 19 (tests/peers/scripts/robot19_core.py) on the far end
// of a pty: it answers the action frames as the controller does and reports one line per
// frame it got.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

class Robot19Peer
{
public:
    // The robot's script, for tests that run it under a QProcess of their own.
    static QString script();

    ~Robot19Peer();
    // Starts the robot on the pty end with its JSON configuration; true once it said "ready".
    bool start(const QString &pty, const QByteArray &config);
    // The next report line, empty when none came in time; sequence errors are kept aside.
    QString nextLine(int ms = 3000);
    // Every line until none comes for ms.
    QStringList drain(int ms = 400);
    // True when no line comes for ms.
    bool quiet(int ms);
    QStringList sequenceErrors() const { return m_sequenceErrors; }

private:
    QProcess m_process;
    QStringList m_sequenceErrors;
};
