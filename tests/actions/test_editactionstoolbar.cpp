// The table editor's toolbar on the program's own start-up wiring, with the HID link over a
// fake device: the button row, the keys, the robot buttons that only a successful connect
// enables, the play and stop looks, and the About entry.
#include "../window/ModalDriver.h"
#include "FakeHid.h"
#include "actions/HumanServeGroup.h"
#include "actions/ServeEnableWidget.h"
#include "actions/ServeGroupWidget.h"
#include "actions/editactionstoolbar.h"
#include "common/Config.h"
#include "app/core/Constants.h"
#include "app/core/Language.h"
#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "device/hidCommuncation.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QHeaderView>
#include <QStandardPaths>
#include <QTableWidget>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using device::hidCommuncation;

// Every test gets a fresh fake device, HID worker and toolbar from init(), so a connection or a
// play state left by one test cannot reach the next.
class TestEditActionsToolbar : public QObject
{
    Q_OBJECT
private:
    // Shared with the backend; tests change present and openable here to make the next connect
    // fail or succeed.
    std::shared_ptr<FakeHidState> hid;
    std::unique_ptr<editactionstoolbar> bar;

    // Positions follow the row from left to right, as buttonRow_data() lists them: 0 is New, 5
    // Download, 8 Disconnect. A button put in between shifts the accessors below.
    QPushButton *button(int i) const { return bar->buttons().at(i); }
    QPushButton *download() const { return button(5); }
    QPushButton *play() const { return button(6); }
    QPushButton *connectButton() const { return button(7); }
    QPushButton *disconnectButton() const { return button(8); }
    // Not the opposite of robotButtonsDisabled(): with one of the three buttons in the wrong state
    // both return false, so a mixed row fails either check. Connect is left out because it is
    // enabled with and without a robot.
    bool robotButtonsEnabled() const
    {
        return download()->isEnabled() && play()->isEnabled() && disconnectButton()->isEnabled();
    }
    bool robotButtonsDisabled() const
    {
        return !download()->isEnabled() && !play()->isEnabled() && !disconnectButton()->isEnabled();
    }

private slots:
    void initTestCase()
    {
        // Comes before Config::load(), so that paths taken from QStandardPaths from here on lie in
        // the test location and not in the user's own.
        QStandardPaths::setTestModeEnabled(true);
        Config::load();
        // KT_UI_LANG picks another interface language for the pictures; the checks of texts
        // expect English.
        const int lang = qEnvironmentVariableIntValue("KT_UI_LANG");
        // An unset or non-numeric variable reads as 0 and falls back to English. The language is
        // stored before the services start, so they start with it in place.
        Config::setString(CONFIG_ID_LANG, QString::number(lang > 0 ? lang : int(Language::English)));
        startBlockIdeServices();
    }
    void init()
    {
        // The program's HID worker, over a device the test controls.
        hidCommuncation::release();
        // A new state for each test, because connecting() leaves openable at false.
        hid = std::make_shared<FakeHidState>();
        hidCommuncation::create(makeFakeHidBackend(hid));
        bar.reset(new editactionstoolbar);
        // The positions in buttonRow() and restOfRow() assume this size, above all More, which is
        // placed from the right edge.
        bar->resize(1200, 34);
        bar->show();
        QVERIFY(QTest::qWaitForWindowExposed(bar.get()));
    }
    void cleanup()
    {
        // The reverse of init(): the toolbar goes before the worker it talks to.
        bar.reset();
        hidCommuncation::release();
    }

    // Buttons are 48 px wide and start at 10 px, so the first five stand at 10, 58, 106, 154 and
    // 202. The fifth ends at 250, where a 10 px gap holds the separator, and the second group
    // starts at 260.
    void buttonRow_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("x");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("new") << 0 << 10 << "New";
        QTest::newRow("open") << 1 << 58 << "Open";
        QTest::newRow("save") << 2 << 106 << "Save";
        QTest::newRow("undo") << 3 << 154 << "Undo";
        QTest::newRow("redo") << 4 << 202 << "Redo";
        QTest::newRow("download") << 5 << 260 << "Download";
        QTest::newRow("play") << 6 << 308 << "Play";
        QTest::newRow("connect") << 7 << 356 << "Connect";
        QTest::newRow("disconnect") << 8 << 404 << "Disconnect";
    }
    void buttonRow()
    {
        QFETCH(int, index);
        QFETCH(int, x);
        QFETCH(QString, toolTip);
        // Checked before button(index) is used, so a shorter row fails here and not on a list
        // index out of range.
        QCOMPARE(bar->buttons().size(), 9);
        QCOMPARE(button(index)->geometry(), QRect(x, 0, 48, 34));
        QCOMPARE(button(index)->toolTip(), toolTip);
    }

    // Separators behind the undo-redo group and the robot group, then the switch button and
    // More at 78 px from the right edge, also after widening.
    void restOfRow()
    {
        // The separators are the toolbar's only labels, so another QLabel would lengthen this
        // list. It is sorted because findChildren() does not promise an order by position.
        QList<int> separators;
        for (QLabel *l : bar->findChildren<QLabel *>())
            separators << l->x();
        std::sort(separators.begin(), separators.end());
        QCOMPARE(separators, (QList<int>{250, 452}));
        // Follows from the row before it: Disconnect ends at 404 + 48 = 452, the separator takes
        // 10 px, and the switch button starts at 462.
        QCOMPARE(bar->switchButton()->geometry(), QRect(462, 0, 48, 34));
        QCOMPARE(bar->switchButton()->toolTip(), QStringLiteral("Back to the blocks"));
        // 1200 - 78 = 1122; with a width of 68 the button ends 10 px before the edge. At 1500 px
        // it moves to 1422.
        QCOMPARE(bar->moreButton()->geometry(), QRect(1200 - 78, 0, 68, 34));
        bar->resize(1500, 34);
        QCOMPARE(bar->moreButton()->x(), 1500 - 78);
        QCOMPARE(bar->undoButton->objectName(), QStringLiteral("TQToolBar_undo"));
        QCOMPARE(bar->redoButton->objectName(), QStringLiteral("TQToolBar_redo"));
        QCOMPARE(bar->undoButton, button(3));
        // The inactive colour group is read, as the toolbar has to keep its colour when its window
        // is not the active one. Qt fills a child widget with that colour when autoFillBackground
        // is set, hence the check after it.
        QCOMPARE(bar->palette().color(QPalette::Inactive, QPalette::Window), QColor(0, 175, 204));
        QVERIFY(bar->autoFillBackground());
    }

    void keys()
    {
        // Compared with the platform's standard keys. Redo is checked here and not pressed below,
        // since its key differs between platforms.
        QCOMPARE(button(0)->shortcut(), QKeySequence(QKeySequence::New));
        QCOMPARE(button(1)->shortcut(), QKeySequence(QKeySequence::Open));
        QCOMPARE(button(2)->shortcut(), QKeySequence(QKeySequence::Save));
        QCOMPARE(button(3)->shortcut(), QKeySequence(QKeySequence::Undo));
        QCOMPARE(button(4)->shortcut(), QKeySequence(QKeySequence::Redo));
        QCOMPARE(download()->shortcut(), QKeySequence());
        QCOMPARE(bar->switchButton()->shortcut(), QKeySequence(Qt::Key_F4));

        // Qt matches shortcuts for the active window, so without this wait the key presses below
        // could go unanswered.
        bar->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(bar.get()));
        QSignalSpy newFile(bar.get(), &editactionstoolbar::newFileSignal);
        QSignalSpy open(bar.get(), &editactionstoolbar::openFileSignal);
        QSignalSpy save(bar.get(), &editactionstoolbar::saveSignal);
        QSignalSpy flow(bar.get(), &editactionstoolbar::toFlowSignal);
        QSignalSpy undo(bar.get(), &editactionstoolbar::undoSignal);
        QTest::keyClick(bar.get(), Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(bar.get(), Qt::Key_O, Qt::ControlModifier);
        QTest::keyClick(bar.get(), Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(bar.get(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(bar.get(), Qt::Key_F4);
        // A button answers its shortcut with an animated click, whose clicked signal comes about a
        // tenth of a second later. A plain comparison right after the key press would still read
        // 0.
        QTRY_COMPARE(newFile.count(), 1);
        QTRY_COMPARE(open.count(), 1);
        QTRY_COMPARE(save.count(), 1);
        QTRY_COMPARE(undo.count(), 1);
        QTRY_COMPARE(flow.count(), 1);
    }

    // The robot buttons wait for a device that opens; a failed open says that no robot
    // answered and what to check, and changes nothing else.
    void connecting()
    {
        QVERIFY(robotButtonsDisabled());
        QVERIFY(connectButton()->isEnabled());
        QSignalSpy connected(bar.get(), &editactionstoolbar::connectSignal);
        QSignalSpy disconnected(bar.get(), &editactionstoolbar::disconnectSignal);
        ModalDriver driver;
        QString said;
        const QString noRobot = QStringLiteral(
            "Connect: No robot answered. Check that the controller is connected to the computer with its USB cable and "
            "switched on, then press Connect again.");

        // First way to fail: no device is there. The handler has to be added before the click,
        // because the message box holds the click in its own event loop until something closes it.
        hid->present = false;
        driver.add(ModalDriver::readOneButtonBox(&said));
        QTest::mouseClick(connectButton(), Qt::LeftButton);
        QVERIFY(driver.done());
        QCOMPARE(said, noRobot);
        QVERIFY(robotButtonsDisabled());
        QCOMPARE(connected.count(), 0);

        // The same toolbar has to connect after a failed try, without being built again.
        hid->present = true;
        QTest::mouseClick(connectButton(), Qt::LeftButton);
        QVERIFY(robotButtonsEnabled());
        QCOMPARE(connected.count(), 1);
        QVERIFY(hidCommuncation::instance()->isConnected());

        QSignalSpy downloads(bar.get(), &editactionstoolbar::downloadSignal);
        QTest::mouseClick(download(), Qt::LeftButton);
        QCOMPARE(downloads.count(), 1);

        QTest::mouseClick(disconnectButton(), Qt::LeftButton);
        QVERIFY(robotButtonsDisabled());
        QCOMPARE(disconnected.count(), 1);
        QVERIFY(!hidCommuncation::instance()->isConnected());
        QVERIFY(connectButton()->isEnabled());

        // Second way to fail: the device is present but does not open. The user gets the same text
        // as for a missing one.
        hid->openable = false;
        // Emptied so that the text of the first failure cannot pass for the second.
        said.clear();
        driver.add(ModalDriver::readOneButtonBox(&said));
        QTest::mouseClick(connectButton(), Qt::LeftButton);
        QVERIFY(driver.done());
        QCOMPARE(said, noRobot);
        QVERIFY(robotButtonsDisabled());
        // Still the one from the successful connect; neither failure emitted the signal.
        QCOMPARE(connected.count(), 1);
        // The connects that worked showed nothing.
        QCOMPARE(driver.unexpected(), 0);
    }

    // Play shows Stop until stopped, disconnected or told that playing ended.
    void playing()
    {
        // Play is disabled until a device is open, and a click on a disabled button would do
        // nothing.
        QTest::mouseClick(connectButton(), Qt::LeftButton);
        QVERIFY(play()->isEnabled());
        // The look is recognised by the icon's name in the style sheet: bofangdongzuo while idle,
        // tingzhidongzuo while playing.
        QVERIFY(play()->styleSheet().contains(QStringLiteral("bofangdongzuo-icon-nol")));
        QSignalSpy runs(bar.get(), &editactionstoolbar::runOnlineSignal);
        QTest::mouseClick(play(), Qt::LeftButton);
        QCOMPARE(runs.count(), 1);
        // The signal's argument tells the direction: true asks for a start, false for a stop.
        QCOMPARE(runs.at(0).at(0).toBool(), true);
        QVERIFY(play()->styleSheet().contains(QStringLiteral("tingzhidongzuo-icon-nol")));
        QCOMPARE(play()->toolTip(), QStringLiteral("Stop"));
        QTest::mouseClick(play(), Qt::LeftButton);
        QCOMPARE(runs.at(1).at(0).toBool(), false);
        QVERIFY(play()->styleSheet().contains(QStringLiteral("bofangdongzuo-icon-nol")));
        QCOMPARE(play()->toolTip(), QStringLiteral("Play"));

        QTest::mouseClick(play(), Qt::LeftButton);
        QVERIFY(bar->isPlaying());
        // Playing ended by itself. The button goes back to Play and stays enabled, since the robot
        // is still connected.
        bar->OnPlayEndSignal();
        QVERIFY(!bar->isPlaying());
        QVERIFY(play()->styleSheet().contains(QStringLiteral("bofangdongzuo-icon-nol")));
        QVERIFY(play()->isEnabled());

        QTest::mouseClick(play(), Qt::LeftButton);
        QSignalSpy disconnected(bar.get(), &editactionstoolbar::disconnectSignal);
        // The link was lost while playing. The toolbar stops and disables the robot buttons, but
        // does not emit disconnectSignal, which connecting() sees for a click on Disconnect.
        bar->OnHidnotconnectSignal();
        QVERIFY(!bar->isPlaying());
        QVERIFY(robotButtonsDisabled());
        QCOMPARE(disconnected.count(), 0);
        // Four clicks on Play, four signals: start, stop, start, start. The two slots called in
        // between reset the look without asking for a stop.
        QCOMPARE(runs.count(), 4);
    }

    // More opens a menu with About, which shows the program's about box through the main
    // window.
    void about()
    {
        // The About entry reaches the dialog through the main window, so one has to exist although
        // it is not shown.
        MainWindow window;
        QCOMPARE(bar->moreMenu()->actions().size(), 1);
        QAction *about = bar->moreMenu()->actions().at(0);
        QCOMPARE(about->text(), QStringLiteral("About"));
        ModalDriver driver;
        QString shown;
        // Added before the trigger, as the dialog blocks until closed. The class name is read and
        // not the title, so the check does not depend on the language.
        driver.add([&](QWidget *modal) {
            shown = QString::fromLatin1(modal->metaObject()->className());
            modal->close();
            return true;
        });
        about->trigger();
        QCOMPARE(shown, QStringLiteral("aboutDialog"));
        QCOMPARE(driver.unexpected(), 0);
    }

    // With the program's font and style sheet the pane's texts fit their fixed widths (run
    // with KT_UI_LANG for the other languages).
    void textsFit()
    {
        ServeGroupWidget pane;
        pane.resize(1000, 800);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        for (QPushButton *b : {pane.minButton(), pane.zeroButton(), pane.maxButton()}) {
            // The text's width plus 4 px of air has to fit the button: a text of 40 px needs 44.
            const int need = b->fontMetrics().horizontalAdvance(b->text()) + 4;
            QVERIFY2(need <= b->width(), qPrintable(b->text()));
        }
        QHeaderView *header = pane.table()->horizontalHeader();
        for (int c = 0; c < header->count(); ++c) {
            const QString text = pane.table()->horizontalHeaderItem(c)->text();
            // A bold copy of the header's font is measured, so a title drawn in bold still fits
            // its section.
            QFont bold = header->font();
            bold.setBold(true);
            const QFontMetrics fm(bold);
            // A title may hold line breaks, so its lines are measured one by one; the joined text
            // would come out too wide.
            for (const QString &line : text.split(QLatin1Char('\n')))
                QVERIFY2(fm.horizontalAdvance(line) + 4 <= header->sectionSize(c), qPrintable(line));
        }
        ServeEnableWidget panel;
        panel.resize(300, 800);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // The size hint covers the check mark and its spacing as well as the text.
        for (QCheckBox *group : panel.groupBoxes())
            QVERIFY2(group->sizeHint().width() <= group->width(), qPrintable(group->text()));
    }

    // With KT_SHOT_DIR set, the toolbar over the servo pane of type 4 (table, dials, command
    // box, a read-back) and over the humanoid figure of type 20 with the enable panel.
    void pictures()
    {
        const QString dir = qEnvironmentVariable("KT_SHOT_DIR");
        if (dir.isEmpty())
            QSKIP("KT_SHOT_DIR is not set");
        QVERIFY(QDir().mkpath(dir));
        const QString lang = qEnvironmentVariableIntValue("KT_UI_LANG") == Language::ChineseSimplified
                                 ? QStringLiteral("zh") : QStringLiteral("en");
        // Angles between -30 and 45 degrees, so that the rows and dials differ: servo 1 gets 12.5
        // - 30 = -17.5, servo 7 gets -30, and servo 6 gets 45 and is the one disabled.
        actions::ActionStep_t step;
        for (int id = 1; id <= 20; ++id)
            step.serves << actions::Serve_t{id, (id % 7) * 12.5 - 30, id != 6};
        // Read-back positions rise by 20 per servo, 532 for servo 1 up to 912 for servo 20. Servos
        // 4 and 9 get 0 and 5000 instead, far from that row, so the pictures show such values too.
        actions::ServeAngle_t read;
        for (int id = 1; id <= 20; ++id)
            read.insert(id, id == 4 ? 0 : id == 9 ? 5000 : 512 + id * 20);

        for (int type : {4, 20}) {
            // Lives on the stack, so the toolbar, panel and pane parented to it are deleted before
            // the next type's window is built.
            QWidget window;
            QPalette pal = window.palette();
            pal.setColor(QPalette::Window, QColor(240, 240, 240));
            window.setPalette(pal);
            auto *column = new QVBoxLayout(&window);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(0);
            auto *toolbar = new editactionstoolbar(&window);
            toolbar->setFixedHeight(34);
            column->addWidget(toolbar);
            auto *row = new QHBoxLayout;
            row->setContentsMargins(5, 5, 5, 5);
            column->addLayout(row, 1);
            // Held by the base class, so that the table pane and the figure get the same step and
            // read-back through the same two calls below.
            ServeGroupBase *pane = nullptr;
            if (type == 20) {
                auto *enable = new ServeEnableWidget(&window);
                enable->setFixedWidth(300);
                enable->setChecks({{1, true}, {3, true}, {5, true}, {7, true}, {9, true}, {12, true}});
                row->addWidget(enable);
                pane = new HumanServeGroup(&window);
            } else {
                pane = new ServeGroupWidget(&window);
            }
            row->addWidget(pane, 1);
            window.resize(1376, 859);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            pane->showStep(step);
            pane->showRealValues(read);
            // Gives the repaints time to run before the window is grabbed.
            QTest::qWait(300);
            window.grab().save(QStringLiteral("%1/table-pane-type%2-%3.png").arg(dir).arg(type).arg(lang));
        }
    }
};

QTEST_MAIN(TestEditActionsToolbar)
#include "test_editactionstoolbar.moc"
