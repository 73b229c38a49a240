/*
 * Checks that a choice in one slot can swap the editor in another slot of the same block. A
 * linkage is looked up by opcode name and slot index, and setArgValue on the first slot then
 * changes what stands in the third. The two editors are exchanged and kept, not built anew, so a
 * typed value survives.
 */
#include "blocks/ArgLinkage.h"
#include "blocks/BlockArg.h"
#include "BlockTestUtil.h"
#include "app/core/OpcodeMap.h"
#include "blocks/QGraphicsTextField.h"

#include <QTest>
#include <memory>

class TestLinkage : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetBlockServices(); }

    void registry()
    {
        const QString road = OpcodeMap::nameOf(2497);
        QCOMPARE(road, QString("ai_patrol_road1"));
        // The caller owns the linkage it gets. Any other slot or opcode asked for here gives null.
        std::unique_ptr<ArgLinkage> l(ArgLinkage::get(road, 0));
        QVERIFY(l);
        QCOMPARE(ArgLinkage::get(road, 1), nullptr);
        QCOMPARE(ArgLinkage::get("move", 0), nullptr);
        QVERIFY(QMetaType::type("BlockArgBase*") != QMetaType::UnknownType);
        QVERIFY(QMetaType::type("BlockArg*") != QMetaType::UnknownType);
    }

    void crosswalkSwitch()
    {
        std::unique_ptr<KVBlock> b(blockFromRow({"road %m.crosswalk speed %n number %n", " ", "16", "ai_patrol_road1",
                                                 "k_crosswalk_1", "30", "2"}));
        BlockArgBase *number = b->argAt(2);
        QVERIFY(number);
        QCOMPARE(number->kind, QString("n"));
        // Defaults came before the set-up: the number slot stands.
        QVERIFY(b->property("crosswalk_null_editor").isValid());
        number->field()->setPlainText("5");

        b->setArgValue(0, "k_crosswalk_2");
        QCOMPARE(b->argAt(2), number);
        // The block began with this same value, yet the swap comes only now, when the value is set
        // after the linkage is in place.
        b->setArgValue(0, "k_crosswalk_1");
        BlockArgBase *nullSlot = b->argAt(2);
        QVERIFY(nullSlot != number);
        QCOMPARE(nullSlot->kind, QString("m"));
        QCOMPARE(nullSlot->menuName, QString("null"));
        QVERIFY(nullSlot->isVisible());
        QCOMPARE(nullSlot->parentItem(), b.get());
        QVERIFY(!number->isVisible());
        // The number slot is out of the block's item tree but must stay alive, since it returns
        // below with its 5.
        QCOMPARE(number->parentItem(), nullptr);

        b->setArgValue(0, "k_crosswalk_3");
        QCOMPARE(b->argAt(2), number);
        QCOMPARE(number->value.toString(), QString("5"));
        b->setArgValue(0, "k_crosswalk_1");
        QCOMPARE(b->argAt(2), nullSlot);
    }

    void otherBlocksHaveNoLinkage()
    {
        std::unique_ptr<KVBlock> b(blockFromRow({"go %m.crosswalk %n %n", " ", "0", "other"}));
        b->setArgValue(0, "k_crosswalk_1");
        QCOMPARE(b->argAt(2)->kind, QString("n"));
        QCOMPARE(b->argAt(0)->linkage, nullptr);
    }
};

QObject *makeLinkageTest() { return new TestLinkage; }
#include "test_linkage.moc"
