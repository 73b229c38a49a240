/*
 * Checks argument slots: what a new slot looks like, how typed and programmatic values are taken
 * over, and how a slot is painted and edited. Typed text goes from the field to the validator,
 * then to the value, the number format and the outline width, and is reported through valueChanged
 * unless recordEdits is off. Rejected text is put back later from the event loop, so those tests
 * process events before they look at the text. Painting is compared as images with the same parts
 * built as separate scene items, and repaints are checked through the changed signal of the scene.
 */
#include "blocks/BlockArg.h"
#include "blocks/BlockColors.h"
#include "BlockTestUtil.h"
#include "blocks/KVBlockShape.h"
#include "blocks/KVLedShape.h"
#include "blocks/QGraphicsTextField.h"
#include "blocks/SlotArrow.h"

#include <QCoreApplication>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QStyleOptionGraphicsItem>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {
// Null for a slot that shows no text, so tests that run over several kinds check the result first.
QGraphicsTextField *fieldOf(BlockArgBase *slot) { return slot->field(); }

// An item that draws nothing: the parent of the separate parts a slot is compared with.
class EmptyItem : public QGraphicsItem
{
public:
    // The size does not matter: children are not clipped to their parent, so they are drawn in
    // full outside this small rectangle.
    QRectF boundingRect() const override { return QRectF(0, 0, 1, 1); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
};

// The text width plus 6 and the extra room for the kind, at least 34, cut to a whole number. A
// text 15.4 wide with 3 extra gives 24.4, so 34; a text 50.7 wide with 13 extra gives 69.7, so 69.
int expectedWidth(BlockArgBase *slot, int extra)
{
    return int(qMax(fieldOf(slot)->boundingRect().width() + 6 + extra, 34.0));
}
} // namespace

class TestSlots : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetBlockServices(); }

    void construction_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<bool>("typing");
        // In the rows below number slots use 3, boolean slots 2, and text, menu and colour slots
        // 1.
        QTest::addColumn<int>("outlineKind");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("numberFormat");
        // White marks a slot that accepts typing. The others take a lighter tone of the block
        // colour, which is checked at the end of the test.
        QTest::addColumn<bool>("white");
        QTest::addColumn<QString>("text");
        QTest::newRow("number") << "n" << "" << true << 3 << 19 << 2 << true << "10";
        QTest::newRow("number menu") << "d" << "ports" << true << 3 << 19 << 2 << true << "10";
        QTest::newRow("text") << "s" << "" << true << 1 << 19 << 0 << true << "";
        QTest::newRow("menu") << "m" << "motor" << false << 1 << 20 << 0 << false << "";
        QTest::newRow("boolean") << "b" << "" << false << 2 << 20 << 0 << false << "";
        QTest::newRow("colour") << "c" << "led_color" << false << 1 << 18 << 0 << false << "";
    }
    void construction()
    {
        QFETCH(QString, kind);
        QFETCH(QString, menu);
        QFETCH(bool, typing);
        QFETCH(int, outlineKind);
        QFETCH(int, height);
        QFETCH(int, numberFormat);
        QFETCH(bool, white);
        QFETCH(QString, text);
        BlockArg slot(kind, testColor(), typing, menu);
        auto *shape = dynamic_cast<KVBlockShape *>(slot.outline);
        // The cast fails for an LED slot, whose outline is another class; ledSlotOutline covers
        // that kind.
        QVERIFY(shape);
        QCOMPARE(shape->kind, outlineKind);
        QCOMPARE(shape->shapeHeight(), height);
        QCOMPARE(shape->zValue(), 5.0);
        QCOMPARE(slot.numberFormat, numberFormat);
        QCOMPARE(slot.editable, typing);
        QCOMPARE(shape->fillColor == QColor(255, 255, 255), white);
        QCOMPARE(slot.text(), text);
        QCOMPARE(slot.boundingRect(), shape->boundingRect());
        if (kind == "c") {
            // A colour slot has a fixed width, below the minimum of 34 that holds for the others.
            QCOMPARE(shape->shapeWidth(), 30);
        } else if (slot.textField) {
            // Extra room by kind: 10 for the arrow of an editable number menu, 13 for the arrow of
            // a plain menu, 3 for a number without an arrow, none for text.
            const int extra = slot.arrow ? (kind == "d" ? 10 : 13) : (kind == "n" ? 3 : 0);
            QCOMPARE(shape->shapeWidth(), expectedWidth(&slot, extra));
            QCOMPARE(slot.textField->zValue(), 10.0);
        } else {
            QCOMPARE(shape->shapeWidth(), 34);
        }
        if (!white)
            QCOMPARE(shape->fillColor.lightnessF() > testColor().lightnessF(), true);
    }

    void initialValues()
    {
        BlockArg n("n", testColor(), true, "");
        // The default is stored as a string and not as a number, just as typed text would be.
        QCOMPARE(n.value, QVariant(QStringLiteral("10")));
        BlockArg b("b", testColor(), false, "");
        QCOMPARE(b.value, QVariant(false));
        // An invalid colour makes a slot that carries data only, without outline, text field or
        // arrow. Its number format is 1, against 2 for a shown slot whose text is 10.
        BlockArg bare("n", QColor(), false, "");
        QCOMPARE(bare.outline, nullptr);
        QCOMPARE(bare.textField, nullptr);
        QCOMPARE(bare.arrow, nullptr);
        QCOMPARE(bare.numberFormat, 1);
    }

    void ledSlotOutline()
    {
        BlockArg emo("l", testColor(), false, "emoticon");
        auto *led = dynamic_cast<KVLedShape *>(emo.outline);
        QVERIFY(led);
        // An emoticon is drawn on two matrices side by side in one outline, a symbol on one.
        QCOMPARE(led->matrices.size(), 2);
        BlockArg sym("l", testColor(), false, "symbol");
        QCOMPARE(dynamic_cast<KVLedShape *>(sym.outline)->matrices.size(), 1);
        QCOMPARE(sym.textField, nullptr);
    }

    void nullMenuTextIsGrey()
    {
        BlockArg slot("m", testColor(), false, "null");
        // The menu named "null" shows its text in a half-transparent grey and without the flag
        // that allows typing.
        QCOMPARE(fieldOf(&slot)->defaultTextColor(), QColor(150, 150, 150, 220));
        QVERIFY(!(fieldOf(&slot)->textInteractionFlags() & Qt::TextEditable));
    }

    void arrowSitsAtRightEdge()
    {
        BlockArg slot("m", testColor(), false, "motor");
        // An empty display text makes the slot show the value itself.
        slot.setValue("a rather long menu option", QString());
        const int w = slot.outline->shapeWidth();
        QCOMPARE(w, expectedWidth(&slot, 13));
        // The arrow ends 3 before the right edge. If it is 9 wide in a slot 100 wide, it sits at x
        // 88, so it has to move whenever the text changes the width.
        QCOMPARE(slot.arrow->pos().x() + slot.arrow->boundingRect().width() + 3, double(w));
        QCOMPARE(slot.arrow->zValue(), 10.0);
    }

    // The arrow is measured, hit and drawn as a polygon item with the same points, pen and
    // brush, the item it stands for.
    void arrowMatchesAPolygonItem()
    {
        BlockArg slot("m", testColor(), false, "motor");
        QVERIFY(slot.arrow);
        // A triangle 8 wide and 4 high that points down, since y grows downwards.
        QGraphicsPolygonItem polygon(QPolygonF({QPointF(8, 0), QPointF(4, 4), QPointF(0, 0)}));
        polygon.setBrush(QBrush(lighterColor(testColor(), 0.9f), Qt::SolidPattern));
        polygon.setPen(QPen(testColor()));
        // The bounding rectangle includes half the pen width on each side. One taken from the bare
        // points would cut off the stroke when the scene repaints.
        QCOMPARE(slot.arrow->boundingRect(), polygon.boundingRect());
        QCOMPARE(slot.arrow->shape(), polygon.shape());
        QCOMPARE(slot.arrow->opaqueArea(), polygon.opaqueArea());
        auto picture = [](QGraphicsItem *item) {
            QImage image(24, 16, QImage::Format_ARGB32);
            // A new QImage has undefined pixels, so it must be filled before two pictures can be
            // compared.
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            // Moves the item away from the corner, so that the stroke left of and above its origin
            // is inside the image.
            painter.translate(6, 5);
            QStyleOptionGraphicsItem option;
            option.rect = item->boundingRect().toAlignedRect();
            item->paint(&painter, &option, nullptr);
            return image;
        };
        QCOMPARE(picture(slot.arrow), picture(&polygon));
    }

    void numberFormatFromTypedText_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("format");
        // Format 2 stands for whole numbers. Anything else in a number slot gives 1, even a word
        // or an empty text, and a text slot keeps 0 although "12" is a number.
        QTest::newRow("integer") << "n" << "12" << 2;
        QTest::newRow("decimal") << "n" << "1.5" << 1;
        QTest::newRow("word") << "n" << "abc" << 1;
        QTest::newRow("empty") << "n" << "" << 1;
        QTest::newRow("text slot") << "s" << "12" << 0;
    }
    void numberFormatFromTypedText()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(int, format);
        BlockArg slot(kind, testColor(), true, "");
        fieldOf(&slot)->setPlainText(text);
        QCOMPARE(slot.numberFormat, format);
        // The text is stored exactly as typed, also when it is no number, because no validator is
        // set here.
        QCOMPARE(slot.value.toString(), text);
    }

    void acceptedEditsAreReported()
    {
        BlockArg slot("s", testColor(), true, "");
        QSignalSpy spy(&slot, &BlockArgBase::valueChanged);
        fieldOf(&slot)->setPlainText("hello");
        QCOMPARE(spy.count(), 1);
        // Argument 1 of the signal is the old text and argument 3 the new one.
        QCOMPARE(spy.at(0).at(1).toString(), QString());
        QCOMPARE(spy.at(0).at(3).toString(), QString("hello"));
        // The same text again: resized, not reported.
        fieldOf(&slot)->setPlainText("hello");
        QCOMPARE(spy.count(), 1);
        // With recording off the edit still changes the value and the width; only the signal is
        // left out.
        slot.recordEdits = false;
        fieldOf(&slot)->setPlainText("quiet");
        QCOMPARE(spy.count(), 1);
        QCOMPARE(slot.value.toString(), QString("quiet"));
        QCOMPARE(slot.outline->shapeWidth(), expectedWidth(&slot, 0));
    }

    void rejectedTextIsRestoredOnce()
    {
        // Declared before the slot so that it is destroyed after it, since the slot holds a plain
        // pointer to it.
        RefusingValidator v("bad");
        BlockArg slot("s", testColor(), true, "");
        slot.validator = &v;
        fieldOf(&slot)->setPlainText("good");
        const int width = slot.outline->shapeWidth();
        QSignalSpy changed(&slot, &BlockArgBase::valueChanged);
        // The value never takes the refused text, but the field goes on showing it until the event
        // loop runs.
        fieldOf(&slot)->setPlainText("bad");
        QCOMPARE(slot.value.toString(), QString("good"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(slot.text(), QString("bad")); // restored after the handler has returned
        // Counting starts again here, so only checks made during the restore are seen.
        v.checks = 0;
        // Two passes: the first delivers the queued restore, the second would bring out a further
        // one queued by it.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(slot.text(), QString("good"));
        QCOMPARE(slot.value.toString(), QString("good"));
        QCOMPARE(slot.outline->shapeWidth(), width);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(v.checks, 0); // the restored text is not checked again
    }

    void restoringARejectedStoredValueDoesNotLoop()
    {
        // A value set by program code that its own validator refuses: the restore puts the
        // stored text back once and stops.
        RefusingValidator v("bad");
        BlockArg slot("s", testColor(), true, "");
        slot.validator = &v;
        // setValue stores the text without being stopped by the validator, which is how a slot can
        // come to hold a value that would be refused if typed.
        slot.setValue("bad", QString());
        QCOMPARE(slot.value.toString(), QString("bad"));
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        // The first passes may check as often as they need. What counts is that the number stands
        // still afterwards, which it would not if each restore caused another rejection.
        const int checksAfter = v.checks;
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(v.checks, checksAfter);
        QCOMPARE(slot.text(), QString("bad"));
        QCOMPARE(slot.value.toString(), QString("bad"));
    }

    void manyRejectionsQueueOneRestore()
    {
        RefusingValidator v("bad");
        BlockArg slot("s", testColor(), true, "");
        slot.validator = &v;
        fieldOf(&slot)->setPlainText("ok");
        fieldOf(&slot)->setPlainText("bad");
        fieldOf(&slot)->setPlainText("bad");
        // Created after the edits, so it counts only the text change made by the restore. Two
        // rejections must not queue two of them.
        QSignalSpy text(&slot, &BlockArgBase::textFiledChanged);
        QCoreApplication::processEvents();
        QCOMPARE(text.count(), 1);
        QCOMPARE(slot.text(), QString("ok"));
    }

    void validateWithoutValidator()
    {
        BlockArg slot("n", testColor(), true, "");
        // The text in message shows whether validate writes to it: acceptance without a validator
        // leaves it alone, a refusal replaces it.
        QString message = "untouched";
        QVERIFY(slot.validate("x", &message));
        QCOMPARE(message, QString("untouched"));
        RefusingValidator v("x");
        slot.validator = &v;
        QVERIFY(!slot.validate("x", &message));
        QCOMPARE(message, QString("refused"));
        // Blocks dropped on the slot are judged apart from text, through validateBlock.
        v.acceptBlocks = false;
        QVERIFY(!slot.validateBlock(nullptr));
    }

    void setValueSameValueChangesNothing()
    {
        BlockArg slot("s", testColor(), true, "");
        // The value and the text shown for it can differ: "v" is stored, "shown" is displayed.
        slot.setValue("v", "shown");
        QCOMPARE(slot.text(), QString("shown"));
        // The value is compared first, so the same value with another display text changes
        // nothing.
        slot.setValue("v", "other");
        QCOMPARE(slot.text(), QString("shown"));
        // An invalid QVariant differs from "v" and so clears the text.
        slot.setValue(QVariant(), QString());
        QCOMPARE(slot.text(), QString());
    }

    void setValueIsNotRecorded()
    {
        BlockArg slot("s", testColor(), true, "");
        QSignalSpy spy(&slot, &BlockArgBase::valueChanged);
        slot.setValue("abc", QString());
        QCOMPARE(spy.count(), 0);
        // Recording must be on again after setValue, or the next typed edit would go unreported.
        QVERIFY(slot.recordEdits);
    }

    // A new slot shows its first text as it would after that text were typed in: the same
    // value, number format, outline and arrow, and the block hears the same of an edit.
    void newSlotIsAsTyped_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<bool>("typing");
        QTest::newRow("number") << "n" << "" << true;
        QTest::newRow("number menu") << "d" << "ports" << true;
        QTest::newRow("text") << "s" << "" << true;
        QTest::newRow("menu") << "m" << "motor" << false;
        QTest::newRow("empty menu") << "m" << "null" << false;
    }
    void newSlotIsAsTyped()
    {
        QFETCH(QString, kind);
        QFETCH(QString, menu);
        QFETCH(bool, typing);
        // Two slots made alike. Only the second has its own text set again, which sends it through
        // the edit handler, so any difference shows something the constructor left out.
        BlockArg made(kind, testColor(), typing, menu);
        BlockArg typed(kind, testColor(), typing, menu);
        QSignalSpy madeText(&made, &BlockArgBase::textFiledChanged);
        QSignalSpy typedText(&typed, &BlockArgBase::textFiledChanged);
        fieldOf(&typed)->setPlainText(fieldOf(&typed)->toPlainText());
        QCOMPARE(made.text(), typed.text());
        QCOMPARE(made.value, typed.value);
        // Comparing two QVariants can convert between types, so equal values alone would not prove
        // that the same type is stored.
        QCOMPARE(made.value.userType(), typed.value.userType());
        QCOMPARE(made.numberFormat, typed.numberFormat);
        QCOMPARE(made.outline->shapeWidth(), typed.outline->shapeWidth());
        QCOMPARE(made.outline->shapeHeight(), typed.outline->shapeHeight());
        QCOMPARE(made.boundingRect(), typed.boundingRect());
        QCOMPARE(made.outline->shapeWidth(), expectedWidth(&made, made.arrow ? (kind == "d" ? 10 : 13) : (kind == "n" ? 3 : 0)));
        if (made.arrow)
            QCOMPARE(made.arrow->pos(), typed.arrow->pos());
        // textFiledChanged is emitted even when the text stays the same, unlike valueChanged in
        // acceptedEditsAreReported.
        QCOMPARE(typedText.count(), 1);
        fieldOf(&made)->setPlainText(QStringLiteral("a longer text than the first"));
        // Exactly one signal for one edit; a handler connected twice during construction would
        // give two.
        QCOMPARE(madeText.count(), 1);
        QCOMPARE(made.value.toString(), QStringLiteral("a longer text than the first"));
        QCOMPARE(made.outline->shapeWidth(), expectedWidth(&made, made.arrow ? (kind == "d" ? 10 : 13) : (kind == "n" ? 3 : 0)));
        // The longer text must really widen the slot past its first size, so that the width
        // formula above is not met by the minimum alone.
        QVERIFY(made.outline->shapeWidth() > typed.outline->shapeWidth());
    }

    void editFrameAnimation()
    {
        QGraphicsScene scene;
        // The scene owns the slot and deletes it, so there is no delete in this test.
        auto *slot = new BlockArg("n", testColor(), true, "");
        scene.addItem(slot);
        slot->startEdit(-1);
        QVERIFY(slot->editFrame);
        QVERIFY(slot->editFrame->isVisible());
        // Below the outline at 5 and the text at 10, so only the rim that sticks out of the slot
        // is visible.
        QCOMPARE(slot->editFrame->zValue(), 0.0);
        QCOMPARE(slot->editFrame->color, QColor(255, 255, 255, 200));
        const QSizeF base = slot->editFrameBaseSize;
        QCOMPARE(base, QSizeF(slot->outline->shapeWidth(), slot->outline->shapeHeight()));
        // Runs the event loop until the animation has stopped its own timer, or fails when the
        // wait runs out.
        QTRY_VERIFY(!slot->animationTimer->isActive());
        // The finished frame sticks out by 3 on every side: a slot of 34 x 19 ends with a frame of
        // 40 x 25 at (-3, -3).
        QCOMPARE(slot->editFrame->pos(), QPointF(-3, -3));
        QCOMPARE(slot->editFrame->shapeWidth(), int(base.width()) + 6);
        QCOMPARE(slot->editFrame->shapeHeight(), int(base.height()) + 6);
        // Started again: from the slot's own size.
        slot->startEdit(-1);
        // Starting from the grown frame instead would make it 6 larger with every edit.
        QCOMPARE(slot->editFrame->pos(), QPointF(0, 0));
        QCOMPARE(slot->editFrame->shapeWidth(), int(base.width()));
    }

    void startEditOnNonEditableSlotDoesNothing()
    {
        BlockArg slot("m", testColor(), false, "motor");
        slot.startEdit(-1);
        // A menu slot is not editable, so neither the frame nor the timer is created.
        QCOMPARE(slot.editFrame, nullptr);
        QCOMPARE(slot.animationTimer, nullptr);
    }

    void textFieldPosition_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("x");
        QTest::newRow("number") << "n" << 3.0;
        QTest::newRow("text") << "s" << 2.0;
        QTest::newRow("menu") << "m" << 2.0;
    }
    void textFieldPosition()
    {
        QFETCH(QString, kind);
        QFETCH(double, x);
        BlockArg slot(kind, testColor(), kind != "m", "");
        QCOMPARE(slot.textField->pos().x(), x);
        // The text is centred on a height of 20 for all kinds, although number and text outlines
        // are 19 high. The cast cuts towards zero: a field 23 high gives 10 - 11.5 = -1.5, so y is
        // -1.
        QCOMPARE(slot.textField->pos().y(), double(int(20 / 2.0 - fieldOf(&slot)->boundingRect().height() / 2)));
    }

    // A slot paints its outline, arrow and text itself: the picture is the one its parts give
    // as separate child items, the outline below the arrow and the text, and the edit frame
    // below the outline.
    void paintsAsItsParts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<bool>("typing");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("editing");
        QTest::newRow("number") << "n" << "" << true << "123" << false;
        QTest::newRow("number being edited") << "n" << "" << true << "123" << true;
        QTest::newRow("number menu") << "d" << "ports" << true << "7" << false;
        QTest::newRow("text") << "s" << "" << true << "hello" << false;
        QTest::newRow("menu") << "m" << "motor" << false << "M1" << false;
        QTest::newRow("boolean") << "b" << "" << false << "" << false;
        QTest::newRow("colour") << "c" << "led_color" << false << "" << false;
    }
    void paintsAsItsParts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, menu);
        QFETCH(bool, typing);
        QFETCH(QString, text);
        QFETCH(bool, editing);
        QGraphicsScene scene;
        auto *slot = new BlockArg(kind, testColor(), typing, menu);
        scene.addItem(slot);
        slot->setPos(10, 10);
        if (fieldOf(slot))
            fieldOf(slot)->setPlainText(text);
        if (editing) {
            slot->startEdit(0);
            // Without focus the field paints no blinking cursor, which would make the two pictures
            // differ by chance.
            fieldOf(slot)->clearFocus();
            // The animation is advanced by hand for three steps, so the frame has grown by a known
            // amount without waiting for the timer.
            slot->onAnimationTimeout();
            slot->onAnimationTimeout();
            slot->onAnimationTimeout();
            slot->editFrame->show();
        }
        QVERIFY(slot->outline);
        // The outline and the arrow are not scene items. The slot paints them itself, so the
        // picture can only contain them if its paint does the work.
        QCOMPARE(slot->outline->scene(), nullptr);
        if (slot->arrow)
            QCOMPARE(slot->arrow->scene(), nullptr);
        // The text joins the scene when it is first edited.
        if (fieldOf(slot))
            QCOMPARE(fieldOf(slot)->scene() == &scene, editing);

        // The second scene holds the same parts as real items, copied from the slot with their
        // size, colours and position, and lets Qt do the stacking.
        QGraphicsScene parts;
        auto *holder = new EmptyItem;
        parts.addItem(holder);
        holder->setPos(slot->pos());
        // A copy is needed because the slot owns its outline, and giving that a new parent would
        // change the slot under test.
        auto *outline = new KVBlockShape(slot->outline->kind, slot->outline->color);
        outline->setShapeSize(slot->outline->shapeWidth(), slot->outline->shapeHeight());
        outline->fillColor = slot->outline->fillColor;
        outline->borderColor = slot->outline->borderColor;
        outline->setParentItem(holder);
        // The z values give the order the slot has to follow when painting: frame 0, outline 5,
        // arrow and text 10.
        outline->setZValue(5);
        if (slot->arrow) {
            // The cast is needed because penColor belongs to SlotArrow and cannot be reached
            // through the type of the arrow member.
            auto *arrow = new SlotArrow(static_cast<SlotArrow *>(slot->arrow)->penColor());
            arrow->setPos(slot->arrow->pos());
            arrow->setParentItem(holder);
            arrow->setZValue(10);
        }
        if (QGraphicsTextField *f = fieldOf(slot)) {
            auto *copy = new QGraphicsTextField;
            copy->setFont(f->font());
            copy->setDefaultTextColor(f->defaultTextColor());
            copy->setPlainText(f->toPlainText());
            copy->setPos(f->pos());
            copy->setParentItem(holder);
            copy->setZValue(10);
        }
        if (editing) {
            auto *frame = new KVBlockShape(slot->editFrame->kind, slot->editFrame->color);
            frame->setShapeSize(slot->editFrame->shapeWidth(), slot->editFrame->shapeHeight());
            frame->fillColor = slot->editFrame->fillColor;
            frame->borderColor = slot->editFrame->borderColor;
            // The frame reaches outside the slot to the left and above, so its offset has to be
            // copied along with its size.
            frame->setPos(slot->editFrame->pos());
            frame->setParentItem(holder);
            frame->setZValue(0);
        }
        // Large enough for the slot at (10, 10) together with the edit frame around it.
        const QRectF area(0, 0, 120, 50);
        // Dark, so that the white edit frame shows where it reaches.
        const QColor dark(60, 60, 60);
        QCOMPARE(sceneImage(scene, area, dark, 2), sceneImage(parts, area, dark, 2));
    }

    // Changes to a slot's outline reach the scene as changes of the slot.
    void outlineChangesRepaintTheSlot_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("colour") << 0;
        QTest::newRow("border colour") << 1;
        QTest::newRow("wider for longer text") << 2;
    }
    void outlineChangesRepaintTheSlot()
    {
        QFETCH(int, change);
        QGraphicsScene scene;
        // A fixed scene rectangle; otherwise the scene would grow along with its items.
        scene.setSceneRect(0, 0, 400, 100);
        auto *slot = new BlockArg("s", testColor(), true, "");
        scene.addItem(slot);
        slot->setPos(20, 20);
        QSignalSpy changed(&scene, &QGraphicsScene::changed);
        // The scene reports changes later, from the event loop. Adding and moving the slot must be
        // reported and cleared first, or they would pass for the change under test.
        QCoreApplication::processEvents();
        changed.clear();
        const QRectF before = slot->sceneBoundingRect();
        if (change == 0)
            slot->outline->setColor(Qt::red);
        else if (change == 1)
            slot->outline->setBorderColor(Qt::red);
        else
            fieldOf(slot)->setPlainText(QStringLiteral("a much longer text than before"));
        // The signal comes only after control returns to the event loop, so the check is repeated
        // until it arrives.
        QTRY_VERIFY(!changed.isEmpty());
        const QRectF after = slot->sceneBoundingRect();
        if (change == 2)
            QVERIFY(after.width() > before.width());
        // The reported area must cover the slot at its new size. For the longer text that includes
        // the part added on the right, which would otherwise stay unpainted.
        const QRectF region = changedRegion(changed);
        QVERIFY2(region.contains(after), qPrintable(QStringLiteral("changed %1,%2 %3x%4")
                                                       .arg(region.x()).arg(region.y())
                                                       .arg(region.width()).arg(region.height())));
    }

    void tabGoesToFocusManager()
    {
        int next = 0, prev = 0;
        fakeServices().focusNext = [&](QGraphicsItem *) { ++next; };
        fakeServices().focusPrev = [&](QGraphicsItem *) { ++prev; };
        QGraphicsScene scene;
        auto *slot = new BlockArg("n", testColor(), true, "");
        scene.addItem(slot);
        // The text field joins the scene when editing starts, and the scene can deliver events
        // only to items it contains.
        slot->startEdit(0);
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // Qt reports Shift+Tab as a key of its own, Backtab, so the field has to handle it
        // separately from Tab.
        QKeyEvent backtab(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
        scene.sendEvent(fieldOf(slot), &tab);
        scene.sendEvent(fieldOf(slot), &backtab);
        // One call for each key: neither is handled twice, and neither triggers the other
        // direction.
        QCOMPARE(next, 1);
        QCOMPARE(prev, 1);
    }
};

// The class is defined in this source file alone, so the function is how other code gets an
// instance. The caller receives ownership.
QObject *makeSlotsTest() { return new TestSlots; }
#include "test_slots.moc"
