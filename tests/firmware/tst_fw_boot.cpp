// The images start on an emulated Cortex-M3 STM32 board as they start on the controller: a
// boot stub at the start of the flash stands for the controller's boot loader and jumps to
// the image's reset entry. The sample images and programs built with make in the SDK tree,
// as the IDE builds them, must reach user_main with their own vector table (VTOR at the
// image base), the scheduler running and the tick advancing. QEMU's netduino2 board lacks
// the STM32F1 clock controller, so gdb answers its ready bits while SystemInit runs
// (qemu/boot_check.py); everything else is the image's own doing.
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr quint32 kVolturnBase = 0x08050000u;
constexpr quint32 kZelrigBase = 0x08019000u;

QString tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

QString run(const QString &program, const QStringList &arguments, const QString &folder = QString(),
            int *exitCode = nullptr)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        process.kill();
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAll());
}

int freePort()
{
    QTcpServer server;
    return server.listen(QHostAddress::LocalHost, 0) ? server.serverPort() : 0;
}

// "KV key value" lines of the gdb script.
QHash<QString, QString> results(const QString &output)
{
    QHash<QString, QString> out;
    const QRegularExpression line(QStringLiteral("^KV (\\S+) (.*)$"), QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(output); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out.insert(m.captured(1), m.captured(2).trimmed());
    }
    return out;
}
} // namespace

class TestFwBoot : public QObject
{
    Q_OBJECT
    QTemporaryDir m_work;

    // A boot stub that starts the image at base, built with the real ARM compiler.
    QString bootStub(quint32 base)
    {
        const QString bin = m_work.filePath(QStringLiteral("boot_%1.bin").arg(base, 8, 16, QLatin1Char('0')));
        if (QFile::exists(bin))
            return bin;
        const QString elf = bin.left(bin.size() - 3) + QStringLiteral("elf");
        int code = -1;
        const QString out = run(tool("arm-none-eabi-gcc"),
                                {"-mcpu=cortex-m3", "-mthumb", "-Os", "-nostdlib", "-nostartfiles",
                                 QStringLiteral("-DKV_BOOT_IMAGE_BASE=0x%1u").arg(base, 8, 16, QLatin1Char('0')),
                                 "-T", KV_BOOT_SOURCE_DIR "/boot_stub.ld", KV_BOOT_SOURCE_DIR "/boot_stub.c", "-o", elf},
                                QString(), &code);
        if (code != 0)
            return QString();
        run(tool("arm-none-eabi-objcopy"), {"-O", "binary", elf, bin}, QString(), &code);
        return code == 0 ? bin : QString();
    }

    // Boots the image on QEMU under gdb and returns what the script found.
    QHash<QString, QString> boot(const QString &elf, const QString &bin, quint32 base, QString *log)
    {
        const QString stub = bootStub(base);
        if (stub.isEmpty()) {
            *log = QStringLiteral("the boot stub did not build");
            return {};
        }
        const int port = freePort();
        QProcess qemu;
        qemu.setProcessChannelMode(QProcess::MergedChannels);
        qemu.start(tool("qemu-system-arm"),
                   {"-M", "netduino2", "-nographic", "-monitor", "none", "-serial", "none", "-S", "-gdb",
                    QStringLiteral("tcp:127.0.0.1:%1").arg(port), "-device",
                    QStringLiteral("loader,file=%1,addr=0x08000000").arg(stub), "-device",
                    QStringLiteral("loader,file=%1,addr=0x%2").arg(bin).arg(base, 8, 16, QLatin1Char('0'))});
        if (!qemu.waitForStarted(10000)) {
            *log = QStringLiteral("QEMU did not start: ") + qemu.errorString();
            return {};
        }
        QProcess gdb;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KV_GDB_PORT"), QString::number(port));
        env.insert(QStringLiteral("KV_TICKS"), QStringLiteral("50"));
        gdb.setProcessEnvironment(env);
        gdb.setProcessChannelMode(QProcess::MergedChannels);
        // QEMU opens its gdb port as it starts; the script's connect is retried until then.
        QString output;
        for (int attempt = 0; attempt < 20; ++attempt) {
            gdb.start(tool("gdb-multiarch"), {"-q", "-nx", "-batch", "-x", KV_BOOT_SOURCE_DIR "/boot_check.py", elf});
            if (!gdb.waitForFinished(60000))
                gdb.kill();
            output = QString::fromUtf8(gdb.readAll());
            if (!output.contains(QLatin1String("Connection refused")))
                break;
            QTest::qWait(100);
        }
        qemu.kill();
        qemu.waitForFinished(5000);
        *log = output + QString::fromUtf8(qemu.readAll());
        return results(output);
    }

    static void checkBoot(const QHash<QString, QString> &found, quint32 base, const QString &log)
    {
        QVERIFY2(found.value(QStringLiteral("done")) == QLatin1String("yes"), qPrintable(log));
        QVERIFY2(found.value(QStringLiteral("clock_reads_answered")).toInt() > 0, qPrintable(log));
        QCOMPARE(found.value(QStringLiteral("vtor")).toUInt(nullptr, 16), base);
        QCOMPARE(found.value(QStringLiteral("scheduler")).toInt(), 2); // running
        QVERIFY2(found.value(QStringLiteral("tick_later")).toLongLong()
                     > found.value(QStringLiteral("tick_at_user_main")).toLongLong(),
                 qPrintable(log));
    }

private slots:
    void initTestCase()
    {
        for (const char *name : {"qemu-system-arm", "gdb-multiarch", "arm-none-eabi-gcc", "make"})
            if (tool(name).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed: scripts/install-deps.sh installs it")
                                     .arg(QLatin1String(name))));
        if (!QFile::exists(QStringLiteral(KV_FIRMWARE_ARM_DIR "/volturn_example_789.elf")))
            QSKIP("the ARM images were not built");
    }

    // Every image of the build carries the HAL's clock and vector-table set-up, not the
    // start-up's empty weak one.
    void everyImageHasItsSystemInit()
    {
        QStringList images;
        for (QDirIterator it(QStringLiteral(KV_FIRMWARE_ARM_DIR), {"*.elf"}, QDir::Files); it.hasNext();)
            images << it.next();
        QVERIFY(images.size() >= 4);
        for (const QString &image : qAsConst(images)) {
            int code = -1;
            const QString symbols = run(tool("arm-none-eabi-nm"), {image}, QString(), &code);
            QCOMPARE(code, 0);
            QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]+ T SystemInit$"), QRegularExpression::MultilineOption)
                         .match(symbols)
                         .hasMatch(),
                     qPrintable(image));
        }
    }

    void sampleImagesBoot_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<quint32>("base");
        QTest::newRow("volturn_example_789") << "volturn_example_789" << kVolturnBase;
        QTest::newRow("volturn_example_basic") << "volturn_example_basic" << kVolturnBase;
        QTest::newRow("zelrig_example") << "zelrig_example" << kZelrigBase;
    }
    void sampleImagesBoot()
    {
        QFETCH(QString, image);
        QFETCH(quint32, base);
        const QString stem = QStringLiteral(KV_FIRMWARE_ARM_DIR "/") + image;
        QString log;
        const QHash<QString, QString> found = boot(stem + ".elf", stem + ".bin", base, &log);
        checkBoot(found, base, log);
    }

    // A user program built with make in a copy of an SDK folder, as the build step runs it.
    void sdkProgramsBoot_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<quint32>("base");
        QTest::newRow("Volturn board library (Nerivo3)") << "Nerivo3" << kVolturnBase;
        QTest::newRow("zelrig runtime (Nerivo4)") << "Nerivo4" << kZelrigBase;
    }
    void sdkProgramsBoot()
    {
        QFETCH(QString, folder);
        QFETCH(quint32, base);
        const QString sdk = QStringLiteral(KV_SDK_DIR "/") + folder + QStringLiteral("/example");
        QVERIFY2(QFile::exists(sdk + "/build/gcc/Makefile"), qPrintable(sdk));
        const QString copy = m_work.filePath(folder);
        int code = -1;
        run(tool("cp"), {"-r", sdk, copy}, QString(), &code);
        QCOMPARE(code, 0);
        QFile program(copy + "/user_main.c");
        QVERIFY(program.open(QIODevice::WriteOnly | QIODevice::Truncate));
        program.write("#include \"korvanite.h\"\n\nvolatile int boot_marker;\n\nvoid user_main()\n{\n    boot_marker = 1;\n}\n");
        program.close();
        const QString out = run(tool("make"), {"-C", copy + "/build/gcc", "TARGET_NAME=boot_test", "USER_TASK_NUMBER=1"},
                                QString(), &code);
        QVERIFY2(code == 0, qPrintable(out));
        // The start-up comes prebuilt with the SDK: make compiles the program alone, and the
        // image still has the strong handlers and clock set-up, not the start-up's weak ones.
        QCOMPARE(QDir(copy + "/build/gcc/objects").entryList({"*.o"}, QDir::Files), QStringList{"user_main.o"});
        const QString stem = copy + "/build/gcc/objects/boot_test";
        const QString symbols = run(tool("arm-none-eabi-nm"), {stem + ".elf"}, QString(), &code);
        QCOMPARE(code, 0);
        for (const char *name : {"Reset_Handler", "SystemInit", "SysTick_Handler", "PendSV_Handler", "SVC_Handler"})
            QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]+ T %1$").arg(QLatin1String(name)),
                                        QRegularExpression::MultilineOption)
                         .match(symbols)
                         .hasMatch(),
                     name);
        QString log;
        const QHash<QString, QString> found = boot(stem + ".elf", stem + ".bin", base, &log);
        checkBoot(found, base, log);
    }
};

QTEST_GUILESS_MAIN(TestFwBoot)
#include "tst_fw_boot.moc"
