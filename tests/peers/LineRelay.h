#pragma once
// A serial line between two socat pty pairs, carried at a UART's pace by line_relay.py: the
// program opens near(), the peer far(), and each byte takes the time it takes on a real line
// at the given baud rate (ten bits a byte).

#include "PtyPair.h"

#include "PeerProcess.h"
#include <QString>

class LineRelay
{
public:
    explicit LineRelay(int baud = 115200);
    ~LineRelay();

    // False when socat or the relay did not start.
    bool isReady() const { return m_ready; }
    QString error() const { return m_error; }
    QString near() const { return m_near.endA(); }
    QString far() const { return m_far.endB(); }
    // The program's end goes away, as an unplugged adapter does.
    void cutNear() { m_near.cut(); }

private:
    PtyPair m_near;
    PtyPair m_far;
    PeerProcess m_relay;
    bool m_ready = false;
    QString m_error;
};
