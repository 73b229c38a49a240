// The hardware debugger window and the sensor selector against the fake HID device behind the
// link's backend: the model check, port polling and the value lines shown, motor speeds.
#include "HidScript.h"
#include "app/core/CommonHelper.h"
#include "app/core/TRText.h"
#include "device/HidJobs.h"
#include "device/hidCommuncation.h"
#include "panels/KvComboBox.h"
#include "panels/MotorWidget.h"
#include "panels/PortFetch.h"
#include "panels/PortWidget.h"
#include "panels/SensorSelector.h"
#include "panels/SensorTypes.h"
#include "panels/SimulatorDialog.h"
#include "common/widgets/kvDialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

using device::hidCommuncation;

namespace {
// The connect procedure tries every 100 ms here instead of once a second; 60 tries still
// outlast every wait with the link down.
constexpr int kConnectIntervalMs = 100;
constexpr int kConnectMs = 5000;
// The model code of the IDE's default controller type (4).
const char kModelReply[] = "02 00 00 08 0b 00 52 56 31 37 35 37";

// A port reply: type, port and the reading bytes after them.
QString portReply(int type, int port, const QString &data)
{
    const QByteArray bytes = hexBytes(data);
    return QStringLiteral("02 00 00 %1 03 00 %2 %3 ")
               .arg(4 + bytes.size(), 2, 16, QChar('0'))
               .arg(type, 2, 16, QChar('0'))
               .arg(port, 2, 16, QChar('0')) +
           QString::fromLatin1(bytes.toHex(' '));
}

QString queryKey(int type, int port)
{
    return QStringLiteral("0300%1%2").arg(type, 2, 16, QChar('0')).arg(port, 2, 16, QChar('0'));
}

// Answers the modal sensor selector that the port button opens: picks type (0: nothing)
// and presses OK, or Cancel when accept is false.
void answerSelector(int type, bool accept = true)
{
    QTimer::singleShot(0, [type, accept] {
        auto *selector = qobject_cast<SensorSelector *>(QApplication::activeModalWidget());
        if (!selector) {
            answerSelector(type, accept);
            return;
        }
        if (type)
            selector->setCurrentType(type);
        QTest::mouseClick(accept ? selector->okButton() : selector->cancelButton(), Qt::LeftButton);
    });
}

QStringList portQueries(const QStringList &sent)
{
    QStringList out;
    for (const QString &payload : sent)
        if (payload.startsWith("0300") && !payload.startsWith("030010"))
            out << payload;
    return out;
}
} // namespace

class TestDebugger : public QObject
{
    Q_OBJECT
private:
    std::shared_ptr<FakeHidState> hid;
    std::unique_ptr<HidScript> script;
    std::unique_ptr<SimulatorDialog> dialog;

    // A shown debugger past its model check.
    void openReady()
    {
        script->set("0b00", kModelReply);
        dialog = std::make_unique<SimulatorDialog>();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QTRY_VERIFY_WITH_TIMEOUT(script->sent().contains("0b00"), kConnectMs);
        QTRY_VERIFY(!dialog->statusLabel()->isVisible());
        QTest::qWait(50);
    }
    void choose(int port, int type)
    {
        answerSelector(type);
        QTest::mouseClick(dialog->ports().value(port)->button(), Qt::LeftButton);
        QVERIFY(dialog->ports().value(port)->button()->isChecked());
    }

private slots:
    void initTestCase()
    {
        hid = std::make_shared<FakeHidState>();
        hidCommuncation::create(makeFakeHidBackend(hid));
        device::HidConnecting::setIntervalForTests(kConnectIntervalMs);
    }
    void init()
    {
        CommonHelper::instance()->type = 4;
        hid->present = true;
        hid->clearWritten();
        script = std::make_unique<HidScript>(hid);
    }
    void cleanup()
    {
        dialog.reset();
        // Lets the link finish what the window queued, so nothing of it reaches the next test.
        hidCommuncation::instance()->closeDevice();
        hidCommuncation::instance()->closeDevice();
        QCoreApplication::processEvents();
        script.reset();
    }
    void cleanupTestCase()
    {
        device::HidConnecting::setIntervalForTests(0);
        hidCommuncation::release();
    }

    void sensorTypeTable()
    {
        SensorSelector first;
        const QMap<int, SensorTypeInfo> &table = ::sensorTypeTable();
        QCOMPARE(table.keys(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 12, 15, 20}));
        SensorSelector second;
        QCOMPARE(::sensorTypeTable().size(), 11);
        const TRText *texts = TRText::instance();
        QCOMPARE(sensorTypeName(1), texts->text("k_sensor_type_infraRed") + "\n");
        QCOMPARE(sensorTypeName(20),
                 texts->text("k_sensor_type_temp_humidity") + "\n" + texts->text("k_sensor_type_temp_humidity_2"));
        QCOMPARE(table.value(3).icon, QStringLiteral(":/ss_icon_5_gray.png"));
        QVERIFY(sensorTypeName(0).isEmpty());
        QVERIFY(sensorTypeName(9).isEmpty());
        for (const SensorTypeInfo &info : table)
            QVERIFY2(!QIcon(info.icon).pixmap(80, 80).isNull(), qPrintable(info.icon));
    }

    // What each port offers, in order, with the type number under role 100.
    void selectorOffers_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<QList<int>>("types");
        const QList<int> others{1, 2, 4, 5, 7, 8, 12, 6, 20, 15};
        for (int port = 1; port <= 4; ++port)
            QTest::addRow("port %d", port) << port << others;
        QTest::newRow("port 5") << 5 << QList<int>{1, 2, 4, 5, 7, 8, 12, 3};
    }
    void selectorOffers()
    {
        QFETCH(int, port);
        QFETCH(QList<int>, types);
        SensorSelector selector;
        selector.setPort(1);
        selector.setPort(port);
        QList<int> offered;
        for (int row = 0; row < selector.list()->count(); ++row) {
            offered << selector.list()->item(row)->data(SensorSelector::kTypeRole).toInt();
            QCOMPARE(selector.list()->item(row)->text(), sensorTypeName(offered.last()));
        }
        QCOMPARE(offered, types);
    }

    // OK with nothing current gives 0; a type not offered leaves nothing current; a double
    // click accepts with the item clicked.
    void selectorChoice()
    {
        SensorSelector selector;
        QCOMPARE(selector.size(), QSize(558, 538));
        QCOMPARE(selector.windowTitle(), QStringLiteral("传感器选择"));
        selector.setPort(5);
        QTimer::singleShot(0, [&selector] { QTest::mouseClick(selector.okButton(), Qt::LeftButton); });
        QCOMPARE(selector.exec(), int(QDialog::Accepted));
        QCOMPARE(selector.currentType(), 0);
        QVERIFY(sensorTypeName(selector.currentType()).isEmpty());

        selector.setCurrentType(6);  // not on port 5
        QCOMPARE(selector.currentType(), 0);
        selector.setCurrentType(3);
        QCOMPARE(selector.currentType(), 3);
        QTimer::singleShot(0, [&selector] { QTest::mouseClick(selector.cancelButton(), Qt::LeftButton); });
        QCOMPARE(selector.exec(), int(QDialog::Rejected));

        selector.setPort(2);
        QCOMPARE(selector.currentType(), 0);
        QTimer::singleShot(0, [&selector] {
            QListWidget *list = selector.list();
            const QRect r = list->visualItemRect(list->item(1));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        });
        QCOMPARE(selector.exec(), int(QDialog::Accepted));
        QCOMPARE(selector.currentType(), 2);
    }

    void lookPerControllerType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("ports");
        QTest::addColumn<int>("motors");
        QTest::addColumn<QString>("picture");
        QTest::newRow("type 4") << 4 << 5 << 4 << ":/simu_ctrl.png";
        QTest::newRow("type 5") << 5 << 2 << 2 << ":/simu_ctrl.png";
        QTest::newRow("type 2") << 2 << 5 << 4 << ":/simu_ctrl_r3.png";
    }
    void lookPerControllerType()
    {
        QFETCH(int, type);
        QFETCH(int, ports);
        QFETCH(int, motors);
        QFETCH(QString, picture);
        hid->present = false;
        CommonHelper::instance()->type = type;
        SimulatorDialog window;
        QCOMPARE(window.size(), QSize(518, 598));
        QCOMPARE(window.ports().keys().size(), ports);
        QCOMPARE(window.motors().size(), motors);
        QCOMPARE(window.ports().value(1)->button()->text(), TRText::instance()->text("k_simu_port") + "1");
        QCOMPARE(window.motors().at(1)->titleLabel()->text(), TRText::instance()->text("k_simu_motor") + "B");
        QVERIFY(window.findChild<QWidget *>("SimulatorDialog_image")->styleSheet().contains(picture));
        QCOMPARE(window.statusLabel()->geometry(), QRect(129, 159, 260, 40));
        QCOMPARE(window.statusLabel()->text(), QStringLiteral("控制器未连接"));
        QVERIFY(!window.statusLabel()->isHidden());
    }

    // Reply bytes of a port query and the lines shown under the port button.
    void portValues_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("infrared raw 4000") << 1 << 1 << "a0 0f" << QStringList{"100"};
        QTest::newRow("infrared raw 65535") << 1 << 1 << "ff ff" << QStringList{"1638"};
        QTest::newRow("grey raw 3999") << 2 << 2 << "9f 0f" << QStringList{"99"};
        QTest::newRow("touch raw 2000") << 3 << 4 << "d0 07" << QStringList{"0"};
        QTest::newRow("touch raw 2001") << 3 << 4 << "d1 07" << QStringList{"1"};
        QTest::newRow("sound raw 1234") << 4 << 7 << "d2 04" << QStringList{"1234"};
        QTest::newRow("ultrasonic raw 65535") << 2 << 15 << "ff ff" << QStringList{"65535"};
        QTest::newRow("integrated grey, five raws 2500")
            << 5 << 3 << "c4 09 c4 09 c4 09 c4 09 c4 09" << QStringList{"1:100", "2:100", "3:100", "4:100", "5:100"};
        QTest::newRow("integrated grey, mixed") << 5 << 3 << "00 00 e2 04 c4 09 88 13 ff ff"
                                                << QStringList{"1:0", "2:50", "3:100", "4:200", "5:2621"};
        QTest::newRow("temperature and humidity") << 1 << 20 << "2d 02 19 06"
                                                  << QStringList{"温度:25.6", "湿度:45.2"};
    }
    void portValues()
    {
        QFETCH(int, port);
        QFETCH(int, type);
        QFETCH(QString, data);
        QFETCH(QStringList, lines);
        script->set(queryKey(type, port), portReply(type, port, data));
        openReady();
        choose(port, type);
        PortWidget *widget = dialog->ports().value(port);
        QTRY_COMPARE(widget->values(), lines);
        const QString name = sensorTypeName(type);
        QCOMPARE(widget->valueLabel()->text(), name + "\n" + lines.first());
        QVERIFY(widget->valueLabel()->isVisible());
        QCOMPARE(widget->valueLabel()->toolTip(),
                 lines.size() >= 2 ? QStringLiteral("点击可显示其他属性") : QString());
        // Polling goes on, pass after pass.
        QTRY_VERIFY(portQueries(script->sent()).size() >= 3);
        const QStringList queries = portQueries(script->sent());
        QCOMPARE(QSet<QString>(queries.begin(), queries.end()), QSet<QString>{queryKey(type, port)});
        if (lines.size() >= 2) {
            QTest::mouseClick(widget->valueLabel(), Qt::LeftButton);
            QCOMPARE(widget->valueLabel()->text(), name + "\n" + lines.at(1));
        }
    }

    // Two ports polled in ascending order, one query at a time.
    void portsInOrder()
    {
        script->set(queryKey(1, 2), portReply(1, 2, "a0 0f"));
        script->set(queryKey(4, 1), portReply(4, 1, "d1 07"));
        openReady();
        choose(2, 1);
        choose(1, 4);
        QTRY_COMPARE(dialog->ports().value(1)->values(), QStringList{"1"});
        QTRY_COMPARE(dialog->ports().value(2)->values(), QStringList{"100"});
        hid->clearWritten();
        QTRY_VERIFY(portQueries(script->sent()).size() >= 5);
        // Whatever query was in flight when the record was cleared, the passes alternate.
        QStringList queries = portQueries(script->sent());
        if (queries.first() != queryKey(4, 1))
            queries.removeFirst();
        QCOMPARE(queries.mid(0, 4), (QStringList{queryKey(4, 1), queryKey(1, 2), queryKey(4, 1), queryKey(1, 2)}));
    }

    // A reply naming port 9 or port 0 is dropped; a report of another command is no port reply.
    void strayReplies_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::newRow("port 9") << portReply(1, 9, "a0 0f");
        QTest::newRow("port 0") << portReply(1, 0, "a0 0f");
        QTest::newRow("command 4") << "02 00 00 06 04 00 01 01 a0 0f";
    }
    void strayReplies()
    {
        QFETCH(QString, reply);
        script->set(queryKey(1, 1), reply);
        openReady();
        choose(1, 1);
        QTRY_VERIFY_WITH_TIMEOUT(portQueries(script->sent()).size() >= 3, 8000);
        QCOMPARE(dialog->fetch()->entries().size(), PortFetch::kMinSlots);
        for (const PortEntry &entry : dialog->fetch()->entries())
            QVERIFY(!entry.value.isValid());
        QVERIFY(!dialog->ports().value(1)->values().contains("100"));
    }

    // OK without a choice: the port is polled with type 0 and its label keeps only the empty name.
    void portWithoutType()
    {
        script->set(queryKey(0, 3), portReply(0, 3, "a0 0f"));
        openReady();
        choose(3, 0);
        QCOMPARE(dialog->ports().value(3)->sensorType(), 0);
        QTRY_VERIFY(portQueries(script->sent()).size() >= 2);
        QCOMPARE(portQueries(script->sent()).first(), queryKey(0, 3));
        QCOMPARE(dialog->ports().value(3)->valueLabel()->text(), QStringLiteral("\n"));
    }

    // Cancel unchecks the button and polls nothing; unchecking stops a port's polling.
    void cancelAndUncheck()
    {
        script->set(queryKey(1, 1), portReply(1, 1, "a0 0f"));
        openReady();
        answerSelector(1, false);
        QTest::mouseClick(dialog->ports().value(1)->button(), Qt::LeftButton);
        QVERIFY(!dialog->ports().value(1)->button()->isChecked());
        QTest::qWait(300);
        QVERIFY(portQueries(script->sent()).isEmpty());

        choose(1, 1);
        QTRY_VERIFY(portQueries(script->sent()).size() >= 2);
        QTest::mouseClick(dialog->ports().value(1)->button(), Qt::LeftButton);
        QVERIFY(dialog->ports().value(1)->valueLabel()->isHidden());
        QTest::qWait(200);
        const int count = portQueries(script->sent()).size();
        QTest::qWait(500);
        QCOMPARE(portQueries(script->sent()).size(), count);
    }

    // With no port chosen nothing but the model query goes out.
    void nothingChosenSendsNothing()
    {
        openReady();
        QTest::qWait(1500);
        QCOMPARE(script->sent(), QStringList{"0b00"});
    }

    // Motor speeds go out at once as 03 00 10 motor speed (a signed byte).
    void motorSpeeds_data()
    {
        QTest::addColumn<int>("motor");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("payload");
        QTest::newRow("A at -100") << 0 << "-100" << "030010019c";
        QTest::newRow("B at 100") << 1 << "100" << "0300100264";
        QTest::newRow("D at -1") << 3 << "-1" << "03001004ff";
        QTest::newRow("C, a lone minus") << 2 << "-" << "0300100300";
    }
    void motorSpeeds()
    {
        QFETCH(int, motor);
        QFETCH(QString, text);
        QFETCH(QString, payload);
        openReady();
        dialog->motors().at(motor)->comboBox()->lineEdit()->setText(text);
        QTRY_COMPARE(script->sent(), (QStringList{"0b00", payload}));
    }

    // The slider writes the box, which sends the speed.
    void sliderDrivesTheBox()
    {
        openReady();
        KvComboBox *box = dialog->motors().at(0)->comboBox();
        QTest::mouseClick(box->dropdownButton(), Qt::LeftButton);
        QTRY_VERIFY(box->slider()->isVisible());
        QCOMPARE(box->slider()->width(), box->width() * 2);
        box->slider()->setValue(40);
        QCOMPARE(box->lineEdit()->text(), QStringLiteral("40"));
        QTRY_COMPARE(script->sent().last(), QStringLiteral("0300100128"));
        box->hidePopup();
    }

    // A speed set while the link is down waits; only the latest goes out after the model check.
    void motorWaitsForTheLink()
    {
        hid->present = false;
        script->set("0b00", kModelReply);
        dialog = std::make_unique<SimulatorDialog>();
        dialog->show();
        dialog->motors().at(0)->comboBox()->lineEdit()->setText("30");
        dialog->motors().at(0)->comboBox()->lineEdit()->setText("50");
        QTest::qWait(300);
        QVERIFY(script->sent().isEmpty());
        hid->present = true;
        QTRY_COMPARE_WITH_TIMEOUT(script->sent(), (QStringList{"0b00", "0300100132"}), kConnectMs);
    }

    // Stop all sets every motor to 0, one after the other; a motor at 0 sends nothing.
    void stopAll()
    {
        openReady();
        dialog->motors().at(0)->comboBox()->lineEdit()->setText("20");
        dialog->motors().at(2)->comboBox()->lineEdit()->setText("-20");
        QTRY_COMPARE(script->sent().size(), 3);
        hid->clearWritten();
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(dialog->findChild<QPushButton *>("SimulatorDialog_stop"), Qt::LeftButton);
        QVERIFY(clock.elapsed() >= 4 * 200 - 50);
        QTRY_COMPARE(script->sent(), (QStringList{"0300100100", "0300100300"}));
        for (MotorWidget *motor : dialog->motors())
            QCOMPARE(motor->comboBox()->lineEdit()->text(), QStringLiteral("0"));
    }

    // Another model: the label says so, and neither ports nor motors are served.
    void modelMismatch()
    {
        script->set(queryKey(1, 1), portReply(1, 1, "a0 0f"));
        script->set("0b00", "02 00 00 08 0b 00 4b 50 37 37 35 37");  // KP7757
        dialog = std::make_unique<SimulatorDialog>();
        dialog->show();
        QTRY_VERIFY_WITH_TIMEOUT(dialog->typeMismatch(), kConnectMs);
        QCOMPARE(dialog->statusLabel()->text(), QStringLiteral("控制器类型不一致,请切换控制器！"));
        QVERIFY(dialog->statusLabel()->isVisible());
        choose(1, 1);
        dialog->motors().at(0)->comboBox()->lineEdit()->setText("10");
        // Each action checks the model anew, and it still differs.
        QTRY_VERIFY_WITH_TIMEOUT(script->sent().count("0b00") >= 2, kConnectMs);
        QTest::qWait(500);
        QVERIFY(dialog->typeMismatch());
        QVERIFY(portQueries(script->sent()).isEmpty());
        QVERIFY(!script->sent().contains("030010010a"));
    }

    // Two controller types share the code RV7757: the model check compares codes.
    void sharedModelCodeMatches()
    {
        CommonHelper::instance()->type = 3;
        script->set("0b00", "02 00 00 08 0b 00 52 56 37 37 35 37");  // RV7757
        script->set(queryKey(1, 1), portReply(1, 1, "a0 0f"));
        dialog = std::make_unique<SimulatorDialog>();
        dialog->show();
        QTRY_VERIFY_WITH_TIMEOUT(script->sent().contains("0b00"), kConnectMs);
        QTRY_VERIFY(!dialog->statusLabel()->isVisible());
        choose(1, 1);
        QTRY_COMPARE(dialog->ports().value(1)->values(), QStringList{"100"});
        QVERIFY(!dialog->typeMismatch());
    }

    // No model reply within 2000 ms: the label says so and nothing is polled.
    void modelUnanswered()
    {
        script->set(queryKey(1, 1), portReply(1, 1, "a0 0f"));
        dialog = std::make_unique<SimulatorDialog>();
        dialog->show();
        QTRY_VERIFY_WITH_TIMEOUT(script->sent().contains("0b00"), kConnectMs);
        QTRY_COMPARE_WITH_TIMEOUT(dialog->statusLabel()->text(), QStringLiteral("未检测到控制器类型！"), 4000);
        QVERIFY(dialog->statusLabel()->isVisible());
        QVERIFY(!dialog->typeMismatch());
        // The next action acts directly.
        choose(1, 1);
        QTRY_VERIFY(portQueries(script->sent()).contains(queryKey(1, 1)));
    }

    // The window ticks every second while the link is down; a device plugged in later still
    // gets opened, since a tick leaves a running connect procedure alone.
    void connectsWhileTicking()
    {
        hid->present = false;
        script->set("0b00", kModelReply);
        dialog = std::make_unique<SimulatorDialog>();
        dialog->show();
        QTest::qWait(3500);
        QVERIFY(dialog->statusLabel()->isVisible());
        const int opensBefore = hid->opens();
        hid->present = true;
        QTRY_VERIFY_WITH_TIMEOUT(script->sent().contains("0b00"), 4000);
        QTRY_VERIFY(!dialog->statusLabel()->isVisible());
        QTest::qWait(1500);
        QCOMPARE(hid->opens() - opensBefore, 1);
    }

    // Hiding stops the polling after the query in flight; showing resumes it.
    void hideStopsPolling()
    {
        script->set(queryKey(1, 1), portReply(1, 1, "a0 0f"));
        openReady();
        choose(1, 1);
        QTRY_VERIFY(portQueries(script->sent()).size() >= 2);
        dialog->hide();
        QTest::qWait(300);
        const int count = portQueries(script->sent()).size();
        QTest::qWait(500);
        QCOMPARE(portQueries(script->sent()).size(), count);
        dialog->show();
        QTRY_VERIFY(portQueries(script->sent()).size() > count);
    }

    // A query whose reply never comes does not end the polling.
    void lostReplyKeepsPolling()
    {
        script->set(queryKey(1, 1), portReply(1, 1, "a0 0f"));
        openReady();
        choose(2, 1);  // port 2 stays silent
        choose(1, 1);
        QTRY_COMPARE(dialog->ports().value(1)->values(), QStringList{"100"});
        QTRY_VERIFY_WITH_TIMEOUT(portQueries(script->sent()).count(queryKey(1, 2)) >= 2, 8000);
    }
};

QTEST_MAIN(TestDebugger)
#include "test_debugger.moc"
