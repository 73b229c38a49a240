/*
 * Drives a TQToolBar from outside: builds it for a chosen controller type, clicks its buttons or
 * triggers its menu actions, and compares the signals, texts, sizes and stored settings that
 * result. Controller type, language, configuration and the flowchart program on disk live outside
 * the toolbar and are read while it is built, so a test sets them first and calls makeToolbar()
 * afterwards. Expected texts go through the same translation lookups as the interface, which keeps
 * them independent of the wording. Actions that open a modal dialog do not return until it closes,
 * so those tests hand a ModalDriver its handler before they trigger anything.
 */
#include "app/window/AppNameEdit.h"
#include "app/core/Constants.h"
#include "common/ControllerTables.h"
#include "app/core/Language.h"
#include "ModalDriver.h"
#include "app/window/TQToolBar.h"
#include "TestSupport.h"

#include <QAction>
#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QMessageBox>
#include "device/DeviceInfo.h"
#include "device/downloadui/buildDialog.h"
#include <memory>

namespace {
// Looks the text up in the TQToolBar context with the translator loaded at the time of the call. A
// text without a translation comes back unchanged, so the Chinese source strings work as keys in
// any language.
QString tbTr(const char *source)
{
    return QCoreApplication::translate("TQToolBar", source);
}

// One line per menu entry: its text, "-" for a separator, ">" plus the title for a submenu.
QStringList describe(const QMenu &menu)
{
    QStringList lines;
    for (QAction *action : menu.actions()) {
        // Hidden actions are left out, so the result is what a user would see. An entry that
        // exists but is hidden, such as toolsAction, has to be checked separately.
        if (!action->isVisible())
            continue;
        if (action->isSeparator())
            lines << QStringLiteral("-");
        else if (action->menu())
            lines << QStringLiteral(">") + action->text();
        else
            lines << action->text();
    }
    return lines;
}

// Searches the menu's own actions, hidden ones included, but does not go into submenus. The text
// must match exactly and the first match wins; the result is null when nothing matches, so a
// changed label shows up as a null action.
QAction *actionWithText(const QMenu &menu, const QString &text)
{
    for (QAction *action : menu.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// The type is set before the constructor runs because the More menu, the serial port button and
// the start-up firmware tip are settled there. The toolbar gets no parent, so the returned pointer
// is its sole owner.
std::unique_ptr<TQToolBar> makeToolbar(int type)
{
    setControllerType(type);
    return std::make_unique<TQToolBar>(nullptr);
}

// Puts a shell script in the place of the flowchart program. When run, it creates an empty file
// named after itself with ".started" added, and that marker is how a test sees that the program
// was really launched.
void writeFakeProgram(const QString &path)
{
    QFile file(path);
    // QVERIFY returns from this helper alone: the failure is recorded, but the calling test
    // carries on without the script. The macro also needs the helper to return void.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("#!/bin/sh\ntouch \"$0.started\"\n");
    file.close();
    // A newly created file normally has no execute permission, and the script could not be started
    // without it.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}
} // namespace

// QTest runs the private slots as tests in the order they are declared. A slot whose name ends in
// _data fills the table for the test of the same name, which then runs once per row and reads its
// values with QFETCH.
class TestToolbar : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test and again before each data row, so no row sees the settings, language
    // or program file that an earlier one left.
    void init()
    {
        resetConfig();
        Language::instance()->loadTranslator(Language::English);
        // A program left by an earlier test would make the flowchart button appear where it is
        // expected to be hidden, and an old marker would pass for a fresh launch.
        QFile::remove(TQToolBar::flowchartProgramPath());
        QFile::remove(TQToolBar::flowchartProgramPath() + QStringLiteral(".started"));
    }
    // Runs once after the last test. It takes the fake program and its marker off the disk and
    // leaves type 4 selected instead of the type the last test happened to use.
    void cleanupTestCase()
    {
        QFile::remove(TQToolBar::flowchartProgramPath());
        QFile::remove(TQToolBar::flowchartProgramPath() + QStringLiteral(".started"));
        setControllerType(4);
    }

    void currentToolbarPointerFollowsItsLife()
    {
        auto toolbar = makeToolbar(4);
        // The global pointer has to follow the object: set once the toolbar is built and null
        // again after its destruction, or code that goes through it would reach a deleted toolbar.
        QCOMPARE(sCurrentToolBar, toolbar.get());
        toolbar.reset();
        QCOMPARE(sCurrentToolBar, nullptr);
    }

    void constructionNamesItsParts()
    {
        auto toolbar = makeToolbar(4);
        QCOMPARE(toolbar->objectName(), QStringLiteral("TQToolBar"));
        QCOMPARE(toolbar->moreMenu.objectName(), QStringLiteral("TQToolBar_More_Menu"));
        QCOMPARE(toolbar->programNameLabel.text(), keyText("k_program_name") + QLatin1Char(' '));
        // Addresses are compared: each button must open the menu object held by the toolbar
        // itself, since the other tests inspect and trigger those members directly.
        QCOMPARE(toolbar->fileButton->menu(), &toolbar->fileMenu);
        QCOMPARE(toolbar->codeButton->menu(), &toolbar->codeMenu);
        QCOMPARE(toolbar->moreButton->menu(), &toolbar->moreMenu);
        QCOMPARE(toolbar->saveButton->toolTip(), keyText("k_save"));
        QCOMPARE(toolbar->undoButton->shortcut(), QKeySequence(QKeySequence::Undo));
        QCOMPARE(toolbar->appNameEdit->size(), QSize(140, 28));
    }

    // The buttons' pictures are decoded at start-up: each is stored at the size its button is
    // shown, with the picture for screens that scale by two beside it.
    void buttonPicturesHaveTheButtonsSize()
    {
        auto toolbar = makeToolbar(4);
        // The button size depends on the toolbar's size, so the width is fixed here: at 1366 by 40
        // a button comes out at 68 by 40.
        toolbar->resize(1366, 40);
        toolbar->show();
        // The layout gives the buttons their final geometry when the window is shown, so the size
        // is read only after the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(toolbar.get()));
        const QSize shown = toolbar->undoButton->size();
        QCOMPARE(shown, QSize(68, 40));
        int pictures = 0;
        QDirIterator it(QStringLiteral(":/icons"), {QStringLiteral("toolbar_*.png")});
        while (it.hasNext()) {
            const QString path = it.next();
            // The doubled pictures match the name filter too. They are skipped here because each
            // is checked together with its plain picture below.
            if (path.endsWith(QLatin1String("@2x.png")))
                continue;
            ++pictures;
            QCOMPARE(QPixmap(path).size(), shown);
            const QString doubled = path.chopped(4) + QStringLiteral("@2x.png");
            QVERIFY2(QFile::exists(doubled), qPrintable(doubled));
            QCOMPARE(QPixmap(doubled).size(), shown * 2);
        }
        // Without this the test would pass with nothing checked if the resource folder were empty
        // or the pictures were renamed.
        QVERIFY(pictures > 0);
    }

    void buttonsEmitTheirCommands_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QVariantList>("arguments");
        // Signals are stored as the text made by SIGNAL(), because a table column needs one common
        // type and QSignalSpy accepts that text. The arguments column holds the full argument list
        // expected from the one emission.
        QTest::newRow("save") << "TQToolBar_Save" << QByteArray(SIGNAL(saveSignal())) << QVariantList();
        QTest::newRow("undo") << "TQToolBar_undo" << QByteArray(SIGNAL(undoSignal())) << QVariantList();
        QTest::newRow("redo") << "TQToolBar_redo" << QByteArray(SIGNAL(redoSignal())) << QVariantList();
        // The download signal carries the program name. The field is left untouched in this test,
        // so the row expects the name a type 4 toolbar starts with.
        QTest::newRow("download") << "TQToolBar_Download" << QByteArray(SIGNAL(downloadSignal(QString)))
                                  << QVariantList{QStringLiteral("RizI")};
    }
    void buttonsEmitTheirCommands()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, signal);
        QFETCH(QVariantList, arguments);
        auto toolbar = makeToolbar(4);
        QSignalSpy command(toolbar.get(), signal.constData());
        QSignalSpy activated(toolbar.get(), SIGNAL(activatedSignal()));
        // Watches for a save that nobody asked for: undo, redo and download must not save as a
        // side effect. In the save row this spy sees the same signal as the first one, so the
        // check below leaves that row out.
        QSignalSpy saved(toolbar.get(), SIGNAL(saveSignal()));
        auto *pushButton = toolbar->findChild<QPushButton *>(button);
        QVERIFY(pushButton);
        QTest::mouseClick(pushButton, Qt::LeftButton);
        QCOMPARE(command.count(), 1);
        QCOMPARE(command.at(0), arguments);
        // Whatever its command, a click must also announce activity exactly once.
        QCOMPARE(activated.count(), 1);
        if (button != QLatin1String("TQToolBar_Save"))
            QCOMPARE(saved.count(), 0);
    }

    void downloadSendsTheSlotKey()
    {
        auto toolbar = makeToolbar(16);
        QSignalSpy download(toolbar.get(), &TQToolBar::downloadSignal);
        // The name chosen here must come out of the signal unchanged, and the download must leave
        // the field as it was.
        toolbar->setAppName(QStringLiteral("P2"));
        QTest::mouseClick(toolbar->downloadButton, Qt::LeftButton);
        QCOMPARE(download.count(), 1);
        QCOMPARE(download.at(0).at(0).toString(), QStringLiteral("P2"));
        QCOMPARE(toolbar->appName(), QStringLiteral("P2"));
    }

    void menuEntriesEmitTheirCommands_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QVariantList>("arguments");
        // The key column is looked up with keyText() when the test runs, so the rows hold in any
        // language. An empty shortcut is a real expectation: the entry must have none.
        QTest::newRow("new") << "file" << "k_new_file" << "Ctrl+N" << QByteArray(SIGNAL(newFileSignal())) << QVariantList();
        QTest::newRow("open") << "file" << "k_open" << "Ctrl+O" << QByteArray(SIGNAL(openFileSignal())) << QVariantList();
        QTest::newRow("save") << "file" << "k_save" << "Ctrl+S" << QByteArray(SIGNAL(saveSignal())) << QVariantList();
        QTest::newRow("save as") << "file" << "k_save_as_file" << "Ctrl+Shift+S" << QByteArray(SIGNAL(saveAsSignal())) << QVariantList();
        // The main window opens the lesson chosen (the dialog is its own).
        QTest::newRow("example") << "file" << "k_routine" << "Ctrl+E" << QByteArray(SIGNAL(exampleSignal())) << QVariantList();
        // The C and Python views share one signal and differ in its argument, 1 for C and 2 for
        // Python. The two editor entries have signals of their own.
        QTest::newRow("C view") << "code" << "k_c_comparison" << "" << QByteArray(SIGNAL(showCodeSignal(int))) << QVariantList{1};
        QTest::newRow("C editor") << "code" << "k_switch_c_edit" << "" << QByteArray(SIGNAL(chgToCodeSignal())) << QVariantList();
        QTest::newRow("Python view") << "code" << "k_Python_comparison" << "" << QByteArray(SIGNAL(showCodeSignal(int))) << QVariantList{2};
        QTest::newRow("Python editor") << "code" << "k_switch_Python_edit" << "" << QByteArray(SIGNAL(chgToPyhtonSignal())) << QVariantList();
        QTest::newRow("app upgrade") << "more" << "k_app_upgrade" << "" << QByteArray(SIGNAL(appUpgradeSignal())) << QVariantList();
    }
    void menuEntriesEmitTheirCommands()
    {
        QFETCH(QString, menu);
        QFETCH(QString, key);
        QFETCH(QString, shortcut);
        QFETCH(QByteArray, signal);
        QFETCH(QVariantList, arguments);
        auto toolbar = makeToolbar(4);
        // Any name other than "file" or "code" selects the More menu, so a misspelt name in the
        // table shows up as an action that is not found.
        const QMenu &owner = menu == QLatin1String("file") ? toolbar->fileMenu
                             : menu == QLatin1String("code") ? toolbar->codeMenu
                                                             : toolbar->moreMenu;
        QAction *action = actionWithText(owner, keyText(key.toUtf8().constData()));
        QVERIFY(action);
        QCOMPARE(action->shortcut(), QKeySequence(shortcut));
        QSignalSpy spy(toolbar.get(), signal.constData());
        // Triggering the action directly avoids opening the menu, which would start an event loop
        // of its own. A disabled action would emit nothing and fail the count below.
        action->trigger();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0), arguments);
    }

    void fileAndCodeMenusInOrder()
    {
        auto toolbar = makeToolbar(4);
        QCOMPARE(describe(toolbar->fileMenu),
                 (QStringList{keyText("k_new_file"), keyText("k_open"), keyText("k_save"),
                              keyText("k_save_as_file"), "-", keyText("k_routine"), "-", keyText("k_close")}));
        QCOMPARE(describe(toolbar->codeMenu),
                 (QStringList{keyText("k_c_comparison"), keyText("k_switch_c_edit"),
                              keyText("k_Python_comparison"), keyText("k_switch_Python_edit")}));
    }

    void moreMenuPerControllerType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("k210");
        // The last column says whether the upgrade entry for the AI vision module is expected.
        // Types 4, 14 and 16 have it; types 2 and 19 do not.
        QTest::newRow("RV 157") << 4 << "RV 157" << true;
        QTest::newRow("RV 153") << 14 << "RV 153" << true;
        QTest::newRow("RV 457") << 16 << "RV 457" << true;
        QTest::newRow("RV 757s") << 2 << "RV 757s" << false;
        QTest::newRow("TN 357") << 19 << "TN 357" << false;
    }
    void moreMenuPerControllerType()
    {
        QFETCH(int, type);
        QFETCH(QString, model);
        QFETCH(bool, k210);
        auto toolbar = makeToolbar(type);
        // The pattern "%1(%2)" is itself translated, so a language can change the spacing around
        // the brackets. For type 4 in English the result is "Choose controller (RV 157)".
        const QString controller = tbTr("%1(%2)").arg(tbTr("选择控制器"), model);
        // English sets the model apart from the words before it.
        if (tbTr("选择控制器") == QLatin1String("Choose controller"))
            QCOMPARE(controller, QStringLiteral("Choose controller (%1)").arg(model));
        // The list is built in menu order, with the module entry put in between the firmware and
        // application updates only where the type has it. The order is therefore checked along
        // with the presence.
        QStringList expected{QStringLiteral(">") + QCoreApplication::translate("Language", "选择语言"),
                             controller, "-", keyText("k_firmware_update")};
        if (k210)
            expected << tbTr("AI视觉模组") + tbTr("升级");
        expected << keyText("k_app_upgrade") << "-" << keyText("k_about");
        QCOMPARE(describe(toolbar->moreMenu), expected);
        QCOMPARE(toolbar->controllerAction->text(), controller);
        // The tools entry is created but kept hidden, so it is missing from the described list and
        // needs checks of its own.
        QVERIFY(!toolbar->toolsAction->isVisible());
        QCOMPARE(toolbar->toolsAction->text(), QStringLiteral("Tools"));
        // This index counts hidden actions as well: language is 0, controller 1, tools 2, and the
        // first separator follows. Making the entry visible would place it right after the
        // controller entry.
        QCOMPARE(toolbar->moreMenu.actions().at(2), toolbar->toolsAction);
        for (QAction *action : toolbar->moreMenu.actions())
            if (action->isVisible())
                QVERIFY(action->isEnabled());
    }

    void moreMenuWidthFollowsLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("width");
        QTest::newRow("simplified Chinese") << int(Language::ChineseSimplified) << 160;
        QTest::newRow("traditional Chinese") << int(Language::ChineseTraditional) << 160;
        QTest::newRow("English") << int(Language::English) << 260;
        QTest::newRow("French") << int(Language::French) << 260;
        QTest::newRow("Korean") << int(Language::Korean) << 260;
    }
    void moreMenuWidthFollowsLanguage()
    {
        QFETCH(int, language);
        QFETCH(int, width);
        // The language is loaded before the toolbar is built, replacing the English that init()
        // selected.
        Language::instance()->loadTranslator(language);
        auto toolbar = makeToolbar(4);
        // Equal minimum and maximum widths mean a fixed width: 160 for both Chinese variants and
        // 260 for the other languages tested.
        QCOMPARE(toolbar->moreMenu.minimumWidth(), width);
        QCOMPARE(toolbar->moreMenu.maximumWidth(), width);
    }

    void typeChangeUpdatesEntryAndField_data()
    {
        QTest::addColumn<int>("startType");
        QTest::addColumn<int>("newType");
        QTest::addColumn<bool>("slotList");
        // The name field offers the slot list for type 2 but not for types 4 and 16. The rows
        // start from different types so that the change itself is tested, not just the state after
        // construction.
        QTest::newRow("4 to 2") << 4 << 2 << true;
        QTest::newRow("16 to 4") << 16 << 4 << false;
        QTest::newRow("4 to 16") << 4 << 16 << false;
    }
    void typeChangeUpdatesEntryAndField()
    {
        QFETCH(int, startType);
        QFETCH(int, newType);
        QFETCH(bool, slotList);
        auto toolbar = makeToolbar(startType);
        // The toolbar is not shown in this test, so isVisible() would be false for any button.
        // isHidden() tells whether the button itself was hidden explicitly.
        const bool serialShown = !toolbar->serialPortButton->isHidden();
        // The type changes while the toolbar exists, so the field and the menu entry have to
        // follow without a rebuild. In the row from 4 to 16 the serial button stays hidden,
        // although a toolbar built for 16 would show it.
        CommonHelper::instance()->setControllerType(newType, true);
        QCOMPARE(toolbar->appNameEdit->showsSlotList(), slotList);
        QCOMPARE(toolbar->controllerAction->text(),
                 tbTr("%1(%2)").arg(tbTr("选择控制器"), controllerDisplayName(newType)));
        // Decided once at construction.
        QCOMPARE(!toolbar->serialPortButton->isHidden(), serialShown);
    }

    void serialPortButtonShownForSerialTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("shown");
        QTest::newRow("4") << 4 << false;
        QTest::newRow("14") << 14 << false;
        QTest::newRow("16") << 16 << true;
        QTest::newRow("19") << 19 << true;
    }
    void serialPortButtonShownForSerialTypes()
    {
        QFETCH(int, type);
        QFETCH(bool, shown);
        auto toolbar = makeToolbar(type);
        QCOMPARE(!toolbar->serialPortButton->isHidden(), shown);
    }

    void serialPortButtonFollowsClickAndLink()
    {
        auto toolbar = makeToolbar(16);
        toolbar->show();
        QSignalSpy clicked(toolbar.get(), &TQToolBar::serialPortButtonClicked);
        QSignalSpy activated(toolbar.get(), &TQToolBar::activatedSignal);
        QTest::mouseClick(toolbar->serialPortButton, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        // The button is checkable and the signal carries its new state, so the first click reports
        // true.
        QCOMPARE(clicked.at(0).at(0).toBool(), true);
        QVERIFY(toolbar->serialPortButton->isChecked());
        QCOMPARE(activated.count(), 1);

        // Connecting adds the port name to the tooltip. The disconnected state reported next must
        // both uncheck the button and remove that name, leaving the label and its trailing space.
        toolbar->setSerialPortConnected(true, QStringLiteral("ttyUSB0"));
        QCOMPARE(toolbar->serialPortButton->toolTip(), tbTr("串口") + QStringLiteral(" ttyUSB0"));
        toolbar->OnBleStateChanged(false);
        QVERIFY(!toolbar->serialPortButton->isChecked());
        QCOMPARE(toolbar->serialPortButton->toolTip(), tbTr("串口") + QLatin1Char(' '));
    }

    void startupFirmwareTip_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("panels");
        const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
        const QString today = QDateTime::currentDateTime().toString(format);
        const QString yesterday = QDateTime::currentDateTime().addDays(-1).toString(format);
        // The tip depends on the type and on the stored day: types 4 and 14 show it for a time
        // stored today, type 16 does not. Yesterday's time or an empty setting gives no panel,
        // while a text that cannot be read as a time does.
        QTest::newRow("4 today") << 4 << today << 1;
        QTest::newRow("14 today") << 14 << today << 1;
        QTest::newRow("16 today") << 16 << today << 0;
        QTest::newRow("4 yesterday") << 4 << yesterday << 0;
        QTest::newRow("4 unparsable counts as today") << 4 << "soon" << 1;
        QTest::newRow("4 nothing stored") << 4 << "" << 0;
    }
    void startupFirmwareTip()
    {
        QFETCH(int, type);
        QFETCH(QString, stored);
        QFETCH(int, panels);
        // For the empty row the setting is not written at all, so this row covers a configuration
        // in which no update time was ever stored.
        if (!stored.isEmpty())
            Config::setString(CONFIG_ID_FW_UPDATE_TIME, stored);
        auto toolbar = makeToolbar(type);
        QCOMPARE(toolbar->infoLayout->count(), panels);
        // Counting the child widgets as well as the layout items catches a panel that was created
        // but not placed in the layout.
        QCOMPARE(toolbar->findChildren<QWidget *>(QStringLiteral("infoBg")).size(), panels);
        // Showing it at start-up does not record the time again.
        QCOMPARE(Config::getString(CONFIG_ID_FW_UPDATE_TIME), stored);
    }

    void firmwareTipShownOnceAndRecorded()
    {
        auto toolbar = makeToolbar(4);
        toolbar->showFirmwareUpdateTip();
        // The second call must reuse or ignore the panel already there: the layout still holds
        // one.
        toolbar->showFirmwareUpdateTip();
        QCOMPARE(toolbar->infoLayout->count(), 1);
        QWidget *panel = toolbar->infoLayout->itemAt(0)->widget();
        QCOMPARE(panel->objectName(), QStringLiteral("infoBg"));
        auto *label = panel->findChild<QLabel *>();
        QCOMPARE(label->text(), tbTr("控制器固件有新的版本，请更新"));
        auto *update = panel->findChild<QPushButton *>(QStringLiteral("info_button"));
        QCOMPARE(update->text(), QLatin1Char(' ') + tbTr("更新") + QLatin1Char(' '));

        const QDateTime stored = QDateTime::fromString(Config::getString(CONFIG_ID_FW_UPDATE_TIME),
                                                       QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QVERIFY(stored.isValid());
        // The stored text has whole seconds and some time passes before the comparison, so a
        // difference below five seconds is accepted.
        QVERIFY(qAbs(stored.secsTo(QDateTime::currentDateTime())) < 5);
        // Emptying the settings and loading them again shows that the time was written to storage
        // and not just kept in memory.
        Config::clear();
        Config::load();
        QCOMPARE(Config::getString(CONFIG_ID_FW_UPDATE_TIME), stored.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    }

    void flowchartButtonNeedsTheProgram()
    {
        {
            // This toolbar is built while no program exists and is destroyed at the end of the
            // block, so the next one decides afresh whether its button is shown.
            auto toolbar = makeToolbar(4);
            QVERIFY(toolbar->flowchartButton->isHidden());
        }
        writeFakeProgram(TQToolBar::flowchartProgramPath());
        auto toolbar = makeToolbar(4);
        QVERIFY(!toolbar->flowchartButton->isHidden());
        QCOMPARE(toolbar->flowchartButton->toolTip(), tbTr("打开 Nerivo"));
        QTest::mouseClick(toolbar->flowchartButton, Qt::LeftButton);
        // The script runs in a process of its own and may finish after the click returns, so the
        // marker is polled for instead of being checked once.
        QTRY_VERIFY(QFileInfo::exists(TQToolBar::flowchartProgramPath() + QStringLiteral(".started")));
    }

    void flowchartProgramMissingAtClickIsReported()
    {
        writeFakeProgram(TQToolBar::flowchartProgramPath());
        auto toolbar = makeToolbar(4);
        // The program goes away after the toolbar has been built, so the button is still offered
        // and the failure has to be noticed at the moment of launching.
        QFile::remove(TQToolBar::flowchartProgramPath());
        ModalDriver driver;
        QString text;
        // The handler gets the modal widget on screen. It returns false for one it does not
        // recognise and true once it has dealt with its own; accepting the box lets the blocked
        // call below return.
        driver.add([&text](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return false;
            text = box->text();
            box->accept();
            return true;
        });
        toolbar->OnGotoVolturn();
        QVERIFY(driver.done());
        // The message must name the path that was tried, written with the platform's own
        // separators.
        QVERIFY(text.contains(QDir::toNativeSeparators(TQToolBar::flowchartProgramPath())));
        QVERIFY(!QFileInfo::exists(TQToolBar::flowchartProgramPath() + QStringLiteral(".started")));
    }

    void unbuiltFeaturesSayNotAvailable_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("K210") << tbTr("AI视觉模组") + tbTr("升级");
    }
    void unbuiltFeaturesSayNotAvailable()
    {
        QFETCH(QString, entry);
        auto toolbar = makeToolbar(4);
        ModalDriver driver;
        bool shown = false;
        driver.add([&shown](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return false;
            shown = true;
            box->accept();
            return true;
        });
        // trigger() returns after the message box has closed, so the flag can be read on the next
        // line.
        actionWithText(toolbar->moreMenu, entry)->trigger();
        QVERIFY(shown);
        QCOMPARE(driver.unexpected(), 0);
    }

    // The firmware entry opens the build dialog's upgrade mode, which first looks for the
    // controller's USB disk and says so when there is none.
    void firmwareEntryLooksForTheDisk()
    {
        // The folder is empty and no file named mountinfo is created in it, so the search finds no
        // disk even when a real controller is plugged in.
        QTemporaryDir noDrives;
        device::DeviceInfo::setSources(noDrives.path(), noDrives.filePath(QStringLiteral("mountinfo")));
        auto toolbar = makeToolbar(4);
        ModalDriver driver;
        QString text;
        driver.add([&text](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return false;
            text = box->text();
            box->accept();
            return true;
        });
        actionWithText(toolbar->moreMenu, keyText("k_firmware_update"))->trigger();
        // The sources are static and outlive this test. They are reset before the comparisons
        // because a failing QCOMPARE returns at once and would leave them pointing into a deleted
        // folder.
        device::DeviceInfo::setSources(QString(), QString());
        QCOMPARE(text, device::buildDialog::tr("未检测到控制器.请确保控制器已通过USB线连接至电脑."));
        QCOMPARE(driver.unexpected(), 0);
    }

    void aboutEntryRunsTheAboutBox()
    {
        auto toolbar = makeToolbar(4);
        ModalDriver driver;
        QString name;
        driver.add([&name](QWidget *modal) {
            // The dialog is recognised by its class name through the meta-object, which needs no
            // header for it. inherits() would also accept a derived class, so the name is recorded
            // and compared exactly below.
            if (!modal->inherits("aboutDialog"))
                return false;
            name = modal->metaObject()->className();
            modal->close();
            return true;
        });
        actionWithText(toolbar->moreMenu, keyText("k_about"))->trigger();
        QCOMPARE(name, QStringLiteral("aboutDialog"));
    }
};

// The test class is defined in this source alone, so a test runner gets it through this function
// as a plain QObject. The object has no parent and belongs to the caller.
QObject *makeToolbarTest()
{
    return new TestToolbar;
}

#include "test_toolbar.moc"
