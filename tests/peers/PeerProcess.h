#pragma once
// A peer process (socat, a relay script) that ends with the process that started it. Its
// owner ends it in its destructor; this covers the exits that run no destructor: an abort, a
// fatal signal, a qFatal of the code under test, so that a failed test or benchmark leaves no
// socat holding ptys behind.

#include <QProcess>

#include <sys/types.h>

class PeerProcess : public QProcess
{
public:
    explicit PeerProcess(QObject *parent = nullptr);

protected:
    // Runs in the child between fork and exec. The signal comes when the thread that forked
    // ends: peers are started and kept on the main thread.
    void setupChildProcess() override;

private:
    pid_t m_starter;
};
