// Tab focus between slots, the zoom buttons, the panel frame, toasts and the flow layout.
#include "blocks/BlockArgBase.h"
#include "catalogue/BlockCatalogue.h"
#include "common/widgets/FlowLayout.h"
#include "workspace/DragWidget.h"
#include "common/widgets/ZoomButtons.h"
#include "workspace/FocusManager.h"
#include "blocks/KVBlock.h"
#include "workspace/ScriptsPane.h"
#include "common/widgets/kvDialog.h"
#include "common/widgets/ButtonStyle.h"
#include "common/widgets/NotificationWidget.h"
#include "common/widgets/TipsBar.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {
KVBlockBase *fromRow(const QString &opcode)
{
    // A catalogue row holds the spec, the shape and the category first, and the default arguments
    // from index 4 on. A shorter row gives null, which the caller has to check.
    const QStringList row = BlockCatalogue::findRow(opcode);
    if (row.size() < 4)
        return nullptr;
    return KVBlock::create(row.at(0), row.at(1), BlockCatalogue::categoryColor(row.at(2)), opcode, row.mid(4));
}

// A block made from a spec with the given slots (all white, editable).
KVBlockBase *specBlock(const QString &spec, const QString &shape = QStringLiteral(" "))
{
    // The blank shape is used for blocks that stack, "r" for a reporter that goes into a slot. All
    // of them share one made-up opcode.
    return KVBlock::create(spec, shape, QColor(90, 160, 90), QStringLiteral("test_block"), {});
}

QList<BlockArgBase *> slotsOf(KVBlockBase *b)
{
    // Keeps the order of args(). Arguments for which asSlot() gives null are left out, so the
    // result can be shorter than the argument list.
    QList<BlockArgBase *> out;
    for (QGraphicsItem *i : b->args())
        if (BlockArgBase *s = KVBlockBase::asSlot(i))
            out << s;
    return out;
}
} // namespace

class SharedWidgetsTest : public QObject
{
    Q_OBJECT
private slots:
    void focusRingOrderAndWrap()
    {
        std::unique_ptr<ScriptsPane> canvas(new ScriptsPane);
        canvas->resetCanvas();
        canvas->setProgramName(QString());
        // A stack with number, boolean and text slots, and a reporter in the middle slot.
        KVBlockBase *a = specBlock(QStringLiteral("a %n %b %s"));
        KVBlockBase *b = specBlock(QStringLiteral("b %n %n"));
        KVBlockBase *reporter = specBlock(QStringLiteral("r %n"), QStringLiteral("r"));
        // The reporter takes the first slot of b, so that slot can no longer be focused itself and
        // the reporter's own slot stands in for it.
        b->putReporterAt(0, reporter);
        a->setNextBlock(b);
        canvas->addToCanvas(a);
        a->setPos(100, 100);
        const QList<BlockArgBase *> sa = slotsOf(a);
        QCOMPARE(sa.size(), 3);
        FocusManager *f = FocusManager::instance();
        QList<KVBlockBase *> tops;
        // Passes on just the stack built here. Other scripts on the canvas, such as a default hat,
        // would add slots of their own to the ring.
        for (KVBlockBase *t : canvas->scripts())
            if (t == a)
                tops << t;
        f->rebuild(tops);
        // Boolean slots are skipped; the reporter's slot stands where the reporter stands.
        const QList<BlockArgBase *> ring = f->ring();
        // Four slots in reading order: the number and the text of a, the number inside the
        // reporter, then the second number of b.
        QCOMPARE(ring.size(), 4);
        QCOMPARE(ring.at(0), sa.at(0));
        QCOMPARE(ring.at(1), sa.at(2));
        QCOMPARE(ring.at(2), slotsOf(reporter).at(0));
        QCOMPARE(ring.at(3), slotsOf(b).last());
        // The answer tells what kind of object has been passed: 2 for a slot, 1 for a block, 0 for
        // null.
        QCOMPARE(FocusManager::ownerOf(sa.at(0)), 2);
        QCOMPARE(FocusManager::ownerOf(a), 1);
        QCOMPARE(FocusManager::ownerOf(nullptr), 0);
    }

    void zoomButtonTypes_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("type");
        // The signal's number does not follow the order of the buttons: from top to bottom they
        // send 1 for in, 3 for reset and 2 for out.
        QTest::newRow("top zooms in") << 0 << 1;
        QTest::newRow("middle resets") << 1 << 3;
        QTest::newRow("bottom zooms out") << 2 << 2;
    }

    void zoomButtonTypes()
    {
        QFETCH(int, index);
        QFETCH(int, type);
        ZoomButtons z;
        QSignalSpy spy(&z, &ZoomButtons::zoomButtonClicked);
        // The buttons are told apart only by their order as children, so creating them in another
        // order inside ZoomButtons would break the tests that index this list.
        const QList<kvButton *> buttons = z.findChildren<kvButton *>();
        QCOMPARE(buttons.size(), 3);
        QTest::mouseClick(buttons.at(index), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), type);
    }

    void zoomButtonsDriveTheCanvas()
    {
        std::unique_ptr<ScriptsPane> canvas(new ScriptsPane);
        ZoomButtons z;
        // Sender and receiver live in one thread, so the slot has run by the time mouseClick()
        // returns and the zoom can be checked at once.
        connect(&z, &ZoomButtons::zoomButtonClicked, canvas.get(), &ScriptsPane::onZoomButtonClicked);
        const QList<kvButton *> buttons = z.findChildren<kvButton *>();
        canvas->setZoom(1.0);
        QTest::mouseClick(buttons.at(0), Qt::LeftButton);
        QVERIFY(qAbs(canvas->zoom() - 1.1) < 1e-6);
        // The view is drawn 0.25 larger than the zoom value says: 1.1 gives a scale of 1.35, and
        // the reset to 1.0 below gives 1.25.
        QVERIFY(qAbs(canvas->transform().m11() - 1.35) < 1e-6);
        QTest::mouseClick(buttons.at(2), Qt::LeftButton);
        QTest::mouseClick(buttons.at(2), Qt::LeftButton);
        // Each click moves the zoom by 0.1, so two clicks lead from 1.1 over 1.0 to 0.9.
        QVERIFY(qAbs(canvas->zoom() - 0.9) < 1e-6);
        QTest::mouseClick(buttons.at(1), Qt::LeftButton);
        QCOMPARE(canvas->zoom(), 1.0);
        QVERIFY(qAbs(canvas->transform().m11() - 1.25) < 1e-6);
    }

    void animationDuration_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("ms");
        // The straight distance counts: 600 and 800 make 1000 px, which take 200 ms, or 0.2 ms per
        // pixel. At that rate 100 px would take 20 ms and are raised to 50; 5000 px would take
        // 1000 ms and are cut to 500.
        QTest::newRow("1000 px") << 600 << 800 << 200;
        QTest::newRow("100 px: minimum") << 100 << 0 << 50;
        QTest::newRow("5000 px: maximum") << 0 << 5000 << 500;
    }

    void animationDuration()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(int, ms);
        QCOMPARE(kvDialog::animationDuration(dx, dy), ms);
    }

    void dialogHidesAndComesBack()
    {
        QWidget host;
        host.resize(800, 600);
        host.show();
        kvDialog d(&host);
        d.setGeometry(100, 120, 300, 200);
        d.show();
        QVERIFY(d.wasShown());
        QSignalSpy hidden(&d, &kvDialog::animationHideFinished);
        // The point the dialog hides towards is given in global coordinates, hence the mapping
        // from the host.
        d.hidePoint = host.mapToGlobal(QPoint(700, 500));
        QTest::mouseClick(d.closeButton(), Qt::LeftButton);
        QTest::mouseClick(d.closeButton(), Qt::LeftButton);  // ignored while hiding
        // The signal comes from the event loop once the animation ends, so it has to be waited
        // for. The count below then shows that the second click started no second run.
        QVERIFY(hidden.wait(2000));
        QCOMPARE(hidden.count(), 1);
        QVERIFY(d.isHidden());
        QSignalSpy shown(&d, &kvDialog::animationShowFinished);
        d.showAnimated(host.mapToGlobal(QPoint(700, 500)));
        QVERIFY(shown.wait(2000));
        // The full geometry from before the hiding must return; whatever size and place the
        // animation passed through must not stick.
        QCOMPARE(d.geometry(), QRect(100, 120, 300, 200));
        QVERIFY(d.isVisible());
    }

    void dialogDraggedByPointerTravel()
    {
        QWidget host;
        host.resize(800, 600);
        host.show();
        kvDialog d(&host);
        d.setGeometry(50, 60, 300, 200);
        d.show();
        QWidget *bar = &d;
        const QPoint g = bar->mapToGlobal(QPoint(100, 100));
        // The events are built by hand and sent straight to the dialog, so the result does not
        // depend on the real pointer.
        QMouseEvent press(QEvent::MouseButtonPress, QPoint(100, 100), g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &press);
        // A move names no button as its cause but reports the left one as held, which is how Qt
        // describes a drag.
        QMouseEvent move(QEvent::MouseMove, QPoint(130, 90), g + QPoint(30, -10), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, QPoint(130, 90), g + QPoint(30, -10), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &release);
        // The pointer travelled 30 to the right and 10 up in global coordinates, so the corner
        // goes from 50, 60 to 80, 50.
        QCOMPARE(d.pos(), QPoint(80, 50));
    }

    void toastLabelsAndReplacement()
    {
        QWidget window;
        window.resize(1000, 600);
        window.show();
        NotificationWidget *first = NotificationWidget::notify(QString(), QStringLiteral("saved"), 1, &window);
        QVERIFY(first);
        QVERIFY(first->titleLabel()->isHidden());
        QVERIFY(!first->noticeLabel()->isHidden());
        // A compact notice at the bottom, clear of the top where the toolbar is, of the upper
        // left where the scripts start and of the lower right corner's run button, with all of
        // its text inside it.
        QTRY_COMPARE(first->pos(), QPoint((window.width() - first->width()) / 2, window.height() - first->height() - 30));
        QVERIFY(first->width() <= 0.4 * window.width());
        QVERIFY(first->y() > window.height() / 2 && first->geometry().right() < window.width() - 150);
        QVERIFY(first->noticeLabel()->geometry().bottom() <= first->height());
        QVERIFY(first->noticeLabel()->width() >= first->noticeLabel()->fontMetrics().horizontalAdvance("saved"));
        // Opaque: what lies under it does not show through.
        const QImage picture = first->grab().toImage();
        // Samples a point in the middle, four pixels above the lower edge, where the background is
        // what gets painted.
        QCOMPARE(qAlpha(picture.pixel(picture.width() / 2, picture.height() - 4)), 255);
        // A QPointer turns null when its object is deleted, which is how the test sees that the
        // replaced toast has gone without touching freed memory.
        QPointer<NotificationWidget> gone(first);
        NotificationWidget *second = NotificationWidget::notify(QStringLiteral("提示"), QString(), 2, &window);
        // The new toast is the current one right away, even if the old one still needs a moment to
        // disappear.
        QCOMPARE(NotificationWidget::current(), second);
        QVERIFY(!second->titleLabel()->isHidden());
        QVERIFY(second->noticeLabel()->isHidden());
        QVERIFY(!second->timerRunning());
        QTRY_VERIFY(gone.isNull());
        // A mode 2 toast stays until its OK button is pressed.
        QTest::qWait(1200);
        QPointer<NotificationWidget> stays(second);
        QVERIFY(stays);
        QSignalSpy finished(second, &NotificationWidget::hideFinished);
        // Found by its object name, so renaming that object breaks this test.
        QPushButton *ok = second->findChild<QPushButton *>(QStringLiteral("NotificationWidget_okButton"));
        QVERIFY(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(finished.wait(2000));
        QTRY_VERIFY(stays.isNull());
    }

    void timedToastLeavesByItself_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // How long the toast is still up, and by when it has gone.
        QTest::addColumn<int>("stillUpAt");
        QTest::addColumn<int>("goneBy");
        QTest::newRow("a short notice") << QString() << QStringLiteral("done") << 500 << 3000;
        // A failure that says what to check is up long enough to be read, in either language.
        QTest::newRow("a failure in English")
            << QStringLiteral("Tips")
            << QStringLiteral("The controller is running user program, please reset the controller first, or shutdown")
            << 4000 << 9000;
        QTest::newRow("a failure in Chinese") << QString::fromUtf8("提示")
                                              << QString::fromUtf8("控制器正在运行用户程序,请先复位控制器,或关机状态")
                                              << 4000 << 9000;
    }
    void timedToastLeavesByItself()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(int, stillUpAt);
        QFETCH(int, goneBy);
        QWidget window;
        window.resize(600, 400);
        window.show();
        QElapsedTimer since;
        since.start();
        // The toast deletes itself when its time is up, so it is held by a QPointer, and the check
        // below tests the pointer before using it.
        QPointer<NotificationWidget> t = NotificationWidget::notify(title, text, 1, &window);
        QVERIFY(t);
        QVERIFY(t->timerRunning());
        if (stillUpAt) {
            QTest::qWait(stillUpAt);
            QVERIFY2(t && t->isVisible(), qPrintable(QStringLiteral("gone before %1 ms").arg(stillUpAt)));
        }
        // The limit counts from the moment the toast was shown, so the time already spent is taken
        // off: with 9000 and about 4000 ms gone, some 5000 remain.
        QTRY_VERIFY_WITH_TIMEOUT(t.isNull(), goneBy - int(since.elapsed()));
        // The shared pointer to the current toast must be cleared too, or the next notify() would
        // meet a deleted object.
        QVERIFY(!NotificationWidget::current());
    }

    void tipBarAlongTheBottom()
    {
        QWidget window;
        window.resize(600, 400);
        // Declared after its parent, the bar is destroyed first and takes itself off the window's
        // list of children, so it is not deleted twice.
        TipsBar bar(&window);
        bar.showTip(QStringLiteral("tip"));
        // The bar spans the full width and is 40 high, so in a window of height 400 it starts at
        // 360.
        QCOMPARE(bar.geometry(), QRect(0, 360, 600, 40));
        // The window itself is never shown, so isVisible() would be false; this asks whether the
        // bar would appear along with it.
        QVERIFY(bar.isVisibleTo(&window));
        QTRY_VERIFY_WITH_TIMEOUT(bar.isHidden(), 3000);
    }

    void buttonStyleSheetText()
    {
        // The pictures are for the normal, hovered and pressed button in that order; the colour
        // goes into the first rule alone.
        QCOMPARE(buttonStyleSheet(":/a.png", ":/b.png", ":/c.png", "rgb(1,2,3)"),
                 QStringLiteral("QPushButton {color:rgb(1,2,3);border-image:url(:/a.png);}"
                                "QPushButton:hover {border-image:url(:/b.png);}"
                                "QPushButton:pressed {border-image:url(:/c.png);}"));
    }

    void flowLayoutWraps()
    {
        QWidget w;
        auto *layout = new FlowLayout(&w, 0, 10, 10);
        QList<QPushButton *> buttons;
        for (int i = 0; i < 3; ++i) {
            auto *b = new QPushButton(&w);
            b->setFixedSize(100, 30);
            layout->addWidget(b);
            buttons << b;
        }
        // Two buttons and a gap take 210 of the 250 pixels. A third would need 320, so it wraps to
        // the next row at 30 + 10 = 40.
        layout->setGeometry(QRect(0, 0, 250, 200));
        QCOMPARE(buttons.at(0)->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(buttons.at(1)->geometry().topLeft(), QPoint(110, 0));
        QCOMPARE(buttons.at(2)->geometry().topLeft(), QPoint(0, 40));
        // Two rows of 30 and a gap of 10 make 70.
        QCOMPARE(layout->heightForWidth(250), 70);
        // An index outside the list gives null and removes nothing, as the unchanged count
        // confirms.
        QVERIFY(!layout->takeAt(-1));
        QVERIFY(!layout->takeAt(layout->count()));
        QCOMPARE(layout->count(), 3);
    }

    void dragPictureFollowsZoom()
    {
        std::unique_ptr<ScriptsPane> canvas(new ScriptsPane);
        canvas->resize(800, 600);
        canvas->show();
        canvas->setZoom(1.0);
        // The opcode of the default hat serves as one that the catalogue is expected to list; if
        // there is no row for it, the check below stops the test.
        KVBlockBase *b = fromRow(canvas->mainHat() ? canvas->mainHat()->opcode : QString());
        QVERIFY(b);
        canvas->addToCanvas(b);
        QWidget host;
        DragWidget drag(&host);
        const QPixmap at1 = drag.blockPixmap(b);
        QVERIFY(!at1.isNull());
        const QPixmap raw = ItemUtil::grabPixmapFromItem(b);
        // The drag picture has the size the block has on the canvas: at zoom 1.0 that is 1.25
        // times the plain picture. The tolerance covers rounding to whole pixels.
        QVERIFY(qAbs(at1.width() - raw.width() * 1.25) <= 1.5);
        drag.setDragItem(b);
        // While dragged, the block itself is hidden and its picture stands in for it; hideDrag()
        // must bring the block back.
        QVERIFY(!b->isVisible());
        QVERIFY(drag.isVisibleTo(&host));
        QVERIFY(drag.hintLabel()->isHidden());
        drag.hideDrag();
        QVERIFY(b->isVisible());
        QVERIFY(!drag.dragItem());
        // A second call finds no item any more and must leave the widget hidden.
        drag.hideDrag();
        QVERIFY(drag.isHidden());
        // The static function draws a block without any drag going on, here the area of its whole
        // stack.
        const QPixmap copy = DragWidget::renderItemPixmap(b, b->stackSceneRect());
        QVERIFY(!copy.isNull());
    }
};

QObject *makeSharedWidgetsTest()
{
    // Hands out the test as a plain QObject, since its class is known in this source file only.
    return new SharedWidgetsTest;
}

#include "test_shared_widgets.moc"
