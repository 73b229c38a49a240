// The list panels: how many rows they show on a canvas of a given height, the chart windows'
// line over the last 20 seconds and their run restarts, clicks and drags on the chart list,
// and the rows of the debug panel.
#include "FakeHid.h"
#include "app/core/CommonHelper.h"
#include "app/core/TRText.h"
#include "panels/ChartBar.h"
#include "panels/ChartView.h"
#include "panels/DebugView.h"
#include "panels/PanelList.h"
#include "device/hidCommuncation.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {
// Gives each n its own made-up address, 16 bytes apart: fakeBlock(0) is 0x1000, fakeBlock(2) is
// 0x1020. Even n = 0 is not null, so it can't be mistaken for the null block that hasName()
// accepts. Nothing exists at these addresses, so a panel that dereferenced its key would crash
// these tests.
KVBlockBase *fakeBlock(int n)
{
    // The panels use a block's address only as a key.
    return reinterpret_cast<KVBlockBase *>(quintptr(0x1000 + 16 * n));
}

// Delivers a left-button event straight to w, with no hit test by the window system. Positions far
// outside the widget, such as y = -5000, therefore still reach it, and the handler has run by the
// time this returns.
void sendMouse(QWidget *w, QEvent::Type type, const QPoint &pos)
{
    // The buttons argument is the state after the event, as Qt defines it: the left button is
    // still held for a press or move and no longer held for a release.
    QMouseEvent e(type, pos, w->mapToGlobal(pos), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
} // namespace

// Qt Test runs each private slot as a test, except the _data slots, which fill the table for the
// test they are named after. The panel tests build their own canvas as a local declared before the
// panel, so the panel is destroyed first.
class ListPanelsTest : public QObject
{
    Q_OBJECT
private slots:
    // Expected heights follow shown * rowHeight + 10 + spacing * (shown - 1) + 40, where 10 is the
    // margin of 5 at top and bottom. An empty list is sized as if it had one row.
    void fitRule_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("canvasHeight");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("height");
        // chart list: rows of 50, spacing 5
        QTest::newRow("charts 10 on 500") << 10 << 50 << 5 << 500 << 7 << 430;
        // Five rows give 5 * 50 + 10 + 4 * 5 + 40 = 320, which is more than the canvas height of
        // 300: the canvas limits the number of rows, not the exact panel height.
        QTest::newRow("charts 10 on 300") << 10 << 50 << 5 << 300 << 5 << 320;
        QTest::newRow("charts 3 on 300") << 3 << 50 << 5 << 300 << 3 << 210;
        QTest::newRow("charts 3 on 2000") << 3 << 50 << 5 << 2000 << 3 << 210;
        QTest::newRow("charts 0: one row's room") << 0 << 50 << 5 << 800 << 1 << 100;
        // debug and servo panels: rows of H = 62, spacing 2
        QTest::newRow("debug 20 on 800") << 20 << 62 << 2 << 800 << 11 << 11 * 62 + 10 + 20 + 40;
        // All ten rows fit here: 10 * 62 + 10 + 9 * 2 + 40 = 688. With twenty rows on the same
        // canvas the list stops at 11.
        QTest::newRow("debug 10 on 800") << 10 << 62 << 2 << 800 << 10 << 688;
        QTest::newRow("debug 0") << 0 << 62 << 2 << 800 << 1 << 62 + 10 + 40;
    }

    void fitRule()
    {
        QFETCH(int, rows);
        QFETCH(int, rowHeight);
        QFETCH(int, spacing);
        QFETCH(int, canvasHeight);
        QFETCH(int, shown);
        QFETCH(int, height);
        const panels::ListFit f = panels::fitList(rows, rowHeight, 5, spacing, canvasHeight);
        QCOMPARE(f.rows, shown);
        QCOMPARE(f.panelHeight, height);
    }

    // The same chart figures as in fitRule, but read from a real ChartBar, so a bar that stops
    // following fitList() fails here even when the rule itself is right.
    void chartListFits_data()
    {
        QTest::addColumn<int>("charts");
        QTest::addColumn<int>("canvasHeight");
        QTest::addColumn<int>("height");
        QTest::newRow("10 on 500") << 10 << 500 << 430;
        QTest::newRow("10 on 300") << 10 << 300 << 320;
        QTest::newRow("3 on 300") << 3 << 300 << 210;
        QTest::newRow("3 on 1000") << 3 << 1000 << 210;
        QTest::newRow("none") << 0 << 500 << 100;
    }

    void chartListFits()
    {
        QFETCH(int, charts);
        QFETCH(int, canvasHeight);
        QFETCH(int, height);
        QWidget canvas;
        canvas.resize(1200, canvasHeight);
        ChartBar bar(&canvas);
        for (int i = 0; i < charts; ++i)
            bar.setChartName(fakeBlock(i), QString::number(i));
        bar.onAnimationShowFinished();
        QCOMPARE(bar.height(), height);
        QCOMPARE(bar.width(), 200);
        // The contents hold all the rows, not just the ones shown. Ten charts need 500 + 10 + 45 =
        // 555 while the panel on a canvas of 500 is 430 high; the rest is reached by scrolling.
        // qMax keeps one row's room for an empty list.
        QCOMPARE(bar.list()->contents()->height(), 50 * qMax(charts, 1) + 10 + 5 * (qMax(charts, 1) - 1));
        QCOMPARE(bar.list()->contents()->width(), 190);
        QCOMPARE(bar.list()->scrollArea()->objectName(), QStringLiteral("ChartBar_scroll"));
    }

    void debugPanelFits()
    {
        QWidget canvas;
        canvas.resize(1200, 800);
        DebugView view(&canvas);
        const int h = view.rowHeight();
        // The row height comes from the screen, so the expectations below are computed from h
        // instead of being fixed numbers.
        QCOMPARE(h, panels::screenRowHeight());
        QVERIFY(h > 0);
        view.onAnimationShowFinished();
        QCOMPARE(view.height(), h + 10 + 40);
        QCOMPARE(view.width(), 4 * h + 10);
        for (int i = 0; i < 30; ++i)
            view.setItemValue(fakeBlock(i), QString::number(i));
        // The rows were added after onAnimationShowFinished(), so this also checks that the panel
        // refits itself as rows arrive.
        const panels::ListFit f = panels::fitList(30, h, 5, 2, 800);
        QCOMPARE(view.height(), f.panelHeight);
        QCOMPARE(view.list()->contents()->height(), 30 * h + 10 + 2 * 29);
    }

    void chartLine()
    {
        QWidget canvas;
        canvas.resize(1200, 800);
        ChartView chart(&canvas);
        // Without samples the line is a single point at the right end, x = 220, at value 0.
        QCOMPARE(chart.points(), QList<QPointF>{QPointF(220, 0)});
        QCOMPARE(chart.title(), QStringLiteral("Line chart"));
        chart.addSample(5.0f);
        // Times are taken from the sample's own stamp and passed to refreshAt(), so the test can
        // move 25 seconds ahead without waiting or depending on the clock.
        const qint64 t = chart.samples().last().time;
        // A second later the sample sits 10 units left of now, and the line runs on flat.
        chart.refreshAt(t + 1000);
        // Now is at x = 200 and a second is 10 units wide, so a sample one second old is at 200 -
        // 10 = 190. The last value is then carried on to 220. The extra parentheses keep the macro
        // from splitting the list at its comma.
        QCOMPARE(chart.points(), (QList<QPointF>{QPointF(190, 5), QPointF(220, 5)}));

        // The vertical range only widens.
        chart.addSample(150.0f);
        chart.addSample(-20.0f);
        chart.refreshAt(t + 1000);
        QCOMPARE(chart.verticalRange(), QPointF(-20, 150));

        // Older than 20 s: one point stays left of the axis until a newer one leaves too.
        chart.refreshAt(t + 25000);
        // All three samples are about 25 seconds old, near x = 200 - 250 = -50. Only the newest,
        // -20, is kept, so the line still enters from the left edge at the right value.
        QCOMPARE(chart.samples().size(), 1);
        QCOMPARE(chart.points().size(), 2);
        QVERIFY(chart.points().first().x() < 0);
        QCOMPARE(chart.points().last(), QPointF(220, -20));
        // The sample of 150 is gone by now, yet the range still reaches up to it: dropping samples
        // does not narrow the range.
        QCOMPARE(chart.verticalRange(), QPointF(-20, 150));
    }

    void restartClearsAtFirstTick()
    {
        QWidget canvas;
        canvas.resize(1200, 800);
        ChartBar bar(&canvas);
        bar.setChartName(fakeBlock(1), QStringLiteral("a"));
        ChartView *chart = bar.chartOf(fakeBlock(1));
        // 300 lies above the starting range of 0 to 100 and widens it, which makes the reset after
        // the restart visible.
        bar.addValue(fakeBlock(1), 300.0f);
        bar.addValue(fakeBlock(2), 1.0f); // no chart: dropped
        QCOMPARE(chart->points().size(), 2);
        QVERIFY(!chart->isRunning());

        bar.onRunStatusChanged(true);
        QVERIFY(chart->isRunning());
        // A restart empties the samples and resets the range at once, but the drawn points are
        // rebuilt only by the next tick. Code that reads points() right after a start still sees
        // the previous run.
        QVERIFY(chart->samples().isEmpty());
        QCOMPARE(chart->verticalRange(), QPointF(0, 100));
        QCOMPARE(chart->points().size(), 2); // the old line stays until the tick
        QTRY_VERIFY_WITH_TIMEOUT(chart->points().isEmpty(), 3000);

        bar.onRunStatusChanged(false);
        QVERIFY(!chart->isRunning());
        // While stopped a new value still redraws at once.
        bar.addValue(fakeBlock(1), 7.0f);
        QCOMPARE(chart->points().size(), 2);
    }

    void chartWindowsAndNames()
    {
        QWidget canvas;
        canvas.resize(1200, 800);
        // isVisible() is true only when the ancestors are shown too, so the canvas has to be
        // visible before the chart is checked.
        canvas.show();
        ChartBar bar(&canvas);
        QCOMPARE(ChartBar::instance(), &bar);
        bar.setChartName(fakeBlock(1), QStringLiteral("speed"));
        bar.setChartName(fakeBlock(2), QStringLiteral("light"));
        ChartView *chart = bar.chartOf(fakeBlock(1));
        QVERIFY(chart);
        QVERIFY(chart->isVisible());
        QCOMPARE(chart->parentWidget(), &canvas);
        QCOMPARE(chart->size(), QSize(500, 400));
        // The chart's place is checked as a range. With a width of 500 on a canvas of 1200, x =
        // 700 touches the right edge and x = 600 leaves 100 free; y may be 50 either side of the
        // centred 200.
        QVERIFY(chart->x() >= 1200 - 600 && chart->x() <= 1200 - 500);
        QVERIFY(chart->y() >= 150 && chart->y() <= 250);
        const QString text = TRText::instance()->text(QStringLiteral("k_chart")) + QStringLiteral("speed");
        QCOMPARE(bar.buttonOf(fakeBlock(1))->text(), text);
        QCOMPARE(chart->title(), text);

        // The second argument is the block that asks, and its own name does not count as taken.
        // Null exempts no block, so any match counts. Names are compared case-sensitively.
        QVERIFY(bar.hasName(QStringLiteral("speed"), static_cast<KVBlockBase *>(nullptr)));
        QVERIFY(!bar.hasName(QStringLiteral("speed"), fakeBlock(1)));
        QVERIFY(bar.hasName(QStringLiteral("speed"), fakeBlock(2)));
        QVERIFY(!bar.hasName(QStringLiteral("Speed"), static_cast<KVBlockBase *>(nullptr)));

        // QPointer turns null when its object is destroyed. No events are processed before the
        // check, so removeChart() must delete the window directly; deleteLater() would fail here.
        QPointer<ChartView> gone = chart;
        bar.removeChart(fakeBlock(1));
        QVERIFY(gone.isNull());
        QVERIFY(!bar.hasChart(fakeBlock(1)));
        QCOMPARE(bar.chartCount(), 1);
        bar.removeChart(fakeBlock(7)); // none: nothing happens
        QCOMPARE(bar.chartCount(), 1);
    }

    // A press and release at most 10 px apart (Manhattan) is a click on the button under it.
    void chartListClickOrDrag_data()
    {
        QTest::addColumn<QPoint>("travel");
        QTest::addColumn<bool>("clicked");
        QTest::newRow("still") << QPoint(0, 0) << true;
        // 4 + 6 = 10 is still a click, while the next row's 5 + 6 = 11 is a drag. The two rows pin
        // both sides of the limit.
        QTest::newRow("10 px") << QPoint(4, 6) << true;
        QTest::newRow("11 px") << QPoint(5, 6) << false;
        QTest::newRow("drag") << QPoint(0, -40) << false;
    }

    void chartListClickOrDrag()
    {
        QFETCH(QPoint, travel);
        QFETCH(bool, clicked);
        QWidget canvas;
        canvas.resize(1200, 800);
        canvas.show();
        ChartBar bar(&canvas);
        bar.show();
        bar.setChartName(fakeBlock(1), QStringLiteral("a"));
        bar.setChartName(fakeBlock(2), QStringLiteral("b"));
        QWidget *contents = bar.list()->contents();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        kvButton *b = bar.buttonOf(fakeBlock(2));
        // The button lets mouse events through to the contents widget, which tells clicks from
        // drags itself. That is why the events below go to contents and not to the button.
        QVERIFY(b->testAttribute(Qt::WA_TransparentForMouseEvents));
        QSignalSpy released(b, &QPushButton::released);
        // geometry() is in the parent's coordinates, so this point can be sent to contents
        // unchanged as long as the button is its direct child.
        const QPoint at = b->geometry().center();
        sendMouse(contents, QEvent::MouseButtonPress, at);
        sendMouse(contents, QEvent::MouseMove, at + travel);
        sendMouse(contents, QEvent::MouseButtonRelease, at + travel);
        QCOMPARE(released.count(), clicked ? 1 : 0);
        // Runs the event loop before visibility is read, so that a delayed hide has time to finish
        // after a click, and would also show up if a drag wrongly caused one.
        QTest::qWait(600);
        ChartView *chart = bar.chartOf(fakeBlock(2));
        // The click hides the chart window (shown since it was made).
        QCOMPARE(chart->isVisible(), !clicked);
    }

    void chartListDragScrolls()
    {
        QWidget canvas;
        canvas.resize(1200, 300);
        canvas.show();
        ChartBar bar(&canvas);
        bar.show();
        for (int i = 0; i < 12; ++i)
            bar.setChartName(fakeBlock(i), QString::number(i));
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        QWidget *contents = bar.list()->contents();
        QScrollBar *v = bar.list()->scrollArea()->verticalScrollBar();
        // Twelve rows need 600 + 10 + 55 = 665 pixels on a canvas of 300, so there must be
        // something to scroll; without it the checks below would prove nothing.
        QVERIFY(v->maximum() > 0);
        QCOMPARE(v->value(), 0);
        sendMouse(contents, QEvent::MouseButtonPress, QPoint(50, 200));
        sendMouse(contents, QEvent::MouseMove, QPoint(50, 150)); // upwards: the list goes down
        QVERIFY(v->value() > 0);
        // Pulling far past the end stops at the scroll bar's maximum, and the second gesture stops
        // at 0 in the same way.
        sendMouse(contents, QEvent::MouseMove, QPoint(50, -5000));
        QCOMPARE(v->value(), v->maximum());
        sendMouse(contents, QEvent::MouseButtonRelease, QPoint(50, -5000));
        sendMouse(contents, QEvent::MouseButtonPress, QPoint(50, 100));
        sendMouse(contents, QEvent::MouseMove, QPoint(50, 5000));
        QCOMPARE(v->value(), 0);
        sendMouse(contents, QEvent::MouseButtonRelease, QPoint(50, 5000));
    }

    void debugRows()
    {
        QWidget canvas;
        canvas.resize(1200, 800);
        DebugView view(&canvas);
        QCOMPARE(DebugView::instance(), &view);
        const QString data = TRText::instance()->text(QStringLiteral("k_data"));
        // A value before the name: the key label shows only the prefix and the colon.
        view.setItemValue(fakeBlock(1), QStringLiteral("12"));
        // Setting a value for an unknown block creates its row. The same row object is then used
        // when the name arrives, so this pointer stays good until removeItem().
        DebugView::ItemView *row = view.itemOf(fakeBlock(1));
        QVERIFY(row);
        QCOMPARE(row->keyLabel->text(), data + QStringLiteral(":"));
        QCOMPARE(row->valueLabel->text(), QStringLiteral("12"));
        view.setItemKey(fakeBlock(1), QStringLiteral("x"));
        QCOMPARE(row->keyLabel->text(), data + QStringLiteral("x:"));
        QCOMPARE(row->valueLabel->text(), QStringLiteral("12"));
        QCOMPARE(row->objectName(), QStringLiteral("DebugView_item"));
        QVERIFY(row->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(row->keyLabel->font().pointSize(), 16);

        view.setItemKey(fakeBlock(2), QStringLiteral("y"));
        QCOMPARE(view.itemOf(fakeBlock(2))->valueLabel->text(), QString());
        // keyAt() counts rows in the order they were created and gives an empty string outside the
        // range. After a removal the later rows move up, so y goes from index 1 to 0.
        QCOMPARE(view.keyAt(0), QStringLiteral("x"));
        QCOMPARE(view.keyAt(1), QStringLiteral("y"));
        QCOMPARE(view.keyAt(2), QString());
        QCOMPARE(view.keyAt(-1), QString());

        // A name another block holds is taken; a block's own name is not, for itself.
        QVERIFY(view.hasKey(QStringLiteral("x")));
        QVERIFY(view.hasKey(QStringLiteral("x"), fakeBlock(2)));
        QVERIFY(!view.hasKey(QStringLiteral("x"), fakeBlock(1)));
        QVERIFY(!view.hasKey(QStringLiteral("X")));

        view.removeItem(fakeBlock(1));
        QVERIFY(!view.hasItem(fakeBlock(1)));
        QCOMPARE(view.keyAt(0), QStringLiteral("y"));
        view.removeItem(fakeBlock(9));
        QCOMPARE(view.rowCount(), 1);
    }

    // The debug request cycle over the USB HID link: it runs only once something answers
    // for it, asks 08 00 00 for the rows in turn and stops with the last row.
    void debugRequestCycle()
    {
        // The state is shared with the fake backend, so the test can set up replies and read back
        // what was written while the link is in use.
        auto hid = std::make_shared<FakeHidState>();
        QByteArray report(65, '\0');
        report[0] = 2;
        hid->replies.insert(FakeHidState::kAny, report);
        device::hidCommuncation::create(makeFakeHidBackend(hid));
        QVERIFY(device::hidCommuncation::instance()->openDevice());
        const auto requests = [&hid] {
            int n = 0;
            // The command is matched at bytes 5 to 7 of each written report. The explicit length
            // of 3 is needed because the literal contains zero bytes, where a length-less
            // constructor would stop.
            for (const QByteArray &r : hid->written())
                if (r.mid(5, 3) == QByteArray("\x08\x00\x00", 3))
                    ++n;
            return n;
        };
        {
            // The inner scope destroys the view before release() is called, so no panel is left to
            // use the link once it is gone.
            QWidget canvas;
            DebugView view(&canvas);
            view.setItemKey(fakeBlock(1), QStringLiteral("a"));
            view.setItemValue(fakeBlock(2), QStringLiteral("5")); // not named yet
            // Rows alone must not start the cycle: nothing has answered yet, so after 300 ms no
            // request may have been written.
            QTest::qWait(300);
            QCOMPARE(requests(), 0);

            view.onDebugResponse();
            QTRY_VERIFY(requests() >= 3);
            // A reply clears the value of the row without a name.
            QCOMPARE(view.itemOf(fakeBlock(2))->valueLabel->text(), QString());

            view.removeItem(fakeBlock(1));
            view.removeItem(fakeBlock(2));
            // The first wait lets a request that was already under way go out before counting; the
            // second shows that the count then stays the same.
            QTest::qWait(300);
            const int sent = requests();
            QTest::qWait(300);
            QCOMPARE(requests(), sent);
        }
        device::hidCommuncation::release();
    }

    void yellowDebugRowsForType7()
    {
        const int saved = CommonHelper::instance()->type;
        CommonHelper::instance()->type = 7;
        QWidget canvas;
        DebugView view(&canvas);
        view.setItemKey(fakeBlock(1), QStringLiteral("k"));
        // Restored before the check because a failing QVERIFY returns at once and would leave type
        // 7 to later tests. It also shows that the row takes its colour when it is created, not
        // when the style is read.
        CommonHelper::instance()->type = saved;
        QVERIFY(view.itemOf(fakeBlock(1))->styleSheet().contains(QStringLiteral("rgba(250,190,0, 70%)")));
    }
};

// Supplies main() with the application object that widgets need. The moc file is included after it
// because a Q_OBJECT class defined in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(ListPanelsTest)
#include "test_listpanels.moc"
