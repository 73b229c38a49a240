// The system's fonts read on a worker at start-up, in the order both programs use: the worker
// starts before the application object and fills Qt's font database once it is told the object
// is there. The program then sees the fonts Qt finds by itself: the same families, the same
// default font, the same interface face. A worker never told (a program ending before its
// application object) must still let the program end.
#include "common/widgets/AppFont.h"
#include "common/widgets/StartupFonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QProcess>
#include <QTest>

namespace {
// What a process with no start-up worker finds, written by this program run with --plain.
QString plainFacts()
{
    return QStringList{QGuiApplication::font().family(), applicationFont().family(),
                       QString::number(QFontDatabase().families().size())}
        .join(QLatin1Char('\n'));
}
} // namespace

class TestStartupFonts : public QObject
{
    Q_OBJECT
private slots:
    void workerFindsWhatQtFindsByItself()
    {
        QProcess plain;
        plain.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--plain")});
        QVERIFY(plain.waitForFinished(30000));
        QCOMPARE(plain.exitCode(), 0);
        const QString expected = QString::fromUtf8(plain.readAllStandardOutput());
        QVERIFY(!QFontDatabase().families().isEmpty());
        QCOMPARE(plainFacts(), expected);
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--plain") == 0) {
        QApplication app(argc, argv);
        std::fputs(qPrintable(plainFacts()), stdout);
        return 0;
    }
    {
        // Never told of an application object: it reads the configuration only, and ends.
        StartupFonts unused;
    }
    StartupFonts fonts;
    QApplication app(argc, argv);
    fonts.applicationMade();
    fonts.ready();
    TestStartupFonts test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_startupfonts.moc"
