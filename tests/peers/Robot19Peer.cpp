/*
 * Runs the robot script as a child process and reads its standard output line by line. start uses
 * up the "ready" line, so later calls see reports alone.
 */
#include "Robot19Peer.h"

#include <QCoreApplication>
#include <QElapsedTimer>

QString Robot19Peer::script()
{
    return QStringLiteral(KT_PEER_SCRIPTS "/robot19_core.py");
}

Robot19Peer::~Robot19Peer()
{
    m_process.kill();
    m_process.waitForFinished(2000);
}

bool Robot19Peer::start(const QString &pty, const QByteArray &config)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(KT_PYTHON), {script(), pty, QString::fromUtf8(config)});
    // A loaded machine can take seconds to start an interpreter: the wait ends at "ready".
    return m_process.waitForStarted(20000) && nextLine(20000) == QLatin1String("ready");
}

QString Robot19Peer::nextLine(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!m_process.canReadLine() && clock.elapsed() < ms) {
        // Short waits with event processing let code on the calling thread go on working
        // meanwhile.
        m_process.waitForReadyRead(20);
        QCoreApplication::processEvents();
    }
    const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
    if (line.startsWith(QLatin1String("seqerr"))) {
        m_sequenceErrors << line;
        // The wait starts afresh after a sequence error, so the total can exceed ms.
        return nextLine(ms);
    }
    return line;
}

QStringList Robot19Peer::drain(int ms)
{
    QStringList lines;
    for (QString line = nextLine(ms); !line.isEmpty(); line = nextLine(ms))
        lines << line;
    return lines;
}

bool Robot19Peer::quiet(int ms)
{
    // Returns early on output and reads nothing, so the line stays for nextLine; a seqerr line
    // counts as noise here.
    m_process.waitForReadyRead(ms);
    return !m_process.canReadLine();
}
