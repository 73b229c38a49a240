// The tools dialog through the program's start-up wiring: the toolbar's Tools entry, shown
// while the key chord is held, runs a new modal tools dialog each time, whose servo id tool
// reaches the HID link that start-up made (a fake HID device behind the link's seam).
// KT_KEEP_TEST_PICTURES=<folder> keeps a picture of the dialog there.
#include "FakeHid.h"
#include "common/Config.h"
#include "common/USBListener.h"
#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "app/window/TQToolBar.h"
#include "device/hidCommuncation.h"
#include "panels/ToolBatteryDialog.h"
#include "panels/ToolsDialog.h"
#include "../window/ModalDriver.h"

#include <QAction>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

class TestToolsEntry : public QObject
{
    Q_OBJECT
    std::shared_ptr<FakeHidState> hid = std::make_shared<FakeHidState>();

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Start-up keeps a HID link that exists already.
        device::hidCommuncation::create(makeFakeHidBackend(hid));
        Config::load();
        startBlockIdeServices();
        USBListener::setPortLister([] { return QStringList(); });
    }

    void cleanupTestCase() { device::hidCommuncation::release(); }

    void toolbarToolsEntry()
    {
        MainWindow window;
        window.resize(1200, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAction *tools = window.toolBar()->toolsAction;
        QVERIFY(tools && !tools->isVisible());
        // Held Ctrl+Alt+Shift+K shows the entry although it is also the first key of the tool
        // action's chord; letting go hides it again.
        const Qt::KeyboardModifiers chord = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keyPress(focus, Qt::Key_K, chord);
        QVERIFY(tools->isVisible());
        QTest::keyRelease(focus, Qt::Key_K, chord);
        QVERIFY(!tools->isVisible());
        tools->setVisible(true);

        ModalDriver driver;
        int dialogs = 0;
        const QString shots = qEnvironmentVariable("KT_KEEP_TEST_PICTURES");
        auto setServoId = [&dialogs, shots](QWidget *modal) {
            auto *dialog = qobject_cast<ToolsDialog *>(modal);
            if (!dialog)
                return false;
            ++dialogs;
            if (!shots.isEmpty())
                dialog->grab().save(shots + QStringLiteral("/tools-dialog.png"));
            dialog->findChild<QSpinBox *>(QStringLiteral("originServeId_SpinBox"))->setValue(5);
            dialog->findChild<QSpinBox *>(QStringLiteral("newServeId_SpinBox"))->setValue(9);
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("set_serveId_button")), Qt::LeftButton);
            dialog->reject();
            return true;
        };
        driver.add(setServoId);
        tools->trigger();
        QCOMPARE(dialogs, 1);
        QTRY_VERIFY(!hid->written().isEmpty());
        const QByteArray report = hid->written().last();
        QCOMPARE(report.mid(4, 5), QByteArray::fromHex("040C000509"));
        // The modal dialog is gone with its HID link.
        QVERIFY(window.findChildren<ToolsDialog *>().isEmpty());
        QTRY_VERIFY(!device::hidCommuncation::instance()->isConnected());

        // A new dialog the next time.
        driver.add(setServoId);
        tools->trigger();
        QCOMPARE(dialogs, 2);
        QCOMPARE(driver.unexpected(), 0);
    }

    // Battery settings take the tools dialog's place: while they are open the tools dialog is
    // not, and once they close neither is.
    void batterySettingsReplaceTheToolsDialog()
    {
        MainWindow window;
        window.resize(1200, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAction *tools = window.toolBar()->toolsAction;
        tools->setVisible(true);
        ModalDriver driver;
        driver.add([](QWidget *modal) {
            auto *dialog = qobject_cast<ToolsDialog *>(modal);
            if (!dialog)
                return false;
            // Clicked once this step has returned: the battery dialog runs a modal loop of its own.
            QPushButton *battery = dialog->findChild<QPushButton *>(QStringLiteral("batterySetting"));
            QTimer::singleShot(0, battery, [battery] { QTest::mouseClick(battery, Qt::LeftButton); });
            return true;
        });
        bool toolsShownBehind = true;
        driver.add([&toolsShownBehind](QWidget *modal) {
            auto *battery = qobject_cast<ToolBatteryDialog *>(modal);
            if (!battery)
                return false;
            toolsShownBehind = false;
            for (QWidget *top : QApplication::topLevelWidgets())
                if (qobject_cast<ToolsDialog *>(top) && top->isVisible())
                    toolsShownBehind = true;
            battery->reject();
            return true;
        });
        tools->trigger();
        QTRY_VERIFY(driver.done());
        QCOMPARE(driver.unexpected(), 0);
        QVERIFY(!toolsShownBehind);
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(TestToolsEntry)
#include "test_toolsentry.moc"
