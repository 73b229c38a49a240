#include "device/download/SdkBuild.h"
#include "common/ControllerModel.h"
#include "device/DiskCopy.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace device::download {

namespace {
constexpr int kKillWaitMs = 30000;

// The last line that says something, for a failure that fits under a dialog's state text.
QString lastLine(const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last().trimmed();
}
} // namespace

SdkBuild::SdkBuild(QObject *parent) : QObject(parent)
{
    m_process.setProgram(makeProgram());
    m_process.setProcessEnvironment(makeEnvironment());
    connect(&m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, [this](int code, QProcess::ExitStatus status) {
        if (m_listening)
            onFinished(code, status);
    });
    // A make that cannot be started never finishes; without this the road would wait forever.
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart || !m_listening)
            return;
        qWarning() << "make did not start:" << m_process.program() << m_process.errorString();
        m_output.clear();
        end(Failure::MakeNotStarted, m_process.program() + QStringLiteral(": ") + m_process.errorString());
    });
}

SdkBuild::~SdkBuild()
{
    cancel();
}

void SdkBuild::cancel()
{
    m_listening = false;
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(kKillWaitMs);
    }
}

void SdkBuild::start(const ControllerModel &row, const QString &application, const QString &name, const QString &code,
                     int taskCount)
{
    m_folder = application + row.sdkExampleDir();
    m_imagePath = m_folder + QStringLiteral("/build/gcc/objects/") + name + QLatin1Char('.') + QLatin1String(row.imageSuffix);
    m_output.clear();
    m_failure.clear();
    m_failureKind = Failure::None;

    // Building on the old user_main.c would deliver the previous program as if it were this one.
    QFile source(m_folder + QStringLiteral("/user_main.c"));
    const QByteArray bytes = code.toUtf8();
    if (!source.open(QIODevice::WriteOnly | QIODevice::Truncate) || source.write(bytes) != bytes.size()
        || !source.flush()) {
        qWarning() << "program source not written" << source.fileName() << source.errorString();
        end(Failure::SourceNotWritten, source.fileName() + QStringLiteral(": ") + source.errorString());
        return;
    }
    source.close();
    // An image left by an earlier build must not pass for this one's.
    QFile::remove(m_imagePath);

    m_arguments = QStringList{QStringLiteral("-C"), m_folder + QStringLiteral("/build/gcc"), QStringLiteral("TARGET_NAME=") + name,
                   QStringLiteral("USER_TASK_NUMBER=") + QString::number(taskCount)};
    m_process.setWorkingDirectory(application + QStringLiteral("/Nerivo_GCC"));
    m_process.setArguments(m_arguments);
    m_listening = true;
    emit started(m_arguments);
    m_process.start(QIODevice::ReadOnly);
}

void SdkBuild::onFinished(int exitCode, QProcess::ExitStatus status)
{
    m_output = QString::fromUtf8(m_process.readAllStandardError());
    if (status == QProcess::NormalExit && exitCode == 0 && QFileInfo(m_imagePath).isFile()) {
        end(Failure::None, QString());
        return;
    }
    qWarning() << "build failed" << exitCode << m_imagePath << m_output;
    QString why = placedErrors().value(0);
    if (why.isEmpty())
        why = status != QProcess::NormalExit ? tr("make 异常退出")
              : exitCode != 0                ? lastLine(m_output)
                                             : tr("make 没有生成 %1").arg(QFileInfo(m_imagePath).fileName());
    end(status == QProcess::NormalExit && exitCode == 0 ? Failure::NoImage : Failure::MakeFailed, why);
}

void SdkBuild::end(Failure kind, const QString &failure)
{
    m_listening = false;
    m_failureKind = kind;
    m_failure = failure;
    emit finished(kind == Failure::None);
}

QStringList SdkBuild::compileErrors() const
{
    QStringList errors;
    for (const QString &line : m_output.split(QLatin1Char('\n'))) {
        // make names the file relative to where it runs ("../../../example/user_main.c:") or
        // plainly; the text after the file's own ':' is the same either way.
        const int at = line.indexOf(QLatin1String("user_main.c:"));
        if (at >= 0)
            errors << line.mid(line.indexOf(QLatin1Char(':'), at) + 1);
    }
    return errors;
}

QStringList SdkBuild::placedErrors() const
{
    // Only lines that begin with the file's name in one of the two forms make uses: an
    // indented line or "In function ..." is the compiler's commentary, not a place.
    static const QString kPrefixes[] = {QStringLiteral("../../../example/user_main.c:"), QStringLiteral("user_main.c:")};
    QStringList placed;
    for (const QString &line : m_output.split(QLatin1Char('\n'))) {
        for (const QString &prefix : kPrefixes)
            if (line.startsWith(prefix) && line.size() > prefix.size() && line.at(prefix.size()).isDigit()) {
                placed << line.mid(prefix.size());
                break;
            }
    }
    return placed;
}

} // namespace device::download
