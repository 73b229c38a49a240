// The block model's neighbours are installed interfaces: a program that forgets one stops at
// its first use, naming it, instead of turning the user's action into nothing.
#include <QProcess>
#include <QTest>

class TestUnwired : public QObject
{
    Q_OBJECT
private slots:
    void missingServiceStopsTheProgram_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QByteArray>("named");
        QTest::newRow("nothing installed, a block is made") << "block" << QByteArray("BlockArgTables is not installed");
        QTest::newRow("no notices, a paste is refused") << "paste" << QByteArray("BlockNotices is not installed");
    }
    void missingServiceStopsTheProgram()
    {
        QFETCH(QString, mode);
        QFETCH(QByteArray, named);
        QProcess child;
        child.start(qEnvironmentVariable("KT_TEST_HELPER_DIR") + QStringLiteral("/unwired_child"), {mode});
        QVERIFY(child.waitForFinished(10000));
        QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
        QVERIFY(!child.readAllStandardOutput().contains("finished"));
        const QByteArray errors = child.readAllStandardError();
        QVERIFY2(errors.contains(named), errors.constData());
    }
};

QTEST_GUILESS_MAIN(TestUnwired)
#include "test_unwired.moc"
