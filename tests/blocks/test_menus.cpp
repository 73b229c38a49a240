/*
 * Drives the block editor's clipboard, in-scene menus, block context menus and colour drop-downs
 * through a real scene and view, with mouse and wheel events sent straight to the items. init and
 * cleanup surround each test row, rebuild the scene and reset the service hooks, so a test
 * installs just the hooks it needs. What a user choice leads to is read back through those hooks:
 * an argument edit, for example, lands in the shared edits list and is not applied to the block.
 * Menus delete themselves in a deferred way, so tests watch them with QPointer and flush pending
 * deletions before checking that they are gone.
 */
#include "blocks/BlockArgBase.h"
#include "blocks/BlockClipboard.h"
#include "blocks/BlockMenus.h"
#include "BlockTestUtil.h"
#include "blocks/Dropdown.h"
#include "blocks/DropdownItem.h"
#include "blocks/Menu.h"
#include "blocks/MenuItem.h"
#include "app/core/OpcodeMap.h"

#include <QClipboard>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QJsonArray>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QTextCodec>
#include <memory>

namespace {

// Clicks an item by sending it a press and then a release, with no hit test, so neither the
// position nor the items lying above it matter. The item must be in the given scene, because
// QGraphicsScene::sendEvent refuses items of another scene.
void release(QGraphicsScene *scene, QGraphicsItem *item)
{
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::LeftButton);
    scene->sendEvent(item, &press);
    QGraphicsSceneMouseEvent up(QEvent::GraphicsSceneMouseRelease);
    up.setButton(Qt::LeftButton);
    scene->sendEvent(item, &up);
}

// Runs pending deleteLater calls at once. A test body does not return to the event loop, so
// without this the objects would still exist when their QPointer is checked; the DeferredDelete
// type has to be named for sendPostedEvents to handle them here.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// One recorded call of the pushArgEdit hook. The field order matches the hook's parameters, new
// value before old, and init fills it by position; swapping the two strings would still compile.
struct ArgEdit {
    QString id;
    int index;
    QString newValue;
    QString oldValue;
};

} // namespace

// QtTest runs the private slots as tests, apart from init and cleanup, which run around each row,
// and the _data slots, which fill the table that QFETCH reads in the slot of the same name.
class TestMenus : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The reset comes first because it would wipe the hooks set further down.
        resetBlockServices();
        // The clipboard is shared by the whole process, so content left by an earlier test would
        // make hasData true before anything was copied.
        QGuiApplication::clipboard()->clear();
        // The scene rectangle has the size of the view and is fixed, so it does not grow with the
        // items that menus add.
        scene = std::make_unique<QGraphicsScene>(0, 0, 800, 600);
        view = std::make_unique<QGraphicsView>(scene.get());
        view->resize(800, 600);
        view->show();
        // The lambda reads the member when it is called, not now, so it follows the current view.
        fakeServices().canvasView = [this] { return view.get(); };
        edits.clear();
        // Records the edit and changes nothing, which lets tests check that a menu leaves the
        // slot's value alone.
        fakeServices().pushArgEdit = [this](const QString &id, int i, const QString &n, const QString &o) {
            edits.append({id, i, n, o});
        };
    }
    void cleanup()
    {
        // Open menus are dismissed while view and scene still exist, and their deferred deletions
        // are run before either goes.
        Menu::dismissAll(view.get());
        flushDeletes();
        // The view refers to the scene, so it is destroyed first.
        view.reset();
        scene.reset();
        // Drops the hooks, among them those that captured local variables of the finished test.
        resetBlockServices();
    }

    // Clipboard --------------------------------------------------------------------------
    void clipboardFormat()
    {
        QCOMPARE(BlockClipboard::projectMimeType(), QString("/project"));
        // The comparison covers the order of the codecs as well as the names.
        QCOMPARE(BlockClipboard::pasteCodecs(),
                 QStringList({"GB2312", "GBK", "CP936", "MS936", "windows-936", "GB18030", "UTF-8"}));
        const QString text = BlockClipboard::encode(QJsonObject{{"Version", "3"}});
        // A line break and four spaces before the key is what QJsonDocument's indented format
        // gives a top-level member; compact output would fail here.
        QVERIFY(text.contains("\n    \"Version\""));
    }
    void decodeCodePages_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("name");
        const QString json = QStringLiteral(R"({"programName":"积木"})");
        // The same JSON text is given in two encodings and must yield the same name, which shows
        // that decode finds the code page from the bytes alone.
        QTest::newRow("utf-8") << json.toUtf8() << true << "积木";
        QTest::newRow("gb2312") << QTextCodec::codecForName("GB2312")->fromUnicode(json) << true << "积木";
        QTest::newRow("not json") << QByteArray("{\"a\":") << false << "";
        // The high bytes are not valid UTF-8 and stand unquoted where a value belongs, so trying
        // further code pages must still end in failure.
        QTest::newRow("gb2312, not json") << QByteArray("{\"a\":\xb0\xa1}") << false << "";
    }
    void decodeCodePages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        QFETCH(QString, name);
        QJsonDocument doc;
        QCOMPARE(BlockClipboard::decode(bytes, &doc), ok);
        // The failing rows have no document to look into, so their name column stays unused.
        if (ok)
            QCOMPARE(doc.object().value("programName").toString(), name);
    }
    // Follows one round trip: copyBlock asks projectOfStack for the JSON of the stack and puts it
    // on the clipboard, then pasteBlocks decodes it and hands the object to pasteProject.
    void copyThenPaste()
    {
        std::unique_ptr<KVBlock> b(blockFromRow({"move %n", " ", "1", "tj_move"}));
        KVBlockBase *copied = nullptr;
        fakeServices().projectOfStack = [&](KVBlockBase *block) {
            copied = block;
            return QJsonObject{{"Version", "3"}, {"Scripts", QJsonArray() << QJsonArray{1, 2, QJsonArray()}}};
        };
        QJsonObject pasted;
        int pastes = 0;
        fakeServices().pasteProject = [&](const QJsonObject &o) {
            pasted = o;
            ++pastes;
            // Zero means the project was accepted, so the paste must end without a note;
            // pasteRefusals covers the other results.
            return 0;
        };
        QStringList notes;
        fakeServices().notify = [&](const QString &t) { notes << t; };
        // Holds only because init cleared the clipboard.
        QVERIFY(!BlockClipboard::hasData());
        BlockMenus::copyBlock(b.get());
        QCOMPARE(copied, b.get());
        QVERIFY(BlockClipboard::hasData());
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat("/project"));
        BlockMenus::pasteBlocks();
        QCOMPARE(pastes, 1);
        QCOMPARE(pasted.value("Version").toString(), QString("3"));
        QVERIFY(notes.isEmpty());
    }
    void pasteRefusals_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("note");
        // The 0 in this row is never returned: the text fails to decode, so pasteProject is not
        // reached and the note comes from the decoding step.
        QTest::newRow("not json") << QByteArray("{oops") << 0 << "拷贝模块失败";
        QTest::newRow("newer version") << QByteArray("{}") << 1 << "拷贝模块失败,版本不兼容";
        // Results 1 and 2 are separate refusals that share one message, while 3 has its own.
        QTest::newRow("edition") << QByteArray("{}") << 2 << "拷贝模块失败,版本不兼容";
        QTest::newRow("device") << QByteArray("{}") << 3 << "拷贝模块失败,设备不支持";
    }
    void pasteRefusals()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, result);
        QFETCH(QString, note);
        // setMimeData takes ownership of this object, so the test must not delete it.
        auto *data = new QMimeData;
        data->setData("/project", text);
        QGuiApplication::clipboard()->setMimeData(data);
        int pastes = 0;
        fakeServices().pasteProject = [&](const QJsonObject &) {
            ++pastes;
            return result;
        };
        QStringList notes;
        fakeServices().notify = [&](const QString &t) { notes << t; };
        BlockMenus::pasteBlocks();
        QCOMPARE(notes, QStringList({note}));
        // Unreadable text must not reach pasteProject at all; a readable but refused project
        // reaches it exactly once.
        QCOMPARE(pastes, result == 0 ? 0 : 1);
    }

    // In-scene menu ----------------------------------------------------------------------
    void choosingARowClosesTheMenu()
    {
        QStringList chosen;
        // The QPointer turns null when the menu is deleted, which is how the test tells "removed
        // from the scene" from "deleted".
        QPointer<Menu> menu = new Menu([&](const QString &v) { chosen << v; }, "test", QColor(160, 160, 160), 28);
        menu->addItem("One", "1");
        // With no value given, the row passes its text to the handler, hence "Two" in the check
        // below.
        menu->addItem("Two");
        menu->popup(view.get(), 10, 10);
        QCOMPARE(menu->scene(), scene.get());
        QCOMPARE(Menu::openMenus(view.get()).size(), 1);
        release(scene.get(), menu->rows.at(1));
        // The handler has returned on a live item; the menu is gone from the scene and
        // deleted only afterwards.
        QCOMPARE(chosen, QStringList({"Two"}));
        QVERIFY(menu);
        QVERIFY(!menu->scene());
        QVERIFY(Menu::openMenus(view.get()).isEmpty());
        flushDeletes();
        QVERIFY(!menu);
    }
    // A click on a row added with enabled set to false neither calls the handler nor closes the
    // menu. It is still open at the end, and cleanup dismisses it.
    void disabledRowDoesNothing()
    {
        int calls = 0;
        QPointer<Menu> menu = new Menu([&](const QString &) { ++calls; }, "test", Qt::gray, 28);
        menu->addItem("Off", "off", false);
        menu->popup(view.get(), 10, 10);
        release(scene.get(), menu->rows.first());
        QCOMPARE(calls, 0);
        QCOMPARE(menu->scene(), scene.get());
    }
    // A view shows one menu at a time: popping up the second closes the first, runs its
    // closeCallback once and leaves just the second in openMenus.
    void secondMenuClosesFirst()
    {
        int closed = 0;
        QPointer<Menu> first = new Menu({}, "a", Qt::gray, 28);
        first->addItem("x");
        first->closeCallback = [&] { ++closed; };
        first->popup(view.get(), 10, 10);
        QPointer<Menu> second = new Menu({}, "b", Qt::gray, 28);
        second->addItem("y");
        second->popup(view.get(), 20, 20);
        QCOMPARE(closed, 1);
        QVERIFY(!first->scene());
        QCOMPARE(Menu::openMenus(view.get()), QList<Menu *>({second.data()}));
    }
    // popup on a menu without rows does not enter the scene and schedules the menu's own deletion,
    // so the caller has nothing to free.
    void emptyMenuIsDisposed()
    {
        QPointer<Menu> menu = new Menu({}, "empty", Qt::gray, 28);
        menu->popup(view.get(), 10, 10);
        QVERIFY(!menu->scene());
        flushDeletes();
        QVERIFY(!menu);
    }
    // A position far outside the view is pulled back in. With the view 800 wide, the menu's right
    // edge must land at view x 800 - 18 = 782, mapped to scene coordinates.
    void placedInsideView()
    {
        auto *menu = new Menu({}, "edge", Qt::gray, 28);
        menu->addItem("row");
        menu->popup(view.get(), 5000, 5000);
        const QPointF br = view->mapToScene(view->width() - 18, view->height() - 28);
        QCOMPARE(menu->x() + menu->boundingRect().width(), br.x());
    }
    void wheelScrolls()
    {
        view->resize(400, 200); // room for 150 px of rows
        auto *menu = new Menu({}, "long", Qt::gray, 28);
        for (int i = 0; i < 20; ++i)
            menu->addItem(QString::number(i));
        menu->popup(view.get(), 0, 0);
        QVERIFY(menu->downArrow->isVisible());
        QVERIFY(!menu->upArrow->isVisible());
        QGraphicsSceneWheelEvent down(QEvent::GraphicsSceneWheel);
        // A delta of -120 is one wheel notch towards the user and moves the list by one row.
        down.setDelta(-120);
        scene->sendEvent(menu, &down);
        QCOMPARE(menu->firstVisibleRow, 1);
        QVERIFY(!menu->rows.first()->isVisible());
        QVERIFY(menu->upArrow->isVisible());
        // Forty more notches are twice the number of rows, so the scroll position has to stop at
        // the last row and not run past it.
        for (int i = 0; i < 40; ++i)
            scene->sendEvent(menu, &down);
        QVERIFY(menu->lastRowShown());
        QVERIFY(!menu->downArrow->isVisible());
    }

    // Block context menus ----------------------------------------------------------------
    void contextRows_data()
    {
        QTest::addColumn<QString>("opcode");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<bool>("subtask");
        QTest::addColumn<bool>("clipboard");
        QTest::addColumn<QStringList>("keys");
        // The order counts: these are the rows from top to bottom. With something on the
        // clipboard, k_paste goes in after k_copy.
        const QStringList all{"k_copy_paste", "k_copy", "k_delete", "k_add_comment"};
        QTest::newRow("command") << "tj_move" << " " << false << false << all;
        QTest::newRow("command, clipboard")
            << "tj_move" << " " << false << true
            << QStringList({"k_copy_paste", "k_copy", "k_paste", "k_delete", "k_add_comment"});
        // The block with opcode 0 can be neither copied nor deleted, so only the comment row is
        // left, plus paste when the clipboard has data.
        QTest::newRow("main hat") << OpcodeMap::nameOf(0) << "h" << false << false << QStringList({"k_add_comment"});
        QTest::newRow("main hat, clipboard")
            << OpcodeMap::nameOf(0) << "h" << false << true << QStringList({"k_paste", "k_add_comment"});
        QTest::newRow("procedure hat") << "procDef" << "p" << false << false
                                       << QStringList({"k_edit", "k_delete", "k_add_comment"});
        // A hat that the isSubtaskHat hook recognises may be deleted, unlike the main hat, but
        // still not copied.
        QTest::newRow("sub-task hat") << "tj_task" << "h" << true << false << QStringList({"k_delete", "k_add_comment"});
        // An empty shape stands for a click on the bare canvas: contextRows then passes a null
        // block.
        QTest::newRow("canvas") << "" << "" << false << false << QStringList({"k_add_comment"});
        QTest::newRow("canvas, clipboard") << "" << "" << false << true << QStringList({"k_paste", "k_add_comment"});
    }
    // Checks the keys twice, once from copyPasteKeys and once as the values of the rows that
    // buildMenu really shows, so the two cannot drift apart.
    void contextRows()
    {
        QFETCH(QString, opcode);
        QFETCH(QString, shape);
        QFETCH(bool, subtask);
        QFETCH(bool, clipboard);
        QFETCH(QStringList, keys);
        // The row lists text, shape letter, category and opcode, in the order of the catalogue
        // rows.
        std::unique_ptr<KVBlock> b(shape.isEmpty() ? nullptr : blockFromRow({"block", shape, "1", opcode}));
        fakeServices().isSubtaskHat = [&](KVBlockBase *x) { return subtask && x == b.get(); };
        fakeServices().clipboardHasData = [&](const QString &mime) { return clipboard && mime == "/project"; };
        // Passed by address because copyPasteKeys may replace the block with another one; for
        // these rows it must stay as it was, null included.
        KVBlockBase *subject = b.get();
        QCOMPARE(BlockMenus::copyPasteKeys(&subject), keys);
        QCOMPARE(subject, b.get());

        BlockMenus *m = BlockMenus::buildMenu(QPointF(30, 40), b.get(), nullptr, "copypaste", view.get());
        QVERIFY(m);
        const QList<Menu *> open = Menu::openMenus(view.get());
        QCOMPARE(open.size(), 1);
        QStringList values;
        for (MenuItem *row : open.first()->rows)
            values << row->value;
        QCOMPARE(values, keys);
    }
    // A click on the declaration, or on a parameter nested inside it, counts as a click on the
    // procedure hat: the keys are the hat's and subject is rewritten to point to it, one level up
    // for decl and two for param.
    void declarationStandsForItsHat()
    {
        std::unique_ptr<KVBlock> hat(blockFromRow({"define", "p", "1", "procDef"}));
        KVBlock *decl = blockFromRow({"jump", "o", "1", "proc_declaration"}, hat.get());
        KVBlock *param = blockFromRow({"h", "r", "1", "getParam"}, decl);
        for (KVBlockBase *b : {static_cast<KVBlockBase *>(decl), static_cast<KVBlockBase *>(param)}) {
            KVBlockBase *subject = b;
            QCOMPARE(BlockMenus::copyPasteKeys(&subject), QStringList({"k_edit", "k_delete", "k_add_comment"}));
            QCOMPARE(subject, hat.get());
        }
    }
    // For a "+" reporter buildMenu returns null and puts no menu in the scene, so callers have to
    // expect a null result.
    void operatorsOpenNothing()
    {
        std::unique_ptr<KVBlock> plus(blockFromRow({"%n + %n", "r", "3", "+"}));
        QVERIFY(!BlockMenus::buildMenu(QPointF(), plus.get(), nullptr, QString(), view.get()));
        QVERIFY(Menu::openMenus(view.get()).isEmpty());
    }
    // Deleting is an undoable step of the canvas, not a direct delete by the menu.
    void deleteGoesThroughTheCanvas()
    {
        KVBlock *b = blockFromRow({"move %n", " ", "1", "tj_move"});
        scene->addItem(b);
        KVBlockBase *requested = nullptr;
        fakeServices().deleteStack = [&](KVBlockBase *x) { requested = x; };
        BlockMenus *m = BlockMenus::buildMenu(QPointF(30, 40), b, nullptr, "copypaste", view.get());
        Menu *menu = Menu::openMenus(view.get()).first();
        MenuItem *row = nullptr;
        // The row is looked up by value because its index depends on the kind of block and on
        // whether the clipboard has data.
        for (MenuItem *r : menu->rows)
            if (r->value == "k_delete")
                row = r;
        QVERIFY(row);
        QPointer<KVBlock> alive(b);
        release(scene.get(), row);
        // Flushing before the checks also exposes a deletion that was merely scheduled, not just
        // an immediate one.
        flushDeletes();
        QCOMPARE(requested, b);
        QVERIFY(alive);
        QVERIFY(m);
        // The hook only noted the request, so the block is still there and the test removes it
        // itself.
        delete b;
    }
    // Choosing an option is followed from the menu to the recorded edit. The menu's x is cut to a
    // whole number: a slot at scene x 40.6 gives 31.6 and so a menu at 31.
    void dropDownChoiceWritesThroughUndo()
    {
        fakeServices().menuOptions = [](const QString &name, QStringList *options) {
            if (name != "port")
                return false;
            *options = QStringList({"A", "B", "C"});
            return true;
        };
        KVBlock *b = blockFromRow({"read %m.port", " ", "1", "tj_read"});
        scene->addItem(b);
        // This becomes the old value that the edit must report.
        b->setArgValue(0, QStringLiteral("A"));
        BlockArgBase *slot = b->argAt(0);
        QVERIFY(slot);
        QVERIFY(BlockMenus::buildMenu(QPointF(), b, slot, "port", view.get()));
        Menu *menu = Menu::openMenus(view.get()).first();
        QCOMPARE(menu->rows.size(), 3);
        // Opened under the slot, 9 px left of it, in the block's colour.
        QCOMPARE(menu->x(), qreal(int(slot->scenePos().x() - 9)));
        QCOMPARE(menu->color, testColor());
        // The click leads to the menu's deletion, so the raw pointer must not be used after the
        // flush; the guard can be.
        QPointer<Menu> guard(menu);
        release(scene.get(), menu->rows.at(2));
        QCOMPARE(edits.size(), 1);
        QCOMPARE(edits.first().id, b->id);
        QCOMPARE(edits.first().index, 0);
        QCOMPARE(edits.first().newValue, QString("C"));
        QCOMPARE(edits.first().oldValue, QString("A"));
        // The menu does not set the value itself: the pushed command does.
        QCOMPARE(slot->value.toString(), QString("A"));
        QVERIFY(!guard->scene());
        flushDeletes();
        QVERIFY(!guard);
        delete b;
    }
    // Changing the sound type also has to change the slot beside it, since "cat" is no entry of
    // the music list. The new companion value is the first option of the menu named like the
    // chosen type, here "piano", and both changes travel in one pushMediaEdit call.
    void mediaMenuSwitchesCompanion()
    {
        fakeServices().menuOptions = [](const QString &name, QStringList *options) {
            if (name == "soundType")
                *options = QStringList({"animal", "music"});
            else if (name == "music")
                *options = QStringList({"piano", "drum"});
            else
                return false;
            return true;
        };
        QStringList media;
        fakeServices().pushMediaEdit = [&](const QString &, const QString &oldV, const QString &oldC,
                                            const QString &menuC, const QString &newV, const QString &newC, int i) {
            // Stored in the order of the hook's parameters: old value, old companion, the
            // companion's menu name, new value, new companion, slot index.
            media = QStringList({oldV, oldC, menuC, newV, newC, QString::number(i)});
        };
        KVBlock *b = blockFromRow({"play %m.soundType %m.animal", " ", "1", "tj_play"});
        scene->addItem(b);
        b->setArgValue(0, QStringLiteral("animal"));
        b->setArgValue(1, QStringLiteral("cat"));
        QVERIFY(BlockMenus::buildMenu(QPointF(), b, b->argAt(0), "soundType", view.get()));
        Menu *menu = Menu::openMenus(view.get()).first();
        release(scene.get(), menu->rows.at(1));
        QCOMPARE(media, QStringList({"animal", "cat", "animal", "music", "piano", "0"}));
        delete b;
    }

    // Drop-down popups -------------------------------------------------------------------
    void colorPopupGrid()
    {
        fakeServices().menuOptions = [](const QString &name, QStringList *options) {
            if (name != "led_color")
                return false;
            *options = QStringList({"color_white", "color_yellow", "color_purple", "color_cyan",
                                    "color_red", "color_green", "color_blue", "color_black"});
            return true;
        };
        // Every name but one gives an invalid QColor, so the grid has to be laid out even for
        // colours that cannot be resolved.
        fakeServices().colorByName = [](const QString &n) { return n == "color_red" ? QColor(Qt::red) : QColor(); };
        ColorDropdown popup(nullptr, "led_color", QColor(128, 102, 249), 4);
        popup.build("led_color");
        QCOMPARE(popup.boundingRect(), QRectF(0, 0, 225, 115));
        QCOMPARE(popup.items.size(), 8);
        QCOMPARE(popup.items.value("color_red")->pos(), QPointF(5, 60));
        // An unknown list leaves no rows: the width still covers four columns and the height is
        // the margin alone.
        ColorDropdown empty(nullptr, "none", Qt::gray, 4);
        empty.build("none");
        QCOMPARE(empty.boundingRect(), QRectF(0, 0, 225, 5));
    }
    void colorPopupClick_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<int>("pushes");
        QTest::newRow("new value") << "color_red" << "color_blue" << 1;
        // Choosing the value the slot already has must not add an undo step.
        QTest::newRow("same value") << "color_red" << "color_red" << 0;
    }
    void colorPopupClick()
    {
        QFETCH(QString, start);
        QFETCH(QString, clicked);
        QFETCH(int, pushes);
        fakeServices().menuOptions = [](const QString &, QStringList *options) {
            *options = QStringList({"color_red", "color_blue"});
            return true;
        };
        KVBlock *b = blockFromRow({"light %n", " ", "1", "tj_light"});
        scene->addItem(b);
        BlockArgBase *slot = b->argAt(0);
        // Written straight into the field, so setting the start value cannot itself add an edit.
        slot->value = start;
        auto *popup = new ColorDropdown(slot, "led_color", QColor(128, 102, 249), 4);
        // The popup has to be in the scene before its items can receive the events that release
        // sends.
        scene->addItem(popup);
        popup->build("led_color");
        popup->showFor(slot);
        // showFor is expected to bring in the colour of the slot's block and to mark the item that
        // matches the slot's value.
        QCOMPARE(popup->colour, testColor());
        QVERIFY(popup->items.value(start)->current);
        release(scene.get(), popup->items.value(clicked));
        QCOMPARE(edits.size(), pushes);
        if (pushes) {
            QCOMPARE(edits.first().newValue, clicked);
            QCOMPARE(edits.first().oldValue, start);
            QCOMPARE(edits.first().index, 0);
        }
        // Closing and marking the clicked item happen in both rows, even when no edit is pushed.
        QVERIFY(!popup->isVisible());
        QVERIFY(popup->items.value(clicked)->current);
        // The popup outlives its slot without acting on it.
        delete b;
        // Shown again by hand, because the first click hid it. The count must then stay as it was,
        // since there is no slot left to edit.
        popup->show();
        release(scene.get(), popup->items.value("color_red"));
        QCOMPARE(edits.size(), pushes);
        // Deleting the block did not take the popup along, so it is freed separately.
        delete popup;
    }

private:
    // Declared before the view: members are destroyed in reverse order, so the view goes before
    // the scene it shows even without cleanup.
    std::unique_ptr<QGraphicsScene> scene;
    std::unique_ptr<QGraphicsView> view;
    // Filled by the hook that init installs and emptied there before each row.
    QList<ArgEdit> edits;
};

// Gives the runner a plain QObject, as the class is not declared in a header. The object has no
// parent, so the caller is responsible for it.
QObject *makeMenusTest() { return new TestMenus; }
#include "test_menus.moc"
