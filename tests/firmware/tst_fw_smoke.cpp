// The kernel really switches tasks: the smoke image runs on QEMU's Cortex-M3 board and
// reports over semihosting that both time-sliced tasks ran and the tick advanced.
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

class TestFwSmoke : public QObject
{
    Q_OBJECT
private slots:
    void schedulerSwitchesOnQemu()
    {
        const QString image = QStringLiteral(KV_FIRMWARE_ARM_DIR "/rtos_smoke.elf");
        if (!QFile::exists(image))
            QSKIP("the ARM image was not built (arm-none-eabi-gcc missing)");
        // Without the image or without QEMU the case is skipped, not failed, so the other tests
        // stay usable on such a machine.
        const QString qemu = QStandardPaths::findExecutable("qemu-system-arm");
        if (qemu.isEmpty())
            QSKIP("qemu-system-arm is not installed: run scripts/install-deps.sh to run the scheduler smoke test");

        QProcess process;
        // Merging the channels puts QEMU's own errors next to the image's text, and both appear in
        // the failure messages.
        process.setProcessChannelMode(QProcess::MergedChannels);
        // Monitor and serial port are switched off, so the image's output arrives through
        // semihosting alone.
        process.start(qemu, {"-M", "mps2-an385", "-nographic", "-monitor", "none", "-serial", "none",
                             "-semihosting-config", "enable=on,target=native", "-kernel", image});
        QVERIFY(process.waitForStarted(10000));
        const bool finished = process.waitForFinished(30000);
        // A kernel that hangs never ends QEMU, so it is killed after 30 s. The output is read
        // before the verdict, to show how far the tasks got.
        if (!finished)
            process.kill();
        const QString output = QString::fromUtf8(process.readAll());
        QVERIFY2(finished, qPrintable("QEMU did not end: " + output));
        QVERIFY2(output.contains("smoke start"), qPrintable(output));
        QVERIFY2(output.contains("task A ran"), qPrintable(output));
        QVERIFY2(output.contains("task B ran"), qPrintable(output));
        QVERIFY2(output.contains("smoke done"), qPrintable(output));
        const QRegularExpressionMatch ticks = QRegularExpression("ticks (\\d+)").match(output);
        QVERIFY2(ticks.hasMatch(), qPrintable(output));
        // A count of at least 100 shows that the tick interrupt kept running, not just that both
        // tasks started.
        QVERIFY2(ticks.captured(1).toInt() >= 100, qPrintable(output));
        QCOMPARE(process.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestFwSmoke)
#include "tst_fw_smoke.moc"
