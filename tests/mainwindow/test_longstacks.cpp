// Long stacks on the canvas of the real main window, built on the program's own start-up: a
// stack dragged by mouse under the first block of another joins it while the script stays
// within the longest a script may hold, and beyond that lies free where it was let go and the
// canvas says why; the script so made saves and opens again, and undo takes the drop back.
#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "blocks/BlockJson.h"
#include "blocks/KVBlockBase.h"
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

    // Opens the long and the short stack side by side and drags the short one by mouse in
    // under the long one's first block.
    void dropShortUnderLong(int longer, int shorter)
    {
        const QString path = writeProject("two.kvj", QJsonArray{QJsonArray{40, 40, waits("a", longer)},
                                                              QJsonArray{600, 40, waits("b", shorter)}});
        window->openScript(path, false);
        QVERIFY2(user.errors.isEmpty(), qPrintable(user.errors.join('|') + user.details.join('|')));
        ScriptsPane *canvas = window->canvas();
        KVBlockBase *first = KVBlockBase::findBlock(QStringLiteral("a0"));
        KVBlockBase *shortTop = KVBlockBase::findBlock(QStringLiteral("b0"));
        QVERIFY(first && shortTop);
        canvas->ensureVisible(first, 50, 50);
        QApplication::processEvents();
        const QPoint under = canvas->mapFromScene(first->sceneBoundingRect().bottomLeft() + QPointF(6, 3));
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
        dropShortUnderLong(longer, shorter);
        ScriptsPane *canvas = window->canvas();
        KVBlockBase *first = KVBlockBase::findBlock(QStringLiteral("a0"));
        KVBlockBase *shortTop = KVBlockBase::findBlock(QStringLiteral("b0"));
        // In the interface language the start-up chose.
        const QString refusal = QCoreApplication::translate("ProjectIO", "不能接在这里：一个脚本中上下相接的积木最多 %1 个")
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

    // A drop that joined is one step back: undo frees the short stack again, redo joins it.
    void joinedDropUndoes()
    {
        const int longer = BlockJson::kMaxDepth - 3;
        dropShortUnderLong(longer, 3);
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
