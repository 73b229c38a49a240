#pragma once
// Records the program's log lines while it lives, from every thread.
#include <QMutex>
#include <QStringList>

class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    QStringList lines() const;
    // Lines that start with the text.
    QStringList startingWith(const QString &text) const;
    void clear();
};
