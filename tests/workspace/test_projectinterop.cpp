// The project file against the outside world: program names read from files, archives
// written by another zip implementation, and saves that the file system refuses.
#include "workspace/BaseUndoCommand.h"
#include "app/core/CommonHelper.h"
#include "app/core/Constants.h"
#include "common/ProgramName.h"
#include "workspace/ProjectIO.h"
#include "WorkspaceTestUtil.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <functional>

namespace {
// Runs Python code with the arguments; returns its exit code and, through out, its output.
int runPython(const QString &code, const QStringList &args, QString *out = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{"-c", code} + args);
    if (!p.waitForFinished(20000))
        return -1;
    if (out)
        *out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Runs a command; true when it ran and exited with 0.
bool runTool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// True when a new file can be made in the folder; removes it again.
bool canCreateIn(const QString &folder)
{
    QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}

// Undoes a file system change when the test ends, also when it fails half way.
struct Restore {
    std::function<void()> undo;
    ~Restore()
    {
        if (undo)
            undo();
    }
};
} // namespace

class ProjectInteropTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { CommonHelper::instance()->setControllerType(4, false); }

    void programNameFromFile_data()
    {
        QTest::addColumn<QJsonValue>("stored");
        QTest::addColumn<QString>("shown");
        const QString fallback = QStringLiteral("RizI");
        QTest::newRow("letters and digits") << QJsonValue("car1") << "car1";
        QTest::newRow("six characters") << QJsonValue("Abc123") << "Abc123";
        QTest::newRow("empty: no name to build with") << QJsonValue("") << fallback;
        QTest::newRow("seven characters") << QJsonValue("Abc1234") << fallback;
        QTest::newRow("parent folder") << QJsonValue("../../x") << fallback;
        QTest::newRow("slash") << QJsonValue("a/b") << fallback;
        QTest::newRow("backslash") << QJsonValue("a\\b") << fallback;
        QTest::newRow("make syntax") << QJsonValue("$(RM)") << fallback;
        QTest::newRow("shell separator") << QJsonValue("a;rm") << fallback;
        QTest::newRow("blank") << QJsonValue("a b") << fallback;
        QTest::newRow("underscore") << QJsonValue("a_b") << fallback;
        QTest::newRow("trailing newline") << QJsonValue("abc\n") << fallback;
        QTest::newRow("chinese") << QJsonValue(QStringLiteral("小车")) << fallback;
        QTest::newRow("full-width digits") << QJsonValue(QStringLiteral("１２")) << fallback;
        QTest::newRow("accented letter") << QJsonValue(QStringLiteral("é")) << fallback;
        QTest::newRow("number") << QJsonValue(12) << fallback;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << fallback;
        QTest::newRow("array") << QJsonValue(QJsonArray{"car1"}) << fallback;
    }

    void programNameFromFile()
    {
        QFETCH(QJsonValue, stored);
        QFETCH(QString, shown);
        Canvas c;
        c->setProgramName(QStringLiteral("before"));
        QVERIFY(c.load(QJsonDocument(QJsonObject{{"programName", stored}}).toJson()));
        QCOMPARE(c->programName(), shown);
        QVERIFY(isValidProgramName(c->programName()));
    }

    void programNameAbsentLeavesField()
    {
        Canvas c;
        c->setProgramName(QStringLiteral("keep1"));
        QVERIFY(c.load("{}"));
        QCOMPARE(c->programName(), QStringLiteral("keep1"));
    }

    void savedNameRoundTrips()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("p.kvj");
        Canvas c;
        c->setProgramName(QStringLiteral("Zx9"));
        QVERIFY(c.saveFile(path, QByteArray()));
        QByteArray project, action;
        QVERIFY(ProjectIO::readZip(path, project, action));
        Canvas d;
        QVERIFY(d.load(project));
        QCOMPARE(d->programName(), QStringLiteral("Zx9"));
    }

    // Python rewrites a project of ours (new name, a Chinese variable, written without
    // ASCII escapes) and packs it with its own zipfile module.
    void pythonZipOpens_data()
    {
        QTest::addColumn<QString>("compression");
        QTest::addColumn<bool>("actionFirst");
        QTest::addColumn<QByteArray>("actions");
        QTest::newRow("deflated") << "ZIP_DEFLATED" << false << QByteArray("{\"actions\":[1,2]}");
        QTest::newRow("stored") << "ZIP_STORED" << false << QByteArray("{\"actions\":[1,2]}");
        QTest::newRow("action entry first") << "ZIP_DEFLATED" << true << QByteArray("{\"actions\":[]}");
        QTest::newRow("empty action entry") << "ZIP_STORED" << false << QByteArray();
    }

    void pythonZipOpens()
    {
        QFETCH(QString, compression);
        QFETCH(bool, actionFirst);
        QFETCH(QByteArray, actions);
        QTemporaryDir dir;
        QByteArray ours;
        {
            Canvas c;
            c->setProgramName(QStringLiteral("orig"));
            c->mainHat()->setNextBlock(makeWait());
            c.add(makeWait(), 400, 300);
            QVERIFY(c->saveProject(ours));
        }
        const QString jsonPath = dir.filePath("ours.json");
        const QString actionPath = dir.filePath("action.bin");
        const QString zipPath = dir.filePath("python.kvj");
        QVERIFY(writeFile(jsonPath, ours));
        QVERIFY(writeFile(actionPath, actions));
        QString out;
        const int rc = runPython(
            "import json, sys, zipfile\n"
            "src, act, dst, comp, first = sys.argv[1:6]\n"
            "d = json.load(open(src, encoding='utf-8'))\n"
            "d['programName'] = 'py7'\n"
            "d['variables'] = ['速度', 'n']\n"
            "project = json.dumps(d, ensure_ascii=False).encode('utf-8')\n"
            "action = open(act, 'rb').read()\n"
            "entries = [('brikka.json', project), ('action.json', action)]\n"
            "if first == '1': entries.reverse()\n"
            "with zipfile.ZipFile(dst, 'w', getattr(zipfile, comp)) as z:\n"
            "    for name, data in entries: z.writestr(name, data)\n",
            {jsonPath, actionPath, zipPath, compression, actionFirst ? "1" : "0"}, &out);
        QVERIFY2(rc == 0, qPrintable(out));

        QVERIFY(isZipFile(zipPath));
        QByteArray project, action("stale");
        QVERIFY(ProjectIO::readZip(zipPath, project, action));
        QCOMPARE(action, actions);
        Canvas c;
        QVERIFY(c.load(project));
        QCOMPARE(c->programName(), QStringLiteral("py7"));
        QCOMPARE(Variables::instance()->names(), (QStringList{QStringLiteral("速度"), "n"}));
        QCOMPARE(c->scripts().size(), 2);
        QVERIFY(c->mainHat()->next);
        QCOMPARE(c->mainHat()->next->opcode, OpcodeMap::nameOf(305));
        QCOMPARE(c->scripts().last()->opcode, OpcodeMap::nameOf(305));
        QCOMPARE(c->scripts().last()->pos(), QPointF(400, 300));
    }

    // A save that the file system refuses keeps the old file as it was, leaves no stray
    // temporary file and keeps the canvas modified. The tests run as root, which ignores
    // folder permissions, so the refusal is also made in ways that hold for root.
    void failedSaveKeepsOldFile_data()
    {
        QTest::addColumn<QString>("kind");
        // Permissions: fails for an ordinary user only.
        QTest::newRow("read-only folder") << "readonly";
        // The immutable attribute refuses new entries to everyone, root included.
        QTest::newRow("immutable folder") << "immutable";
        // The save goes through a temporary file named after the target plus a suffix; a
        // target name at the length limit leaves no room for it, for root as well.
        QTest::newRow("name at the length limit") << "longname";
        // A folder on the path that is a plain file cannot hold anything, root or not.
        QTest::newRow("folder replaced by a file") << "notafolder";
    }

    void failedSaveKeepsOldFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString folder = dir.filePath("target");
        QVERIFY(QDir().mkpath(folder));
        QString path = QDir(folder).filePath("p.kvj");
        QString oldFile = path;
        Restore restore;

        if (kind == QLatin1String("longname")) {
            path = QDir(folder).filePath(QString(250, QLatin1Char('n')));
            oldFile = path;
        } else if (kind == QLatin1String("notafolder")) {
            // The would-be folder is the old file; the target lies "inside" it.
            oldFile = QDir(folder).filePath("sub");
            path = oldFile + QStringLiteral("/p.kvj");
        }
        QVERIFY(writeFile(oldFile, "OLD"));
        const QStringList listing = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

        if (kind == QLatin1String("readonly")) {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            restore.undo = [folder] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); };
            if (canCreateIn(folder))
                QSKIP("permissions do not bind this user (root or CAP_DAC_OVERRIDE); the other rows cover it");
        } else if (kind == QLatin1String("immutable")) {
            if (!runTool(QStringLiteral("chattr"), {"+i", folder}))
                QSKIP("chattr +i refused here (tool, capability or file system missing)");
            restore.undo = [folder] { runTool(QStringLiteral("chattr"), {"-i", folder}); };
            QVERIFY2(!canCreateIn(folder), "the immutable folder still takes new files");
        }

        Canvas c;
        c->undoStack()->push(new BaseUndoCommand(c->model()));
        QVERIFY(!c->undoStack()->isClean());
        QString error;
        QVERIFY(!c.saveFile(path, QByteArray("{}"), &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(c.errors.size(), 1);
        QVERIFY(c.errors.first().startsWith(QStringLiteral("文件保存失败")));

        QCOMPARE(readAll(oldFile), QByteArray("OLD"));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), listing);
        QCOMPARE(c->undoStack()->count(), 1);
        QVERIFY(!c->undoStack()->isClean());
    }
};

QObject *makeProjectInteropTest() { return new ProjectInteropTest; }
#include "test_projectinterop.moc"
