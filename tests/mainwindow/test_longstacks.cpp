// Long stacks on the canvas of the real main window, built on the program's own start-up: a
// stack dragged by mouse under the first block of another joins it while the script stays
// within the longest a script may hold and the nesting a project file holds, and beyond that
// lies free where it was let go and the canvas says why; the script so made saves and opens
// again, and undo takes the drop back. The canvas scrolls, by its scroll bar, to the last block
// of the longest script and of one that a drop lengthens near where the canvas once ended, and
// to the comment of a stack dropped so that the comment passes that end; a file cannot make
// the canvas larger than the largest.
#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "blocks/BlockCanvas.h"
#include "blocks/BlockJson.h"
#include "blocks/BlockMetrics.h"
#include "blocks/KVBlockBase.h"
#include "blocks/KVBlockShapeBase.h"
#include "common/Config.h"
#include "workspace/BrikkaComment.h"
#include "workspace/ProjectIO.h"
#include "workspace/ScriptModel.h"
#include "workspace/ScriptsPane.h"
#include "tests/window/ScriptedQuestions.h"
#include "tests/window/ViewportMouse.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>

namespace {
QJsonArray waits(const QString &prefix, int count)
{
    QJsonArray stack;
    for (int i = 0; i < count; ++i)
        stack.append(QJsonArray{"controlWait", prefix + QString::number(i), "1"});
    return stack;
}

// count C blocks, each in the mouth of the one above it, around one block; the outermost is
// prefix0, the block inside prefixinner.
QJsonArray nested(const QString &prefix, int count)
{
    // Not QJsonArray{QJsonArray{...}}: clang takes that for a copy of the inner array.
    QJsonArray stack = QJsonArray() << QJsonArray{"controlWait", prefix + QStringLiteral("inner"), "1"};
    for (int i = count - 1; i >= 0; --i)
        stack = QJsonArray() << QJsonArray{"controlFor", prefix + QString::number(i), "3", stack};
    return stack;
}

int chainLength(KVBlockBase *top)
{
    int n = 0;
    for (KVBlockBase *b = top; b; b = b->next)
        ++n;
    return n;
}

// Presses on the block's first row and lets go with that point at `to`, in a few steps.
void dragBlock(ScriptsPane *canvas, KVBlockBase *block, const QPoint &to)
{
    QWidget *vp = canvas->viewport();
    const QPoint from = canvas->mapFromScene(block->sceneBoundingRect().topLeft() + QPointF(6, 6));
    sendMouse(vp, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 6; ++i)
        sendMouse(vp, QEvent::MouseMove, from + (to - from) * i / 6, Qt::NoButton, Qt::LeftButton);
    sendMouse(vp, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// Drags the scroll bar's handle by mouse past the end (or the start) of its groove, as a user
// scrolls to the end of the canvas.
void dragScrollBar(QScrollBar *bar, bool toEnd)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const QPoint from = handle.center();
    const bool vertical = bar->orientation() == Qt::Vertical;
    const int past = toEnd ? (vertical ? bar->height() : bar->width()) + 200 : -200;
    const QPoint to = vertical ? QPoint(from.x(), past) : QPoint(past, from.y());
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 4; ++i) {
        QMouseEvent move(QEvent::MouseMove, from + (to - from) * i / 4, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, to);
    QApplication::processEvents();
}

// Whether the canvas, scrolled as it is, shows the whole block: inside the viewport, and drawn
// there in its colour.
bool shownOnCanvas(ScriptsPane *canvas, KVBlockBase *block, QString *why)
{
    const QRectF shown = canvas->mapToScene(canvas->viewport()->rect()).boundingRect();
    const QRectF place = block->sceneBoundingRect();
    if (!shown.contains(place)) {
        *why = QStringLiteral("the canvas shows %1,%2 %3x%4; the block lies at %5,%6 %7x%8")
                   .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())
                   .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
        return false;
    }
    const QImage picture = canvas->viewport()->grab().toImage();
    const QRect area = canvas->mapFromScene(place).boundingRect() & picture.rect();
    const QColor colour = block->outline->color;
    int coloured = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            coloured += QColor(picture.pixel(x, y)) == colour;
    if (coloured < area.width() * area.height() / 4) {
        *why = QStringLiteral("only %1 of %2 pixels of the block are drawn in its colour")
                   .arg(coloured).arg(area.width() * area.height());
        return false;
    }
    return true;
}

QStringList shownLabels(QWidget *widget)
{
    QStringList texts;
    for (QLabel *label : widget->findChildren<QLabel *>())
        if (label->isVisible())
            texts << label->text();
    return texts;
}
} // namespace

class TestLongStacks : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;
    ScriptedQuestions user;
    std::unique_ptr<MainWindow> window;

    QString writeProject(const QString &name, const QJsonArray &scripts, const QJsonObject &more = QJsonObject())
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        QJsonObject document = more;
        document.insert("Version", "3");
        document.insert("Scripts", scripts);
        file.write(QJsonDocument(document).toJson(QJsonDocument::Compact));
        return path;
    }

    // Scrolls the canvas by its scroll bars to its lower end, at the left, and checks that the
    // block is shown.
    void scrollToEndShows(KVBlockBase *block)
    {
        ScriptsPane *canvas = window->canvas();
        dragScrollBar(canvas->horizontalScrollBar(), false);
        dragScrollBar(canvas->verticalScrollBar(), true);
        QCOMPARE(canvas->horizontalScrollBar()->value(), canvas->horizontalScrollBar()->minimum());
        QCOMPARE(canvas->verticalScrollBar()->value(), canvas->verticalScrollBar()->maximum());
        QString why;
        QVERIFY2(shownOnCanvas(canvas, block, &why), qPrintable(why));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QStandardPaths::setTestModeEnabled(true);
        Config::load();
        startBlockIdeServices();
    }

    void init()
    {
        window.reset(new MainWindow);
        window->resize(1366, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        user.files.clear();
        user.errors.clear();
        user.details.clear();
        window->setQuestions(&user);
    }

    void cleanup() { window.reset(); }

    // Opens the two stacks side by side (their tops at y) and drags the second one by mouse in
    // under the first one's first block (into its mouth when it has one).
    void dropUnderFirst(const QJsonArray &upper, const QJsonArray &lower, int y = 40,
                        const QJsonObject &more = QJsonObject())
    {
        const QString path =
            writeProject("two.kvj", QJsonArray{QJsonArray{40, y, upper}, QJsonArray{600, y, lower}}, more);
        window->openScript(path, false);
        QVERIFY2(user.errors.isEmpty(), qPrintable(user.errors.join('|') + user.details.join('|')));
        ScriptsPane *canvas = window->canvas();
        KVBlockBase *first = KVBlockBase::findBlock(QStringLiteral("a0"));
        KVBlockBase *shortTop = KVBlockBase::findBlock(QStringLiteral("b0"));
        QVERIFY(first && shortTop);
        canvas->ensureVisible(QRectF(first->scenePos(), QSizeF(200, 80)), 50, 50);
        QApplication::processEvents();
        const QPointF target = first->outline->hasFirstMouth()
                                   ? first->mapToScene(QPointF(kShapeMouthInset, first->outline->firstMouthY()))
                                   : first->mapToScene(QPointF(0, first->outline->nextBlockY()));
        // The block is held at the point pressed, 6 units into it.
        const QPoint under = canvas->mapFromScene(target + QPointF(6, 6));
        QVERIFY(canvas->viewport()->rect().contains(under));
        dragBlock(canvas, shortTop, under);
    }

    // Two stacks whose lengths add up to the longest a script may hold join, and one block more
    // does not.
    void dropJoinsWithinTheLongest_data()
    {
        QTest::addColumn<int>("longer");
        QTest::addColumn<int>("shorter");
        QTest::addColumn<bool>("joins");
        const int most = BlockJson::kMaxDepth;
        QTest::newRow("a few blocks into a short stack") << 20 << 3 << true;
        QTest::newRow("adding up to the longest") << most - 3 << 3 << true;
        QTest::newRow("one block past the longest") << most - 2 << 3 << false;
        QTest::newRow("one block into the longest") << most << 1 << false;
    }
    void dropJoinsWithinTheLongest()
    {
        QFETCH(int, longer);
        QFETCH(int, shorter);
        QFETCH(bool, joins);
        dropUnderFirst(waits("a", longer), waits("b", shorter));
        ScriptsPane *canvas = window->canvas();
        KVBlockBase *first = KVBlockBase::findBlock(QStringLiteral("a0"));
        KVBlockBase *shortTop = KVBlockBase::findBlock(QStringLiteral("b0"));
        // In the interface language the start-up chose.
        const QString refusal =
            QCoreApplication::translate("ProjectIO", "不能接在这里：两段积木合起来长于一个脚本所能容纳的 %1 个上下相接的积木")
                .arg(BlockJson::kMaxDepth);
        if (joins) {
            QCOMPARE(shortTop->parentBlock(), first);
            QCOMPARE(chainLength(first), longer + shorter);
            QVERIFY(!shownLabels(canvas).contains(refusal));
        } else {
            QVERIFY(!shortTop->parentBlock());
            QCOMPARE(chainLength(first), longer);
            QCOMPARE(chainLength(shortTop), shorter);
            QVERIFY2(shownLabels(canvas).contains(refusal), qPrintable(shownLabels(canvas).join('|')));
        }
        // What the canvas holds now saves into a file that opens again.
        user.files << dir.filePath("joined.kvj");
        QCOMPARE(window->onSaveAsScriptView(), 0);
        window->openScript(dir.filePath("joined.kvj"), false);
        QVERIFY2(user.errors.isEmpty(), qPrintable(user.errors.join('|') + user.details.join('|')));
        QCOMPARE(chainLength(KVBlockBase::findBlock(QStringLiteral("a0"))), joins ? longer + shorter : longer);
    }

    // C blocks nested so deep in both stacks that the project file's arrays would nest deeper
    // than the JSON reader takes (the file saved could not be opened again): 480 and 28 fit,
    // one more does not.
    void dropJoinsWithinTheDeepestNesting_data()
    {
        QTest::addColumn<int>("inner");
        QTest::addColumn<bool>("joins");
        QTest::newRow("fits") << 28 << true;
        QTest::newRow("one C block too many") << 29 << false;
    }
    void dropJoinsWithinTheDeepestNesting()
    {
        QFETCH(int, inner);
        QFETCH(bool, joins);
        dropUnderFirst(nested("a", 480), nested("b", inner));
        KVBlockBase *first = KVBlockBase::findBlock(QStringLiteral("a0"));
        KVBlockBase *secondTop = KVBlockBase::findBlock(QStringLiteral("b0"));
        QVERIFY(first && secondTop);
        const QString refusal = QCoreApplication::translate(
            "ProjectIO", "不能接在这里：两段积木合起来嵌套太深，保存后的文件将无法再打开");
        QCOMPARE(secondTop->parentBlock() == first, joins);
        QCOMPARE(shownLabels(window->canvas()).contains(refusal), !joins);
        user.files << dir.filePath("nested.kvj");
        QCOMPARE(window->onSaveAsScriptView(), 0);
        window->openScript(dir.filePath("nested.kvj"), false);
        QVERIFY2(user.errors.isEmpty(), qPrintable(user.errors.join('|') + user.details.join('|')));
        QCOMPARE(KVBlockBase::findBlock(QStringLiteral("b0"))->parentBlock() != nullptr, joins);
    }

    // A drop that joined is one step back: undo frees the short stack again, redo joins it.
    void joinedDropUndoes()
    {
        const int longer = BlockJson::kMaxDepth - 3;
        dropUnderFirst(waits("a", longer), waits("b", 3));
        QCOMPARE(chainLength(KVBlockBase::findBlock(QStringLiteral("a0"))), longer + 3);
        window->scriptModel()->undo();
        QCOMPARE(chainLength(KVBlockBase::findBlock(QStringLiteral("a0"))), longer);
        QVERIFY(!KVBlockBase::findBlock(QStringLiteral("b0"))->parentBlock());
        window->scriptModel()->redo();
        QCOMPARE(chainLength(KVBlockBase::findBlock(QStringLiteral("a0"))), longer + 3);
    }

    // The longest script opens whole and the scroll bar reaches its last block, with room below
    // it: a short stack let go under that block joins the script, and the canvas scrolls to the
    // new last block, after undo and redo too.
    void scrollBarReachesTheLastBlock_data()
    {
        QTest::addColumn<int>("longer");
        QTest::addColumn<int>("shorter");
        QTest::newRow("the longest script") << BlockJson::kMaxDepth << 0;
        QTest::newRow("a drop under its last block") << BlockJson::kMaxDepth - 3 << 3;
    }
    void scrollBarReachesTheLastBlock()
    {
        QFETCH(int, longer);
        QFETCH(int, shorter);
        const QString lastName = QStringLiteral("a%1").arg(longer - 1);
        // Where the last block lies is learnt by opening the script once alone; the short stack
        // then lies beside it.
        window->openScript(writeProject("long.kvj", QJsonArray() << QJsonArray{40, 40, waits("a", longer)}), false);
        QVERIFY2(user.errors.isEmpty(), qPrintable(user.errors.join('|') + user.details.join('|')));
        KVBlockBase *last = KVBlockBase::findBlock(lastName);
        QVERIFY(last);
        QCOMPARE(chainLength(KVBlockBase::findBlock(QStringLiteral("a0"))), longer);
        scrollToEndShows(last);
        if (!shorter)
            return;
        const QPointF beside = last->scenePos() + QPointF(400, 0);
        window->openScript(writeProject("long.kvj", QJsonArray{QJsonArray{40, 40, waits("a", longer)},
                                                               QJsonArray{int(beside.x()), int(beside.y()),
                                                                          waits("b", shorter)}}),
                           false);
        QVERIFY2(user.errors.isEmpty(), qPrintable(user.errors.join('|') + user.details.join('|')));
        last = KVBlockBase::findBlock(lastName);
        KVBlockBase *shortTop = KVBlockBase::findBlock(QStringLiteral("b0"));
        QVERIFY(last && shortTop);
        scrollToEndShows(last);
        ScriptsPane *canvas = window->canvas();
        const QPoint under = canvas->mapFromScene(last->mapToScene(QPointF(0, last->outline->nextBlockY())) +
                                                  QPointF(6, 6));
        QVERIFY(canvas->viewport()->rect().contains(under));
        QVERIFY(canvas->viewport()->rect().contains(
            canvas->mapFromScene(shortTop->sceneBoundingRect().topLeft() + QPointF(6, 6))));
        dragBlock(canvas, shortTop, under);
        QCOMPARE(shortTop->parentBlock(), last);
        QCOMPARE(chainLength(KVBlockBase::findBlock(QStringLiteral("a0"))), longer + shorter);
        KVBlockBase *newLast = KVBlockBase::findBlock(QStringLiteral("b%1").arg(shorter - 1));
        scrollToEndShows(newLast);
        window->scriptModel()->undo();
        QVERIFY(!shortTop->parentBlock());
        scrollToEndShows(last);
        window->scriptModel()->redo();
        QCOMPARE(shortTop->parentBlock(), last);
        scrollToEndShows(newLast);
    }

    // A script stored where the canvas used to end, lengthened there by a drop past what the
    // canvas held, is still reached by the scroll bar, and so it is after redo; saved, the
    // canvas keeps its size.
    void dropNearTheOldEdgeStaysReachable()
    {
        const QJsonObject oldEdge{{"sceneSize", QJsonObject{{"w", 10000}, {"h", 90000}}}};
        dropUnderFirst(waits("a", 40), waits("b", 60), 89000, oldEdge);
        KVBlockBase *first = KVBlockBase::findBlock(QStringLiteral("a0"));
        QCOMPARE(KVBlockBase::findBlock(QStringLiteral("b0"))->parentBlock(), first);
        QCOMPARE(chainLength(first), 100);
        KVBlockBase *last = KVBlockBase::findBlock(QStringLiteral("a39"));
        scrollToEndShows(last);
        // Undone, the stack lies free again above the end of the canvas, which keeps its size.
        window->scriptModel()->undo();
        QCOMPARE(chainLength(first), 40);
        ScriptsPane *canvas = window->canvas();
        KVBlockBase *freed = KVBlockBase::findBlock(QStringLiteral("b59"));
        canvas->centerOn(freed);
        QString why;
        QVERIFY2(shownOnCanvas(canvas, freed, &why), qPrintable(why));
        window->scriptModel()->redo();
        QCOMPARE(chainLength(first), 100);
        scrollToEndShows(last);
        const QSizeF size = window->canvas()->scene()->sceneRect().size();
        user.files << dir.filePath("edge.kvj");
        QCOMPARE(window->onSaveAsScriptView(), 0);
        window->openScript(dir.filePath("edge.kvj"), false);
        QVERIFY2(user.errors.isEmpty(), qPrintable(user.errors.join('|') + user.details.join('|')));
        QCOMPARE(window->canvas()->scene()->sceneRect().size(), size);
        scrollToEndShows(KVBlockBase::findBlock(QStringLiteral("a39")));
    }

    // A wide comment on a block, the stack dragged by mouse to the right by more than the room
    // the canvas keeps past its content: the stack itself still lies inside the canvas, its
    // comment does not, and the scroll bar reaches the comment's end; after undo and redo too.
    void commentOfADroppedStackStaysReachable()
    {
        constexpr int kWide = 1000;
        const QJsonObject note{{"scriptComments", QJsonArray{QJsonArray{"k1", 0, 0, kWide, 120, true, 0, "a note"}}}};
        window->openScript(writeProject("note.kvj", QJsonArray{QJsonArray{100, 100, waits("a", 1)}}, note), false);
        QVERIFY2(user.errors.isEmpty(), qPrintable(user.errors.join('|') + user.details.join('|')));
        ScriptsPane *canvas = window->canvas();
        KVBlockBase *block = KVBlockBase::findBlock(QStringLiteral("a0"));
        BrikkaComment *comment = BrikkaComment::find(QStringLiteral("k1"));
        QVERIFY(block && comment);
        QCOMPARE(comment->attachedBlock.data(), block);
        const qreal scale = canvas->transform().m11();
        const qreal room = canvas->viewport()->width() / scale / 2;
        const qreal width = canvas->scene()->sceneRect().width();
        // The comment's end just inside the room past it; moved, the stack keeps its place.
        const qreal reach = comment->sceneBoundingRect().right() - block->scenePos().x();
        block->setPos(width - room - 10 - reach, 200);
        QCOMPARE(canvas->scene()->sceneRect().width(), width);
        canvas->horizontalScrollBar()->setValue(canvas->mapFromScene(block->scenePos()).x() +
                                                canvas->horizontalScrollBar()->value() - 20);
        QApplication::processEvents();
        const QPoint from = canvas->mapFromScene(block->sceneBoundingRect().topLeft() + QPointF(6, 6));
        const QPoint to = from + QPoint(int((room + 100) * scale), 0);
        QVERIFY(canvas->viewport()->rect().contains(from));
        QVERIFY(canvas->viewport()->rect().adjusted(30, 30, -30, -30).contains(to));
        dragBlock(canvas, block, to);
        QVERIFY(comment->sceneBoundingRect().right() > width);
        QVERIFY(block->sceneBoundingRect().right() + room < width);
        auto commentReached = [&] {
            dragScrollBar(canvas->horizontalScrollBar(), true);
            const QRectF shown = canvas->mapToScene(canvas->viewport()->rect()).boundingRect();
            return shown.right() >= comment->sceneBoundingRect().right();
        };
        QVERIFY(commentReached());
        window->scriptModel()->undo();
        QVERIFY(comment->sceneBoundingRect().right() < width);
        window->scriptModel()->redo();
        QVERIFY(comment->sceneBoundingRect().right() > width);
        QVERIFY(commentReached());
    }

    // The scene size a file asks for is taken up to the largest canvas and no further; a file
    // asking for none, or for nonsense, gets the first size. Saved, the size taken is written.
    void storedSceneSizeIsBounded_data()
    {
        QTest::addColumn<QJsonValue>("width");
        QTest::addColumn<QJsonValue>("height");
        QTest::addColumn<QSizeF>("taken");
        const qreal most = kMostCanvasSide;
        QTest::newRow("the first size") << QJsonValue(10000) << QJsonValue(10000) << QSizeF(10000, 10000);
        QTest::newRow("the old largest") << QJsonValue(90000) << QJsonValue(90000) << QSizeF(90000, 90000);
        QTest::newRow("beyond the old largest") << QJsonValue(150000) << QJsonValue(400000) << QSizeF(150000, 400000);
        QTest::newRow("the largest") << QJsonValue(kMostCanvasSide) << QJsonValue(kMostCanvasSide)
                                     << QSizeF(most, most);
        QTest::newRow("the most an int holds") << QJsonValue(2147483647) << QJsonValue(2147483647)
                                               << QSizeF(most, most);
        QTest::newRow("one side enormous") << QJsonValue(20000) << QJsonValue(2000000000) << QSizeF(20000, most);
        QTest::newRow("no whole number") << QJsonValue(1e300) << QJsonValue(QStringLiteral("huge"))
                                         << QSizeF(10000, 10000);
        QTest::newRow("negative") << QJsonValue(-2000000000) << QJsonValue(-1) << QSizeF(10000, 10000);
    }
    void storedSceneSizeIsBounded()
    {
        QFETCH(QJsonValue, width);
        QFETCH(QJsonValue, height);
        QFETCH(QSizeF, taken);
        const QJsonObject stored{{"sceneSize", QJsonObject{{"w", width}, {"h", height}}}};
        window->openScript(writeProject("size.kvj", QJsonArray() << QJsonArray{40, 40, waits("a", 3)}, stored), false);
        QVERIFY2(user.errors.isEmpty(), qPrintable(user.errors.join('|') + user.details.join('|')));
        ScriptsPane *canvas = window->canvas();
        QCOMPARE(canvas->scene()->sceneRect(), QRectF(QPointF(0, 0), taken));
        const qreal scale = canvas->transform().m22();
        QVERIFY(canvas->verticalScrollBar()->maximum() <= taken.height() * scale);
        user.files << dir.filePath("size-saved.kvj");
        QCOMPARE(window->onSaveAsScriptView(), 0);
        ProjectFile saved;
        QVERIFY(!ProjectIO::open(dir.filePath("size-saved.kvj"), &saved));
        const QJsonObject size = saved.project.value("sceneSize").toObject();
        QCOMPARE(QSizeF(size.value("w").toInt(), size.value("h").toInt()), taken);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestLongStacks test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_longstacks.moc"
