// Every outline kind drawn for real: one block per kind, built from catalogue rows by the
// block factory, rendered to a PNG and checked for the block's colour. Set
// KT_KEEP_TEST_PICTURES to keep the pictures (their folder is printed).
#include "blocks/BlockArgBase.h"
#include "catalogue/BlockCatalogue.h"
#include "BlockTestUtil.h"
#include "blocks/KVBlockShapeBase.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {
// The first catalogue row of that shape letter whose spec holds the text.
QStringList catalogueRow(const QString &shape, const QString &specPart = QString())
{
    for (const QStringList &row : qAsConst(BlockCatalogue::rows()))
        if (row.size() >= 4 && row.at(1) == shape && row.at(0).contains(specPart))
            return row;
    return {};
}

bool near(QRgb a, const QColor &b)
{
    return qAbs(qRed(a) - b.red()) <= 2 && qAbs(qGreen(a) - b.green()) <= 2 && qAbs(qBlue(a) - b.blue()) <= 2;
}

int countNear(const QImage &image, const QColor &colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += near(image.pixel(x, y), colour);
    return n;
}

KVBlockShapeBase *ledFrame(KVBlockBase *b)
{
    for (QGraphicsItem *item : b->args())
        if (auto *slot = dynamic_cast<BlockArgBase *>(item))
            if (slot->kind == QLatin1String("l"))
                return dynamic_cast<KVBlockShapeBase *>(slot->outline);
    return nullptr;
}
} // namespace

class TestOutlinePictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (BlockCatalogue::rows().isEmpty())
            BlockCatalogue::init();
        QVERIFY(m_dir.isValid());
        if (qEnvironmentVariableIsSet("KT_KEEP_TEST_PICTURES")) {
            m_dir.setAutoRemove(false);
            qInfo("outline pictures in %s", qPrintable(m_dir.path()));
        }
    }

    void everyKindDraws_data()
    {
        QTest::addColumn<QString>("catalogueShape");
        QTest::addColumn<QString>("specPart");
        QTest::addColumn<QString>("shape"); // the letter the block is made with
        QTest::addColumn<int>("kind");
        // Kinds 1, 5, 6, 8 and 10 have no catalogue row (procedure blocks and caps are made
        // in code): a command or C row is made with their shape letter instead.
        QTest::newRow("1 unknown letter") << " " << "" << "x" << 1;
        QTest::newRow("2 boolean") << "b" << "" << "b" << 2;
        QTest::newRow("3 reporter") << "r" << "" << "r" << 3;
        QTest::newRow("4 command") << " " << "" << " " << 4;
        QTest::newRow("5 cap") << " " << "" << "f" << 5;
        QTest::newRow("6 prototype") << " " << "" << "o" << 6;
        QTest::newRow("7 hat") << "h" << "" << "h" << 7;
        QTest::newRow("8 procedure hat") << " " << "" << "p" << 8;
        QTest::newRow("9 C block") << "c" << "" << "c" << 9;
        QTest::newRow("10 C cap") << "c" << "" << "cf" << 10;
        QTest::newRow("11 if-else") << "e" << "" << "e" << 11;
        QTest::newRow("12 LED picture") << " " << "%l.custom" << " " << 12;
    }

    void everyKindDraws()
    {
        QFETCH(QString, catalogueShape);
        QFETCH(QString, specPart);
        QFETCH(QString, shape);
        QFETCH(int, kind);
        const QStringList row = catalogueRow(catalogueShape, specPart);
        QVERIFY2(!row.isEmpty(), "no catalogue row of that shape");
        const QColor colour = BlockCatalogue::categoryColor(row.at(2));
        QGraphicsScene scene;
        KVBlockBase *b = KVBlock::create(row.at(0), shape, colour, row.at(3), row.mid(4));
        QVERIFY(b);
        scene.addItem(b);
        b->fixArgLayout(true);
        KVBlockShapeBase *outline = kind == 12 ? ledFrame(b) : b->outline;
        QVERIFY(outline);
        QCOMPARE(outline->kind, kind);

        const QRectF source = b->sceneBoundingRect().adjusted(-4, -4, 4, 4);
        QVERIFY(source.width() > 20 && source.height() > 10);
        QImage image(source.size().toSize() * 2, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            scene.render(&p, QRectF(image.rect()), source);
        }
        const QString file = m_dir.filePath(QStringLiteral("outline-kind-%1.png").arg(kind, 2, 10, QLatin1Char('0')));
        QVERIFY(image.save(file));
        QVERIFY(QImage(file).size() == image.size());

        // The body is filled with the block colour; the LED frame adds its dark background.
        const int body = countNear(image, colour);
        QVERIFY2(body > image.width() * image.height() / 10, qPrintable(QString::number(body)));
        if (kind == 12) {
            int dark = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    dark += qRed(image.pixel(x, y)) < 100 && qGreen(image.pixel(x, y)) < 100 && qBlue(image.pixel(x, y)) < 100;
            // One 27 x 27 matrix, drawn at twice the size; the dark glyphs of the labels are far fewer.
            QVERIFY2(dark > 27 * 27 * 2, qPrintable(QString::number(dark)));
        }
        // The bar under the first mouth ends at x 80 whatever the block's width.
        if (kind >= 9 && kind <= 11 && b->boundingRect().width() > 130) {
            const int barY = outline->firstMouthY() + outline->firstMouthHeight - 5 + 8;
            auto pixelAt = [&](int x) {
                return image.pixel(((b->mapToScene(QPointF(x, barY)) - source.topLeft()) * 2).toPoint());
            };
            QVERIFY(near(pixelAt(50), colour));
            QVERIFY(!near(pixelAt(120), colour));
        }
        delete b;
    }

private:
    QTemporaryDir m_dir;
};

QObject *makeOutlinePicturesTest() { return new TestOutlinePictures; }
#include "test_outlinepictures.moc"
