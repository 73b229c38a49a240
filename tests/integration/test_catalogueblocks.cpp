// Every catalogue row makes a real block: its slots match its defaults, and block JSON that
// names its opcode reads back as that block, never as the undefined one.
#include "blocks/ArgLinkage.h"
#include "args/ArgValidator.h"
#include "catalogue/BlockCatalogue.h"
#include "blocks/BlockJson.h"
#include "app/window/Startup.h"
#include "app/core/CommonHelper.h"
#include "blocks/KVBlock.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QJsonArray>
#include <QSet>
#include <QTest>

namespace {
// Rows whose defaults do not match their slots, kept as they are stored in projects.
const QSet<QString> kDefaultsMismatch = {QStringLiteral("ml_save_image"), QStringLiteral("ml_recognize_qrcode")};

bool isBlockRow(const QStringList &row)
{
    return row.size() > 3 && row.at(0) != QLatin1String("--");
}
} // namespace

class TestCatalogueBlocks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        startBlockMode();
        startBlockModel();
        QVERIFY(BlockCatalogue::rows().size() > 500);
    }

    void everyRowMakesItsBlock()
    {
        QGraphicsScene scene;
        QStringList mismatched;
        int made = 0;
        for (const QStringList &row : BlockCatalogue::rows()) {
            if (!isBlockRow(row))
                continue;
            const QString opcode = row.at(3);
            KVBlockBase *block = KVBlock::create(row.at(0), row.at(1), BlockCatalogue::categoryColor(row.at(2)),
                                                 opcode, row.mid(4));
            QVERIFY2(block, qPrintable(opcode));
            scene.addItem(block);
            ++made;
            const int slotCount = block->args().size();
            const int defaults = row.size() - 4;
            // A row without defaults leaves its slots empty; one with defaults has one per slot.
            if (defaults > 0 && slotCount != defaults && !kDefaultsMismatch.contains(opcode))
                mismatched << QStringLiteral("%1 (%2 slots, %3 defaults)").arg(opcode).arg(slotCount).arg(defaults);
            QVERIFY2(!block->boundingRect().isEmpty(), qPrintable(opcode));
        }
        QVERIFY(made > 500);
        QVERIFY2(mismatched.isEmpty(), qPrintable(mismatched.join(", ")));
    }

    void blockJsonNamesEveryOpcode()
    {
        QGraphicsScene scene;
        QStringList undefined;
        for (const QStringList &row : BlockCatalogue::rows()) {
            if (!isBlockRow(row))
                continue;
            QJsonArray element{row.at(3), QString()};
            for (const QString &value : row.mid(4))
                element.append(value);
            KVBlockBase *block = BlockJson::readStack(QJsonArray() << element, 3, false);
            if (!block || block->opcode != row.at(3))
                undefined << row.at(3);
            if (block)
                scene.addItem(block);
        }
        QVERIFY2(undefined.isEmpty(), qPrintable(undefined.join(", ")));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestCatalogueBlocks test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_catalogueblocks.moc"
