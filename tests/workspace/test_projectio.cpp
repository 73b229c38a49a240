// The project file: archive form, header checks, codecs, main hats, comments, safe saving.
#include "workspace/BaseUndoCommand.h"
#include "blocks/BlockJson.h"
#include "workspace/BrikkaComment.h"
#include "app/core/CommonHelper.h"
#include "workspace/ProjectIO.h"
#include "WorkspaceTestUtil.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QUndoStack>
#include <QtGui/private/qzipwriter_p.h>

#include <csignal>
#include <sys/resource.h>

namespace {
// Runs Python code with the arguments; returns its stdout, trimmed.
QString python(const QString &code, const QStringList &args = {})
{
    // The error stream is joined to the output, so a failed assert or a traceback lands in the
    // compared text and shows in the test's failure message.
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{"-c", code} + args);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed() + QString::fromUtf8(p.readAllStandardError()).trimmed();
}

QByteArray json(const QJsonObject &o) { return QJsonDocument(o).toJson(); }
} // namespace

// Qt Test runs each private slot as a test of its own. A slot whose name ends in _data only fills
// the table for the slot of the same name, which then runs once per row.
class ProjectIoTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test and every data row. The controller type sits in a singleton that
    // outlives each Canvas, so without this reset the "controller 16" row would leave 16 behind
    // and the next row, which expects 4, would fail.
    void init() { CommonHelper::instance()->setControllerType(4, false); }

    void savedFileIsZipWithTwoEntries()
    {
        Canvas c;
        c->model()->setControllerType(14);
        KVBlockBase *wait = makeWait();
        // The wait hangs under the main hat, so the file holds a single script; that is the 1 in
        // the expected output below.
        c->mainHat()->setNextBlock(wait);
        QTemporaryDir dir;
        const QString path = dir.filePath("p.kvj");
        QVERIFY(c.saveFile(path, QByteArray("{\"actions\":[]}")));
        QVERIFY(isZipFile(path));
        // Python's zipfile acts as an independent reader: testzip() checks the checksum of every
        // entry, and repr() keeps the quotes around '3', which proves that Version is stored as
        // text and not as a number.
        const QString out = python(
            "import zipfile,json,sys\n"
            "z=zipfile.ZipFile(sys.argv[1])\n"
            "assert z.testzip() is None\n"
            "d=json.loads(z.read('brikka.json'))\n"
            "print(z.namelist(), repr(d['Version']), d['Controller'], d['Edition'], len(d['Scripts']),"
            " z.read('action.json').decode())",
            {path});
        QCOMPARE(out, QString("['brikka.json', 'action.json'] '3' Nerivo1 professional 1 {\"actions\":[]}"));

        // Type 14 is stored as Nerivo1 and reopens as type 4.
        QByteArray project, action;
        QVERIFY(ProjectIO::readZip(path, project, action));
        // Emptied before loading, so the wait checked below can only come from the file.
        c->resetCanvas();
        QVERIFY(c.load(project));
        QCOMPARE(c->model()->controllerType(), 4);
        QVERIFY(c->mainHat()->next);
        QCOMPARE(c->mainHat()->next->opcode, OpcodeMap::nameOf(305));
    }

    void zipWithoutActionEntryDoesNotOpen()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("only.kvj");
        {
            // The inner scope matters: the writer finishes the archive when it is destroyed, so
            // the file is complete before it is read below.
            QZipWriter z(path);
            z.addFile("brikka.json", QByteArray("{}"));
        }
        // The archive is recognised as such, which pins the refusal below on the missing
        // action.json and not on the file's form.
        QVERIFY(isZipFile(path));
        QByteArray project, action;
        QVERIFY(!ProjectIO::readZip(path, project, action));
    }

    void shortOrPlainFilesAreNoArchive()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath("short"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Three bytes only, one short of the four-byte signature PK 03 04 that opens a zip entry,
        // so the check has to cope with a file that ends inside the signature.
        f.write("PK\x03");
        f.close();
        QVERIFY(!isZipFile(f.fileName()));
        // A path that does not exist answers false as well, with no separate error.
        QVERIFY(!isZipFile(dir.filePath("missing")));
        Canvas c;
        // Bytes that are neither an archive nor JSON are refused with a single message.
        QVERIFY(!c.load("PK\x03"));
        QCOMPARE(c.errors, QStringList{"加载文件失败"});
    }

    void loadHeaders_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("error");
        // The controller type expected after the load: a refused document leaves the 4 set by
        // init(), an accepted one may switch it.
        QTest::addColumn<int>("controller");
        QTest::addColumn<QStringList>("variables");

        QTest::newRow("newer version") << json({{"Version", "4"}}) << false
                                       << "该版本软件不支持新版本文件,请升级软件" << 4 << QStringList();
        // The variable "a" must not turn up in the result: the version is checked before the
        // variables are taken over, so a refused file leaves no names behind.
        QTest::newRow("newer version as a number") << json({{"Version", 4}, {"variables", QJsonArray{"a"}}}) << false
                                                   << "该版本软件不支持新版本文件,请升级软件" << 4 << QStringList();
        QTest::newRow("other edition") << json({{"Edition", "standard"}}) << false << "该文件不是专业版" << 4
                                       << QStringList();
        QTest::newRow("unknown controller")
            << json({{"Controller", "Bogus"}}) << false << "软件控制器类型与文件的不一致,请切换软件当前控制器类型" << 4
            << QStringList();
        // The only row that changes the type: the name in the header switches the program from 4
        // to 16.
        QTest::newRow("controller 16") << json({{"Controller", "Nerivo4"}, {"Edition", "professional"}}) << true << ""
                                       << 16 << QStringList();
        // Every header field may be missing. A document without version, edition or controller is
        // accepted and leaves the current type as it is.
        QTest::newRow("bare document") << QByteArray("{}") << true << "" << 4 << QStringList();
        // Valid JSON whose root is no object is not an error; it loads like an empty document.
        // Only text that does not parse, as in the next two rows, is refused.
        QTest::newRow("array root") << QByteArray("[1,2,3]") << true << "" << 4 << QStringList();
        QTest::newRow("broken json") << QByteArray("{\"Version\":") << false << "加载文件失败" << 4 << QStringList();
        QTest::newRow("empty file") << QByteArray() << false << "加载文件失败" << 4 << QStringList();
        // The Chinese names in GB2312 are not valid UTF-8, so this document can be read only if
        // the loader tries the second encoding.
        const QByteArray gb = QTextCodec::codecForName("GB2312")->fromUnicode(
            QStringLiteral("{\"variables\":[\"速度\",\"距离\"],\"programName\":\"小车\"}"));
        QTest::newRow("GB2312 fallback") << gb << true << "" << 4 << QStringList{"速度", "距离"};
        // Four entries go in and two come out: the second "a" and the last entry both count as
        // duplicates of names already present. The first occurrence keeps its place.
        QTest::newRow("duplicate variables dropped")
            << json({{"variables", QJsonArray{"a", "a", "速度", "e9809fe5baa6"}}}) << true << "" << 4
            << QStringList{"a", "速度"};
    }

    void loadHeaders()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        QFETCH(QString, error);
        QFETCH(int, controller);
        QFETCH(QStringList, variables);
        Canvas c;
        QCOMPARE(c.load(bytes), ok);
        // A refusal reports exactly one message, and a successful load reports none.
        QCOMPARE(c.errors, ok ? QStringList() : QStringList{error});
        QCOMPARE(CommonHelper::instance()->type, controller);
        // The names are held in a singleton, so leftovers of an earlier row would show here: the
        // "duplicate variables dropped" row follows the GB2312 one and must not see its "距离".
        QCOMPARE(Variables::instance()->names(), variables);
        // A refused document puts nothing on the canvas; an accepted one without scripts
        // keeps the default main hat.
        QCOMPARE(c->scripts().size(), 1);
        QVERIFY(c->mainHat());
    }

    void gbDocumentKeepsChineseVariableNames()
    {
        Canvas c;
        const QByteArray gb =
            QTextCodec::codecForName("GB2312")->fromUnicode(QStringLiteral("{\"variables\":[\"小车\",\"速度\"]}"));
        QVERIFY(c.load(gb));
        // The list is compared in order: names keep the sequence they have in the file.
        QCOMPARE(Variables::instance()->names(), (QStringList{QStringLiteral("小车"), QStringLiteral("速度")}));
    }

    void twoMainHatsLoadBoth()
    {
        QJsonArray scripts;
        QStringList waitIds;
        for (int i = 0; i < 2; ++i) {
            // Each hat is built only to get its JSON. The ids are noted and the stack is written
            // out before the hat is deleted; after that just the text is used.
            KVBlockBase *hat = makeBlock(QStringLiteral("main"));
            KVBlockBase *w = makeWait();
            hat->setNextBlock(w);
            waitIds << w->id;
            // A script entry is x, y and the stack. The x values are 10 and 310, so the two stacks
            // can be told apart by position after loading.
            scripts.append(QJsonArray{10 + 300 * i, 20, BlockJson::toJsonArray(hat)});
            delete hat;
        }
        Canvas c;
        // The version is needed here: without it the block ids would be read as arguments, and the
        // lookup by id below would find nothing.
        QVERIFY(c.load(json({{"Version", "3"}, {"Scripts", scripts}})));
        const QList<KVBlockBase *> tops = c->scripts();
        // Two and not three: the first hat of the file takes the place of the untouched default
        // hat, and the second is added beside it.
        QCOMPARE(tops.size(), 2);
        QCOMPARE(c->mainHat(), tops.first());
        QCOMPARE(c->mainHat()->pos(), QPointF(10, 20));
        for (const QString &id : waitIds) {
            // Looking the waits up by their saved ids shows that both stacks arrived whole, each
            // wait still below a main hat.
            KVBlockBase *w = KVBlockBase::findBlock(id);
            QVERIFY(w);
            QCOMPARE(w->topBlock()->opcode, QString("main"));
        }
        QCOMPARE(tops.at(1)->pos(), QPointF(310, 20));
    }

    void edited_default_hat_is_kept()
    {
        // A main hat of a file only replaces the untouched default hat.
        Canvas c;
        KVBlockBase *w = makeWait();
        // A block under the default hat counts as an edit, so loading may no longer replace that
        // hat.
        c->mainHat()->setNextBlock(w);
        KVBlockBase *hat = makeBlock(QStringLiteral("main"));
        // Appended, not braced: QJsonArray{QJsonArray{...}} is a copy of the inner array for clang.
        QJsonArray scripts;
        scripts.append(QJsonArray{5, 5, BlockJson::toJsonArray(hat)});
        delete hat;
        QVERIFY(c.load(json({{"Scripts", scripts}})));
        // One hat with the user's wait and one from the file. Loading adds to what is on the
        // canvas; clearing it first is up to the caller, as other tests do with resetCanvas().
        QCOMPARE(c->scripts().size(), 2);
        QVERIFY(KVBlockBase::findBlock(w->id));
    }

    void commentsStayOnTheirBlocks()
    {
        Canvas c;
        // Three places a comment can be: on a block inside a loop, on a reporter that sits in an
        // argument of that block, and free on the canvas. The extra stack at 600, 400 gives the
        // search for the owner more than one script to cover.
        KVBlockBase *loop = makeBlock(301);
        KVBlockBase *inner = makeWait();
        KVBlockBase *reporter = makeReadVariable("v");
        c->mainHat()->setNextBlock(loop);
        loop->setSubStack1(inner);
        inner->replaceArg(inner->args().first(), reporter, nullptr);
        c.add(makeWait(), 600, 400);

        // The arguments checked after loading are the text, whether the comment is open, and its
        // width.
        auto *deep = new BrikkaComment("deep", true, 200, -1);
        deep->attachTo(inner);
        auto *onReporter = new BrikkaComment("reporter", false, 180, -1);
        onReporter->attachTo(reporter);
        auto *free = new BrikkaComment("free\nsecond", true, 200, -1);
        c->addToCanvas(free);
        free->setPos(40, 700);
        // Ids are copied out now, because the reset below destroys the comments and the blocks;
        // the pointers above must not be used after it.
        const QString deepId = deep->id(), repId = onReporter->id(), freeId = free->id();
        const QString innerId = inner->id, reporterId = reporter->id;

        // saveProject() gives the bare project document without the archive around it, and load()
        // takes that form too.
        QByteArray bytes;
        QVERIFY(c->saveProject(bytes));
        c->resetCanvas();
        // Proves the old comment is really gone, so that the lookups after the load find the new
        // objects.
        QVERIFY(!BrikkaComment::find(deepId));
        QVERIFY(c.load(bytes));

        BrikkaComment *d = BrikkaComment::find(deepId);
        BrikkaComment *r = BrikkaComment::find(repId);
        BrikkaComment *f = BrikkaComment::find(freeId);
        QVERIFY(d && r && f);
        QCOMPARE(d->attachedBlock->id, innerId);
        // An attached comment is a child item of its block and so moves with it. The cast gives
        // both sides of QCOMPARE the same type.
        QCOMPARE(d->parentItem(), static_cast<QGraphicsItem *>(KVBlockBase::findBlock(innerId)));
        QCOMPARE(r->attachedBlock->id, reporterId);
        QVERIFY(!r->isOpen());
        // A closed comment still remembers the size it opens to: the width 180 it was given, and a
        // height of 120.
        QCOMPARE(r->expandedSize(), QSizeF(180, 120));
        QVERIFY(!f->attachedBlock);
        QCOMPARE(f->pos(), QPointF(40, 700));
        QCOMPARE(f->text(), QString("free\nsecond"));
        // A free comment has no block; its parent is the canvas root, and its position is kept in
        // that item's coordinates.
        QCOMPARE(f->parentItem(), static_cast<QGraphicsItem *>(c->canvasRoot()));
    }

    // The version a document names decides how its blocks and comments are read: from 3 on each
    // block carries its id after the opcode and each comment entry its id first. The program
    // writes the text "3"; another tool's number 3 is the same version. What names no version
    // reads in the old layout, as does a document without one; a version past this program's
    // is refused before anything is read.
    void versionDecidesTheLayout_data()
    {
        QTest::addColumn<QByteArray>("version");  // the JSON of the "Version" value; empty: none
        QTest::addColumn<int>("layout");          // 3, 0 for the old one, -1 refused as newer
        QTest::newRow("text 3") << QByteArray("\"3\"") << 3;
        QTest::newRow("number 3") << QByteArray("3") << 3;
        QTest::newRow("number 3.0") << QByteArray("3.0") << 3;
        QTest::newRow("number 3e0") << QByteArray("3e0") << 3;
        QTest::newRow("number 2") << QByteArray("2") << 0;
        // A number that is not whole names no version. It reads in the old layout even though it
        // is greater than 3.
        QTest::newRow("number 3.5") << QByteArray("3.5") << 0;
        QTest::newRow("number -3") << QByteArray("-3") << 0;
        QTest::newRow("number below an int") << QByteArray("-1e12") << 0;
        QTest::newRow("text abc") << QByteArray("\"abc\"") << 0;
        // Text too large for an int names no version, while the number 1e12 in the last row is
        // refused as newer. The two forms differ here on purpose of the table, so a change to one
        // must not alter the other.
        QTest::newRow("text past an int") << QByteArray("\"100000000000\"") << 0;
        QTest::newRow("true") << QByteArray("true") << 0;
        QTest::newRow("null") << QByteArray("null") << 0;
        QTest::newRow("none") << QByteArray() << 0;
        QTest::newRow("text 4") << QByteArray("\"4\"") << -1;
        QTest::newRow("number 4") << QByteArray("4") << -1;
        // One more than the largest 32-bit int. Converted carelessly it would turn negative and
        // pass as an old version; it has to be refused as newer.
        QTest::newRow("number 2147483648") << QByteArray("2147483648") << -1;
        QTest::newRow("number 1e12") << QByteArray("1e12") << -1;
    }
    void versionDecidesTheLayout()
    {
        QFETCH(QByteArray, version);
        QFETCH(int, layout);
        // The document is put together as text, since a QJsonObject would not keep the spellings
        // 3, 3.0 and 3e0 apart.
        const QByteArray bytes = "{" + (version.isEmpty() ? QByteArray() : "\"Version\": " + version + ", ") +
                                 R"("Scripts": [[40, 40, [["controlWait", "w1", "2"]]]],)"
                                 R"( "scriptComments": [["c1", 100, 60, 200, 120, true, 0, "note"]]})";
        Canvas c;
        QCOMPARE(c.load(bytes), layout >= 0);
        if (layout < 0) {
            QCOMPARE(c.errors, QStringList{"该版本软件不支持新版本文件,请升级软件"});
            QCOMPARE(c->scripts().size(), 1);
            QVERIFY(c->comments().isEmpty());
            return;
        }
        KVBlockBase *wait = nullptr;
        // The default hat may be among the scripts too, so the wait is picked by its opcode and
        // not by its index.
        for (KVBlockBase *top : c->scripts())
            if (top->opcode == QLatin1String("controlWait"))
                wait = top;
        QVERIFY(wait);
        // The stack of the one wait.
        const QJsonArray read = BlockJson::toJsonArray(wait).at(0).toArray();
        QCOMPARE(c->comments().size(), 1);
        BrikkaComment *comment = BrikkaComment::asComment(c->comments().first());
        QVERIFY(comment);
        // In this layout the comment entry is id, x, y, width, height, open, block index, text.
        // Index 0 is the first block of the scripts, which is the wait.
        if (layout == 3) {
            QCOMPARE(read, (QJsonArray{"controlWait", "w1", "2"}));
            QCOMPARE(comment->id(), QString("c1"));
            QCOMPARE(comment->attachedBlock, wait);
            QCOMPARE(comment->text(), QString("note"));
        } else {
            // The id is taken for the first argument, and every field of the comment one place on.
            QCOMPARE(read.at(2).toString(), QString("w1"));
            QVERIFY(read.at(1).toString() != QLatin1String("w1"));
            QVERIFY(comment->id() != QLatin1String("c1"));
        }
    }

    void oldVersionCommentsHaveNoId()
    {
        Canvas c;
        // The entry starts at x, with no id before it: position 30, 40, width 200, height 19,
        // closed, -1 for no block, text. The outer array is streamed to keep the nesting, as
        // braces around a single array could copy it instead.
        const QJsonObject doc{{"Version", "2"},
                              {"scriptComments", QJsonArray() << QJsonArray{30, 40, 200, 19, false, -1, "old"}}};
        QVERIFY(c.load(json(doc)));
        c->scripts();
        QCOMPARE(c->comments().size(), 1);
        BrikkaComment *cm = BrikkaComment::asComment(c->comments().first());
        QCOMPARE(cm->text(), QString("old"));
        QCOMPARE(cm->pos(), QPointF(30, 40));
        // The saved height 19 is that of the closed comment. It must not become the height it
        // opens to, which is 120.
        QCOMPARE(cm->expandedSize(), QSizeF(200, 120));
        QCOMPARE(cm->size().height(), 19.0);
    }

    void failedSaveKeepsOldFileAndHistory()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("p.kvj");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("OLD");
        }
        Canvas c;
        // A pushed command makes the history unsaved, so a save that wrongly reported success
        // would show as a clean stack.
        c->undoStack()->push(new BaseUndoCommand(c->model()));
        QVERIFY(!c->undoStack()->isClean());

        // A file-size limit makes the write fail half way, as a full disk would.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        // Only the soft limit is lowered. The hard one stays, so the old value can be set again
        // without special rights.
        rlimit small = old;
        small.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &small);
        // Random bytes do not compress: the archive is far beyond the limit.
        QByteArray noise(8192, Qt::Uninitialized);
        // 8192 bytes are filled as 2048 values of four bytes each.
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
        QString reason;
        const bool saved = c.saveFile(path, noise, &reason);
        // The limit holds for the whole process, test log included. It is lifted before the first
        // check, because a failing QVERIFY returns from the function at once.
        setrlimit(RLIMIT_FSIZE, &old);

        QVERIFY(!saved);
        QCOMPARE(c.errors.size(), 1);
        // Not the system's "Unknown error": the disk has room, so the write was cut short.
        QCOMPARE(reason, QStringLiteral("文件没有完整写入"));
        QCOMPARE(c.errors.first(), QStringLiteral("文件保存失败, 文件没有完整写入"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("OLD"));
        QCOMPARE(c->undoStack()->count(), 1);
        QVERIFY(!c->undoStack()->isClean());
        // The target is the only file left in the directory: a failed save must clean up any
        // partial file it wrote beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"p.kvj"});

        // The same save into a writable place succeeds and marks the history clean, keeping it.
        QVERIFY(c.saveFile(path, QByteArray()));
        QVERIFY(c->undoStack()->isClean());
        QCOMPARE(c->undoStack()->count(), 1);
        QVERIFY(isZipFile(path));
    }
    // The snapshot is the project document a save writes, as a copy: later edits of the canvas
    // do not reach it, and taking it leaves the history and the modified state alone.
    void snapshotIsTheSavedDocumentAsACopy()
    {
        Canvas c;
        // Two scripts: the hat with a wait, and a loose wait added through the undo stack, so that
        // there is a history and a modified state for the snapshot to leave alone.
        c->mainHat()->setNextBlock(makeWait());
        c->addStackWithUndo(makeWait(), QPoint(400, 300));
        const bool modified = c->model()->isModified();
        const int history = c->undoStack()->count();
        const QJsonObject snapshot = c->model()->snapshot();
        QCOMPARE(c->model()->isModified(), modified);
        QCOMPARE(c->undoStack()->count(), history);

        QTemporaryDir dir;
        const QString path = dir.filePath("s.kvj");
        QVERIFY(c.saveFile(path, QByteArray()));
        QByteArray project, action;
        QVERIFY(ProjectIO::readZip(path, project, action));
        // Compared as parsed objects, so indentation and other formatting of the file play no
        // part.
        QCOMPARE(QJsonDocument::fromJson(project).object(), snapshot);

        // One edit inside a stack and one removal of a whole stack. A snapshot that shared data
        // with the canvas would change with either.
        c->mainHat()->next->setArgValue(0, QStringLiteral("7"));
        delete c->scripts().last();
        QCOMPARE(snapshot.value("Scripts").toArray().size(), 2);
        // The counter-check: a new snapshot does differ, so the edits above really reached the
        // document.
        QVERIFY(c->model()->snapshot() != snapshot);

        // Applied again to an empty canvas, it gives the scripts it was taken from.
        c->resetCanvas();
        QVERIFY(c.load(QJsonDocument(snapshot).toJson()));
        QCOMPARE(c->scripts().size(), 2);
        QCOMPARE(c->model()->snapshot().value("Scripts"), snapshot.value("Scripts"));
    }
};

// The class is defined in this source file and its moc output is included below, so other files
// get the test through this function. The object has no parent; its lifetime is the caller's
// concern.
QObject *makeProjectIoTest() { return new ProjectIoTest; }
#include "test_projectio.moc"
