/*
 * Checks how a spec string and a shape letter become a block. Tokens turn into slots, icons or
 * labels, these are set out in a row, and the outline is sized around the row. Single tokens are
 * tested through createSpecItem, whole blocks through rows with spec, shape letter, a third field,
 * opcode and slot defaults. Words differ from the other items, because the block holds and paints
 * them itself. Two tests therefore look at the drawn result: one compares pictures, the other the
 * regions that the scene reports as changed.
 */
#include "blocks/BlockArg.h"
#include "BlockTestUtil.h"
#include "blocks/KVBlockShape.h"
#include "blocks/QGraphicsLabel.h"
#include "blocks/SvgItem.h"
#include "app/core/TRText.h"

#include <QCoreApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class TestBlockSpec : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetBlockServices(); }

    void slotTokens_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("hasField");
        QTest::addColumn<bool>("hasArrow");
        QTest::newRow("number") << "%n" << "n" << "" << true << true << false;
        // One letter after the percent sign decides the kind. Further letters are dropped, and a
        // menu name is read only after a dot.
        QTest::newRow("number, more letters") << "%nx" << "n" << "" << true << true << false;
        QTest::newRow("text") << "%s" << "s" << "" << true << true << false;
        QTest::newRow("boolean") << "%b" << "b" << "" << false << false << false;
        QTest::newRow("number menu") << "%d.ports" << "d" << "ports" << true << true << true;
        // A menu slot has a text field although it can't be edited, so a field being there says
        // nothing about editing.
        QTest::newRow("menu") << "%m.motor" << "m" << "motor" << false << true << true;
        QTest::newRow("colour") << "%c" << "c" << "" << false << false << false;
        // The menu name is kept even for kinds that show no arrow.
        QTest::newRow("colour with menu") << "%c.led_color" << "c" << "led_color" << false << false << false;
        QTest::newRow("led") << "%l.emoticon" << "l" << "emoticon" << false << false << false;
        // A dot with nothing after it leaves the menu name empty, but the slot is still a full
        // menu slot with an arrow.
        QTest::newRow("short menu") << "%m." << "m" << "" << false << true << true;
    }
    void slotTokens()
    {
        QFETCH(QString, token);
        QFETCH(QString, kind);
        QFETCH(QString, menu);
        QFETCH(bool, editable);
        QFETCH(bool, hasField);
        QFETCH(bool, hasArrow);
        // The item has no parent, so the test owns it. The slot pointer below is the same object
        // seen as another type and must not be deleted.
        std::unique_ptr<QGraphicsItem> item(KVBlockBase::createSpecItem(token, testColor()));
        BlockArgBase *slot = KVBlockBase::asSlot(item.get());
        QVERIFY(slot);
        QCOMPARE(slot->kind, kind);
        QCOMPARE(slot->menuName, menu);
        QCOMPARE(slot->editable, editable);
        QCOMPARE(slot->textField != nullptr, hasField);
        QCOMPARE(slot->arrow != nullptr, hasArrow);
        QVERIFY(slot->outline);
    }

    void labelTokens_data()
    {
        QTest::addColumn<QString>("token");
        // A token that starts like a slot or an icon but names none falls back to a label, so a
        // strange spec still gives a block.
        QTest::newRow("unknown kind") << "%x";
        QTest::newRow("percent alone") << "%";
        QTest::newRow("at alone") << "@";
        QTest::newRow("word") << "move";
    }
    void labelTokens()
    {
        QFETCH(QString, token);
        std::unique_ptr<QGraphicsItem> item(KVBlockBase::createSpecItem(token, testColor()));
        auto *label = dynamic_cast<QGraphicsLabel *>(item.get());
        QVERIFY(label);
        QCOMPARE(label->text(), TRText::instance()->text(token));
        QCOMPARE(label->brush().color(), QColor(255, 255, 255));
    }

    void itemsAndTokensOfABlock()
    {
        std::unique_ptr<KVBlock> b(blockFromRow({"  set   %m.motor  speed %n  @icon ", " ", "0", "motor_set"}));
        QCOMPARE(b->itemTokens(), QStringList({"label", "%m.motor", "label", "%n", "icon"}));
        QCOMPARE(b->items.size(), 5);
        QCOMPARE(b->args().size(), 2);
        QCOMPARE(b->argToken(0), QString("%m.motor"));
        QCOMPARE(b->argToken(1), QString("%n"));
        // The index counts slots alone: argToken(1) is the %n that stands at index 3 in items. An
        // index outside the range, negative ones included, gives an empty string, and argAt gives
        // null.
        QCOMPARE(b->argToken(2), QString());
        QCOMPARE(b->argToken(-1), QString());
        QCOMPARE(KVBlockBase::specArgTokens(b.get()), QStringList({"%m.motor", "%n"}));
        QVERIFY(b->argAt(0));
        QCOMPARE(b->argAt(2), nullptr);
        // Slots and icons are the block's child items; its words it holds and paints itself.
        for (QGraphicsItem *item : b->items) {
            if (auto *label = dynamic_cast<QGraphicsLabel *>(item)) {
                QCOMPARE(label->host(), b.get());
                QCOMPARE(label->parentItem(), nullptr);
            } else {
                QCOMPARE(item->parentItem(), b.get());
            }
        }
        // The same spec with other white space gives the same row.
        std::unique_ptr<KVBlock> c(blockFromRow({"set %m.motor speed %n @icon", " ", "0", "motor_set"}));
        QCOMPARE(c->itemTokens(), b->itemTokens());
        // Equal widths show that the extra spaces add no empty labels and no gaps to the row.
        QCOMPARE(c->outline->shapeWidth(), b->outline->shapeWidth());
    }

    void specArgTokensOfTokenLists_data()
    {
        QTest::addColumn<QString>("spec");
        QTest::addColumn<QStringList>("expected");
        // Labels and icons are left out and the slots keep their order, so four tokens give two.
        QTest::newRow("mixed") << "a %n @i %m.motor" << QStringList({"%n", "%m.motor"});
        QTest::newRow("no slots") << "just words" << QStringList();
        QTest::newRow("empty spec") << "" << QStringList();
    }
    void specArgTokensOfTokenLists()
    {
        QFETCH(QString, spec);
        QFETCH(QStringList, expected);
        std::unique_ptr<KVBlock> b(blockFromRow({spec, " ", "0", "x"}));
        QCOMPARE(KVBlockBase::specArgTokens(b.get()), expected);
    }

    void emptySpecGivesOneEmptyLabel()
    {
        // Even an empty spec gives one item, so code that takes the first item of a row finds one.
        std::unique_ptr<KVBlock> b(blockFromRow({"", " ", "0", ""}));
        QCOMPARE(b->itemTokens(), QStringList({"label"}));
        QCOMPARE(b->items.size(), 1);
        // A command block with a short row: least width 36 plus the right pad.
        QCOMPARE(b->outline->shapeWidth(), 40);
    }

    void icons()
    {
        QTemporaryDir dir;
        // Both icons grow by a quarter: 16 becomes 20, while 15 would be 18.75 and is expected as
        // the whole number 18.
        QImage img16(16, 16, QImage::Format_ARGB32);
        img16.fill(Qt::red);
        QVERIFY(img16.save(dir.filePath("p16.png")));
        QImage img15(15, 15, QImage::Format_ARGB32);
        img15.fill(Qt::red);
        QVERIFY(img15.save(dir.filePath("p15.png")));
        // The suffix is in capitals on purpose of the check below: the file must still be loaded
        // as a vector picture, not as a pixmap.
        QFile svg(dir.filePath("pic.SVG"));
        QVERIFY(svg.open(QIODevice::WriteOnly));
        svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'><rect width='40' height='20'/></svg>");
        svg.close();
        QMap<QString, QString> icons{{"p16", dir.filePath("p16.png")}, {"p15", dir.filePath("p15.png")},
                                     {"vec", dir.filePath("pic.SVG")}};
        // An unknown name is entered in the map with an empty path, which lets the last check see
        // that the icon was asked for. The lambda refers to the local map, so it is valid only
        // while this function runs.
        fakeServices().iconPath = [&icons](const QString &name) {
            if (!icons.contains(name))
                icons.insert(name, QString());
            return icons.value(name);
        };
        std::unique_ptr<QGraphicsItem> a(KVBlockBase::createSpecItem("@p16", testColor()));
        QCOMPARE(a->boundingRect().size(), QSizeF(20, 20));
        std::unique_ptr<QGraphicsItem> b(KVBlockBase::createSpecItem("@p15", testColor()));
        QCOMPARE(b->boundingRect().size(), QSizeF(18, 18));
        std::unique_ptr<QGraphicsItem> c(KVBlockBase::createSpecItem("@vec", testColor()));
        auto *svgItem = dynamic_cast<SvgItem *>(c.get());
        QVERIFY(svgItem);
        QCOMPARE(svgItem->boundingRect(), QRectF(0, 0, 20, 20));
        // 40 x 20 fitted into 20 x 20: half size, centred vertically.
        QCOMPARE(svgItem->svg->scale(), 0.5);
        // At half size the picture is 10 high, which leaves (20 - 10) / 2 = 5 above it.
        QCOMPARE(svgItem->svg->pos(), QPointF(0, 5));
        std::unique_ptr<QGraphicsItem> d(KVBlockBase::createSpecItem("@nothing", testColor()));
        // An icon without a file gives an empty pixmap item and not null, so it still has its
        // place among the block's items.
        QVERIFY(dynamic_cast<QGraphicsPixmapItem *>(d.get()));
        QCOMPARE(d->boundingRect().size(), QSizeF(0, 0));
        QVERIFY(icons.contains("nothing"));
    }

    void firstItemInset_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("spec");
        QTest::addColumn<double>("x");
        // The inset depends on the block's shape and its first slot together. A number slot starts
        // at 4 in a reporter, at 9 in a boolean and at 8 in a command.
        QTest::newRow("reporter, number first") << "r" << "%n" << 4.0;
        QTest::newRow("reporter, menu number first") << "r" << "%d.ports" << 4.0;
        QTest::newRow("reporter, text first") << "r" << "%s" << 8.0;
        QTest::newRow("boolean, boolean first") << "b" << "%b" << 5.0;
        QTest::newRow("boolean, number first") << "b" << "%n" << 9.0;
        QTest::newRow("command") << " " << "%n" << 8.0;
    }
    void firstItemInset()
    {
        QFETCH(QString, shape);
        QFETCH(QString, spec);
        QFETCH(double, x);
        std::unique_ptr<KVBlock> b(blockFromRow({spec, shape, "0", "x"}));
        QCOMPARE(b->items.first()->pos().x(), x);
    }

    void rowLayout()
    {
        std::unique_ptr<KVBlock> b(blockFromRow({"a %n b", " ", "0", "x"}));
        QGraphicsItem *label = b->items.at(0);
        QGraphicsItem *slot = b->items.at(1);
        QGraphicsItem *tail = b->items.at(2);
        QCOMPARE(label->pos().x(), 8.0);
        // The second item, when it is not a label, starts at 30 at the least.
        const int afterLabel = int(8 + label->boundingRect().width() + 8);
        // A label 10 wide ends with its gap at 8 + 10 + 8 = 26, so the slot moves out to 30. A
        // label 20 wide gives 36, and the minimum plays no part.
        QCOMPARE(slot->pos().x(), double(qMax(afterLabel, 30)));
        // Positions are cut to whole numbers at each step. Cutting just once at the end could give
        // another result when label widths have fractions.
        const int afterSlot = int(slot->pos().x() + slot->boundingRect().width() + 8);
        QCOMPARE(tail->pos().x(), double(afterSlot));
        const int end = int(afterSlot + tail->boundingRect().width() + 8);
        // A row is at least 20 high, and a taller item raises it.
        int h = 20;
        for (QGraphicsItem *i : b->items)
            h = int(qMax(i->boundingRect().height(), double(h)));
        QCOMPARE(b->outline->shapeWidth(), qMax(end, 36) + 4);
        // The row has 4 above and 4 below it, so the least height is 28. Items are centred in the
        // row: one 14 high in a row of 20 sits at 4 + 3 = 7.
        QCOMPARE(b->outline->shapeHeight(), 4 + 4 + h);
        for (QGraphicsItem *i : b->items)
            QCOMPARE(i->pos().y(), 4 + (h - i->boundingRect().height()) * 0.5);
    }

    void leastWidths_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("width");
        // The label is one letter, so the minimum decides the width: 36 for commands and 80 for
        // hats and C shapes, each with the right pad of 4 added.
        QTest::newRow("command") << " " << 40;
        QTest::newRow("empty letter") << "" << 40;
        QTest::newRow("hat") << "h" << 84;
        QTest::newRow("c block") << "c" << 84;
        QTest::newRow("if-else") << "e" << 84;
    }
    void leastWidths()
    {
        QFETCH(QString, shape);
        QFETCH(int, width);
        std::unique_ptr<KVBlock> b(blockFromRow({"a", shape, "0", "x"}));
        QCOMPARE(b->outline->shapeWidth(), width);
    }

    void noLeastWidth_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::newRow("H hat") << "H";
        // Shape w has the same outline kind as a command, see shapeLetters, but not its least
        // width.
        QTest::newRow("w") << "w";
        QTest::newRow("f") << "f";
    }
    void noLeastWidth()
    {
        QFETCH(QString, shape);
        std::unique_ptr<KVBlock> b(blockFromRow({"a", shape, "0", "x"}));
        // With a label 10 wide this gives 8 + 10 + 8 + 4 = 30, which is below the 40 of a command.
        const int expected = int(8 + b->items.first()->boundingRect().width() + 8) + 4;
        QCOMPARE(b->outline->shapeWidth(), expected);
    }

    void shapeLetters_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("hat");
        QTest::addColumn<bool>("reporter");
        QTest::addColumn<bool>("cap");
        QTest::newRow("command") << " " << 4 << " " << false << false << false;
        QTest::newRow("w") << "w" << 4 << "w" << false << false << false;
        QTest::newRow("boolean") << "b" << 2 << "b" << false << true << false;
        QTest::newRow("reporter") << "r" << 3 << "r" << false << true << false;
        // R is stored as r, so code that reads the shape later has one reporter letter to deal
        // with.
        QTest::newRow("R reporter") << "R" << 3 << "r" << false << true << false;
        QTest::newRow("hat") << "h" << 7 << "h" << true << false << false;
        // H shares the outline kind of h but keeps its own letter. The two must stay apart,
        // because only h has a least width.
        QTest::newRow("H hat") << "H" << 7 << "H" << true << false << false;
        QTest::newRow("c") << "c" << 9 << "c" << false << false << false;
        // The shape can be longer than one letter. Comparing just the first one would take this
        // for a plain c and miss the cap flag.
        QTest::newRow("cf") << "cf" << 10 << "cf" << false << false << true;
        QTest::newRow("if-else") << "e" << 11 << "e" << false << false << false;
        QTest::newRow("f") << "f" << 5 << "f" << false << false << true;
        QTest::newRow("prototype") << "o" << 6 << "o" << false << false << false;
        QTest::newRow("procedure hat") << "p" << 8 << "p" << true << false << false;
        // A letter with no case of its own gets kind 1 and no flags, and is stored unchanged.
        QTest::newRow("other") << "z" << 1 << "z" << false << false << false;
    }
    void shapeLetters()
    {
        QFETCH(QString, letter);
        QFETCH(int, kind);
        QFETCH(QString, stored);
        QFETCH(bool, hat);
        QFETCH(bool, reporter);
        QFETCH(bool, cap);
        std::unique_ptr<KVBlock> b(blockFromRow({"a", letter, "0", "x"}));
        QCOMPARE(b->outline->kind, kind);
        QCOMPARE(b->shape, stored);
        QCOMPARE(b->isHat, hat);
        QCOMPARE(b->isReporter, reporter);
        QCOMPARE(b->isCap, cap);
        QCOMPARE(b->outline->color, testColor());
        QCOMPARE(b->elseLabel != nullptr, letter == "e");
    }

    // A block paints its words itself: the picture is the one the words give as child items
    // over the outline and under the slots, with a reporter and a following block.
    void wordsPaintAsChildItems_data()
    {
        QTest::addColumn<QStringList>("row");
        // The strings after the opcode are the starting values of the slots, in slot order.
        QTest::newRow("command") << QStringList({"set %m.motor speed %n now", " ", "0", "motor_set", "A", "50"});
        QTest::newRow("reporter") << QStringList({"distance of %d.ports in cm", "r", "0", "dist", "1"});
        QTest::newRow("boolean") << QStringList({"touching %m.side side", "b", "0", "touching", "left"});
        QTest::newRow("hat") << QStringList({"when program starts", "h", "0", "whenStarts"});
        QTest::newRow("C block") << QStringList({"repeat %n times", "c", "0", "repeat", "10"});
    }
    void wordsPaintAsChildItems()
    {
        QFETCH(QStringList, row);
        // Each block as made, or with its words turned back into child items over the outline
        // before it is linked to others, as blocks were made with words as items.
        auto make = [](const QStringList &r, bool wordsAsChildren, int *words) {
            KVBlock *b = blockFromRow(r);
            if (!wordsAsChildren)
                return b;
            // A block that paints its own words needs the outline behind it. Here the words are
            // child items, so the outline becomes an ordinary child too and is drawn first, as it
            // was added before them.
            b->outline->setFlag(QGraphicsItem::ItemStacksBehindParent, false);
            for (QGraphicsItem *item : qAsConst(b->items))
                if (auto *label = dynamic_cast<QGraphicsLabel *>(item)) {
                    if (label->host() != b)
                        return static_cast<KVBlock *>(nullptr);
                    // The host is cleared before the label gets a parent, so the block no longer
                    // has the word to paint and it isn't drawn twice.
                    label->setHost(nullptr);
                    label->setParentItem(b);
                    ++*words;
                }
            return b;
        };
        auto build = [&](QGraphicsScene &scene, bool wordsAsChildren, int *words) {
            KVBlock *b = make(row, wordsAsChildren, words);
            scene.addItem(b);
            b->setPos(10, 10);
            // Reporters and booleans are compared alone, since no block follows them in a stack.
            if (b->isReporter)
                return b;
            b->setNextBlock(make({"say %s", " ", "0", "say", "hello"}, wordsAsChildren, words));
            // The hat's spec has no slots, so argAt gives null there and no reporter is put in.
            if (b->argAt(0))
                b->putReporterAt(0, make({"answer of %n", "r", "0", "answer", "3"}, wordsAsChildren, words));
            b->updateLayout();
            return b;
        };
        QGraphicsScene held, children;
        int words = 0;
        KVBlock *a = build(held, false, &words);
        QVERIFY(build(children, true, &words));
        // If no word had been turned into a child item, the test would compare two equal builds
        // and prove nothing.
        QVERIFY(words > 0);
        // The area comes from the first build and is used for both, so a block that is wider or
        // shifted in the second shows up as a difference. The margin of 5 takes in paint just
        // outside the stack.
        const QRectF area = a->mapRectToScene(a->stackRect()).adjusted(-5, -5, 5, 5) | QRectF(0, 0, 10, 10);
        const QColor grey(230, 230, 230);
        QCOMPARE(sceneImage(held, area, grey), sceneImage(children, area, grey));
    }

    // A change of a word, or of where the words sit, repaints the block.
    void wordChangesRepaintTheBlock_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("renamed variable") << 0;
        QTest::newRow("longer slot text moves the words after it") << 1;
    }
    void wordChangesRepaintTheBlock()
    {
        QFETCH(int, change);
        QGraphicsScene scene;
        // With a fixed scene rect the scene does not grow when the block gets wider.
        scene.setSceneRect(0, 0, 800, 200);
        KVBlock *b = change == 0 ? blockFromRow({"old", "r", "7", "readVariable"})
                                 : blockFromRow({"move %n steps now", " ", "0", "move", "10"});
        scene.addItem(b);
        b->setPos(20, 20);
        QSignalSpy changed(&scene, &QGraphicsScene::changed);
        // Adding and moving the block also count as changes, and the scene reports them from the
        // event loop. They are let through and cleared first, so the spy then holds just what the
        // word change causes.
        QCoreApplication::processEvents();
        changed.clear();
        // This pointer is used again after the change, so the label must be altered or moved in
        // place and not replaced by a new item.
        QGraphicsItem *last = b->items.last();
        if (change == 0)
            b->renameVariable(QStringLiteral("a much longer name"));
        else
            b->argAt(0)->setValue(QStringLiteral("123456789012"), QString());
        // The scene reports changes later, from the event loop, so the check has to wait for the
        // signal.
        QTRY_VERIFY(!changed.isEmpty());
        // The label has no parent item, so its own scene mapping would miss the block. Its
        // position is in block coordinates, and the block maps it on. Measured after the change,
        // this is the word's new place.
        const QRectF word = b->mapRectToScene(last->boundingRect().translated(last->pos()));
        QVERIFY(changedRegion(changed).contains(word));
    }

    void bareBlockHasNoGraphics()
    {
        // Here the block comes straight from create, with an invalid colour. The flags are set
        // from the shape letter even so, and boundingRect must manage without an outline.
        std::unique_ptr<KVBlock> b(KVBlock::create("a %n", "r", QColor(), "x", {}));
        QCOMPARE(b->outline, nullptr);
        QVERIFY(b->items.isEmpty());
        QVERIFY(b->isReporter);
        QCOMPARE(b->boundingRect(), QRectF());
    }

    void variableReporterShowsTranslatedName()
    {
        // The whole spec is the variable's name and makes one label, whose text goes through the
        // translation like other words.
        std::unique_ptr<KVBlock> b(blockFromRow({"k_else", "r", "7", "readVariable"}));
        QCOMPARE(b->items.size(), 1);
        auto *label = dynamic_cast<QGraphicsLabel *>(b->items.first());
        QVERIFY(label);
        QCOMPARE(label->text(), TRText::instance()->text("k_else"));
    }
};

QObject *makeBlockSpecTest() { return new TestBlockSpec; }
#include "test_blockspec.moc"
