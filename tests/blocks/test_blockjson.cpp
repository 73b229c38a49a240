/*
 * Checks that block stacks survive reading from JSON and writing back. BlockJson reads arrays of
 * version 1, 2 or 3 into linked blocks and writes version 3, where the id follows the opcode.
 * Opcodes are looked up in the shared catalogue table, so initTestCase() adds test rows to it and
 * cleanupTestCase() puts the old table back. Where ids are freshly drawn and cannot be predicted,
 * stripStack() removes them before comparing. Unknown opcodes and malformed elements must turn
 * into undefined blocks, so that nothing after them is lost.
 */
#include "blocks/BlockArgBase.h"
#include "catalogue/BlockCatalogue.h"
#include "blocks/BlockJson.h"
#include "BlockTestUtil.h"
#include "blocks/KVBlockShapeBase.h"

#include <QJsonDocument>
#include <QTest>
#include <memory>

namespace {

// Hand-written catalogue rows the reader looks opcodes up in.
const char *const kTestRows[][4] = {
    {"move %n steps", " ", "1", "tj_move"},
    {"say %s", " ", "1", "tj_say"},
    {"forever", "c", "2", "tj_forever"},
    {"if %b then", "e", "2", "tj_ifelse"},
    {"%n + %n", "r", "3", "tj_plus"},
    {"clear digits", " ", "4", ""},
    {"%n mod %n", "r", "3", "%"},
};

// Text that is not a JSON array gives an empty array and no error, which is why roundTrip() first
// checks that its input is not empty.
QJsonArray parse(const char *text) { return QJsonDocument::fromJson(QByteArray(text)).array(); }

// Declared ahead because the two functions call each other: a block can hold stacks, and a stack
// holds blocks.
QJsonArray stripStack(const QJsonArray &stack);

// The block array without its id, nested reporters and sub-stacks included.
QJsonArray stripBlock(QJsonArray block)
{
    // The id sits at index 1: ["tj_move","a1","5"] becomes ["tj_move","5"]. An array with just one
    // element has no id to remove.
    if (block.size() > 1)
        block.removeAt(1);
    // Index 0 is the opcode, so the search for nested arrays starts after it.
    for (int i = 1; i < block.size(); ++i) {
        if (!block.at(i).isArray())
            continue;
        const QJsonArray e = block.at(i).toArray();
        // An array starting with a string is taken as a block, any other, the empty one included,
        // as a stack. The name and value lists of a procDef start with a string too; with one
        // entry they pass unchanged, so stripped rows keep such lists at one entry.
        block[i] = (!e.isEmpty() && e.at(0).isString()) ? stripBlock(e) : stripStack(e);
    }
    return block;
}

QJsonArray stripStack(const QJsonArray &stack)
{
    QJsonArray out;
    for (const QJsonValue &b : stack)
        out.append(stripBlock(b.toArray()));
    return out;
}

QString slotText(KVBlockBase *b, int i)
{
    // A missing slot yields a marker text, so the comparison fails with a readable message and no
    // null pointer is followed.
    BlockArgBase *slot = b->argAt(i);
    return slot ? slot->text() : QStringLiteral("<no slot>");
}

using BlockPtr = std::unique_ptr<KVBlockBase>;

} // namespace

class TestBlockJson : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Take the copy before appending: rows() is a reference to the shared table, and this copy
        // is what cleanupTestCase() restores.
        saved = BlockCatalogue::rows();
        // The fields are copied in catalogue order, and the opcode is the last of the four. One
        // row has an empty opcode on purpose, for realEmptyOpcode().
        for (const auto &r : kTestRows)
            BlockCatalogue::rows().append({r[0], r[1], r[2], r[3]});
    }
    void cleanupTestCase() { BlockCatalogue::rows() = saved; }
    void init() { resetBlockServices(); }

    void roundTrip_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("input");
        // Written form (version 3); empty: the input itself. Ids are compared only for version 3.
        QTest::addColumn<QString>("expected");
        QTest::newRow("v3 command") << 3 << R"([["tj_move","id1","5"]])" << "";
        QTest::newRow("v3 two blocks") << 3 << R"([["tj_move","a1","5"],["tj_say","a2","hi"]])" << "";
        QTest::newRow("v3 empty text") << 3 << R"([["tj_say","a3",""]])" << "";
        // An empty mouth is written as an empty array, not left out, so the elements after it
        // would keep their places.
        QTest::newRow("v3 C empty mouth") << 3 << R"([["tj_forever","c1",[]]])" << "";
        QTest::newRow("v3 C with body") << 3 << R"([["tj_forever","c2",[["tj_move","c3","1"],["tj_say","c4","x"]]]])"
                                        << "";
        // The condition comes first, then the two mouths; the second is empty and must still be
        // written.
        QTest::newRow("v3 if-else") << 3 << R"([["tj_ifelse","e1",true,[["tj_move","e2","2"]],[]]])" << "";
        QTest::newRow("v3 nested reporters")
            << 3 << R"([["tj_move","n1",["tj_plus","n2","1",["tj_plus","n3","2","3"]]]])" << "";
        QTest::newRow("v3 readVariable") << 3 << R"([["readVariable","v1","score"]])" << "";
        QTest::newRow("v3 contentsOfList") << 3 << R"([["contentsOfList:","v2","items"]])" << "";
        // A getParam without a shape is read as "r", and the shape is written out from then on.
        QTest::newRow("v3 getParam r") << 3 << R"([["getParam","g1","x"]])" << R"([["getParam","g1","x","r"]])";
        QTest::newRow("v3 getParam b") << 3 << R"([["getParam","g2","ok","b"]])" << "";
        QTest::newRow("v3 procDef") << 3 << R"([["procDef","p1","jump %n",["height"],["10"],true]])" << "";
        // A procDef without the last flag is written with an explicit false.
        QTest::newRow("v3 procDef no atomic")
            << 3 << R"([["procDef","p2","jump %n",["h"],["1"]]])" << R"([["procDef","p2","jump %n",["h"],["1"],false]])";
        QTest::newRow("v3 call") << 3 << R"([["call","k1","jump %n","7"]])" << "";
        QTest::newRow("v3 raw code") << 3 << R"([["proc_code","r1",240,90,"void _fn(int _number1) {","x = 1;","}"]])"
                                     << "";
        QTest::newRow("v3 empty opcode") << 3 << R"([["","d1"]])" << "";
        QTest::newRow("v3 quote and backslash") << 3 << QString::fromUtf8("[[\"tj_say\",\"q1\",\"say \\\"hi\\\" \\\\ now \\\\\\\"\"]]") << "";
        QTest::newRow("v3 control characters") << 3 << QString::fromUtf8("[[\"tj_say\",\"q2\",\"a\\tb\\nc\\u0001\\r\"]]") << "";
        QTest::newRow("v3 beyond ASCII") << 3 << QString::fromUtf8("[[\"tj_say\",\"q3\",\"\\u007f é 好 \\ud83d\\ude00\"]]") << "";
        QTest::newRow("v3 id with quote") << 3 << QString::fromUtf8("[[\"tj_move\",\"i\\\"d\\\\\",\"5\"]]") << "";
        QTest::newRow("v3 texts around a reporter") << 3 << QString::fromUtf8("[[\"tj_move\",\"t1\",[\"tj_plus\",\"t2\",\"\\\"\",[\"tj_plus\",\"t3\",\"好\",\"\\\\\"]]]]") << "";
        // In a raw string the four backslashes reach the JSON parser, which makes two of them.
        // That two-character opcode is read as "%" and written as "%".
        QTest::newRow("v3 two backslashes") << 3 << R"([["\\\\","m1","7","2"]])" << R"([["%","m1","7","2"]])";
        // The fourth element names the real opcode and moves to the front: changeVariable with
        // "setVar:to:" becomes a setVar:to: block. The number 0 comes back as the text "0".
        QTest::newRow("v3 changeVariable set")
            << 3 << R"([["changeVariable","s1","score","setVar:to:",0]])" << R"([["setVar:to:","s1","score","0"]])";
        // A huge number must become its short text, not a row of 309 digits.
        QTest::newRow("v3 changeVariable set to 1e308")
            << 3 << R"([["changeVariable","s4","score","setVar:to:",1e308]])"
            << R"([["setVar:to:","s4","score","1e+308"]])";
        // A reporter in the value place stays a nested block with its own id.
        QTest::newRow("v3 changeVariable change")
            << 3 << R"([["changeVariable","s2","score","changeVar:by:",["tj_plus","s3","1","2"]]])"
            << R"([["changeVar:by:","s2","score",["tj_plus","s3","1","2"]]])";
        // Versions 1 and 2 have no id, so the arguments follow the opcode directly. The expected
        // text is in that form too, since the output is stripped before comparing.
        QTest::newRow("v1 stack") << 1 << R"([["tj_move","5"],["tj_forever",[["tj_say","hi"]]]])" << "";
        QTest::newRow("v2 nested") << 2 << R"([["tj_move",["tj_plus","1","2"]]])" << "";
        QTest::newRow("v1 readVariable") << 1 << R"([["readVariable","score"]])" << "";
        QTest::newRow("v2 procDef") << 2 << R"([["procDef","go %n",["a"],["1"]]])"
                                    << R"([["procDef","go %n",["a"],["1"],false]])";
        QTest::newRow("v2 call") << 2 << R"([["call","go %n","3"]])" << "";
        QTest::newRow("v1 changeVariable") << 1 << R"([["changeVariable","score","setVar:to:","4"]])"
                                           << R"([["setVar:to:","score","4"]])";
    }
    void roundTrip()
    {
        QFETCH(int, version);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const QJsonArray in = parse(input.toUtf8());
        QVERIFY(!in.isEmpty());
        const QJsonArray want = expected.isEmpty() ? in : parse(expected.toUtf8());
        // The last argument asks the reader to keep stored ids; it has no effect on versions 1 and
        // 2, which store none.
        BlockPtr top(BlockJson::readStack(in, version, true));
        QVERIFY(top);
        const QJsonArray out = BlockJson::toJsonArray(top.get());
        if (version >= 3) {
            QCOMPARE(out, want);
        } else {
            QCOMPARE(stripStack(out), want);
            // Version 1 and 2 data carry no ids: every block got a fresh one.
            KVBlockBase::visit(top.get(), [](KVBlockBase *b) { QCOMPARE(b->id.size(), 32); });
        }
        // What was written reads back to the same document: a value keeps its JSON type
        // from the first save on.
        top.reset();
        // Read as version 3 whatever the input was, since that is the written form. The first tree
        // has to be gone by now: while it lived, its ids would be in use and the new blocks would
        // get others.
        BlockPtr again(BlockJson::readStack(out, 3, true));
        QVERIFY(again);
        QCOMPARE(BlockJson::toJsonArray(again.get()), out);
    }

    void specialReaders()
    {
        // The empty string fills the id place, so the elements after it keep their version 3
        // positions. The final "b" sets the shape and makes the block a reporter.
        BlockPtr param(BlockJson::fromText(R"([["getParam","","ok","b"]])"));
        QVERIFY(param);
        QCOMPARE(param->shape, QString("b"));
        QVERIFY(param->isReporter);

        BlockPtr def(BlockJson::fromText(R"([["procDef","","jump %n",["height"],["10"]]])"));
        QVERIFY(def);
        QCOMPARE(def->argNames, QStringList({"height"}));
        QCOMPARE(def->argValues, QStringList({"10"}));
        QVERIFY(!def->atomic);

        // Slot 0 is the variable name and slot 1 the value, so the stored number 0 must show up as
        // "0" in slot 1.
        BlockPtr set(BlockJson::fromText(R"([["changeVariable","","score","setVar:to:",0]])"));
        QVERIFY(set);
        QCOMPARE(set->opcode, QString("setVar:to:"));
        QCOMPARE(slotText(set.get(), 1), QString("0"));

        // The opcode is renamed before the catalogue lookup, because the spec found is that of the
        // "%" row.
        BlockPtr pct(BlockJson::fromText(R"([["\\\\","","7","2"]])"));
        QVERIFY(pct);
        QCOMPARE(pct->opcode, QString("%"));
        QCOMPARE(pct->spec, QString("%n mod %n"));
    }

    void ids()
    {
        // Three levels: f2 lies in the mouth of f1, and f3 in a slot of f2. Finding f3 by its id
        // shows that nested reporters are registered too.
        BlockPtr top(BlockJson::fromText(R"([["tj_forever","f1",[["tj_move","f2",["tj_plus","f3","1","2"]]]]])"));
        QVERIFY(top);
        QCOMPARE(top->id, QString("f1"));
        QCOMPARE(top->subStack1->id, QString("f2"));
        QCOMPARE(KVBlockBase::findBlock("f3")->opcode, QString("tj_plus"));

        QStringList copyIds;
        // Copied while the original is alive, so the copy cannot share its ids. The visit must
        // reach three blocks, the reporter in the slot included.
        BlockPtr copy(BlockJson::cloneStack(top.get()));
        KVBlockBase::visit(copy.get(), [&](KVBlockBase *b) { copyIds << b->id; });
        QCOMPARE(copyIds.size(), 3);
        for (const QString &id : copyIds) {
            QVERIFY(!QStringList({"f1", "f2", "f3"}).contains(id));
            QCOMPARE(id.size(), 32);
        }
        // Apart from the ids the copy must equal its source, hence both sides are stripped.
        QCOMPARE(stripStack(BlockJson::toJsonArray(copy.get())), stripStack(BlockJson::toJsonArray(top.get())));

        // The undo texts bring back the stored ids once the originals are gone.
        const QString text = BlockJson::toText(top.get());
        top.reset();
        BlockPtr back(BlockJson::fromText(text));
        QCOMPARE(back->id, QString("f1"));
        QCOMPARE(BlockJson::toText(back.get()), text);

        // keepIds off: fresh ids even for version 3 data.
        BlockPtr fresh(BlockJson::readStack(parse(R"([["tj_move","zz9","1"]])"), 3, false));
        // No live block holds "zz9", so only the false argument can explain a different id.
        QVERIFY(fresh->id != QString("zz9"));
    }

    // Every kind of element keeps its stored id; an id met twice, or held by a live block, is
    // replaced by a fresh one; and a block made after reading draws its own.
    void storedIdsKeptAndUnique_data()
    {
        QTest::addColumn<QString>("input");
        // The ids in "kept" must occur exactly once after reading; "replaced" counts the blocks
        // that got a fresh id instead.
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<int>("replaced");
        QTest::newRow("stack and reporter") << R"([["tj_move","k1",["tj_plus","k2","1","2"]],["tj_say","k3","a"]])"
                                            << QStringList{"k1", "k2", "k3"} << 0;
        QTest::newRow("special and unknown") << R"([["tj_move","k4",["readVariable","k5","score"]],["zz_gone","k6",1]])"
                                             << QStringList{"k4", "k5", "k6"} << 0;
        // The second element has a number for an opcode and becomes an undefined block, yet its id
        // k8 is kept.
        QTest::newRow("malformed") << R"([["tj_move","k7","1"],[7,"k8","a"]])" << QStringList{"k7", "k8"} << 0;
        // One of the two blocks keeps k9 and the other draws a new id: one kept, one replaced, two
        // blocks in all.
        QTest::newRow("same id twice") << R"([["tj_move","k9","1"],["tj_say","k9","a"]])" << QStringList{"k9"} << 1;
        QTest::newRow("id of a live block") << R"([["tj_move","live","1"]])" << QStringList{} << 1;
    }
    void storedIdsKeptAndUnique()
    {
        QFETCH(QString, input);
        QFETCH(QStringList, kept);
        QFETCH(int, replaced);
        // This block has to exist before the reading, so that the id "live" is already taken in
        // the last data row.
        BlockPtr live(blockFromRow({"move", " ", "0", "a"}));
        live->setId(QStringLiteral("live"));
        BlockPtr top(BlockJson::readStack(parse(input.toUtf8()), 3, true));
        QVERIFY(top);
        QStringList ids;
        KVBlockBase::visit(top.get(), [&](KVBlockBase *b) { ids << b->id; });
        for (const QString &id : kept) {
            QCOMPARE(ids.count(id), 1);
            QCOMPARE(KVBlockBase::findBlock(id)->id, id);
        }
        // Shows that no block got lost or was added: the row "same id twice" expects 1 + 1 = 2.
        QCOMPARE(ids.size(), kept.size() + replaced);
        for (const QString &id : ids) {
            if (kept.contains(id))
                continue;
            QCOMPARE(id.size(), 32);
            QCOMPARE(KVBlockBase::findBlock(id)->id, id);
        }
        // Reading must not take the registry entry away from the block that already held the id.
        QCOMPARE(KVBlockBase::findBlock(QStringLiteral("live")), live.get());
        BlockPtr after(blockFromRow({"move", " ", "0", "b"}));
        QCOMPARE(after->id.size(), 32);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("not json") << "[[\"tj_move\",";
        QTest::newRow("object") << R"({"a":1})";
        QTest::newRow("empty array") << "[]";
        QTest::newRow("empty text") << "";
    }
    void texts()
    {
        QFETCH(QString, text);
        // Null is the answer both for text that is no JSON array and for an array with no blocks,
        // so callers must test the result before using it.
        QVERIFY(!BlockJson::fromText(text));
    }
    void compactText()
    {
        // No stack is written as "[]", and reading "[]" gives null again, so the two directions
        // agree.
        QCOMPARE(BlockJson::toText(nullptr), QString("[]"));
        BlockPtr top(BlockJson::fromText(R"([ ["tj_say", "t1", "héllo 好"] ])"));
        QCOMPARE(BlockJson::toText(top.get()), QString(R"([["tj_say","t1","héllo 好"]])"));
    }

    // A stored number is read as its own text, not left at the "10" of a new slot.
    void numberElements_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << "0" << "0";
        QTest::newRow("negative") << "-3" << "-3";
        QTest::newRow("fraction") << "1.5" << "1.5";
        // Must stay in plain digits; a general number format with six significant digits would
        // give 1e+08.
        QTest::newRow("large whole") << "100000000" << "100000000";
        QTest::newRow("tiny") << "0.1" << "0.1";
    }
    void numberElements()
    {
        QFETCH(QString, number);
        QFETCH(QString, text);
        // The number goes in without quotes, so "-3" gives [["tj_move","",-3]] and the reader
        // meets a JSON number, not a string.
        BlockPtr b(BlockJson::fromText(QString(R"([["tj_move","",%1]])").arg(number)));
        QVERIFY(b);
        QCOMPARE(slotText(b.get(), 0), text);
        // The first block is still alive here, which could matter to the ids but not to the slot
        // text compared below.
        BlockPtr reread(BlockJson::fromText(BlockJson::toText(b.get())));
        QCOMPARE(slotText(reread.get(), 0), text);
    }

    void unknownBlockKept_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // One element of each JSON kind, and a known reporter. Number, boolean, null and object
        // must come back with their types, though the slots hold text.
        QTest::newRow("v3 mixed") << 3 << R"([["zz_gone","u1",0,"x",true,null,{"k":1},["tj_plus","u2","1","2"]]])"
                                  << "";
        // The unknown block sits in a slot of a known one and holds a stack itself, so both
        // directions of nesting are covered.
        QTest::newRow("v3 nested unknown")
            << 3 << R"([["tj_move","u3",["zz_rep","u4",2.5,[["tj_say","u5","a"]]]]])" << "";
        QTest::newRow("v3 unknown C-like") << 3 << R"([["zz_loop","u6",[["tj_move","u7","1"]],[]]])" << "";
        QTest::newRow("v1 unknown") << 1 << R"([["zz_gone",0,"x"]])" << R"([["zz_gone",0,"x"]])";
    }
    void unknownBlockKept()
    {
        QFETCH(int, version);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const QJsonArray in = parse(input.toUtf8());
        BlockPtr top(BlockJson::readStack(in, version, true));
        QVERIFY(top);
        const QJsonArray out = BlockJson::toJsonArray(top.get());
        // Version 1 input gets fresh ids, so they are removed before comparing; version 3 is
        // compared with its ids.
        QCOMPARE(version >= 3 ? out : stripStack(out), expected.isEmpty() ? in : parse(expected.toUtf8()));
    }
    void unknownBlockShape()
    {
        BlockPtr b(BlockJson::fromText(R"([["zz_gone","u8",0,"x",["tj_plus","u9","1","2"]]])"));
        QCOMPARE(b->opcode, QString("zz_gone"));
        // The spec gets one %n per element after the id: 0, "x" and the reporter make three.
        QCOMPARE(b->spec, QString("undefined %n %n %n"));
        QCOMPARE(slotText(b.get(), 0), QString("0"));
        QCOMPARE(slotText(b.get(), 1), QString("x"));
        // value() answers a default for a missing index, so a missing argument fails the check
        // below and does not index out of range.
        KVBlockBase *r = KVBlockBase::asBlock(b->args().value(2));
        QVERIFY(r);
        QCOMPARE(r->opcode, QString("tj_plus"));
    }
    // An edit made after reading is written, not overwritten by the kept elements.
    void unknownBlockEdited()
    {
        BlockPtr b(BlockJson::fromText(R"([["zz_gone","u10",0,"x"]])"));
        b->setArgValue(1, QStringLiteral("y"));
        // After an edit the slots are written, not the stored elements, so the untouched 0 comes
        // back as the text "0" as well.
        QCOMPARE(BlockJson::toJsonArray(b.get()), parse(R"([["zz_gone","u10","0","y"]])"));
    }

    // Anything without an opcode reads as an undefined block, never as the empty-opcode block;
    // the rest of the stack is read as usual.
    void malformedElements_data()
    {
        QTest::addColumn<QString>("element");
        QTest::newRow("number") << "5";
        QTest::newRow("text") << R"("tj_move")";
        QTest::newRow("null") << "null";
        QTest::newRow("object") << R"({"op":""})";
        QTest::newRow("empty array") << "[]";
        QTest::newRow("opcode not text") << R"([7,"x1","a"])";
        QTest::newRow("opcode null") << R"([null])";
    }
    void malformedElements()
    {
        QFETCH(QString, element);
        // The bad element comes first, so a reader that stopped there would lose the good block
        // after it.
        BlockPtr top(BlockJson::fromText(QString(R"([%1,["tj_say","m2","after"]])").arg(element)));
        QVERIFY(top);
        // The empty opcode has a catalogue row of its own, so a bad element read with that opcode
        // would turn into a real command.
        QVERIFY(!top->opcode.isEmpty());
        QVERIFY(top->spec.startsWith("undefined"));
        QVERIFY(top->next);
        QCOMPARE(top->next->opcode, QString("tj_say"));
        QCOMPARE(slotText(top->next, 0), QString("after"));
        // Written as a block array again, so the reader and the generators meet no non-array.
        const QJsonArray out = BlockJson::toJsonArray(top.get());
        QCOMPARE(out.size(), 2);
        QVERIFY(out.at(0).isArray());
        // The first element has to be a string, as this is what the reader takes as a proper
        // opcode on the next load.
        QVERIFY(out.at(0).toArray().at(0).isString());
    }
    void malformedNested_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("empty array in unknown block") << R"([["zz_gone","x2",[]]])";
        // In a slot, an empty array must become an undefined reporter, not a text and not an empty
        // stack.
        QTest::newRow("empty array in known slot") << R"([["tj_move","x3",[]]])";
        QTest::newRow("null opcode in slot") << R"([["tj_move","x4",[null,"a"]]])";
    }
    void malformedNested()
    {
        QFETCH(QString, input);
        BlockPtr top(BlockJson::fromText(input));
        QVERIFY(top);
        // The bad element must be a block sitting in the argument place; plain slot text would
        // make this null.
        KVBlockBase *r = KVBlockBase::asBlock(top->args().value(0));
        QVERIFY(r);
        QVERIFY(!r->opcode.isEmpty());
        QVERIFY(r->spec.startsWith("undefined"));
    }
    void realEmptyOpcode()
    {
        // The counterpart to the malformed cases: an opcode that is present but empty is valid and
        // finds its catalogue row.
        BlockPtr b(BlockJson::fromText(R"([["","d2"]])"));
        QCOMPARE(b->opcode, QString());
        QCOMPARE(b->spec, QString("clear digits"));
    }

    void argBlockKept_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shape");
        QTest::newRow("number") << R"([["arg_block","q1","n","",0]])" << "r";
        QTest::newRow("text") << R"([["arg_block","q2","s","","hi"]])" << "r";
        // Only the kind "b" gives the boolean shape "b"; the other kinds tested here give "r".
        QTest::newRow("boolean") << R"([["arg_block","q3","b","",true]])" << "b";
        QTest::newRow("menu") << R"([["arg_block","q4","m","port","1"]])" << "r";
    }
    void argBlockKept()
    {
        QFETCH(QString, input);
        QFETCH(QString, shape);
        BlockPtr b(BlockJson::fromText(input));
        QVERIFY(b);
        QCOMPARE(b->shape, shape);
        // The last element keeps its JSON type: 0 stays a number and true a boolean, although no
        // test row describes arg_block.
        QCOMPARE(BlockJson::toJsonArray(b.get()), parse(input.toUtf8()));
        BlockPtr copy(BlockJson::cloneStack(b.get()));
        // The copy has an id of its own because the source is alive, so both sides are compared
        // without ids.
        QCOMPARE(stripStack(BlockJson::toJsonArray(copy.get())), stripStack(parse(input.toUtf8())));
    }

private:
    // The catalogue as it was before the test rows were added; valid from initTestCase() on.
    CatalogueTable saved;
};

QObject *makeBlockJsonTest() { return new TestBlockJson; }
#include "test_blockjson.moc"
