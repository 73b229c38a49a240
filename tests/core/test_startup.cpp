// The real program: command-line handling, the log written at start, the saved controller
// type, and the restart on exit code 100.
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

namespace {
QString binDir() { return qEnvironmentVariable("KT_TEST_BIN_DIR"); }
QString program() { return binDir() + "/korvanite-tessera"; }
QString logPath() { return binDir() + "/log/brikka-log.txt"; }

QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir home;

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        env.insert("XDG_DATA_HOME", home.path() + "/data");
        env.insert("XDG_DOCUMENTS_DIR", home.path() + "/docs");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }

    QString configFile() const { return home.path() + "/config/Nerivo brikka/configs/config.json"; }

    void writeConfig(const QByteArray &json)
    {
        QDir().mkpath(QFileInfo(configFile()).path());
        QFile file(configFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(json);
    }

    // Runs the program until its log holds `until`, then ends it; returns the log.
    // The log of the previous run would already hold the line, so it is removed first unless
    // the test wants to see it replaced (its text then must not hold `until`).
    QString runUntilLogged(const QStringList &args, const QString &until, bool removeOld = true)
    {
        if (removeOld)
            QFile::remove(logPath());
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(program(), args);
        if (!process.waitForStarted(10000))
            return QString();
        // Each pause is a wait for the program's end: a program that ended is not waited for.
        QElapsedTimer timer;
        timer.start();
        QString log;
        while (timer.elapsed() < 20000 && process.state() == QProcess::Running) {
            log = readFile(logPath());
            if (log.contains(until))
                break;
            process.waitForFinished(50);
        }
        // The lines that come right after the one waited for.
        if (process.state() == QProcess::Running)
            process.waitForFinished(300);
        log = readFile(logPath());
        process.kill();
        process.waitForFinished(5000);
        return log;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        QVERIFY2(QFile::exists(program()), qPrintable(program()));
    }

    // Help and version answer on the console, also on a machine without a display.
    void textOptions_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("expected");
        QTest::newRow("version, offscreen") << "--version" << "offscreen" << "Korvanite Tessera 2.5.7";
        QTest::newRow("version, no display") << "--version" << "xcb" << "Korvanite Tessera 2.5.7";
        QTest::newRow("help, no display") << "--help" << "xcb" << "--loglevel <loglevel>";
    }
    void textOptions()
    {
        QFETCH(QString, option);
        QFETCH(QString, platform);
        QFETCH(QString, expected);
        QProcessEnvironment env = environment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.insert("QT_QPA_PLATFORM", platform);
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program(), {option});
        QVERIFY(process.waitForFinished(20000));
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
                 qPrintable(QString::fromUtf8(process.readAllStandardError())));
        if (option == QLatin1String("--version"))
            QCOMPARE(out.trimmed(), expected);
        else
            QVERIFY2(out.contains(expected), qPrintable(out));
    }

    void parserErrorsEndBeforeLogging_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("bare trailing tcp") << QStringList{"--tcp"} << "Missing value after '--tcp'.";
        QTest::newRow("bare loglevel") << QStringList{"--loglevel"} << "Missing value after '--loglevel'.";
        QTest::newRow("unknown option") << QStringList{"--fly"} << "Unknown option 'fly'.";
    }
    void parserErrorsEndBeforeLogging()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        QFile::remove(logPath());
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(program(), args);
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitCode(), 1);
        QVERIFY2(QString::fromUtf8(process.readAllStandardError()).contains(message), qPrintable(message));
        QVERIFY(!QFile::exists(logPath()));
    }

    void startWritesFreshLogWithEnvironmentFirst()
    {
        QDir().mkpath(QFileInfo(logPath()).path());
        QFile old(logPath());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("line of the previous run\n");
        old.close();
        QFile::remove(configFile());

        const QString log = runUntilLogged({}, "controllerName:", false);
        QVERIFY(!log.contains("line of the previous run"));
        const QStringList lines = log.split('\n', Qt::SkipEmptyParts);
        QVERIFY(lines.size() >= 13);
        const QStringList expected = {"Starting Brikka version \"2.5.7\"", "Windows version", "number of logical cores =",
                                      "locale =", "install dir =", "device pixel ratio =", "main thread Id =",
                                      "AppConfigLocation ", "AppDataLocation ", "AppLocalDataLocation ",
                                      "TempLocation ", "Q_LITTLE_ENDIAN"};
        // The program's messages carry no source location: the function brackets stay empty.
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(lines.at(i).startsWith("[Info   ] <> " + expected.at(i)), qPrintable(lines.at(i)));
        for (const QString &line : lines)
            QVERIFY2(line.contains("] <> "), qPrintable(line));
        // Written before the log was set up: only on the default output.
        QVERIFY(!log.contains("Setting::commTcp"));
        QVERIFY(!log.contains("Config file path"));
        QVERIFY(!log.contains("projectPath"));
        QVERIFY(log.contains("controllerName:  \"Nerivo1\" 4"));
        QVERIFY(QDir(home.path() + "/config/Nerivo brikka/configs").exists());
    }

    void savedControllerType_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("line");
        QTest::newRow("type 16") << QByteArray(R"({"controller_type": "Nerivo4"})")
                                 << "controllerName:  \"Nerivo4\" 16";
        QTest::newRow("unsupported type") << QByteArray(R"({"controller_type": "Nerivo7"})")
                                          << "controllerName:  \"Nerivo1\" 4";
        QTest::newRow("number") << QByteArray(R"({"controller_type": 16})") << "controllerName:  \"Nerivo1\" 4";
        QTest::newRow("broken file") << QByteArray("{{{") << "controllerName:  \"Nerivo1\" 4";
    }
    void savedControllerType()
    {
        QFETCH(QByteArray, config);
        QFETCH(QString, line);
        writeConfig(config);
        const QString log = runUntilLogged({"--loglevel", "debug"}, "controllerName:");
        QVERIFY2(log.contains(line), qPrintable(log.right(400)));
    }

    void logLevelFromCommandLine()
    {
        QFile::remove(configFile());
        // The start's info lines stay out; any line that makes it in comes after where the
        // first of them would be (the offscreen platform's own warning comes with the window).
        const QString log = runUntilLogged({"--loglevel", "WARNING"}, "] <> ");
        QVERIFY(log.contains("[Warning] <> "));
        QVERIFY(!log.contains("Starting Brikka version"));
        const QString debugLog = runUntilLogged({"--loglevel", "debug"}, "primaryScreen");
        QVERIFY(debugLog.contains("[Debug  ]"));
    }

    // The console carries what the log keeps: at the default level no debug line (the
    // start-up's own, the text fields' key and focus lines), at "debug" the debug lines too.
    void consoleFollowsLogLevel_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("debugShown");
        QTest::newRow("default level") << QStringList() << false;
        QTest::newRow("debug") << QStringList{"--loglevel", "debug"} << true;
    }
    void consoleFollowsLogLevel()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, debugShown);
        QFile::remove(configFile());
        QFile::remove(logPath());
        QProcess process;
        QProcessEnvironment env = environment();
        // Qt's own output names each line's type.
        env.insert("QT_MESSAGE_PATTERN", "%{type}|%{message}");
        process.setProcessEnvironment(env);
        process.start(program(), args);
        QVERIFY(process.waitForStarted(10000));
        // The Python runtime starts once the window's first frame is on screen: then the
        // window is up and has handled its first events, and the program is ended.
        QTRY_VERIFY_WITH_TIMEOUT(readFile(logPath()).contains("Python Version"), 20000);
        QTest::qWait(500);
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(err.contains("info|"), qPrintable(err.left(600)));
        QStringList debugLines;
        for (const QString &line : err.split('\n'))
            if (line.startsWith("debug|"))
                debugLines << line;
        QVERIFY2(debugLines.isEmpty() != debugShown, qPrintable(debugLines.mid(0, 5).join('\n')));
    }

    // A device service left out of the program's wiring stops the start before the window
    // is made: the service is named on the error output and in the log, and the exit code says
    // the start failed.
    void missingServiceRefusesToStart_data()
    {
        QTest::addColumn<QString>("service");
        for (const char *name : {"download", "serial link", "live channel", "Bluetooth", "update"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void missingServiceRefusesToStart()
    {
        QFETCH(QString, service);
        QFile::remove(logPath());
        QProcess process;
        QProcessEnvironment env = environment();
        env.insert("KT_LEAVE_OUT_SERVICE", service);
        process.setProcessEnvironment(env);
        process.start(program(), QStringList());
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        const QString line = QString("Start-up refused: the %1 service is not installed").arg(service);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(err.contains(line), qPrintable(err.right(600)));
        QCOMPARE(err.count("service is not installed"), 1);
        const QString log = readFile(logPath());
        QVERIFY2(log.contains("[Error  ] <> " + line), qPrintable(log.right(600)));
    }

    // A project named anywhere on the command line opens, before or after the options.
    void projectNamedAnywhereOpens_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("after tcp") << QStringList{"--tcp", "x", "@"};
        QTest::newRow("after loglevel") << QStringList{"--loglevel", "info", "@"};
        QTest::newRow("before options") << QStringList{"@", "--tcp", "x"};
    }
    void projectNamedAnywhereOpens()
    {
        QFETCH(QStringList, args);
        QFile::remove(configFile());
        const QString path = home.path() + "/lesson.kvj";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(R"({"Version": "3", "Edition": "professional", "Controller": "Nerivo1", "programName": "abc"})");
        file.close();
        args.replaceInStrings("@", path);
        const QString log = runUntilLogged(args, "project opened");
        QVERIFY2(log.contains("project opened \"" + path + "\""), qPrintable(log.right(600)));
    }

    void restartOnExitCode100()
    {
        const QString marker = home.path() + "/restart-marker";
        QProcess process;
        QProcessEnvironment env = environment();
        env.insert("KT_RESTART_MARKER", marker);
        process.setProcessEnvironment(env);
        process.start(qEnvironmentVariable("KT_TEST_HELPER_DIR") + "/restart_child",
                      {"robot.kvj", "--loglevel", "info"});
        QVERIFY2(process.waitForFinished(10000), qPrintable(process.errorString() + " " + process.program()));
        QCOMPARE(process.exitCode(), 0);  // the first instance ends with 0 after the restart
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker + ".args"), 10000);
        QTRY_COMPARE(readFile(marker + ".args"), QString("robot.kvj\n--loglevel\ninfo"));
    }

    // A project file is outside input: one stack far longer than any lesson is refused, with
    // the reason in the interface language, and the program goes on (its error box waits for
    // the user); a stack of the longest a script may hold (4000 blocks) opens. On the main
    // thread's stack of 8 MB the program gets by default.
    void longStackRefusedOrOpened_data()
    {
        QTest::addColumn<int>("blocks");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("logged");
        const QString english =
            R"("Failed to load the file" "a script has more than 4000 blocks joined one below the other")";
        QTest::newRow("50,000 blocks, English") << 50000 << "en_US.UTF-8" << english;
        QTest::newRow("50,000 blocks, Chinese")
            << 50000 << "zh_CN.UTF-8" << QString::fromUtf8(R"("加载文件失败" "一个脚本中上下相接的积木超过 4000 个")");
        QTest::newRow("one block past the longest") << 4001 << "en_US.UTF-8" << english;
        QTest::newRow("the longest") << 4000 << "en_US.UTF-8" << "project opened";
    }
    void longStackRefusedOrOpened()
    {
        QFETCH(int, blocks);
        QFETCH(QString, locale);
        QFETCH(QString, logged);
        QFile::remove(configFile());
        const QString path = home.path() + "/long.kvj";
        QJsonArray stack;
        for (int i = 0; i < blocks; ++i)
            stack.append(QJsonArray{"controlWait", QString("w%1").arg(i), "1"});
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Not QJsonArray{QJsonArray{...}}: clang takes that for a copy of the inner array.
        const QJsonArray scripts = QJsonArray() << QJsonArray{40, 40, stack};
        file.write(QJsonDocument(QJsonObject{{"Version", "3"}, {"Scripts", scripts}}).toJson(QJsonDocument::Compact));
        file.close();

        QFile::remove(logPath());
        QProcessEnvironment env = environment();
        env.insert("LANG", locale);
        env.insert("LC_ALL", locale);
        env.insert("LANGUAGE", locale.left(5));
        QProcess process;
        process.setProcessEnvironment(env);
        // The child's main thread gets the soft stack limit of its parent.
        rlimit kept{};
        QCOMPARE(getrlimit(RLIMIT_STACK, &kept), 0);
        rlimit desktop = kept;
        desktop.rlim_cur = 8 << 20;
        QVERIFY(kept.rlim_max == RLIM_INFINITY || kept.rlim_max >= desktop.rlim_cur);
        QCOMPARE(setrlimit(RLIMIT_STACK, &desktop), 0);
        process.start(program(), {path});
        const bool started = process.waitForStarted(10000);
        setrlimit(RLIMIT_STACK, &kept);
        QVERIFY(started);
        // QProcess learns of the child's end only in a waitFor call or the event loop, so each
        // pause is a wait for that end; state() then tells the truth.
        QString log;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 60000 && process.state() == QProcess::Running) {
            log = readFile(logPath());
            if (log.contains("project refused") || log.contains("project opened"))
                break;
            process.waitForFinished(50);
        }
        // Still there a while after: the refusal box waits, the opened stack has been drawn.
        // waitForFinished is false also for a process already seen to end, hence state() first.
        const bool running = process.state() == QProcess::Running && !process.waitForFinished(1500);
        log = readFile(logPath());
        process.kill();
        process.waitForFinished(5000);
        QVERIFY2(running, qPrintable(QString("exit status %1, code %2; %3")
                                         .arg(process.exitStatus())
                                         .arg(process.exitCode())
                                         .arg(log.right(600))));
        QVERIFY2(log.contains(logged), qPrintable(log.right(900)));
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "test_startup.moc"
