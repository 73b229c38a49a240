// The comment item: size, collapse, JSON form and attachment.
#include "workspace/BrikkaComment.h"
#include "blocks/QGraphicsTextField.h"
#include "WorkspaceTestUtil.h"

#include <QJsonArray>
#include <QTest>
#include <QUndoStack>

// Each test drives a BrikkaComment through its public calls and reads back its size, text,
// position or JSON form. All but the last put it on a fresh canvas, and the class has no fields,
// so no test relies on another's members.
class CommentsTest : public QObject
{
    Q_OBJECT
private slots:
    void newCommentAndCollapse()
    {
        Canvas c;
        auto *cm = new BrikkaComment("first line is rather long for the note\nsecond", true, 200, -1);
        c->addToCanvas(cm);
        QCOMPARE(cm->size(), QSizeF(200, 120));
        QVERIFY(cm->isOpen());
        cm->setOpen(false);
        QCOMPARE(cm->size(), QSizeF(200, 19));
        // The summary comes from the first line only, so nothing after the line break may show.
        QVERIFY(!cm->summaryText().contains("second"));
        QVERIFY(cm->summaryText().startsWith("first"));
        const QJsonArray stored = cm->toJson();
        QCOMPARE(stored.at(3).toInt(), 120); // the open size, never 19
        QCOMPARE(stored.at(4).toBool(), false);
        // Reopening restores 120, so closing must not overwrite the remembered height with 19.
        cm->setOpen(true);
        QCOMPARE(cm->size(), QSizeF(200, 120));
    }

    void textGrowsAndShrinks()
    {
        Canvas c;
        auto *cm = new BrikkaComment("", true, 200, -1);
        c->addToCanvas(cm);
        cm->textField()->setPlainText(QString("line\n").repeated(20));
        QVERIFY(cm->size().height() > 120);
        // 120 is also the lower limit: one character shrinks the comment back to it, no further.
        cm->textField()->setPlainText("x");
        QCOMPARE(cm->size().height(), 120.0);
    }

    void setTextRecordsNothing()
    {
        Canvas c;
        auto *cm = new BrikkaComment("", true, 200, -1);
        c->addToCanvas(cm);
        // Setting text this way must push no command, since a push would discard those waiting for
        // redo.
        cm->setText("from undo", 3);
        QCOMPARE(c->undoStack()->count(), 0);
        QCOMPARE(cm->text(), QString("from undo"));
    }

    void attachedCommentIsPlacedBesideStack()
    {
        Canvas c;
        KVBlockBase *w = makeWait();
        c->mainHat()->setNextBlock(w);
        auto *cm = new BrikkaComment("n", true, 200, -1);
        // A far-off start, so the place checked below can only come from attaching.
        cm->setPos(-500, -500);
        cm->attachTo(w);
        // Measured in the wait block's coordinates, as that block becomes the parent item.
        const double expectedX = c->mainHat()->stackRect().width() + 10;
        QCOMPARE(cm->pos().x(), expectedX);
        QCOMPARE(cm->parentItem(), static_cast<QGraphicsItem *>(w));
        QVERIFY(c->commentsOfBlocks(c->mainHat()).contains(cm));
        QCOMPARE(c->commentsOfTree(c->mainHat()).size(), 1);
    }

    void shortJsonReadsDefaults()
    {
        BrikkaComment *cm = BrikkaComment::fromJsonString("not json");
        QCOMPARE(cm->text(), QString());
        QCOMPARE(cm->blockIndex, 0);
        // No canvas took this comment, so the test frees it.
        delete cm;
    }
};

QObject *makeCommentsTest() { return new CommentsTest; }
#include "test_comments.moc"
