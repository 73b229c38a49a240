// The primitive sets of the controller families, run as whole scripts through the program's own
// wiring (the main window's canvas, the interpreter threads start-up installs) over TCP to the
// robot peer, which records every frame and answers from its table.
#include "LiveRig.h"

#include "app/core/CommonHelper.h"
#include "app/core/OpcodeIds.h"
#include "app/window/MainWindow.h"
#include "codegen/CodeGen.h"
#include "liverun/Primitives.h"
#include "liverun/bleCommThread.h"
#include "workspace/LiveRun.h"
#include "workspace/ScriptsPane.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

namespace {
using Vars = QMap<QString, float>;

// Builds one stack as block JSON: the main hat first, then the blocks joined by commas, so that
// they run top to bottom. A single block X gives [["main","m"],X]. The list needs at least one
// block, since the comma after the hat is part of the fixed text.
QString mainStack(const QStringList &blocks)
{
    return QStringLiteral(R"([["main","m"],)") + blocks.join(QLatin1Char(',')) + QStringLiteral("]");
}

// Bytes 2 to 17 of a controller frame: the command and the parameter bytes given (spaces
// allowed), zeros after.
QString f(QString hex)
{
    // The spaces go first because the padding below counts characters: each one left in would cost
    // a zero and shift the comparison.
    hex.remove(QLatin1Char(' '));
    // Bytes 2 to 17 are 16 bytes, so 32 hex digits. "0d 02 9c" is 6 digits and gets 26 zeros.
    // Digits are lower case throughout, because the frame texts are compared as strings.
    return hex + QString(32 - hex.size(), QLatin1Char('0'));
}

// A whole payload frame of controller type 16: header, length, flag 0, group, command,
// payload, 0x0A.
QString pf(int group, int command, QString payload)
{
    // The length byte is worked out from the digit count, so the spaces must be gone before it is
    // taken.
    payload.remove(QLatin1Char(' '));
    // At least two digits with a leading zero, so that a small value such as 4 still fills its
    // byte as 04.
    auto hex2 = [](int v) { return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')); };
    // The length counts flag, group, command and payload, but not the closing 0a: three bytes plus
    // the payload. pf(1, 0xCA, "01") has one payload byte, so the length is 04 and the whole frame
    // reads 717a 04 00 01 ca 01 0a, the text type16Script also spells out by hand.
    return QStringLiteral("717a") + hex2(payload.size() / 2 + 3) + QStringLiteral("00") + hex2(group) + hex2(command)
           + payload + QStringLiteral("0a");
}

// The eight row bytes expected for symbol 1. The symbol blocks of the vanta8, vanta, zl7, zl3 and
// r2 rows look the number up and send these rows in a matrix frame, so one constant serves all of
// them.
const QString kSymbolOneRows = QStringLiteral("3c7e66660c180018");
} // namespace

// Each script test follows one path: set the robot's answers, run the blocks as one stack, then
// compare the recorded frames and the script variables. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row.
class TestLiveRunFamilies : public QObject
{
    Q_OBJECT
private:
    // Shared by all tests, so the window and the robot link are set up once. What a test leaves on
    // the robot is taken away by init() before the next one.
    LiveRig rig;

    // Command 0x16 carries sensor queries as well as outputs such as lights and matrices, so the
    // rule is keyed by the sub-command too. Sub-commands are decimal here and hex in the frames:
    // 15 shows up as 0f and 20 as 14.
    void answerQuery(quint8 subCommand, int reading) { rig.robot().setRule(0x16, subCommand, LiveRig::reading(subCommand, reading)); }

    // The type picks the controller the canvas is made for: 10 and 19 are used here with the fixed
    // frames of f(), 16 with the payload frames of pf(). A failed check leaves this helper but not
    // the calling test, so the checks after it still run and may report more failures.
    void run(const QStringList &blocks, int type)
    {
        rig.putScripts({mainStack(blocks)}, type);
        // A minute instead of the default ten seconds, because the long scripts add up pauses,
        // timed moves and sounds. The frames and variables may be compared only after the threads
        // have ended.
        QVERIFY(rig.runToEnd(60000));
    }

    // Checks the named variables alone; others the script has set are not looked at. The values
    // come from the static store of bleCommThread, not from the canvas.
    void checkVars(const Vars &expected)
    {
        for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
            // Asked first so that a missing variable fails under its own name instead of as a
            // wrong number.
            QVERIFY2(bleCommThread::hasVariable(it.key()), qPrintable(it.key()));
            // For floats QCOMPARE allows a tiny relative difference, which suits scaled readings
            // such as 499 / 2048 * 100. An expected 0 still has to be met exactly.
            QCOMPARE(bleCommThread::variable(it.key()), it.value());
        }
    }

    // The frames of a run, compared row by row so that a mismatch names its place.
    void checkFrames(const QStringList &expected)
    {
        const QStringList got = rig.frameLog();
        // Runs to the shorter of the two lists, so neither is read past its end. If a frame is
        // missing in the middle, the first row that has slipped is the one reported.
        for (int i = 0; i < qMin(got.size(), expected.size()); ++i)
            QVERIFY2(got.at(i) == expected.at(i),
                     qPrintable(QStringLiteral("frame %1: %2, expected %3").arg(i).arg(got.at(i), expected.at(i))));
        // Checked last: by now the common rows agree, so a difference in size means frames missing
        // or added at the end.
        QCOMPARE(got.size(), expected.size());
    }

private slots:
    // When this check fails, Qt Test skips the test functions, so none of them runs without a link
    // to the robot.
    void initTestCase() { QVERIFY(rig.start()); }
    void cleanupTestCase() { rig.stop(); }
    // Qt Test calls this before each test function and before each row of a data table, so a row
    // starts with no rule and no frame from the one before.
    void init()
    {
        rig.robot().clearRules();
        // Frame numbers in the checks count from the first frame of the run, so older frames would
        // shift every row.
        rig.robot().clear();
    }

    // Single blocks of the plain, _slate, _r5, _so/_std and _vanta8 rows: the frames each
    // sends.
    void actionBlocks_data()
    {
        // The frames are a list because a block may send one frame, several (a timed move sends a
        // start and a stop) or none at all.
        QTest::addColumn<QString>("block");
        QTest::addColumn<QStringList>("frames");
        // Speeds are held to -100..100 and sent as one signed byte: -120 becomes -100, which is
        // 256 - 100 = 156, or 9c. Port letters count from A = 1, so B is 02.
        QTest::newRow("plain motor") << R"(["actionMotor","a","B","-120"])" << QStringList{f("0d 02 9c")};
        QTest::newRow("plain reverse") << R"(["actionReverseMoto","a","C"])" << QStringList{f("18 03")};
        // Stopping all motors has a command of its own, 12, while stopping one port is the
        // ordinary motor command 0d with speed 0.
        QTest::newRow("stop motor, first item: all") << R"(["actionStopMotor","a","k_all"])" << QStringList{f("12")};
        QTest::newRow("stop motor, second item: port 1") << R"(["actionStopMotor","a","A"])" << QStringList{f("0d 01 00")};
        // After the port comes the state: 01 attracts and 00 releases, as the next row shows.
        QTest::newRow("plain electromagnet attracts") << R"(["actionElectromagnet","a","1","k_absorption"])"
                                                       << QStringList{f("16 12 01 01")};
        QTest::newRow("so electromagnet releases") << R"(["action_electromagnet_so","a","1","k_break_off"])"
                                                    << QStringList{f("16 12 01 00")};
        // The _pro rows send their port numbers one lower than the block shows: 3 and 2 go out as
        // 02 and 01. The _so and _std rows around them send the number unchanged. The last byte is
        // the emoticon, and 00 there turns it off.
        QTest::newRow("pro emoticon") << R"(["action_led_emoticon_pro","a","k_emoticon_eye","3","2"])"
                                      << QStringList{f("0e 02 01 01")};
        QTest::newRow("so emoticon off") << R"(["action_led_close_emo_so","a","1","2"])" << QStringList{f("0e 01 02 00")};
        // Here the symbol's number itself is sent, 12 as 0c, whereas the vanta8 symbol rows
        // further down send the rows of the picture in a 16 11 frame.
        QTest::newRow("pro symbol by number") << R"(["action_led_symbol_pro","a","12","3"])" << QStringList{f("0f 02 0c")};
        // Each listed value fills one whole byte, so 0x0 becomes 00. The port 2 goes out as 01,
        // and the 00 before the rows is a fixed part of the frame.
        QTest::newRow("pro custom matrix")
            << R"(["action_led_custom_pro","a","0x0,0x18,0x3C,0x3C,0x24,0x18,0x0,0x0","2"])"
            << QStringList{f("16 11 01 00 00183c3c24180000")};
        QTest::newRow("pro matrix off") << R"(["action_led_close_pro","a","5"])" << QStringList{f("0f 04 00")};
        // 300 is 0x12c and leaves 2c, -1 leaves ff, and 128 is 80. Colour parts are cut to a byte
        // here, not held to a range as the speeds are.
        QTest::newRow("pro RGB 300 and -1 keep the low byte") << R"(["action_light_RGB_pro","a","2","300","-1","128"])"
                                                               << QStringList{f("16 0e 01 2c ff 80")};
        // The colour text is split into its three byte pairs: ff, 80 and 00.
        QTest::newRow("pro colour") << R"(["action_light_9_color_pro","a","3","#FF8000"])" << QStringList{f("16 0e 02 ff 80 00")};
        // Light off is the RGB command with all three parts 0.
        QTest::newRow("std light off") << R"(["action_light_shutoff_std","a","3"])" << QStringList{f("16 0e 03 00 00 00")};
        // Port and speed come in pairs: 40 is 28 and -40 is d8.
        QTest::newRow("slate two motors") << R"(["action_motor_two","a","A","40","B","-40"])"
                                          << QStringList{f("0b 01 28 02 d8")};
        // A turn gives both motors the same sign, left negative and right positive; going straight
        // gives them opposite signs, as the next row shows with 50 and -50. The speed 150 is held
        // to 100, hence 9c twice.
        QTest::newRow("slate move left at 150") << R"(["action_move_slate","a","A","B","k_direction_left","150"])"
                                                << QStringList{f("0b 01 9c 02 9c")};
        // 864 pulses for 360 degrees is 2.4 per degree. 864 is 0x0360 and goes out low byte first,
        // as 60 03.
        QTest::newRow("slate 360 degrees are 864 pulses")
            << R"(["action_move_distance_slate","a","A","B","k_direction_up","50","360"])"
            << QStringList{f("1b 01 32 02 ce 60 03")};
        // The block names no ports, so the frame carries the fixed pair 1 and 2.
        QTest::newRow("slate stop") << R"(["action_stop","a"])" << QStringList{f("0c 01 02")};
        // A timed move is two frames: the start, then the same ports at speed 0 once the time is
        // over. A right turn at 20 gives both motors +20, which is 14.
        QTest::newRow("r5 timed move") << R"(["action_move_time_slate_r5","a","A","B","k_direction_right","20","0.05"])"
                                       << QStringList{f("0b 01 14 02 14"), f("0b 01 00 02 00")};
        QTest::newRow("r5 stop one motor") << R"(["action_stopmoto_r5","a","B"])" << QStringList{f("0d 02 00")};
        // The group name picks the bank and the tune name picks the number within it, so 02 01
        // means bank 2, tune 1.
        QTest::newRow("r5 alarm tune is bank 2") << R"(["action_buzzer_r5","a","k_alarm","k_police_car"])"
                                                 << QStringList{f("1e 02 01")};
        QTest::newRow("r5 other tune is bank 1") << R"(["action_buzzer_r5","a","k_buzzer_other","k_doremi"])"
                                                 << QStringList{f("1e 01 0a")};
        // An unknown tune is still sent, as number 0. An unknown vanta8 symbol, in contrast, sends
        // no frame.
        QTest::newRow("r5 tune not in the table") << R"(["action_buzzer_r5","a","k_music","k_unknown"])"
                                                  << QStringList{f("1e 01 00")};
        // 0.004 s is so short that neither the start nor the stop goes out. The same kind of block
        // with 0.05 s sends both, as vantaScript shows.
        QTest::newRow("std timed motors, 4 ms send nothing")
            << R"(["action_d_motor_time_std","a","A","30","B","30","0.004"])" << QStringList();
        // Clockwise turns the sign round: 50 becomes -50, which is ce. In r2Script the
        // counter-clockwise block keeps +40.
        QTest::newRow("vanta8 motor direction CW is negative")
            << R"(["action_motor_direction_vanta8","a","A","50","k_CW"])" << QStringList{f("0d 01 ce")};
        // The notes used in these tests count upwards from C5 = 1, giving D5 = 2, E5 = 3 and C6 =
        // 8. The lengths 1/8, 1/4 and 1/2 go out as 1, 2 and 3.
        QTest::newRow("vanta8 note") << R"(["action_buzzer_note_vanta8","a","E5","1/8"])" << QStringList{f("1f 03 01")};
        QTest::newRow("vanta8 symbol from the table") << R"(["action_led_symbol_vanta8","a","1","B"])"
                                                      << QStringList{f("16 11 02 00" + kSymbolOneRows)};
        QTest::newRow("vanta8 symbol not in the table sends nothing") << R"(["action_led_symbol_vanta8","a","999","B"])"
                                                                      << QStringList();
        // The matrix has eight rows: values beyond them are cut, never written into the
        // frame's sequence and check bytes.
        QTest::newRow("custom matrix of ten values is cut to eight")
            << R"(["action_led_custom_vanta8","a","0x1,0x2,0x3,0x4,0x5,0x6,0x7,0x8,0x9,0xA","B"])"
            << QStringList{f("16 11 02 00 0102030405060708")};
    }
    void actionBlocks()
    {
        QFETCH(QString, block);
        QFETCH(QStringList, frames);
        // Each block runs alone as a script of type 10, so the whole frame log belongs to that one
        // block.
        run({block}, 10);
        checkFrames(frames);
    }

    // The sound blocks send the sound number of the code generator's table, then wait a second.
    void soundBlocks()
    {
        QElapsedTimer clock;
        // Started before the script is placed, so the time taken covers the run from end to end.
        clock.start();
        run({R"(["action_sound_so","a","k_animal","k_cat"])"}, 10);
        // Only the lower bound is checked here, since a busy machine may take longer. The upper
        // bound is the time-out in run().
        QVERIFY2(clock.elapsed() >= 1000, qPrintable(QString::number(clock.elapsed())));
        // The number is taken from the generator's own table, so a live run and generated code
        // have to agree on it and a changed table needs no new literal here.
        const int number = CodeGen::soundIndex(QStringLiteral("k_animal"), QStringLiteral("k_cat"));
        // Without this check a lookup that gave 0 could still match a frame sent with sound 0.
        QVERIFY(number > 0);
        checkFrames({f(QStringLiteral("10 %1").arg(number, 2, 16, QLatin1Char('0')))});
    }

    // Every primitive of the _vanta motion, sound and light rows in one script.
    void vantaScript()
    {
        // The script is one stack, so the frames must arrive in the order of the blocks. The two
        // timed motor blocks differ only in their time: 0.004 s adds no frame and 0.05 s adds two.
        run({R"(["action_move_slate_vanta","a","A","B","k_direction_left","150"])",
             R"(["action_move_time_slate_vanta","a","A","B","k_direction_up","40","0.05"])",
             R"(["action_move_distance_slate_vanta","a","A","B","k_direction_up","50","360"])",
             R"(["action_move_cycles_slate_vanta","a","A","B","k_direction_down","20","40"])",
             R"(["action_move_double_cycles_vanta","a","A","2","B","4","60"])",
             R"(["action_stop_vanta","a","A","B"])",
             R"(["action_motor_vanta","a","B","-150"])",
             R"(["action_motor_direction_vanta","a","C","50","k_CW"])",
             R"(["action_motor_cycles_vanta","a","A","30","40"])",
             R"(["action_motor_two_vanta","a","A","40","D","-40"])",
             R"(["action_d_motor_time_vanta","a","A","30","B","30","0.004"])",
             R"(["action_d_motor_time_vanta","a","A","30","B","30","0.05"])",
             R"(["action_stopmoto_vanta","a","k_all"])",
             R"(["action_stopmoto_vanta","a","A"])",
             R"(["action_buzzer_vanta","a","k_buzzer_other","k_doremi"])",
             R"(["action_buzzer_note_vanta","a","E5","1/8"])",
             R"(["action_electromagnet_vanta","a","B","k_break_off"])",
             R"(["action_led_emoticon_vanta","a","k_emoticon_eye","B","A"])",
             R"(["action_led_close_emo_vanta","a","A","B"])",
             R"(["action_led_symbol_vanta","a","1","A"])",
             R"(["action_led_custom_vanta","a","0x0,0x18,0x3C,0x3C,0x24,0x18,0x0,0x0","C"])",
             R"(["action_led_close_vanta","a","D"])",
             R"(["action_light_RGB_vanta","a","A","300","-1","128"])",
             R"(["action_light_9_color_vanta","a","B","#FF8000"])",
             R"(["action_light_shutoff_vanta","a","C"])"},
            10);
        // One revolution is 864 pulses, sent low byte first. The move by cycles stops at 30, so 30
        // * 864 = 25920 = 0x6540 gives 40 65. With cycles 2 and 4 at 60, the longer way gets the
        // full speed and the other 60 * 2 / 4 = 30, so both would finish together; their pulses
        // are 1728 = 0x06c0 and 3456 = 0x0d80. The single-motor block has no such limit: 40 * 864
        // = 34560 = 0x8700 goes out as 00 87.
        checkFrames({
            f("0b 01 9c 02 9c"),                 // left at 150: both -100
            f("0b 01 28 02 d8"), f("0b 01 00 02 00"),
            f("1b 01 32 02 ce 60 03"),           // 360 degrees: 864 pulses
            f("1b 01 ec 02 14 40 65"),           // 40 cycles: 30, 25920 pulses
            f("20 01 1e c0 06 02 c4 80 0d"),     // cycles 2 and 4 at 60: speeds 30 and -60
            f("0c 01 02"),
            f("0d 02 9c"),
            f("0d 03 ce"),
            f("21 01 1e 00 87"),                 // 40 cycles: the low 16 bits of 34560 pulses
            f("0b 01 28 04 d8"),
            f("0b 01 1e 02 1e"), f("0b 01 00 02 00"),
            f("12"),
            f("0d 01 00"),
            f("1e 01 0a"),
            f("1f 03 01"),
            f("16 12 02 00"),
            f("0e 02 01 01"),
            f("0e 01 02 00"),
            f("16 11 01 00" + kSymbolOneRows),
            f("16 11 03 00 00183c3c24180000"),
            f("0f 04 00"),
            f("16 0e 01 2c ff 80"),
            f("16 0e 02 ff 80 00"),
            f("16 0e 03 00 00 00"),
        });
    }

    // Every primitive of the k7 set; each command paces itself with 200 ms.
    void k7Script()
    {
        // 29 is the largest whole distance that still counts as an obstacle here; the table after
        // this test shows that 30 is free.
        answerQuery(15, 29);
        QElapsedTimer clock;
        clock.start();
        // The two timed moves show that the time is cut to whole seconds: 0.9 s leaves nothing to
        // do, and 1.5 s moves for one second. The last block has no primitive and is passed over
        // without holding up the script.
        run({R"(["action_move_k7","a","k_direction_up","250"])",
             R"(["action_move_time_k7","a","k_direction_up","30","0.9"])",
             R"(["action_move_time_k7","a","k_direction_right","30","1.5"])",
             R"(["action_move_distance_k7","a","k_direction_up","40","10"])",
             R"(["action_move_distance_k7","a","k_direction_down","40","-10"])",
             R"(["action_stop_k7","a"])",
             R"(["action_motor_k7","a","B","-50"])",
             R"(["action_motor_two_k7","a","A","50","B","50"])",
             R"(["action_stopmoto_k7","a","B"])",
             R"(["action_ext_motor_k7","a","120"])",
             R"(["action_stop_ext_motor_k7","a"])",
             R"(["action_main_light_k7","a","#FFA500"])",
             R"(["action_main_light_k7","a","#ffa500"])",
             R"(["action_sound_k7","a","k_animal","k_cat"])",
             R"(["action_ultrasonic_light_k7","a","k_on"])",
             R"(["action_ultrasonic_light_k7","a","k_down"])",
             R"(["setVar:to:","s","d",["sensor_ultrasonic_ditance_k7","r"]])",
             R"(["setVar:to:","s","o",["sensor_ultrasonic_obstacle_k7","r"]])",
             R"(["action_speak_number_k7","a","5"])"},
            10);
        // 13 paced commands, a 1 s move and a 1 s sound.
        QVERIFY2(clock.elapsed() >= 13 * 200 + 2000, qPrintable(QString::number(clock.elapsed())));
        // This family has a sound table of its own, so the number comes from soundIndexPiano7 and
        // not from soundIndex.
        const int sound = CodeGen::soundIndexPiano7(QStringLiteral("k_animal"), QStringLiteral("k_cat"));
        // Distances go out times three as signed 16-bit values, low byte first: 10 gives 30 = 1e
        // 00, and -10 gives -30 = ffe2, sent as e2 ff. The extension motor is port 3, and its
        // speed 120 is held to 100 = 64. Each of the two sensor blocks sends a query of its own,
        // hence 16 0f 00 twice.
        checkFrames({
            f("0b 01 64 02 9c"),                 // speed 250 is 100
            // 0.9 s is less than a whole second: nothing
            f("0b 01 1e 02 1e"), f("0b 01 00 02 00"),
            f("1b 01 28 02 d8 1e 00"),           // distance 10 is 30
            f("1b 01 d8 02 28 e2 ff"),           // -10 is -30
            f("0c 01 02"),
            f("0d 02 ce"),
            f("0b 01 32 02 ce"),                 // the drive motors 1 and 2, the second reversed
            f("0d 02 00"),
            f("0d 03 64"),
            f("0d 03 00"),
            f("20 09"),
            f("20 00"),                          // the colour names are case-sensitive
            f(QStringLiteral("10 %1").arg(sound, 2, 16, QLatin1Char('0'))),
            f("20 0b"),
            f("20 0c"),
            f("16 0f 00"),
            f("16 0f 00"),
            // the number speaking block has no primitive
        });
        // Both values come from the same reading 29: the distance is the reading itself, and the
        // obstacle is 1 because 29 is under 30.
        checkVars({{"d", 29}, {"o", 1}});
    }

    // The k7 distance query reads any reply; a silent robot is an obstacle at distance 0.
    void k7DistanceWithoutReply_data()
    {
        // -1 can stand for silence because the table holds no negative reading.
        QTest::addColumn<int>("reading");  // -1: silent
        QTest::addColumn<float>("distance");
        QTest::addColumn<float>("obstacle");
        QTest::newRow("30 is free") << 30 << 30.0f << 0.0f;
        // With no reply the distance becomes 0, and 0 lies under the limit of 30, so the obstacle
        // block says yes.
        QTest::newRow("silent") << -1 << 0.0f << 1.0f;
    }
    void k7DistanceWithoutReply()
    {
        QFETCH(int, reading);
        QFETCH(float, distance);
        QFETCH(float, obstacle);
        // One rule serves both blocks of the script, as both send the query 15.
        rig.robot().setRule(0x16, 15, reading < 0 ? LiveRig::silent() : LiveRig::reading(15, reading));
        run({R"(["setVar:to:","s","d",["sensor_ultrasonic_ditance_k7","r"]])",
             R"(["setVar:to:","s","o",["sensor_ultrasonic_obstacle_k7","r"]])"},
            10);
        checkVars({{"d", distance}, {"o", obstacle}});
    }

    // Every primitive of the zl7 set; its ports count from 3.
    void zl7Script()
    {
        // 1001 is just above the touch limit: the r2 rows of familyHats show that 1000 does not
        // count as touched.
        answerQuery(4, 1001);
        answerQuery(1, 512);
        // Sub-command 20 answers three blocks of this script: the black line check, the gray value
        // and the analog input.
        answerQuery(20, 1000);
        // A negative distance, to show that it is raised to 0 and then counts as an obstacle.
        answerQuery(15, -256);
        answerQuery(5, 1024);
        // As a signed 16-bit number 0xF600 is -2560, and divided by 256 it is the expected -10 for
        // both temperature and humidity. Read as unsigned it would give 246.
        answerQuery(13, 0xF600);
        answerQuery(8, 1000);
        answerQuery(12, 1001);
        answerQuery(7, 2048);
        // Motor ports still count from A = 1, while the sensor, light and matrix ports C and D go
        // out as 03 and 04. In the second double-cycles block both counts are 0, which would leave
        // no larger count to divide the speeds by, so this case has its own expected frame.
        run({R"(["action_move_cycles_slate_zl7","a","A","B","k_direction_up","50","40"])",
             R"(["action_move_double_cycles_zl7","a","A","2","B","1","80"])",
             R"(["action_move_double_cycles_zl7","a","A","0","B","0","80"])",
             R"(["action_motor_cycles_zl7","a","B","-30","1"])",
             R"(["action_motor_two_zl7","a","A","40","B","-40"])",
             R"(["action_d_motor_time_zl7","a","A","40","B","40","0.004"])",
             R"(["action_d_motor_time_zl7","a","A","40","B","40","0.05"])",
             R"(["action_buzzer_zl7","a","k_buzzer_other","k_castle_sky"])",
             R"(["action_buzzer_note_zl7","a","C6","1/4"])",
             R"(["action_electromagnet_zl7","a","C","k_absorption"])",
             R"(["action_led_emoticon_zl7","a","k_emoticon_eye","D","C"])",
             R"(["action_led_close_emo_zl7","a","C","D"])",
             R"(["action_led_symbol_zl7","a","1","D"])",
             R"(["action_led_custom_zl7","a","0x1,0x2","C"])",
             R"(["action_led_close_zl7","a","D"])",
             R"(["action_light_RGB_zl7","a","C","1","2","3"])",
             R"(["action_light_9_color_zl7","a","D","#00FF00"])",
             R"(["action_light_shutoff_zl7","a","C"])",
             R"(["setVar:to:","s","touch",["sensor_touch_zl7","r","C"]])",
             R"(["setVar:to:","s","irDetect",["sensor_infrared_detect_zl7","r","D"]])",
             R"(["setVar:to:","s","ir",["sensor_infraRed_zl7","r","C"]])",
             R"(["setVar:to:","s","blackLine",["sensor_single_gray_detect_zl7","r","C","k_black_line"]])",
             R"(["setVar:to:","s","gray",["sensor_gray_zl7","r","C"]])",
             R"(["setVar:to:","s","distance",["sensor_ultrasonic_zl7","r","C"]])",
             R"(["setVar:to:","s","obstacle",["sensor_ultrasonic_detect_zl7","r","C"]])",
             R"(["setVar:to:","s","light",["sensor_light_zl7","r","C"]])",
             R"(["setVar:to:","s","temperature",["sensor_temperature_zl7","r","C"]])",
             R"(["setVar:to:","s","humidity",["sensor_humidity_zl7","r","D"]])",
             R"(["setVar:to:","s","flame",["sensor_flame_zl7","r","C"]])",
             R"(["setVar:to:","s","magnetic",["sensor_magnetic_zl7","r","C"]])",
             R"(["setVar:to:","s","volume",["sensor_volume_zl7","r","C"]])",
             R"(["setVar:to:","s","analog",["sensor_analogInput_zl7","r","D"]])",
             R"(["detection_line_zl7","a","k_patr_left","k_detection_white"])"},
            19);
        // A revolution is about 591.1 pulses in this family: 1 gives 591 = 0x024f, 2 give 1182 =
        // 0x049e, and the limit of 30 gives 17733 = 0x4545. The temperature and humidity blocks
        // share the query 0d and differ in its last byte, 01 and 00.
        checkFrames({
            f("1b 01 32 02 ce 45 45"),                   // 40 revolutions are 30: 17733
            f("20 01 50 9e 04 02 d8 4f 02"),             // 2 and 1 at 80: 80/-40, 1182 and 591
            f("20 01 00 00 00 02 00 00 00"),             // no revolutions: no speed
            f("21 02 e2 4f 02"),
            f("0b 01 28 02 d8"),
            f("0b 01 28 02 28"), f("0b 01 00 02 00"),
            f("1e 01 02"),                               // other tunes share bank 1
            f("1f 08 02"),
            f("16 12 03 01"),
            f("0e 04 03 01"),
            f("0e 03 04 00"),
            f("16 11 04 00" + kSymbolOneRows),
            f("16 11 03 00 01 02"),
            f("0f 04"),
            f("16 0e 03 01 02 03"),
            f("16 0e 04 00 ff 00"),
            f("16 0e 03 00 00 00"),
            f("16 04 03"), f("16 01 04"), f("16 01 03"), f("16 14 03"), f("16 14 03"), f("16 0f 03"),
            f("16 0f 03"), f("16 05 03"), f("16 0d 03 01"), f("16 0d 04 00"), f("16 08 03"), f("16 0c 03"),
            f("16 07 03"), f("16 14 04"),
            // the zl7 line detection block has no primitive
        });
        // The scales differ by sensor: infrared 512 * 100 / 2048 = 25, light 1024 * 100 / 2048 =
        // 50, gray 1000 / 25 = 40 and flame 1000 / 20 = 50. The infrared check gives 0 because 512
        // is not below 500.
        checkVars({{"touch", 1}, {"irDetect", 0}, {"ir", 25}, {"blackLine", 0}, {"gray", 40}, {"distance", 0},
                   {"obstacle", 1}, {"light", 50}, {"temperature", -10}, {"humidity", -10}, {"flame", 50},
                   {"magnetic", 1}, {"volume", 100}, {"analog", 1000.0 * 100 / 2048}});
    }

    // Every primitive of the zl3 set: always port 3.
    void zl3Script()
    {
        answerQuery(4, 2000);
        answerQuery(15, 25);
        // The port label "C/D" names a single port, number 3. The plain letters A and B belong to
        // the motor blocks that take a port of their own.
        run({R"(["action_motor_zl3","a","C/D","-20"])",
             R"(["action_motor_direction_zl3","a","A","150","k_CW"])",
             R"(["action_stopmoto_zl3","a","k_all"])",
             R"(["action_stopmoto_zl3","a","B"])",
             R"(["action_led_symbol_zl3","a","1","C/D"])",
             R"(["action_led_custom_zl3","a","0xFF","C/D"])",
             R"(["action_led_close_zl3","a","C/D"])",
             R"(["action_light_RGB_zl3","a","C/D","10","20","30"])",
             R"(["action_light_9_color_zl3","a","C/D","#0000FF"])",
             R"(["action_light_shutoff_zl3","a","C/D"])",
             R"(["setVar:to:","s","touch",["sensor_touch_zl3","r","C/D"]])",
             R"(["setVar:to:","s","distance",["sensor_ultrasonic_zl3","r","C/D"]])",
             R"(["setVar:to:","s","obstacle",["sensor_ultrasonic_detect_zl3","r","C/D"]])"},
            19);
        // The custom matrix lists one value, so its other seven rows are 0. Both ultrasonic blocks
        // ask for themselves, so the query 0f appears twice.
        checkFrames({
            f("0d 03 ec"),
            f("0d 01 9c"),                       // clockwise at 150: -100
            f("12"),
            f("0d 02 00"),                       // the stop menu's items name their port
            f("16 11 03 00" + kSymbolOneRows),
            f("16 11 03 00 ff"),
            f("0f 03"),
            f("16 0e 03 0a 14 1e"),
            f("16 0e 03 00 00 ff"),
            f("16 0e 03 00 00 00"),
            f("16 04 03"), f("16 0f 03"), f("16 0f 03"),
        });
        // The distance 25 is under 30, so the obstacle block gives 1. In r2Script a distance of 40
        // gives 0.
        checkVars({{"touch", 1}, {"distance", 25}, {"obstacle", 1}});
    }

    // Every primitive of the r2 set: the action behaviours with a 5 ms pause after the motor
    // commands, the steering frames, the torque restore and the family's sensor scaling.
    void r2Script()
    {
        // Touch and infrared are set right at their limits: 1001 is just over 1000, and 499 is
        // just under 500.
        answerQuery(4, 1001);
        answerQuery(1, 499);
        // The reading 1600 is used for several sensors of this family. It comes out as 50 for most
        // of them (1600 / 32) but as 64 for the integrated gray sensor (1600 / 25), so a mixed-up
        // scale shows.
        answerQuery(20, 1600);
        answerQuery(3, 1600);
        answerQuery(15, 40);
        answerQuery(5, 1600);
        answerQuery(8, 1600);
        answerQuery(12, 1001);
        answerQuery(7, 1600);
        // The action-page and line-patrol blocks stand between blocks that do send, so an
        // unexpected frame from one of them would shift the rows after it and fail the check.
        run({R"(["action_move_r2","a","A","B","k_direction_up","30"])",
             R"(["action_move_time_r2","a","A","B","k_direction_down","30","0.05"])",
             R"(["action_move_cycles_r2","a","A","B","k_direction_up","30","1"])",
             R"(["action_move_double_cycles_r2","a","A","2","B","4","60"])",
             R"(["action_move_stop_r2","a","A","B"])",
             R"(["action_motor_r2","a","C","40"])",
             R"(["action_motor_direction_r2","a","A","40","k_CCW"])",
             R"(["action_motor_cycles_r2","a","B","30","1"])",
             R"(["action_motor_two_r2","a","A","10","B","20"])",
             R"(["action_d_motor_time_r2","a","A","10","B","20","0.05"])",
             R"(["action_stopmoto_r2","a","k_all"])",
             R"(["action_stopmoto_r2","a","C"])",
             R"(["action_steering_r2","a","1","150","200"])",
             R"(["action_steering_rotate_r2","a","2","-150"])",
             R"(["action_restore_torque_r2","a"])",
             R"(["action_buzzer_note_r2","a","D5","1/8"])",
             R"(["action_led_symbol_r2","a","1","B"])",
             R"(["action_led_custom_r2","a","0x81","A"])",
             R"(["action_led_close_r2","a","A"])",
             R"(["action_light_RGB_r2","a","A","1","2","3"])",
             R"(["action_light_9_color_r2","a","A","#FFFFFF"])",
             R"(["action_light_shutoff_r2","a","D"])",
             R"(["action_play_page","a","1"])",
             R"(["action_wait_page_quit","a"])",
             R"(["action_stop_page","a"])",
             R"(["patrolline_init_integrated_gray_r2","a","A","100","B","-100","E","100","5"])",
             R"(["patrolline_environment_r2","a"])",
             R"(["patrolline_goline_r2","a","30"])",
             R"(["patrolline_interroad_r2","a","k_T_intersection","30","0"])",
             R"(["patrolline_time_r2","a","30","0.5"])",
             R"(["patrolline_turn_r2","a","k_middle","0","0"])",
             R"(["patrolline_startmotor_time_r2","a","20","20","0.5"])",
             R"(["patrolline_startmotor_distance_r2","a","20","20","360"])",
             R"(["patrolline_startmotor_sensor_r2","a","20","20","1","<","1000"])",
             R"(["patrolline_button_r2","a"])",
             R"(["setVar:to:","s","touch",["sensor_touch_r2","r","A"]])",
             R"(["setVar:to:","s","irDetect",["sensor_infrared_detect_r2","r","B"]])",
             R"(["setVar:to:","s","ir",["sensor_infraRed_r2","r","A"]])",
             R"(["setVar:to:","s","blackLine",["sensor_single_gray_detect_r2","r","A","k_black_line"]])",
             R"(["setVar:to:","s","gray",["sensor_gray_r2","r","C"]])",
             R"(["setVar:to:","s","integLine",["sensor_integ_gray_detect_r2","r","E","1","k_black_line"]])",
             R"(["setVar:to:","s","integ",["sensor_integ_gray_r2","r","E","1"]])",
             R"(["setVar:to:","s","distance",["sensor_ultrasonic_r2","r","A"]])",
             R"(["setVar:to:","s","obstacle",["sensor_ultrasonic_detect_r2","r","A"]])",
             R"(["setVar:to:","s","light",["sensor_light_r2","r","E"]])",
             R"(["setVar:to:","s","flame",["sensor_flame_r2","r","A"]])",
             R"(["setVar:to:","s","magnetic",["sensor_magnetic_r2","r","A"]])",
             R"(["setVar:to:","s","volume",["sensor_volume_r2","r","A"]])",
             R"(["setVar:to:","s","analog",["sensor_analogInput_r2","r","A"]])"},
            19);
        // One steering block sends its frame five times over. The list is built by a loop so that
        // this count stands in one place.
        QStringList steering;
        for (int i = 0; i < 5; ++i)
            steering << f("25 01 64 78 00");
        // One cycle is 864 = 0x0360 pulses here, as in the vanta script. In the steering frame 64
        // is the speed 100 and 78 is the angle 120. The integrated gray query 16 03 05 names only
        // the port E; the item number 1 does not appear in it.
        checkFrames(QStringList{
                        f("0b 01 1e 02 e2"),
                        f("0b 01 e2 02 1e"), f("0b 01 00 02 00"),
                        f("1b 01 1e 02 e2 60 03"),
                        f("20 01 1e c0 06 02 c4 80 0d"),
                        f("0c 01 02"),
                        f("0d 03 28"),
                        f("0d 01 28"),
                        f("21 02 1e 60 03"),
                        f("0b 01 0a 02 14"),
                        f("0b 01 0a 02 14"), f("0b 01 00 02 00"),
                        f("12"),
                        f("0d 03 00"),
                    }
                    + steering                           // angle 200 is 120, speed 150 is 100
                    + QStringList{
                        f("26 02 9c"),
                        f("64"),
                        f("1f 02 01"),
                        f("16 11 02 00" + kSymbolOneRows),
                        f("16 11 01 00 81"),
                        f("0f 01 00"),
                        f("16 0e 01 01 02 03"),
                        f("16 0e 01 ff ff ff"),
                        f("16 0e 04 00 00 00"),
                        // the action-page and line-patrol blocks send nothing
                        f("16 04 01"), f("16 01 02"), f("16 01 01"), f("16 14 01"), f("16 14 03"),
                        f("16 03 05"), f("16 03 05"), f("16 0f 01"), f("16 0f 01"), f("16 05 05"),
                        f("16 08 01"), f("16 0c 01"), f("16 07 01"), f("16 14 01"),
                    });
        // The five steering frames carry one sequence number.
        QSet<int> sequences;
        // The frame log leaves out the sequence number, so the frames are read from the robot
        // directly. A set keeps each number once, and five equal numbers leave a single entry.
        for (const PeerFrame &frame : rig.robot().frames())
            if (frame.command == 0x25)
                sequences.insert(frame.sequence);
        // One number means that the five frames are repeats of one command; five separate commands
        // would carry different numbers.
        QCOMPARE(sequences.size(), 1);
        checkVars({{"touch", 1}, {"irDetect", 1}, {"ir", 499.0 / 2048 * 100}, {"blackLine", 1}, {"gray", 50},
                   {"integLine", 1}, {"integ", 64}, {"distance", 40}, {"obstacle", 0}, {"light", 50}, {"flame", 50},
                   {"magnetic", 1}, {"volume", 50}, {"analog", 50}});
    }

    // A stop during the steering sends ends them early.
    void steeringStopsEarly()
    {
        // The robot records these frames but does not answer them, so the sender gets no reply to
        // its steering commands while the stop is tried.
        rig.robot().setRule(0x25, LiveRig::silent());
        QStringList blocks;
        // Twenty blocks at five frames each make 100 frames when nothing stops the script. The
        // last check compares against this number.
        for (int i = 0; i < 20; ++i)
            blocks << QStringLiteral(R"(["action_steering_r2","a","1","50","10"])");
        rig.putScripts({mainStack(blocks)}, 19);
        // Started directly and not through run(), which would wait for the end, while this test
        // has to step in halfway.
        rig.canvas()->runScripts();
        // Three frames prove that the sending has begun; a stop before that would show nothing.
        QVERIFY(rig.robot().waitForFrames(3));
        rig.canvas()->stopScripts();
        // Checked straight after the stop, with no waiting in between: stopScripts() may return
        // only when the runner holds no more threads.
        QVERIFY(rig.canvas()->runner()->threads.isEmpty());
        // Frames sent before the stop may still be on their way, so the count has to wait until no
        // more arrive.
        rig.settle();
        int steering = 0;
        for (const PeerFrame &frame : rig.robot().frames())
            steering += frame.command == 0x25 ? 1 : 0;
        QVERIFY2(steering < 100, qPrintable(QString::number(steering)));
    }

    // Sensor hats of the zl3 and r2 families run their stack while their condition holds.
    void familyHats_data()
    {
        QTest::addColumn<QString>("hat");
        QTest::addColumn<int>("subCommand");
        // A 16-bit reading may be negative, as the -256 in zl7Script is, so the mark for silence
        // lies far outside that range.
        QTest::addColumn<int>("reading");  // -100000: silent
        QTest::addColumn<bool>("runs");
        QTest::addColumn<QString>("sent");
        QTest::newRow("zl3 touch on port 3") << R"(["event_sensor_touch_zl3","h","C/D"])" << 4 << 2000 << true << f("16 04 03");
        QTest::newRow("zl3 ultrasonic silent") << R"(["event_sensor_ultrasonic_zl3","h","C/D"])" << 15 << -100000 << true
                                               << f("16 0f 03");
        // This row and the next stand on either side of the limit: 1001 runs the stack and 1000
        // does not.
        QTest::newRow("r2 touch held") << R"(["event_sensor_touch_r2","h","B"])" << 4 << 1001 << true << f("16 04 02");
        QTest::newRow("r2 touch at 1000") << R"(["event_sensor_touch_r2","h","B"])" << 4 << 1000 << false << f("16 04 02");
        QTest::newRow("r2 infrared below 500") << R"(["event_sensor_infrared_r2","h","A"])" << 1 << 499 << true << f("16 01 01");
        QTest::newRow("r2 ultrasonic silent") << R"(["event_sensor_ultrasonic_r2","h","A"])" << 15 << -100000 << true
                                              << f("16 0f 01");
    }
    void familyHats()
    {
        QFETCH(QString, hat);
        QFETCH(int, subCommand);
        QFETCH(int, reading);
        QFETCH(bool, runs);
        QFETCH(QString, sent);
        rig.robot().setRule(0x16, quint8(subCommand),
                            reading == -100000 ? LiveRig::silent() : LiveRig::reading(quint8(subCommand), reading));
        // The only block below the hat adds 1 to a variable, so the variable counts how often the
        // condition let the stack run.
        rig.putScripts({QStringLiteral("[%1,[\"changeVar:by:\",\"c\",\"runs\",\"1\"]]").arg(hat)}, 19);
        rig.canvas()->runScripts();
        // The stack sends nothing itself, so both frames are the hat's own queries, and the second
        // one shows that it keeps asking.
        QVERIFY(rig.robot().waitForFrames(2, 3000));
        // A hat goes on asking until it is stopped. The stop comes before the variable is read, so
        // the count can no longer change.
        rig.canvas()->stopScripts();
        const float n = bleCommThread::variable(QStringLiteral("runs"));
        // How often the stack ran depends on timing, so one run is enough for a yes. For a no, the
        // count must be exactly 0.
        QVERIFY2(runs ? n >= 1 : n == 0, qPrintable(QString::number(n)));
        // The number of queries also depends on timing, so only the first is compared. The wait
        // above has made sure that there is one.
        QCOMPARE(rig.frameLog().first(), sent);
    }

    // An r2 touch hat with nothing below it sends nothing and ends at once.
    void emptyR2HatSendsNothing()
    {
        rig.putScripts({QStringLiteral(R"([["event_sensor_touch_r2","h","A"]])")}, 19);
        // The script must end by itself within two seconds, whereas a hat with a block below it
        // has to be stopped from outside.
        QVERIFY(rig.runToEnd(2000));
        QCOMPARE(rig.frameLog(), QStringList());
    }

    // Every primitive of the type 16 set in one script: payload frames, queries read back.
    void type16Script()
    {
        // An answer for commands without a rule of their own. The smart-servo commands are sent
        // again while no answer comes, and each of them is expected once in the list below.
        rig.robot().setDefaultRule(PeerRule::reading32(0));
        rig.robot().setRule(0xCA, PeerRule::reading32(1234));
        // The distance is the one reading here sent as a float; the other rules give 32-bit
        // integers. The -7 set for 0xDE shows that those are read as signed.
        rig.robot().setRule(0xD1, PeerRule::readingFloat(50.0f));
        rig.robot().setRule(0xDA, PeerRule::reading32(1));
        rig.robot().setRule(0xDE, PeerRule::reading32(-7));
        rig.robot().setRule(0xE7, PeerRule::reading32(3));
        rig.robot().setRule(0xE8, PeerRule::reading32(5));
        // The number the code generator gives the menu item "5". It need not be 5, so the expected
        // value of isFive is worked out from it.
        const int imageFive = CodeGen::codeConstant(QStringLiteral("5"));
        // Many values lie outside their range on purpose, so that the frames show the limit or the
        // cut. The two custom matrix blocks have three and nine values, one too few and one too
        // many for the eight rows.
        run({R"(["motion_set_encoder_motor_r4","a","2","M2","150"])",
             R"(["motion_set_dc_motor_r4","a","1","M1","-30"])",
             R"(["motion_smart_servo_angle_r4","a","0","50","-200"])",
             R"(["motion_smart_servo_r4","a","45","-120"])",
             R"(["motion_set_smart_servo_id_r4","a","3","7"])",
             R"(["motion_servo_r4","a","D2","-150","200"])",
             R"(["motion_set_servo_fast_r4","a","D1","90"])",
             R"(["motion_set_electromagnet_r4","a","2","k_break_off"])",
             R"(["motion_set_digital_output_r4","a","D3","k_down"])",
             R"(["action_mecanum_wheel_move","a","300","-2"])",
             R"(["action_mecanum_wheel_rotate","a","k_direction_right","40"])",
             R"(["looks_set_emotion_r4","a","k_emoticon_smile","1","2"])",
             R"(["looks_off_emotion_r4","a","3","4"])",
             R"(["looks_set_symbol_r4","a","300","2"])",
             R"(["looks_custom_led_matrix_r4","a","0x1,0x2,0x3","4"])",
             R"(["looks_custom_led_matrix_r4","a","0x1,0x2,0x3,0x4,0x5,0x6,0x7,0x8,0x9","1"])",
             R"(["looks_off_led_matrix_r4","a","1"])",
             R"(["looks_set_digital_tube_r4","a","2","12345"])",
             R"(["looks_clear_digital_tube_r4","a","4"])",
             R"(["looks_set_led_light_rgb_r4","a","1","300","-5","7"])",
             R"(["looks_set_led_light_color_r4","a","1","color_red"])",
             R"(["looks_off_led_light_r4","a","2"])",
             R"(["looks_integrated_led_r4","a","D1","2","1","2","3"])",
             R"(["looks_led_strip_r4","a","D1","70","1","2","3"])",
             R"(["looks_beep_r4","a","C5","1/2"])",
             R"(["setVar:to:","s","line",["sensing_gray_detected_line_r4","r","1","k_white_line"]])",
             R"(["setVar:to:","s","gray",["sensing_gray_value_r4","r","1"]])",
             R"(["setVar:to:","s","integ",["sensing_integrated_gray_value_r4","r","6","3"]])",
             R"(["setVar:to:","s","flame",["sensing_flame_value_r4","r","2"]])",
             R"(["setVar:to:","s","temperature",["sensing_temperature_value_r4","r","1"]])",
             R"(["setVar:to:","s","humidity",["sensing_humidity_value_r4","r","1"]])",
             R"(["setVar:to:","s","volume",["sensing_volume_value_r4","r","1"]])",
             R"(["setVar:to:","s","light",["sensing_ambient_light_value_r4","r","1"]])",
             R"(["setVar:to:","s","distance",["sensing_ultrasonic_detection_distance_r4","r","3"]])",
             R"(["setVar:to:","s","gas",["sensing_gas_pressure_r4","r","1"]])",
             R"(["setVar:to:","s","ir",["sensing_infrared_r4","r","1"]])",
             R"(["setVar:to:","s","irReceiver",["sensing_infrared_receiver_r4","r","1"]])",
             R"(["setVar:to:","s","human",["sensing_infrared_human_r4","r","1"]])",
             R"(["setVar:to:","s","knob",["sensing_potentiometer_r4","r","1"]])",
             R"(["setVar:to:","s","bt",["sensing_bluetooth_receiver_r4","r"]])",
             R"(["setVar:to:","s","stick",["sensing_bluetooth_stick_r4","r","RY"]])",
             R"(["setVar:to:","s","arm",["sensing_jointed_arm_r4","r","1","k_Yaxis"]])",
             R"(["setVar:to:","s","button",["sensing_touch_button_r4","r","1"]])",
             R"(["setVar:to:","s","switch",["sensing_touch_switch_r4","r","2"]])",
             R"(["setVar:to:","s","key",["sensing_key_button_r4","r","1","2"]])",
             R"(["setVar:to:","s","gyro",["sensing_gyroscope_r4","r","1","Z"]])",
             R"(["setVar:to:","s","limit",["sensing_limit_switch_r4","r","1"]])",
             R"(["setVar:to:","s","water",["sensing_water_temperature_r4","r","1"]])",
             R"(["setVar:to:","s","analog",["sensing_analog_input_r4","r","A2"]])",
             R"(["sensing_reset_timer_r4","a"])",
             R"(["setVar:to:","s","timer",["sensing_timer_value_r4","r"]])",
             R"(["setVar:to:","s","colour",["sensing_color_r4","r","1"]])",
             R"(["setVar:to:","s","isGreen",["sensing_color_detected_r4","r","1","k_color_green"]])",
             R"(["setVar:to:","s","image",["sensing_image_reco_r4","r","1"]])",
             R"(["setVar:to:","s","isFive",["sensing_image_reco_item_r4","r",["sensing_image_reco_r4","r","1"],"k_images_number","5"]])",
             R"(["setVar:to:","s","face",["ai_face_recognition_r4","r","2","k_degree_confidence"]])",
             R"(["setVar:to:","s","learning",["ai_learning_recognition_r4","r","1","k_index"]])",
             R"(["setVar:to:","s","card",["ai_card_recognition_r4","r","3"]])",
             R"(["ai_light_r4","a","2","k_on"])"},
            16);
        // Group 2 carries the actions; group 1 carries the queries and the AI light at the end.
        // Numbers of several bytes go low byte first: -150 is ff6a and goes out as 6a ff, and 9999
        // is 0x270f. The light's 300 and -5 are held to ff and 00, while the wheel speed 300 keeps
        // its low byte 2c. The servo angle 200 becomes 180 = b4, and the 70 lamps of the strip
        // become 60 = 3c. Off states are 02 in this family.
        checkFrames({
            pf(2, 0x0C, "02 02 64"),
            pf(2, 0x35, "01 01 e2"),
            pf(2, 0x36, "01 32 6a ff 01"),       // ID 0 is 1, angle -200 is -150
            pf(2, 0x37, "1e 9c 01"),             // ID 45 is 30
            pf(2, 0x66, "03 07 01"),
            pf(2, 0x0B, "02 9c b4 01"),
            // the fast servo block sends nothing
            pf(2, 0x3A, "02 02"),
            pf(2, 0x1E, "03 02"),
            pf(2, 0x6B, "2c fe ff"),
            pf(2, 0x6C, "01 28"),
            pf(2, 0x29, "02 01 02"),
            pf(2, 0x2A, "03 04"),
            pf(2, 0x2B, "2c 02"),
            pf(2, 0x2C, "01 02 03 00 00 00 00 00 04"),
            pf(2, 0x2C, "01 02 03 04 05 06 07 08 01"),  // nine values: the matrix's eight rows
            pf(2, 0x2D, "01"),
            pf(2, 0x38, "02 0f 27 00 00"),       // 12345 is 9999
            pf(2, 0x39, "04"),
            pf(2, 0x12, "01 ff 00 07"),
            pf(2, 0x13, "01 05"),
            pf(2, 0x08, "02"),
            pf(2, 0x3B, "01 02 01 02 03"),
            pf(2, 0x3C, "01 3c 01 02 03"),
            pf(2, 0x3D, "01 03 01"),
            pf(1, 0xC9, "01 02"),
            QStringLiteral("717a040001ca010a"),
            pf(1, 0xE2, "03"),
            pf(1, 0xCB, "02"),
            pf(1, 0xCC, "01"),
            pf(1, 0xCD, "01"),
            pf(1, 0xCE, "01"),
            pf(1, 0xCF, "01"),
            pf(1, 0xD1, "03"),
            pf(1, 0xD2, "01"),
            pf(1, 0xD4, "01"),
            pf(1, 0xD3, "01"),
            pf(1, 0xE0, "01"),
            pf(1, 0xD5, "01"),
            pf(1, 0xD6, ""),
            pf(1, 0xD7, "04"),
            pf(1, 0xD9, "01 02"),
            pf(1, 0xDA, "01"),
            pf(1, 0xDA, "02"),
            pf(1, 0xDB, "01 02"),
            pf(1, 0xDC, "01 03"),
            pf(1, 0xDD, "01"),
            pf(1, 0xDE, "01"),
            pf(1, 0xDF, "02"),
            // the timer blocks send nothing
            pf(1, 0xE7, "01"),
            pf(1, 0xE7, "01"),
            pf(1, 0xE8, "01"),
            pf(1, 0xE8, "01"),                   // the image item block asks only through its reporter
            pf(1, 0xEA, "02 02"),
            pf(1, 0xEA, "01 01"),
            pf(1, 0xEA, "03 01"),
            pf(1, 0x6A, "02 7f 02"),
        });
        // The exact time cannot be known, so only its size is checked: the script resets the timer
        // right before reading it, which leaves far less than a second.
        QVERIFY(bleCommThread::variable(QStringLiteral("timer")) < 1.0f);
        // The colour reading 3 is the number of green, so isGreen is 1. Line and bt have no rule
        // of their own and show the default reading 0.
        checkVars({{"line", 0}, {"gray", 1234}, {"distance", 50}, {"button", 1}, {"switch", 1}, {"water", -7},
                   {"colour", 3}, {"isGreen", 1}, {"image", 5}, {"isFive", imageFive == 5 ? 1.0f : 0.0f},
                   {"bt", 0}});
    }

    // Replies too short for their field read as 0; a silent robot counts as the colour menu's
    // first colour.
    void type16ShortReplies_data()
    {
        QTest::addColumn<QString>("reporter");
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("body");  // empty: silent
        QTest::addColumn<float>("value");
        // The gray value needs four bytes, so the two given here do not count and the result is 0,
        // not 513.
        QTest::newRow("six bytes are no value") << R"(["sensing_gray_value_r4","r","1"])" << 0xCA
                                                << QByteArray::fromHex("0102") << 0.0f;
        // Low byte first, 01 02 00 00 is 0x0201 = 2 * 256 + 1 = 513.
        QTest::newRow("a four-byte reading") << R"(["sensing_gray_value_r4","r","1"])" << 0xCA
                                             << QByteArray::fromHex("01020000") << 513.0f;
        // A yes or no needs just one byte, so a body too short for a number is enough here.
        QTest::newRow("yes from five bytes") << R"(["sensing_limit_switch_r4","r","1"])" << 0xDD << QByteArray::fromHex("01")
                                             << 1.0f;
        // Low byte first the four bytes are 0x42480000, which is 50 as an IEEE 754
        // single-precision float.
        QTest::newRow("float 00 00 48 42 is 50") << R"(["sensing_ultrasonic_detection_distance_r4","r","1"])" << 0xD1
                                                 << QByteArray::fromHex("00004842") << 50.0f;
        QTest::newRow("silent: the first colour") << R"(["sensing_color_detected_r4","r","1","k_color_red"])" << 0xE7
                                                  << QByteArray() << 1.0f;
    }
    void type16ShortReplies()
    {
        QFETCH(QString, reporter);
        QFETCH(int, command);
        QFETCH(QByteArray, body);
        QFETCH(float, value);
        PeerRule rule;
        // An empty body selects silence, so this table has no way to ask for a reply that comes
        // but carries nothing.
        rule.kind = body.isEmpty() ? PeerRule::Silent : PeerRule::Reading;
        rule.body = body;
        rig.robot().setRule(quint8(command), rule);
        run({QStringLiteral(R"(["setVar:to:","s","v",%1])").arg(reporter)}, 16);
        checkVars({{"v", value}});
    }

    // The smart-servo commands send again while the controller does not answer, four times at
    // most.
    void smartServoRetries_data()
    {
        // How many sends the robot leaves unanswered before it replies, and how many it should
        // then have seen.
        QTest::addColumn<int>("ignored");
        QTest::addColumn<int>("sends");
        QTest::newRow("answered at once") << 0 << 1;
        QTest::newRow("answered on the second send") << 1 << 2;
        // The sends are one more than the ignored ones but at most four: 0 gives 1, 1 gives 2, and
        // 10 would give 11 but stops at 4.
        QTest::newRow("never answered") << 10 << 4;
    }
    void smartServoRetries()
    {
        QFETCH(int, ignored);
        QFETCH(int, sends);
        PeerRule rule = PeerRule::reading32(0);
        // The rule answers normally once it has let this many frames pass, so a single rule covers
        // all three rows.
        rule.ignoreFirst = ignored;
        rig.robot().setRule(0x66, rule);
        run({R"(["motion_set_smart_servo_id_r4","a","3","7"])"}, 16);
        // A repeated send must match the first byte for byte, so the expected list is the same
        // frame over and over. The size check in checkFrames then proves the number of sends.
        checkFrames(QVector<QString>(sends, pf(2, 0x66, "03 07 01")).toList());
    }

    // The blocks of the palettes that a live run passes over: the ones no primitive carries
    // out and the interpreter does not run itself.
    void paletteBlocksWithoutPrimitive()
    {
        // This list must change together with the palettes and primitives: a palette block that
        // gains a primitive has to leave it, and a new one without a primitive has to be added.
        QStringList expected{
            // motion of the pro palette
            "action_move", "action_move_time", "action_stop_move", "action_motor_time", "action_motor_time_std",
            "action_motor_distance", "action_motor_distance_std", "actionSteeringengine", "actionSteeringRotate",
            "action_read_steering_id", "action_change_steering_id_pro",
            // light and sound
            "actionDisplay", "actionLight", "action_digitron", "action_digitron_score", "action_recorder",
            "action_play_record",
            // sensors
            "sensor_infrared_detect_pro", "sensor_single_gray_detect_pro", "sensor_integ_gray_detect_pro",
            "sensorButton", "sensor_motor_encoder_std", "sensor_reset_motor_encoder_std", "sensorTimer", "sensorReset",
            "sensor_remote_control_pro", "sensor_color_pro", "sensor_color_detected_pro",
            // events
            "sub_task", "event_sensor_touch_pro",
            // AI vision and its line patrol
            "advance_image_reco", "advance_image_reco_item", "advance_voice_reco", "advance_voice_reco_bool",
            "ai_patrol_init_lane", "ai_patrol_road1", "ai_patrol_time1", "ai_patrol_turn1", "ai_patrol_XL",
            "ai_patrol_road2", "ai_patrol_time2", "ai_patrol_turn2", "ai_patrol_XX", "ai_face_recognition",
            "ai_learning_recognition", "ai_card_recognition", "ai_light", "ai_patrol_init_lane_r4",
            // line patrol of the pro and type 16 palettes
            "patrolline_init_integ_gray_pro", "patrollineInit", "patrollineEnvironment", "patrolline_goline",
            "patrollineInterroad", "patrollineTime", "patrollineTurn", "patrollineStartmotorTime",
            "patrollineStartmotorDistance", "patrollineStartmotorSensor", "patrollineButton",
            "patrolline_init_integ_gray_r4", "patrolline_goline_r4", "patrolline_interroad_r4", "patrolline_time_r4",
            "patrolline_turn_r4", "patrolline_startmotor_time_r4", "patrolline_startmotor_sensor_r4",
            // advanced
            "advanceMathInput", "advanceMathOutput", "advanceAnalogInput", "advanceReadEEPROM", "advanceWriteEEPROM",
        };
        QStringList got = primitives::Primitives::paletteOpcodesWithoutPrimitive();
        // Both lists are sorted because only their content matters, not the order of the palettes.
        // An id listed twice on one side would still fail.
        got.sort();
        expected.sort();
        QCOMPARE(got, expected);
    }

    // The registry holds every set's ids; the same id registered twice keeps the later set's.
    void registry()
    {
        using primitives::Primitives;
        // Ids picked from several sets. Having a primitive does not mean sending something:
        // patrolline_button_r2 is registered, yet r2Script expects no frame from it.
        for (int id : {op::action_stopmoto_vanta8, op::action_light_shutoff_vanta8, op::sensor_ultrasonic_obstacle_k7,
                       op::event_sensor_ultrasonic_zl3, op::ai_light_r4, op::patrolline_button_r2,
                       op::action_mecanum_wheel_rotate, op::motion_step_motor_r4})
            QVERIFY2(Primitives::hasPrimitive(id), qPrintable(QString::number(id)));
        // The first two are the blocks at the end of the k7 and zl7 scripts, which pass them over.
        // The third is also in the list of palette blocks above.
        for (int id : {op::action_speak_number_k7, op::detection_line_zl7, op::action_motor_time})
            QVERIFY2(!Primitives::hasPrimitive(id), qPrintable(QString::number(id)));
    }
};

int main(int argc, char **argv)
{
    // Widgets need a QApplication before the first of them is created, so it comes ahead of the
    // test object that holds the rig. Being declared first, it is also destroyed last.
    QApplication app(argc, argv);
    TestLiveRunFamilies test;
    // The result is 0 when the tests pass and otherwise reflects the failures, so it serves as the
    // exit code of the program.
    return QTest::qExec(&test, argc, argv);
}
#include "test_liverun_families.moc"
