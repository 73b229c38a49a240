// Project files are outside input: through the real main window, each kind of damaged or
// hostile file (made here with Python's zipfile and json) is refused with the open or load
// message and "the file is damaged", the open project stays as it was, and memory does not grow
// with what the file claims. Extreme but well-formed files open.
#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "blocks/BlockArgBase.h"
#include "blocks/BlockCanvas.h"
#include "blocks/BlockJson.h"
#include "blocks/KVBlock.h"
#include "catalogue/BlockCatalogue.h"
#include "workspace/BrikkaComment.h"
#include "workspace/ScriptModel.h"
#include "workspace/ScriptsPane.h"
#include "workspace/Variables.h"
#include "tests/window/ScriptedQuestions.h"

#include <QJsonValue>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

namespace {
// Shared by every file maker: the path to write, a good project, archive writing and a patch
// of the header fields of an entry (local header and directory record).
const char kPrelude[] = R"PY(
import json, struct, sys, zipfile, zlib
path = sys.argv[1]
GOOD = json.dumps({"Version": "3", "Scripts": [[40, 40, [["controlWait", "", "2"]]]]})
def archive(entries, method=zipfile.ZIP_DEFLATED):
    with zipfile.ZipFile(path, 'w', method) as z:
        for name, data in entries:
            z.writestr(name, data)
def bomb(name, megabytes, other):
    with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:
        z.writestr(other[0], other[1])
        with z.open(name, 'w') as f:
            chunk = b' ' * (1 << 20)
            for _ in range(megabytes):
                f.write(chunk)
def patch(name, crc=None, size=None):
    with zipfile.ZipFile(path) as z:
        local = z.getinfo(name).header_offset
    b = bytearray(open(path, 'rb').read())
    central = b.index(b'PK\x01\x02')
    while b[central + 46:central + 46 + len(name)] != name.encode():
        central = b.index(b'PK\x01\x02', central + 4)
    if crc is not None:
        struct.pack_into('<I', b, local + 14, crc(struct.unpack_from('<I', b, local + 14)[0]))
        struct.pack_into('<I', b, central + 16, crc(struct.unpack_from('<I', b, central + 16)[0]))
    if size is not None:
        struct.pack_into('<I', b, local + 22, size)
        struct.pack_into('<I', b, central + 24, size)
    open(path, 'wb').write(b)
def plain(text):
    open(path, 'w').write(text)
)PY";

// Runs the shared prelude followed by the row's own code as one program through -c. Python then
// places the first extra argument in sys.argv[1], which the prelude reads as the path to write.
// The result is the trimmed error output, empty when the script had nothing to complain about.
QString python(const QString &code, const QStringList &args)
{
    QProcess p;
    // The -W ignore option keeps Python's warnings out of the error output, such as the one
    // zipfile gives when an entry name is written twice on purpose. What remains there is a real
    // failure.
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{"-W", "ignore", "-c", QString::fromLatin1(kPrelude) + code} + args);
    // Blocks for up to a minute, because the large archives are compressed in 1 MiB chunks, 128 of
    // them in the biggest rows.
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardError()).trimmed();
}

// The value is the highest resident size the process has reached so far, which Linux reports in
// kilobytes. It never falls, so the difference of two readings is how far the peak rose between
// them, and it is 0 when the work stayed under an earlier peak.
long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Builds a wait block from its catalogue row: column 2 is the category that gives the colour,
// column 3 is passed as the opcode, and everything from column 4 on goes along as the remaining
// values. The test uses the block to turn a freshly opened project into a modified one.
KVBlockBase *makeWait()
{
    const QStringList row = BlockCatalogue::findRow(QStringLiteral("controlWait"));
    return KVBlock::create(row.at(0), row.at(1), BlockCatalogue::categoryColor(row.at(2)), row.at(3), row.mid(4));
}
} // namespace

class TestDamagedFiles : public QObject
{
    Q_OBJECT
private:
    // Everything the file makers write lands here and is deleted with the test object.
    QTemporaryDir dir;
    ScriptedQuestions user;
    // Declared after the question object it is given a pointer to, so that even without
    // cleanupTestCase the window would be destroyed before it.
    std::unique_ptr<MainWindow> window;

    // Writes a test file with the given Python code and returns its path, or an empty string when
    // no file came to exist. The callers check for the empty string, so a broken file maker fails
    // the test at that point and is not mistaken for a refused project.
    QString make(const QString &name, const QString &code)
    {
        const QString path = dir.filePath(name);
        // Rows reuse the same file name. Without the removal, a file left by the previous row
        // would pass for the output of a script that wrote nothing.
        QFile::remove(path);
        const QString failure = python(code, {path});
        // The comma expression prints Python's error text first and then yields the empty string.
        return QFile::exists(path) ? path : (qWarning() << failure, QString());
    }

private slots:
    // Test mode is switched on first, so that standard paths asked for later lie in Qt's test
    // directories and not among the user's own settings. One window serves all rows, and it gets
    // the scripted questions last, so that refusals are recorded instead of waiting for a click.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QStandardPaths::setTestModeEnabled(true);
        Config::load();
        startBlockMode();
        startBlockModel();
        window.reset(new MainWindow);
        window->resize(1200, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->setQuestions(&user);
    }

    // Destroys the window while the test run is still going on, ahead of the temporary directory
    // and the question object.
    void cleanupTestCase() { window.reset(); }

    // Runs before each data row. The window and its question object live across rows, and the
    // refusal test expects exactly one recorded error, so leftovers from the row before would
    // break the comparison.
    void init()
    {
        user.errors.clear();
        user.details.clear();
    }

    // Each row gives the Python code that makes the file, the message expected and a piece of text
    // the details must contain. Faults in the container expect the open message. Content that
    // unpacks but breaks a rule of the project, or is not valid JSON, expects the load message.
    void refusedAndProjectKept_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reason");
        const QString open = QString::fromUtf8("打开文件失败");
        const QString load = QString::fromUtf8("加载文件失败");
        const QString damaged = QString::fromUtf8("文件已损坏");

        // The data is a few dozen bytes, but both size fields are overwritten with 0x7FFFFFFF,
        // that is 2,147,483,647 bytes.
        QTest::newRow("entry claims 2 GiB") << "archive([('brikka.json', GOOD), ('action.json', '{}')])\n"
                                               "patch('brikka.json', size=0x7FFFFFFF)"
                                            << open << damaged;
        // The entry is 128 chunks of 1 MiB of spaces, which deflate shrinks to a small file. The
        // size in the headers is truthful here, and the other entry is well formed, so only the
        // big one can cause the refusal.
        QTest::newRow("zip bomb as project") << "bomb('brikka.json', 128, ('action.json', '{}'))" << open << damaged;
        QTest::newRow("zip bomb as action document")
            << "bomb('action.json', 128, ('brikka.json', GOOD))" << open << damaged;
        // The headers say 100 bytes while the stream unpacks to 64 MiB, so a check of the declared
        // size alone would let it through. The limit has to hold for what really comes out.
        QTest::newRow("bomb that claims a small size")
            << "bomb('brikka.json', 64, ('action.json', '{}'))\npatch('brikka.json', size=100)" << open << damaged;
        // Flipping the lowest bit of the checksum in both headers leaves the compressed data
        // intact, so nothing but the comparison of checksums can notice it.
        QTest::newRow("wrong CRC") << "archive([('brikka.json', GOOD), ('action.json', '{}')])\n"
                                      "patch('brikka.json', crc=lambda c: c ^ 1)"
                                   << open << damaged;
        // A stored entry has no deflate stream whose decoding could go wrong, and here the top bit
        // of the checksum differs instead of the lowest.
        QTest::newRow("stored entry with wrong CRC")
            << "archive([('brikka.json', GOOD), ('action.json', '{}')], zipfile.ZIP_STORED)\n"
               "patch('brikka.json', crc=lambda c: c ^ 0x80000000)"
            << open << damaged;
        // Two entries share one name with different contents, so which project the file holds
        // would depend on which one a reader picks.
        QTest::newRow("project entry twice")
            << "archive([('brikka.json', GOOD), ('action.json', '{}'), ('brikka.json', '{}')])" << open << damaged;
        // A zip archive keeps its directory at the end, so dropping the second half removes it.
        // The expected reason therefore speaks of the archive and not of a damaged file.
        QTest::newRow("archive cut short")
            << "archive([('brikka.json', GOOD), ('action.json', '{}')])\n"
               "b = open(path, 'rb').read(); open(path, 'wb').write(b[:len(b) // 2])"
            << open << QString::fromUtf8("压缩包");
        // Spaces ahead of a JSON value are legal, so the text would parse to the good project.
        // Only its length of a little over 9 MiB can be the ground for refusing it.
        QTest::newRow("plain project beyond the cap") << "plain(' ' * (9 << 20) + GOOD)" << open << damaged;
        // One block array with 5,002 values: the opcode, the id and 5,000 numbers. The file is
        // small and valid JSON, which is why the load message is expected.
        QTest::newRow("thousands of values in one block")
            << "plain(json.dumps({'Scripts': [[0, 0, [['noSuchBlock', 'x'] + list(range(5000))]]]}))" << load
            << damaged;
        // The long array, 3,002 values, sits in the argument of an ordinary wait block, so the
        // limit must also hold for nested blocks.
        QTest::newRow("thousands of values in an archive")
            << "archive([('brikka.json', json.dumps({'Scripts': [[0, 0, [['controlWait', '', "
               "[['noSuchReporter', 'r'] + ['v'] * 3000]]]]]})), ('action.json', '')])"
            << load << damaged;
        QTest::newRow("comment of one long word")
            << "plain(json.dumps({'Version': '3', 'scriptComments': [['c1', 10, 10, 200, 120, True, -1, 'w' * 300000]]}))"
            << load << damaged;
        QTest::newRow("thousands of variables")
            << "plain(json.dumps({'variables': ['v%d' % i for i in range(5000)]}))" << load << damaged;
        // Next blocks hang below the blocks above them: past the longest chain a script may hold,
        // Qt's own walks down the chain would fill the main thread's stack.
        const QString tooDeep = QString::fromUtf8("一个脚本中上下相接的积木超过 %1 个").arg(BlockJson::kMaxDepth);
        // The limit comes from BlockJson::kMaxDepth, so the row stays exactly one block beyond it
        // if the constant changes. The row of the longest stack in extremeFilesOpen_data is its
        // counterpart on the allowed side.
        QTest::newRow("stack one block past the longest")
            << QString("plain(json.dumps({'Version': '3', 'Scripts': [[0, 0, "
                       "[['controlWait', 'w%d' % i, '1'] for i in range(%1)]]]}))")
                   .arg(BlockJson::kMaxDepth + 1)
            << load << tooDeep;
        QTest::newRow("stack of 50,000 blocks")
            << "archive([('brikka.json', json.dumps({'Version': '3', 'Scripts': [[0, 0, "
               "[['controlWait', 'w%d' % i, '1'] for i in range(50000)]]]})), ('action.json', '')])"
            << load << tooDeep;
        // Depth counts the blocks above a mouth too: 3,000 waits, the C block and kMaxDepth - 3000
        // blocks in its mouth make kMaxDepth + 1, although neither chain alone is too long.
        QTest::newRow("mouth that reaches one block past the longest")
            << QString("plain(json.dumps({'Version': '3', 'Scripts': [[0, 0, "
                       "[['controlWait', 'w%d' % i, '1'] for i in range(3000)] + "
                       "[['controlFor', 'f', '3', [['controlWait', 'm%d' % i, '1'] for i in range(%1)]]]]]}))")
                   .arg(BlockJson::kMaxDepth - 3000)
            << load << tooDeep;
        // A custom block holds no more inputs than a block holds values: its call would be saved
        // longer than the reader takes.
        QTest::newRow("custom block of one input too many")
            << QString("plain(json.dumps({'Version': '3', 'Scripts': [[0, 0, "
                       "[['call', 'c1', 'many ' + ' '.join(['%n'] * %1)]]]]}))")
                   .arg(BlockJson::kMaxValues + 1)
            << load << QString::fromUtf8("一个函数的参数超过 %1 个").arg(BlockJson::kMaxValues);
        // Python would read NaN, but JSON has no such literal, so the parser itself must refuse
        // the text.
        QTest::newRow("NaN number") << "plain('{\"Scripts\": [[0, 0, [[\"controlWait\", \"\", NaN]]]]}')" << load
                                    << "JSON";
        // The grammar allows 1e400, but a double ends near 1.8e308.
        QTest::newRow("number beyond double") << "plain('{\"Scripts\": [[1e400, 0, []]]}')" << load << "JSON";
    }
    // Opens a good project, changes it, notes its state, then opens the damaged file and compares.
    // The good project is loaded anew for each row, so no row depends on what the one before left
    // behind.
    void refusedAndProjectKept()
    {
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        const QString good =
            make("good.kvj", "archive([('brikka.json', GOOD), ('action.json', '{\"version\": 1, \"actions\": []}')])");
        QVERIFY(!good.isEmpty());
        window->openScript(good, false);
        QVERIFY2(user.errors.isEmpty(), qPrintable(user.errors.join('|') + user.details.join('|')));
        // The unsaved change makes the check stricter: the stack count now differs from the one in
        // the file, and the modified flag has to survive the refusal as well.
        window->canvas()->addStackWithUndo(makeWait(), QPoint(300, 300));
        QTRY_VERIFY(window->isProjectModified());
        const int stacks = window->canvas()->scripts().size();
        const QString title = window->windowTitle();
        const QStringList variables = Variables::instance()->names();

        const QString bad = make(QStringLiteral("bad.kvj"), code);
        QVERIFY(!bad.isEmpty());
        // Read after the bad file has been made and a good project has been loaded, so first-time
        // costs of loading are already in the peak. The Python process is not counted, since only
        // this process is measured. The limit checked below is 64 MiB, half of what the 128 MiB
        // rows would unpack to.
        const long before = peakKilobytes();
        window->openScript(bad, false);
        const long grown = peakKilobytes() - before;

        // Comparing the whole list also proves that one refusal gives one message and not a second
        // one from a later stage.
        QCOMPARE(user.errors, QStringList{message});
        QVERIFY2(user.details.first().contains(bad), qPrintable(user.details.first()));
        QVERIFY2(user.details.first().contains(reason), qPrintable(user.details.first()));
        QCOMPARE(window->currentFilePath(), good);
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(window->canvas()->scripts().size(), stacks);
        QCOMPARE(Variables::instance()->names(), variables);
        QVERIFY(window->isProjectModified());
        // Whatever the file claims, reading it costs no more than a few times the cap.
        QVERIFY2(grown < 64 * 1024, qPrintable(QString::number(grown)));
    }

    // Numbers no conversion can hold and sizes far beyond real projects that still are
    // projects: the file opens, each number as its shortest text or within its range.
    void extremeFilesOpen_data()
    {
        // The expected number of blocks counts only those linked one below another in a stack.
        // Blocks inside a mouth are left out.
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("stacks");
        QTest::addColumn<int>("blocks");
        // Three waits in one stack and a code block in another give 2 stacks and 4 blocks. The ids
        // w1, w2, w3 and p1 are looked up again by the test, which checks values and sizes for
        // this row alone.
        QTest::newRow("1e308 as values, position and code size")
            << "plain(json.dumps({'Version': '3', 'Scripts': ["
               "[1e308, -1e308, [['controlWait', 'w1', 1e308], ['controlWait', 'w2', -1e308], "
               "['controlWait', 'w3', 1.5e300]]],"
               "[10, 10, [['proc_code', 'p1', 1e308, -1e308, 'void f() {', 'x = 1;', '}']]]]}))"
            << 2 << 4;
        QTest::newRow("flat stack of 3000 blocks")
            << "plain(json.dumps({'Version': '3', 'Scripts': [[0, 0, "
               "[['controlWait', 's%d' % i, i] for i in range(3000)]]]}))"
            << 1 << 3000;
        // Exactly kMaxDepth blocks must still open, so the limit itself is included in what is
        // allowed.
        QTest::newRow("stack of the longest a script may hold")
            << QString("plain(json.dumps({'Version': '3', 'Scripts': [[0, 0, "
                       "[['controlWait', 's%d' % i, i] for i in range(%1)]]]}))")
                   .arg(BlockJson::kMaxDepth)
            << 1 << BlockJson::kMaxDepth;
        // 3000 blocks, a C block and the blocks in its mouth hang as deep as the longest.
        QTest::newRow("mouth that reaches the longest")
            << QString("plain(json.dumps({'Version': '3', 'Scripts': [[0, 0, "
                       "[['controlWait', 's%d' % i, '1'] for i in range(3000)] + "
                       "[['controlFor', 'f', '3', [['controlWait', 'm%d' % i, '1'] for i in range(%1)]]]]]}))")
                   .arg(BlockJson::kMaxDepth - 3001)
            << 1 << 3001;
        // The block's only value is an array of 4,000 small arrays, standing where other rows have
        // the opcode text. It must give one block and not thousands.
        QTest::newRow("stack of arrays read as one block")
            << "plain(json.dumps({'Version': '3', 'Scripts': [[0, 0, [[[['x']] * 4000]]]]}))" << 1 << 1;
    }
    // Opens the file, expects no error, and then counts what arrived on the canvas, so that a file
    // opened with parts dropped would fail too.
    void extremeFilesOpen()
    {
        QFETCH(QString, code);
        QFETCH(int, stacks);
        QFETCH(int, blocks);
        const QString path = make(QStringLiteral("extreme.kvj"), code);
        QVERIFY(!path.isEmpty());
        window->openScript(path, false);
        QVERIFY2(user.errors.isEmpty(), qPrintable(user.errors.join('|') + user.details.join('|')));
        QCOMPARE(window->currentFilePath(), path);
        // The canvas may list its main hat among the scripts, and the files made here do not
        // contain it, so it is left out of the count.
        QList<KVBlockBase *> tops;
        for (KVBlockBase *top : window->canvas()->scripts())
            if (top != window->canvas()->mainHat())
                tops << top;
        QCOMPARE(tops.size(), stacks);
        // Walks each stack down its next pointers. In the row with the mouth this gives 3,001: the
        // 3,000 waits and the C block, without the blocks the mouth holds.
        int count = 0;
        for (KVBlockBase *top : tops)
            for (KVBlockBase *b = top; b; b = b->next)
                ++count;
        QCOMPARE(count, blocks);
        // Only the first row has a block with the id w1, so the checks on numbers are skipped for
        // the others.
        if (KVBlockBase *w = KVBlockBase::findBlock(QStringLiteral("w1"))) {
            QCOMPARE(w->argAt(0)->value.toString(), QStringLiteral("1e+308"));
            QCOMPARE(KVBlockBase::findBlock(QStringLiteral("w2"))->argAt(0)->value.toString(),
                     QStringLiteral("-1e+308"));
            QCOMPARE(KVBlockBase::findBlock(QStringLiteral("w3"))->argAt(0)->value.toString(),
                     QStringLiteral("1.5e+300"));
            // Saved again, each number stays the text it was read as.
            QCOMPARE(BlockJson::toJsonArray(w).first().toArray().at(2), QJsonValue(QStringLiteral("1e+308")));
            // The code block's stored sizes are kept within the canvas.
            const KVBlockBase *code = KVBlockBase::findBlock(QStringLiteral("p1"));
            QVERIFY(code);
            QVERIFY(code->boundingRect().width() <= kMostCanvasSide + 100);
            QVERIFY(qIsFinite(code->pos().x()));
        }
    }
};

// Widgets need the application object first, and the test object declared after it is destroyed
// before it.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestDamagedFiles test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_damagedfiles.moc"
