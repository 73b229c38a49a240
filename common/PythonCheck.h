#pragma once
// The syntax check both IDEs run on a Python program: the interpreter's py_compile module on
// the file. Isolated (-I) and started in a folder of its own, so that no py_compile.py or
// tokenize.py of the folder the IDE was started from, nor the user's site-packages, runs in
// place of the standard modules.

#include <QString>

class QProcess;

namespace python_check {

// Sets the process up for the check of `file`, the interpreter `interpreter` started in
// `workFolder`; the caller connects and starts it.
void prepare(QProcess &process, const QString &interpreter, const QString &workFolder, const QString &file);

} // namespace python_check
