/*
 * Runs one translation from start to finish on the caller's thread: the program text goes to
 * temp.py in the work folder, the embedded Python checks it, and the conversion then leaves temp.c
 * for resultText() to read. Each way out of translate() emits endSignal once, 0 or 1, and a
 * failure stores its error text first.
 */
#include "editors/AstTranslator.h"
#include "editors/EmbeddedPython.h"

#include <QDebug>
#include <QFile>

AstTranslator::AstTranslator(QObject *parent) : TranslatorBase(parent) {}

void AstTranslator::fail(const QString &message)
{
    m_errorOutput = message.toUtf8();
    emit endSignal(1);
}

void AstTranslator::translate()
{
    const QString folder = workFolder();
    const QString pyPath = folder + QStringLiteral("/temp.py");
    const QString cPath = folder + QStringLiteral("/temp.c");
    // A temp.c left from an earlier run must never pass for this run's result.
    if (QFile::exists(cPath) && !QFile::remove(cPath))
        return fail(QStringLiteral("%1 cannot be replaced").arg(cPath));

    QFile py(pyPath);
    // flush() pushes buffered bytes out now, so a failed write ends the run here instead of
    // leaving Python a shortened file.
    if (!py.open(QIODevice::WriteOnly | QIODevice::Truncate) || py.write(m_text.toUtf8()) < 0 || !py.flush())
        return fail(QStringLiteral("%1: %2").arg(pyPath, py.errorString()));
    py.close();

    EmbeddedPython &python = EmbeddedPython::instance();
    if (!python.compileSource(pyPath)) {
        m_errorOutput = python.stdErr();
        qInfo() << "compileSource error :" << errorText();
        emit endSignal(1);
        return;
    }
    QString error;
    if (!python.convertToC(pyPath, error)) {
        m_errorOutput = error.toUtf8();
        qWarning() << "pytoc error :" << errorText();
        emit endSignal(1);
        return;
    }
    // Existence is enough as a test because any older temp.c was removed above.
    if (!QFile::exists(cPath))
        return fail(QStringLiteral("the conversion wrote no %1").arg(cPath));
    emit endSignal(0);
}

QString AstTranslator::resultText()
{
    QFile c(workFolder() + QStringLiteral("/temp.c"));
    if (!c.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(c.readAll());
}
