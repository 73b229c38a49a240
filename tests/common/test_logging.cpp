// The log file writes lines in the format its program hands in, and a second install moves
// to the new file and format.
#include "common/Logging.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
QString plainLine(QtMsgType, const char *, const QString &message)
{
    return QStringLiteral("plain: ") + message + QLatin1Char('\n');
}

QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

class TestLogging : public QObject
{
    Q_OBJECT

private slots:
    void linesTakeTheInstalledFormat()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString first = dir.filePath("first.log");
        const QString second = dir.filePath("second.log");

        logging::installFileLogger(first, logging::Level::Info, plainLine);
        QCOMPARE(logging::currentLogFile(), first);
        qDebug() << "below the level";
        qInfo().noquote() << "one";
        logging::installFileLogger(second, logging::Level::Debug, logging::formatLine);
        qInfo().noquote() << "two";
        logging::uninstallFileLogger();
        qInfo().noquote() << "after";

        QCOMPARE(readAll(first), QString("plain: one\n"));
        // No source location is compiled in, so the bracketed format's function stays empty.
        QCOMPARE(readAll(second), QString("[Info   ] <> two\n"));
        QVERIFY(logging::currentLogFile().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLogging)
#include "test_logging.moc"
