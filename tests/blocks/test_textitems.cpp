#include "blocks/QGraphicsLabel.h"
#include "blocks/QGraphicsTextField.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTextCursor>
#include <QApplication>

class TestTextItems : public QObject
{
    Q_OBJECT

    static void press(QGraphicsScene &scene, QGraphicsItem *item, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                      const QString &text = QString())
    {
        QKeyEvent e(QEvent::KeyPress, key, mods, text);
        scene.sendEvent(item, &e);
    }

private slots:
    void newFieldIsOff()
    {
        QGraphicsTextField f;
        QCOMPARE(f.textInteractionFlags(), Qt::NoTextInteraction);
        QVERIFY(!f.document()->isUndoRedoEnabled());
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
        f->multiLine = multiLine;
        scene.addItem(f);
        f->setPlainText("ab");
        f->startEditing(2);
        QSignalSpy tab(f, &QGraphicsTextField::tabKeyPress);
        QSignalSpy undo(f, &QGraphicsTextField::undo);
        QSignalSpy redo(f, &QGraphicsTextField::redo);
        press(scene, f, Qt::Key_Tab);
        press(scene, f, Qt::Key_Backtab, Qt::ShiftModifier);
        press(scene, f, Qt::Key_Return, Qt::NoModifier, "\r");
        press(scene, f, Qt::Key_Z, Qt::ControlModifier);
        press(scene, f, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(tab.count(), multiLine ? 2 : 3);
        QCOMPARE(tab.at(0).at(0).toBool(), false);
        QCOMPARE(tab.at(1).at(0).toBool(), true);
        QCOMPARE(undo.count(), 1);
        QCOMPARE(redo.count(), 1);
        QCOMPARE(f->toPlainText(), multiLine ? QString("ab\n") : QString("ab"));
    }

    void leastSize()
    {
        QGraphicsTextField f;
        f.setPlainText("x");
        f.leastSize = QSizeF(100, 40);
        QCOMPARE(f.boundingRect().size(), QSizeF(100, 40));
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
};

QObject *makeTextItemsTest() { return new TestTextItems; }
#include "test_textitems.moc"
