// Block menus as the program wires them: the start-up helper, the main window's real canvas
// and real blocks, driven by mouse clicks on the canvas viewport. Nothing here stands in for
// the services that the menus reach.
#include "app/core/ClipBoard.h"
#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "blocks/BlockArgBase.h"
#include "blocks/BlockClipboard.h"
#include "blocks/Dropdown.h"
#include "blocks/DropdownItem.h"
#include "blocks/KVBlock.h"
#include "blocks/Menu.h"
#include "blocks/MenuItem.h"
#include "blocks/QGraphicsLabel.h"
#include "catalogue/BlockCatalogue.h"
#include "editors/CodeEditor.h"
#include "workspace/BrikkaComment.h"
#include "workspace/ScriptsPane.h"
#include "common/widgets/NotificationWidget.h"
#include "tests/window/ScriptedQuestions.h"

#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLabel>
#include <QMimeData>
#include <QStandardPaths>
#include <QUndoStack>
#include <QTest>
#include <memory>

namespace {
KVBlockBase *makeBlock(const QString &opcode)
{
    const QStringList row = BlockCatalogue::findRow(opcode);
    if (row.size() < 4)
        return nullptr;
    return KVBlock::create(row.at(0), row.at(1), BlockCatalogue::categoryColor(row.at(2)), opcode, row.mid(4));
}
} // namespace

class TestWiredMenus : public QObject
{
    Q_OBJECT
private:
    ScriptedQuestions user;
    std::unique_ptr<MainWindow> window;

    ScriptsPane *canvas() const { return window->canvas(); }
    QWidget *viewport() const { return canvas()->viewport(); }

    void click(const QPointF &scenePoint, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint at = canvas()->mapFromScene(scenePoint);
        QCursor::setPos(viewport()->mapToGlobal(at));
        QTest::mousePress(viewport(), button, Qt::NoModifier, at);
        QTest::mouseRelease(viewport(), button, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    }
    void click(QGraphicsItem *item, Qt::MouseButton button = Qt::LeftButton)
    {
        click(item->sceneBoundingRect().center(), button);
    }

    // The one open in-scene menu of the canvas, or null.
    Menu *openMenu() const
    {
        const QList<Menu *> menus = Menu::openMenus(canvas());
        return menus.size() == 1 ? menus.first() : nullptr;
    }
    static QStringList rowValues(const Menu *menu)
    {
        QStringList out;
        for (const MenuItem *row : menu->rows)
            out << row->value;
        return out;
    }
    static MenuItem *row(const Menu *menu, const QString &value)
    {
        for (MenuItem *r : menu->rows)
            if (r->value == value)
                return r;
        return nullptr;
    }

    // A block of the catalogue hung below the main hat, so that its code is generated.
    KVBlockBase *hangBelowMainHat(const QString &opcode)
    {
        KVBlockBase *block = makeBlock(opcode);
        if (block)
            canvas()->mainHat()->appendBlock(block);
        return block;
    }
    QString code() const { return window->preview()->text(); }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        Config::load();
        startBlockMode();
        startBlockModel();
    }

    void init()
    {
        QGuiApplication::clipboard()->clear();
        window.reset(new MainWindow);
        window->resize(1200, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The edits of the test before are not worth keeping.
        window->setQuestions(&user);
        window->newFile();
        canvas()->mainHat()->setPos(canvas()->mapToScene(QPoint(80, 40)));
        window->showCodeView(1);
        QTest::qWait(10);
    }

    void cleanup()
    {
        Menu::dismissAll(canvas());
        window.reset();
    }

    // A drop-down entry chosen with the mouse is applied to the block, as one undo step, and
    // the code follows.
    void dropDownChoiceApplies_data()
    {
        QTest::addColumn<QString>("opcode");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("companion");       // the slot that follows a media choice, or -1
        QTest::addColumn<QString>("companionValue");
        QTest::addColumn<QString>("codeAfter");   // a piece of the generated code after the choice
        QTest::newRow("direction") << "action_move" << 2 << "k_direction_down" << -1 << "" << "move_backward";
        QTest::newRow("port") << "action_light_shutoff_pro" << 0 << "5" << -1 << "" << "5";
        QTest::newRow("sound type") << "actionSound" << 0 << "k_animal_pro" << 1 << "k_duck" << "";
    }
    void dropDownChoiceApplies()
    {
        QFETCH(QString, opcode);
        QFETCH(int, slot);
        QFETCH(QString, choice);
        QFETCH(int, companion);
        QFETCH(QString, companionValue);
        QFETCH(QString, codeAfter);
        KVBlockBase *block = hangBelowMainHat(opcode);
        QVERIFY(block);
        window->onGenerateCode(0);
        QTest::qWait(150);
        const QString before = code();
        QVERIFY(!before.isEmpty());
        const int steps = canvas()->undoStack()->count();
        BlockArgBase *arg = block->argAt(slot);
        QVERIFY(arg);
        QVERIFY(arg->value.toString() != choice);

        click(arg);
        Menu *menu = openMenu();
        QVERIFY2(menu, "the slot's drop-down did not open");
        MenuItem *entry = row(menu, choice);
        QVERIFY2(entry, qPrintable(rowValues(menu).join(',')));
        click(entry);

        QCOMPARE(block->argAt(slot)->value.toString(), choice);
        if (companion >= 0) {
            QCOMPARE(block->argAt(companion)->menuName, choice);
            QCOMPARE(block->argAt(companion)->value.toString(), companionValue);
        }
        QCOMPARE(canvas()->undoStack()->count(), steps + 1);
        // The preview may first show a regeneration that was already due; wait for the choice.
        if (!codeAfter.isEmpty())
            QTRY_VERIFY2(code().contains(codeAfter), qPrintable(code()));
        else
            QTRY_VERIFY(code() != before);
        canvas()->undoStack()->undo();
        QVERIFY(block->argAt(slot)->value.toString() != choice);
    }

    // A colour chosen in the LED colour drop-down is applied as one argument edit, which
    // undo takes back, and the code follows.
    void ledColourChoiceApplies()
    {
        KVBlockBase *block = hangBelowMainHat(QStringLiteral("looks_set_led_light_color_r4"));
        QVERIFY(block);
        window->onGenerateCode(0);
        QTest::qWait(150);
        const QString before = code();
        const int steps = canvas()->undoStack()->count();
        BlockArgBase *arg = block->argAt(1);
        QVERIFY(arg);
        QCOMPARE(arg->value.toString(), QStringLiteral("color_white"));

        click(arg);
        Dropdown *colours = Dropdown::cache().value(QStringLiteral("led_color"));
        QVERIFY2(colours && colours->isVisible(), "the colour drop-down did not open");
        DropdownItem *red = colours->items.value(QStringLiteral("color_red"));
        QVERIFY(red);
        click(red);

        QCOMPARE(block->argAt(1)->value.toString(), QStringLiteral("color_red"));
        QVERIFY(!colours->isVisible());
        QCOMPARE(canvas()->undoStack()->count(), steps + 1);
        QCOMPARE(canvas()->undoStack()->command(steps)->text(), QStringLiteral("blockarg_edit"));
        QTRY_VERIFY(code() != before);
        canvas()->undoStack()->undo();
        QCOMPARE(block->argAt(1)->value.toString(), QStringLiteral("color_white"));
    }

    // "添加注释" from a block's context menu attaches a new comment to it, as one undo step.
    void addCommentFromBlockMenu()
    {
        KVBlockBase *block = hangBelowMainHat(QStringLiteral("action_move"));
        QVERIFY(block);
        const int comments = canvas()->comments().size();
        const int steps = canvas()->undoStack()->count();
        click(block->sceneBoundingRect().topLeft() + QPointF(6, 6), Qt::RightButton);
        Menu *menu = openMenu();
        QVERIFY(menu);
        QCOMPARE(menu->name, QStringLiteral("copypaste"));
        MenuItem *add = row(menu, QStringLiteral("k_add_comment"));
        QVERIFY(add);
        QCOMPARE(add->label->text(), QStringLiteral("添加注释"));
        click(add);

        QCOMPARE(canvas()->undoStack()->count(), steps + 1);
        QList<BrikkaComment *> attached;
        for (QGraphicsItem *child : block->childItems())
            if (BrikkaComment *c = BrikkaComment::asComment(child))
                attached << c;
        QCOMPARE(attached.size(), 1);
        QCOMPARE(attached.first()->attachedBlock.data(), block);
        Q_UNUSED(comments)
    }

    // A sub-task hat cannot be copied: its menu offers delete and comment, no copy rows.
    void subtaskHatOffersNoCopyRows()
    {
        KVBlockBase *hat = makeBlock(QStringLiteral("sub_task_1"));
        if (!hat)
            QSKIP("no sub-task hat row");
        canvas()->addStackWithUndo(hat, canvas()->mapToScene(QPoint(500, 200)).toPoint());
        click(hat->sceneBoundingRect().topLeft() + QPointF(8, 8), Qt::RightButton);
        Menu *menu = openMenu();
        QVERIFY(menu);
        QCOMPARE(rowValues(menu), QStringList({"k_delete", "k_add_comment"}));
    }

    // A copy is a document of its own: the current controller, no program name and no scene
    // size, whatever the open project's name and scene are; it reaches the desktop clipboard
    // under the block type, where another instance of the program reads it.
    void copiedDocumentCarriesNoProjectName()
    {
        canvas()->setProgramName(QStringLiteral("robot"));
        KVBlockBase *block = hangBelowMainHat(QStringLiteral("action_move"));
        click(block->sceneBoundingRect().topLeft() + QPointF(6, 6), Qt::RightButton);
        QVERIFY(openMenu());
        click(row(openMenu(), QStringLiteral("k_copy")));
        QVERIFY(ClipBoard::instance()->hasData(QStringLiteral("/project")));
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data && data->hasFormat(QStringLiteral("/project")));
        const QJsonObject project = QJsonDocument::fromJson(data->data(QStringLiteral("/project"))).object();
        QCOMPARE(project.value("programName").toString(QStringLiteral("missing")), QString());
        QCOMPARE(project.value("sceneSize").toObject(), (QJsonObject{{"w", -1}, {"h", -1}}));
        QCOMPARE(project.value("Controller").toString(), CommonHelper::controllerName(CommonHelper::instance()->type));
        QCOMPARE(project.value("Scripts").toArray().size(), 1);
        QCOMPARE(ClipBoard::instance()->data(QStringLiteral("/project")),
                 QString::fromUtf8(data->data(QStringLiteral("/project"))));
    }

    // A paste the project reader refuses adds nothing and says why in a notice.
    void refusedPasteShowsNotice_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("notice");
        QTest::newRow("controller") << "Controller" << QJsonValue("no such model") << "拷贝模块失败,设备不支持";
        QTest::newRow("newer version") << "Version" << QJsonValue("9") << "拷贝模块失败,版本不兼容";
    }
    void refusedPasteShowsNotice()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(QString, notice);
        // Copy a real stack with the block menu, then spoil one field of the clipboard text.
        KVBlockBase *block = hangBelowMainHat(QStringLiteral("action_move"));
        click(block->sceneBoundingRect().topLeft() + QPointF(6, 6), Qt::RightButton);
        QVERIFY(openMenu());
        click(row(openMenu(), QStringLiteral("k_copy")));
        QVERIFY(BlockClipboard::hasData());
        QJsonObject project = QJsonDocument::fromJson(BlockClipboard::bytes()).object();
        QVERIFY2(project.contains(key), qPrintable(QStringList(project.keys()).join(',')));
        project.insert(key, value);
        auto *data = new QMimeData;
        data->setData(BlockClipboard::projectMimeType(), QJsonDocument(project).toJson());
        QGuiApplication::clipboard()->setMimeData(data);

        const int scripts = canvas()->scripts().size();
        const int steps = canvas()->undoStack()->count();
        click(canvas()->mapToScene(QPoint(700, 500)), Qt::RightButton);
        Menu *menu = openMenu();
        QVERIFY(menu);
        QVERIFY(row(menu, QStringLiteral("k_paste")));
        click(row(menu, QStringLiteral("k_paste")));

        QCOMPARE(canvas()->scripts().size(), scripts);
        QCOMPARE(canvas()->undoStack()->count(), steps);
        NotificationWidget *toast = NotificationWidget::current();
        QVERIFY2(toast, "no notice shown");
        QCOMPARE(toast->noticeLabel()->text(), notice);
    }
};

QTEST_MAIN(TestWiredMenus)
#include "test_wiredmenus.moc"
