// Live runs through the program's own wiring: scripts on the main window's canvas run on the
// interpreter threads that start-up installs, over the TCP channel (the tcp setting) to the
// robot peer on loopback, which records every frame and answers from its table.
#include "LiveRig.h"

#include "app/core/CommonHelper.h"
#include "common/NotificationCenter.h"
#include "app/core/OpcodeIds.h"
#include "app/core/TRText.h"
#include "app/window/MainWindow.h"
#include "device/CommChannelInstance.h"
#include "liverun/Primitives.h"
#include "liverun/SensorPrimis.h"
#include "liverun/bleCommThread.h"
#include "workspace/LiveRun.h"
#include "workspace/RunMarker.h"
#include "workspace/ScriptsPane.h"

#include "common/widgets/NotificationWidget.h"

#include <QApplication>
#include <QLabel>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

namespace {
using Vars = QMap<QString, float>;

// A stack is a JSON array of blocks, and a block is an array of its opcode, a short tag and its
// arguments. The tests repeat tags freely, as with the two "o" blocks of the modulo row, so they
// never look a block up by its tag.
const QString kMain = QStringLiteral(R"(["main","m"])");

// One stack under the main hat.
QString mainStack(const QString &blocks)
{
    // The blocks are spliced in as raw text, so several blocks must already be joined by commas.
    // An empty text would leave a trailing comma and no longer be valid JSON.
    return QStringLiteral("[") + kMain + QStringLiteral(",") + blocks + QStringLiteral("]");
}

// Bytes 2 to 17 of a controller frame: the command, then the parameter bytes given, zeros after.
QString frame(const QString &hex)
{
    // 32 hex digits are 16 bytes: "160503" has 6 digits and gets 26 zeros. A text longer than 32
    // digits comes back as it is, because QString makes an empty string from a negative count.
    return hex + QString(32 - hex.size(), QLatin1Char('0'));
}

// The debug panel's rows as the canvas fills them.
struct DebugRows : DebugPanelApi {
    // Rows are keyed by the canvas block itself, so a test can ask for the value of exactly the
    // block it found on the canvas.
    QMap<KVBlockBase *, QString> values;
    bool hasItem(KVBlockBase *b) const override { return values.contains(b); }
    // No key ever counts as taken, so the caller is never told of a name clash.
    bool hasKey(const QString &) const override { return false; }
    // Setting the key creates the row with an empty text, which makes hasItem true before the
    // first value arrives. Setting it again empties the row.
    void setItemKey(KVBlockBase *b, const QString &) override { values.insert(b, QString()); }
    void setItemValue(KVBlockBase *b, const QString &text) override { values.insert(b, text); }
    void removeItem(KVBlockBase *b) override { values.remove(b); }
};
struct ChartRows : ChartPanelApi {
    // The values are kept as a list, so a test sees how many arrived as well as what they were.
    // Naming a chart stores nothing here, so hasChart turns true with the first value.
    QMap<KVBlockBase *, QList<float>> values;
    bool hasChart(KVBlockBase *b) const override { return values.contains(b); }
    bool hasName(const QString &, KVBlockBase *) const override { return false; }
    void setChartName(KVBlockBase *, const QString &) override {}
    void addValue(KVBlockBase *b, float v) override { values[b].append(v); }
    void removeChart(KVBlockBase *b) override { values.remove(b); }
};
} // namespace

// Qt Test runs the private slots in the order they are declared and feeds each one from the slot
// of the same name ending in _data. All of them share one rig, one canvas, one link and the
// interpreter's static variables, so a test that changes the link or the controller type has to
// leave them usable for the next. The usual path is to set the robot's rules, put the scripts, run
// them, then compare the variables and the recorded frames.
class TestLiveRunTcp : public QObject
{
    Q_OBJECT
private:
    // Started once for the whole class, so the window, the link and the robot peer live on from
    // test to test; init resets just the robot's rules and its record.
    LiveRig rig;

    // A failed check returns from this helper only, not from the test that called it, so the
    // caller's remaining lines still run. Floats are compared with a relative tolerance, which
    // means an expected 0 must be matched exactly.
    void checkVars(const Vars &expected)
    {
        for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
            // Presence is checked on its own because an unset variable reads 0, and an expected 0
            // would pass for a block that never ran.
            QVERIFY2(bleCommThread::hasVariable(it.key()), qPrintable(it.key()));
            QCOMPARE(bleCommThread::variable(it.key()), it.value());
        }
    }

private slots:
    // When this fails, Qt Test skips the test functions, so none of them has to check that the rig
    // is up.
    void initTestCase() { QVERIFY(rig.start()); }
    void cleanupTestCase() { rig.stop(); }
    // Runs before each data row too, not just once per test function, so neither a rule nor a
    // recorded frame is carried from one row to the next.
    void init()
    {
        rig.robot().clearRules();
        rig.robot().clear();
    }

    // Control blocks, operators and variables: what the script leaves in its variables and
    // that it sends nothing.
    void controlAndOperators_data()
    {
        // "vars" lists variables that must exist with the given value, "absent" those that must
        // not exist at all. A variable that the first block of a body would create thus shows
        // whether the body ran.
        QTest::addColumn<QString>("blocks");
        QTest::addColumn<Vars>("vars");
        QTest::addColumn<QStringList>("absent");
        // The count is cut, not rounded: 2.9 gives 2 passes, where rounding would give 3.
        QTest::newRow("for 2.9 runs twice")
            << R"(["controlFor","f","2.9",[["changeVar:by:","c","n","1"]]])" << Vars{{"n", 2}} << QStringList();
        QTest::newRow("for 0 and -3 run never")
            << R"(["controlFor","f","0",[["changeVar:by:","c","n","1"]]],["controlFor","g","-3",[["changeVar:by:","c","n","1"]]])"
            << Vars() << QStringList{"n"};
        // One half is below what these blocks take as true. If the while block took it as true,
        // the loop would never end, as nothing in its body changes the condition.
        QTest::newRow("0.5 is false for if and while")
            << R"(["controlIf","i",["/","d","1","2"],[["setVar:to:","s","hit","1"]]],)"
               R"(["controlIfElse","e",["/","d","1","2"],[["setVar:to:","s","hit","1"]],[["setVar:to:","s","other","1"]]],)"
               R"(["controlWhile","w",["/","d","1","2"],[["setVar:to:","s","hit","1"]]])"
            << Vars{{"other", 1}} << QStringList{"hit"};
        // The same 0.5 that is false for if and while ends these two blocks: the until body is
        // skipped and the wait is over at once. The truth test therefore differs by block and
        // cannot be merged into one helper without changing scripts.
        QTest::newRow("0.5 is reached for until and wait until")
            << R"(["controlUntil","u",["/","d","1","2"],[["setVar:to:","s","hit","1"]]],)"
               R"(["controlWaitUntil","w",["/","d","1","2"]],["setVar:to:","s","after","1"])"
            << Vars{{"after", 1}} << QStringList{"hit"};
        // The value fits a pi of 3.141596, which is about 3.346e-6 too large. Half of that,
        // 1.673e-6, is how far the angle lies past a right angle, and near there the cosine is
        // minus that distance. An exact pi would give a far smaller number and fail the row.
        QTest::newRow("cos 90 with the menu's pi")
            << R"(["setVar:to:","s","c",["math_mathOp","o","k_cos","90"]])" << Vars{{"c", -1.6732e-6f}} << QStringList();
        // 0 + 2 gives 2, and reading a name must not create it, or "ghost" would turn up among the
        // variables.
        QTest::newRow("unset variable reads 0 and stays unset")
            << R"(["setVar:to:","s","y",["+","p",["readVariable","v","ghost"],"2"]])" << Vars{{"y", 2}}
            << QStringList{"ghost"};
        // -7 is -2 x 3 - 1, so the result is -1; a modulo that rounds down would give 2.
        QTest::newRow("modulo by zero is 0, negative dividend keeps its sign")
            << R"(["setVar:to:","s","m",["math_modulo","o","7","0"]],["setVar:to:","s","r",["math_modulo","o","-7","3"]])"
            << Vars{{"m", 0}, {"r", -1}} << QStringList();
        QTest::newRow("negative wait waits nothing")
            << R"(["controlWait","w","-1"],["setVar:to:","s","after","1"])" << Vars{{"after", 1}} << QStringList();
        // n goes 1, 2, 3, and 3 > 2 reaches the break. "after" shows that the stack goes on behind
        // the loop, so the break passes through the if block and stops at the loop.
        QTest::newRow("break in if ends the forever loop only")
            << R"(["controlForever","f",[["changeVar:by:","c","n","1"],["controlIf","i",[">","g",["readVariable","v","n"],"2"],[["controlBreak","b"]]]]],)"
               R"(["setVar:to:","s","after","1"])"
            << Vars{{"n", 3}, {"after", 1}} << QStringList();
        // With false on the left and true on the right, the two results tell the operators from a
        // plain copy of one side: the left side alone would give o = 0, the right side alone a =
        // 1.
        QTest::newRow("operators evaluate both sides")
            << R"(["setVar:to:","s","a",["&&","a",["false","f"],["true","t"]]],["setVar:to:","s","o",["||","o",["false","f"],["true","t"]]])"
            << Vars{{"a", 0}, {"o", 1}} << QStringList();
    }
    void controlAndOperators()
    {
        QFETCH(QString, blocks);
        QFETCH(Vars, vars);
        QFETCH(QStringList, absent);
        rig.putScripts({mainStack(blocks)});
        QVERIFY(rig.runToEnd());
        checkVars(vars);
        for (const QString &name : absent)
            QVERIFY2(!bleCommThread::hasVariable(name), qPrintable(name));
        // None of these blocks needs the robot, so a single recorded frame means that a block went
        // to the wire without cause.
        QCOMPARE(rig.frameLog(), QStringList());
    }

    // Sensor reporters: the query on the wire and the value read back into a variable.
    void sensors_data()
    {
        // The expected frame starts with 0x16, the sub-command and the port. The port byte depends
        // on the block: sensorLight sends its number as it is and the lettered blocks send A as 1,
        // while temperature, humidity and sensor_ultrasonic send one less than their number.
        QTest::addColumn<QString>("reporter");
        QTest::addColumn<int>("subCommand");
        QTest::addColumn<int>("reading");  // -100000: the robot stays silent
        QTest::addColumn<QString>("sent");
        QTest::addColumn<float>("value");
        // The marker lies outside the 16-bit range, so real readings such as -256 stay usable in
        // the table.
        const int silent = -100000;
        // 4000 is the full scale of this block: 2000 / 4000 is 50 %, and 4400 in the next row
        // gives 110 %. The vanta light block has a scale of 2048 instead, so 1024 is its 50 %.
        QTest::newRow("light 2000 is 50 %") << R"(["sensorLight","l","3"])" << 5 << 2000 << frame("160503") << 50.0f;
        QTest::newRow("light 4400 is 110 %, unclamped") << R"(["sensorLight","l","1"])" << 5 << 4400 << frame("160501") << 110.0f;
        QTest::newRow("vanta light 1024 is 50 %") << R"(["sensor_light_vanta","l","B"])" << 5 << 1024 << frame("160502") << 50.0f;
        // The reading goes out low byte first, so 0xF600 puts 0xF6 into byte 6, and 0xF6 as a
        // signed byte is -10. Read as unsigned it would be 246.
        QTest::newRow("temperature asks byte 5 = 1, signed byte 6") << R"(["sensorTemperature","t","2"])" << 13 << 0xF600
                                                                    << frame("160d0101") << -10.0f;
        // Same sub-command as temperature, told apart by byte 5 alone. The high byte 0x28 is 40.
        QTest::newRow("humidity asks byte 5 = 0") << R"(["sensor_humidity","h","3"])" << 13 << 0x2800 << frame("160d02") << 40.0f;
        // -256 is 0xFF00 as a signed 16-bit number. The distance block turns it into 0, while the
        // obstacle block in the next row takes it as something in the way.
        QTest::newRow("ultrasonic 0xFF00 counts 0") << R"(["sensor_ultrasonic","u","3"])" << 15 << -256 << frame("160f02") << 0.0f;
        QTest::newRow("obstacle -256 is an obstacle") << R"(["sensor_ultrasonic_detect_vanta","u","A"])" << 15 << -256
                                                      << frame("160f01") << 1.0f;
        QTest::newRow("obstacle 30 is free") << R"(["sensor_ultrasonic_detect_vanta","u","A"])" << 15 << 30 << frame("160f01")
                                             << 0.0f;
        QTest::newRow("silent robot counts as an obstacle") << R"(["sensor_ultrasonic_detect_vanta","u","D"])" << 15 << silent
                                                            << frame("160f04") << 1.0f;
        // Together with the next row this pins the limit: the reading must be above 2000, and 2000
        // itself is not enough.
        QTest::newRow("single gray black 2000 is no line") << R"(["sensor_single_gray_detect_std","g","1","k_black_line"])" << 20
                                                           << 2000 << frame("161401") << 0.0f;
        QTest::newRow("single gray black 2001 is a line") << R"(["sensor_single_gray_detect_std","g","1","k_black_line"])" << 20
                                                          << 2001 << frame("161401") << 1.0f;
        // What silence means is decided by each block: the infrared and obstacle tests answer
        // true, the touch test answers false. A common default for a missing reply would break one
        // group or the other.
        QTest::newRow("silent infrared test is true") << R"(["sensor_infrared_detect_std","i","1"])" << 1 << silent
                                                      << frame("160101") << 1.0f;
        QTest::newRow("silent touch is not pressed") << R"(["sensorTouch","t","1"])" << 4 << silent << frame("160401") << 0.0f;
        QTest::newRow("vanta touch 1001 is pressed") << R"(["sensor_touch_vanta","t","A"])" << 4 << 1001 << frame("160401") << 1.0f;
        QTest::newRow("vanta touch 1000 is not") << R"(["sensor_touch_vanta","t","A"])" << 4 << 1000 << frame("160401") << 0.0f;
        QTest::newRow("vanta infrared 2048 is 100 %") << R"(["sensor_infraRed_vanta","i","A"])" << 1 << 2048 << frame("160101")
                                                      << 100.0f;
    }
    void sensors()
    {
        QFETCH(QString, reporter);
        QFETCH(int, subCommand);
        QFETCH(int, reading);
        QFETCH(QString, sent);
        QFETCH(float, value);
        // The rule is keyed by command and sub-command, so a query with another sub-command would
        // not get this reading.
        rig.robot().setRule(0x16, quint8(subCommand),
                            reading == -100000 ? LiveRig::silent() : LiveRig::reading(quint8(subCommand), reading));
        rig.putScripts({mainStack(QStringLiteral(R"(["setVar:to:","s","v",%1])").arg(reporter))});
        QVERIFY(rig.runToEnd());
        // Exactly one frame is expected for the silent rows as well, so a query without a reply
        // must not be sent a second time.
        QCOMPARE(rig.frameLog(), QStringList{sent});
        QCOMPARE(bleCommThread::variable(QStringLiteral("v")), value);
    }

    // The integrated grayscale sensor: port byte 5 whatever argument 0 holds, the channel's
    // value at bytes 5 + 2 x channel.
    void integratedGrayChannel()
    {
        // Start from a reply of zeros and fill one channel only, so that reading any other channel
        // would give 0 instead of the expected value.
        PeerRule rule = LiveRig::reading(3, 0);
        // Body index 0 is reply byte 3, so index 6 is byte 9. The block's channel "3" is index 2,
        // and 5 + 2 x 2 is 9. 1250 is 0x04E2, stored as E2 then 04; it reads as 50 %, which makes
        // 2500 the full scale.
        rule.body[6] = char(1250 & 0xFF);  // reply bytes 9 and 10: channel index 2
        rule.body[7] = char(1250 >> 8);
        rig.robot().setRule(0x16, 3, rule);
        rig.putScripts({mainStack(R"(["setVar:to:","s","g",["sensor_integration_gray","i","1","3"]])")});
        QVERIFY(rig.runToEnd());
        QCOMPARE(rig.frameLog(), QStringList{frame("160305")});
        QCOMPARE(bleCommThread::variable(QStringLiteral("g")), 50.0f);
    }

    // The line detection block judges only its own reply: after a reply of zeros to another
    // query, a silent robot gives no line instead of the old bytes' verdict.
    void detectLineWithoutReplyIsNoLine()
    {
        // The light query gets an answer first so that a reply is already at hand when the line
        // query stays unanswered; without it there would be no old bytes to judge by mistake.
        rig.robot().setRule(0x16, 5, LiveRig::reading(5, 0));
        rig.robot().setRule(0x16, 3, LiveRig::silent());
        rig.putScripts({mainStack(R"(["setVar:to:","s","l",["sensorLight","l","1"]],)"
                                  R"(["setVar:to:","s","d",["detection_line","d","k_patr_left","k_detection_white"]])")});
        QVERIFY(rig.runToEnd());
        // Built in place: no sequence number.
        const QList<PeerFrame> frames = rig.robot().frames();
        // The count is checked before the second frame is taken, as at() must not be called past
        // the end of the list.
        QCOMPARE(frames.size(), 2);
        // 17 bytes are taken from byte 2 on, one more than frame() covers. The extra "00" is byte
        // 18, the place of the sequence number.
        QCOMPARE(frames.at(1).bytes.mid(2, 17).toHex(), frame("160305").toLatin1() + "00");
        QCOMPARE(bleCommThread::variable(QStringLiteral("d")), 0.0f);

        // With its own reply of 700 at bytes 7 and 8 the white line is seen.
        PeerRule line = LiveRig::reading(3, 0);
        // 700 is 0x02BC, stored as BC then 02 in reply bytes 7 and 8, that is channel index 1 by
        // the rule 5 + 2 x index.
        line.body[4] = char(700 & 0xFF);
        line.body[5] = char(700 >> 8);
        rig.robot().setRule(0x16, 3, line);
        rig.putScripts({mainStack(R"(["setVar:to:","s","d",["detection_line","d","k_patr_left","k_detection_white"]])")});
        QVERIFY(rig.runToEnd());
        // The first run left 0 in this variable, so a value kept from before could not pass for
        // the new verdict.
        QCOMPARE(bleCommThread::variable(QStringLiteral("d")), 1.0f);
    }

    // Timed line patrol: a zero frame first, then the speed and the time clamped to 0..60 s.
    void patrolTime_data()
    {
        // "second" is the second frame sent: 0x24, 0x02, the speed, then the time in milliseconds,
        // low byte first.
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("second");
        // 75 is cut to 60 s, which is 60000 ms or 0xEA60, sent as 60 EA. 75000 would not fit in
        // the two time bytes, 60000 does.
        QTest::newRow("75 s is 60000 ms") << "50" << "75" << frame("240232" "60ea");
        QTest::newRow("-1 s is 0") << "50" << "-1" << frame("240232");
        // 150 is cut to 100, which is 0x64, and 1 s is 1000 ms or 0x03E8, sent as E8 03.
        QTest::newRow("speed 150 is 100") << "150" << "1" << frame("240264" "e803");
        // Half a second is 500 ms or 0x01F4, so the seconds must be scaled before they are made
        // whole; cutting first would send 0.
        QTest::newRow("speed -20 is 0") << "-20" << "0.5" << frame("240200" "f401");
    }
    void patrolTime()
    {
        QFETCH(QString, speed);
        QFETCH(QString, seconds);
        QFETCH(QString, second);
        rig.putScripts({mainStack(QStringLiteral(R"(["patrolline_time_vanta","p","%1","%2"])").arg(speed, seconds))}, 10);
        QVERIFY(rig.runToEnd());
        // The extra parentheses keep the comma inside the braces from being read as a separator of
        // the macro's arguments.
        QCOMPARE(rig.frameLog(), (QStringList{frame("2402"), second}));
    }

    // Procedures: each call level binds its own parameters; text parameters stay unbound.
    void procedures_data()
    {
        // A definition is a stack headed by procDef, whose third element is the text that a call
        // must repeat and whose fourth holds the parameter names. The stacks stand side by side on
        // the canvas, and only the main one starts by itself.
        QTest::addColumn<QStringList>("stacks");
        QTest::addColumn<Vars>("vars");
        // The levels run with k = 3, 2, 1, so "sum" is 3 + 2 + 1 = 6. Each level reads k again
        // after its inner call has returned, giving 1 + 2 + 3 = 6. If all levels shared one
        // binding, the inner 1 would remain and "after" would be 3.
        QTest::newRow("recursion reads each level's value")
            << QStringList{mainStack(R"(["call","c","down %n","3"])"),
                           R"([["procDef","p","down %n",["k"],[],false],["changeVar:by:","c","sum",["getParam","g","k","r"]],)"
                           R"(["controlIf","i",[">","g",["getParam","g","k","r"],"1"],[["call","c","down %n",["-","m",["getParam","g","k","r"],"1"]]]],)"
                           R"(["changeVar:by:","c","after",["getParam","g","k","r"]]])"}
            << Vars{{"sum", 6}, {"after", 6}};
        // The call that would go past the limit is skipped and the levels return one by one, so
        // the main stack still reaches "after"; the limit does not end the thread.
        QTest::newRow("endless recursion stops at the call depth")
            << QStringList{mainStack(R"(["call","c","again"],["setVar:to:","s","after","1"])"),
                           R"([["procDef","p","again",[],[],false],["changeVar:by:","c","depth","1"],["call","c","again"]])"}
            << Vars{{"depth", float(bleCommThread::kMaxCallDepth)}, {"after", 1}};
        QTest::newRow("text parameter reads 0")
            << QStringList{mainStack(R"(["call","c","say %s","hello"])"),
                           R"([["procDef","p","say %s",["t"],[],false],["setVar:to:","s","t",["getParam","g","t","r"]]])"}
            << Vars{{"t", 0}};
        // The break leaves the procedure at once, so "never" stays unset, then ends the loop
        // around the call after its first pass, so n is 1.
        QTest::newRow("break in a body ends the caller's loop")
            << QStringList{mainStack(R"(["controlForever","f",[["changeVar:by:","c","n","1"],["call","c","stop"]]],["setVar:to:","s","after","1"])"),
                           R"([["procDef","p","stop",[],[],false],["controlBreak","b"],["setVar:to:","s","never","1"]])"}
            << Vars{{"n", 1}, {"after", 1}};
    }
    void procedures()
    {
        QFETCH(QStringList, stacks);
        QFETCH(Vars, vars);
        rig.putScripts(stacks);
        QVERIFY(rig.runToEnd());
        checkVars(vars);
        // Checked for each row, though just the break row has a block that could set it.
        QVERIFY(!bleCommThread::hasVariable(QStringLiteral("never")));
    }

    // A script with a loop, a condition on a sensor, a variable and a procedure call: its
    // frames on the wire, in order, and the variable it leaves.
    void wholeScript()
    {
        // 2000 of 4000 is 50 %, the fixed side of the comparison in the loop.
        rig.robot().setRule(0x16, 5, LiveRig::reading(5, 2000));
        // The threshold is count x 20, so it is 20, 40 and 60 on the three passes and the 50 %
        // beats the first two. The procedure gets the count and patrols at ten times that speed:
        // 10 is 0x0A and 20 is 0x14. The sensor sits inside the condition, so it is asked again on
        // each pass.
        rig.putScripts({mainStack(R"(["setVar:to:","s","count","0"],)"
                                  R"(["controlFor","f","3",[["changeVar:by:","c","count","1"],)"
                                  R"(["controlIf","i",[">","g",["sensorLight","l","1"],["*","t",["readVariable","v","count"],"20"]],)"
                                  R"([["call","c","patrol %n",["readVariable","v","count"]]]]]])"),
                        R"([["procDef","p","patrol %n",["times"],[],false],)"
                        R"(["patrolline_time_vanta","t",["*","t",["getParam","g","times","r"],"10"],"1"]])"},
                       10);
        QVERIFY(rig.runToEnd());
        const QStringList expected{
            frame("160501"), frame("2402"), frame("24020a" "e803"),   // 50 % > 20
            frame("160501"), frame("2402"), frame("240214" "e803"),   // 50 % > 40
            frame("160501"),                                          // 50 % is not above 60
        };
        QCOMPARE(rig.frameLog(), expected);
        QCOMPARE(bleCommThread::variable(QStringLiteral("count")), 3.0f);
        // Every frame carries a fresh sequence number.
        QSet<int> sequences;
        // A set drops repeated numbers, so its size equals the number of frames only when no two
        // frames share one.
        for (const PeerFrame &f : rig.robot().frames())
            sequences.insert(f.sequence);
        QCOMPARE(sequences.size(), expected.size());
    }

    // Stop while one thread waits for a reply that never comes and another sleeps in a long
    // wait: every thread ends within a second and the stop-all frame goes once.
    void stopDuringWaits()
    {
        // Without a sub-command the rule covers the whole 0x24 command, so the patrol gets no
        // motion reply.
        rig.robot().setRule(0x24, LiveRig::silent());
        // 2000 is above the touch limit of 1000, so the touch hat fires and its stack enters the
        // long wait.
        rig.robot().setRule(0x16, 4, LiveRig::reading(4, 2000));
        // The three threads are held in different ways: by a missing reply, by a sleep of 60 s,
        // and by an event that nobody posts. The short wait at the start leaves the touch hat time
        // to ask its sensor before the patrol begins.
        rig.putScripts({mainStack(R"(["controlWait","w","0.3"],["patrolline_interroad_vanta","p","50"])"),
                        R"([["event_sensor_touch_vanta","h","A"],["controlWait","w","60"]])",
                        R"([["event_device_shake","s"],["controlWait","w","60"]])"},
                       10);
        ScriptsPane *canvas = rig.canvas();
        canvas->runScripts();
        // A hat gets its thread at the start of the run, before its event or condition is met.
        QCOMPARE(canvas->runner()->threads.size(), 3);
        // The patrol frame waits for its 30 s motion reply, the touch hat sleeps in its wait.
        QVERIFY(rig.robot().waitForFrames(2));
        QTest::qWait(100);
        // Forget the touch query and the patrol frame, so that whatever is recorded from here on
        // comes from the stop.
        rig.robot().clear();
        QElapsedTimer clock;
        clock.start();
        canvas->stopScripts();
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        // Checked without a retry: stopScripts must have waited for its threads by the time it
        // returns.
        QVERIFY(canvas->runner()->threads.isEmpty());
        QVERIFY(rig.robot().waitForFrames(1));
        // Waiting for the first frame would not notice a second one, so give a repeated stop-all
        // time to arrive before counting.
        QTest::qWait(100);
        const QByteArray stopAll = QByteArray::fromHex("717a1a") + QByteArray(16, '\0');
        QCOMPARE(rig.robot().frames().size(), 1);
        // The last byte of the 20 is left out here; stopAllPerType compares the frame in full.
        QCOMPARE(rig.robot().frames().first().bytes.left(19).toHex(), stopAll.toHex());
    }

    // While the scripts run, each thread's block is outlined: the block inside a loop's body,
    // not the loop, and a hat that waits for its event; a stop takes the outlines away.
    void runMarksTheBlocksThatRun()
    {
        // Both threads are still held when the outlines are compared: the loop keeps coming back
        // to its 5 s wait, and no shake event is posted.
        rig.putScripts({mainStack(R"(["controlForever","f",[["controlWait","w","5"]]])"),
                        R"([["event_device_shake","s"],["controlWait","w","60"]])"},
                       10);
        ScriptsPane *canvas = rig.canvas();
        KVBlockBase *inner = nullptr;
        KVBlockBase *shakeHat = nullptr;
        // The blocks are found by their shape, not by position, so the order in which the canvas
        // lists its scripts does not matter. In the main stack the hat's next block is the loop,
        // and the first block of the loop's body is the wait.
        for (KVBlockBase *top : canvas->scripts()) {
            if (top->opcode == QLatin1String("event_device_shake"))
                shakeHat = top;
            else if (top->next && top->next->subStack1)
                inner = top->next->subStack1;
        }
        QVERIFY(inner && shakeHat);
        canvas->runScripts();
        RunMarker *marker = RunMarker::of(canvas);
        // Retried because the outlines appear some time after the start. Comparing sets ignores
        // the order in which the threads reported their blocks.
        QTRY_COMPARE(QSet<KVBlockBase *>(marker->markedBlocks().cbegin(), marker->markedBlocks().cend()),
                     (QSet<KVBlockBase *>{inner, shakeHat}));
        canvas->stopScripts();
        // No retry here: the outlines must be gone when stopScripts returns.
        QVERIFY(marker->markedBlocks().isEmpty());
    }

    // The stop-all frame of each controller form.
    void stopAllPerType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("bytes");
        // 3 bytes and 17 zeros make the 20 bytes of a controller frame.
        QByteArray plain = QByteArray::fromHex("717a1a") + QByteArray(17, '\0');
        // The last byte is the complement of the command, 0xE5 for 0x1A, as the parameter bytes
        // between them are zero.
        plain[19] = char(~0x1A);
        QTest::newRow("type 16 payload frame") << 16 << "717a04000264000a";
        QTest::newRow("type 19 controller frame") << 19 << QString::fromLatin1(plain.toHex());
        QTest::newRow("type 10 controller frame") << 10 << QString::fromLatin1(plain.toHex());
    }
    void stopAllPerType()
    {
        QFETCH(int, type);
        QFETCH(QString, bytes);
        // With no script on the canvas there is nothing to end, yet a stop still has to send its
        // frame.
        rig.putScripts({}, type);
        rig.canvas()->stopScripts();
        QVERIFY(rig.robot().waitForFrames(1));
        QTest::qWait(50);
        QCOMPARE(rig.robot().frames().size(), 1);
        QCOMPARE(QString::fromLatin1(rig.robot().frames().first().bytes.toHex()), bytes);
        // The type is held by the shared CommonHelper and would otherwise stay at this row's
        // value.
        CommonHelper::instance()->type = 19;
    }

    // Values for the canvas's panels come as posted events; an ultrasonic reading above 500
    // shows the out-of-range text.
    void debuggerAndChartValues_data()
    {
        QTest::addColumn<int>("reading");
        QTest::addColumn<QString>("text");
        // The expected text comes from the same table that the program uses, so the row holds in
        // whichever language is active.
        QTest::newRow("501 is out of range") << 501 << TRText::instance()->text(QStringLiteral("k_out_of_range"));
        QTest::newRow("500 is shown") << 500 << "500.00";
    }
    void debuggerAndChartValues()
    {
        QFETCH(int, reading);
        QFETCH(QString, text);
        // If the lookup merely handed back the key, the comparison below could pass without a real
        // text. This makes the 501 row fail in that case and lets the 500 row through.
        QVERIFY(text != QStringLiteral("k_out_of_range") || reading <= 500);
        rig.robot().setRule(0x16, 15, LiveRig::reading(15, reading));
        rig.putScripts({mainStack(R"(["debugger","d","1",["sensor_ultrasonic_vanta","u","A"]],)"
                                  R"(["chart","c","1",["sensor_ultrasonic_vanta","u","A"]])")},
                       10);
        DebugRows debug;
        ChartRows chart;
        ScriptsPane *canvas = rig.canvas();
        // The runner gets plain pointers to objects on this method's stack, which must stay alive
        // as long as values can still arrive.
        canvas->runner()->debugPanel = &debug;
        canvas->runner()->chartPanel = &chart;
        QVERIFY(rig.runToEnd());
        KVBlockBase *debugger = nullptr;
        for (KVBlockBase *top : canvas->scripts())
            if (top->opcode == QStringLiteral("main"))
                debugger = top->next;
        QVERIFY(debugger && debugger->opcode == QStringLiteral("debugger"));
        // Retried because posted events may be handled only after the run has ended. The chart
        // gets the plain number in both rows, 501 included; the out-of-range text concerns the
        // debugger alone.
        QTRY_COMPARE(debug.values.value(debugger), text);
        QTRY_COMPARE(chart.values.value(debugger->next), QList<float>{float(reading)});
        // The runner outlives this method, so it must let go of the local panels before they are
        // destroyed.
        canvas->runner()->debugPanel = nullptr;
        canvas->runner()->chartPanel = nullptr;
    }

    // The run reads the model's snapshot; the values still reach the canvas blocks they come
    // from when those sit in a loop body, after reporters, or in a procedure.
    void valuesReachNestedBlocks()
    {
        // 1 + 2 gives x = 3, shown as "3.00", and the call passes 5 on to the chart. The values
        // differ, so a mix-up of the two blocks would be noticed.
        rig.putScripts({mainStack(R"(["controlFor","f","1",[["setVar:to:","s","x",["+","p","1","2"]],)"
                                  R"(["debugger","d","1",["readVariable","v","x"]]]],["call","c","show %n","5"])"),
                        R"([["procDef","p","show %n",["k"],[],false],["chart","c","1",["getParam","g","k","r"]]])"});
        DebugRows debug;
        ChartRows chart;
        ScriptsPane *canvas = rig.canvas();
        canvas->runner()->debugPanel = &debug;
        canvas->runner()->chartPanel = &chart;
        QVERIFY(rig.runToEnd());
        KVBlockBase *debugger = nullptr;
        KVBlockBase *chartBlock = nullptr;
        for (KVBlockBase *top : canvas->scripts()) {
            if (top->opcode == QStringLiteral("main"))
                debugger = top->next->subStack1->next;
            if (top->opcode == QStringLiteral("procDef"))
                chartBlock = top->next;
        }
        QVERIFY(debugger && debugger->opcode == QStringLiteral("debugger"));
        QVERIFY(chartBlock && chartBlock->opcode == QStringLiteral("chart"));
        QTRY_COMPARE(debug.values.value(debugger), QStringLiteral("3.00"));
        QTRY_COMPARE(chart.values.value(chartBlock), QList<float>{5.0f});
        canvas->runner()->debugPanel = nullptr;
        canvas->runner()->chartPanel = nullptr;
    }

    // Device hats run their stack for each event that meets their condition.
    void deviceHats_data()
    {
        // "runs" is the exact number of times the stack must run for one posted event.
        QTest::addColumn<QString>("hat");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QVariantHash>("params");
        QTest::addColumn<int>("runs");
        // -3 itself meets the condition and -2.9 in the next row does not, so the limit belongs to
        // the slope.
        QTest::newRow("lean y -3 meets slope left") << R"(["event_device_lean","h","k_slope_left"])"
                                                    << "com.DeviceEvent.DeviceLean" << QVariantHash{{"x", 0}, {"y", -3.0}} << 1;
        QTest::newRow("lean y -2.9 meets nothing") << R"(["event_device_lean","h","k_slope_left"])"
                                                   << "com.DeviceEvent.DeviceLean" << QVariantHash{{"y", -2.9}} << 0;
        QTest::newRow("shake") << R"(["event_device_shake","h"])" << "com.DeviceEvent.DeviceShake" << QVariantHash() << 1;
        QTest::newRow("volume above 10") << R"(["event_device_volume","h",">","10"])" << "com.DeviceEvent.DeviceVolume"
                                         << QVariantHash{{"value", 11.0}} << 1;
        // The comparison is strict: 10 is not above 10.
        QTest::newRow("volume equal to the threshold") << R"(["event_device_volume","h",">","10"])"
                                                       << "com.DeviceEvent.DeviceVolume" << QVariantHash{{"value", 10.0}} << 0;
    }
    void deviceHats()
    {
        QFETCH(QString, hat);
        QFETCH(QString, event);
        QFETCH(QVariantHash, params);
        QFETCH(int, runs);
        rig.putScripts({QStringLiteral("[%1,[\"changeVar:by:\",\"c\",\"runs\",\"1\"]]").arg(hat)}, 10);
        ScriptsPane *canvas = rig.canvas();
        canvas->runScripts();
        QCOMPARE(canvas->runner()->threads.size(), 1);
        // An event posted before the hat has begun to listen would be lost, and the row would fail
        // with 0 runs.
        QTest::qWait(100);  // the hat's observer is in place
        notification::Event e(event);
        for (auto it = params.constBegin(); it != params.constEnd(); ++it)
            e.params.insert(it.key(), it.value());
        notification::NotificationCenter::instance()->post(e);
        QTest::qWait(100);
        // When the stack never ran the variable is unset and reads 0, which fits the rows that
        // expect no run.
        QCOMPARE(bleCommThread::variable(QStringLiteral("runs")), float(runs));
        // A hat goes on waiting for further events, so its thread has to be stopped; runToEnd
        // would not suit here.
        canvas->stopScripts();
    }

    // Sensor hats run their stack on every poll that finds the condition; a silent robot
    // counts as an obstacle for the ultrasonic hat but as no touch.
    void sensorHats_data()
    {
        // "runs" is a yes or no, since the number of polls within the test depends on timing.
        QTest::addColumn<QString>("hat");
        QTest::addColumn<int>("subCommand");
        QTest::addColumn<int>("reading");  // -100000: silent
        QTest::addColumn<bool>("runs");
        QTest::addColumn<QString>("sent");
        QTest::newRow("touch held") << R"(["event_sensor_touch_vanta","h","B"])" << 4 << 2000 << true << frame("160402");
        QTest::newRow("touch released") << R"(["event_sensor_touch_vanta","h","B"])" << 4 << 0 << false << frame("160402");
        QTest::newRow("touch silent") << R"(["event_sensor_touch_vanta","h","B"])" << 4 << -100000 << false << frame("160402");
        QTest::newRow("ultrasonic silent") << R"(["event_sensor_ultrasonic_vanta","h","A"])" << 15 << -100000 << true
                                           << frame("160f01");
        QTest::newRow("zl7 ports start at 3") << R"(["event_sensor_touch_zl7","h","C"])" << 4 << 2000 << true << frame("160403");
    }
    void sensorHats()
    {
        QFETCH(QString, hat);
        QFETCH(int, subCommand);
        QFETCH(int, reading);
        QFETCH(bool, runs);
        QFETCH(QString, sent);
        rig.robot().setRule(0x16, quint8(subCommand),
                            reading == -100000 ? LiveRig::silent() : LiveRig::reading(quint8(subCommand), reading));
        rig.putScripts({QStringLiteral("[%1,[\"changeVar:by:\",\"c\",\"runs\",\"1\"]]").arg(hat)}, 10);
        ScriptsPane *canvas = rig.canvas();
        canvas->runScripts();
        // Two polls at least (a silent robot takes 600 ms for each).
        QVERIFY(rig.robot().waitForFrames(2, 3000));
        // Stop before reading the variable, so the hat can no longer change it between the read
        // and the check.
        canvas->stopScripts();
        const float n = bleCommThread::variable(QStringLiteral("runs"));
        QVERIFY2(runs ? n >= 1 : n == 0, qPrintable(QString::number(n)));
        // Only the first frame is compared, because the number of polls varies and the stop adds a
        // frame of its own.
        QCOMPARE(rig.frameLog().first(), sent);
    }

    // With the link down a thread ends at once and sends nothing.
    void linkDownRunsNothing()
    {
        // The variable is set by the very first block, so its absence shows that not even one
        // block ran.
        rig.putScripts({mainStack(R"(["setVar:to:","s","x","1"],["sensorLight","l","1"])")});
        CommChannelInstance::instance()->unlink();
        // The link goes down asynchronously; starting the run sooner could still find it up.
        QTRY_VERIFY(!CommChannelInstance::instance()->isLinked());
        QVERIFY(rig.runToEnd());
        QVERIFY(!bleCommThread::hasVariable(QStringLiteral("x")));
        // The tests that follow need the link, so it is brought up again and both ends are
        // awaited: the channel's own state and the robot's view of its client.
        CommChannelInstance::instance()->link();
        QTRY_VERIFY(CommChannelInstance::instance()->isLinked());
        QTRY_VERIFY(rig.robot().hasClient());
        // Let late frames come in before counting, or a frame sent by the run could be missed.
        rig.settle();
        // Only the link's own probe, which the robot had to answer for the link to come up.
        QCOMPARE(rig.robot().frames().size(), 1);
        QCOMPARE(rig.robot().frames().first().command, quint8(0xF9));
    }

    // The play button over TCP: the probe, then the script's frames reach the robot; the
    // second press stops the run and sends stop-all.
    void playButtonRunsTheScript()
    {
        rig.robot().setRule(0x16, 5, LiveRig::reading(5, 4000));
        // The long wait keeps the run alive, so it is the second press that ends it and not the
        // end of the script.
        rig.putScripts({mainStack(R"(["setVar:to:","s","p",["sensorLight","l","1"]],["controlWait","w","60"])")}, 19);
        auto *play = qobject_cast<QPushButton *>(rig.window()->playButtonWidget());
        QVERIFY(play);
        // Earlier runs of the canvas left the button pressed: the first click releases it.
        if (play->isChecked()) {
            QTest::mouseClick(play, Qt::LeftButton);
            rig.settle();
            // Drop what the releasing click sent, so the probe is the first frame on record after
            // the next click.
            rig.robot().clear();
        }
        QVERIFY(!play->isChecked());
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(rig.robot().waitForFrames(2));
        QCOMPARE(rig.robot().frames().first().command, quint8(0xF9));
        QCOMPARE(rig.frameLog().at(1), frame("160501"));
        // The query is recorded before its reply has been turned into a value, so the variable
        // needs a retry. 4000 of 4000 is 100 %.
        QTRY_COMPARE(bleCommThread::variable(QStringLiteral("p")), 100.0f);
        QVERIFY(play->isChecked());
        // Cleared before the second press, so the first frame on record afterwards is the one that
        // the press caused.
        rig.robot().clear();
        QTest::mouseClick(play, Qt::LeftButton);
        QTRY_VERIFY(rig.canvas()->runner()->threads.isEmpty());
        QVERIFY(rig.robot().waitForFrames(1));
        QCOMPARE(rig.robot().frames().first().command, quint8(0x1A));
    }

    // The registry holds the sensor rows, once each, and building it again changes nothing.
    void registry()
    {
        using primitives::SensorPrimis;
        // The count is checked against a fixed number and again through the set of ids below:
        // equal sizes mean that no id occurs twice. Adding a sensor row means changing both
        // numbers.
        QCOMPARE(SensorPrimis::kRowCount, 67);
        QSet<int> ids;
        for (int i = 0; i < SensorPrimis::kRowCount; ++i) {
            ids.insert(SensorPrimis::kRows[i].id);
            QVERIFY(primitives::Primitives::hasPrimitive(SensorPrimis::kRows[i].id));
        }
        QCOMPARE(ids.size(), 67);
        // The list is taken before the second build and compared as a whole, so an added, lost or
        // moved id would show.
        const QList<int> before = primitives::Primitives::registeredIds();
        primitives::Primitives::initRegistry();
        QCOMPARE(primitives::Primitives::registeredIds(), before);
        for (int unregistered : {op::sensorButton, op::sensor_timer_so, op::sensor_button_so})
            QVERIFY(!primitives::Primitives::hasPrimitive(unregistered));
        // Levels 0 and 5 both give 1000 ms and level 3 gives 500, so the duration does not simply
        // follow the level.
        QCOMPARE(primitives::Primitives::levelDurationMs(0), 1000u);
        QCOMPARE(primitives::Primitives::levelDurationMs(3), 500u);
        QCOMPARE(primitives::Primitives::levelDurationMs(5), 1000u);
    }

    // Last, as the robot does not come back: it goes away mid-run. The script stops instead of
    // looping on readings of 0, the link shows as down, and the user is told why.
    void robotVanishesMidRun()
    {
        // 1001 is just above the touch limit, so the variable is 1 while the robot answers.
        rig.robot().setRule(0x16, 4, LiveRig::reading(4, 1001));
        rig.putScripts({mainStack(R"(["controlForever","f",[["setVar:to:","s","v",["sensor_touch_vanta","t","A"]]]])")}, 4);
        ScriptsPane *canvas = rig.canvas();
        canvas->runScripts();
        // Three queries show that the loop is really going round before the robot is taken away.
        QVERIFY(rig.robot().waitForFrames(3));
        rig.robot().vanish();
        // Nobody calls stopScripts here, and the script has no end of its own, so the threads can
        // empty only because the lost link ends them.
        QTRY_VERIFY_WITH_TIMEOUT(canvas->runner()->threads.isEmpty(), 5000);
        QVERIFY(!CommChannelInstance::instance()->isLinked());
        // Every toast still on screen (a later one may slide in over it).
        const auto shown = [] {
            // The texts are gathered anew on each call, so the retry below also sees a toast that
            // appears later.
            QStringList texts;
            for (QWidget *w : QApplication::allWidgets())
                if (auto *note = qobject_cast<NotificationWidget *>(w))
                    for (QLabel *label : note->findChildren<QLabel *>())
                        texts << label->text();
            return texts.join(QLatin1Char(' '));
        };
        // Either language of the message will do, so the test does not depend on the language that
        // is active.
        QTRY_VERIFY2_WITH_TIMEOUT(shown().contains(QStringLiteral("与机器人的连接已断开"))
                                      || shown().contains(QLatin1String("link to the robot was lost")),
                                  qPrintable(shown()), 3000);
    }
};

// The application object comes first because the rig's window is made of widgets, and it is
// destroyed last, after the test object and its rig.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestLiveRunTcp test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_liverun_tcp.moc"
