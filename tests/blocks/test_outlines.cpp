/*
 * Checks the geometry of block outlines: sizes, mouths, notches, bounds, hit tests and painted
 * pixels. Some tests use bare shape objects chosen by kind number, others build small block trees
 * without a scene and check that an outline grows around the stacks placed in its mouths. Where
 * cached results are involved, the path that outlinePath builds from the current sizes is the
 * reference, and boundingRect, sharedPath and the painted picture must agree with it after every
 * kind of change.
 */
#include "blocks/BlockMetrics.h"
#include "BlockTestUtil.h"
#include "blocks/KVBlockShape.h"
#include "blocks/KVLedShape.h"
#include "blocks/led/LedMatrixDrawer.h"
#include "blocks/QGraphicsLabel.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <memory>

namespace {
// The outline as it paints itself, and the path of its sizes drawn with its fill and a 1-unit
// round pen of its border colour, at the scales of the canvas's zoom steps.
QImage painted(KVBlockShape &s, qreal scale)
{
    // Both helpers use the same picture size and transform, or their pixels could not be compared.
    // The size leaves room at the largest scale: a width of 130 units at scale 3 takes 390 of the
    // 640 pixels.
    QImage picture(640, 820, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so without the fill the comparison would see random
    // pixels.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // Translating before scaling keeps the offset at 10.5 device pixels whatever the scale.
    painter.translate(10.5, 10);
    painter.scale(scale, scale);
    // paint gets neither a style option nor a widget, so it has to work without them.
    s.paint(&painter, nullptr, nullptr);
    return picture;
}

QImage drawn(const KVBlockShape &s, qreal scale)
{
    QImage picture(640, 820, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.translate(10.5, 10);
    painter.scale(scale, scale);
    // Set here by hand, whereas painted leaves the render hints to the shape's own paint.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(QBrush(s.fillColor, Qt::SolidPattern));
    // The pen is not cosmetic, so its width of 1 grows with the painter's scale, just as the
    // outline does.
    painter.setPen(QPen(QBrush(s.borderColor), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(s.outlinePath());
    return picture;
}

// The largest difference of any channel of any pixel.
int largestDifference(const QImage &a, const QImage &b)
{
    int worst = 0;
    // The loop runs over the size of a, so b must be at least as large.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // Alpha is included, so an edge pixel that differs only in its coverage counts as
            // well.
            worst = qMax(worst, qMax(qMax(qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q))),
                                     qMax(qAbs(qBlue(p) - qBlue(q)), qAbs(qAlpha(p) - qAlpha(q)))));
        }
    return worst;
}
} // namespace

// Bare shapes take a kind number, while blocks get their kind from the shape letter in the row: "
// " gives 4, "f" gives 5, "c" gives 9 and "e" gives 11.
class TestOutlines : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetBlockServices(); }

    void commandOutline()
    {
        KVBlockShape s(4, testColor());
        s.setShapeSize(40, 24);
        // The bump adds 5 units below the body: 24 + 5 = 29. The next block still starts at 24, so
        // its notch lies over the bump.
        QCOMPARE(s.boundingRect().toRect().size(), QSize(40, 29));
        QCOMPARE(s.nextBlockY(), 24);
        // A kind without a mouth still answers with the height of its body.
        QCOMPARE(s.firstMouthY(), 24);
        QCOMPARE(s.shapeWidth(), 40);
        QCOMPARE(s.shapeHeight(), 24);
        // The notch is open at the top, the bump solid below.
        QVERIFY(!s.outlineContains(QPointF(22, 2)));
        QVERIFY(s.outlineContains(QPointF(22, 27)));
        QVERIFY(s.outlineContains(QPointF(5, 12)));
    }

    // Kind 8 returns its plain height as the place for the next block, where the other kinds
    // checked in boundsFollowEveryChange return the height of the bounds less the notch depth.
    void procedureHatNextBlockAtTopHeight()
    {
        KVBlockShape s(8, testColor());
        s.setShapeSize(100, 40);
        QCOMPARE(s.nextBlockY(), 40);
    }

    // Mouths start at 24 and never get smaller: asking for 10 gives 24, while 40 is kept as it is.
    void mouthHeights()
    {
        KVBlockShape s(9, testColor());
        QCOMPARE(s.firstMouthHeight, 24);
        QCOMPARE(s.secondMouthHeight, 24);
        s.setFirstMouthHeight(10);
        QCOMPARE(s.firstMouthHeight, 24);
        s.setSecondMouthHeight(40);
        QCOMPARE(s.secondMouthHeight, 40);
    }

    void mouthsByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        for (int k = 1; k <= 8; ++k)
            QTest::addRow("kind %d", k) << k << false << false;
        QTest::newRow("kind 9") << 9 << true << false;
        QTest::newRow("kind 10") << 10 << true << false;
        QTest::newRow("kind 11") << 11 << true << true;
        // The LED kind reports a first mouth too, so hasFirstMouth alone does not identify a
        // C-shaped block.
        QTest::newRow("kind 12") << 12 << true << false;
    }
    void mouthsByKind()
    {
        QFETCH(int, kind);
        QFETCH(bool, first);
        QFETCH(bool, second);
        KVBlockShape s(kind, testColor());
        QCOMPARE(s.hasFirstMouth(), first);
        QCOMPARE(s.hasSecondMouth(), second);
    }

    // With an empty mouth the bottom bar starts at 24 + 24 - 5 = 43, so the points tested in it
    // lie at y 51. There x 70 is inside and x 100 is not, although the top bar reaches 200.
    void cBlockBarsEndAt80()
    {
        KVBlockShape s(9, testColor());
        s.setShapeSize(200, 24);
        // Top bar spans the whole width, the bottom bar only the arm's 80 units.
        const int bottomBar = 24 + s.firstMouthHeight - kShapeNotchDepth;
        QVERIFY(s.outlineContains(QPointF(190, 12)));
        QVERIFY(s.outlineContains(QPointF(70, bottomBar + 8)));
        QVERIFY(!s.outlineContains(QPointF(100, bottomBar + 8)));
        // Inside the mouth is not on the outline, the arm is.
        QVERIFY(!s.outlineContains(QPointF(50, 24 + 10)));
        // The point has the same height as the one in the mouth, but x 7 lies within the arm on
        // the left.
        QVERIFY(s.outlineContains(QPointF(7, 24 + 10)));
        QCOMPARE(qRound(s.boundingRect().width()), 200);
        // Kind 9 has a bump under its bottom bar, kind 10 does not.
        QCOMPARE(s.boundingRect().toRect().height(), bottomBar + kShapeBottomBar + kShapeNotchDepth);
        KVBlockShape cap(10, testColor());
        cap.setShapeSize(200, 24);
        QCOMPARE(cap.boundingRect().toRect().height(), bottomBar + kShapeBottomBar);
    }

    void ifElseSecondMouth()
    {
        KVBlockShape s(11, testColor());
        s.setShapeSize(100, 24);
        s.setFirstMouthHeight(30);
        // The second mouth starts below the top, the first mouth less the notch depth, and the
        // 18-unit bar between them: 24 + 30 - 5 + 18 = 67.
        QCOMPARE(s.secondMouthY(), 24 + 30 - 5 + 18);
        const int y2 = s.secondMouthY() + s.secondMouthHeight - kShapeNotchDepth;
        QCOMPARE(s.boundingRect().toRect().height(), y2 + kShapeBottomBar + kShapeNotchDepth);
        QVERIFY(!s.outlineContains(QPointF(50, s.secondMouthY() + 10)));
        // Nine units above the second mouth, at y 58, is the middle of the bar that runs from 49
        // to 67.
        QVERIFY(s.outlineContains(QPointF(50, s.secondMouthY() - 9)));
    }

    // An odd height has no whole middle: half of 25 is 12.5. Points near both tips must still be
    // inside, the cut corner outside, and the bounds must keep all 25 units.
    void hexagonWithOddHeight()
    {
        KVBlockShape s(2, testColor());
        s.setShapeSize(60, 25);
        QVERIFY(s.outlineContains(QPointF(0.5, 12)));
        QVERIFY(s.outlineContains(QPointF(59.5, 12)));
        QVERIFY(!s.outlineContains(QPointF(1, 1)));
        QCOMPARE(s.boundingRect(), QRectF(0, 0, 60, 25));
    }

    void setShapeSizeUnchangedKeepsGeometry()
    {
        KVBlockShape s(1, testColor());
        s.setShapeSize(34, 20);
        QCOMPARE(s.boundingRect(), QRectF(0, 0, 34, 20));
        // Repeating the same size must leave the outline as it was.
        s.setShapeSize(34, 20);
        QCOMPARE(s.shapeWidth(), 34);
    }

    void feedbackShape_data()
    {
        QTest::addColumn<bool>("exact");
        QTest::addColumn<bool>("asBar");
        QTest::addColumn<int>("mouth");
        QTest::newRow("exact") << true << false << 0;
        QTest::newRow("bar") << false << true << 0;
        QTest::newRow("shape of block") << false << false << 0;
        QTest::newRow("with stack size") << false << false << 50;
    }
    // Covers the three ways of copying. An exact copy takes kind and body height, a bar is always
    // kind 4 with height 6, and otherwise the height is that of the block's whole bounds and the
    // mouth follows the given stack size.
    void feedbackShape()
    {
        QFETCH(bool, exact);
        QFETCH(bool, asBar);
        QFETCH(int, mouth);
        std::unique_ptr<KVBlock> source(blockFromRow({"move %n", " ", "0", "move"}));
        // Starts as another kind and colour, so the copied values cannot be there by chance.
        KVBlockShape fb(1, Qt::black);
        fb.copyFeedbackShapeFrom(source.get(), exact, asBar, QSize(0, mouth));
        QCOMPARE(fb.color, QColor(100, 200, 255));
        QCOMPARE(fb.shapeWidth(), source->outline->shapeWidth());
        if (asBar) {
            QCOMPARE(fb.kind, 4);
            QCOMPARE(fb.shapeHeight(), 6);
        } else if (exact) {
            QCOMPARE(fb.kind, 4);
            QCOMPARE(fb.shapeHeight(), source->outline->shapeHeight());
        } else {
            QCOMPARE(fb.shapeHeight(), source->boundingRect().toRect().height());
            // The stack height less the notch depth, but at least 24: 50 gives 45, and 0 gives the
            // minimum.
            QCOMPARE(fb.firstMouthHeight, mouth ? qMax(24, mouth - 5) : 24);
        }
    }

    void ledOutline()
    {
        KVLedShape two(12, testColor(), 2);
        // Two matrices of 27 units side by side make 54 by 27; a single one makes 27 by 27.
        QCOMPARE(two.boundingRect(), QRectF(0, 0, 54, 27));
        QCOMPARE(two.matrices.first()->sizeHint(), QSizeF(27, 27));
        // Even a point within the bounds is not part of this outline, and its width and next-block
        // position are 0.
        QVERIFY(!two.outlineContains(QPointF(5, 5)));
        QCOMPARE(two.nextBlockY(), 0);
        QCOMPARE(two.shapeWidth(), 0);
        QVERIFY(two.hasFirstMouth());
        const QString a = "0x80,0x00,0x00,0x00,0x00,0x00,0x00,0x01";
        // The two set bits of the pattern must appear in opposite corners of the first matrix. The
        // second matrix got no pattern and stays dark.
        two.setPatterns({a});
        QVERIFY(two.matrices.at(0)->dot(0, 0));
        QVERIFY(two.matrices.at(0)->dot(7, 7));
        QVERIFY(!two.matrices.at(1)->dot(0, 0));
        // A pattern beyond the number of matrices is ignored; the second one now reaches the
        // second matrix.
        two.setPatterns({a, a, a});
        QVERIFY(two.matrices.at(1)->dot(0, 0));
        KVLedShape one(12, testColor(), 1);
        QCOMPARE(one.boundingRect(), QRectF(0, 0, 27, 27));
    }

    void cBlockMouths()
    {
        std::unique_ptr<KVBlock> loop(blockFromRow({"repeat", "c", "0", "loop"}));
        QCOMPARE(loop->outline->firstMouthHeight, 24);
        KVBlock *inside = blockFromRow({"move", " ", "0", "move"});
        loop->setSubStack1(inside);
        // The inner stack sits 15 units in, right of the arm, and directly below the top bar.
        QCOMPARE(inside->pos(), QPointF(15, loop->outline->shapeHeight()));
        QCOMPARE(loop->outline->firstMouthHeight, qMax(24, inside->boundingRect().toRect().height()));
        KVBlock *second = blockFromRow({"turn", " ", "0", "turn"});
        inside->setNextBlock(second);
        // Blocks overlap by their notch depth, so heights do not simply add up. If both blocks
        // were 29 high, this would be 27 + 24 + 2 = 53 for the mouth, and 51 for stackHeight,
        // which leaves out the final 2.
        const int two = inside->boundingRect().toRect().height() - 2 + second->boundingRect().toRect().height() - 5 + 2;
        QCOMPARE(loop->outline->firstMouthHeight, two);
        QCOMPARE(KVBlock::stackHeight(inside), two - 2);
        // A next block below the C block follows its grown outline.
        KVBlock *after = blockFromRow({"stop", " ", "0", "stop"});
        loop->setNextBlock(after);
        // The position is the full height of the grown C block less the 5 units of its bump.
        QCOMPARE(int(after->pos().y()), loop->boundingRect().toRect().height() - 5);
    }

    // A cap has no bump below it, so the mouth gets 5 units more than the block's height: the -2
    // and +2 cancel out, and a cap 24 high would give a mouth of 29.
    void capBlockInMouthGetsNotchRoom()
    {
        std::unique_ptr<KVBlock> loop(blockFromRow({"forever", "c", "0", "loop"}));
        KVBlock *cap = blockFromRow({"stop all", "f", "0", "stopAll"});
        loop->setSubStack1(cap);
        QCOMPARE(loop->outline->firstMouthHeight, cap->boundingRect().toRect().height() - 2 + 2 + 5);
    }

    void ifElseLayout()
    {
        std::unique_ptr<KVBlock> e(blockFromRow({"if %b", "e", "0", "ifElse"}));
        KVBlock *a = blockFromRow({"move", " ", "0", "a"});
        KVBlock *b = blockFromRow({"turn", " ", "0", "b"});
        e->setSubStack1(a);
        e->setSubStack2(b);
        QCOMPARE(b->pos(), QPointF(15, e->outline->secondMouthY()));
        QCOMPARE(e->outline->secondMouthY(), e->outline->shapeHeight() + e->outline->firstMouthHeight - 5 + 18);
        const int h = e->elseLabel->boundingRect().toRect().height();
        // The label is centred in the 18-unit bar above the second mouth, whose middle is 9 units
        // up. With a label 16 high and the mouth at 67, its top is at 67 - 8 - 9 = 50.
        QCOMPARE(e->elseLabel->pos(), QPointF(4, e->outline->secondMouthY() - h / 2 - 9));
    }

    void placeElseLabelArithmetic()
    {
        std::unique_ptr<KVBlock> e(blockFromRow({"if", "e", "0", "ifElse"}));
        // Make s = 40: top height h with h + 24 - 5 + 18 = 40.
        e->outline->setShapeSize(e->outline->shapeWidth(), 3);
        QCOMPARE(e->outline->secondMouthY(), 40);
        // Called by hand because the size was set on the outline and not through the block. A
        // label 16 high would then go to 40 - 8 - 9 = 23.
        e->placeElseLabel();
        const int h = e->elseLabel->boundingRect().toRect().height();
        QCOMPARE(e->elseLabel->pos(), QPointF(4, 40 - h / 2 - 9));
    }

    // updateShape sets the height of the first mouth and moves the next block along with it. The
    // minimum holds here too, so 3 becomes 24.
    void updateShapeMovesNext()
    {
        std::unique_ptr<KVBlock> loop(blockFromRow({"repeat", "c", "0", "loop"}));
        KVBlock *n = blockFromRow({"move", " ", "0", "n"});
        loop->setNextBlock(n);
        loop->updateShape(60);
        QCOMPARE(loop->outline->firstMouthHeight, 60);
        QCOMPARE(int(n->pos().y()), loop->outline->nextBlockY());
        loop->updateShape(3);
        QCOMPARE(loop->outline->firstMouthHeight, 24);
    }

    void borderIsDarkerShade()
    {
        std::unique_ptr<KVBlock> b(blockFromRow({"move", " ", "0", "move"}));
        QCOMPARE(b->outline->fillColor, testColor());
        // The border colour is derived from the fill. The test colour must not be black, which has
        // no darker shade.
        QVERIFY(b->outline->borderColor.lightnessF() < testColor().lightnessF());
    }

    // The bounds are kept between calls: every way of changing the outline must show in them
    // at once, exactly as the path of the new sizes gives them.
    void boundsFollowEveryChange_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("change");
        // The position of each name is the case number in the switch of the test, so the two lists
        // must be changed together.
        const char *const changes[] = {"setShapeSize", "first mouth", "second mouth", "setKind",
                                       "width field", "height field", "mouth field", "feedback copy"};
        // Eight kinds times eight changes give 64 rows.
        for (int kind : {1, 2, 3, 4, 7, 8, 9, 11})
            for (int change = 0; change < 8; ++change)
                QTest::addRow("kind %d, %s", kind, changes[change]) << kind << change;
    }
    void boundsFollowEveryChange()
    {
        QFETCH(int, kind);
        QFETCH(int, change);
        KVBlockShape s(kind, testColor());
        s.setShapeSize(60, 24);
        const QRectF before = s.boundingRect();
        // The bounds are read before the change on purpose: this fills whatever is kept, so a
        // result that is not renewed shows up afterwards.
        QCOMPARE(before, s.outlinePath().boundingRect());
        const QPainterPath pathBefore = s.sharedPath();
        QCOMPARE(pathBefore, s.outlinePath());
        // No tolerance is allowed: at each scale the shape's own painting must match the plain
        // drawing of its path in every pixel.
        for (qreal scale : {0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 3.0})
            QVERIFY2(largestDifference(painted(s, scale), drawn(s, scale)) == 0, qPrintable(QString::number(scale)));
        std::unique_ptr<KVBlock> source(blockFromRow({"if %b then", "e", "1", "tj_if"}));
        switch (change) {
        case 0: s.setShapeSize(90, 31); break;
        case 1: s.setFirstMouthHeight(70); break;
        case 2: s.setSecondMouthHeight(70); break;
        // Picks a kind that always differs from the current one.
        case 3: s.setKind(kind == 11 ? 4 : 11); break;
        // This case and the next two write the fields directly, with no setter to announce the
        // change, so the kept bounds and path have to be checked against the current sizes when
        // they are asked for.
        case 4: s.width = 130; break;
        case 5: s.height = 41; break;
        case 6: s.firstMouthHeight = 80; s.secondMouthHeight = 90; break;
        // An exact copy takes over the kind of the source as well, here 11 from the "e" block.
        case 7: s.copyFeedbackShapeFrom(source.get(), true, false, QSize(-1, -1)); break;
        }
        QCOMPARE(s.boundingRect(), s.outlinePath().boundingRect());
        // The drawn and hit path is shared among outlines of the same sizes: it is the new one.
        QCOMPARE(s.sharedPath(), s.outlinePath());
        // So is the kept outline of its border.
        for (qreal scale : {0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 3.0})
            QVERIFY2(largestDifference(painted(s, scale), drawn(s, scale)) == 0, qPrintable(QString::number(scale)));
        // The centre of the bounds may lie in a mouth, so the test asks for the same answer from
        // both, not for "inside".
        const QPointF inside = s.outlinePath().boundingRect().center();
        QCOMPARE(s.outlineContains(inside), s.outlinePath().contains(inside));
        QCOMPARE(KVBlockShape(kind, testColor()).sharedPath(), KVBlockShape(kind, testColor()).outlinePath());
        // Kind 8 returns its plain height, but changes 3 and 7 turn it into another kind, and then
        // the rule of the bounds less the notch depth applies.
        QCOMPARE(s.nextBlockY(), kind == 8 && change != 3 && change != 7
                                     ? s.height
                                     : s.outlinePath().boundingRect().toRect().height() - kShapeNotchDepth);
        const bool mouthOnly = change == 1 || change == 2 || change == 6;
        const bool kindHasMouth = kind >= 9;
        // The bounds must really have changed, or the checks above would prove little. Exempt are
        // mouth changes on kinds below 9, which have no mouth, and the second mouth on any kind
        // but 11.
        if (!mouthOnly || kindHasMouth)
            QVERIFY(s.boundingRect() != before || (change == 2 && kind != 11));
    }
};

// Returns an object without a parent, so the caller has to take care of its lifetime.
QObject *makeOutlinesTest() { return new TestOutlines; }
#include "test_outlines.moc"
