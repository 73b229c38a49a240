#pragma once
// How many parallel tasks a program text of the code editor starts, which the build is told.
// The program whose language names the task functions installs it once at start-up.

class QString;

namespace editors {

class TaskCounter
{
public:
    virtual ~TaskCounter() = default;
    virtual int taskCountInSource(const QString &source) const = 0;
};

// The installed counter; ends the program when none is installed.
const TaskCounter &taskCounter();
// Not owned; null uninstalls.
void installTaskCounter(const TaskCounter *counter);

} // namespace editors
