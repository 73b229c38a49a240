// Long stacks on the canvas of the real main window, built on the program's own start-up: a
// stack dragged by mouse under the first block of another joins it while the script stays
// within the longest a script may hold and the nesting a project file holds, and beyond that
// lies free where it was let go and the canvas says why; the script so made saves and opens
// again, and undo takes the drop back.
#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "blocks/BlockJson.h"
#include "blocks/BlockMetrics.h"
#include "blocks/KVBlockBase.h"
#include "blocks/KVBlockShapeBase.h"
#include "common/Config.h"
#include "workspace/ScriptModel.h"
#include "workspace/ScriptsPane.h"
#include "tests/window/ScriptedQuestions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QStandardPaths>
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

void sendMouse(QWidget *viewport, QEvent::Type type, const QPoint &at, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    const QPoint global = viewport->mapToGlobal(at);
    QCursor::setPos(global);
    QMouseEvent e(type, QPointF(at), QPointF(at), QPointF(global), button, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &e);
    QApplication::processEvents();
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

    QString writeProject(const QString &name, const QJsonArray &scripts)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        file.write(QJsonDocument(QJsonObject{{"Version", "3"}, {"Scripts", scripts}}).toJson(QJsonDocument::Compact));
        return path;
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

    // Opens the two stacks side by side and drags the second one by mouse in under the first
    // one's first block (into its mouth when it has one).
    void dropUnderFirst(const QJsonArray &upper, const QJsonArray &lower)
    {
        const QString path =
            writeProject("two.kvj", QJsonArray{QJsonArray{40, 40, upper}, QJsonArray{600, 40, lower}});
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
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestLongStacks test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_longstacks.moc"
