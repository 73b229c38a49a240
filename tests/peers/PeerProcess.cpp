#include "PeerProcess.h"

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

PeerProcess::PeerProcess(QObject *parent)
    : QProcess(parent)
    , m_starter(getpid())
{
}

void PeerProcess::setupChildProcess()
{
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The starter may have died between the fork and the line above: then nobody sends it.
    if (getppid() != m_starter)
        _exit(1);
}
