/*
 * Builds a program text with the real cross-compiler inside a private copy of an SDK example. A
 * caller first gets the example path from exampleFolder, where an empty string means the build
 * cannot be tried, then hands it to makeProgram, which copies the tree, writes the source and
 * starts make through run. Failures before make come back in the same ToolRun, with exit code -1
 * and the reason in errors.
 */
#include "SdkBuild.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace sdk_build {

namespace {
// Recursive, and stops at the first failure, leaving what was already copied. QFile::copy does not
// overwrite, so a target that already holds one of the files makes this return false.
bool copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QFileInfo &entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() ? !copyTree(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}
} // namespace

// whyMissing is written without a null check, and only when the result is empty.
QString exampleFolder(const QString &folder, QString *whyMissing)
{
    if (QStandardPaths::findExecutable(QStringLiteral("arm-none-eabi-gcc")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("make")).isEmpty()) {
        *whyMissing = QStringLiteral("arm-none-eabi-gcc or make is not installed");
        return QString();
    }
    // ctest gives every test the build's program folder.
    const QString example = QString::fromLocal8Bit(qgetenv("KT_TEST_BIN_DIR")) + QStringLiteral("/Nerivo_GCC/")
                            + folder + QStringLiteral("/example");
    if (!QFile::exists(example + QStringLiteral("/build/gcc/Makefile"))) {
        *whyMissing = QStringLiteral("the SDK tree was not built: ") + example;
        return QString();
    }
    return example;
}

ToolRun run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    ToolRun result;
    // A tool that fails to start or runs past 180000 ms (three minutes) returns here with exit
    // code -1 and both texts empty.
    if (!process.waitForFinished(180000))
        return result;
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    result.errors = QString::fromUtf8(process.readAllStandardError());
    // After a crash the code stays -1, but the output read above is kept.
    if (process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    return result;
}

ToolRun makeProgram(const QString &example, const QString &workDir, const QString &source, int tasks)
{
    ToolRun failed;
    if (!copyTree(example, workDir)) {
        failed.errors = QStringLiteral("could not copy ") + example;
        return failed;
    }
    QFile file(workDir + QStringLiteral("/user_main.c"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        failed.errors = file.errorString();
        return failed;
    }
    file.write(source.toUtf8());
    // Closing flushes the buffered text to disk before make reads it.
    file.close();
    return run(QStringLiteral("make"), {QStringLiteral("-C"), workDir + QStringLiteral("/build/gcc"),
                                        QStringLiteral("TARGET_NAME=T"),
                                        QStringLiteral("USER_TASK_NUMBER=%1").arg(tasks)});
}

} // namespace sdk_build
