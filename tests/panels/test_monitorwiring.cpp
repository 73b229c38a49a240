// The monitor panels as the program wires them at start-up: the canvas of the main window
// builds its panels and tool column by the controller type, keeps the column under its zoom
// buttons, registers chart and debug blocks with the panels, and the name checks of those
// blocks ask the panels.
#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "app/core/OpcodeMap.h"
#include "common/TEvent.h"
#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "args/UniqueNameCheck.h"
#include "blocks/BlockArgBase.h"
#include "blocks/KVBlock.h"
#include "catalogue/BlockCatalogue.h"
#include "panels/ChartBar.h"
#include "panels/ChartView.h"
#include "panels/DebugView.h"
#include "panels/ServeInfoView.h"
#include "panels/ToolBox.h"
#include "common/widgets/ZoomButtons.h"
#include "workspace/FocusManager.h"
#include "workspace/LiveRun.h"
#include "workspace/ScriptModel.h"
#include "workspace/ScriptsPane.h"

#include <QLabel>
#include <QStandardPaths>
#include <QUndoStack>
#include <QTest>
#include <memory>

namespace {
// Builds a block from its catalogue row: cells 0 and 1 and the opcode go in as they are, cell 2
// picks the colour, and the cells from 4 on become the last argument, so cell 3 is not used. A row
// of fewer than four cells gives null, which callers check before use; a row of exactly four gives
// an empty list.
KVBlockBase *makeBlock(int opcodeId)
{
    const QString opcode = OpcodeMap::nameOf(opcodeId);
    const QStringList row = BlockCatalogue::findRow(opcode);
    if (row.size() < 4)
        return nullptr;
    return KVBlock::create(row.at(0), row.at(1), BlockCatalogue::categoryColor(row.at(2)), opcode, row.mid(4));
}
} // namespace

// Each test opens its own main window through openWindow and looks the panels up among the direct
// children of the canvas, so a lookup that finds nothing means that the panel has not been built.
// Blocks are made with makeBlock, 2000 for a debug row and 2001 for a chart.
class MonitorWiringTest : public QObject
{
    Q_OBJECT
private:
    // Owned here and replaced by each openWindow; the canvas and panel pointers a test holds are
    // for use only until cleanup empties it.
    std::unique_ptr<MainWindow> window;
    // Overwritten in initTestCase; cleanup writes it back after each test.
    int savedType = 4;

    // Opens a window for the given controller type and returns its canvas, or null when the window
    // is not exposed in time. The type is set before the window is constructed, because the tool
    // column and the servo panel depend on it.
    ScriptsPane *openWindow(int type)
    {
        CommonHelper::instance()->type = type;
        window.reset(new MainWindow);
        window->resize(1400, 900);
        window->show();
        // The tests compare positions with the real canvas width, so the window has to be on
        // screen first.
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        return window->canvas();
    }

private slots:
    void initTestCase()
    {
        // Comes before the configuration load, so that paths taken from QStandardPaths from here
        // on are its test locations and not the user's own.
        QStandardPaths::setTestModeEnabled(true);
        Config::load();
        // Read after the load, so that cleanup puts back the value in force at that point.
        savedType = CommonHelper::instance()->type;
        startBlockMode();
        startBlockModel();
    }

    // Runs after every test, a failed one too. The window goes first, so its teardown still sees
    // the type it was built with.
    void cleanup()
    {
        window.reset();
        CommonHelper::instance()->type = savedType;
    }

    // A hidden column is still built with its two buttons; type 19 adds a third for the servo
    // panel.
    void columnByControllerType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("buttons");
        QTest::newRow("type 4: hidden") << 4 << false << 2;
        QTest::newRow("type 16: shown") << 16 << true << 2;
        QTest::newRow("type 19: shown, with the servo panel") << 19 << true << 3;
        QTest::newRow("type 7: hidden") << 7 << false << 2;
    }

    void columnByControllerType()
    {
        QFETCH(int, type);
        QFETCH(bool, shown);
        QFETCH(int, buttons);
        ScriptsPane *canvas = openWindow(type);
        QVERIFY(canvas);
        auto *column = canvas->findChild<ToolBox *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(column);
        QCOMPARE(column->isVisible(), shown);
        QCOMPARE(column->findChildren<kvButton *>().size(), buttons);
        // Each button takes 30 px: 60 for two buttons, 90 for three.
        QCOMPARE(column->height(), 30 * qMax(buttons, 2));
        // Checked for the hidden-column types as well: both members are set as soon as the window
        // is open, before a panel has been asked for.
        QVERIFY(canvas->runner()->debugPanel && canvas->runner()->chartPanel);
        auto *servos = canvas->findChild<ServeInfoView *>(QString(), Qt::FindDirectChildrenOnly);
        // Unlike the debug panel, the servo panel exists from the start, but for type 19 alone,
        // and stays hidden until asked for.
        QCOMPARE(servos != nullptr, type == 19);
        if (servos)
            QVERIFY(servos->isHidden() && column->buttonOf(servos));

        // The column stays 20 px under the zoom buttons at the right edge.
        auto *zoom = canvas->findChild<ZoomButtons *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(zoom);
        // On a canvas 1000 px wide the buttons stand at x 950, leaving 20 px at the right. They
        // end at y 100, and 20 px more gives the column's 120.
        QCOMPARE(zoom->geometry(), QRect(canvas->width() - 50, 10, 30, 90));
        QCOMPARE(column->pos(), QPoint(canvas->width() - 50, 120));
        window->resize(1100, 700);
        // Polled, since the new place may come with later events; the width is read again at each
        // try.
        QTRY_COMPARE(column->pos(), QPoint(canvas->width() - 50, 120));
        QCOMPARE(zoom->geometry(), QRect(canvas->width() - 50, 10, 30, 90));
        // A hidden column cannot be clicked, so types 4 and 7 end here.
        if (!shown)
            return;

        // The column's first two buttons open the debug panel and the chart list.
        const QList<kvButton *> presses = column->findChildren<kvButton *>();
        QTest::mouseClick(presses.at(0), Qt::LeftButton);
        // Looked up after the click, because a fresh canvas has no debug panel yet.
        auto *debug = canvas->findChild<DebugView *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(debug);
        // Waits for the end of the animation too, since the positions compared below are the final
        // ones.
        QTRY_VERIFY(debug->isVisible() && !debug->isAnimating());
        QCOMPARE(column->buttonOf(debug), presses.at(0));
        QTest::mouseClick(presses.at(1), Qt::LeftButton);
        auto *charts = canvas->findChild<ChartBar *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(charts);
        QTRY_VERIFY(charts->isVisible() && !charts->isAnimating());
        QCOMPARE(column->buttonOf(charts), presses.at(1));
        // Left of the zoom buttons, the chart list left of the open debug panel.
        const int zx = canvas->width() - 50;
        QCOMPARE(debug->pos(), QPoint(zx - debug->width() - 20, 10));
        // With a canvas of 1000 px, a debug panel of 200 and a chart list of 150, the debug panel
        // stands at 730 and the list at 560, which leaves 20 px between them.
        QCOMPARE(charts->pos(), QPoint(zx - charts->width() - 20 - debug->width() - 20, 10));
        // A second press hides a panel again.
        QTest::mouseClick(presses.at(0), Qt::LeftButton);
        QTRY_VERIFY(!debug->isVisible());
    }

    // The first chart and debug blocks show their panels at the column's placement.
    void blocksRevealTheirPanels()
    {
        ScriptsPane *canvas = openWindow(16);
        QVERIFY(canvas);
        auto *column = canvas->findChild<ToolBox *>(QString(), Qt::FindDirectChildrenOnly);
        KVBlockBase *d = makeBlock(2000);
        QVERIFY(d);
        d->setArgValue(0, QStringLiteral("speed"));
        canvas->addToCanvas(d);
        // Putting a block on the canvas with addToCanvas does not tie it to a panel; this call
        // does.
        canvas->setupDebugListener(d);
        auto *debug = canvas->findChild<DebugView *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(debug);
        // No wait here, unlike after a button press: the panel must be visible when the
        // registering call returns.
        QVERIFY(debug->isVisible());
        QVERIFY(debug->hasItem(d));
        const int zx = canvas->width() - 50;
        QCOMPARE(debug->pos(), QPoint(zx - debug->width() - 20, 10));

        KVBlockBase *c = makeBlock(2001);
        QVERIFY(c);
        canvas->addToCanvas(c);
        canvas->setupDebugListener(c);
        auto *charts = canvas->findChild<ChartBar *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(charts);
        QVERIFY(charts->hasChart(c));
        QVERIFY(charts->isVisible());
        // Left of the debug panel, which is open.
        QCOMPARE(charts->pos(), QPoint(zx - charts->width() - 20 - debug->width() - 20, 10));
        QVERIFY(charts->chartOf(c)->isVisible());
        // Both stand under the column, the debug panel under the chart list; the chart window
        // over them all.
        const QObjectList order = canvas->children();
        // Qt keeps child widgets in stacking order, so a higher index lies on top.
        QVERIFY(order.indexOf(debug) < order.indexOf(charts));
        QVERIFY(order.indexOf(charts) < order.indexOf(column));
        QVERIFY(order.indexOf(column) < order.indexOf(charts->chartOf(c)));

        // The run's values reach the panels.
        QCoreApplication::postEvent(canvas, new TEvent<LiveRunText>(1104, LiveRunText(d, QStringLiteral("42"))));
        // The event queue takes ownership of a posted event and delivers it later, so the results
        // are polled.
        QCoreApplication::postEvent(canvas, new TEvent<LiveRunNumber>(1115, LiveRunNumber(c, 3.5f)));
        QTRY_COMPARE(debug->itemOf(d)->valueLabel->text(), QStringLiteral("42"));
        QTRY_COMPARE(charts->chartOf(c)->samples().size(), 1);
        // A run's start restarts the charts.
        emit canvas->runStatusChanged(true);
        // Checked without running the event loop, so the signal has to reach the chart within the
        // emit.
        QVERIFY(charts->chartOf(c)->isRunning());
        emit canvas->runStatusChanged(false);
        QVERIFY(!charts->chartOf(c)->isRunning());

        // A block that goes takes its row and chart with it.
        delete d;
        delete c;
        // The row and the chart must be gone as soon as the deletes return, while the panels live
        // on.
        QCOMPARE(debug->rowCount(), 0);
        QCOMPARE(charts->chartCount(), 0);
    }

    // Blocks put on the canvas by the user's edits, their undo and redo, and by a project
    // load are tied to their panels.
    void editsAndLoadsReachThePanels()
    {
        ScriptsPane *canvas = openWindow(16);
        QVERIFY(canvas);
        KVBlockBase *c = makeBlock(2001);
        QVERIFY(c);
        c->setArgValue(0, QStringLiteral("tilt"));
        // No setupDebugListener here: the undoable edit has to tie the block to its panel by
        // itself.
        canvas->addStackWithUndo(c, QPoint(300, 250));
        auto *charts = canvas->findChild<ChartBar *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(charts);
        QVERIFY(charts->hasChart(c));
        QVERIFY(charts->isVisible());
        // The null names no asking block, so the chart's own name counts as taken.
        QVERIFY(charts->hasName(QStringLiteral("tilt"), static_cast<KVBlockBase *>(nullptr)));

        canvas->undoStack()->undo();
        QCOMPARE(charts->chartCount(), 0);
        canvas->undoStack()->redo();
        // From the undo on, the test asks by count and name and not through c, so it does not
        // matter whether redo brings back the same object.
        QCOMPARE(charts->chartCount(), 1);
        QVERIFY(charts->hasName(QStringLiteral("tilt"), static_cast<KVBlockBase *>(nullptr)));

        KVBlockBase *d = makeBlock(2000);
        QVERIFY(d);
        d->setArgValue(0, QStringLiteral("depth"));
        canvas->addStackWithUndo(d, QPoint(300, 400));
        auto *debug = canvas->findChild<DebugView *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(debug);
        QCOMPARE(debug->rowCount(), 1);
        QByteArray project;
        QVERIFY(canvas->saveProject(project));

        // Empties the panels but keeps them, so the same pointers serve after the load.
        canvas->resetCanvas();
        QCOMPARE(debug->rowCount(), 0);
        QCOMPARE(charts->chartCount(), 0);
        QVERIFY(canvas->model()->loadProject(project).ok());
        // Exactly one row and one chart: a block registered twice by the load would show here if
        // it were listed twice.
        QCOMPARE(debug->rowCount(), 1);
        QCOMPARE(charts->chartCount(), 1);
        QVERIFY(debug->hasKey(QStringLiteral("depth")));
        QVERIFY(charts->hasName(QStringLiteral("tilt"), static_cast<KVBlockBase *>(nullptr)));
    }

    // Before the panels are built, the names of the blocks on the canvas are taken all the same.
    void namesAreCheckedBeforeThePanelsAreBuilt_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("type 4: no column") << 4;
        QTest::newRow("type 16: column shown") << 16;
    }

    // The blocks are added without setupDebugListener, so no panel can know their names.
    void namesAreCheckedBeforeThePanelsAreBuilt()
    {
        QFETCH(int, type);
        ScriptsPane *canvas = openWindow(type);
        QVERIFY(canvas);
        KVBlockBase *c = makeBlock(2001);
        KVBlockBase *d = makeBlock(2000);
        KVBlockBase *other = makeBlock(2000);
        KVBlockBase *otherChart = makeBlock(2001);
        QVERIFY(c && d && other && otherChart);
        c->setArgValue(0, QStringLiteral("tilt"));
        d->setArgValue(0, QStringLiteral("depth"));
        other->setArgValue(0, QStringLiteral("other"));
        canvas->addToCanvas(c);
        canvas->addToCanvas(d);
        canvas->addToCanvas(other);
        canvas->addToCanvas(otherChart);
        QVERIFY(!canvas->findChild<DebugView *>(QString(), Qt::FindDirectChildrenOnly));
        // The second argument is the block that asks, and its own name does not count against it:
        // "depth" is refused to other but free for d, which holds it.
        QVERIFY(!UniqueNameCheck::debugKeyFree(QStringLiteral("depth"), other));
        QVERIFY(UniqueNameCheck::debugKeyFree(QStringLiteral("depth"), d));
        QVERIFY(UniqueNameCheck::debugKeyFree(QStringLiteral("height"), other));
        QVERIFY(!UniqueNameCheck::chartNameFree(QStringLiteral("tilt"), otherChart));
        QVERIFY(UniqueNameCheck::chartNameFree(QStringLiteral("tilt"), c));
        QVERIFY(UniqueNameCheck::chartNameFree(QStringLiteral("roll"), otherChart));
    }

    void namesAreCheckedByThePanels()
    {
        ScriptsPane *canvas = openWindow(16);
        QVERIFY(canvas);
        QList<KVBlockBase *> charts, debugs;
        // Registers two of each kind, c0 and c1, d0 and d1, so that every check has another block
        // to collide with.
        for (int i = 0; i < 2; ++i) {
            KVBlockBase *c = makeBlock(2001);
            KVBlockBase *d = makeBlock(2000);
            QVERIFY(c && d);
            c->setArgValue(0, QStringLiteral("c%1").arg(i));
            d->setArgValue(0, QStringLiteral("d%1").arg(i));
            canvas->addToCanvas(c);
            canvas->addToCanvas(d);
            canvas->setupDebugListener(c);
            canvas->setupDebugListener(d);
            charts << c;
            debugs << d;
        }
        // Renaming to its own name is allowed, to another's name refused.
        QVERIFY(UniqueNameCheck::chartNameFree(QStringLiteral("c0"), charts.at(0)));
        QVERIFY(!UniqueNameCheck::chartNameFree(QStringLiteral("c1"), charts.at(0)));
        QVERIFY(UniqueNameCheck::chartNameFree(QStringLiteral("new"), charts.at(0)));
        QVERIFY(UniqueNameCheck::debugKeyFree(QStringLiteral("d1"), debugs.at(1)));
        QVERIFY(!UniqueNameCheck::debugKeyFree(QStringLiteral("d0"), debugs.at(1)));
        // The panel follows a renamed block.
        charts.at(1)->setArgValue(0, QStringLiteral("renamed"));
        // Emitted by hand once the value is set, so a listener that reads argument 0 finds the new
        // text.
        emit charts.at(1)->argChanged(charts.at(1)->argAt(0), 0);
        auto *bar = canvas->findChild<ChartBar *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(bar->hasName(QStringLiteral("renamed"), static_cast<KVBlockBase *>(nullptr)));
        // The old name must be given up as well: c1 was refused to this same block above and is
        // now free.
        QVERIFY(UniqueNameCheck::chartNameFree(QStringLiteral("c1"), charts.at(0)));
    }
};

QTEST_MAIN(MonitorWiringTest)
#include "test_monitorwiring.moc"
