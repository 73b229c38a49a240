// The embedded Python runtime and K210 flashing: syntax checks that never run the file,
// the flashing and translation script contracts, the package reader on packages made with
// Python's zipfile, and the flashing dialog end to end over a pty whose far end records
// what it is sent.
#include "device/python/PythonScript.h"

#include "PtyPair.h"
#include "app/core/CommonHelper.h"
#include "common/ControllerTables.h"
#include "app/core/Language.h"
#include "app/core/TRText.h"
#include "app/host/BlockIdeDeviceHost.h"
#include "common/WindowRequests.h"
#include "device/LinkServices.h"
#include "device/SerialPort.h"
#include "device/update/KFlashReader.h"
#include "device/updateui/KFlashDialog.h"

#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <QElapsedTimer>
#include <QtEndian>
#include <chrono>
#include <future>
#include <thread>

namespace {
// Missing parent folders are made first, so a caller may name a file in a folder that does not
// exist yet. A failed QVERIFY marks the test as failed but returns from this helper only. The file
// is closed on return, so a script or reader that opens it next sees all the bytes.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A file that cannot be opened reads as the text "<missing>", which keeps it apart from an empty
// file in a comparison.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A package made by Python's zipfile: the manifest text and the entries (name, bytes).
bool makePackage(const QString &path, const QByteArray &manifest, const QList<QPair<QString, QByteArray>> &entries)
{
    // With -c, Python puts the first argument after the script into sys.argv[1], so the package
    // path needs no quoting inside the script text.
    QString script = QStringLiteral("import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n");
    // Only a null manifest leaves flash-list.json out. An empty but non-null one would still write
    // an entry with no bytes.
    if (!manifest.isNull())
        script += QStringLiteral("z.writestr('flash-list.json', bytes.fromhex('%1'))\n").arg(QString::fromLatin1(manifest.toHex()));
    // The bytes travel as hex digits, so quotes, line breaks and binary data survive inside Python
    // source. The entry names are pasted in as they are and must not contain a quote or a
    // backslash.
    for (const auto &e : entries)
        script += QStringLiteral("z.writestr('%1', bytes.fromhex('%2'))\n").arg(e.first, QString::fromLatin1(e.second.toHex()));
    // Closing writes the central directory at the end of the archive; without it the result is not
    // a readable zip.
    script += QStringLiteral("z.close()\n");
    QDir().mkpath(QFileInfo(path).absolutePath());
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
    // False covers a Python that does not start, one that runs longer than 15 seconds and a script
    // that raises, since an uncaught exception gives a non-zero exit code.
    return python.waitForFinished(15000) && python.exitCode() == 0;
}

// The bytes run 3, 10, 17 and so on, wrapping at 256: index 36 gives 255 and index 37 gives 6. The
// pattern repeats only every 256 bytes, so lost or shifted bytes show up in a comparison unless
// the shift is a multiple of 256.
QByteArray image(int size)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 7 + 3) & 0xFF);
    return b;
}

// Heading and outcome are both read from the first QTextEdit found in the dialog. findChild gives
// null if there is none, so the dialog must have one.
QString plainText(KFlashDialog &dialog)
{
    return dialog.findChild<QTextEdit *>()->toPlainText();
}
} // namespace

// The cases share one Python runtime, one script folder setting and one port lister, all of them
// global. A case that runs a script therefore chooses its folder first, and a case that installs a
// port lister takes it out again at its end.
class TestKFlash : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString scripts;  // a script folder of the test's own
    QWidget host;     // the window toasts slide into

    // Each row overwrites the same file name, so the rows can only pass if the runtime picks up
    // the new script text on every call.
    void useScript(const QString &name, const QByteArray &text)
    {
        writeFile(scripts + "/" + name, text);
        PythonScript::setScriptFolder(scripts);
    }

    // Needed after useScript, because the folder setting outlives the case that made it.
    // KT_TEST_BIN_DIR must be set; unset, the folder would become /python.
    void useShippedScript()
    {
        PythonScript::setScriptFolder(qEnvironmentVariable("KT_TEST_BIN_DIR") + "/python");
    }

private slots:
    void initTestCase()
    {
        BlockIdeDeviceHost::install();
        TRText::instance()->init();
        // The device dialogs read their key texts through the language the program installs.
        installInterfaceLanguage(Language::instance());
        device::LinkServices::install();
        host.resize(800, 600);
        host.show();
        sPopupParent = &host;
        // Every later case takes the runtime from PythonScript::instance(), so it has to exist
        // before the first of them runs.
        QVERIFY(PythonScript::create());
        scripts = dir.filePath("scripts");
        // Stops the run at the start when the shipped wrapper is not in place, instead of letting
        // the dialog cases fail later with a less clear message.
        QVERIFY(QFile::exists(qEnvironmentVariable("KT_TEST_BIN_DIR") + "/python/kflashwrapper.py"));
    }

    void cleanupTestCase()
    {
        // This deletes the whole firmwares folder beside the test program, whoever put files
        // there.
        QDir(QCoreApplication::applicationDirPath() + "/firmwares").removeRecursively();
        PythonScript::release();
        QVERIFY(!PythonScript::instance());
    }

    void compileSourceOnlyCompiles_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("error");
        // The good source would leave two traces if it were executed: this marker file and the
        // printed line. The test looks for both.
        const QString marker = dir.filePath("ran");
        QTest::newRow("good, with a side effect if it ran")
            << QStringLiteral("open(%1, 'w').write('x')\nprint('hello')\n").arg("'" + marker + "'").toUtf8() << true << "";
        QTest::newRow("syntax error") << QByteArray("def f(:\n    pass\n") << false << "SyntaxError";
        // Python reports this as a subclass of SyntaxError under its own name, so the row checks
        // that the precise name reaches the error output.
        QTest::newRow("indentation") << QByteArray("if True:\nprint(1)\n") << false << "IndentationError";
    }

    void compileSourceOnlyCompiles()
    {
        QFETCH(QByteArray, source);
        QFETCH(bool, ok);
        QFETCH(QString, error);
        writeFile(dir.filePath("user.py"), source);
        PythonScript *python = PythonScript::instance();
        QCOMPARE(python->compileSource(dir.filePath("user.py")), ok);
        // The error column is searched for as a part of the text. An empty string is part of every
        // text, so the good row says nothing about the error output here.
        QVERIFY2(QString::fromUtf8(python->errorOutput()).contains(error), python->errorOutput().constData());
        QVERIFY(python->output().isEmpty());
        QVERIFY(!QFile::exists(dir.filePath("ran")));
    }

    void flashingScriptContract_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<bool>("ok");
        // Progress is expected as whole percentages, in the order of the callbacks: 50 of 200 is
        // 50 * 100 / 200 = 25, and 200 of 200 is 100.
        QTest::addColumn<QList<int>>("progress");
        QTest::addColumn<QString>("error");
        const QByteArray head = "from PythonQt.QtCore import KFlashProgress\n";
        QTest::newRow("progress 50 of 200")
            << head + "def kFlash_process(port, baud, board, package):\n"
                      "    KFlashProgress.callback('Downloading', 50, 200, '')\n"
                      "    KFlashProgress.callback('Downloading', 200, 200, '')\n"
            << true << QList<int>{25, 100} << "";
        QTest::newRow("total of 0 does not divide")
            << head + "def kFlash_process(port, baud, board, package):\n"
                      "    KFlashProgress.callback('Downloading', 3, 0, '')\n"
            << true << QList<int>{0} << "";
        QTest::newRow("script raises")
            << head + "def kFlash_process(port, baud, board, package):\n    raise RuntimeError('port busy')\n"
            << false << QList<int>{} << "RuntimeError: port busy";
        // sys.exit raises SystemExit, which must be caught and reported as a failure. If it ended
        // the process, the test run itself would stop here.
        QTest::newRow("script exits") << QByteArray("import sys\ndef kFlash_process(*a):\n    sys.exit(3)\n") << false
                                      << QList<int>{} << "SystemExit";
        QTest::newRow("script does not load") << QByteArray("def kFlash_process(:\n") << false << QList<int>{}
                                              << "SyntaxError";
        QTest::newRow("no such function") << QByteArray("x = 1\n") << false << QList<int>{} << "kFlash_process";
    }

    void flashingScriptContract()
    {
        QFETCH(QByteArray, script);
        QFETCH(bool, ok);
        QFETCH(QList<int>, progress);
        QFETCH(QString, error);
        useScript("kflashwrapper.py", script);
        PythonScript *python = PythonScript::instance();
        QSignalSpy progressSpy(python, &PythonScript::kFlashProgress);
        QSignalSpy finished(python, &PythonScript::kFlashFinished);
        // The port and package names are only passed on; none of the row scripts opens them.
        python->kFlashDownload("/dev/null", 1500000, "package.kfpkg");
        // The count is checked without running an event loop, so the call has to report its end
        // before it returns. One end is expected for every row, also when the script cannot be
        // loaded.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), ok);
        QList<int> seen;
        for (const QList<QVariant> &args : progressSpy)
            seen << args.at(0).toInt();
        // Comparing the whole list also catches extra, missing and reordered reports, and a failed
        // script must have reported no progress.
        QCOMPARE(seen, progress);
        QVERIFY2(QString::fromUtf8(python->errorOutput()).contains(error), python->errorOutput().constData());
    }

    void flashingScriptArguments()
    {
        const QString log = dir.filePath("args.txt");
        useScript("kflashwrapper.py", QStringLiteral("def kFlash_process(port, baud, board, package):\n"
                                                     "    open(%1, 'w').write(repr((port, baud, board, package)))\n")
                                          .arg("'" + log + "'").toUtf8());
        PythonScript::instance()->kFlashDownload("/dev/ttyUSB7", 1500000, "/x/UPDATE.kfpkg");
        // The caller gives no board, so 'bit_mic' has to be supplied by kFlashDownload. repr also
        // shows the types: the baud rate arrives as a number, without quotes.
        QCOMPARE(readFile(log), QByteArray("('/dev/ttyUSB7', 1500000, 'bit_mic', '/x/UPDATE.kfpkg')"));
    }

    void translationScriptContract_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("error");
        QTest::newRow("success ignores item 1") << QByteArray("    return [True, 'ignored']\n") << true << "";
        QTest::newRow("failure gives item 1") << QByteArray("    return [False, 'line 3: no C for yield']\n") << false
                                              << "line 3: no C for yield";
        // A result that is not a list counts as a failure without a message, and must not raise an
        // error of its own.
        QTest::newRow("nothing returned") << QByteArray("    return None\n") << false << "";
        QTest::newRow("raises") << QByteArray("    raise ValueError('bad input')\n") << false << "ValueError: bad input";
    }

    void translationScriptContract()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        QFETCH(QString, error);
        useScript("pytoc.py", "def convert(path):\n" + body);
        // The old text shows whether convertToC clears its output argument, which it must do on
        // success and when nothing was returned.
        QString text = "stale";
        QCOMPARE(PythonScript::instance()->convertToC(dir.filePath("user.py"), text), ok);
        // Unlike in the flashing contract, an empty error column demands an empty text here.
        QVERIFY2(error.isEmpty() ? text.isEmpty() : text.contains(error), qPrintable(text));

        QSignalSpy spy(PythonScript::instance(), &PythonScript::pytocFinished);
        // The same script runs again through the call that answers by signal. The signal must have
        // been sent once, with the same result, by the time pytoc returns.
        PythonScript::instance()->pytoc(dir.filePath("user.py"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), ok);
    }

    void packageVersion_data()
    {
        QTest::addColumn<QByteArray>("manifest");
        // Found speaks of the manifest, not of the version: a manifest without a version key is
        // read successfully and gives an empty version.
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("version");
        QTest::newRow("version 1.2") << QByteArray(R"({"version": "1.2", "files": []})") << true << "1.2";
        QTest::newRow("no version key") << QByteArray(R"({"files": []})") << true << "";
        QTest::newRow("no manifest") << QByteArray() << false << "";
    }

    void packageVersion()
    {
        QFETCH(QByteArray, manifest);
        QFETCH(bool, found);
        QFETCH(QString, version);
        const QString path = dir.filePath("reader.kfpkg");
        QFile::remove(path);
        QVERIFY(makePackage(path, manifest, {{"firmware.bin", image(10)}}));
        update::KFlashReader reader;
        QCOMPARE(reader.readVersion(path), found);
        QCOMPARE(reader.version(), version);

        // The file begins with the letters of a zip signature but has no archive structure, so a
        // reader that looks only at the first two bytes would be caught. The reader object is the
        // one that has just read the row's package.
        writeFile(dir.filePath("not-a-zip.kfpkg"), "PK but not really");
        QVERIFY(!reader.readVersion(dir.filePath("not-a-zip.kfpkg")));
    }

    // A package whose central directory states a corrupt compressed size for its manifest is
    // refused with the reader's message at once; Qt's own zip reader loops for ever on it.
    void damagedPackageIsRefusedAtOnce()
    {
        const QString path = dir.filePath("damaged.kfpkg");
        QFile::remove(path);
        // The package holds the manifest and nothing else, so the first central directory header
        // found below belongs to it.
        QVERIFY(makePackage(path, R"({"version": "1.2", "files": []})", {}));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // The length 4 is given so that exactly the signature bytes are searched for. A local
        // header comes first in the archive, with a different signature, which is why the position
        // must be above 0.
        const int central = bytes.indexOf(QByteArray("PK\x01\x02", 4));
        QVERIFY(central > 0);
        // The compressed size sits 20 bytes into a central directory header, low byte first.
        // 0xFFFFFF00 is 4294967040, far beyond the file's length, and would be -256 in a signed
        // 32-bit number. It is not 0xFFFFFFFF, which would point to a zip64 size.
        qToLittleEndian<quint32>(0xFFFFFF00u, bytes.data() + central + 20);
        // readAll left the position at the end, so without the seek the changed bytes would be
        // appended after the old archive.
        QVERIFY(file.seek(0));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        file.close();

        // On a thread of its own, so that a reader that hangs fails the test instead of
        // stopping the run; the thread is left behind then.
        auto result = std::make_shared<std::promise<std::pair<bool, QString>>>();
        std::future<std::pair<bool, QString>> answer = result->get_future();
        QElapsedTimer timer;
        timer.start();
        // The thread holds its own copy of the path and a share of the promise. If it outlives
        // this function, it still touches nothing on the function's stack.
        std::thread([path, result] {
            update::KFlashReader reader;
            const bool ok = reader.readVersion(path);
            result->set_value({ok, reader.problem()});
        }).detach();
        // Five seconds separate a hang from an answer; the next check then demands that the answer
        // came in under one second.
        QVERIFY2(answer.wait_for(std::chrono::seconds(5)) == std::future_status::ready, "the reader hangs");
        QVERIFY(timer.elapsed() < 1000);
        const std::pair<bool, QString> got = answer.get();
        QVERIFY(!got.first);
        QVERIFY2(!got.second.isEmpty(), "no message for the refusal");
    }

    void dialogFlashesOverTheSerialPort()
    {
        PtyPair pty;
        QVERIFY2(pty.isReady(), qPrintable(pty.error()));
        const QString recorded = dir.filePath("received.bin");
        QProcess recorder;
        // The shell receives the two paths as $0 and $1, so they need no escaping. exec replaces
        // the shell with cat, so the kill at the end reaches the process that holds the pty open.
        recorder.start("/bin/sh", {"-c", "exec cat < \"$0\" > \"$1\"", pty.endB(), recorded});
        QVERIFY(recorder.waitForStarted());
        const QString port = pty.endA();
        // The wanted port is deliberately not the first in the list. The second dialog can then
        // show it only because it was remembered, not because it is the default choice.
        SerialPort::setPortLister([port] { return QStringList{"/dev/ttyS91", port}; });

        const QByteArray firmware = image(10000);
        // As hex text the 300 bytes become 600, so the two entries differ in both length and
        // content.
        const QByteArray model = image(300).toHex();
        // The package must stand where the dialog looks for this controller before the dialog is
        // made and the firmware chosen.
        const QString package = CommonHelper::firmwarePath(controllerTypeFromCode("K210_CARD"));
        QFile::remove(package);
        QVERIFY(makePackage(package,
                            R"({"version": "1.2", "files": [{"address": 0, "bin": "firmware.bin", "sha256Prefix": true},)"
                            R"( {"address": 2097152, "bin": "model.kmodel"}]})",
                            {{"firmware.bin", firmware}, {"model.kmodel", model}}));

        useShippedScript();
        KFlashDialog dialog;
        auto *firmwares = dialog.findChild<QComboBox *>("KFlashDialog_firmware");
        auto *ports = dialog.findChild<QComboBox *>("KFlashDialog_port");
        firmwares->setCurrentIndex(2);
        // The heading confirms that index 2 is the card controller and that the version was read
        // from the package just made.
        QCOMPARE(plainText(dialog), QString("卡片识别 固件升级新版本：1.2"));
        ports->setCurrentText(port);
        QSignalSpy progress(PythonScript::instance(), &PythonScript::kFlashProgress);
        QTest::mouseClick(dialog.findChild<QPushButton *>("KFlashDialog_download"), Qt::LeftButton);
        // Nothing is waited for, so the whole download has to run inside the click.
        QVERIFY2(plainText(dialog).endsWith("下载完成"), qPrintable(plainText(dialog) + PythonScript::instance()->errorOutput()));
        QCOMPARE(dialog.findChild<QProgressBar *>()->value(), 100);
        QVERIFY(progress.count() >= 3);
        QCOMPARE(KFlashDialog::lastPort(), port);

        QByteArray expected;
        // A record is the letters KFLS, the address and the length as four bytes each with the low
        // byte first, then the data. Length 10000 is 0x2710 and goes out as 10 27 00 00; address
        // 2097152 is 0x200000 and goes out as 00 00 20 00.
        auto record = [&](quint32 address, const QByteArray &data) {
            QByteArray header("KFLS");
            header.append(char(address & 0xFF)).append(char((address >> 8) & 0xFF)).append(char((address >> 16) & 0xFF))
                .append(char(address >> 24));
            const quint32 n = quint32(data.size());
            header.append(char(n & 0xFF)).append(char((n >> 8) & 0xFF)).append(char((n >> 16) & 0xFF)).append(char(n >> 24));
            expected += header + data;
        };
        // The records follow the order of the manifest and hold the entries' bytes unchanged, also
        // for the one marked sha256Prefix. Together they make 12 + 10000 + 12 + 600 = 10624 bytes.
        record(0, firmware);
        record(2097152, model);
        // cat copies in a process of its own and may lag behind the dialog, so the size is polled
        // before the contents are compared.
        QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(recorded).size(), qint64(expected.size()), 5000);
        QCOMPARE(readFile(recorded), expected);

        // A second dialog offers the port used before.
        KFlashDialog again;
        QCOMPARE(again.findChild<QComboBox *>("KFlashDialog_port")->currentText(), port);
        // cat does not end while the pty stays open, so it is stopped by force and waited for
        // before its QProcess goes out of scope.
        recorder.kill();
        recorder.waitForFinished();
        SerialPort::setPortLister(nullptr);
    }

    void dialogRefusals_data()
    {
        QTest::addColumn<QByteArray>("manifest");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("outcome");
        // The named entry is not in the package, which holds firmware.bin alone, so the download
        // has to fail after it was started.
        QTest::newRow("entry outside the package")
            << QByteArray(R"({"version": "2.0", "files": [{"address": 0, "bin": "../evil.bin"}]})") << "/dev/null"
            << "人脸识别 固件升级新版本：2.0" << "下载失败！";
        QTest::newRow("manifest without version")
            << QByteArray(R"({"files": [{"address": 0, "bin": "missing.bin"}]})") << "/dev/null"
            << "人脸识别 固件升级新版本：" << "下载失败！";
        // What stops a download before it starts is said in the dialog, where the pupil looks.
        QTest::newRow("no port chosen") << QByteArray(R"({"version": "2.0", "files": []})") << ""
                                        << "人脸识别 固件升级新版本：2.0" << "请选择一个串口";
        // The null manifest makes the test build no package at all, and the heading then lacks the
        // words for a new version.
        QTest::newRow("no package") << QByteArray() << "/dev/null" << "人脸识别 固件升级"
                                    << "本程序没有附带“人脸识别”的固件包。";
    }

    void dialogRefusals()
    {
        QFETCH(QByteArray, manifest);
        QFETCH(QString, port);
        QFETCH(QString, heading);
        QFETCH(QString, outcome);
        // This controller is the one the dialog shows when it opens, as no firmware is chosen
        // below. The old package is removed so that the row without one does not find the file of
        // the row before.
        const QString package = CommonHelper::firmwarePath(controllerTypeFromCode("K210_FACE"));
        QFile::remove(package);
        if (!manifest.isNull())
            QVERIFY(makePackage(package, manifest, {{"firmware.bin", image(10)}}));
        // An empty port gives an empty list, which leaves the dialog with nothing to choose.
        SerialPort::setPortLister([port] { return port.isEmpty() ? QStringList() : QStringList{port}; });
        useShippedScript();
        KFlashDialog dialog;
        QCOMPARE(plainText(dialog), heading);
        QTest::mouseClick(dialog.findChild<QPushButton *>("KFlashDialog_download"), Qt::LeftButton);
        // The exact comparison also shows that nothing else was written between the heading and
        // the outcome.
        QCOMPARE(plainText(dialog), heading + "\n" + outcome);
        QCOMPARE(dialog.outcomeText(), outcome);
        SerialPort::setPortLister(nullptr);
    }
};

int main(int argc, char **argv)
{
    // The application object must exist before the test object, because the latter has a QWidget
    // as a member, and it is destroyed after it.
    QApplication app(argc, argv);
    TestKFlash test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_kflash.moc"
