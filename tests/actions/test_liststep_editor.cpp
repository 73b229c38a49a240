// The list-and-step editor as the user drives it: the page list, the step tiles and their
// layout, drags from the servo palette with real mouse events, the context menu, the page a
// write-back goes to, and the modified flag.
#include "actions/ActionEditor.h"
#include "actions/ActionItemDelegate.h"
#include "actions/ActionList.h"
#include "actions/ActionModel.h"
#include "actions/MainWidget.h"
#include "actions/ServePalette.h"
#include "actions/ServeView.h"
#include "actions/StepMessageView.h"
#include "actions/StepView.h"
#include "app/core/TRText.h"
#include "tests/window/ModalDriver.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace actions;

namespace {
QString trText(const char *key)
{
    return TRText::instance()->text(QString::fromLatin1(key));
}

ActionModel::Serve_t serve(int id, double value)
{
    ActionModel::Serve_t s;
    s.Id = id;
    s.Value = value;
    s.enabled = true;
    return s;
}

ActionModel::ActionStep_t stepOf(const QList<int> &ids, int duration = 500, int wait = 0)
{
    ActionModel::ActionStep_t step;
    step.duration = duration;
    step.waittime = wait;
    for (int id : ids)
        step.serves.append(serve(id, 0));
    return step;
}

QList<int> idsOf(const StepView *tile)
{
    QList<int> ids;
    for (ServeView *s : tile->serveViews())
        ids << s->serve().Id;
    return ids;
}

QList<int> range(int first, int last)
{
    QList<int> out;
    for (int i = first; i <= last; ++i)
        out << i;
    return out;
}

// The action file of the pages: each page a list of steps, each step its servo ids.
QByteArray actionFile(const QList<QList<ActionModel::ActionStep_t>> &pages)
{
    ActionModel model;
    for (int p = 0; p < pages.size(); ++p) {
        ActionModel::ActionPage_t page;
        page.name = QStringLiteral("page%1").arg(p + 1);
        page.repeattimes = 1;
        page.rate = 100;
        page.steps = pages.at(p);
        model.pages.append(page);
    }
    QByteArray out;
    model.save(out);
    return out;
}
} // namespace

class TestListStepEditor : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<MainWidget> window;

    ActionEditor *editor() const { return window->stepEditor(); }
    QWindow *handle() const { return window->windowHandle(); }
    QPoint inWindow(QWidget *w, const QPoint &p) const { return w->mapTo(window.get(), p); }

    // Layout runs from posted events.
    void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // A press on the palette servo, moves in steps to the target point and the release there,
    // through the window as the platform would send them.
    void dragServe(int id, QWidget *target, const QPoint &targetPoint, bool release = true)
    {
        ServeView *source = editor()->palette()->serveViews().at(id - 1);
        const QPoint from = inWindow(source, source->rect().center());
        const QPoint to = inWindow(target, targetPoint);
        QTest::mousePress(handle(), Qt::LeftButton, Qt::NoModifier, from);
        // The drag starts on the servo: the first move is a small one, as a hand makes it.
        QTest::mouseMove(handle(), from + QPoint(2, -2));
        for (int i = 1; i <= 8; ++i) {
            QTest::mouseMove(handle(), from + (to - from) * i / 8);
            settle();
        }
        if (release)
            QTest::mouseRelease(handle(), Qt::LeftButton, Qt::NoModifier, to);
        settle();
    }

    void clickAt(QWidget *w, const QPoint &p, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(handle(), button, Qt::NoModifier, inWindow(w, p));
        QTest::mouseRelease(handle(), button, Qt::NoModifier, inWindow(w, p));
        settle();
    }

    // Opens the step editor's context menu at the point and picks the action with the text.
    bool pickFromMenu(QWidget *w, const QPoint &p, const QString &text, QStringList *visible = nullptr)
    {
        bool picked = false;
        QTimer::singleShot(50, this, [&] {
            QMenu *menu = editor()->menu();
            if (visible)
                for (QAction *a : menu->actions())
                    if (a->isVisible())
                        *visible << a->text();
            for (QAction *a : menu->actions())
                if (a->isVisible() && a->text() == text) {
                    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(a).center());
                    picked = true;
                    return;
                }
            menu->close();
        });
        QWidget *viewport = editor()->scrollArea()->viewport();
        const QPoint at = w == viewport ? p : w->mapTo(viewport, p);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &event);
        settle();
        return picked;
    }

    void commit()
    {
        QByteArray out;
        window->saveActions(out);
    }

    void loadPages(const QList<QList<ActionModel::ActionStep_t>> &pages)
    {
        window->loadActions(actionFile(pages));
        settle();
    }

private slots:
    void init()
    {
        window.reset(new MainWidget);
        window->resize(1600, 900);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        settle();
    }

    void cleanup()
    {
        window.reset();
        StepMessageView::destroyInstance();
    }

    void freshWindowHoldsOnePage()
    {
        ActionModel *model = window->model();
        QCOMPARE(model->pages.size(), 1);
        QCOMPARE(model->pages.first().name, trText("k_action") + QStringLiteral("1"));
        QCOMPARE(window->actionList()->currentRow(), 0);
        QCOMPARE(editor()->currentPage(), 0);
        QVERIFY(editor()->steps().isEmpty());
        QVERIFY(!window->isModified());
        QCOMPARE(window->toolBar()->height(), 40);
        const QStringList names{"actionToolBar_link", "actionToolBar_unlink", "actionToolBar_record",
                                "actionToolBar_play"};
        for (const QString &name : names) {
            auto *button = window->toolBar()->findChild<QPushButton *>(name);
            QVERIFY2(button, qPrintable(name));
            QCOMPARE(button->isEnabled(), name == "actionToolBar_link");
        }
    }

    // Row texts and the place of the name editor.
    void listRows()
    {
        for (int i = 0; i < 11; ++i)
            window->actionList()->appendPage();
        QCOMPARE(ActionItemDelegate::rowText(0, window->model()->pages.at(0).name),
                 QStringLiteral("01    ") + trText("k_action") + QStringLiteral("1"));
        QCOMPARE(ActionItemDelegate::rowText(11, window->model()->pages.at(11).name),
                 QStringLiteral("12    ") + trText("k_action") + QStringLiteral("12"));

        // "New" on a list of twelve pages: page 13 at the end, current, its name editor open
        // 35 pixels after where the row's text begins.
        QAbstractItemView *view = window->actionList()->listView();
        QTest::mouseClick(window->actionList()->newButton(), Qt::LeftButton);
        settle();
        QCOMPARE(window->model()->pages.size(), 13);
        QCOMPARE(window->model()->pages.last().name, trText("k_action") + QStringLiteral("13"));
        QCOMPARE(window->actionList()->currentRow(), 12);
        QCOMPARE(editor()->currentPage(), 12);
        auto *nameEditor = view->viewport()->findChild<QLineEdit *>();
        QVERIFY(nameEditor && nameEditor->isVisible());
        QVERIFY(nameEditor->x() >= view->visualRect(view->currentIndex()).left() + 35);
        QTest::keyClick(nameEditor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(nameEditor, QStringLiteral("wave"));
        QTest::keyClick(nameEditor, Qt::Key_Return);
        settle();
        QCOMPARE(window->model()->pages.last().name, QStringLiteral("wave"));
        QVERIFY(window->isModified());
    }

    // Tiles of 10 and 11 servos after one that leaves x = 540: the 11 wraps, the 10 stays, also
    // while it shows the insertion marker.
    void tilesWrap_data()
    {
        QTest::addColumn<int>("servos");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("ten servos stay") << 10 << false << false;
        QTest::newRow("ten servos and the marker stay") << 10 << true << false;
        QTest::newRow("eleven servos wrap") << 11 << false << true;
    }
    void tilesWrap()
    {
        QFETCH(int, servos);
        QFETCH(bool, offered);
        QFETCH(bool, wraps);
        loadPages({{stepOf(range(1, 5)), stepOf(range(1, servos))}});
        QCOMPARE(editor()->steps().size(), 2);
        StepView *first = editor()->steps().at(0);
        StepView *second = editor()->steps().at(1);
        QCOMPARE(first->geometry(), QRect(20, 20, 500, 160));
        if (offered) {
            // Servo 12 dragged over the ten-servo tile and held there.
            dragServe(12, second, QPoint(30, 80), false);
            QVERIFY(second->hasInsertPoint());
            QCOMPARE(second->sizeHint().width(), 20 + 11 * 96);
        }
        QCOMPARE(second->width(), 20 + (servos + (offered ? 1 : 0)) * 96);
        QCOMPARE(second->pos(), wraps ? QPoint(20, 200) : QPoint(540, 20));
        QCOMPARE(editor()->rows().size(), wraps ? 2 : 1);
        QCOMPARE(editor()->container()->size(), QSize(1652, wraps ? 380 : 200));
        if (offered)
            QTest::mouseRelease(handle(), Qt::LeftButton, Qt::NoModifier, inWindow(second, QPoint(30, 80)));
    }

    // Dropping a servo on a step puts it in id order; one the step holds is refused with the
    // message, and nothing changes.
    void dropOnStep()
    {
        loadPages({{stepOf({1, 5})}});
        StepView *tile = editor()->steps().first();
        QSignalSpy changed(window.get(), &EditorBase::dataChanged);
        dragServe(3, tile, QPoint(30, 80));
        QCOMPARE(idsOf(tile), (QList<int>{1, 3, 5}));
        QVERIFY(!tile->hasInsertPoint());
        QCOMPARE(changed.count(), 1);
        QVERIFY(window->isModified());

        dragServe(5, tile, QPoint(30, 80), false);
        StepMessageView *message = StepMessageView::existing();
        QVERIFY(message && message->isVisible());
        QCOMPARE(message->parentWidget(), tile);
        QCOMPARE(message->text(), trText("k_serve") + QStringLiteral(" 5 ") + trText("k_existed"));
        QTest::mouseRelease(handle(), Qt::LeftButton, Qt::NoModifier, inWindow(tile, QPoint(30, 80)));
        settle();
        QCOMPARE(idsOf(tile), (QList<int>{1, 3, 5}));
        QCOMPARE(changed.count(), 1);
        // The message goes after two seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!message->isVisible(), 4000);

        QByteArray saved;
        window->saveActions(saved);
        ActionModel reread;
        QVERIFY(reread.load(saved));
        QCOMPARE(reread.pages.first().steps.first().serves.size(), 3);
        QCOMPARE(reread.pages.first().steps.first().serves.at(1).Id, 3);
    }

    // Past the last step the placeholder appears numbered n + 1; a release inside it makes the
    // step, a release elsewhere adds nothing.
    void dropPastTheLastStep_data()
    {
        QTest::addColumn<bool>("inside");
        QTest::newRow("released on the placeholder") << true;
        QTest::newRow("released outside it") << false;
    }
    void dropPastTheLastStep()
    {
        QFETCH(bool, inside);
        loadPages({{stepOf({1}), stepOf({2})}});
        StepView *last = editor()->steps().last();
        // Right of the last tile, on its level.
        dragServe(7, last, QPoint(last->width() + 60, 80), false);
        StepView *placeholder = editor()->newStepPlaceholder();
        QVERIFY(placeholder->isVisible());
        QCOMPARE(editor()->steps().size(), 3);
        QCOMPARE(editor()->steps().last(), placeholder);
        QCOMPARE(placeholder->number(), 3);
        QVERIFY(placeholder->hasInsertPoint());

        const QPoint releaseAt = inside ? inWindow(placeholder, QPoint(40, 80))
                                        : inWindow(editor()->palette(), QPoint(5, 5));
        if (!inside)
            QTest::mouseMove(handle(), inWindow(placeholder, QPoint(40, 80)));
        QTest::mouseRelease(handle(), Qt::LeftButton, Qt::NoModifier, releaseAt);
        settle();
        QVERIFY(!placeholder->isVisible());
        QVERIFY(!editor()->steps().contains(placeholder));
        QCOMPARE(editor()->steps().size(), inside ? 3 : 2);
        if (inside) {
            StepView *made = editor()->steps().last();
            QCOMPARE(made->number(), 3);
            QCOMPARE(idsOf(made), QList<int>{7});
            QCOMPARE(made->duration(), 500);
            QCOMPARE(editor()->currentStep(), made);
        }
        commit();
        QCOMPARE(window->model()->pages.first().steps.size(), inside ? 3 : 2);
    }

    // A double click on a palette servo adds it to the highlighted step.
    void doubleClickAddsToHighlightedStep()
    {
        loadPages({{stepOf({2}), stepOf({4})}});
        StepView *first = editor()->steps().first();
        clickAt(first, QPoint(8, 150));
        QCOMPARE(editor()->currentStep(), first);
        QSignalSpy changed(window.get(), &EditorBase::dataChanged);
        ServeView *palette9 = editor()->palette()->serveViews().at(8);
        QTest::mouseDClick(handle(), Qt::LeftButton, Qt::NoModifier, inWindow(palette9, palette9->rect().center()));
        settle();
        QCOMPARE(idsOf(first), (QList<int>{2, 9}));
        // A change like any other: the project must ask to be saved.
        QVERIFY(changed.count() >= 1);
        QVERIFY(window->isModified());
        ServeView *palette2 = editor()->palette()->serveViews().at(1);
        QTest::mouseDClick(handle(), Qt::LeftButton, Qt::NoModifier, inWindow(palette2, palette2->rect().center()));
        settle();
        QCOMPARE(idsOf(first), (QList<int>{2, 9}));
        QVERIFY(StepMessageView::existing()->isVisible());
    }

    // The context menu: what it offers where, and what its actions do.
    void contextMenu()
    {
        loadPages({{stepOf({1}), stepOf({2, 3}), stepOf({4})}});
        QList<StepView *> tiles = editor()->steps();
        QStringList offered;

        // On a step's only servo: delete servo; the step goes and the rest renumber.
        ServeView *only = tiles.at(0)->serveViews().first();
        QVERIFY(pickFromMenu(only, only->rect().center(), trText("k_del_serve"), &offered));
        QCOMPARE(offered, (QStringList{trText("k_del_serve"), trText("k_insert"), trText("k_copy")}));
        tiles = editor()->steps();
        QCOMPARE(tiles.size(), 2);
        QCOMPARE(tiles.at(0)->number(), 1);
        QCOMPARE(idsOf(tiles.at(0)), (QList<int>{2, 3}));

        // On a step outside its servos: delete step, insert, copy; copy, then paste is offered.
        offered.clear();
        QVERIFY(pickFromMenu(tiles.at(0), QPoint(8, 150), trText("k_copy"), &offered));
        QCOMPARE(offered, (QStringList{trText("k_delete"), trText("k_insert"), trText("k_copy")}));
        offered.clear();
        QVERIFY(pickFromMenu(tiles.at(1), QPoint(8, 150), trText("k_paste"), &offered));
        QCOMPARE(offered, (QStringList{trText("k_delete"), trText("k_insert"), trText("k_copy"), trText("k_paste")}));
        tiles = editor()->steps();
        QCOMPARE(tiles.size(), 3);
        QCOMPARE(idsOf(tiles.at(1)), (QList<int>{2, 3}));
        QCOMPARE(idsOf(tiles.at(2)), QList<int>{4});

        // Insert in front of the step under the pointer: 500 ms, servo 1 at 0.
        QVERIFY(pickFromMenu(tiles.at(0), QPoint(8, 150), trText("k_insert")));
        tiles = editor()->steps();
        QCOMPARE(tiles.size(), 4);
        QCOMPARE(idsOf(tiles.at(0)), QList<int>{1});
        QCOMPARE(tiles.at(0)->duration(), 500);
        QCOMPARE(tiles.at(0)->serveViews().first()->serve().Value, 0.0);
        for (int i = 0; i < tiles.size(); ++i)
            QCOMPARE(tiles.at(i)->number(), i + 1);

        // Delete step.
        QVERIFY(pickFromMenu(tiles.at(3), QPoint(8, 150), trText("k_delete")));
        QCOMPARE(editor()->steps().size(), 3);
        commit();
        QCOMPARE(window->model()->pages.first().steps.size(), 3);
    }

    // Turning a dial with the mouse: straight up is 0, to the right 90, left negative,
    // below clamped; the step reports it.
    void dialAngles_data()
    {
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<int>("angle");
        QTest::newRow("above the centre") << QPoint(0, -20) << 0;
        QTest::newRow("right of the centre") << QPoint(25, 0) << 90;
        QTest::newRow("left of the centre") << QPoint(-25, 0) << -90;
        QTest::newRow("below right, clamped") << QPoint(2, 60) << 150;
        QTest::newRow("below left, clamped") << QPoint(-2, 60) << -150;
    }
    void dialAngles()
    {
        QFETCH(QPoint, offset);
        QFETCH(int, angle);
        loadPages({{stepOf({6})}});
        ServeView *dial = editor()->steps().first()->serveViews().first();
        QSignalSpy turned(editor(), &ActionEditor::serveRotateChanged);
        const QPoint centre(dial->width() / 2, 25);
        QTest::mousePress(handle(), Qt::LeftButton, Qt::NoModifier, inWindow(dial, centre + QPoint(0, -10)));
        QTest::mouseMove(handle(), inWindow(dial, centre + offset));
        QTest::mouseRelease(handle(), Qt::LeftButton, Qt::NoModifier, inWindow(dial, centre + offset));
        settle();
        QVERIFY(turned.count() >= 1);
        QCOMPARE(turned.last().at(0).toInt(), 6);
        QCOMPARE(turned.last().at(1).toInt(), angle);
        QCOMPARE(dial->serve().Value, double(angle));
        commit();
        QCOMPARE(window->model()->pages.first().steps.first().serves.first().Value, double(angle));
    }

    // The wait time of a step from the file survives page switches and a save; the duration
    // field reads what the user typed.
    void waitTimeAndDurationSurvive()
    {
        loadPages({{stepOf({1}, 700, 300), stepOf({2}, 12000, 40)}, {stepOf({3})}});
        QAbstractItemView *view = window->actionList()->listView();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(window->model()->index(1, 0)).center());
        settle();
        QCOMPARE(editor()->currentPage(), 1);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(window->model()->index(0, 0)).center());
        settle();
        QCOMPARE(editor()->currentPage(), 0);

        QLineEdit *time = editor()->steps().first()->timeEdit();
        time->setFocus();
        time->selectAll();
        QTest::keyClicks(time, QStringLiteral("1234"));
        QTest::keyClick(time, Qt::Key_Return);
        QByteArray saved;
        window->saveActions(saved);
        const QJsonArray steps = QJsonDocument::fromJson(saved).object().value("actions").toArray().at(0)
                                     .toObject().value("steps").toArray();
        QCOMPARE(steps.at(0).toObject().value("duration").toInt(), 1234);
        QCOMPARE(steps.at(0).toObject().value("waittime").toInt(), 300);
        // Longer than the field can show, and untouched: kept as the file had it.
        QCOMPARE(steps.at(1).toObject().value("duration").toInt(), 12000);
        QCOMPARE(steps.at(1).toObject().value("waittime").toInt(), 40);
    }

    // Deleting the shown page: the step editor goes on with the page that is current then,
    // under its new index, so that its write-back goes there.
    void deletingThePageShown_data()
    {
        QTest::addColumn<int>("deleted");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("steps");
        QTest::newRow("first page") << 0 << 0 << 2;
        QTest::newRow("middle page") << 1 << 1 << 3;
        QTest::newRow("last page") << 2 << 1 << 2;
    }
    void deletingThePageShown()
    {
        QFETCH(int, deleted);
        QFETCH(int, current);
        QFETCH(int, steps);
        loadPages({{stepOf({1})}, {stepOf({2}), stepOf({2})}, {stepOf({3}), stepOf({3}), stepOf({3})}});
        QAbstractItemView *view = window->actionList()->listView();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(window->model()->index(deleted, 0)).center());
        settle();
        QCOMPARE(editor()->currentPage(), deleted);
        const QStringList names{"page1", "page2", "page3"};
        QAction *del = nullptr;
        for (QAction *a : view->actions())
            if (a->text() == trText("k_delete"))
                del = a;
        QVERIFY(del);
        del->trigger();
        settle();
        QCOMPARE(window->model()->pages.size(), 2);
        QCOMPARE(window->actionList()->currentRow(), current);
        QCOMPARE(editor()->currentPage(), current);
        QCOMPARE(editor()->steps().size(), steps);
        QVERIFY(window->isModified());

        // An edit and a save go into the page shown; the other page keeps its steps.
        dragServe(9, editor()->steps().first(), QPoint(30, 80));
        QByteArray saved;
        window->saveActions(saved);
        QStringList left = names;
        left.removeAt(deleted);
        ActionModel reread;
        QVERIFY(reread.load(saved));
        QCOMPARE(reread.pages.at(0).name, left.at(0));
        QCOMPARE(reread.pages.at(1).name, left.at(1));
        QCOMPARE(reread.pages.at(current).steps.first().serves.last().Id, 9);
        const int other = 1 - current;
        for (const auto &step : reread.pages.at(other).steps)
            QCOMPARE(step.serves.size(), 1);

        // The only page left deleted too: an empty list and an empty step editor.
        del->trigger();
        del->trigger();
        settle();
        QCOMPARE(window->model()->pages.size(), 0);
        QVERIFY(editor()->steps().isEmpty());
    }

    // Loading, saving and clearing: the modified flag, the page shown, and the load error.
    void loadSaveClear()
    {
        QVERIFY(!window->isModified());
        dragServe(2, editor()->container(), QPoint(60, 80));
        QVERIFY(window->isModified());
        QByteArray saved;
        window->saveActions(saved);
        QVERIFY(!window->isModified());
        ActionModel reread;
        QVERIFY(reread.load(saved));
        QCOMPARE(reread.pages.size(), 1);
        QCOMPARE(reread.pages.first().steps.size(), 1);
        // The list still marks the page shown after the save.
        QCOMPARE(window->actionList()->currentRow(), 0);

        window->actionList()->appendPage();
        QVERIFY(window->isModified());
        window->clearActions();
        QVERIFY(!window->isModified());
        QCOMPARE(window->model()->pages.size(), 1);
        QCOMPARE(window->actionList()->currentRow(), 0);
        QVERIFY(editor()->steps().isEmpty());

        loadPages({{stepOf({1}), stepOf({2})}, {stepOf({3})}});
        QVERIFY(!window->isModified());
        QCOMPARE(editor()->steps().size(), 2);
        QCOMPARE(window->actionList()->currentRow(), 0);

        // Text that is not JSON: the error box with the parser's message, nothing left.
        ModalDriver driver;
        QString boxText;
        driver.add(ModalDriver::clickBoxButton(QStringLiteral("OK"), &boxText));
        window->loadActions("{\"actions\": [");
        QVERIFY(driver.done());
        QVERIFY(!boxText.isEmpty());
        QCOMPARE(boxText, window->model()->errorString);
        QCOMPARE(window->model()->pages.size(), 0);
        QVERIFY(editor()->steps().isEmpty());

        // With no page, the menu asks for one; its insert then has no stale rows to read.
        QVERIFY(pickFromMenu(editor()->scrollArea()->viewport(), QPoint(400, 300), trText("k_insert")));
        QCOMPARE(window->model()->pages.size(), 1);
        QCOMPARE(editor()->steps().size(), 1);
    }

    // A step made by the robot (a recorded pose) goes after the last step; one without servos
    // is no step.
    void appendStep()
    {
        loadPages({{stepOf({1})}});
        editor()->appendStep(stepOf({}));
        QCOMPARE(editor()->steps().size(), 1);
        editor()->appendStep(stepOf({3, 4}, 200));
        QCOMPARE(editor()->steps().size(), 2);
        QCOMPARE(editor()->steps().last()->number(), 2);
        QCOMPARE(idsOf(editor()->steps().last()), (QList<int>{3, 4}));
    }

    // The relayout goes only to an editor that still exists.
    void liveEditorGoesWithItsEditor()
    {
        window.reset();
        ActionEditor::postRelayout();
        QCoreApplication::processEvents();
        window.reset(new MainWidget);
        window->actionList()->appendPage();
        settle();
        QCOMPARE(window->model()->pages.size(), 2);
    }
};

QTEST_MAIN(TestListStepEditor)
#include "test_liststep_editor.moc"
