// The controller settings dialog and the battery permission tool against the fake HID device
// behind the link's backend: scripted replies per command, or none.
#include "HidScript.h"
#include "device/HidJobs.h"
#include "device/hidCommuncation.h"
#include "panels/SettingsDialog.h"
#include "panels/ToolBatteryDialog.h"
#include "common/widgets/TipsBar.h"
#include "common/widgets/kvDialog.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using device::hidCommuncation;
using Look = SettingsDialog::StatusLook;

namespace {
// The connect procedures try every 100 ms here, as the battery tool's own does (the settings
// dialog's tries once a second); the first try opens the fake device.
constexpr int kConnectIntervalMs = 100;
// At one try every 100 ms this leaves room for about 40 tries, though the first one is expected to
// open the device.
constexpr int kConnectMs = 4000;
// Longer than a request's wait for its reply.
constexpr int kReplyWaitMs = 4000;

// Byte 3 counts the bytes after it (05 00 02 01 01 makes 5), byte 4 is the command and byte 6 the
// sub-command. In the battery reply byte 7 is the type, 1 for dry and 2 for lithium, and byte 8
// says whether the type may be set.
const char kSettableDry[] = "02 00 00 05 05 00 02 01 01";
// Command 8 carries its value in byte 6, hence the length of 3: 0 checks the normal mode button, 1
// the debug mode button.
const char kModeOff[] = "02 00 00 03 08 00 00";
// Byte 7 holds the language, 1 for Chinese and 2 for English.
const char kLangChinese[] = "02 00 00 04 06 00 02 01";

// The names are the buttons' object names. findChild() gives null for a name the dialog does not
// have, and the callers use the result at once, so a renamed button has to be renamed here as
// well.
QRadioButton *radio(QWidget *dialog, const char *name)
{
    return dialog->findChild<QRadioButton *>(QString::fromLatin1(name));
}

// Gives the name of whichever button of a pair is checked, or an empty string when neither is. The
// data rows use the empty string to say that no reply has decided this pair yet.
QString checkedName(QWidget *dialog, const char *first, const char *second)
{
    if (radio(dialog, first)->isChecked())
        return QString::fromLatin1(first);
    if (radio(dialog, second)->isChecked())
        return QString::fromLatin1(second);
    return QString();
}

// A hidden bar counts as no tip, so text left over in it is not taken for a message on screen.
QString visibleTip(SettingsDialog &dialog)
{
    return dialog.tipsBar()->isVisible() ? dialog.tipsBar()->text() : QString();
}
} // namespace

// Qt Test calls init() and cleanup() around each data row, while the link and its fake backend
// live from initTestCase() to cleanupTestCase(). A test first scripts the replies, then builds a
// dialog, and reads what went out from script->sent().
class TestSettingsDialogs : public QObject
{
    Q_OBJECT
private:
    // Shared with the link's backend, so changing it here changes what the link sees, even in the
    // middle of a test.
    std::shared_ptr<FakeHidState> hid;
    // Made anew in init() and dropped in cleanup(), so each row starts with its own script.
    std::unique_ptr<HidScript> script;

private slots:
    void initTestCase()
    {
        hid = std::make_shared<FakeHidState>();
        // The link has to exist before the first dialog is built and before cleanup() asks for its
        // instance.
        hidCommuncation::create(makeFakeHidBackend(hid));
        // Holds for every dialog of this class; batteryToolWithoutController() changes it for a
        // moment and puts this value back.
        device::HidConnecting::setIntervalForTests(kConnectIntervalMs);
    }
    void init()
    {
        // Undoes the tests that take the controller away.
        hid->present = true;
        hid->clearWritten();
        script = std::make_unique<HidScript>(hid);
    }
    void cleanup()
    {
        // Lets the link finish what the dialog queued, so nothing of it reaches the next test.
        hidCommuncation::instance()->closeDevice();
        hidCommuncation::instance()->closeDevice();
        // The events run while this test's script still exists; only then is the script dropped.
        QCoreApplication::processEvents();
        script.reset();
    }
    void cleanupTestCase()
    {
        device::HidConnecting::setIntervalForTests(0);
        // The counterpart of create() in initTestCase(); no test may use the link after this.
        hidCommuncation::release();
    }

    // The form as it opens, before the link is up: three buttons disabled, the warning look.
    void formBeforeTheLink()
    {
        // Set before the dialog is built, so that no connect attempt can succeed and change the
        // form under the checks.
        hid->present = false;
        // The dialog is not shown here: sizes, texts and enabled states are already in place after
        // construction.
        SettingsDialog dialog;
        QCOMPARE(dialog.size(), QSize(400, 364));
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(dialog.findChild<QLabel *>("SettingsDialog_TitleBar"));
        QVERIFY(dialog.findChild<QPushButton *>("SettingsDialog_CloseBtn"));
        QCOMPARE(dialog.findChild<QLabel *>("SettingsDialog_TitleBar")->text(), QStringLiteral("设置"));
        QCOMPARE(radio(&dialog, "m_lithiumCell")->geometry(), QRect(30, 23, 181, 16));
        QCOMPARE(radio(&dialog, "m_english")->geometry(), QRect(30, 50, 181, 16));
        QCOMPARE(dialog.findChild<QPushButton *>("m_status")->geometry(), QRect(340, 170, 32, 31));
        // One button of each pair starts disabled and its partner, in the next loop, enabled. The
        // name goes along as the message, so a failure tells which button it was.
        for (const char *name : {"m_lithiumCell", "m_debugMode", "m_chinses"})
            QVERIFY2(!radio(&dialog, name)->isEnabled(), name);
        for (const char *name : {"m_dry_battery", "m_normalMode", "m_english"})
            QVERIFY2(radio(&dialog, name)->isEnabled(), name);
        QCOMPARE(dialog.statusLook(), Look::Warning);
        QVERIFY(dialog.findChild<QPushButton *>("m_status")->styleSheet().contains(":/warning.png"));
    }

    // After connecting, the dialog reads battery, then debug mode, then language; each reply
    // decides the radio buttons, the status look and the tip, and whether the chain goes on.
    void readChain_data()
    {
        QTest::addColumn<QString>("battery");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("lang");
        // The payloads expected on the wire, in order; a list shorter than three means that the
        // chain stopped early.
        QTest::addColumn<QStringList>("sent");
        // Empty when neither button of the pair may be checked; the mode and language columns work
        // the same way.
        QTest::addColumn<QString>("batteryChecked");
        QTest::addColumn<bool>("batteryEnabled");
        QTest::addColumn<QString>("modeChecked");
        QTest::addColumn<QString>("langChecked");
        QTest::addColumn<Look>("look");
        QTest::addColumn<QString>("tip");
        // The three queries of a complete chain: battery, debug mode, language.
        const QStringList all{"050002", "080000", "060002"};

        // Byte 7 = 2 checks lithium and byte 8 = 1 leaves the pair enabled. Mode byte 6 = 1 checks
        // debug, language byte 7 = 2 checks English.
        QTest::newRow("lithium, settable") << "02 00 00 05 05 00 02 02 01" << "02 00 00 03 08 00 01"
                                           << "02 00 00 04 06 00 02 02" << all << "m_lithiumCell" << true
                                           << "m_debugMode" << "m_english" << Look::Ok << QString();
        // Byte 8 = 0 disables both battery buttons and brings the warning look with its tip, yet
        // the chain still goes on to mode and language.
        QTest::newRow("dry, not settable") << "02 00 00 05 05 00 02 01 00" << kModeOff << kLangChinese << all
                                           << "m_dry_battery" << false << "m_normalMode" << "m_chinses"
                                           << Look::Warning << QStringLiteral("电池类型不能设置");
        // The length byte says 4, so the content is ignored and the chain ends after one query,
        // without a tip. The battery buttons are enabled and the look is Ok all the same, which
        // shows that both come from the connection and not from a battery reply.
        QTest::newRow("battery length not 5") << "02 00 00 04 05 00 02 02 01" << kModeOff << kLangChinese
                                              << QStringList{"050002"} << QString() << true << QString()
                                              << QString() << Look::Ok << QString();
        // A mode that is neither 0 nor 1 checks neither button, but the language is still asked
        // for.
        QTest::newRow("debug byte 6 = 2") << kSettableDry << "02 00 00 03 08 00 02" << kLangChinese << all
                                          << "m_dry_battery" << true << QString() << "m_chinses" << Look::Ok
                                          << QString();
        // An unknown language leaves both language buttons unchecked and brings no tip, unlike a
        // missing reply.
        QTest::newRow("language byte 7 = 3") << kSettableDry << kModeOff << "02 00 00 04 06 00 02 03" << all
                                             << "m_dry_battery" << true << "m_normalMode" << QString()
                                             << Look::Ok << QString();
        // A report with another command word is no battery reply: the dialog waits, then gives up.
        QTest::newRow("battery answered by command 6") << "02 00 00 05 06 00 02 02 01" << kModeOff
                                                       << kLangChinese << QStringList{"050002"} << QString()
                                                       << true << QString() << QString() << Look::Ok
                                                       << QStringLiteral("设置失败");
        // Byte 0 is 01 where the accepted replies have 02, so the report is passed over and the
        // request ends as if unanswered.
        QTest::newRow("battery not from the controller") << "01 00 00 05 05 00 02 02 01" << kModeOff
                                                         << kLangChinese << QStringList{"050002"} << QString()
                                                         << true << QString() << QString() << Look::Ok
                                                         << QStringLiteral("设置失败");
        // An empty string scripts no reply. The chain stops at the first query, and the failure
        // tip comes once the request has waited in vain.
        QTest::newRow("battery unanswered") << QString() << kModeOff << kLangChinese << QStringList{"050002"}
                                            << QString() << true << QString() << QString() << Look::Ok
                                            << QStringLiteral("设置失败");
        // What battery and mode replies have set stays when the last query fails; the tip alone
        // tells of it.
        QTest::newRow("language unanswered") << kSettableDry << kModeOff << QString() << all << "m_dry_battery"
                                             << true << "m_normalMode" << QString() << Look::Ok
                                             << QStringLiteral("设置失败");
    }
    void readChain()
    {
        QFETCH(QString, battery);
        QFETCH(QString, mode);
        QFETCH(QString, lang);
        QFETCH(QStringList, sent);
        QFETCH(QString, batteryChecked);
        QFETCH(bool, batteryEnabled);
        QFETCH(QString, modeChecked);
        QFETCH(QString, langChecked);
        QFETCH(Look, look);
        QFETCH(QString, tip);
        // All three replies are scripted even in rows whose chain should stop early, so a chain
        // that wrongly went on would find its answers and show up in sent().
        script->set("050002", battery);
        script->set("080000", mode);
        script->set("060002", lang);

        SettingsDialog dialog;
        dialog.show();
        // Waits for the connection apart from the replies, so that each phase has its own time
        // limit.
        QTRY_VERIFY_WITH_TIMEOUT(!script->sent().isEmpty(), kConnectMs);
        // This passes at the first moment the lists agree. A row that expects one query agrees
        // right away, which is why the list is compared again after the pause below.
        QTRY_COMPARE_WITH_TIMEOUT(script->sent(), sent, kReplyWaitMs);
        // Failure tips appear only after the request's own wait, so the button checks further down
        // have to come after this.
        if (!tip.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(visibleTip(dialog), tip, kReplyWaitMs);
        // Nothing further goes out once the chain has ended.
        QTest::qWait(300);
        QCOMPARE(script->sent(), sent);
        QCOMPARE(checkedName(&dialog, "m_lithiumCell", "m_dry_battery"), batteryChecked);
        QCOMPARE(radio(&dialog, "m_lithiumCell")->isEnabled(), batteryEnabled);
        QCOMPARE(radio(&dialog, "m_dry_battery")->isEnabled(), batteryEnabled);
        QCOMPARE(checkedName(&dialog, "m_debugMode", "m_normalMode"), modeChecked);
        QCOMPARE(checkedName(&dialog, "m_chinses", "m_english"), langChecked);
        QCOMPARE(dialog.statusLook(), look);
        // The tooltip repeats the tip only with the warning look; a plain failure tip leaves it
        // empty.
        QCOMPARE(dialog.findChild<QPushButton *>("m_status")->toolTip(),
                 look == Look::Warning ? tip : QString());
        // The bar keeps 15 px free on either side (400 - 30 = 370 wide) and starts at 364 - 60 =
        // 304, so its lower edge at 344 lies 20 px above the bottom.
        if (!tip.isEmpty())
            QCOMPARE(dialog.tipsBar()->geometry(), QRect(15, 364 - 60, 400 - 30, 40));
    }

    // Picking a radio button writes that setting; the reply to that write decides the tip.
    void writes_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<Look>("look");
        // For the mode and language rows this is still the dry battery read by the chain, which
        // those writes must not touch.
        QTest::addColumn<QString>("batteryChecked");

        // The payload 05 00 01 02 writes type 2, lithium. The reply confirms with the same value
        // in byte 7 and a length of 4.
        QTest::newRow("lithium confirmed") << "m_lithiumCell" << "05000102" << "02 00 00 04 05 00 01 02"
                                           << "设置成功" << Look::Ok << "m_lithiumCell";
        // The stored type in the reply wins over the click: byte 7 = 1 moves the check mark to
        // dry, still with the success tip.
        QTest::newRow("lithium confirmed as dry") << "m_lithiumCell" << "05000102" << "02 00 00 04 05 00 01 01"
                                                  << "设置成功" << Look::Ok << "m_dry_battery";
        // Byte 7 = 0 means that the write failed. Of these rows it is the one that changes the
        // status look; the other failures only show the tip.
        QTest::newRow("battery write failed") << "m_lithiumCell" << "05000102" << "02 00 00 04 05 00 01 00"
                                              << "设置失败" << Look::Failed << "m_lithiumCell";
        // A length of 5 makes the reply invalid for a write, although byte 7 would confirm
        // lithium.
        QTest::newRow("battery reply length not 4") << "m_lithiumCell" << "05000102"
                                                    << "02 00 00 05 05 00 01 02" << "设置失败" << Look::Ok
                                                    << "m_lithiumCell";
        QTest::newRow("battery write unanswered") << "m_lithiumCell" << "05000102" << QString() << "设置失败"
                                                  << Look::Ok << "m_lithiumCell";
        QTest::newRow("debug on answered") << "m_debugMode" << "070001" << "02 00 00 03 07 00 01" << "设置成功"
                                           << Look::Ok << "m_dry_battery";
        QTest::newRow("debug on unanswered") << "m_debugMode" << "070001" << QString() << "设置失败" << Look::Ok
                                             << "m_dry_battery";
        // Command 8 is the mode query, so its report does not count as the answer to command 7,
        // even with the same value.
        QTest::newRow("debug on answered by command 8") << "m_debugMode" << "070001" << "02 00 00 03 08 00 01"
                                                        << "设置失败" << Look::Ok << "m_dry_battery";
        QTest::newRow("chinese done") << "m_chinses" << "06000101" << "02 00 00 04 06 00 01 01" << "设置成功"
                                      << Look::Ok << "m_dry_battery";
        // Byte 7 = 0 refuses the language. English is already checked by the chain here, so this
        // row also shows that clicking a checked button sends the write again.
        QTest::newRow("english refused") << "m_english" << "06000102" << "02 00 00 04 06 00 01 00" << "设置失败"
                                         << Look::Ok << "m_dry_battery";
    }
    void writes()
    {
        QFETCH(QString, button);
        QFETCH(QString, payload);
        QFETCH(QString, reply);
        QFETCH(QString, tip);
        QFETCH(Look, look);
        QFETCH(QString, batteryChecked);
        // Every row starts from dry battery, normal mode and English, so clicks on lithium, debug
        // and Chinese each change something.
        script->set("050002", kSettableDry);
        script->set("080000", kModeOff);
        script->set("060002", "02 00 00 04 06 00 02 02");
        script->set(payload, reply);

        SettingsDialog dialog;
        dialog.show();
        // The click further down needs a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QStringList chain{"050002", "080000", "060002"};
        QTRY_COMPARE_WITH_TIMEOUT(script->sent(), chain, kConnectMs + kReplyWaitMs);
        // sent() only proves that the language query went out. English being checked proves that
        // its reply was handled, so no reply of the chain can mix with the one to the write.
        QTRY_VERIFY(radio(&dialog, "m_english")->isChecked());
        // With no tip showing before the click, the tip found later belongs to the write.
        QVERIFY(!dialog.tipsBar()->isVisible());

        // The temporary from toLatin1() lives until the end of this statement, which is long
        // enough for the lookup.
        QRadioButton *target = radio(&dialog, button.toLatin1().constData());
        // On the indicator: a radio button takes clicks only on its indicator and text.
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
        // Exactly one payload is added: the click does not start the read chain again.
        QTRY_COMPARE(script->sent(), chain + QStringList{payload});
        QTRY_COMPARE_WITH_TIMEOUT(visibleTip(dialog), tip, kReplyWaitMs);
        QCOMPARE(dialog.statusLook(), look);
        // After a battery write the reply may have moved the check mark, as in the row confirmed
        // as dry.
        QCOMPARE(checkedName(&dialog, "m_lithiumCell", "m_dry_battery"), batteryChecked);
        // The user's choice stays whatever the reply said.
        QVERIFY(target->isChecked() || button == "m_lithiumCell");
    }

    // English is enabled from the start: picking it before the link is up asks for the write,
    // which the closed link does not send, and no reply comes.
    void languageBeforeTheLink()
    {
        // Keeps the link closed for the whole test.
        hid->present = false;
        SettingsDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(radio(&dialog, "m_english"), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
        QVERIFY(radio(&dialog, "m_english")->isChecked());
        // The write ends like an unanswered one, after the request's wait, although nothing was
        // sent.
        QTRY_COMPARE_WITH_TIMEOUT(visibleTip(dialog), QStringLiteral("设置失败"), kReplyWaitMs);
        QVERIFY(script->sent().isEmpty());
    }

    // No controller within 60 attempts: failed look, tooltip and tip; the status button tries anew.
    void connectFailureAndRetry()
    {
        hid->present = false;
        SettingsDialog dialog;
        dialog.show();
        // Time for about two vain tries at 100 ms, so the connect procedure is really under way.
        QTest::qWait(200);
        // Reports the failure straight to the dialog's slot instead of waiting for 60 tries, 6
        // seconds at this interval. The dialog lives in this thread, so the slot has finished when
        // the call returns.
        QMetaObject::invokeMethod(&dialog, "onConnectCompleted", Q_ARG(bool, false));
        QCOMPARE(dialog.statusLook(), Look::Failed);
        const QString text = QStringLiteral("连接控制器失败,请重新连接");
        QCOMPARE(dialog.findChild<QPushButton *>("m_status")->toolTip(), text);
        QCOMPARE(visibleTip(dialog), text);

        // The controller and its battery reply have to be in place before the click, because the
        // first try may already succeed.
        hid->present = true;
        script->set("050002", kSettableDry);
        QTest::mouseClick(dialog.findChild<QPushButton *>("m_status"), Qt::LeftButton);
        // value(0) gives an empty string while nothing has been sent, so the polling can start
        // before the first query.
        QTRY_COMPARE_WITH_TIMEOUT(script->sent().value(0), QStringLiteral("050002"), kConnectMs);
        // The failed look has to give way once the new attempt connects.
        QTRY_COMPARE(dialog.statusLook(), Look::Ok);
    }

    // The battery tool sends the permission chosen and compares the stored one with it.
    void batteryPermission_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("tip");
        // The last payload byte is the permission, 1 to allow and 0 to forbid; byte 7 of the reply
        // is the stored value it is compared with.
        QTest::newRow("allow stored") << "AllowSetting" << "05000301" << "02 00 00 04 05 00 03 01" << "设置成功";
        // A stored 0 is a success here because 0 was asked for. In the settings dialog's battery
        // write the same byte means failure.
        QTest::newRow("forbid stored") << "UnallowSetting" << "05000300" << "02 00 00 04 05 00 03 00" << "设置成功";
        QTest::newRow("allow, other value stored") << "AllowSetting" << "05000301" << "02 00 00 04 05 00 03 00"
                                                   << "设置失败";
        QTest::newRow("allow, length not 4") << "AllowSetting" << "05000301" << "02 00 00 05 05 00 03 01"
                                             << "设置失败";
        // A report of another command is not taken as the answer, so the failure tip comes only
        // after the request's wait.
        QTest::newRow("allow, reply of command 6") << "AllowSetting" << "05000301" << "02 00 00 04 06 00 03 01"
                                                   << "设置失败";
        QTest::newRow("allow unanswered") << "AllowSetting" << "05000301" << QString() << "设置失败";
    }
    void batteryPermission()
    {
        QFETCH(QString, button);
        QFETCH(QString, payload);
        QFETCH(QString, reply);
        QFETCH(QString, tip);
        script->set(payload, reply);
        ToolBatteryDialog dialog;
        QCOMPARE(dialog.size(), QSize(603, 505));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("电池设置"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The label starts hidden, so its appearance below is the result of this click.
        QVERIFY(!dialog.tipLabel()->isVisible());
        QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);
        // The list holds the payload alone: the tool sends no query of its own before writing.
        QTRY_COMPARE_WITH_TIMEOUT(script->sent(), QStringList{payload}, kConnectMs);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.tipLabel()->isVisible(), kReplyWaitMs);
        QCOMPARE(dialog.tipLabel()->text(), tip);
        // The tip fills the lowest 40 px over the whole width, from 505 - 40 = 465.
        QCOMPARE(dialog.tipLabel()->geometry(), QRect(0, 505 - 40, 603, 40));
        // The tip goes away by itself.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.tipLabel()->isVisible(), 4000);
    }

    void batteryToolWithoutController()
    {
        hid->present = false;
        // The 60 attempts come 20 ms apart here; their number is what ends the procedure.
        device::HidConnecting::setIntervalForTests(20);
        // The short interval is set just for this construction and put back right after, so the
        // dialog has to take it over while it is being built.
        ToolBatteryDialog dialog;
        device::HidConnecting::setIntervalForTests(kConnectIntervalMs);
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton *>("UnallowSetting"), Qt::LeftButton);
        // 60 tries at 20 ms take 1.2 seconds; the long limit leaves room for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(dialog.tipLabel()->isVisible(), 15000);
        QCOMPARE(dialog.tipLabel()->text(), QStringLiteral("连接控制器失败"));
        // The chosen permission is dropped with the failed connection, not written.
        QVERIFY(script->sent().isEmpty());
    }
};

QTEST_MAIN(TestSettingsDialogs)
#include "test_settingsdialogs.moc"
