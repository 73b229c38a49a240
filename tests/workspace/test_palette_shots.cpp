// Pictures of every palette page of the controllers with the largest catalogues: each page is
// shown as the main window shows it, grabbed to a PNG and checked to really show its blocks.
// With KT_KEEP_TEST_PICTURES set the pictures stay in /tmp/palette-shots/ for a look by eye.
#include "blocks/ArgLinkage.h"
#include "app/window/Startup.h"
#include "blocks/BlockServices.h"
#include "catalogue/BlockCatalogue.h"
#include "workspace/BlockPalette.h"
#include "catalogue/CommandList.h"
#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "blocks/KVBlockBase.h"
#include "blocks/KVBlockShapeBase.h"
#include "workspace/ScriptModel.h"
#include "workspace/ScriptsPane.h"
#include "catalogue/SpecIconMap.h"
#include "workspace/Variables.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {
bool near(QRgb a, const QColor &b, int tolerance)
{
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance &&
           qAbs(qBlue(a) - b.blue()) <= tolerance;
}

// Pixels of the picture area that carry the colour (within a small tolerance for smoothing).
int colourPixels(const QImage &image, const QRect &area, const QColor &colour)
{
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (near(image.pixel(x, y), colour, 6))
                ++n;
    return n;
}
} // namespace

class PaletteShotsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsSet("KT_KEEP_TEST_PICTURES")) {
            m_dir = QStringLiteral("/tmp/palette-shots");
            QVERIFY(QDir().mkpath(m_dir));
        } else {
            QVERIFY(m_temp.isValid());
            m_dir = m_temp.path();
        }
    }

    void pageShowsItsBlocks_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("page");
        for (int type : {4, 14, 16}) {
            CommandList::instance()->load(type);
            const int pages = CommandList::instance()->categories.size();
            QVERIFY2(pages > 0, qPrintable(QString("type %1 has no palette").arg(type)));
            for (int i = 0; i < pages; ++i)
                QTest::addRow("type%d-page%02d", type, i) << type << i;
        }
    }

    void pageShowsItsBlocks()
    {
        QFETCH(int, type);
        QFETCH(int, page);
        CommonHelper::instance()->type = type;
        CommandList::instance()->load(type);

        // The window arrangement of the main window: the palette over the canvas's left edge.
        QWidget window;
        window.resize(1000, 900);
        auto *canvas = new ScriptsPane(&window);
        canvas->setGeometry(0, 0, 1000, 900);
        canvas->resetCanvas();
        canvas->setProgramName(QString());
        canvas->model()->setControllerType(type);
        // The procedure and variable pages list what the project has; give them something.
        Variables::instance()->clear();
        QVERIFY(Variables::instance()->addVariable(QStringLiteral("count")));
        canvas->createProcedure(QStringLiteral("drive %n"), {QStringLiteral("speed")}, {QStringLiteral("50")}, false);
        auto *palette = new BlockPalette(&window);
        palette->setScriptsPane(canvas);
        palette->setGeometry(0, 0, 420, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        palette->showCategory(page);
        QCOMPARE(palette->currentCategory(), page);
        QApplication::processEvents();
        const QString label = CommandList::instance()->categories.at(page).label;

        const QImage image = palette->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!image.isNull());
        const QString file = QDir(m_dir).filePath(QString("type%1-page%2.png").arg(type).arg(page, 2, 10, QChar('0')));
        QVERIFY(image.save(file));

        // The picture is not blank: every block in view shows its fill colour, and the page
        // has at least one block in view.
        const QList<KVBlockBase *> blocks = palette->blocks();
        QVERIFY2(!blocks.isEmpty(), qPrintable(QString("page '%1' has no blocks").arg(label)));
        const QRect view = palette->viewport()->rect();
        const QPoint viewportOffset = palette->viewport()->mapTo(palette, QPoint(0, 0));
        int inView = 0;
        for (KVBlockBase *b : blocks) {
            const QRect r = palette->mapFromScene(b->sceneBoundingRect()).boundingRect();
            if (!view.contains(r))
                continue;
            ++inView;
            QVERIFY(b->outline);
            const QColor fill = b->outline->fillColor;
            const int pixels = colourPixels(image, r.translated(viewportOffset), fill);
            // The outline is filled all round, even where an editor (the C code block) covers
            // most of the block: at least the length of the box's border in fill pixels.
            QVERIFY2(pixels >= 2 * (r.width() + r.height()),
                     qPrintable(QString("%1 on page '%2': %3 of %4 pixels in %5")
                                    .arg(b->opcode, label)
                                    .arg(pixels)
                                    .arg(r.width() * r.height())
                                    .arg(fill.name())));
        }
        QVERIFY2(inView > 0, qPrintable(QString("no block of page '%1' in view").arg(label)));
        // Outside the blocks the page is its background; the fill colour must not be everywhere.
        QVERIFY(colourPixels(image, image.rect(), blocks.first()->outline->fillColor) <
                image.width() * image.height() / 2);
        Variables::instance()->clear();
    }

private:
    QTemporaryDir m_temp;
    QString m_dir;
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    Config::load();
    // Block icons come from the catalogue's icon table, as the application wires them.
    SpecIconMap::init();
    startBlockMode();
    startBlockModel();
    PaletteShotsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_palette_shots.moc"
