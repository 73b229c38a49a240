#pragma once
// The one I/O thread a program's device link works on: named "workerThread", started at high
// priority when the program's shared state is made, and stopped when that state goes.

class QThread;

namespace worker_thread {

// A running thread named "workerThread", owned by the caller.
QThread *start();
// Ends the thread's event loop, waits for it and deletes it; null is ignored.
void stop(QThread *thread);

} // namespace worker_thread
