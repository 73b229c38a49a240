// The built program nerivo, started as a pupil starts it: with a fresh home and configuration
// folder, in English and Chinese, with its command-line options, and from a program folder
// where no log folder can be made; and as a child of this program with a pupil's hand on the
// start-up, which takes the roads of NerivoRoads.h. This program also links the flowchart
// IDE's libraries together with the block IDE's whole, so a global name both define fails its
// link.
#include "NerivoDriver.h"
#include "SdkBuild.h"
#include "UpdateServer.h"

#include "flow/actions/ActionImage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstring>
#include <unistd.h>

#include <algorithm>

namespace {
QString binDir() { return qEnvironmentVariable("KT_TEST_BIN_DIR"); }
QString program() { return binDir() + "/nerivo"; }
QString logBeside(const QString &folder) { return folder + "/log/Nerivo-log.txt"; }

QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
    QString log;
    // The whole program's C text a road said, between its marker lines.
    QString text() const
    {
        const QString start = QStringLiteral("--- C text\n");
        const int from = out.indexOf(start);
        const int to = out.indexOf(QStringLiteral("\n--- end"), from);
        return from < 0 || to < 0 ? QString() : out.mid(from + start.size(), to - from - start.size());
    }
    QString report() const { return out + err.right(2000); }
};

constexpr int kActionBlock = 57472;

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The project file as the outside reader sees it: its JSON summary, empty when it fails.
QJsonObject readOutside(const QString &path)
{
    QProcess peer;
    peer.start(QStringLiteral("python3"), {QStringLiteral(NV_KQF_PEER), QStringLiteral("read"), path});
    if (!peer.waitForFinished(30000) || peer.exitCode() != 0)
        return QJsonObject();
    return QJsonDocument::fromJson(peer.readAllStandardOutput()).object();
}

// The saved steps of one type, with their attributes as text.
QList<QJsonObject> stepsOfType(const QJsonObject &summary, int typeId)
{
    QList<QJsonObject> steps;
    for (const QJsonValue &module : summary.value(QStringLiteral("modules")).toArray())
        if (module.toObject().value(QStringLiteral("id")).toString() == QString::number(typeId))
            steps << module.toObject();
    return steps;
}

// The outside writer's chart, download name "abc", without an action block.
bool writeReferenceChart(const QString &path)
{
    return QProcess::execute(QStringLiteral("python3"), {QStringLiteral(NV_KQF_PEER), QStringLiteral("write"), path,
                                                         QStringLiteral("abc")}) == 0;
}

// What a road said on the line that begins so, without that beginning; empty when it said none.
QString saidAfter(const QString &out, const QString &start)
{
    for (const QString &line : out.split(QLatin1Char('\n')))
        if (line.startsWith(start))
            return line.mid(start.size());
    return QString();
}

// The places a road said ("type@x,y" each), as points.
QList<QPointF> placesSaid(const QString &places)
{
    QList<QPointF> points;
    for (const QString &place : places.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList xy = place.section(QLatin1Char('@'), 1).split(QLatin1Char(','));
        points << QPointF(xy.value(0).toDouble(), xy.value(1).toDouble());
    }
    return points;
}

// A chart text of one main chain after the main step, without a checksum.
QByteArray mainChainFile(const QByteArray &chain)
{
    return "<!DOCTYPE volturn>\n<volturn version=\"1.5.19\" downname=\"t\">\n<basenode>"
           "<module id=\"0\" x=\"300\" y=\"50\"/>" + chain + "</basenode>\n</volturn>\n";
}

// The child elements of a condition's two branches.
QByteArray branchElements(const QByteArray &yes, const QByteArray &no)
{
    return "<left id=\"-1\">" + yes + "</left><right id=\"-1\">" + no + "</right>";
}

// An if step element with its branches; its first clause compares with `value`.
QByteArray conditionElement(const QByteArray &yes, const QByteArray &no, int value = 0)
{
    return "<module id=\"300\" operate_1=\"==\" operate_2=\"==\" value2_1=\"" + QByteArray::number(value) + "\">"
           + branchElements(yes, no) + "</module>";
}

// A counted loop step element holding the body.
QByteArray loopElement(const QByteArray &body)
{
    return "<module id=\"301\" times=\"2\"><left id=\"-1\">" + body + "</left></module>";
}

// Which block of a C text holds the one line with `call`: "yes of " or "no of " and the if's
// header for a branch, a loop's header for its body, the function's header for a chain; "none"
// when no line holds it, "twice" when two do.
QString blockHolding(const QString &text, const QString &call)
{
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n')))
        lines << line.trimmed();
    const int at = lines.indexOf(QRegularExpression(QStringLiteral(".*") + QRegularExpression::escape(call) + ".*"));
    if (at < 0)
        return QStringLiteral("none");
    if (lines.lastIndexOf(QRegularExpression(QStringLiteral(".*") + QRegularExpression::escape(call) + ".*")) != at)
        return QStringLiteral("twice");
    // The line that opens the block a line lies in, going up over the blocks closed before it.
    auto opener = [&lines](int from) {
        int depth = 0;
        for (int i = from; i >= 0; --i) {
            if (lines[i] == QLatin1String("}"))
                ++depth;
            else if (lines[i].endsWith(QLatin1Char('{')) && depth-- == 0)
                return i;
        }
        return -1;
    };
    auto headerAt = [&lines](int open) {
        return open < 0 ? QString() : lines[open] == QLatin1String("{") && open > 0 ? lines[open - 1] : lines[open];
    };
    const int open = opener(at - 1);
    const QString header = headerAt(open);
    if (header == QLatin1String("else")) {
        // The else follows the closing brace of its if's then-block.
        const int elseAt = lines[open] == QLatin1String("{") ? open - 1 : open;
        return QStringLiteral("no of ") + headerAt(opener(elseAt - 2));
    }
    if (header.startsWith(QLatin1String("if")))
        return QStringLiteral("yes of ") + header;
    return header;
}

// Whether xmllint takes the file's XML part, before its action block.
bool xmlPartIsWellFormed(const QString &path, QString *said)
{
    QProcess lint;
    const QString script = QStringLiteral("head -c -%1 \"$1\" | xmllint --noout -").arg(kActionBlock);
    lint.start(QStringLiteral("bash"), {QStringLiteral("-c"), script, QStringLiteral("lint"), path});
    // A lint that did not end (or start) has a code of 0 too.
    const bool ended = lint.waitForFinished(20000);
    *said = QString::fromUtf8(lint.readAllStandardError());
    return ended && lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0;
}
} // namespace

class TestNerivo : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir home;
    // This program under the name nerivo, so that the roads' children keep their files where
    // the program of that name does.
    QTemporaryDir named;
    QString namedCopy() const { return named.path() + "/nerivo"; }
    QString dataFolder() const { return home.path() + "/data/nerivo"; }

    QProcessEnvironment environment(const QString &locale, const QString &homePath = QString()) const
    {
        const QString at = homePath.isEmpty() ? home.path() : homePath;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", at);
        env.insert("XDG_CONFIG_HOME", at + "/config");
        env.insert("XDG_DATA_HOME", at + "/data");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("LANG", locale);
        env.insert("LC_ALL", locale);
        return env;
    }

    // Runs the program to its end (text options and errors).
    Run runToEnd(const QStringList &args)
    {
        Run run;
        QProcess process;
        process.setProcessEnvironment(environment("en_US.UTF-8"));
        process.start(program(), args);
        if (!process.waitForFinished(20000))
            return run;
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    QString chart() const { return home.path() + "/chart.kqf"; }

    // A project of one main chain after the main step, written in the home; its path, empty
    // when it could not be written.
    QString writeMainChain(const QString &name, const QByteArray &chain) const
    {
        const QString kqf = home.path() + QLatin1Char('/') + name;
        QFile file(kqf);
        return file.open(QIODevice::WriteOnly) && file.write(mainChainFile(chain)) > 0 ? kqf : QString();
    }

    // Starts the program with a command line that names a project and ends it once the window
    // has taken the file (the stderr copy of the log says so); returns the log.
    Run runUntilOpened(const QString &executable, const QString &locale, const QStringList &args,
                       const QString &logPath)
    {
        Run run;
        QProcess process;
        process.setProcessEnvironment(environment(locale));
        process.start(executable, args);
        if (!process.waitForStarted(10000))
            return run;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 30000 && !run.err.contains("open project")) {
            process.waitForReadyRead(200);
            run.err += QString::fromUtf8(process.readAllStandardError());
        }
        process.kill();
        process.waitForFinished(5000);
        run.log = readFile(logPath);
        return run;
    }

    // A child of this test program (or of a copy of it) that runs the program's own start-up
    // in Chinese and takes the road, the project file named as NV_DRIVE_FILE.
    Run drive(const QString &road, const QStringList &args, const QString &file = QString(),
              const QString &delivered = QString(), const QString &executable = QCoreApplication::applicationFilePath())
    {
        QProcessEnvironment env = roadEnvironment(road, "zh_CN.UTF-8");
        if (!file.isEmpty())
            env.insert("NV_DRIVE_FILE", file);
        if (!delivered.isEmpty())
            env.insert("NV_DRIVE_DELIVERED", delivered);
        return driveWith(env, args, executable);
    }

    QProcessEnvironment roadEnvironment(const QString &road, const QString &locale, const QString &homePath = QString()) const
    {
        QProcessEnvironment env = environment(locale, homePath);
        env.insert("NV_DRIVE", road);
        return env;
    }

    Run driveWith(const QProcessEnvironment &env, const QStringList &args,
                  const QString &executable = QCoreApplication::applicationFilePath())
    {
        Run run;
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(executable, args);
        if (!child.waitForFinished(150000)) {
            child.kill();
            child.waitForFinished(5000);
        }
        run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
        run.out = QString::fromUtf8(child.readAllStandardOutput());
        run.err = QString::fromUtf8(child.readAllStandardError());
        return run;
    }

    // Starts a program that adds a wait step to the project (or to an untitled chart), writes
    // its recovery copy as the timer does and stays up; what it said by then.
    QString leaveUnsaved(QProcess &process, const QString &locale, const QString &kqf)
    {
        process.setProcessEnvironment(roadEnvironment("unsaved", locale));
        process.start(namedCopy(), kqf.isEmpty() ? QStringList{} : QStringList{kqf});
        QString said;
        if (!process.waitForStarted(10000))
            return said;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 60000 && !said.contains("recovery copy written") && process.state() == QProcess::Running) {
            process.waitForReadyRead(200);
            said += QString::fromUtf8(process.readAllStandardOutput());
        }
        return said.contains("recovery copy written") ? said : said + QString::fromUtf8(process.readAllStandardError()).right(2000);
    }

    // A copy of this program in a folder of its own, with the SDK folder beside it when the
    // machine has the SDK (else whyMissing says why not); the copy's path.
    QString installedCopy(const QTemporaryDir &installed, QString *whyMissing)
    {
        const QString copy = installed.filePath("test_nerivo");
        if (!QFile::copy(QCoreApplication::applicationFilePath(), copy)
            || !QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return QString();
        const QString sdk = sdk_build::exampleFolder(QStringLiteral("Nerivo1"), whyMissing);
        if (!sdk.isEmpty() && (!QDir().mkpath(installed.filePath("Nerivo_GCC"))
                               || QProcess::execute("cp", {"-a", QFileInfo(sdk).path(), installed.filePath("Nerivo_GCC")}) != 0))
            return QString();
        if (sdk.isEmpty() && whyMissing->isEmpty())
            *whyMissing = QStringLiteral("no SDK");
        return copy;
    }

    // The same copy with the examples the build wrote beside it.
    QString installedWithExamples(const QTemporaryDir &installed, QString *whyMissing)
    {
        const QString copy = installedCopy(installed, whyMissing);
        if (copy.isEmpty() || QProcess::execute("cp", {"-a", binDir() + "/examples", installed.path()}) != 0)
            return QString();
        return copy;
    }

    void freshHome()
    {
        QDir(home.path()).removeRecursively();
        QDir().mkpath(home.path());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        QVERIFY2(QFile::exists(program()), qPrintable(program()));
        QVERIFY(named.isValid());
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), namedCopy()));
    }

    // Configured for the local update service, the program asks it once the window is up and
    // offers the newer release it names.
    void offersANewerReleaseAfterStart()
    {
        UpdateServer server;
        QVERIFY2(server.isReady(), qPrintable(server.error()));
        const QString query = "/app/version?appid=com.korvanite.volturn";
        server.setBody(query, QJsonDocument(QJsonObject{{"state", 1}, {"appversion", "1.6.0"},
                                                        {"appurl", server.url("/releases/1.6.0")},
                                                        {"en_content", "English notes"}})
                                  .toJson(QJsonDocument::Compact));
        const QString configFolder = home.path() + "/config/nerivo/configs";
        QVERIFY(QDir().mkpath(configFolder));
        QFile config(configFolder + "/config.json");
        QVERIFY(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
        config.write(QJsonDocument(QJsonObject{{"update.service_base", server.base()}}).toJson());
        config.close();

        // The program keeps the platform's certificate checks: the child runs in a mount
        // namespace of its own whose system certificate folder holds only the test's
        // certificate, as OpenSSL looks it up (by subject hash).
        QProcess hash;
        hash.start("openssl", {"x509", "-hash", "-noout", "-in", server.certificate()});
        if (!hash.waitForFinished(10000) || hash.exitCode() != 0)
            QSKIP("openssl cannot hash the test certificate");
        const QString certs = home.path() + "/certs";
        QVERIFY(QDir(certs).removeRecursively() && QDir().mkpath(certs));
        const QString hashed = certs + "/" + QString::fromLatin1(hash.readAllStandardOutput()).trimmed() + ".0";
        QVERIFY(QFile::copy(server.certificate(), hashed));
        QProcess probe;
        probe.start("unshare", {"-m", "--propagation", "private", "true"});
        if (!probe.waitForFinished(10000) || probe.exitCode() != 0)
            QSKIP("no mount namespace for the child here");
        QProcess process;
        QProcessEnvironment env = environment("en_US.UTF-8");
        process.setProcessEnvironment(env);
        process.start("unshare", {"-m", "--propagation", "private", "sh", "-c",
                                  "mount --bind \"$1\" /etc/ssl/certs && exec \"$2\"", "sh", certs, program()});
        QVERIFY(process.waitForStarted(10000));
        QString err;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 30000 && !err.contains("UpgradeDialog offers version")) {
            process.waitForReadyRead(200);
            err += QString::fromUtf8(process.readAllStandardError());
        }
        process.kill();
        process.waitForFinished(5000);
        QFile::remove(config.fileName());
        QVERIFY2(err.contains("UpgradeDialog offers version \"1.6.0\" forced 0"), qPrintable(err.right(3000)));
        QVERIFY(server.requests().contains(query));
        // Each carried firmware is asked for under its model's name.
        QVERIFY(server.requests().contains("/app/version?appid=rv157"));
        QVERIFY(!server.requests().contains("/releases/1.6.0"));
    }

    void help()
    {
        const Run run = runToEnd({"--help"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains("log level [trace,debug,info,warning,error,fatal]"), qPrintable(run.out));
        QVERIFY(run.out.contains("--loglevel <loglevel>"));
        QVERIFY(run.out.contains("app version"));
    }

    void versionPrintsOnlyTheVersion_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("alone") << QStringList{"--version"};
        QTest::newRow("with a level") << QStringList{"--loglevel", "debug", "--version"};
    }
    void versionPrintsOnlyTheVersion()
    {
        QFETCH(QStringList, args);
        QFile::remove(logBeside(binDir()));
        const Run run = runToEnd(args);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QStringLiteral("1.5.19\n"));
        QVERIFY(!QFile::exists(logBeside(binDir())));
    }

    void parserErrorsEndTheProgram_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown option") << QStringList{"--fly"} << "Unknown option 'fly'.";
        QTest::newRow("bare loglevel") << QStringList{"--loglevel"} << "Missing value after '--loglevel'.";
    }
    void parserErrorsEndTheProgram()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        QFile::remove(logBeside(binDir()));
        const Run run = runToEnd(args);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(!QFile::exists(logBeside(binDir())));
    }

    // A fresh home in each language: a new log whose first lines are the six start-up facts.
    void startsWithAFreshLog_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("localeLine");
        QTest::newRow("English") << "en_US.UTF-8" << "locale = QLocale(English, Latin, United States)";
        QTest::newRow("Chinese") << "zh_CN.UTF-8" << "locale = QLocale(Chinese, Simplified Han, China)";
    }
    void startsWithAFreshLog()
    {
        QFETCH(QString, locale);
        QFETCH(QString, localeLine);
        QDir(home.path()).removeRecursively();
        QDir().mkpath(home.path());
        const QString logPath = logBeside(binDir());
        QDir().mkpath(QFileInfo(logPath).path());
        QFile old(logPath);
        QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        old.write("[Info   ] <> line of the previous run\n");
        old.close();

        const Run run = runUntilOpened(program(), locale, {chart()}, logPath);
        QVERIFY2(run.err.contains("open project"), qPrintable(run.err.right(600)));
        QVERIFY(!run.log.contains("line of the previous run"));
        const QStringList lines = run.log.split('\n', Qt::SkipEmptyParts);
        const QStringList facts = {"Starting Brikka version \"1.5.19\"", "Windows version ",
                                   "number of logical cores = ", localeLine,
                                   "install dir = \"" + binDir() + "\"", "device pixel ratio = "};
        QVERIFY2(lines.size() >= facts.size(), qPrintable(run.log));
        for (int i = 0; i < facts.size(); ++i)
            QVERIFY2(lines.at(i).startsWith("[Info   ] <> " + facts.at(i)), qPrintable(lines.at(i)));
        QVERIFY(run.log.contains("open project"));
        QVERIFY(!run.log.contains("[Debug  ]"));
        // The configuration folder is made in the fresh home.
        QVERIFY(QDir(home.path() + "/config/nerivo/configs").exists());
    }

    void logLevel_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("facts");
        QTest::addColumn<bool>("debug");
        QTest::newRow("DEBUG") << QStringList{"--loglevel", "DEBUG"} << true << true;
        QTest::newRow("warning") << QStringList{"--loglevel=warning"} << false << false;
    }
    void logLevel()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, facts);
        QFETCH(bool, debug);
        const Run run = runUntilOpened(program(), "en_US.UTF-8", QStringList{chart()} + options, logBeside(binDir()));
        QVERIFY2(run.err.contains("open project"), qPrintable(run.err.right(600)));
        // Qt's own output keeps the debug lines whatever the level.
        QVERIFY(run.err.contains("current font"));
        QCOMPARE(run.log.contains("Starting Brikka version"), facts);
        QCOMPARE(run.log.contains("device pixel ratio ="), facts);
        QCOMPARE(run.log.contains("[Debug  ] <> current font"), debug);
    }

    // A pupil's first step, through the program's own start-up with a fresh home: a brightness
    // step from the palette, its dialog opened by two releases at one place, port 4 and the
    // second variable chosen by mouse, the project saved; the file read by xmllint before its
    // action block, then opened by a second start and shown as C.
    void brightnessStepRoundTrip()
    {
        QDir(home.path()).removeRecursively();
        QDir().mkpath(home.path());
        const QString kqf = home.path() + "/light.kqf";
        QProcess place;
        QProcessEnvironment env = environment("zh_CN.UTF-8");
        env.insert("NV_DRIVE", "place");
        env.insert("NV_DRIVE_FILE", kqf);
        place.setProcessEnvironment(env);
        place.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(place.waitForFinished(60000));
        const QString placed = QString::fromUtf8(place.readAllStandardOutput());
        QVERIFY2(place.exitCode() == 0, qPrintable(placed + QString::fromUtf8(place.readAllStandardError()).right(2000)));
        QVERIFY2(placed.contains(QString::fromUtf8("chose 亮度变量二")), qPrintable(placed));
        QVERIFY2(placed.contains("step text light_2 = TQ_AI(4);"), qPrintable(placed));
        QVERIFY2(placed.contains("0 modal dialogs unexpected, none left"), qPrintable(placed));

        // The XML part, before the 57,472-byte action block, is well-formed.
        QFile file(kqf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.size() > 57472);
        const QString xml = home.path() + "/light.xml";
        QFile part(xml);
        QVERIFY(part.open(QIODevice::WriteOnly));
        part.write(bytes.left(bytes.size() - 57472));
        part.close();
        QProcess lint;
        lint.start("xmllint", {"--noout", xml});
        if (!lint.waitForStarted(10000))
            QSKIP("xmllint is missing");
        QVERIFY(lint.waitForFinished(20000));
        QVERIFY2(lint.exitCode() == 0, qPrintable(QString::fromUtf8(lint.readAllStandardError())));
        QVERIFY(bytes.contains("id=\"200\""));

        QProcess show;
        env.insert("NV_DRIVE", "text");
        show.setProcessEnvironment(env);
        show.start(QCoreApplication::applicationFilePath(), QStringList{kqf});
        QVERIFY(show.waitForFinished(60000));
        const QString shown = QString::fromUtf8(show.readAllStandardOutput());
        QCOMPARE(show.exitCode(), 0);
        QVERIFY2(shown.contains("opened " + kqf), qPrintable(shown));
        QVERIFY2(shown.contains("light_2 = TQ_AI(4);"), qPrintable(shown));
    }

    // Through the program's own start-up, in Chinese: every palette category opened, each step
    // shows a 40x40 picture no other step shows; a condition dropped from the palette carries
    // its words at both branch starts.
    void paletteShowsAPictureForEveryStep()
    {
        freshHome();
        const Run run = drive("pictures", {});
        QVERIFY2(run.exitCode == 0, qPrintable(run.report()));
        QVERIFY2(!run.out.contains("shows no") && !run.out.contains("shows step"),
                 qPrintable(run.out));
        QVERIFY2(run.out.contains(QStringLiteral("palette pictures: %1 of %1, %1 different").arg(86)), qPrintable(run.out));
        QVERIFY2(run.out.contains("branch words: yes shown, no shown"), qPrintable(run.out));
        QVERIFY2(run.out.contains("0 modal dialogs unexpected, none left"), qPrintable(run.out));
    }

    // A condition through the program's own start-up: an if step from the palette, opened by
    // two releases, the temperature on port 5 above 30 set with the mouse, a second clause
    // with the second integer variable and "!=", saved; an outside reader finds both clauses,
    // and a second start with the file on its command line shows the same program.
    void conditionOfTwoClausesRoundTrip()
    {
        freshHome();
        const QString kqf = home.path() + "/condition.kqf";
        const Run set = drive("condition", {}, kqf);
        QVERIFY2(set.exitCode == 0, qPrintable(set.report()));
        QVERIFY2(set.out.contains("first clause picked: yes"), qPrintable(set.out));
        QVERIFY2(set.out.contains("second clause shown: yes"), qPrintable(set.out));
        QVERIFY2(set.out.contains("step text if((get_temperature(5)>30)&&(gi_2!=0))"), qPrintable(set.out));
        QVERIFY2(set.out.contains("0 modal dialogs unexpected, none left"), qPrintable(set.out));
        QVERIFY2(set.text().contains("if((get_temperature(5)>30)&&(gi_2!=0))\n"), qPrintable(set.out));

        const QJsonObject saved = readOutside(kqf);
        QCOMPARE(saved.value("checksumOk").toBool(), true);
        const QList<QJsonObject> conditions = stepsOfType(saved, 300);
        QCOMPARE(conditions.size(), 1);
        const QList<QPair<QString, QString>> attributes = {
            {"b2", "1"}, {"type1_1", "1"}, {"sensor1type_1", "8"}, {"sensor1index_1", "3"}, {"operate_1", ">"},
            {"value2_1", "30"}, {"type1_2", "1"}, {"index1_2", "1"}, {"operate_2", "!="}, {"logicType_2", "&&"}};
        for (const auto &attribute : attributes)
            QVERIFY2(conditions.first().value(attribute.first).toString() == attribute.second,
                     qPrintable(attribute.first + " holds " + conditions.first().value(attribute.first).toString()));

        const Run shown = drive("text", {kqf});
        QVERIFY2(shown.exitCode == 0, qPrintable(shown.report()));
        QVERIFY2(shown.out.contains("opened " + kqf), qPrintable(shown.out));
        QCOMPARE(shown.text(), set.text());
    }

    // Undo and redo through the program's own start-up, as a pupil uses them: a dialog cancelled
    // or closed unchanged leaves the saved project unmarked and adds no undo step; a new time
    // typed is one step that Ctrl+Z takes back (the step stays, the C panel shows the old time)
    // and Ctrl+Y brings again; a drag undone puts the step back under the main step, and the
    // panel follows each of them. The file saved at the end holds the time typed.
    void undoAndRedoOfADialogEdit()
    {
        freshHome();
        const QString kqf = home.path() + "/wait.kqf";
        const Run run = drive("undo", {}, kqf);
        QVERIFY2(run.exitCode == 0, qPrintable(run.report()));
        const QStringList expected = {
            "saved: step wait(0.5);, under main yes, panel wait(0.5);, modified no, undo steps 1",
            "dialog showed 0.5",
            "cancelled: step wait(0.5);, under main yes, panel wait(0.5);, modified no, undo steps 1",
            "dialog showed 0.5",
            "unchanged: step wait(0.5);, under main yes, panel wait(0.5);, modified no, undo steps 1",
            "dialog showed 0.5",
            "edited: step wait(1.25);, under main yes, panel wait(1.25);, modified yes, undo steps 2",
            "undone: step wait(0.5);, under main yes, panel wait(0.5);, modified yes, undo steps 1",
            // Reopened after the undo, the dialog shows the time undone to.
            "dialog showed 0.5",
            "redone: step wait(1.25);, under main yes, panel wait(1.25);, modified yes, undo steps 2",
            "dragged: step wait(1.25);, under main no, panel none, modified yes, undo steps 3",
            "drag undone: step wait(1.25);, under main yes, panel wait(1.25);, modified yes, undo steps 2",
            "saved again: step wait(1.25);, under main yes, panel wait(1.25);, modified no, undo steps 2",
            "0 modal dialogs unexpected, none left"};
        int from = 0;
        for (const QString &line : expected) {
            const int at = run.out.indexOf(line + "\n", from);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("missing, in this order: %1\n%2").arg(line, run.out)));
            from = at + line.size();
        }
        const QList<QJsonObject> waits = stepsOfType(readOutside(kqf), 305);
        QCOMPARE(waits.size(), 1);
        QCOMPARE(waits.first().value("value").toString(), QStringLiteral("1.25"));
    }

    // Servo actions travel with the project through the program's own start-up, with the fake
    // controller behind its HID link (no real HID peer exists): a project written by the outside
    // writer, ending in a block whose page 1 is a pupil's, opened from the command line; a play
    // step from the palette given page 57 in its dialog; Save As under a new name. The new file
    // ends in the same block after XML that xmllint takes, the opened file is untouched, and a
    // second start shows the play step in the same program text.
    // A symbol step's picture drawn by mouse in its dialog is saved with the step, read back
    // by Python's XML reader, and drawn by the program text of the reopened project.
    void drawnSymbolRoundTrip()
    {
        freshHome();
        const QString kqf = home.path() + "/smile.kqf";
        const QString drawn = QStringLiteral("0x80,0x0,0x10,0x0,0x0,0x0,0x0,0x60");
        const QString line = QStringLiteral("disp_custom(2,(LedMaritx){{%1}});").arg(drawn);
        const Run placed = drive("symbol", {}, kqf);
        QVERIFY2(placed.exitCode == 0, qPrintable(placed.report()));
        QVERIFY2(placed.out.contains("drew " + drawn), qPrintable(placed.out));
        QVERIFY2(placed.out.contains("step text " + line), qPrintable(placed.out));
        QVERIFY2(placed.out.contains("0 modal dialogs unexpected, none left"), qPrintable(placed.out));

        // Python's XML reader takes the part before the 57,472-byte action block.
        QProcess read;
        read.start("python3", {"-c",
                               "import sys, xml.etree.ElementTree as ET\n"
                               "data = open(sys.argv[1], 'rb').read()[:-57472]\n"
                               "print([m.get('matrix') for m in ET.fromstring(data).iter('module')"
                               " if m.get('id') == '112'][0])\n",
                               kqf});
        if (!read.waitForStarted(10000))
            QSKIP("python3 is missing");
        QVERIFY(read.waitForFinished(20000));
        QVERIFY2(read.exitCode() == 0, qPrintable(QString::fromUtf8(read.readAllStandardError())));
        QCOMPARE(QString::fromUtf8(read.readAllStandardOutput()).trimmed(), drawn);

        const Run shown = drive("text", {kqf});
        QVERIFY2(shown.exitCode == 0, qPrintable(shown.report()));
        QVERIFY2(shown.out.contains("opened " + kqf), qPrintable(shown.out));
        QVERIFY2(shown.out.contains(line), qPrintable(shown.out));
    }

    // A chart file whose main step is followed by the free LED picture step (the palette
    // offers none): opened from the command line with the step in it, its dialog opened by two
    // releases, two dots switched by mouse, saved; the outside reader finds the new rows, and a
    // second start shows them in the C text.
    void screenPictureRoundTrip()
    {
        freshHome();
        const QString kqf = home.path() + "/picture.kqf";
        QProcess writer;
        writer.start("python3", {"-c",
                                 "import sys, os\n"
                                 "sys.path.insert(0, os.path.dirname(sys.argv[1]))\n"
                                 "import kqf_peer as K\n"
                                 "chain = [K.module(0, 300, 50, 1), K.module(108, 300, 110, 2, extra=[('matrix', '0x0,0x18,0x0,0x0,0x0,0x0,0x0,0x0')])]\n"
                                 "root = {'tag': 'volturn', 'attrs': [('version', '1.5.19'), ('downname', 'pic')],\n"
                                 "        'children': [{'tag': 'basenode', 'attrs': [], 'children': chain}]}\n"
                                 "check = {'tag': 'tagCheck', 'attrs': [('value', '0')]}\n"
                                 "root['children'].append(check)\n"
                                 "text = ('<!DOCTYPE volturn>\\n' + K.serialize(root)).encode()\n"
                                 "check['attrs'] = [('value', '%x' % K.checksum(text))]\n"
                                 "open(sys.argv[2], 'wb').write(('<!DOCTYPE volturn>\\n' + K.serialize(root)).encode() + bytes(K.BLOCK))\n",
                                 NV_KQF_PEER, kqf});
        QVERIFY(writer.waitForFinished(30000));
        QVERIFY2(writer.exitCode() == 0, writer.readAllStandardError().constData());

        const QString drawn = QStringLiteral("0x80,0x18,0x0,0x0,0x0,0x0,0x0,0x1");
        const Run edited = drive("screen", {kqf});
        QVERIFY2(edited.exitCode == 0, qPrintable(edited.report()));
        QVERIFY2(edited.out.contains("palette offers 108: no"), qPrintable(edited.out));
        QVERIFY2(edited.out.contains(QString::fromUtf8("opened step 108 点阵屏图案: // LED matrix picture {0x0,0x18,0x0,0x0,0x0,0x0,0x0,0x0}")),
                 qPrintable(edited.out));
        QVERIFY2(edited.out.contains(QString::fromUtf8("dialog 点阵屏图案 shows 0x0,0x18,0x0,0x0,0x0,0x0,0x0,0x0")), qPrintable(edited.out));
        QVERIFY2(edited.out.contains("drew " + drawn), qPrintable(edited.out));
        QVERIFY2(edited.out.contains("step text // LED matrix picture {" + drawn + "}"), qPrintable(edited.out));
        QVERIFY2(edited.out.contains("saved as " + kqf), qPrintable(edited.out));
        QVERIFY2(edited.out.contains("0 modal dialogs unexpected, none left"), qPrintable(edited.out));
        const QList<QJsonObject> pictures = stepsOfType(readOutside(kqf), 108);
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(pictures.first().value("matrix").toString(), drawn);

        const Run shown = drive("text", {kqf});
        QVERIFY2(shown.exitCode == 0, qPrintable(shown.report()));
        QVERIFY2(shown.text().contains("// LED matrix picture {" + drawn + "}\n"), qPrintable(shown.out));
    }

    void actionsKeptThroughSaveAs()
    {
        freshHome();
        const QString opened = home.path() + "/wave.kqf";
        QProcess writer;
        writer.start("python3", {NV_KQF_PEER, "write", opened, "Wave"});
        QVERIFY(writer.waitForFinished(30000));
        QCOMPARE(writer.exitCode(), 0);
        flow::ActionImage actions;
        actions.setName(1, QString::fromUtf8("挥手"));
        actions.setNextPage(1, 2);
        actions.setRepeatTimes(1, 4);
        actions.setUsed(1, 0, true);
        actions.setDuration(1, 0, 30);
        actions.setWaitTime(1, 0, 20);
        actions.setPosition(1, 0, 1, flow::ActionImage::positionOfAngle(15000));
        actions.setEnableMask(1, 0, 0x1);
        QFile file(opened);
        QVERIFY(file.open(QIODevice::Append));
        QCOMPARE(file.write(actions.bytes()), qint64(kActionBlock));
        file.close();
        const QByteArray before = readBytes(opened);

        const QString copy = home.path() + "/wave copy.kqf";
        const Run saved = drive("actions", {opened}, copy);
        QVERIFY2(saved.exitCode == 0, qPrintable(saved.report()));
        QVERIFY2(saved.out.contains("opened " + opened), qPrintable(saved.out));
        QVERIFY2(saved.out.contains("page shown 1"), qPrintable(saved.out));
        QVERIFY2(saved.out.contains("step text play_page(57);"), qPrintable(saved.out));
        QVERIFY2(saved.out.contains("saved as " + copy), qPrintable(saved.out));
        QVERIFY2(saved.out.contains("controller opened 0 times, sent 0 reports"), qPrintable(saved.out));
        QVERIFY2(saved.out.contains("0 modal dialogs unexpected, none left"), qPrintable(saved.out));
        QVERIFY2(saved.text().contains("play_page(57);"), qPrintable(saved.out));

        if (QStandardPaths::findExecutable("xmllint").isEmpty())
            QSKIP("xmllint is missing");
        const QByteArray written = readBytes(copy);
        QVERIFY(written.size() > kActionBlock);
        QVERIFY(written.right(kActionBlock) == before.right(kActionBlock));
        QString said;
        QVERIFY2(xmlPartIsWellFormed(copy, &said), qPrintable(said));
        QCOMPARE(readOutside(copy).value("checksumOk").toBool(), true);
        QCOMPARE(stepsOfType(readOutside(copy), 114).value(0).value("value").toString(), QStringLiteral("57"));
        QVERIFY(readBytes(opened) == before);

        const Run shown = drive("text", {copy});
        QVERIFY2(shown.exitCode == 0, qPrintable(shown.report()));
        QCOMPARE(shown.text(), saved.text());
    }

    void actionEditorConnectAndTorque_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("box");
        QTest::newRow("Chinese") << "zh_CN.UTF-8"
                                 << QString::fromUtf8("box 连接: 没有机器人应答。请检查控制器是否已用 USB 线连接到电脑并已开机，"
                                                      "然后再点“连接”。");
        QTest::newRow("English") << "en_US.UTF-8"
                                 << QStringLiteral("box Connect: No robot answered. Check that the controller is "
                                                   "connected to the computer with its USB cable and switched on, "
                                                   "then press Connect again.");
    }
    // The action editor through the program's own start-up, in each interface language (the
    // controller is a fake HID device behind the program's link: no real one exists here).
    // Connect without a controller says that no robot answered and what to check, and the
    // device buttons stay grey; with one they come on. A click anywhere on a torque pill, at
    // either end as in its middle, switches torque: off sends the locked servos' torque-off
    // frames and reads their angles back, on sends torque on and ends the reading.
    void actionEditorConnectAndTorque()
    {
        QFETCH(QString, locale);
        QFETCH(QString, box);
        freshHome();
        const Run run = driveWith(roadEnvironment("actionlink", locale), {});
        QVERIFY2(run.exitCode == 0, qPrintable(run.report()));
        QVERIFY2(run.out.contains(box + "\n"), qPrintable(run.out));
        QVERIFY2(run.out.contains("device buttons after a connect without a controller: off"), qPrintable(run.out));
        QVERIFY2(run.out.contains("device buttons after a connect: on"), qPrintable(run.out));
        QStringList off;
        QStringList on;
        for (const QString &line : run.out.split(QLatin1Char('\n'))) {
            if (line.startsWith("torque off at "))
                off << line;
            else if (line.startsWith("torque on at "))
                on << line;
        }
        QCOMPARE(off.size(), 3);
        QCOMPARE(on.size(), 3);
        for (const QString &line : off)
            QVERIFY2(line.endsWith(": 0200010102000000 0200010202000000, limp yes, read back 12.50 -30.00"),
                     qPrintable(line));
        for (const QString &line : on)
            QVERIFY2(line.endsWith(": 0200010102010000 0200010202010000, held yes, read-back column empty"),
                     qPrintable(line));
        QVERIFY2(run.out.contains("0 modal dialogs unexpected, none left"), qPrintable(run.out));
    }

    // Actions with values outside what the editor's boxes and dials take, opened through the
    // program's own start-up: every page shown by a click, every step of a page shown and a
    // servo chosen, one repeat count typed, saved. The block saved is the block opened but for
    // the byte typed; the out-of-range values show held to the boxes' and the dial's range.
    void actionPagesShownAsTheyAre()
    {
        freshHome();
        const QString opened = home.path() + "/dance.kqf";
        QCOMPARE(QProcess::execute("python3", {NV_KQF_PEER, "write", opened, "Dance"}), 0);
        QByteArray block = flow::ActionImage().bytes();
        const auto put16 = [&block](int at, int value) {
            block[at] = char(value & 0xFF);
            block[at + 1] = char((value >> 8) & 0xFF);
        };
        for (int page = 1; page <= 128; ++page) {
            const int at = actionimage::pageOffset(page);
            block[at] = char(200);                                          // next page beyond 128
            block[at + 1] = char(255);                                      // exit page
            block[at + 2] = char(page % 3 == 1 ? 200 : page % 3 == 2 ? 5 : 0);  // repeat 1 ... 99
            block[at + 3] = char(0x7F);                                     // its high byte
            put16(at + 4, page % 2 ? 0 : 30000);                            // rate
            std::memcpy(block.data() + at + 422, "ab\0zz", 5);             // bytes after the name
        }
        const int step1 = actionimage::recordOffset(1, 0);
        const int step2 = actionimage::recordOffset(1, 1);
        block[step1 + 48] = 1;
        put16(step1, 0);
        put16(step1 + 2, 0xFFFB);     // -5: -0.05 s
        put16(step1 + 4, 0);          // servo 1 beyond +150
        put16(step1 + 6, 1000);       // servo 2 beyond -150
        put16(step1 + 8, 510);
        block[step2 + 48] = 1;
        put16(step2, 5000);           // 50 s, beyond the time editor's 20
        put16(step2 + 4, 68);
        QFile file(opened);
        QVERIFY(file.open(QIODevice::Append));
        QCOMPARE(file.write(block), qint64(kActionBlock));
        file.close();

        const Run run = drive("actionpages", {opened});
        QVERIFY2(run.exitCode == 0, qPrintable(run.report()));
        QVERIFY2(run.out.contains("opened " + opened), qPrintable(run.out));
        QVERIFY2(run.out.contains("pages shown 128, steps shown 2"), qPrintable(run.out));
        QVERIFY2(run.out.contains("page 1 step 1: times 0 -0.05, servos 1-3 150.00 -150.00 0.70, dial 15000 then -15000"),
                 qPrintable(run.out));
        QVERIFY2(run.out.contains("page 1 step 2: times 50 0, servos 1-3 150.00 0.00 0.00, dial 15000 then 0"),
                 qPrintable(run.out));
        QVERIFY2(run.out.contains("page 1 repeat shown 99"), qPrintable(run.out));
        QVERIFY2(run.out.contains("page 2 repeat shown 5"), qPrintable(run.out));
        QVERIFY2(run.out.contains("page 3 repeat shown 1"), qPrintable(run.out));
        QVERIFY2(run.out.contains("page 2 repeat typed 7"), qPrintable(run.out));
        QVERIFY2(run.out.contains("saved " + opened), qPrintable(run.out));
        QVERIFY2(run.out.contains("0 modal dialogs unexpected, none left"), qPrintable(run.out));

        QByteArray expected = block;
        expected[actionimage::pageOffset(2) + 2] = char(7);
        const QByteArray saved = readBytes(opened).right(kActionBlock);
        QCOMPARE(saved.size(), kActionBlock);
        QStringList differing;
        for (int i = 0; i < kActionBlock; ++i)
            if (saved.at(i) != expected.at(i))
                differing << QString::number(i);
        QVERIFY2(differing.isEmpty(), qPrintable("bytes changed at " + differing.mid(0, 40).join(' ')));
    }

    // A sub-program through the program's own start-up: made from the palette's program page
    // and named, given a wait step; a call of it in the main program with 2.5 typed as its first
    // argument; saved. The outside reader finds the head and the call; a second start with the
    // file on its command line shows the same program, its prototype, definition and call; a
    // third downloads it to the controller's disk, built by the SDK's make with the real ARM
    // compiler.
    void subProgramCallRoundTrip()
    {
        freshHome();
        const QString kqf = home.path() + "/laps.kqf";
        const Run made = drive("subprogram", {}, kqf);
        QVERIFY2(made.exitCode == 0, qPrintable(made.report()));
        const QString name = QString::fromUtf8("绕场一周");
        QVERIFY2(made.out.contains("made " + name + " (404)"), qPrintable(made.out));
        QVERIFY2(made.out.contains("main program shown: yes"), qPrintable(made.out));
        QVERIFY2(made.out.contains("placed " + name), qPrintable(made.out));
        QVERIFY2(made.out.contains("call text subProgram_1(2.5, 0, 0, 0);"), qPrintable(made.out));
        QVERIFY2(made.out.contains("0 modal dialogs unexpected, none left"), qPrintable(made.out));
        const QString text = made.text();
        const QString signature = "void subProgram_1(float param_1, float param_2, float param_3, float param_4)";
        QVERIFY2(text.contains(signature + ";\n"), qPrintable(text));
        // The definition holds the wait and comes before user_main, which holds the call.
        const int definition = text.indexOf(signature + "\n{\n");
        const int body = text.indexOf("      wait(", definition);
        const int main = text.indexOf("void user_main()\n{\n");
        QVERIFY2(definition >= 0 && body > definition && main > body, qPrintable(text));
        QVERIFY2(text.indexOf("      subProgram_1(2.5, 0, 0, 0);\n", main) > main, qPrintable(text));

        const QList<QJsonObject> steps = stepsOfType(readOutside(kqf), 404);
        QCOMPARE(steps.size(), 2);
        const QJsonObject head = steps.at(0).value("proroot").toString() == "1" ? steps.at(0) : steps.at(1);
        const QJsonObject call = steps.at(0).value("proroot").toString() == "1" ? steps.at(1) : steps.at(0);
        QCOMPARE(head.value("proroot").toString(), QStringLiteral("1"));
        QCOMPARE(head.value("proname").toString(), name);
        QCOMPARE(call.value("proroot").toString(), QStringLiteral("0"));
        QCOMPARE(call.value("value_1").toString(), QStringLiteral("2.5"));

        const Run shown = drive("text", {kqf});
        QVERIFY2(shown.exitCode == 0, qPrintable(shown.report()));
        QCOMPARE(shown.text(), text);

        // Opened once more by an installed copy with the SDK folder beside it, and downloaded
        // to the controller's disk: make's image with the action block and the trailer.
        QString whyMissing;
        const QString example = sdk_build::exampleFolder(QStringLiteral("Nerivo1"), &whyMissing);
        if (example.isEmpty())
            QSKIP(qPrintable(whyMissing));
        QTemporaryDir installed;
        QVERIFY(installed.isValid());
        const QString copy = installed.filePath("test_nerivo");
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QDir().mkpath(installed.filePath("Nerivo_GCC")));
        QCOMPARE(QProcess::execute("cp", {"-a", QFileInfo(example).path(), installed.filePath("Nerivo_GCC")}), 0);
        const QString delivered = home.path() + "/Laps.bin";
        const Run downloaded = drive("download", {kqf}, QString(), delivered, copy);
        QVERIFY2(downloaded.exitCode == 0, qPrintable(downloaded.report()));
        QVERIFY2(downloaded.out.contains(QString::fromUtf8("download ended: 下载成功！")), qPrintable(downloaded.report()));
        QVERIFY2(downloaded.out.contains("delivered: yes"), qPrintable(downloaded.out));
        QCOMPARE(downloaded.text(), text);
        const QString built = installed.filePath("Nerivo_GCC/Nerivo1/example");
        QVERIFY(readBytes(built + "/user_main.c").contains("subProgram_1(2.5, 0, 0, 0);"));
        QProcess reader;
        reader.start("python3", {NV_IMAGE_READER, delivered, built + "/build/gcc/objects/Laps.bin"});
        QVERIFY(reader.waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput() + reader.readAllStandardError()).trimmed(), QStringLiteral("ok"));
    }

    // A long chain appended from the palette as a pupil appends it, each drop point scrolled
    // to first, past where the canvas used to end (10,000 down, or across with New Lines):
    // every drop joins the chain's end, the canvas reaches every step, and the chain saved and
    // opened again stands step for step where it stood, every step still in reach.
    void longChainIsReachedAndReopensInPlace_data()
    {
        QTest::addColumn<int>("column");
        QTest::newRow("one column") << 0;
        QTest::newRow("a New Line every 5 steps") << 5;
    }
    void longChainIsReachedAndReopensInPlace()
    {
        QFETCH(int, column);
        freshHome();
        QProcessEnvironment env = roadEnvironment("longchain", "zh_CN.UTF-8");
        env.insert("NV_DRIVE_FILE", home.path() + "/long.kqf");
        env.insert("NV_DRIVE_STEPS", "300");
        env.insert("NV_DRIVE_COLUMN", QString::number(column));
        const Run run = driveWith(env, {});
        QVERIFY2(run.exitCode == 0, qPrintable(run.report()));
        QCOMPARE(saidAfter(run.out, "built: steps "), QStringLiteral("301"));
        QCOMPARE(saidAfter(run.out, "built: unreachable "), QStringLiteral("0"));
        const QString built = saidAfter(run.out, "built: places ");
        const QPointF end = placesSaid(built).constLast();
        QVERIFY2((column ? end.x() : end.y()) > 10000, qPrintable(built.right(200)));
        QCOMPARE(saidAfter(run.out, "open 1: places "), built);
        QCOMPARE(saidAfter(run.out, "open 1: unreachable "), QStringLiteral("0"));
        QCOMPARE(saidAfter(run.out, "end shown at the scroll bar's end: "), QStringLiteral("yes"));
    }

    // A New Line in a child chain, which a file or a pasted chain may hold though the canvas
    // never snaps one there: opened, the chart is laid out, and each open after a save finds
    // every step where it stood.
    void columnBreakInABranchStaysAtEachOpen_data()
    {
        QTest::addColumn<QByteArray>("chain");
        QTest::addColumn<int>("steps");
        QTest::newRow("in a then-branch")
            << QByteArray("<module id=\"300\" x=\"300\" y=\"120\"><left id=\"-1\"><module id=\"101\"/>"
                          "<module id=\"607\"/><module id=\"102\"/></left><right id=\"-1\"/></module>"
                          "<module id=\"103\"/>")
            << 6;
        QTest::newRow("in a loop body inside a then-branch")
            << QByteArray("<module id=\"300\"><left id=\"-1\"><module id=\"101\"/><module id=\"301\" times=\"2\">"
                          "<left id=\"-1\"><module id=\"104\"/><module id=\"607\"/><module id=\"102\"/></left>"
                          "</module></left><right id=\"-1\"/></module><module id=\"103\"/>")
            << 8;
        QTest::newRow("in an else-branch, after a column break")
            << QByteArray("<module id=\"101\"/><module id=\"607\"/><module id=\"300\"><left id=\"-1\"/><right id=\"-1\">"
                          "<module id=\"101\"/><module id=\"607\"/><module id=\"102\"/></right></module>"
                          "<module id=\"103\"/>")
            << 8;
    }
    void columnBreakInABranchStaysAtEachOpen()
    {
        QFETCH(QByteArray, chain);
        QFETCH(int, steps);
        freshHome();
        const QString kqf = home.path() + "/branch.kqf";
        {
            QFile file(kqf);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(mainChainFile(chain));
        }
        QProcessEnvironment env = roadEnvironment("reopen", "en_US.UTF-8");
        env.insert("NV_DRIVE_FILE", home.path() + "/saved.kqf");
        const Run run = driveWith(env, {kqf});
        QVERIFY2(run.exitCode == 0, qPrintable(run.report()));
        const QString opened = saidAfter(run.out, "opened: places ");
        QCOMPARE(placesSaid(opened).size(), steps);
        QCOMPARE(saidAfter(run.out, "open 1: places "), opened);
        QCOMPARE(saidAfter(run.out, "open 2: places "), opened);
        QCOMPARE(saidAfter(run.out, "opened: unreachable "), QStringLiteral("0"));
    }

    // A file whose places lie far beyond any chart: every place is held to the limit, the canvas
    // still reaches every step within a bounded range, and the chart saved and opened again
    // stands where it stood.
    void farPlacesOpenBounded()
    {
        freshHome();
        const QString kqf = home.path() + "/far.kqf";
        {
            QFile file(kqf);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<!DOCTYPE volturn>\n<volturn version=\"1.5.19\">\n"
                       "<basenode><module id=\"0\" x=\"-1e300\" y=\"1e300\"/><module id=\"101\"/></basenode>\n"
                       "<basenode><module id=\"102\" x=\"99999999999\" y=\"-99999999999\"/><module id=\"103\"/></basenode>\n"
                       "<basenode><module id=\"401\" x=\"inf\" y=\"50\"/><module id=\"104\" x=\"nan\"/></basenode>\n"
                       "</volturn>\n");
        }
        QProcessEnvironment env = roadEnvironment("reopen", "en_US.UTF-8");
        env.insert("NV_DRIVE_FILE", home.path() + "/saved.kqf");
        const Run run = driveWith(env, {kqf});
        QVERIFY2(run.exitCode == 0, qPrintable(run.report()));
        const QString opened = saidAfter(run.out, "opened: places ");
        const QList<QPointF> places = placesSaid(opened);
        QCOMPARE(places.size(), 6);
        // Held to ten million, and laid out from there.
        const qreal bound = 10000000 + 1000;
        for (const QPointF &place : places)
            QVERIFY2(qAbs(place.x()) <= bound && qAbs(place.y()) <= bound, qPrintable(opened));
        QVERIFY2(std::any_of(places.cbegin(), places.cend(), [](const QPointF &p) { return qAbs(p.x()) > 1000000; }),
                 qPrintable(opened));
        const QStringList range = saidAfter(run.out, "opened: range ").split(QLatin1Char(' '));
        QCOMPARE(range.size(), 4);
        for (const QString &edge : range)
            QVERIFY2(qAbs(edge.toDouble()) <= 2 * bound, qPrintable(range.join(' ')));
        QCOMPARE(saidAfter(run.out, "opened: unreachable "), QStringLiteral("0"));
        QCOMPARE(saidAfter(run.out, "open 1: places "), opened);
        QCOMPARE(saidAfter(run.out, "open 2: places "), opened);
    }

    // A condition's yes and no words, in a chart of each nesting opened from its file, in each
    // language: every word stands whole by the line of its own branch, on its side of the step,
    // and lies on no step's picture, no step's lines (a loop's frame, a column change, its own
    // step's stubs) and no other word; the canvas shows its letters with no line through them.
    // So again once a wait step dropped on the first empty yes line fills that branch, and once
    // that drop is undone.
    void branchWordsLieOnNoLine_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("chain");
        QTest::addColumn<int>("conditions");
        QTest::addColumn<bool>("emptyYes");
        auto condition = [](const QByteArray &yes, const QByteArray &no) { return conditionElement(yes, no); };
        auto loop = loopElement;
        auto whileLoop = [](const QByteArray &body) {
            return "<module id=\"302\" operate_1=\"==\"><left id=\"-1\">" + body + "</left></module>";
        };
        const QByteArray step = "<module id=\"101\"/>";
        const QByteArray newLine = "<module id=\"607\"/>";
        const QByteArray imageForm = "<module id=\"608\" conditionType=\"1\" operation=\"==\">" + branchElements({}, {})
                                     + "</module>";
        struct Nesting
        {
            const char *name;
            QByteArray chain;
            int conditions;
            bool emptyYes;
        };
        const Nesting nestings[] = {
            {"if with empty branches in a loop", loop(condition({}, {})), 1, true},
            {"if with a step in each branch in a loop", loop(condition(step, step)), 1, false},
            {"if with a step on its yes side in a loop", loop(condition(step, {})), 1, false},
            {"if with a step on its no side in a loop", loop(condition({}, step)), 1, true},
            {"if in a conditional loop", whileLoop(condition({}, {})), 1, true},
            {"two ifs one after the other in a loop", loop(condition({}, {}) + condition({}, {})), 2, true},
            {"loop with an empty body in each branch", condition(loop({}), loop({})), 1, false},
            {"loop holding an if in each branch",
             condition(loop(condition({}, {})), loop(condition({}, {}))), 3, true},
            {"if in each branch of an if", condition(condition({}, {}), condition({}, {})), 3, true},
            {"ifs three deep on the yes side", condition(condition(condition({}, {}), {}), {}), 3, true},
            {"ifs three deep on the no side", condition({}, condition({}, condition({}, {}))), 3, true},
            {"if in a loop in an if in a loop",
             loop(condition(whileLoop(condition({}, step)), condition(step, {}))), 3, true},
            {"empty if before a column break and after it", condition({}, {}) + newLine + condition({}, {}), 2, true},
            {"loop holding an if before a column break",
             step + loop(condition({}, {})) + newLine + condition(loop({}), {}), 2, true},
            {"column break in a yes branch", condition(step + newLine + step, {}) + step, 1, false},
            {"image recognition as a condition in a loop", loop(imageForm), 1, true},
        };
        for (const Nesting &nesting : nestings)
            for (const char *locale : {"en_US.UTF-8", "zh_CN.UTF-8"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(nesting.name, QString(locale).left(2))))
                    << QString(locale) << nesting.chain << nesting.conditions << nesting.emptyYes;
    }
    void branchWordsLieOnNoLine()
    {
        QFETCH(QString, locale);
        QFETCH(QByteArray, chain);
        QFETCH(int, conditions);
        QFETCH(bool, emptyYes);
        freshHome();
        const QString kqf = writeMainChain("nested.kqf", chain);
        QVERIFY(!kqf.isEmpty());
        const Run run = driveWith(roadEnvironment("words", locale), {kqf});
        QVERIFY2(run.exitCode == 0, qPrintable(run.report()));
        QCOMPARE(saidAfter(run.out, "opened: conditions "), QStringLiteral("%1, words %2").arg(conditions).arg(2 * conditions));
        QVERIFY2(saidAfter(run.out, "opened: not clear: ") == "none", qPrintable(run.out));
        QCOMPARE(run.out.contains("no empty yes line"), !emptyYes);
        if (emptyYes) {
            QCOMPARE(saidAfter(run.out, "filled: conditions "), saidAfter(run.out, "opened: conditions "));
            QVERIFY2(saidAfter(run.out, "filled: not clear: ") == "none", qPrintable(run.out));
            QVERIFY2(saidAfter(run.out, "undone: not clear: ") == "none", qPrintable(run.out));
        }
    }

    // A step dropped where it touches several attach points joins the one nearest to where it
    // hangs from it, the middle of its top edge, wherever the points stand in their fixed order.
    void dropsLandWhereReleased_data()
    {
        QTest::addColumn<QString>("release");
        QTest::addColumn<QString>("landed");
        QTest::newRow("remote control under a loop, above its if")
            << "remote control under the loop, above the if" << "dropped 612: left of 301";
        QTest::newRow("break on the yes line beside the if's left edge")
            << "break on the yes line left of the if" << "dropped 304: left of 300";
        QTest::newRow("remote control on the no line beside the if's right edge")
            << "remote control on the no line right of the if" << "dropped 612: right of 300";
        QTest::newRow("break under the if") << "break under the if" << "dropped 304: next of 300";
    }
    void dropsLandWhereReleased()
    {
        QFETCH(QString, release);
        QFETCH(QString, landed);
        freshHome();
        QProcessEnvironment env = roadEnvironment("release", "en_US.UTF-8");
        env.insert("NV_DRIVE_CASE", release);
        const Run run = driveWith(env, {});
        QVERIFY2(run.exitCode == 0, qPrintable(run.report()));
        QVERIFY2(run.out.contains(landed + "\n"), qPrintable(run.out));
    }

    // A servo step dropped from the palette on a condition's branch, where the chart shows that
    // branch, goes into it: on its word, on the stub an empty branch shows round the step's
    // corner (below the word and beside it), on the line a full branch shows across to its first
    // step and on that step's top, and beside the step's side; for an if alone, one whose
    // branches hold steps, one in a loop and one in each branch of another if, in English and
    // Chinese, whose words differ in width. The program's C text has the servo's call in that
    // branch of that if (its clause compares with 7) after each drop.
    void dropsOnABranchGoIntoIt_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("chain");
        const QByteArray wait = "<module id=\"305\"/>";
        const QByteArray target = conditionElement({}, {}, 7);
        const struct
        {
            const char *name;
            QByteArray chain;
        } charts[] = {
            {"empty if", target},
            {"if with a step in each branch", conditionElement(wait, wait, 7)},
            {"empty if in a loop", loopElement(target)},
            {"empty if in the yes branch of an if", conditionElement(target, {})},
            {"empty if in the no branch of an if", conditionElement({}, target)},
            {"if with a step in each branch, in a loop in an if",
             conditionElement(loopElement(conditionElement(wait, wait, 7)), {})},
        };
        for (const auto &chart : charts)
            for (const char *locale : {"en_US.UTF-8", "zh_CN.UTF-8"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(chart.name, QString(locale).left(2))))
                    << QString(locale) << chart.chain;
    }
    void dropsOnABranchGoIntoIt()
    {
        QFETCH(QString, locale);
        QFETCH(QByteArray, chain);
        freshHome();
        const QString kqf = writeMainChain("branches.kqf", chain);
        QVERIFY(!kqf.isEmpty());
        const Run run = driveWith(roadEnvironment("branchdrop", locale), {kqf});
        QVERIFY2(run.exitCode == 0, qPrintable(run.report()));
        // Each drop's line, then its C text.
        const QStringList drops = run.out.split(QStringLiteral("drop on the ")).mid(1);
        QCOMPARE(drops.size(), 8);
        QStringList wrong;
        for (const QString &drop : drops) {
            const QString place = drop.section(QLatin1Char('\n'), 0, 0);
            Run said;
            said.out = drop;
            const QString block = blockHolding(said.text(), QStringLiteral("servo_ctrl("));
            const QString branch = place.section(QLatin1Char(' '), 0, 0);
            if (!block.startsWith(branch + QStringLiteral(" of if(")) || !block.endsWith(QStringLiteral("==7)")))
                wrong << QStringLiteral("%1 -> servo in %2").arg(place, block);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    // The examples the build lays beside the program, each opened through the file menu's
    // examples entry of a copy with the folder and the SDK beside it: shown as C, its servo
    // actions in the action editor (a new project's, every servo at 0.00), saved through Save,
    // whose dialog starts in the user's projects folder (not in the examples folder, which an
    // installed copy cannot write to) and asks for a name. The saved file holds the example's
    // chart (the example is what the program writes for it), the example is untouched; the
    // toolbar's Download builds it with the SDK's make and delivers it onto the controller's
    // disk with the example's action block.
    void examplesOpenAsUntitledCopies_data()
    {
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("lines");
        // The motors stop after the loop, not inside it.
        QTest::newRow("square") << "drive-a-square.kqf" << "Square"
                                << QStringList{"for(int i_1 = 0; i_1 < 4; ++i_1)", "set_motor(2, -50);", "wait(0.5);",
                                               "      }\n      set_motor(1,0);\n      set_motor(2,0);\n}"};
        QTest::newRow("obstacle") << "stop-before-an-obstacle.kqf" << "Avoid"
                                  << QStringList{"while(1)", "if(get_ultra_distance(2)<20)", "set_motor(1,0);", "else"};
        QTest::newRow("line") << "follow-a-line.kqf" << "Line"
                              << QStringList{"patr_init(100, -100, 1, 2, 1, 2, 3, 4, 5, 0);", "while(1)", "Zx(50, 1);"};
    }
    void examplesOpenAsUntitledCopies()
    {
        QFETCH(QString, example);
        QFETCH(QString, name);
        QFETCH(QStringList, lines);
        freshHome();
        const QString built = binDir() + "/examples/" + example;
        QVERIFY2(QFile::exists(built), qPrintable(built));
        const QByteArray bytes = readBytes(built);
        QTemporaryDir installed;
        QVERIFY(installed.isValid());
        QString whyMissing;
        const QString copy = installedWithExamples(installed, &whyMissing);
        QVERIFY(!copy.isEmpty());

        const QString saved = home.path() + "/mine.kqf";
        const QString delivered = home.path() + "/delivered.bin";
        qputenv("NV_DRIVE_EXAMPLE", example.toUtf8());
        const Run run = drive("example", {}, saved, delivered, copy);
        qunsetenv("NV_DRIVE_EXAMPLE");
        QVERIFY2(run.out.contains("examples entry: Ctrl+E"), qPrintable(run.out));
        // The road runs in Chinese: the copy is untitled, "未命名".
        QVERIFY2(run.out.contains("opened \"\" as \"") && run.out.contains(QString::fromUtf8("未命名")),
                 qPrintable(run.out));
        for (const QString &line : lines)
            QVERIFY2(run.text().contains(line), qPrintable(line + "\n" + run.text()));
        // Each step stands where the program's layout puts it, each arrow reaches its step.
        QVERIFY2(run.out.contains(QRegularExpression("laid out again: \\d+ steps, 0 moved, 0 connectors redrawn\n")),
                 qPrintable(run.out));
        QVERIFY2(run.out.contains("action editor servos 20 of 20, angles 0.00\n"), qPrintable(run.out));
        QVERIFY2(run.out.contains("back on the chart: yes"), qPrintable(run.out));
        QVERIFY2(run.out.contains("save dialog started in " + home.path() + "/Documents/projects\n"), qPrintable(run.out));
        QVERIFY2(run.out.contains("saved as " + saved), qPrintable(run.out));
        QVERIFY(readBytes(installed.filePath("examples/" + example)) == bytes);
        // The writer orders attributes as Qt's hash does, which changes from run to run: the
        // outside reader's summary is what must match.
        const QJsonObject written = readOutside(saved);
        QCOMPARE(written.value("checksumOk").toBool(), true);
        QVERIFY2(written == readOutside(installed.filePath("examples/" + example)),
                 "the program writes the example otherwise than it is installed");
        // The example's actions are a new project's: every servo at its middle.
        QVERIFY(bytes.right(kActionBlock) == flow::ActionImage::freshFilling());

        if (!whyMissing.isEmpty())
            QSKIP(qPrintable(whyMissing));
        QVERIFY2(run.exitCode == 0, qPrintable(run.report()));
        QVERIFY2(run.out.contains(QString::fromUtf8("download ended: 下载成功！")), qPrintable(run.report()));
        QVERIFY2(run.out.contains("delivered " + name + ": yes"), qPrintable(run.out));
        QVERIFY2(run.out.contains("0 modal dialogs unexpected, none left"), qPrintable(run.out));
        const QString made = installed.filePath("Nerivo_GCC/Nerivo1/example");
        // The download asks the counted loops for their text again, which numbers them on.
        const QString userMain = QString::fromUtf8(readBytes(made + "/user_main.c"));
        for (const QString &line : lines)
            QVERIFY2(line.contains("i_1") || userMain.contains(line), qPrintable(line + "\n" + userMain));
        QProcess reader;
        reader.start("python3", {NV_IMAGE_READER, delivered, made + "/build/gcc/objects/" + name + ".bin"});
        QVERIFY(reader.waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput() + reader.readAllStandardError()).trimmed(), QStringLiteral("ok"));
        const QByteArray image = readBytes(delivered);
        QVERIFY(image.mid(image.size() - 64 - kActionBlock, kActionBlock) == bytes.right(kActionBlock));
    }

    // An example reached by File > Open, by the recent list or named on the command line of a
    // copy laid out as an installation (its examples folder written by nobody but the installer)
    // opens as an untitled copy all the same: Ctrl+S asks for a name, in the user's projects
    // folder, the saved file holds the example's chart and the example stays as it was, out of
    // the recent list unless it was there before.
    void examplesStayCopiesHoweverOpened_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("File > Open") << "open";
        QTest::newRow("recent list") << "recent";
        QTest::newRow("command line") << "command line";
    }
    void examplesStayCopiesHoweverOpened()
    {
        QFETCH(QString, way);
        freshHome();
        const QString name = "drive-a-square.kqf";
        QTemporaryDir installed;
        QVERIFY(installed.isValid());
        QString whyMissing;
        const QString copy = installedWithExamples(installed, &whyMissing);
        QVERIFY(!copy.isEmpty());
        const QString examples = installed.filePath("examples");
        QCOMPARE(QProcess::execute("chmod", {"-R", "a-w", examples}), 0);
        const QString example = examples + "/" + name;
        const QByteArray bytes = readBytes(example);
        QVERIFY(bytes.size() > kActionBlock);
        // The copy keeps its files under its own name.
        const QString data = home.path() + "/data/" + QFileInfo(copy).fileName();
        const QString list = data + "/records.txt";
        if (way == "recent") {
            QVERIFY(QDir().mkpath(data));
            QFile records(list);
            QVERIFY(records.open(QIODevice::WriteOnly));
            records.write((example + "\n").toUtf8());
        }

        const QString saved = home.path() + "/Documents/projects/mine.kqf";
        QProcessEnvironment env = roadEnvironment("exampleway", "zh_CN.UTF-8");
        env.insert("NV_DRIVE_EXAMPLE", name);
        env.insert("NV_DRIVE_WAY", way);
        env.insert("NV_DRIVE_FILE", saved);
        const Run run = driveWith(env, way == "command line" ? QStringList{example} : QStringList{}, copy);
        QProcess::execute("chmod", {"-R", "u+w", examples});
        QVERIFY2(run.exitCode == 0, qPrintable(run.report()));
        if (way == "recent")
            QVERIFY2(run.out.contains("recent " + name + " " + example + "\n"), qPrintable(run.out));
        QVERIFY2(run.out.contains("opened \"\" as \"") && run.out.contains(QString::fromUtf8("未命名")), qPrintable(run.out));
        QVERIFY2(run.text().contains("set_motor(2, -50);"), qPrintable(run.out));
        QVERIFY2(run.out.contains("save dialog started in " + home.path() + "/Documents/projects\n"), qPrintable(run.out));
        QVERIFY2(run.out.contains("saved as " + saved + "\n"), qPrintable(run.out));
        QVERIFY2(run.out.contains("0 modal dialogs unexpected, none left"), qPrintable(run.out));
        QVERIFY(readBytes(example) == bytes);
        QVERIFY2(readOutside(saved) == readOutside(example), "the saved chart is not the example's");
        const QString listed = way == "recent" ? saved + "\n" + example + "\n" : saved + "\n";
        QCOMPARE(readFile(list), listed);
    }

    // The C and the Python editor opened from a chart start with the chart's download name, not
    // another: the C editor's Download delivers the chart's program under it.
    void editorsTakeTheChartsName()
    {
        freshHome();
        const QString kqf = home.path() + "/lesson.kqf";
        QVERIFY(writeReferenceChart(kqf));
        const QString python = home.path() + "/steps.kqpy";
        QFile source(python);
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write("Volturn.set_motor(1,80)\n");
        source.close();
        QTemporaryDir installed;
        QVERIFY(installed.isValid());
        QString whyMissing;
        const QString copy = installedCopy(installed, &whyMissing);
        QVERIFY(!copy.isEmpty());

        const Run run = drive("editors", {kqf}, python, QString(), copy);
        QVERIFY2(run.out.contains("chart name abc\n"), qPrintable(run.report()));
        QVERIFY2(run.out.contains("C editor name abc\n"), qPrintable(run.out));
        QVERIFY2(run.out.contains("back on the chart: yes"), qPrintable(run.out));
        QVERIFY2(run.out.contains("Python editor name abc\n"), qPrintable(run.out));
        if (!whyMissing.isEmpty())
            QSKIP(qPrintable(whyMissing));
        QVERIFY2(run.exitCode == 0, qPrintable(run.report()));
        QVERIFY2(run.out.contains(QString::fromUtf8("download ended: 下载成功！")), qPrintable(run.out));
        QVERIFY2(run.out.contains("on the disk: abc.bin\n"), qPrintable(run.out));
        QVERIFY2(run.out.contains("0 modal dialogs unexpected, none left"), qPrintable(run.out));
    }

    // The file may stand anywhere among the options: the real program opens it.
    void fileAmongTheOptionsIsOpened_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("options first") << QStringList{"--loglevel", "debug"} << QStringList{};
        QTest::newRow("option with its value joined") << QStringList{"--loglevel=debug"} << QStringList{};
        QTest::newRow("options last") << QStringList{} << QStringList{"--loglevel", "debug"};
    }
    void fileAmongTheOptionsIsOpened()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        freshHome();
        const QString kqf = home.path() + "/lesson.kqf";
        QVERIFY(writeReferenceChart(kqf));
        const Run run = runUntilOpened(program(), "en_US.UTF-8", before + QStringList{kqf} + after, logBeside(binDir()));
        QVERIFY2(run.err.contains("open project \"" + kqf + "\""), qPrintable(run.err.right(600)));
        // Through the same start-up, the window then shows that project.
        const Run shown = drive("text", before + QStringList{kqf} + after);
        QVERIFY2(shown.exitCode == 0, qPrintable(shown.report()));
        QVERIFY2(shown.out.contains("opened " + kqf + "\n"), qPrintable(shown.out));
    }

    // A name typed in the save dialog without the project ending is saved with it, so the
    // recent list lists it and opens it again.
    void typedNameGetsTheProjectEnding_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no ending") << "lesson1" << "lesson1.kqf";
        QTest::newRow("its ending") << "lesson2.kqf" << "lesson2.kqf";
        QTest::newRow("another ending") << "notes.v2" << "notes.v2.kqf";
    }
    void typedNameGetsTheProjectEnding()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        freshHome();
        const QString kqf = home.path() + "/" + written;
        QProcessEnvironment env = roadEnvironment("savetyped", "zh_CN.UTF-8");
        env.insert("NV_DRIVE_FILE", home.path() + "/" + typed);
        const Run run = driveWith(env, {}, namedCopy());
        QVERIFY2(run.exitCode == 0, qPrintable(run.report()));
        QVERIFY2(run.out.contains("saved as " + kqf + "\n"), qPrintable(run.out));
        QVERIFY2(run.out.contains("recent " + written + " " + kqf + "\n"), qPrintable(run.out));
        QVERIFY2(run.out.contains("opened " + kqf + "\n"), qPrintable(run.out));
        QVERIFY2(run.out.contains("0 modal dialogs unexpected, none left"), qPrintable(run.out));
        QVERIFY2(run.text().contains("wait("), qPrintable(run.out));
        QVERIFY(QFileInfo(kqf).size() > kActionBlock);
        QCOMPARE(QDir(home.path()).entryList({"lesson*", "notes*"}, QDir::Files), QStringList{written});
        QCOMPARE(readFile(dataFolder() + "/records.txt"), kqf + "\n");
        QVERIFY(!QFile::exists(named.path() + "/records.txt"));
    }

    // A file the program cannot open, named on the command line after an option, is refused
    // in a message of the interface language that says why, and the window stays empty.
    void refusedFilesSaySo_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QStringList>("said");
        const QString noOrMore = "文件不存在，是否在列表中删除？";
        QTest::newRow("missing") << "zh_CN.UTF-8" << "gone.kqf" << QByteArray() << "否|确定"
                                 << QStringList{noOrMore + " [是, 否]", "文件打开失败\n文件不存在。 [确定]"};
        QTest::newRow("missing, English") << "en_US.UTF-8" << "gone.kqf" << QByteArray() << "No|OK"
                                          << QStringList{"The file does not exist. Is it deleted from the list?",
                                                         "Open Failed\nThe file does not exist. [OK]"};
        QTest::newRow("wrong ending") << "zh_CN.UTF-8" << "notes.txt" << QByteArray("<volturn/>") << "确定"
                                      << QStringList{"无法打开 " + home.path() + "/notes.txt：\n只能打开项目文件（.kqf）"};
        QTest::newRow("wrong ending, English") << "en_US.UTF-8" << "lesson1" << QByteArray("<volturn/>") << "OK"
                                               << QStringList{home.path() + "/lesson1 cannot be opened:\nonly projects (.kqf)"};
        QTest::newRow("a folder") << "zh_CN.UTF-8" << "folder.kqf" << QByteArray("/") << "确定"
                                  << QStringList{"box 打开文件: 文件打开失败\n这是一个文件夹，不是文件。 [确定]"};
        QTest::newRow("not a project") << "en_US.UTF-8" << "junk.kqf" << QByteArray("no XML here") << "OK"
                                       << QStringList{"box open file: Open Failed\nThe file is not a chart, or it is damaged: "
                                                      "its XML is broken at line 1, column 1. [OK]"};
        const QByteArray unknown = "<!DOCTYPE volturn>\n<volturn>\n    <basenode>\n        <module id=\"0\"/>\n"
                                   "        <module id=\"999\"/>\n    </basenode>\n</volturn>\n";
        QTest::newRow("an unknown step") << "zh_CN.UTF-8" << "unknown.kqf" << unknown << "确定"
                                         << QStringList{"box 打开文件: 文件打开失败\n第 5 行的步骤类型 999 是本程序不认识的。 [确定]"};
        QTest::newRow("an unknown step, English")
            << "en_US.UTF-8" << "unknown.kqf" << unknown << "OK"
            << QStringList{"box open file: Open Failed\nThe step at line 5 is of type 999, which this program does not know. [OK]"};
        // Charts as the program saves them, their action block after the XML: past a limit, or
        // with the block cut off or padded, each says its own fault.
        const QByteArray block = flow::ActionImage::freshFilling();
        const QByteArray tooMany = mainChainFile(QByteArray("<module id=\"305\"/>").repeated(10001)) + block;
        QTest::newRow("10001 steps") << "zh_CN.UTF-8" << "many.kqf" << tooMany << "确定"
                                     << QStringList{"box 打开文件: 文件打开失败\n流程图中的步骤超过 10000 个（第 3 行）。 [确定]"};
        QTest::newRow("10001 steps, English") << "en_US.UTF-8" << "many.kqf" << tooMany << "OK"
                                              << QStringList{"box open file: Open Failed\nThe chart holds more than 10000 steps (line 3). [OK]"};
        const QByteArray tooDeep = mainChainFile(QByteArray("<module id=\"303\"><left id=\"-1\">").repeated(65) + "<module id=\"305\"/>"
                                                 + QByteArray("</left></module>").repeated(65))
                                   + block;
        QTest::newRow("nested 65 deep") << "zh_CN.UTF-8" << "deep.kqf" << tooDeep << "确定"
                                        << QStringList{"box 打开文件: 文件打开失败\n流程图中的步骤嵌套超过 64 层（第 3 行）。 [确定]"};
        QTest::newRow("nested 65 deep, English")
            << "en_US.UTF-8" << "deep.kqf" << tooDeep << "OK"
            << QStringList{"box open file: Open Failed\nThe chart nests steps more than 64 levels deep (line 3). [OK]"};
        const QByteArray oneStep = mainChainFile("<module id=\"305\"/>");
        QTest::newRow("action block cut off") << "zh_CN.UTF-8" << "cut.kqf" << oneStep + block.left(50000) << "确定"
                                              << QStringList{"box 打开文件: 文件打开失败\n文件末尾的舵机动作数据有 50,000 字节，"
                                                             "应为 57,472 字节：文件不完整，或者被改动过。 [确定]"};
        QTest::newRow("action block cut off, English")
            << "en_US.UTF-8" << "cut.kqf" << oneStep + block.left(50000) << "OK"
            << QStringList{"box open file: Open Failed\nThe servo actions at the end of the file take 50,000 bytes instead of "
                           "57,472: the file is incomplete, or it was altered. [OK]"};
        QTest::newRow("action block padded") << "zh_CN.UTF-8" << "padded.kqf" << oneStep + block + "\r\n" << "确定"
                                             << QStringList{"box 打开文件: 文件打开失败\n文件末尾的舵机动作数据有 57,474 字节，"
                                                            "应为 57,472 字节：文件不完整，或者被改动过。 [确定]"};
        QTest::newRow("action block padded, English")
            << "en_US.UTF-8" << "padded.kqf" << oneStep + block + "\r\n" << "OK"
            << QStringList{"box open file: Open Failed\nThe servo actions at the end of the file take 57,474 bytes instead of "
                           "57,472: the file is incomplete, or it was altered. [OK]"};
    }
    void refusedFilesSaySo()
    {
        QFETCH(QString, locale);
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, answers);
        QFETCH(QStringList, said);
        freshHome();
        const QString path = home.path() + "/" + name;
        if (content == "/") {
            QVERIFY(QDir().mkpath(path));
        } else if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QProcessEnvironment env = roadEnvironment("text", locale);
        env.insert("NV_DRIVE_ANSWERS", answers);
        const Run run = driveWith(env, {"--loglevel", "debug", path}, namedCopy());
        QVERIFY2(run.exitCode == 0, qPrintable(run.report()));
        for (const QString &text : said)
            QVERIFY2(run.out.contains(text), qPrintable(text + "\n---\n" + run.out));
        QVERIFY2(!run.out.contains("no button") && !run.out.contains("did not come"), qPrintable(run.out));
        QVERIFY2(run.out.contains("\nopened \n"), qPrintable(run.out));
    }

    // Two pupils on one machine: each home keeps its own recent list, in its data folder, and
    // the next start shows that home's list only.
    void eachHomeHasItsOwnRecentList()
    {
        QTemporaryDir first, second;
        QVERIFY(first.isValid() && second.isValid());
        const QString a = first.path() + "/a.kqf";
        const QString b = second.path() + "/b.kqf";
        QVERIFY(writeReferenceChart(a) && writeReferenceChart(b));
        auto userEnvironment = [this](const QString &homePath, const QString &locale) {
            QProcessEnvironment env = roadEnvironment("text", locale, homePath);
            // The folders as a fresh account has them: only the home is set.
            env.remove("XDG_CONFIG_HOME");
            env.remove("XDG_DATA_HOME");
            return env;
        };
        const Run inFirst = driveWith(userEnvironment(first.path(), "en_US.UTF-8"), {a}, namedCopy());
        const Run inSecond = driveWith(userEnvironment(second.path(), "zh_CN.UTF-8"), {b}, namedCopy());
        QVERIFY2(inFirst.exitCode == 0 && inSecond.exitCode == 0, qPrintable(inFirst.report() + inSecond.report()));
        QCOMPARE(readFile(first.path() + "/.local/share/nerivo/records.txt"), a + "\n");
        QCOMPARE(readFile(second.path() + "/.local/share/nerivo/records.txt"), b + "\n");
        QVERIFY(!QFile::exists(named.path() + "/records.txt"));
        const Run again = driveWith(userEnvironment(first.path(), "en_US.UTF-8"), {}, namedCopy());
        QVERIFY2(again.out.contains("recent " + a + "\n"), qPrintable(again.out));
    }

    // Two windows of one user and a crash: the recent list is written at every change, made to
    // the list as the file holds it then. A window started first and left open while another
    // saves three lessons and quits shows those lessons in its menu, and its own end takes
    // none of them away; a window killed right after its save keeps its lesson in the list.
    void recentListOfTwoWindowsAndAKill()
    {
        freshHome();
        const QString list = dataFolder() + "/records.txt";
        QStringList lessons;
        for (int i = 1; i <= 4; ++i)
            lessons << home.path() + QStringLiteral("/lesson%1.kqf").arg(i);
        const auto linesOf = [](QStringList paths) {
            std::reverse(paths.begin(), paths.end());
            return paths.join('\n') + '\n';
        };
        const auto waitToSay = [](QProcess &process, const QString &word, QString *said) {
            if (!process.waitForStarted(10000))
                return false;
            QElapsedTimer timer;
            timer.start();
            while (timer.elapsed() < 60000 && !said->contains(word) && process.state() == QProcess::Running) {
                process.waitForReadyRead(200);
                *said += QString::fromUtf8(process.readAllStandardOutput());
            }
            return said->contains(word);
        };

        const QString go = home.path() + "/go";
        QProcess second;
        QProcessEnvironment secondEnv = roadEnvironment("lessons", "en_US.UTF-8");
        secondEnv.insert("NV_DRIVE_GO", go);
        second.setProcessEnvironment(secondEnv);
        second.start(namedCopy(), QStringList());
        QString secondSaid;
        QVERIFY2(waitToSay(second, "waiting\n", &secondSaid), qPrintable(secondSaid));

        QProcessEnvironment firstEnv = roadEnvironment("lessons", "zh_CN.UTF-8");
        firstEnv.insert("NV_DRIVE_FILES", lessons.mid(0, 3).join('|'));
        const Run first = driveWith(firstEnv, {}, namedCopy());
        QVERIFY2(first.exitCode == 0, qPrintable(first.report()));
        QVERIFY2(first.out.contains("menu " + QStringList{lessons.at(2), lessons.at(1), lessons.at(0)}.join('|') + "\n"),
                 qPrintable(first.out));
        QCOMPARE(readFile(list), linesOf(lessons.mid(0, 3)));

        QFile(go).open(QIODevice::WriteOnly);
        QVERIFY(second.waitForFinished(60000));
        secondSaid += QString::fromUtf8(second.readAllStandardOutput());
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QVERIFY2(second.exitCode() == 0, qPrintable(secondSaid + second.readAllStandardError().right(2000)));
        // The second window's menu shows what the first wrote while it was open.
        QVERIFY2(secondSaid.contains("menu " + QStringList{lessons.at(2), lessons.at(1), lessons.at(0)}.join('|') + "\n"),
                 qPrintable(secondSaid));
        QVERIFY2(secondSaid.contains("0 modal dialogs unexpected"), qPrintable(secondSaid));
        QCOMPARE(readFile(list), linesOf(lessons.mid(0, 3)));

        QProcess killed;
        QProcessEnvironment killedEnv = roadEnvironment("lessons", "en_US.UTF-8");
        killedEnv.insert("NV_DRIVE_FILES", lessons.at(3));
        killedEnv.insert("NV_DRIVE_STAY", "1");
        killed.setProcessEnvironment(killedEnv);
        killed.start(namedCopy(), QStringList());
        QString killedSaid;
        QVERIFY2(waitToSay(killed, "staying\n", &killedSaid), qPrintable(killedSaid));
        killed.kill();
        QVERIFY(killed.waitForFinished(10000));
        QCOMPARE(killed.exitStatus(), QProcess::CrashExit);
        QCOMPARE(readFile(list), linesOf(lessons));

        const Run next = driveWith(roadEnvironment("text", "en_US.UTF-8"), {}, namedCopy());
        QVERIFY2(next.out.contains("recent " + QStringList{lessons.at(3), lessons.at(2), lessons.at(1), lessons.at(0)}.join('|') + "\n"),
                 qPrintable(next.out));
    }

    // A recent list of 100,000 lines (a damaged or foreign file) at start: the window comes up
    // with the menu's entries, the file's first paths in its order, each once (a line ended by
    // CR LF is the same path), empty lines skipped; the next save keeps that many and no more.
    void longRecentListAtStart()
    {
        freshHome();
        const QString list = dataFolder() + "/records.txt";
        QVERIFY(QDir().mkpath(dataFolder()));
        const auto chart = [this](int i) { return home.path() + QStringLiteral("/chart%1.kqf").arg(i); };
        QByteArray lines = "\n" + chart(0).toUtf8() + "\r\n";
        // Each path, then the one before it again: every path stands twice, its first time in order.
        for (int i = 0; lines.count('\n') < 100000; ++i)
            lines += (chart(i) + "\n" + chart(qMax(0, i - 1)) + "\n").toUtf8();
        QFile records(list);
        QVERIFY(records.open(QIODevice::WriteOnly));
        records.write(lines);
        records.close();
        QStringList first;
        for (int i = 0; i < 11; ++i)
            first << chart(i);

        const Run started = driveWith(roadEnvironment("lessons", "en_US.UTF-8"), {}, namedCopy());
        QVERIFY2(started.exitCode == 0, qPrintable(started.report()));
        QVERIFY2(started.out.contains("menu " + first.join('|') + "\n"), qPrintable(started.out));
        // Reading it changed nothing.
        QVERIFY(readBytes(list) == lines);

        const QString lesson = home.path() + "/lesson.kqf";
        QProcessEnvironment env = roadEnvironment("lessons", "zh_CN.UTF-8");
        env.insert("NV_DRIVE_FILES", lesson);
        const Run saved = driveWith(env, {}, namedCopy());
        QVERIFY2(saved.exitCode == 0, qPrintable(saved.report()));
        const QStringList kept = QStringList{lesson} + first.mid(0, 10);
        QVERIFY2(saved.out.contains("menu " + kept.join('|') + "\n"), qPrintable(saved.out));
        QCOMPARE(readFile(list), kept.join('\n') + "\n");
    }

    // Another window holds the recent list's lock past the wait (it hangs in its change): a
    // save here writes nothing over what that window writes, shows its lesson in the menu with
    // that window's entries, and puts it into the file with its next change, once the lock is
    // free, beside everything the other window wrote.
    void recentListChangedWhileAnotherWindowHoldsItsLock()
    {
        freshHome();
        const QString list = dataFolder() + "/records.txt";
        QVERIFY(QDir().mkpath(dataFolder()));
        const QString other1 = home.path() + "/other1.kqf";
        const QString other2 = home.path() + "/other2.kqf";
        const QString lesson1 = home.path() + "/lesson1.kqf";
        const QString lesson2 = home.path() + "/lesson2.kqf";
        const auto write = [&list](const QString &text) {
            QFile file(list);
            return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
        };
        QVERIFY(write(other1 + "\n"));
        // The other window, in the middle of its change: this process holds the lock.
        QLockFile lock(list + ".lock");
        QVERIFY(lock.tryLock(0));

        const QString go = home.path() + "/go";
        QProcess window;
        QProcessEnvironment env = roadEnvironment("lessons", "en_US.UTF-8");
        env.insert("NV_DRIVE_FILES", lesson1);
        env.insert("NV_DRIVE_GO", go);
        env.insert("NV_DRIVE_FILES_AFTER", lesson2);
        window.setProcessEnvironment(env);
        window.start(namedCopy(), QStringList());
        QVERIFY(window.waitForStarted(10000));
        QString said;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 60000 && !said.contains("waiting\n") && window.state() == QProcess::Running) {
            window.waitForReadyRead(200);
            said += QString::fromUtf8(window.readAllStandardOutput());
        }
        QVERIFY2(said.contains("saved as " + lesson1 + "\n") && said.contains("waiting\n"), qPrintable(said));
        QCOMPARE(readFile(list), other1 + "\n");

        // The other window ends its change and lets the lock go.
        QVERIFY(write(other2 + "\n" + other1 + "\n"));
        lock.unlock();
        QFile(go).open(QIODevice::WriteOnly);
        QVERIFY(window.waitForFinished(60000));
        said += QString::fromUtf8(window.readAllStandardOutput());
        QVERIFY2(window.exitStatus() == QProcess::NormalExit && window.exitCode() == 0,
                 qPrintable(said + window.readAllStandardError().right(2000)));
        const QStringList all{lesson2, lesson1, other2, other1};
        QVERIFY2(said.contains("menu " + all.join('|') + "\n"), qPrintable(said));
        QCOMPARE(readFile(list), all.join('\n') + "\n");
    }

    // A program killed with unsaved changes: its recovery copy is offered at the next start
    // in the interface language. Restored, the chart is the project's with its unsaved
    // changes, and Save writes them into the project; discarded, the copy is gone. A copy older
    // than the project's last save is not offered. A clean end leaves no copy and no marker.
    void killedProgramsChangesComeBack_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<bool>("savedLater");
        // Started again with the project on its command line: the restored chart is that
        // project already, and no prompt asks to throw its changes away.
        QTest::addColumn<bool>("namedAgain");
        QTest::newRow("restore") << "zh_CN.UTF-8" << "恢复"
                                 << "box 恢复未保存的更改: 程序上次没有正常关闭。\n%1 的恢复副本（" << false << false;
        QTest::newRow("restore, named again") << "en_US.UTF-8" << "Restore"
                                              << "box Recover unsaved changes: " << false << true;
        QTest::newRow("discard, English") << "en_US.UTF-8" << "Discard"
                                          << "box Recover unsaved changes: The program was not closed properly "
                                             "last time.\nThe recovery copy of %1 (" << false << false;
        QTest::newRow("saved after the copy") << "en_US.UTF-8" << QString() << QString() << true << false;
    }
    void killedProgramsChangesComeBack()
    {
        QFETCH(QString, locale);
        QFETCH(QString, answer);
        QFETCH(QString, prompt);
        QFETCH(bool, savedLater);
        QFETCH(bool, namedAgain);
        freshHome();
        const QString kqf = home.path() + "/lesson.kqf";
        QVERIFY(writeReferenceChart(kqf));
        const QByteArray before = readBytes(kqf);
        const int waitsBefore = before.count("id=\"305\"");

        QProcess killed;
        const QString said = leaveUnsaved(killed, locale, kqf);
        killed.kill();
        killed.waitForFinished(5000);
        QVERIFY2(said.contains("modified yes"), qPrintable(said));
        QVERIFY2(said.contains("recovery copy written"), qPrintable(said));
        QVERIFY(QFile::exists(dataFolder() + "/temp.kqf"));
        QVERIFY(QFile::exists(dataFolder() + "/session.lock"));
        if (savedLater) {
            // The project saved later than the copy was taken, as another program of the user's may.
            QTest::qWait(50);
            QVERIFY(writeReferenceChart(kqf));
        }

        QProcessEnvironment env = roadEnvironment("recover", locale);
        if (!answer.isEmpty())
            env.insert("NV_DRIVE_ANSWERS", answer);
        const Run next = driveWith(env, namedAgain ? QStringList{kqf} : QStringList{}, namedCopy());
        QVERIFY2(next.exitCode == 0, qPrintable(next.report()));
        QVERIFY2(!next.out.contains("no button") && !next.out.contains("did not come")
                     && !next.out.contains("unexpected\n"), qPrintable(next.out));
        if (prompt.isEmpty())
            QVERIFY2(!next.out.contains("box "), qPrintable(next.out));
        else
            QVERIFY2(next.out.contains(prompt.arg(kqf)), qPrintable(next.out));
        if (answer == "恢复" || answer == "Restore") {
            QVERIFY2(next.out.contains(answer == "恢复" ? "[恢复, 放弃]" : "[Restore, Discard]"), qPrintable(next.out));
            QVERIFY2(next.out.contains("file " + kqf + "\nmodified yes\ntitle "), qPrintable(next.out));
            QVERIFY2(next.out.contains("copy kept yes"), qPrintable(next.out));
            QVERIFY2(next.out.contains("saved\nfile " + kqf + "\nmodified no\n"), qPrintable(next.out));
            const QJsonObject saved = readOutside(kqf);
            QCOMPARE(saved.value("checksumOk").toBool(), true);
            QCOMPARE(saved.value("blockSize").toInt(), kActionBlock);
            QCOMPARE(stepsOfType(saved, 305).size(), waitsBefore + 1);
            QCOMPARE(saved.value("attrs").toObject().value("downname").toString(), QStringLiteral("abc"));
        } else {
            if (!answer.isEmpty())
                QVERIFY2(next.out.contains("[Restore, Discard]"), qPrintable(next.out));
            QVERIFY2(next.out.contains("file \nmodified no\n"), qPrintable(next.out));
            // Discarded, the copy is gone at once; not offered, it waits for this session's end.
            QVERIFY2(next.out.contains(savedLater ? "copy kept yes" : "copy kept no"), qPrintable(next.out));
            if (!savedLater)
                QCOMPARE(readBytes(kqf), before);
        }
        for (const char *left : {"/temp.kqf", "/temp.json", "/session.lock"})
            QVERIFY2(!QFile::exists(dataFolder() + left), left);
    }

    // A chart never saved comes back untitled, its steps on it, and unsaved.
    void anUntitledChartComesBackUntitled()
    {
        freshHome();
        QProcess killed;
        const QString said = leaveUnsaved(killed, "en_US.UTF-8", QString());
        killed.kill();
        killed.waitForFinished(5000);
        QVERIFY2(said.contains("recovery copy written"), qPrintable(said));
        QProcessEnvironment env = roadEnvironment("recover", "en_US.UTF-8");
        env.insert("NV_DRIVE_ANSWERS", "Restore");
        const Run next = driveWith(env, {}, namedCopy());
        QVERIFY2(next.exitCode == 0, qPrintable(next.report()));
        QVERIFY2(next.out.contains("The recovery copy of untitled ("), qPrintable(next.out));
        QVERIFY2(next.out.contains("file \nmodified yes\n"), qPrintable(next.out));
        QVERIFY2(next.text().contains("wait("), qPrintable(next.out));
    }

    // A second program of the same user while the first one runs with unsaved changes: the
    // first one's copy is no crash's, so nothing is offered, and the second one's end leaves
    // the copy and the marker to the first.
    void aSecondProgramLeavesTheFirstsCopyAlone()
    {
        freshHome();
        const QString kqf = home.path() + "/lesson.kqf";
        QVERIFY(writeReferenceChart(kqf));
        QProcess first;
        const QString said = leaveUnsaved(first, "en_US.UTF-8", kqf);
        QVERIFY2(said.contains("recovery copy written"), qPrintable(said));
        const QByteArray copy = readBytes(dataFolder() + "/temp.kqf");
        QProcessEnvironment env = roadEnvironment("recover", "en_US.UTF-8");
        env.insert("NV_DRIVE_ANSWERS", "Restore");
        const Run second = driveWith(env, {}, namedCopy());
        // Asked with a wait: QProcess learns of the first one's end only in one (or the event loop).
        const bool firstRan = first.state() == QProcess::Running && !first.waitForFinished(100);
        first.kill();
        first.waitForFinished(5000);
        QVERIFY2(second.exitCode == 0, qPrintable(second.report()));
        QVERIFY(firstRan);
        QVERIFY2(second.out.contains("a box start-up was to show did not come"), qPrintable(second.out));
        QVERIFY2(!second.out.contains("box Recover"), qPrintable(second.out));
        QVERIFY2(second.out.contains("file \nmodified no\n"), qPrintable(second.out));
        QCOMPARE(readBytes(dataFolder() + "/temp.kqf"), copy);
        QVERIFY(QFile::exists(dataFolder() + "/session.lock"));
    }

    // An installed copy whose folder cannot take a log folder logs into the data folder, and
    // the window still opens.
    void logFallsBackToTheDataFolder()
    {
        // No recovery copy of an earlier test's killed run comes first.
        freshHome();
        QTemporaryDir installed;
        QVERIFY(installed.isValid());
        const QString copy = installed.path() + "/nerivo";
        QVERIFY(QFile::copy(program(), copy));
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        if (geteuid() == 0) {
            // Root writes into a read-only folder anyway: a file named "log" takes the place.
            QFile blocker(installed.path() + "/log");
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        QVERIFY(QFile::setPermissions(installed.path(), QFile::ReadOwner | QFile::ExeOwner));
        const QString dataLog = home.path() + "/data/nerivo/log/Nerivo-log.txt";
        QFile::remove(dataLog);

        const Run run = runUntilOpened(copy, "en_US.UTF-8", {chart()}, dataLog);
        QFile::setPermissions(installed.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(run.err.contains("open project"), qPrintable(run.err.right(600)));
        QVERIFY2(run.log.startsWith("[Info   ] <> Starting Brikka version \"1.5.19\""), qPrintable(run.log.left(300)));
        QVERIFY(!QFileInfo(installed.path() + "/log").isDir());
    }

private:
    // A copy of this program in a folder of its own with the SDK folders beside it; empty,
    // with the reason, when this build laid out no SDK tree.
    QString installWithSdk(const QTemporaryDir &installed, const QStringList &kinds, QString *why)
    {
        const QString example = sdk_build::exampleFolder(QStringLiteral("Nerivo1"), why);
        if (example.isEmpty())
            return QString();
        const QString sdk = QFileInfo(example + "/../..").canonicalFilePath();
        const QString copy = installed.filePath("test_nerivo");
        if (!QFile::copy(QCoreApplication::applicationFilePath(), copy)
            || !QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)
            || !QDir().mkpath(installed.filePath("Nerivo_GCC"))) {
            *why = "cannot lay out the copy";
            return QString();
        }
        for (const QString &kind : kinds)
            if (QProcess::execute("cp", {"-a", sdk + "/" + kind, installed.filePath("Nerivo_GCC")}) != 0) {
                *why = "cannot copy the SDK folder " + kind;
                return QString();
            }
        return copy;
    }

private slots:
    // RV 153 (met as its own disk) and then only a memory stick, a real loop-mounted file
    // system: Download says the program compiled and what it waits for, asks once about the
    // stick, runs make once in RV 153's folder and puts RV 153's image on the stick; the model
    // stays RV 153. In the interface language, through the program's own start-up.
    void stickGetsTheChosenModelsImage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("done");
        QTest::addColumn<QString>("waiting");
        QTest::addColumn<QString>("question");
        QTest::newRow("Chinese") << "zh_CN.UTF-8" << QString::fromUtf8("下载成功！")
                                 << QString::fromUtf8("编译成功，等待控制器…… | 请用 USB 线连接控制器：控制器的磁盘出现后就开始下载。")
                                 << QString::fromUtf8("SanDisk Cruzer（%1）不是已知的控制器磁盘。");
        QTest::newRow("English") << "en_US.UTF-8" << QStringLiteral("Download Success!")
                                 << QStringLiteral("Compiled, now waiting… | Connect the controller with its USB "
                                                   "cable: the download starts when its disk appears.")
                                 << QStringLiteral("SanDisk Cruzer (%1) is not a known controller disk.");
    }
    void stickGetsTheChosenModelsImage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, done);
        QFETCH(QString, waiting);
        QFETCH(QString, question);
        if (geteuid() != 0)
            QSKIP("loop mounts need root");
        freshHome();
        QTemporaryDir installed;
        QVERIFY(installed.isValid());
        QString why;
        const QString copy = installWithSdk(installed, {"Nerivo1", "Nerivo1753"}, &why);
        if (copy.isEmpty())
            QSKIP(qPrintable(why));
        const QString delivered = home.path() + "/stick-image";
        QProcessEnvironment env = roadEnvironment("stick", locale);
        env.insert("NV_DRIVE_DELIVERED", delivered);
        const Run run = driveWith(env, {}, copy);
        QVERIFY2(!run.out.contains("no loop mount"), qPrintable(run.out));
        QVERIFY2(run.exitCode == 0, qPrintable(run.report()));
        QVERIFY2(run.out.contains("first download ended: " + done), qPrintable(run.out));
        QVERIFY2(run.out.contains("model after the controller's disk: 14"), qPrintable(run.out));
        QVERIFY2(run.out.contains("waiting: " + waiting + "\n"), qPrintable(run.out));
        QVERIFY2(run.out.contains("second download ended: " + done), qPrintable(run.out));
        QVERIFY2(run.out.contains("questions: 1\n"), qPrintable(run.out));
        const QString question1 = run.out.section("question: ", 1, 1).section('\n', 0, 0);
        QVERIFY2(question1.startsWith(question.section("%1", 0, 0)), qPrintable(question1));
        const QString folder = installed.filePath("Nerivo_GCC/Nerivo1753/example");
        QVERIFY2(run.out.contains("make runs: " + folder + "/build/gcc\n"), qPrintable(run.out));
        QVERIFY2(run.out.contains("model at the end: 14"), qPrintable(run.out));
        QVERIFY2(run.out.contains("on the stick: Demo42.tq1\n"), qPrintable(run.out));
        QVERIFY2(run.out.contains("0 modal dialogs unexpected, none left"), qPrintable(run.out));
        QProcess reader;
        reader.start("python3", {NV_IMAGE_READER, delivered, folder + "/build/gcc/objects/Demo42.tq1"});
        QVERIFY(reader.waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput() + reader.readAllStandardError()).trimmed(), QStringLiteral("ok"));
    }

    // A copy of the program that carries no firmware and no AI vision module package, a
    // controller's disk plugged in: the firmware update and the module's Download each say
    // that none comes with the program, in the interface language; nothing reaches the disk.
    void missingFilesAreNamed_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("Chinese") << "zh_CN.UTF-8"
                                 << QStringList{QString::fromUtf8("entry: 固件升级"),
                                                QString::fromUtf8("firmware update ended: 下载失败！ | 本程序没有附带 RV 157 控制器的固件。"),
                                                "on the controller's disk: \n",
                                                QString::fromUtf8("vision module download: 本程序没有附带“人脸识别”的固件包。")};
        QTest::newRow("English") << "en_US.UTF-8"
                                 << QStringList{"entry: Firmware update",
                                                "firmware update ended: Download Failed! | No firmware for the RV 157 controller "
                                                "comes with this program.",
                                                "on the controller's disk: \n",
                                                QStringLiteral("vision module download: No firmware package for \"Face recognition\" comes "
                                                               "with this program.")};
    }
    void missingFilesAreNamed()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, lines);
        freshHome();
        QTemporaryDir installed;
        QVERIFY(installed.isValid());
        const QString copy = installed.filePath("test_nerivo");
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(!QFileInfo::exists(installed.filePath("firmwares")));
        const Run run = driveWith(roadEnvironment("nofiles", locale), {}, copy);
        QVERIFY2(run.exitCode == 0, qPrintable(run.report()));
        for (const QString &line : lines)
            QVERIFY2(run.out.contains(line), qPrintable(line + "\n---\n" + run.out));
        QVERIFY2(run.out.contains("0 modal dialogs unexpected, none left"), qPrintable(run.out));
    }
};

// The program's own start-up is run here too, as a child of the tests, with a hand on it.
int main(int argc, char **argv)
{
    if (nerivo_driver::wanted())
        return nerivo_driver::run(argc, argv);
    QCoreApplication app(argc, argv);
    TestNerivo test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_nerivo.moc"
