/*
 * Checks that text fields and labels without a document of their own behave like Qt's
 * document-backed and simple text items. One helper builds a second field that is forced to own a
 * document, gives it the same text, font and colour, and compares extent, shape and pixels. Other
 * tests drive a field through key events, focus changes and edit mode, and read the results from
 * signal spies. Calling document() gives a field its own document, so tests of the shared state
 * must put that call after their other checks.
 */
#include "blocks/QGraphicsLabel.h"
#include "blocks/QGraphicsTextField.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <QTextDocument>
#include <QTextCursor>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

class TestTextItems : public QObject
{
    Q_OBJECT

    static void press(QGraphicsScene &scene, QGraphicsItem *item, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                      const QString &text = QString())
    {
        // The scene hands the event straight to the item, so neither a view nor keyboard focus is
        // needed, but the item must already belong to this scene.
        QKeyEvent e(QEvent::KeyPress, key, mods, text);
        scene.sendEvent(item, &e);
    }

    static QImage picture(QGraphicsTextField &f)
    {
        // toSize() rounds to the nearest pixel and can lose a fraction, so two spare pixels each
        // way keep the right and bottom edges inside the image.
        QImage out(f.boundingRect().size().toSize() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        QPainter painter(&out);
        QStyleOptionGraphicsItem option;
        option.rect = f.boundingRect().toRect();
        // Painting code may limit itself to the exposed rectangle, so it is set to the whole
        // field; a default-constructed option would leave it empty.
        option.exposedRect = f.boundingRect();
        f.paint(&painter, &option, nullptr);
        return out;
    }

    // The same text, font and colour put into a field that has a document of its own.
    static void compareWithOwnDocument(QGraphicsTextField &f, const QString &what)
    {
        QGraphicsTextField own;
        // Called for its effect: the field gets its own document before text, font or colour
        // arrive, so all three go through the document. The hasOwnDocument() check below confirms
        // it.
        own.document();
        own.setFont(f.font());
        own.setDefaultTextColor(f.defaultTextColor());
        own.setPlainText(f.toPlainText());
        QVERIFY2(own.hasOwnDocument(), qPrintable(what));
        QVERIFY2(f.boundingRect() == own.boundingRect(), qPrintable(what));
        QVERIFY2(f.shape() == own.shape(), qPrintable(what));
        QVERIFY2(picture(f) == picture(own), qPrintable(what));
    }

private slots:
    // Fields without a document of their own are measured and drawn by items shared among
    // fields of the same text and font; what they show must not depend on which field was
    // measured or drawn before, and must stay the same once the field gets its own document.
    void sharedLooks_data()
    {
        // A pixelSize of 0 and an invalid colour both mean that the default is left alone. The
        // rows go from text to text, empty to text and text to empty, because each change must
        // replace what was measured before.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("number, default look") << "10" << "-3.25" << 0 << QColor();
        QTest::newRow("empty, grey") << "" << "x" << 0 << QColor(150, 150, 150, 220);
        QTest::newRow("menu text, large") << "left motor" << "10" << 18 << QColor(Qt::white);
        QTest::newRow("Chinese") << QString::fromUtf8("\xe5\xb7\xa6") << "" << 0 << QColor(Qt::red);
    }
    void sharedLooks()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, pixelSize);
        QFETCH(QColor, colour);
        QGraphicsTextField f;
        QGraphicsTextField other; // the same texts in the default look, drawn in between
        QSignalSpy changed(&f, &QGraphicsTextField::textChanged);
        if (pixelSize > 0) {
            QFont font = f.font();
            font.setPixelSize(pixelSize);
            f.setFont(font);
        }
        if (colour.isValid())
            f.setDefaultTextColor(colour);
        f.setPlainText(first);
        other.setPlainText(first);
        // Drawing the other field here leaves the shared items last used with the default look. In
        // the "menu text, large" row, a leftover font or white colour not set again for f would
        // show up in the comparison that follows.
        picture(other);
        compareWithOwnDocument(f, "first text");
        f.setPlainText(second);
        // Set twice on purpose: the repeat must still emit textChanged, which gives one emission
        // for the first text and two for the second, the 3 expected below.
        f.setPlainText(second);
        other.setPlainText(second);
        picture(other);
        compareWithOwnDocument(f, "second text");
        QCOMPARE(changed.count(), 3); // as a document: every setting, even of the same text
        // By now the field has been measured, drawn and asked for its font and colour, and none of
        // that may have created a document.
        QVERIFY(!f.hasOwnDocument());
        QCOMPARE(f.toPlainText(), second);
        QCOMPARE(f.cursorPosition(), 0);
        QVERIFY(!f.hasSelection());

        // Extent and pixels are taken while the field still shares, because the document() call
        // below ends that state for good in this test.
        const QRectF before = f.boundingRect();
        const QImage shown = picture(f);
        QCOMPARE(f.document()->toPlainText(), second);
        QVERIFY(f.hasOwnDocument());
        QCOMPARE(f.boundingRect(), before);
        QCOMPARE(picture(f), shown);
        // Without a colour from the row, the untouched field supplies the expected default, so no
        // colour value is fixed here.
        QCOMPARE(f.defaultTextColor(), colour.isValid() ? colour : other.defaultTextColor());
        QVERIFY(!f.document()->isUndoRedoEnabled());
        // Creating the document must not have emitted textChanged: the count goes from 3 to 4
        // through this call alone.
        f.setPlainText(first);
        QCOMPARE(changed.count(), 4);
        QCOMPARE(f.toPlainText(), first);
    }

    // A field gives its text back as a document would: a null text as an empty one, and the
    // characters a document changes changed.
    void textComesBackAsFromADocument_data()
    {
        QTest::addColumn<QString>("text");
        // The expected values come from the field with its own document, not from literals.
        // QTextDocument, for instance, gives U+00A0 back as a plain space and U+2028 as a newline.
        QTest::newRow("null") << QString();
        QTest::newRow("empty") << QString("");
        QTest::newRow("no-break space") << (QString("a") + QChar(0x00A0) + "b");
        QTest::newRow("carriage return") << QString("x\ry");
        QTest::newRow("line separator") << (QString("x") + QChar(0x2028) + "y");
        QTest::newRow("two lines") << QString("x\ny");
    }
    void textComesBackAsFromADocument()
    {
        QFETCH(QString, text);
        QGraphicsTextField f;
        QGraphicsTextField own;
        own.document();
        f.setPlainText(text);
        own.setPlainText(text);
        QCOMPARE(f.toPlainText(), own.toPlainText());
        // QString's comparison treats null and empty as equal, so the check above cannot tell them
        // apart and nullness needs its own.
        QCOMPARE(f.toPlainText().isNull(), own.toPlainText().isNull());
        QCOMPARE(f.boundingRect(), own.boundingRect());
    }

    void newFieldIsOff()
    {
        QGraphicsTextField f;
        QCOMPARE(f.textInteractionFlags(), Qt::NoTextInteraction);
        QVERIFY(!f.document()->isUndoRedoEnabled());
        // The spy starts after document() has been called, so the single emission counted is that
        // of setPlainText on a field with its own document.
        QSignalSpy spy(&f, &QGraphicsTextField::textChanged);
        f.setPlainText("abc");
        QCOMPARE(spy.count(), 1);
        f.setEditable(true);
        QVERIFY(f.textInteractionFlags() & Qt::TextEditable);
        QCOMPARE(f.cursor().shape(), Qt::IBeamCursor);
        f.setEditable(false);
        QCOMPARE(f.textInteractionFlags(), Qt::NoTextInteraction);
    }

    void startEditing()
    {
        QGraphicsScene scene;
        auto *f = new QGraphicsTextField;
        scene.addItem(f);
        f->setPlainText("hello");
        // A negative position selects the whole text; a position from 0 up places the caret there
        // and drops the selection, as the second call shows.
        f->startEditing(-1);
        QVERIFY(f->hasSelection());
        QCOMPARE(f->textCursor().selectedText(), QString("hello"));
        f->startEditing(2);
        QVERIFY(!f->hasSelection());
        QCOMPARE(f->cursorPosition(), 2);
    }

    void keys_data()
    {
        QTest::addColumn<bool>("multiLine");
        QTest::newRow("single line") << false;
        QTest::newRow("multi line") << true;
    }
    void keys()
    {
        QFETCH(bool, multiLine);
        QGraphicsScene scene;
        auto *f = new QGraphicsTextField;
        // Set before any key is sent, since it decides whether Return ends the input or becomes a
        // line break.
        f->multiLine = multiLine;
        scene.addItem(f);
        f->setPlainText("ab");
        f->startEditing(2);
        QSignalSpy tab(f, &QGraphicsTextField::tabKeyPress);
        QSignalSpy undo(f, &QGraphicsTextField::undo);
        QSignalSpy redo(f, &QGraphicsTextField::redo);
        press(scene, f, Qt::Key_Tab);
        press(scene, f, Qt::Key_Backtab, Qt::ShiftModifier);
        // In a single-line field Return is reported through tabKeyPress as well, making 3
        // emissions with Tab and Backtab. In a multi-line field it inserts a line break at the
        // caret, so the count stays 2 and "ab" becomes "ab\n".
        press(scene, f, Qt::Key_Return, Qt::NoModifier, "\r");
        press(scene, f, Qt::Key_Z, Qt::ControlModifier);
        press(scene, f, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(tab.count(), multiLine ? 2 : 3);
        // The signal's argument tells the direction: false for Tab, true for Backtab.
        QCOMPARE(tab.at(0).at(0).toBool(), false);
        QCOMPARE(tab.at(1).at(0).toBool(), true);
        QCOMPARE(undo.count(), 1);
        QCOMPARE(redo.count(), 1);
        // Ctrl+Z and Ctrl+Y are only signalled: had the field undone its own input, the line break
        // would be gone here.
        QCOMPARE(f->toPlainText(), multiLine ? QString("ab\n") : QString("ab"));
    }

    void leastSize()
    {
        QGraphicsTextField f;
        f.setPlainText("x");
        // Assigned after the text, so boundingRect() has to take it into account without another
        // setPlainText.
        f.leastSize = QSizeF(100, 40);
        QCOMPARE(f.boundingRect().size(), QSizeF(100, 40));
        // Width and height have separate minimums: 80 letters push the width past 100 while the
        // single line stays within the height of 40.
        f.setPlainText(QString(80, QLatin1Char('w')));
        QVERIFY(f.boundingRect().width() > 100);
        QCOMPARE(f.boundingRect().height(), 40.0);
    }

    void focusSignals()
    {
        QGraphicsScene scene;
        auto *f = new QGraphicsTextField;
        scene.addItem(f);
        QSignalSpy spy(f, &QGraphicsTextField::focusEvent);
        // An item gains focus at once only in an active scene. There is no view to activate this
        // one, so the event does it; otherwise setFocus() would emit nothing.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&scene, &activate);
        f->setFlag(QGraphicsItem::ItemIsFocusable);
        f->setFocus();
        f->clearFocus();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(1).toBool(), true);
        QCOMPARE(spy.at(1).at(1).toBool(), false);
    }

    void label()
    {
        QGraphicsLabel l;
        QCOMPARE(l.brush().color(), QColor(255, 255, 255));
        l.setColor(Qt::red);
        QCOMPARE(l.brush().color(), QColor(Qt::red));
    }

    // Labels are measured and drawn with a layout kept for their text and font: after each
    // change of text, font or colour they have the extent and give the pixels of a simple text
    // item of the same text, font and brush.
    void labelPaintsAsTheSimpleTextItem()
    {
        QGraphicsLabel l;
        QGraphicsSimpleTextItem simple;
        // The fractional offset and the 1.25 scale make rounding differences in glyph placement
        // visible, which whole pixels at scale 1 could hide.
        auto picture = [](QGraphicsItem &item) {
            QImage image(320, 80, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.translate(3.5, 4);
            painter.scale(1.25, 1.25);
            QStyleOptionGraphicsItem option;
            item.paint(&painter, &option, nullptr);
            return image;
        };
        QFont bold = l.font();
        bold.setBold(true);
        // The steps run in order on one label and build on each other. "wait 1 seconds" returns
        // after the font and colour have changed, so a layout kept from its first, non-bold use
        // would be caught.
        const std::function<void()> changes[] = {
            [&] { l.setText(QStringLiteral("wait 1 seconds")); },
            [&] { l.setText(QStringLiteral("等待 1 秒")); },
            [&] { l.setText(QStringLiteral("two\nlines")); },
            [&] { l.setFont(bold); },
            [&] { l.setColor(QColor(20, 200, 90)); },
            [&] { l.setText(QStringLiteral("wait 1 seconds")); },
            [&] { l.setText(QString()); },
        };
        for (const auto &change : changes) {
            change();
            simple.setFont(l.font());
            simple.setBrush(l.brush());
            simple.setText(l.text());
            QCOMPARE(l.boundingRect(), simple.boundingRect());
            QCOMPARE(l.shape(), simple.shape());
            const QImage own = picture(l);
            QCOMPARE(own, picture(simple));
            // Two blank pictures would also be equal, so the label must have drawn something
            // whenever it has text, and nothing in the last step, where the text is empty.
            QImage blank(own.size(), own.format());
            blank.fill(Qt::transparent);
            QCOMPARE(own == blank, l.text().isEmpty());
        }
    }
};

// The caller owns the returned object.
QObject *makeTextItemsTest() { return new TestTextItems; }
#include "test_textitems.moc"
