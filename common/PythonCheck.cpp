#include "common/PythonCheck.h"

#include <QProcess>
#include <QStringList>

namespace python_check {

void prepare(QProcess &process, const QString &interpreter, const QString &workFolder, const QString &file)
{
    // An argument list, no shell: the path is never parsed as a command.
    process.setProgram(interpreter);
    process.setWorkingDirectory(workFolder);
    process.setArguments({QStringLiteral("-I"), QStringLiteral("-m"), QStringLiteral("py_compile"), file});
}

} // namespace python_check
