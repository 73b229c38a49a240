/*
 * Exercises the raw C code item held by a block with the opcode proc_code. Each test makes a fresh
 * block, takes the item out with rawOf and drives its text, size, JSON form or place in a stack,
 * then compares what the item shows. Edits and resizes are observed through callbacks put into
 * fakeServices(), which collect steps in local lists. The last tests compare the C function heads
 * derived from procedure definitions with expected text, and pass head, body and footer to gcc.
 */
#include "BlockTestUtil.h"
#include "blocks/QGraphicsTextField.h"
#include "blocks/RawCode.h"
#include "blocks/KVBlockShapeBase.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {
// The block must have at least one item. The result is null when the first item is a graphics
// object of another class, which newItem checks with QVERIFY.
RawCode *rawOf(KVBlockBase *b) { return qobject_cast<RawCode *>(b->items.value(0)->toGraphicsObject()); }

// The names can only be assigned once the block exists, so the spec is set a second time to
// rebuild the declaration with them. The caller owns the result.
KVBlock *procDef(const QString &spec, const QStringList &names)
{
    auto *d = KVBlock::create(spec, "p", testColor(), "procDef", {});
    d->argNames = names;
    d->setSpec(spec, {});
    return d;
}
} // namespace

class TestRawCode : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function. Callbacks installed by a test capture its
    // locals by reference, so they must not stay in use after it.
    void init() { resetBlockServices(); }

    void newItem()
    {
        std::unique_ptr<KVBlock> b(KVBlock::createRawCodeBlock());
        RawCode *raw = rawOf(b.get());
        QVERIFY(raw);
        QCOMPARE(b->opcode, QString("proc_code"));
        QCOMPARE(raw->size(), QSizeF(200, 73));
        QCOMPARE(raw->header->toPlainText(), QString("void _fn(int _number1) {"));
        QCOMPARE(raw->footer->toPlainText(), QString("}"));
        QCOMPARE(b->itemTokens(), QStringList({"label"}));
        raw->code->setPlainText("x");
        // 210 fits the rule checked in growsWithTextNeverShrinks: the width of the text rectangle,
        // here 200, plus 10.
        QCOMPARE(raw->size().width(), 210.0);
        // The block follows the item's size.
        QVERIFY(b->outline->shapeWidth() >= 210);
    }

    void growsWithTextNeverShrinks()
    {
        std::unique_ptr<KVBlock> b(KVBlock::createRawCodeBlock());
        RawCode *raw = rawOf(b.get());
        raw->code->setPlainText(QString(200, QLatin1Char('w')));
        const double wide = raw->size().width();
        // The text width is cut to a whole number before the margin is added, so 1400.6 would give
        // 1410.
        QCOMPARE(wide, double(int(raw->code->boundingRect().width()) + 10));
        raw->code->setPlainText("a\nb\nc\nd\ne\nf");
        const double tall = raw->size().height();
        QVERIFY(tall > 73);
        raw->code->setPlainText("a");
        // Going from six lines back to one must leave the height exactly as it was, while the
        // width below is allowed to drop by up to 10.
        QCOMPARE(raw->size().height(), tall);
        QVERIFY(raw->size().width() >= wide - 10);
    }

    void editsAreReportedButSetTextIsNot()
    {
        QList<QStringList> steps;
        // The two cursor positions are ignored. Each step keeps the block id, the old text and the
        // new text.
        fakeServices().recordCodeEdit = [&](const QString &id, const QString &o, int, const QString &n, int) {
            steps.append({id, o, n});
        };
        std::unique_ptr<KVBlock> b(KVBlock::createRawCodeBlock());
        RawCode *raw = rawOf(b.get());
        raw->code->setPlainText("int a;");
        QCOMPARE(steps.size(), 1);
        QCOMPARE(steps.at(0), QStringList({b->id, "", "int a;"}));
        // Text set through the block changes the item and moves the cursor, but adds no step.
        b->setRawCodeText("int b;", 3);
        QCOMPARE(steps.size(), 1);
        QCOMPARE(raw->text(), QString("int b;"));
        QCOMPARE(raw->code->cursorPosition(), 3);
        // Setting the text it already has leaves the cursor at 3, although 0 is passed.
        b->setRawCodeText("int b;", 0);
        QCOMPARE(raw->code->cursorPosition(), 3);
        raw->code->setPlainText("int c;");
        QCOMPARE(steps.size(), 2);
        // The old text of this step is the one set by setRawCodeText, so a silent change must
        // still update the text that later edits are compared with.
        QCOMPARE(steps.at(1).at(1), QString("int b;"));
    }

    void resizeGesture()
    {
        QList<QPair<QSizeF, QSizeF>> steps;
        fakeServices().recordCodeResize = [&](const QString &, const QSizeF &o, const QSizeF &n) { steps.append({o, n}); };
        std::unique_ptr<KVBlock> b(KVBlock::createRawCodeBlock());
        RawCode *raw = rawOf(b.get());
        // First gesture without a move: current size both ways.
        raw->endResize();
        QCOMPARE(steps.size(), 1);
        QCOMPARE(steps.at(0).first, QSizeF(200, 73));
        QCOMPARE(steps.at(0).second, QSizeF(200, 73));
        // Sizes are measured from this point and the size at the start, not from the previous
        // move. (150.5, 130) is 50.5 and 30 away, so 200 x 73 becomes 250.5 x 103.
        raw->beginResize(QPointF(100, 100));
        raw->resizeTo(QPointF(150.5, 130));
        QCOMPARE(raw->size(), QSizeF(250.5, 103));
        // The offset of -100 in both directions would give 100 x -27, so the size stops at the
        // minimum of 200 x 73.
        raw->resizeTo(QPointF(0, 0));
        QCOMPARE(raw->size(), QSizeF(200, 73));
        raw->resizeTo(QPointF(120, 110));
        raw->endResize();
        // A whole gesture is one step, from the size at beginResize to the size at endResize. The
        // moves in between, including the one to 250.5 x 103, leave no trace.
        QCOMPARE(steps.at(1).first, QSizeF(200, 73));
        QCOMPARE(steps.at(1).second, QSizeF(220, 83));
        b->resizeRawCode(QSizeF(300, 100));
        QCOMPARE(raw->size(), QSizeF(300, 100));
    }

    void json()
    {
        std::unique_ptr<KVBlock> b(KVBlock::createRawCodeBlock());
        RawCode *raw = rawOf(b.get());
        QSignalSpy spy(raw, &RawCode::textChanged);
        // The array holds width, height, header, code and footer. The width 250.7 comes back as
        // 250, and loading emits no textChanged.
        raw->fromJson(QJsonArray{250.7, 90, "head", "int x;", "tail"});
        QCOMPARE(spy.count(), 0);
        QCOMPARE(raw->text(), QString("int x;"));
        QCOMPARE(raw->toJson(), (QJsonArray{250, 90, "head", "int x;", "tail"}));
        // An array without the fifth element leaves the footer as it was.
        raw->fromJson(QJsonArray{250, 90, "h2", "int y;"});
        QCOMPARE(raw->footer->toPlainText(), QString("tail"));
    }

    void headerFollowsStackPosition()
    {
        std::unique_ptr<KVBlock> def(procDef("walk %n %b", {"steps", "fast"}));
        KVBlock *code = KVBlock::createRawCodeBlock();
        RawCode *raw = rawOf(code);
        // Directly below a definition the item takes its header from the procedure, with %n as
        // float and %b as bool.
        def->setNextBlock(code);
        QCOMPARE(raw->header->toPlainText(), QString("void _walk(float _steps,bool _fast) {"));
        QCOMPARE(raw->footer->toPlainText(), QString("}"));
        // With another block after it, the code is no longer the whole body of the procedure, so
        // both header and footer become empty.
        code->setNextBlock(blockFromRow({"move", " ", "0", "move"}));
        QCOMPARE(raw->header->toPlainText(), QString());
        QCOMPARE(raw->footer->toPlainText(), QString());
        // At the top of its own stack the lines stay as they were.
        std::unique_ptr<KVBlock> lone(KVBlock::createRawCodeBlock());
        lone->setNextBlock(blockFromRow({"move", " ", "0", "move"}));
        QCOMPARE(rawOf(lone.get())->header->toPlainText(), QString("void _fn(int _number1) {"));
    }

    void procedureHeads_data()
    {
        QTest::addColumn<QString>("spec");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("head");
        QTest::newRow("no parameters") << "go" << QStringList() << "void _go() {";
        QTest::newRow("number and boolean") << "go %n %b" << QStringList({"a", "b"}) << "void _go(float _a,bool _b) {";
        QTest::newRow("text parameter") << "go %s %n" << QStringList({"t", "n"}) << "void _go(const char* _t,float _n) {";
        // A character not allowed in a C identifier is written as _x and four hex digits: the
        // space is U+0020 and the hyphen U+002D, so "x-1" becomes _x_x002d1 with the leading
        // underscore.
        QTest::newRow("names that are no identifiers")
            << "go %n %n" << QStringList({"my speed", "x-1"}) << "void _go(float _my_x0020speed,float _x_x002d1) {";
        // A repeated name gets a number, since C refuses two parameters with the same name.
        QTest::newRow("same name twice") << "go %n %n" << QStringList({"a", "a"}) << "void _go(float _a,float _a_2) {";
        // The slots in the spec decide how many parameters there are; surplus names are dropped.
        QTest::newRow("more names than slots") << "go %n" << QStringList({"a", "b"}) << "void _go(float _a) {";
    }
    void procedureHeads()
    {
        QFETCH(QString, spec);
        QFETCH(QStringList, names);
        QFETCH(QString, head);
        std::unique_ptr<KVBlock> def(procDef(spec, names));
        QCOMPARE(RawCode::procedureHead(def.get()), head);
    }

    void headAndFooterCompile_data()
    {
        QTest::addColumn<QString>("spec");
        QTest::addColumn<QStringList>("names");
        // An empty spec stands for a block without a definition, which keeps its default head.
        QTest::newRow("default head") << "" << QStringList();
        QTest::newRow("plain") << "walk %n %b" << QStringList({"steps", "fast"});
        QTest::newRow("text parameter") << "say %s %n" << QStringList({"t", "n"});
        QTest::newRow("odd names") << "走 %n %n %b" << QStringList({"速度", "my speed", "1st"});
        QTest::newRow("duplicates") << "p %n %n" << QStringList({"a", "a"});
    }
    void headAndFooterCompile()
    {
        QFETCH(QString, spec);
        QFETCH(QStringList, names);
        const QString gcc = QStandardPaths::findExecutable("gcc");
        if (gcc.isEmpty())
            QSKIP("gcc is not installed");
        std::unique_ptr<KVBlock> code(KVBlock::createRawCodeBlock());
        std::unique_ptr<KVBlock> def;
        RawCode *raw = rawOf(code.get());
        if (!spec.isEmpty()) {
            def.reset(procDef(spec, names));
            // release() hands the code block over to the stack and leaves the pointer null, so the
            // item has to be found again through def->next.
            def->setNextBlock(code.release());
            raw = rawOf(def->next);
        }
        raw->code->setPlainText("int local = 1;\nlocal++;");
        // Generated programs include the runtime header, which brings the C boolean type.
        const QString source = "#include <stdbool.h>\n" + raw->header->toPlainText() + "\n" + raw->text() + "\n" +
                               raw->footer->toPlainText() + "\n";
        QTemporaryDir dir;
        QFile f(dir.filePath("body.c"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(source.toUtf8());
        // Closing writes out buffered data before gcc reads the file.
        f.close();
        QProcess p;
        // gcc only checks the syntax and writes no output file. Warnings count as errors, except
        // those for unused names, because the sample body uses none of the parameters.
        p.start(gcc, {"-fsyntax-only", "-Wall", "-Werror", "-Wno-unused-variable", "-Wno-unused-parameter", "-x", "c",
                      f.fileName()});
        QVERIFY(p.waitForFinished(30000));
        QVERIFY2(p.exitCode() == 0, qPrintable(source + "\n" + p.readAllStandardError()));
    }
};

QObject *makeRawCodeTest() { return new TestRawCode; }
#include "test_rawcode.moc"
