/*
 * Checks the registry that maps ids to live blocks, as blocks are created, renamed with setId()
 * and destroyed. findBlock() must return the block now holding an id, and null once nobody holds
 * it. The registry is shared by all blocks, so a test that inserts an entry by hand also removes
 * it, and sizes are compared with an earlier count, not a fixed number.
 */
#include "blocks/BlockIdMap.h"
#include "BlockTestUtil.h"

#include <QRegularExpression>
#include <QTest>
#include <memory>

class TestBlockIdMap : public QObject
{
    Q_OBJECT
private slots:
    void newBlockHasFindableFreshId()
    {
        std::unique_ptr<KVBlock> a(blockFromRow({"move", " ", "0", "a"}));
        std::unique_ptr<KVBlock> b(blockFromRow({"move", " ", "0", "b"}));
        QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(a->id).hasMatch());
        QVERIFY(a->id != b->id);
        QCOMPARE(KVBlockBase::findBlock(a->id), a.get());
        // Copied, because the block and its id member are gone after reset().
        const QString id = a->id;
        a.reset();
        QCOMPARE(KVBlockBase::findBlock(id), nullptr);
        QCOMPARE(KVBlockBase::findBlock(b->id), b.get());
    }

    void setIdRegistersUnderNewIdOnly()
    {
        std::unique_ptr<KVBlock> a(blockFromRow({"move", " ", "0", "a"}));
        const QString old = a->id;
        // setId() returns the id in effect, which can differ from the one asked for.
        QCOMPARE(a->setId("0123456789abcdef0123456789abcdef"), QString("0123456789abcdef0123456789abcdef"));
        QCOMPARE(KVBlockBase::findBlock(old), nullptr);
        QCOMPARE(KVBlockBase::findBlock(a->id), a.get());
        // Same id again: nothing changes.
        QCOMPARE(a->setId(a->id), QString("0123456789abcdef0123456789abcdef"));
        QCOMPARE(KVBlockBase::findBlock(a->id), a.get());
    }

    void storedIdInUseGetsFreshId_data()
    {
        QTest::addColumn<bool>("useEmpty");
        QTest::newRow("held by a live block") << false;
        QTest::newRow("empty") << true;
    }
    void storedIdInUseGetsFreshId()
    {
        QFETCH(bool, useEmpty);
        std::unique_ptr<KVBlock> a(blockFromRow({"move", " ", "0", "a"}));
        std::unique_ptr<KVBlock> b(blockFromRow({"move", " ", "0", "b"}));
        const QString bOld = b->id;
        // Both an id in use and an empty one are refused. The block then draws a new id and does
        // not fall back to its old one, which leaves the registry.
        const QString wanted = useEmpty ? QString() : a->id;
        const QString got = b->setId(wanted);
        QCOMPARE(got, b->id);
        QVERIFY(got != a->id);
        QVERIFY(!got.isEmpty());
        QVERIFY(got != bOld);
        QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(got).hasMatch());
        QCOMPARE(KVBlockBase::findBlock(a->id), a.get());
        QCOMPARE(KVBlockBase::findBlock(got), b.get());
        QCOMPARE(KVBlockBase::findBlock(bOld), nullptr);
    }

    void idOfDeletedBlockCanBeRestored()
    {
        std::unique_ptr<KVBlock> a(blockFromRow({"move", " ", "0", "a"}));
        const QString id = a->id;
        a.reset();
        std::unique_ptr<KVBlock> b(blockFromRow({"move", " ", "0", "b"}));
        // With its first holder deleted the id is free again, so it is taken as asked.
        QCOMPARE(b->setId(id), id);
        QCOMPARE(KVBlockBase::findBlock(id), b.get());
    }

    void removalRemovesOnlyOwnEntry_data()
    {
        QTest::addColumn<bool>("byDestruction");
        QTest::newRow("destruction") << true;
        QTest::newRow("id change") << false;
    }
    void removalRemovesOnlyOwnEntry()
    {
        QFETCH(bool, byDestruction);
        // A raw pointer, because the two data rows delete this block at different points.
        auto *a = blockFromRow({"move", " ", "0", "a"});
        std::unique_ptr<KVBlock> b(blockFromRow({"move", " ", "0", "b"}));
        const QString shared = a->id;
        // Another block takes the entry over (as a registry write from elsewhere would).
        BlockIdMap::insert(shared, b.get());
        if (byDestruction)
            delete a;
        else
            a->setId("ffffffffffffffffffffffffffffffff");
        // Removal must match the block as well as the id; going by the id alone would drop the
        // entry that now belongs to b.
        QCOMPARE(KVBlockBase::findBlock(shared), b.get());
        if (!byDestruction)
            delete a;
        // This extra entry is not b's own id, so take it out while b is alive, or it could outlast
        // the block.
        BlockIdMap::remove(shared, b.get());
    }

    void childBlocksLeaveRegistryWithParent()
    {
        auto *top = blockFromRow({"move", " ", "0", "a"});
        auto *below = blockFromRow({"turn", " ", "0", "b"});
        // From here top owns below, and deleting top deletes both; a smart pointer on below would
        // delete it twice.
        top->setNextBlock(below);
        const QString belowId = below->id;
        // Counted with both blocks alive, hence two fewer afterwards.
        const int before = BlockIdMap::size();
        delete top;
        QCOMPARE(KVBlockBase::findBlock(belowId), nullptr);
        QCOMPARE(BlockIdMap::size(), before - 2);
    }
};

QObject *makeBlockIdMapTest() { return new TestBlockIdMap; }
#include "test_blockidmap.moc"
