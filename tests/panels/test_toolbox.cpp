// The monitor tool column: its size by button count, where a panel first appears beside the
// zoom buttons, the saved geometry of a second opening, and the points closing panels shrink to.
#include "app/core/CommonHelper.h"
#include "panels/ChartBar.h"
#include "panels/ChartView.h"
#include "panels/DebugView.h"
#include "panels/ServeInfoView.h"
#include "panels/ToolBox.h"
#include "common/widgets/ZoomButtons.h"
#include "workspace/FocusManager.h"
#include "common/widgets/kvButton.h"
#include "common/widgets/kvDialog.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {
// A stand-in canvas with the zoom buttons where the script canvas keeps them.
struct Canvas {
    // Owns every panel made on it. Tests declare the Canvas before the ToolBox, so the column, a
    // child living on the stack, is destroyed first; the other way round the canvas would delete
    // it a second time.
    QWidget widget;
    // A child of the widget, which deletes it.
    ZoomButtons *zoom;
    explicit Canvas(int width = 1200, int height = 800)
    {
        widget.resize(width, height);
        zoom = new ZoomButtons(&widget);
        // At the default width the buttons start at x = 1150 and y = 10; the expected panel
        // positions are counted from that corner.
        zoom->setGeometry(width - 50, 10, 30, 90);
        // Children report themselves visible only while their parent is, so the canvas has to be
        // shown.
        widget.show();
    }
};

// Makes a closed panel of a given width and a height of 150. The canvas owns it.
kvDialog *panelOfWidth(QWidget *canvas, int width)
{
    auto *d = new kvDialog(canvas);
    // Turns the dialog from a window into a plain child, so that its position is counted in the
    // canvas.
    d->setWindowFlags(Qt::Widget);
    d->resize(width, 150);
    d->hide();
    return d;
}
} // namespace

class ToolBoxTest : public QObject
{
    Q_OBJECT
private slots:
    void columnSize_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QSize>("size");
        // The height is 30 px per button but at least 60, so none, one and two give the same size
        // and the third button is the first to add to it.
        QTest::newRow("none") << 0 << QSize(30, 60);
        QTest::newRow("one") << 1 << QSize(30, 60);
        QTest::newRow("two") << 2 << QSize(30, 60);
        QTest::newRow("three") << 3 << QSize(30, 90);
        QTest::newRow("four") << 4 << QSize(30, 120);
    }

    void columnSize()
    {
        QFETCH(int, buttons);
        QFETCH(QSize, size);
        Canvas c;
        ToolBox column(&c.widget);
        for (int i = 0; i < buttons; ++i)
            column.addButton(panelOfWidth(&c.widget, 100), QStringLiteral(":/bug.svg"));
        QCOMPARE(column.size(), size);
        QCOMPARE(column.objectName(), QStringLiteral("ToolBox"));
        auto *bg = column.findChild<QWidget *>(QStringLiteral("ToolBox_bg"));
        QVERIFY(bg);
        // The background has to follow the column as buttons are added.
        QCOMPARE(bg->size(), size);
        // Clicks have to pass through the background to what lies below it.
        QVERIFY(bg->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void background_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("fill");
        QTest::newRow("orange") << 16 << "rgb(255, 115, 25)";
        QTest::newRow("yellow for type 7") << 7 << "rgba(250, 190, 0, 20%)";
    }

    void background()
    {
        QFETCH(int, type);
        QFETCH(QString, fill);
        // The type belongs to the shared helper, so it is kept and put back for the other tests.
        const int saved = CommonHelper::instance()->type;
        CommonHelper::instance()->type = type;
        Canvas c;
        // The column takes its colour while being built. The type can therefore be put back before
        // the checks, which leave the function early when they fail.
        ToolBox column(&c.widget);
        CommonHelper::instance()->type = saved;
        auto *bg = column.findChild<QWidget *>(QStringLiteral("ToolBox_bg"));
        QVERIFY(bg->styleSheet().contains(fill));
        // 15 px is half the column's width of 30, which makes its ends round.
        QVERIFY(bg->styleSheet().contains(QStringLiteral("border-radius: 15px")));
    }

    // others: widths of the other panels in the column; visible: which of them are open.
    void placement_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("others");
        QTest::addColumn<QList<bool>>("visible");
        QTest::addColumn<QPoint>("at");
        // The zoom buttons start at x = 1150, and a panel takes its width plus 20 px: 1150 - 258 -
        // 20 = 872. Its top is theirs, y = 10.
        QTest::newRow("alone") << 258 << QList<int>{} << QList<bool>{} << QPoint(872, 10);
        // An open panel of 200 px moves the new one a further 200 + 20 px to the left, to 652.
        QTest::newRow("beside an open 200 px panel") << 258 << QList<int>{200} << QList<bool>{true}
                                                     << QPoint(872 - 220, 10);
        QTest::newRow("a hidden panel does not count") << 258 << QList<int>{200} << QList<bool>{false}
                                                       << QPoint(872, 10);
        // The hidden 300 px panel is left out, so x is 872 - 220 - 420 = 232.
        QTest::newRow("two open, one hidden") << 258 << QList<int>{200, 300, 400} << QList<bool>{true, false, true}
                                              << QPoint(872 - 220 - 420, 10);
        // The result is -210: a panel may start left of the canvas rather than be pushed back over
        // the others.
        QTest::newRow("many wide panels: not clamped") << 500 << QList<int>{400, 400} << QList<bool>{true, true}
                                                       << QPoint(1150 - 520 - 840, 10);
    }

    void placement()
    {
        QFETCH(int, width);
        QFETCH(QList<int>, others);
        QFETCH(QList<bool>, visible);
        QFETCH(QPoint, at);
        Canvas c;
        ToolBox column(&c.widget);
        kvDialog *panel = panelOfWidth(&c.widget, width);
        column.addButton(panel, QStringLiteral(":/bug.svg"));
        for (int i = 0; i < others.size(); ++i) {
            kvDialog *o = panelOfWidth(&c.widget, others.at(i));
            column.addButton(o, QStringLiteral(":/bug.svg"));
            // Opens the panel directly, without its button, so no animation is running when the
            // position is worked out.
            o->setVisible(visible.at(i));
        }
        QCOMPARE(column.panelPosition(panel), at);
    }

    void buttonShowsAtPlacementThenReusesSavedGeometry()
    {
        Canvas c;
        ToolBox column(&c.widget);
        column.move(1150, 120);
        kvDialog *panel = panelOfWidth(&c.widget, 258);
        column.addButton(panel, QStringLiteral(":/bug.svg"));
        kvButton *button = column.buttonOf(panel);
        QVERIFY(button);
        // The button carries its panel in this property, and a click looks there for what to open.
        QCOMPARE(button->property("PropertyName_Tool").value<QWidget *>(), panel);

        // Serves both openings: each wait() below returns on the next signal, not on one already
        // counted.
        QSignalSpy shown(panel, &kvDialog::animationShowFinished);
        QTest::mouseClick(button, Qt::LeftButton);
        // The animation may change the geometry on its way, so it is compared only after the end.
        QVERIFY(shown.wait(2000));
        QCOMPARE(panel->geometry(), QRect(872, 10, 258, 150));

        // The user moves it; the next opening comes back where it was hidden.
        panel->move(400, 300);
        // Made before the click, so that the signal cannot come before the spy listens.
        QSignalSpy hidden(panel, &kvDialog::animationHideFinished);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(hidden.wait(2000));
        QVERIFY(panel->isHidden());
        // The panel now has a saved geometry, which takes the place of the computed position (872,
        // 10).
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(shown.wait(2000));
        QCOMPARE(panel->geometry(), QRect(400, 300, 258, 150));
    }

    void buttonWithoutPanelDoesNothing()
    {
        Canvas c;
        ToolBox column(&c.widget);
        kvDialog *panel = panelOfWidth(&c.widget, 200);
        column.addButton(panel, QStringLiteral(":/bug.svg"));
        kvButton *button = column.buttonOf(panel);
        // An empty variant gives a null panel, as for a button whose panel is not there.
        button->setProperty("PropertyName_Tool", QVariant());
        QTest::mouseClick(button, Qt::LeftButton);
        // Leaves time for anything the click might have started with a delay.
        QTest::qWait(50);
        QVERIFY(panel->isHidden());
    }

    void plainWidgetToggles()
    {
        Canvas c;
        ToolBox column(&c.widget);
        auto *plain = new QWidget(&c.widget);
        plain->hide();
        // A widget that is no kvDialog has no animation, so each click takes effect at once and
        // needs no waiting.
        column.addButton(plain, QStringLiteral(":/bug.svg"));
        QTest::mouseClick(column.buttonOf(plain), Qt::LeftButton);
        QVERIFY(plain->isVisible());
        QTest::mouseClick(column.buttonOf(plain), Qt::LeftButton);
        QVERIFY(plain->isHidden());
    }

    // What each closing panel shrinks into.
    void hidePoints()
    {
        Canvas c;
        auto *debug = new DebugView(&c.widget);
        debug->hide();
        auto *charts = new ChartBar(&c.widget);
        charts->hide();
        auto *servos = new ServeInfoView(&c.widget);
        servos->hide();
        ToolBox column(&c.widget);
        column.move(1150, 120);
        // The debug view and the chart list are handed over as functions, so the column can ask
        // for the panel when it is needed instead of holding it from the start.
        kvButton *debugButton = column.setDebugView([debug]() -> QWidget * { return debug; }, QStringLiteral(":/bug.svg"));
        kvButton *chartListButton = column.setChartBar([charts] { return charts; }, QStringLiteral(":/bar-chart-line.svg"));
        column.addButton(servos, QStringLiteral(":/serve_info.svg"));
        QCOMPARE(column.size(), QSize(30, 90));
        // The function has not been asked yet, so the column does not know the panel. panelOf()
        // below makes the connection, and buttonOf() finds the button only after that; keep this
        // order.
        QVERIFY(!column.buttonOf(debug));
        QCOMPARE(column.panelOf(debugButton), static_cast<QWidget *>(debug));
        QCOMPARE(column.panelOf(chartListButton), static_cast<QWidget *>(charts));
        // A made-up address that serves only as the key of a chart. Nothing may read through it.
        KVBlockBase *block = reinterpret_cast<KVBlockBase *>(quintptr(0x1000));
        // Naming a chart for an unknown block also creates and shows its window, as the check
        // below requires.
        charts->setChartName(block, QStringLiteral("t"));
        ChartView *chart = charts->chartOf(block);
        QVERIFY(chart && chart->isVisible());
        // Hide points are global coordinates, so the expected ones are mapped to the screen too.
        const QPoint corner = column.mapToGlobal(QPoint(0, 0));
        const QPoint chartsButton = column.buttonOf(charts)->mapToGlobal(QPoint(0, 0));

        QCOMPARE(column.hidePointFor(debug), column.buttonOf(debug)->mapToGlobal(QPoint(0, 0)));
        QCOMPARE(column.hidePointFor(charts), chartsButton);
        // Unlike the debug view and the chart list, the servo panel goes to the column's corner
        // and not to its own button.
        QCOMPARE(column.hidePointFor(servos), corner);
        // A chart window with the list hidden goes into the list's button in the column ...
        QCOMPARE(column.hidePointFor(chart), chartsButton);
        // ... and with the list open into its own button in the list.
        charts->show();
        QCOMPARE(column.hidePointFor(chart), charts->chartButtonPoint(chart));
        QCOMPARE(charts->chartButtonPoint(chart), charts->buttonOf(block)->mapToGlobal(QPoint(0, 0)));
        // Hidden again, because closing the chart at the end has to find the column's button as
        // its target.
        charts->hide();

        // Through the close button and the event bus: the servo panel shrinks to the corner.
        servos->setGeometry(500, 50, 200, 200);
        servos->show();
        QSignalSpy hidden(servos, &kvDialog::animationHideFinished);
        QTest::mouseClick(servos->closeButton(), Qt::LeftButton);
        // The hide point is set during the click itself, before the animation has run.
        QCOMPARE(servos->hidePoint, corner);
        QVERIFY(hidden.wait(2000));
        QVERIFY(servos->isHidden());
        // The corner in canvas coordinates is the column's position, since both are children of
        // the canvas.
        QCOMPARE(servos->pos(), column.pos());

        // Closing the chart window with the list hidden.
        QSignalSpy chartHidden(chart, &kvDialog::animationHideFinished);
        QTest::mouseClick(chart->closeButton(), Qt::LeftButton);
        // The same rule as above, this time through the chart's own close button.
        QCOMPARE(chart->hidePoint, chartsButton);
        QVERIFY(chartHidden.wait(2000));
    }
};

QTEST_MAIN(ToolBoxTest)
#include "test_toolbox.moc"
