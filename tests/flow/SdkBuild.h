#pragma once
// The controller SDK tree this build lays out (bin/Nerivo_GCC), for tests that build a program
// text with the real cross-compiler and make, as the flowchart IDE's download does.

#include <QString>
#include <QStringList>

namespace sdk_build {

// The example folder of an SDK folder ("Nerivo1"); empty, with the reason, when the tree, the
// cross-compiler or make is missing.
QString exampleFolder(const QString &folder, QString *whyMissing);

// Runs a tool with LANG=C; its exit code (-1 when it did not end normally), standard output
// and standard error.
struct ToolRun
{
    int exitCode = -1;
    QString output;
    QString errors;
};
ToolRun run(const QString &program, const QStringList &arguments);

// Copies the example folder into workDir, writes the program as user_main.c and runs make for
// the target T with the number of tasks. The image lands in workDir/build/gcc/objects.
ToolRun makeProgram(const QString &example, const QString &workDir, const QString &source, int tasks);

} // namespace sdk_build
