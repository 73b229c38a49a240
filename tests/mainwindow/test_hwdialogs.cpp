// The hardware debugger and the controller settings dialog as the program opens them: the
// start-up helper, the real main window and its toolbar's More menu, and the fake HID device
// behind the link's backend (installed before start-up builds the link).
#include "FakeHid.h"
#include "common/Config.h"
#include "app/core/Language.h"
#include "app/core/TRText.h"
#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "app/window/TQToolBar.h"
#include "device/hidCommuncation.h"
#include "panels/MotorWidget.h"
#include "panels/PortWidget.h"
#include "panels/SensorSelector.h"
#include "panels/SettingsDialog.h"
#include "panels/SimulatorDialog.h"
#include "panels/ToolBatteryDialog.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMutex>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <memory>

using device::hidCommuncation;

namespace {
// Packs spaced hex text into a 65-byte report: "02 00 00 03 08 00 00" is 7 bytes, so 58 zeros
// follow. In the answers below, the byte at index 3 counts the payload bytes that start at index
// 4.
QByteArray reply(const char *hex)
{
    QByteArray out = QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
    out.append(QByteArray(65 - out.size(), '\0'));
    return out;
}

// The controller's answers by payload: model RV1757 (type 4), battery, modes, ports.
QByteArray controllerAnswer(const QByteArray &written)
{
    // A written report has its payload length at index 4 and the payload from index 5, one place
    // later than in the replies. The report must hold at least five bytes. The cast keeps a length
    // above 127 from turning negative, which mid() would take as "to the end".
    const QByteArray payload = written.mid(5, quint8(written.at(4)));
    const QString key = QString::fromLatin1(payload.toHex());
    // Port polls are keyed 03 00, sensor type, port: type 20 on port 3 asks "03001403", and type 3
    // on port 5 asks "03000305". A test that picks another pair needs its own entry here.
    static const QMap<QString, const char *> answers{
        {"0b00", "02 00 00 08 0b 00 52 56 31 37 35 37"},
        {"050002", "02 00 00 05 05 00 02 02 01"},
        {"080000", "02 00 00 03 08 00 00"},
        {"060002", "02 00 00 04 06 00 02 01"},
        {"070000", "02 00 00 03 07 00 00"},
        {"03000101", "02 00 00 06 03 00 01 01 a0 0f"},
        {"03001403", "02 00 00 08 03 00 14 03 2d 02 19 06"},
        {"03000305", "02 00 00 0e 03 00 03 05 c4 09 e2 04 c4 09 00 00 88 13"},
    };
    // An unlisted payload gives a null pointer, and so an empty array instead of a report.
    const char *answer = answers.value(key);
    return answer ? reply(answer) : QByteArray();
}

// Lowercase hex without separators, in the order hid.payloads() gives, so tests can compare with
// literals such as "0b00".
QStringList sentPayloads(const FakeHidState &hid)
{
    QStringList out;
    for (const QByteArray &payload : hid.payloads())
        out << QString::fromLatin1(payload.toHex());
    return out;
}
} // namespace

// One fake device state and one link serve the whole run, while each test function gets a fresh
// main window and an empty record of writes.
class TestHwDialogs : public QObject
{
    Q_OBJECT
private:
    // Shared with the fake backend: the tests read from it what the program sent to the device.
    std::shared_ptr<FakeHidState> hid;
    std::unique_ptr<MainWindow> window;

    // Asked anew at each use, because the toolbar belongs to the current window and pictures()
    // replaces that window in mid-test.
    TQToolBar *toolbar() const { return window->toolBar(); }
    // What the main window's key chord does with the Tools entry. (The chord itself is taken by
    // the window's three-key tools shortcut, whose first key it is, before the window sees it.)
    void showToolEntries() { toolbar()->toolsAction->setVisible(true); }
    // Touches the Tools action alone; the debugger and settings entries have to follow by
    // themselves, which moreMenuEntries() checks.
    void hideToolEntries() { toolbar()->toolsAction->setVisible(false); }

    // Runs body once the modal widget of type T is up, then lets the dialog close.
    template <typename T, typename Body>
    static void whenModal(Body body)
    {
        // Call this before the click or trigger that opens the dialog, since that call returns
        // only after the dialog closes. The timer then fires inside the dialog's own event loop,
        // and body must close the dialog or the opener stays blocked.
        QTimer::singleShot(0, [body] {
            T *modal = qobject_cast<T *>(QApplication::activeModalWidget());
            // Null both when nothing modal is up yet and when the modal widget is of another type;
            // either way it looks again on the next pass of the event loop.
            if (!modal) {
                whenModal<T>(body);
                return;
            }
            body(modal);
        });
    }

private slots:
    void initTestCase()
    {
        // Comes first so that paths asked of QStandardPaths from here on are its test locations,
        // not the user's own.
        QStandardPaths::setTestModeEnabled(true);
        Config::load();
        hid = std::make_shared<FakeHidState>();
        // The responder is in place before the backend is made, so even the first command finds
        // its answer.
        hid->setResponder(controllerAnswer);
        hidCommuncation::create(makeFakeHidBackend(hid));
        startBlockIdeServices();
    }
    void init()
    {
        hid->clearWritten();
        window.reset(new MainWindow);
        window->resize(1200, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup()
    {
        // The window and its dialogs go while the link is still open; the device is closed after
        // them, and events still queued are delivered before the next test.
        window.reset();
        hidCommuncation::instance()->closeDevice();
        QCoreApplication::processEvents();
    }
    // Runs after the last cleanup(), which still needs the instance.
    void cleanupTestCase() { hidCommuncation::release(); }

    // Two entries right after Tools, hidden and shown with it.
    void moreMenuEntries()
    {
        const QList<QAction *> actions = toolbar()->moreMenu.actions();
        QCOMPARE(actions.at(2), toolbar()->toolsAction);
        QCOMPARE(actions.at(3), toolbar()->debuggerAction);
        QCOMPARE(actions.at(4), toolbar()->settingsAction);
        // Compared through the translator, so the check holds in whichever language is loaded.
        QCOMPARE(toolbar()->debuggerAction->text(), QCoreApplication::translate("TQToolBar", "调试器"));
        QCOMPARE(toolbar()->settingsAction->text(), QCoreApplication::translate("TQToolBar", "设置"));
        for (QAction *action : {toolbar()->toolsAction, toolbar()->debuggerAction, toolbar()->settingsAction})
            QVERIFY(!action->isVisible());
        showToolEntries();
        for (QAction *action : {toolbar()->toolsAction, toolbar()->debuggerAction, toolbar()->settingsAction})
            QVERIFY(action->isVisible());
        hideToolEntries();
        for (QAction *action : {toolbar()->toolsAction, toolbar()->debuggerAction, toolbar()->settingsAction})
            QVERIFY(!action->isVisible());
    }

    // The debugger is made once; a later opening shows the same window, which checks the model
    // and polls a chosen port.
    void debuggerMadeOnce()
    {
        showToolEntries();
        toolbar()->debuggerAction->trigger();
        // The debugger is a child of the toolbar, though a window of its own, so a second one
        // would be found here too.
        const QList<SimulatorDialog *> made = toolbar()->findChildren<SimulatorDialog *>();
        QCOMPARE(made.size(), 1);
        SimulatorDialog *debugger = made.first();
        QVERIFY(debugger->isVisible());
        QVERIFY(debugger->isWindow());
        QTRY_VERIFY_WITH_TIMEOUT(sentPayloads(*hid).contains("0b00"), 5000);
        QTRY_VERIFY(!debugger->statusLabel()->isVisible());

        // Choosing type 1 on port 1 leads to the poll "03000101", whose canned answer the port
        // shows as 100.
        whenModal<SensorSelector>([](SensorSelector *selector) {
            selector->setCurrentType(1);
            QTest::mouseClick(selector->okButton(), Qt::LeftButton);
        });
        QTest::mouseClick(debugger->ports().value(1)->button(), Qt::LeftButton);
        QTRY_COMPARE(debugger->ports().value(1)->values(), QStringList{"100"});

        QTest::mouseClick(debugger->findChild<QPushButton *>("SimulatorDialog_close"), Qt::LeftButton);
        QVERIFY(!debugger->isVisible());
        toolbar()->debuggerAction->trigger();
        // Compares pointers, so a debugger destroyed and made again would not pass for the first.
        QCOMPARE(toolbar()->findChildren<SimulatorDialog *>(), made);
        QVERIFY(debugger->isVisible());
        // Cleared after reopening, so the poll awaited next must be a new one; it also shows that
        // the sensor choice outlived the closing.
        hid->clearWritten();
        QTRY_VERIFY(sentPayloads(*hid).contains("03000101"));
    }

    // Each opening makes a new modal settings dialog, which reads the settings again, and
    // destroys it when it closes.
    void settingsNewEachTime()
    {
        showToolEntries();
        for (int round = 0; round < 2; ++round) {
            hid->clearWritten();
            // Proves that the dialog came up: without it, a trigger that opened nothing would skip
            // the checks in the lambda unnoticed.
            bool seen = false;
            whenModal<SettingsDialog>([this, &seen](SettingsDialog *dialog) {
                seen = true;
                QTRY_VERIFY_WITH_TIMEOUT(sentPayloads(*hid).contains("060002"), 5000);
                // Waits again, since seeing the last request sent does not mean its answer has
                // reached the buttons.
                QTRY_VERIFY(dialog->findChild<QRadioButton *>("m_chinses")->isChecked());
                QVERIFY(dialog->findChild<QRadioButton *>("m_lithiumCell")->isChecked());
                QTest::mouseClick(dialog->findChild<QPushButton *>("SettingsDialog_CloseBtn"), Qt::LeftButton);
            });
            toolbar()->settingsAction->trigger();
            QVERIFY(seen);
            // Exact list and order: one opening sends these three requests once each, and nothing
            // else.
            QCOMPARE(sentPayloads(*hid), (QStringList{"050002", "080000", "060002"}));
            QCoreApplication::processEvents();
            // Keeps the loop below from passing merely because there are no widgets to look at.
            QVERIFY(QApplication::topLevelWidgets().count() > 0);
            for (QWidget *widget : QApplication::topLevelWidgets())
                QVERIFY(!qobject_cast<SettingsDialog *>(widget));
        }
    }

    // With KT_KEEP_TEST_PICTURES set to a folder (and KT_TEST_LANGUAGE to "en" for English),
    // writes pictures of the debugger, the settings dialog and the sensor selector.
    void pictures()
    {
        const QString folder = qEnvironmentVariable("KT_KEEP_TEST_PICTURES");
        if (folder.isEmpty())
            QSKIP("pictures only on request");
        QVERIFY(QDir().mkpath(folder));
        const bool english = qEnvironmentVariable("KT_TEST_LANGUAGE") == "en";
        Language::instance()->loadTranslator(english ? Language::English : Language::ChineseSimplified);
        TRText::instance()->init();
        const QString suffix = english ? "en" : "zh";
        // The window from init() was built before the language was loaded, so a new one is made to
        // carry the chosen texts.
        window.reset(new MainWindow);
        window->show();
        showToolEntries();
        toolbar()->debuggerAction->trigger();
        SimulatorDialog *debugger = toolbar()->findChild<SimulatorDialog *>();
        QTRY_VERIFY_WITH_TIMEOUT(!debugger->statusLabel()->isVisible(), 5000);
        // Pairs of port and sensor type, matching the three polls that controllerAnswer() knows.
        for (const auto &choice : QList<QPair<int, int>>{{1, 1}, {3, 20}, {5, 3}}) {
            const int type = choice.second;
            whenModal<SensorSelector>([type, folder, suffix](SensorSelector *selector) {
                selector->setCurrentType(type);
                if (type == 20) {
                    QTest::qWait(300);
                    QVERIFY(selector->grab().save(folder + "/sensor_selector_" + suffix + ".png"));
                }
                QTest::mouseClick(selector->okButton(), Qt::LeftButton);
            });
            QTest::mouseClick(debugger->ports().value(choice.first)->button(), Qt::LeftButton);
        }
        QTRY_VERIFY(!debugger->ports().value(5)->values().isEmpty());
        QTRY_VERIFY(!debugger->ports().value(3)->values().isEmpty());
        debugger->motors().at(0)->findChild<QLineEdit *>()->setText("-60");
        QTest::qWait(500);
        QVERIFY(debugger->grab().save(folder + "/debugger_" + suffix + ".png"));
        debugger->close();

        whenModal<SettingsDialog>([folder, suffix](SettingsDialog *dialog) {
            QTRY_VERIFY_WITH_TIMEOUT(dialog->findChild<QRadioButton *>("m_chinses")->isChecked(), 5000);
            // Aims near the left edge, at the indicator: the default is the widget's centre, and a
            // radio button takes clicks only on its indicator and text.
            QTest::mouseClick(dialog->findChild<QRadioButton *>("m_normalMode"), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
            QTest::qWait(300);
            QVERIFY(dialog->grab().save(folder + "/settings_" + suffix + ".png"));
            dialog->close();
        });
        toolbar()->settingsAction->trigger();

        // Shown without blocking, so it needs no whenModal(); it is destroyed when the function
        // returns.
        ToolBatteryDialog battery;
        battery.show();
        QVERIFY(QTest::qWaitForWindowExposed(&battery));
        battery.showTip(QStringLiteral("设置成功"));
        QVERIFY(battery.grab().save(folder + "/battery_" + suffix + ".png"));
    }
};

QTEST_MAIN(TestHwDialogs)
#include "test_hwdialogs.moc"
