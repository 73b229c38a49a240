// The block palette and its category column: pages of every controller, drags onto the
// canvas, the category buttons.
#include "catalogue/BlockCatalogue.h"
#include "blocks/BlockJson.h"
#include "workspace/BlockPalette.h"
#include "catalogue/CommandList.h"
#include "app/core/CommonHelper.h"
#include "blocks/KVBlock.h"
#include "blocks/Menu.h"
#include "workspace/ScriptsPane.h"
#include "workspace/Variables.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {
// A window with the canvas filling it and the palette laid over its left edge, as the main
// window arranges them.
struct PaletteHost {
    // The controller type and its command list are set before the widgets are built, since the
    // palette pages come from that list.
    explicit PaletteHost(int type)
    {
        CommonHelper::instance()->type = type;
        CommandList::instance()->load(type);
        window.reset(new QWidget);
        window->resize(1200, 800);
        canvas = new ScriptsPane(window.get());
        canvas->setGeometry(0, 0, 1200, 800);
        canvas->resetCanvas();
        canvas->setProgramName(QString());
        // Created after the canvas, so as a later sibling it is stacked on top. It covers the left
        // 420 pixels, which leaves a drop at x = 700 on free canvas.
        palette = new BlockPalette(window.get());
        palette->setScriptsPane(canvas);
        palette->setGeometry(0, 0, 420, 800);
        window->show();
        palette->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    // The variables live in a singleton that outlasts the host, so they are cleared here to keep
    // them out of the next test.
    ~PaletteHost() { Variables::instance()->clear(); }

    // Moves the real cursor and sends the matching event, so code reading either one sees the same
    // point. The event goes straight to the target widget, even when the point lies outside it.
    void sendMove(QWidget *target, const QPoint &global)
    {
        QCursor::setPos(global);
        // A move has no button of its own, hence NoButton, while the held left button is given in
        // the buttons state that marks it as a drag.
        QMouseEvent move(QEvent::MouseMove, target->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }

    // Presses on the block in the palette, drags it to the canvas point and releases there.
    void drag(KVBlockBase *block, const QPoint &canvasPoint)
    {
        QWidget *vp = palette->viewport();
        // Grabs the block 6 units inside its top-left corner, so the press falls on the block and
        // not on its edge.
        const QPoint start = palette->mapFromScene(block->sceneBoundingRect().topLeft() + QPointF(6, 6));
        QCursor::setPos(vp->mapToGlobal(start));
        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, start);
        // A short move close to the press comes before the jump to the canvas, and two moves near
        // the target follow, as in a real drag.
        sendMove(vp, vp->mapToGlobal(start + QPoint(5, 5)));
        const QPoint target = canvas->viewport()->mapToGlobal(canvasPoint);
        sendMove(vp, target - QPoint(10, 0));
        sendMove(vp, target);
        QCursor::setPos(target);
        // The release goes to the palette viewport, which received the press, with its position
        // mapped from the canvas point. Its buttons state is NoButton, since nothing is held any
        // more.
        QMouseEvent release(QEvent::MouseButtonRelease, vp->mapFromGlobal(target), target, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &release);
    }

    // Owns the canvas and the palette as their Qt parent; the two raw pointers below must not be
    // deleted separately.
    std::unique_ptr<QWidget> window;
    ScriptsPane *canvas = nullptr;
    BlockPalette *palette = nullptr;
};

// Lists the opcodes of a page that can become blocks, in page order. Separators and opcodes whose
// catalogue row has fewer than four columns are left out, so the result can be compared with the
// blocks shown.
QStringList pageOpcodes(const PaletteCategory &c)
{
    QStringList out;
    for (const QString &e : c.opcodes)
        if (!CommonHelper::isSeparator(e) && BlockCatalogue::findRow(e).size() >= 4)
            out << e;
    return out;
}
} // namespace

class PaletteTest : public QObject
{
    Q_OBJECT
private slots:
    // The rows depend on the loaded command lists, so each type is loaded here just to count its
    // pages. The test itself loads its type again through PaletteHost.
    void dragBlockToCanvas_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("pick");
        for (int type : {4, 14, 16}) {
            CommandList::instance()->load(type);
            const QList<PaletteCategory> cats = CommandList::instance()->categories;
            for (int i = 0; i < cats.size(); ++i) {
                const int n = pageOpcodes(cats.at(i)).size();
                // Pages of category 3 and 7 and pages without usable opcodes give no row. The
                // blocks of category 7 depend on which variables exist, so their count cannot be
                // told from the opcodes.
                if (cats.at(i).category == 3 || cats.at(i).category == 7 || n == 0)
                    continue;
                // The first and the last block of each page.
                QTest::addRow("type%d-page%d-first", type, i) << type << i << 0;
                if (n > 1)
                    QTest::addRow("type%d-page%d-last", type, i) << type << i << n - 1;
            }
        }
    }

    // Drags one palette block to the canvas and finds the new script by comparing the script list
    // before and after. The drop must add one copy and one undo step and leave the palette as it
    // was.
    void dragBlockToCanvas()
    {
        QFETCH(int, type);
        QFETCH(int, page);
        QFETCH(int, pick);
        PaletteHost host(type);
        host.palette->showCategory(page);
        const QList<KVBlockBase *> blocks = host.palette->blocks();
        // Stops here if the page shows fewer blocks than its opcode list promised, before the
        // index is used.
        QVERIFY(pick < blocks.size());
        KVBlockBase *source = blocks.at(pick);
        const QString opcode = source->opcode;
        const QList<KVBlockBase *> before = host.canvas->scripts();
        const int undoBefore = host.canvas->undoStack()->count();

        host.drag(source, QPoint(700, 400));

        QVERIFY(!host.palette->isDragging());
        // The palette made way for the drag only: it is back once the block is placed.
        QVERIFY(host.palette->isVisible());
        const QList<KVBlockBase *> after = host.canvas->scripts();
        QList<KVBlockBase *> added;
        for (KVBlockBase *b : after)
            if (!before.contains(b))
                added << b;
        QCOMPARE(added.size(), 1);
        KVBlockBase *dropped = added.first();
        // The one opcode that changes on the way: a dropped "sub_task" arrives as "sub_task_2".
        if (opcode == QLatin1String("sub_task"))
            QCOMPARE(dropped->opcode, QStringLiteral("sub_task_2"));
        else
            QCOMPARE(dropped->opcode, opcode);
        QVERIFY(dropped != source);
        QVERIFY(dropped->isVisible());
        // The copy lies under the pointer where the palette block was grabbed.
        const QPoint at = host.canvas->mapFromScene(dropped->scenePos());
        // The block was grabbed 6 units inside its corner, so its origin should land slightly
        // above and left of (700, 400). The limit of 60 pixels leaves room for the shape of the
        // block.
        QVERIFY2(qAbs(at.x() - 700) < 60 && qAbs(at.y() - 400) < 60,
                 qPrintable(QStringLiteral("dropped at %1,%2").arg(at.x()).arg(at.y())));
        QCOMPARE(host.canvas->undoStack()->count(), undoBefore + 1);
        // The palette page is untouched and one undo takes the drop back.
        QCOMPARE(host.palette->blocks().size(), blocks.size());
        host.canvas->undoStack()->undo();
        QCOMPARE(host.canvas->scripts().size(), before.size());
    }

    // Walks through every page of three controller types. Each block shown must be fixed in place,
    // must survive cloning with its opcode unchanged, and must start at or below the bottom of the
    // block before it.
    void everyPaletteBlockIsMadeFromItsRow()
    {
        for (int type : {4, 14, 16}) {
            PaletteHost host(type);
            const QList<PaletteCategory> cats = CommandList::instance()->categories;
            QVERIFY2(!cats.isEmpty(), qPrintable(QString::number(type)));
            for (int i = 0; i < cats.size(); ++i) {
                host.palette->showCategory(i);
                QCOMPARE(host.palette->currentCategory(), i);
                QCOMPARE(host.palette->pageKind(), cats.at(i).category);
                const QList<KVBlockBase *> blocks = host.palette->blocks();
                // Pages of category 3, 7 and 24 are exempt from the opcode comparison only; the
                // checks on their blocks below still apply. Other pages must show their opcodes
                // completely and in order.
                if (cats.at(i).category != 3 && cats.at(i).category != 7 && cats.at(i).category != 24) {
                    QStringList shown;
                    for (KVBlockBase *b : blocks)
                        shown << b->opcode;
                    QCOMPARE(shown, pageOpcodes(cats.at(i)));
                }
                for (KVBlockBase *b : blocks) {
                    // Palette blocks stay where they are; a drag puts a copy on the canvas
                    // instead.
                    QVERIFY(!(b->flags() & QGraphicsItem::ItemIsMovable));
                    // The clone belongs to this loop, so the smart pointer frees it on each pass.
                    std::unique_ptr<KVBlockBase> copy(BlockJson::cloneStack(b));
                    QVERIFY2(copy, qPrintable(b->opcode));
                    QCOMPARE(copy->opcode, b->opcode);
                }
                // Blocks stand one below the other without overlapping.
                for (int k = 1; k < blocks.size(); ++k)
                    QVERIFY(blocks.at(k)->y() >= blocks.at(k - 1)->y() + blocks.at(k - 1)->boundingRect().height());
            }
        }
    }

    void separatorsSpaceBlocks_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("extra");
        // A value of 4 adds 20 units, which is 5 for each step.
        QTest::newRow("four") << "separator=4" << 20;
        QTest::newRow("not a number") << "separator=x" << 0;
        // Both values are numbers here, but the entry has one part too many and adds no space.
        QTest::newRow("two parts only") << "separator=1=2" << 0;
    }

    // Shows the same two blocks twice, first without and then with the separator between them. The
    // growth of their distance is the separator's effect alone, whatever the height of the first
    // block.
    void separatorsSpaceBlocks()
    {
        QFETCH(QString, separator);
        QFETCH(int, extra);
        PaletteHost host(4);
        CommandList *list = CommandList::instance();
        int page = -1;
        // Takes the first page with at least two usable opcodes, passing over the variable page,
        // whose blocks do not come from the opcodes alone.
        for (int i = 0; i < list->categories.size(); ++i)
            if (pageOpcodes(list->categories.at(i)).size() >= 2 && list->categories.at(i).category != 7) {
                page = i;
                break;
            }
        QVERIFY(page >= 0);
        const QStringList ops = pageOpcodes(list->categories.at(page)).mid(0, 2);
        // Edits the shared command list in place; the palette picks the change up at the next
        // showCategory().
        list->categories[page].opcodes = ops;
        host.palette->showCategory(page);
        const QList<KVBlockBase *> plain = host.palette->blocks();
        QCOMPARE(plain.size(), 2);
        // Kept as a number, because showing the page again replaces what it was measured from.
        const qreal gap = plain.at(1)->y() - plain.at(0)->y();
        list->categories[page].opcodes = QStringList{ops.at(0), separator, ops.at(1)};
        host.palette->showCategory(page);
        const QList<KVBlockBase *> spaced = host.palette->blocks();
        QCOMPARE(spaced.at(1)->y() - spaced.at(0)->y(), gap + extra);
        // Loads the list afresh, so the edited page does not reach later tests.
        list->load(4);
    }

    // Tries both ends: the size is one past the last valid index, and -1 lies before the first.
    // Page 1 is shown beforehand so that there is something to clear.
    void outOfRangeCategoryShowsNothing()
    {
        PaletteHost host(4);
        host.palette->showCategory(1);
        host.palette->showCategory(CommandList::instance()->categories.size());
        QVERIFY(host.palette->scene()->items().isEmpty());
        host.palette->showCategory(-1);
        QVERIFY(host.palette->scene()->items().isEmpty());
    }

    void variablePageShowsSetBlocksOnlyWithVariables()
    {
        PaletteHost host(4);
        const QList<PaletteCategory> cats = CommandList::instance()->categories;
        int page = -1;
        for (int i = 0; i < cats.size(); ++i)
            if (cats.at(i).category == 7)
                page = i;
        QVERIFY(page >= 0);
        Variables::instance()->clear();
        host.palette->showCategory(page);
        QVERIFY(host.palette->blocks().isEmpty());
        // Without variables the page has no blocks but is not blank. The button may be a child
        // widget or an item in the scene, and either is accepted.
        QVERIFY(host.palette->findChild<QWidget *>(QStringLiteral("BlockPalette_newVariableButton")) ||
                !host.palette->scene()->items().isEmpty());
        Variables::instance()->addVariable(QStringLiteral("speed"));
        host.palette->refreshCurrentPage();
        const QList<KVBlockBase *> blocks = host.palette->blocks();
        QVERIFY(blocks.size() >= 2);
        QCOMPARE(blocks.first()->opcode, QStringLiteral("readVariable"));
        QCOMPARE(blocks.first()->spec, QStringLiteral("speed"));
        // One variable adds one reporter at the front; the remaining blocks are the page's usable
        // opcodes.
        QCOMPARE(blocks.size() - 1, pageOpcodes(CommandList::instance()->category(7)).size());
    }

    // The variable's menu opens on a long press only while the button is still held; a click
    // that has ended must not bring it up a second later.
    void longPressMenuNeedsTheButtonHeld()
    {
        PaletteHost host(4);
        const QList<PaletteCategory> &cats = CommandList::instance()->categories;
        int page = -1;
        for (int i = 0; i < cats.size(); ++i)
            if (cats.at(i).category == 7)
                page = i;
        QVERIFY(page >= 0);
        Variables::instance()->clear();
        QVERIFY(Variables::instance()->addVariable(QStringLiteral("speed")));
        host.palette->showCategory(page);
        KVBlockBase *reporter = host.palette->blocks().value(0);
        QVERIFY(reporter && reporter->opcode == QLatin1String("readVariable"));
        QWidget *vp = host.palette->viewport();
        const QPoint p = host.palette->mapFromScene(reporter->sceneBoundingRect().center());
        QCursor::setPos(vp->mapToGlobal(p));

        QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, p);
        // Waits beyond the long press time, so a timer left running by the click would have opened
        // the menu by now.
        QTest::qWait(1300);
        QVERIFY(Menu::openMenus(host.palette).isEmpty());

        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, p);
        // The button is still down here, so the menu may open; the wait turns the event loop until
        // it does.
        QTRY_COMPARE_WITH_TIMEOUT(Menu::openMenus(host.palette).size(), 1, 3000);
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, p);
        // Letting go after the menu has opened must not close it again.
        QCOMPARE(Menu::openMenus(host.palette).size(), 1);
        Menu::dismissAll(host.palette);
    }

    void categoryButtonOpensAndCloses()
    {
        PaletteHost host(4);
        // A local whose parent is the host's window. Being declared after the host, it is
        // destroyed first and leaves the window before the window deletes its children.
        KVBlockWidget column(host.window.get());
        QSignalSpy spy(&column, &KVBlockWidget::categoryChanged);
        QCOMPARE(column.buttons().size(), CommandList::instance()->categories.size());
        // The palette is the context object, so the connection ends with it. The handler shows the
        // palette first because the column starts with it hidden.
        connect(&column, &KVBlockWidget::categoryChanged, host.palette, [&host](int c) {
            host.palette->show();
            host.palette->showCategory(c);
        });
        host.palette->hide();
        QToolButton *second = column.buttons().at(1);
        second->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 1);
        QVERIFY(second->isChecked());
        QVERIFY(host.palette->isVisible());
        // Clicking the chosen button again unchecks it and hides the palette, and sends no second
        // categoryChanged.
        second->click();
        QCOMPARE(spy.count(), 1);
        QVERIFY(!second->isChecked());
        QVERIFY(!host.palette->isVisible());
        // The palette's own page change checks the matching button.
        connect(host.palette, &BlockPalette::catagoryChanged, &column, &KVBlockWidget::onCatagoryChanged);
        // Here the change starts at the palette, and the signal connected just above carries the
        // index to the column.
        host.palette->showCategory(2);
        QVERIFY(column.buttons().at(2)->isChecked());
        column.uncheckCategoryButtons();
        for (QToolButton *b : column.buttons())
            QVERIFY(!b->isChecked());
    }

    // A button shows its category's picture, and once chosen its chosen picture (which the
    // button reads only then).
    void chosenCategoryShowsItsChosenPicture()
    {
        PaletteHost host(4);
        KVBlockWidget column(host.window.get());
        column.resize(180, 600);
        column.show();
        QVERIFY(QTest::qWaitForWindowExposed(host.window.get()));
        const PaletteCategory &category = CommandList::instance()->categories.at(0);
        const QImage normal = QImage(category.normalIcon).convertToFormat(QImage::Format_ARGB32);
        const QImage chosen = QImage(category.pressedIcon).convertToFormat(QImage::Format_ARGB32);
        // Both pictures must have the same size, because one pair of coordinates is used to read
        // from each.
        QVERIFY(!normal.isNull() && normal.size() == chosen.size());
        // A point at the right end, clear of the label, where only the chosen picture is drawn.
        QPoint spot(-1, -1);
        // Searches the last 29 pixel columns from the right edge inwards. The point must be opaque
        // in the chosen picture and fully transparent in the normal one, so its colour tells which
        // of the two is drawn.
        for (int x = normal.width() - 1; x > normal.width() - 30 && spot.x() < 0; --x)
            for (int y = 0; y < normal.height() && spot.x() < 0; ++y)
                if (qAlpha(chosen.pixel(x, y)) == 255 && qAlpha(normal.pixel(x, y)) == 0)
                    spot = QPoint(x, y);
        QVERIFY(spot.x() >= 0);
        QToolButton *button = column.buttons().at(0);
        // Taken while the button is unchecked, as the reference for the return to the normal look
        // below.
        const QRgb before = button->grab().toImage().pixel(spot);
        QVERIFY(before != chosen.pixel(spot));
        // Calls the slot directly, so the look changes without a click and without the palette.
        column.onCatagoryChanged(0);
        QVERIFY(button->isChecked());
        QCOMPARE(button->grab().toImage().convertToFormat(QImage::Format_ARGB32).pixel(spot), chosen.pixel(spot));
        // Choosing another category must uncheck this button and bring back the exact pixel from
        // before.
        column.onCatagoryChanged(1);
        QVERIFY(!button->isChecked());
        QCOMPARE(button->grab().toImage().convertToFormat(QImage::Format_ARGB32).pixel(spot), before);
    }

    void trashCoversTheColumn()
    {
        PaletteHost host(4);
        KVBlockWidget column(host.window.get());
        column.resize(180, 600);
        column.show();
        // isHidden() tells whether the label itself was hidden, whatever its parents do, while
        // isVisible() further down also needs the column and window to be shown.
        QVERIFY(column.trashLabel()->isHidden());
        column.showTrash(true);
        QVERIFY(column.trashOpen());
        QVERIFY(column.trashLabel()->isVisible());
        QCOMPARE(column.trashLabel()->size(), column.size());
        QVERIFY(column.trashLabel()->styleSheet().contains(QStringLiteral(":/open.png")));
        // Passing false switches to the closed picture; taking the label away is expected from
        // hideTrash().
        column.showTrash(false);
        QVERIFY(column.trashLabel()->styleSheet().contains(QStringLiteral(":/close.png")));
        column.hideTrash();
        QVERIFY(column.trashLabel()->isHidden());
    }
};

// Gives access to the test class, which is defined in this source file only.
QObject *makePaletteTest()
{
    return new PaletteTest;
}

#include "test_palette.moc"
