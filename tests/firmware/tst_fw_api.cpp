// The user-program API and the line patrol, called as a generated program calls them.
#include "fw_board.h"

#include <QTest>

extern "C" {
#include "firmware/include/volturn.h"
#include "firmware/volturn/goline.h"
#include "firmware/volturn/motion.h"
#include "firmware/volturn/sensor_stream.h"
#include "firmware/volturn/spi_flash.h"
}

namespace {
// Dark surfaces give the higher reading. The two values are 2500 apart, so one percent of darkness
// is 25 counts.
constexpr int kBlack = 3000, kWhite = 500;

// Integrated gray sensor readings of sensors 1 to 5 (sensor i is channel i).
void sensors(int s1, int s2, int s3, int s4, int s5)
{
    // The array is in sensor order, but Gray holds the channels backwards: sensor 1 goes to
    // Gray[4] and sensor 5 to Gray[0].
    const int v[5] = {s1, s2, s3, s4, s5};
    for (int ch = 1; ch <= 5; ++ch)
        Gray[5 - ch] = uint16_t(v[ch - 1]);
}
// A straight line between white and black: 40 percent gives 500 + 2500 * 40 / 100 = 1500.
int fromDarkness(int percent) { return kWhite + (kBlack - kWhite) * percent / 100; }

// Fills cells 0 to 4 with the black values and 5 to 9 with the white ones, the layout the
// calibration dialogue leaves. It has to run before patrol_integrated_initialization, which would
// otherwise start that dialogue and wait for key presses.
void calibrated()
{
    for (int i = 0; i < 5; ++i) {
        WriteEEPROM(uint8_t(i), kBlack);
        WriteEEPROM(uint8_t(5 + i), kWhite);
    }
}

// Ports count from 1, the motor table from 0.
int goal(int port) { return motor_goal_speed(uint8_t(port - 1)); }
// The goal a speed in percent turns into. Integer division cuts towards zero, so 50 gives 32, 33
// gives 21 and -18 gives -11.
int speedGoal(int speed) { return speed * 64 / 100; }

// Progress of the running tick hook. The hooks are plain functions without captures, so they keep
// their count here, and init sets it back for each test.
struct Script {
    int ms = 0;
    int presses = 0;
} script;

// Presses ENTER for 100 ms every 200 ms. The dialogue takes the black readings at the
// fourth press (the first after its half-second pause); white lies under the sensors from
// the fifth on.
void calibrationHook(void *)
{
    ++script.ms;
    // Presses fall at 100, 300, 500 ms and so on, with a release 100 ms after each. The fifth
    // comes at 900 ms, and from then on the sensors read white.
    if (script.ms % 200 == 100) {
        ++script.presses;
        if (script.presses >= 5)
            sensors(kWhite, kWhite, kWhite, kWhite, kWhite);
        hal_host_set_input(BSP_KEY_ENTER, 0);
    } else if (script.ms % 200 == 0) {
        hal_host_set_input(BSP_KEY_ENTER, 1);
    }
}

// Sensor 1 sees a line from 100 ms to 200 ms.
void crossingHook(void *)
{
    ++script.ms;
    // Gray[4] is channel 1. The line is there from 100 ms up to and including 199 ms.
    Gray[4] = uint16_t(script.ms >= 100 && script.ms < 200 ? kBlack : kWhite);
}

// The counts both wheels turn per 10 ms, and the time so far. With perPeriod at 0 the wheels stand
// still.
struct Turning {
    int perPeriod = 0;
    int ms = 0;
} turning;
void turnBothHook(void *)
{
    // Acts at 9, 19, 29 ms and so on, once in each period. The counts are given as the distance
    // below 0x7FFF, and both timers get the same value, so the wheels keep level.
    if (++turning.ms % 10 == 9) {
        hal_timer_set_counter(HAL_TIM5, uint16_t(0x7FFF - turning.perPeriod));
        hal_timer_set_counter(HAL_TIM1, uint16_t(0x7FFF - turning.perPeriod));
    }
}
} // namespace

// Each test calls the API as a user program would. Calls that wait run on the simulated clock,
// where a tick hook plays the keys, sensors and wheels, so times can be compared to the
// millisecond. Results are read back as motor goals, positions and flags.
class TestFwApi : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Comes first because it resets the whole board. The state set below it would be lost the
        // other way round.
        fw::startBoard();
        script = Script{};
        turning = Turning{};
        // Clears the goals left by the previous case, so that a goal found later was set by the
        // test itself.
        for (int p = 1; p <= 4; ++p)
            set_motor(p, 0);
        sensors(kWhite, kWhite, kWhite, kWhite, kWhite);
    }
    // Also runs after a failed test, so no old hook keeps changing inputs while the next board
    // starts.
    void cleanup() { hal_host_set_tick_hook(nullptr, nullptr); }

    // ---- Motors ----

    void moveDirections_data()
    {
        // The two motors are mounted as mirror images: opposite signs drive straight, equal signs
        // turn on the spot. The last row uses a number that is no direction, and both wheels must
        // stop.
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::newRow("forward") << int(move_forward) << 50 << -50;
        QTest::newRow("backward") << int(move_backward) << -50 << 50;
        QTest::newRow("left") << int(move_turnleft) << -50 << -50;
        QTest::newRow("right") << int(move_turnright) << 50 << 50;
        QTest::newRow("other stops") << 9 << 0 << 0;
    }
    void moveDirections()
    {
        QFETCH(int, direction);
        QFETCH(int, left);
        QFETCH(int, right);
        // Both motors run first, so the row that expects 0 proves a stop and not merely motors
        // that never started.
        set_motor(1, 30);
        set_motor(2, 30);
        move(direction, 50);
        QCOMPARE(goal(1), speedGoal(left));
        QCOMPARE(goal(2), speedGoal(right));
        stop_move();
        QCOMPARE(goal(1), 0);
    }

    // Speed first, then the heading: a fresh move step's (40, 90) drives right at 40. The
    // wheel speeds are truncated, so a heading off the axes may land one below.
    void mecanumSpeedThenAngle_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("angle");
        QTest::addColumn<QList<int>>("wheels");
        QTest::newRow("forward") << 50 << 0 << QList<int>{50, -50, 50, -50};
        QTest::newRow("right") << 40 << 90 << QList<int>{40, 40, -40, -40};
        QTest::newRow("left") << 60 << 270 << QList<int>{-60, -60, 60, 60};
        QTest::newRow("stopped") << 0 << 45 << QList<int>{0, 0, 0, 0};
    }
    void mecanumSpeedThenAngle()
    {
        QFETCH(int, speed);
        QFETCH(int, angle);
        QFETCH(QList<int>, wheels);
        mecanum_wheel_ctrl(speed, angle);
        for (int port = 1; port <= 4; ++port) {
            const int want = speedGoal(wheels.at(port - 1));
            // A difference of one is allowed for the truncated wheel speeds.
            QVERIFY2(qAbs(goal(port) - want) <= 1,
                     qPrintable(QStringLiteral("port %1: %2 vs %3").arg(port).arg(goal(port)).arg(want)));
        }
    }

    void timedMoves()
    {
        const uint32_t start = hal_host_now_ms();
        move_time(move_forward, 40, 0.25f);
        // Exactly 250 ms, since the clock is simulated and does not depend on the speed of the
        // host.
        QCOMPARE(hal_host_now_ms() - start, 250u);
        QCOMPARE(goal(1), 0);
        QCOMPARE(goal(2), 0);
        set_motor_time(3, 20, 0.1f);
        QCOMPARE(goal(3), 0);
        set_motor(4, 50);
        off_motor(MotorAll);
        QCOMPARE(goal(4), 0);
    }

    void dualMotorAngleInCounts()
    {
        turning.perPeriod = 20;
        // Set before the move starts, because the call returns only when the wheels have turned
        // far enough.
        hal_host_set_tick_hook(turnBothHook, nullptr);
        set_dual_motor_angle(1, 50, 2, 50, 100); // 240 counts
        // At 20 counts a period, 240 is reached with the twelfth. The upper limit leaves room for
        // about one period more.
        QVERIFY(Position[0] >= 240 && Position[0] < 262);
        QCOMPARE(goal(1), 0);
        QCOMPARE(goal(2), 0);
    }

    void reverseAndEncoders()
    {
        set_motor(2, 50);
        reverse_motor(2);
        QCOMPARE(goal(2), speedGoal(-50));
        // Index 2 belongs to port 3. Port 5 has no motor, and its encoder reads 0.
        Position[2] = 1234;
        QCOMPARE(motor_encoder(3), 1234);
        reset_motor_encoder(3);
        QCOMPARE(motor_encoder(3), 0);
        QCOMPARE(motor_encoder(5), 0);
    }

    void pageRequestsReachTheServoTask()
    {
        play_page(4);
        QCOMPARE(int(tPlagPage.page), 4);
        QCOMPARE(int(tPlagPage.start), 1);
        servo_task(nullptr); // one pass plays the (empty) page
        QCOMPARE(int(tPlagPage.start), 0);
        quit_page();
        QCOMPARE(int(tPlagPage.end_after_page), 1);
        stop_page();
        QCOMPARE(int(tPlagPage.stop), 1);
        // A stop request must not carry over into the next page that is played.
        play_page(2);
        QCOMPARE(int(tPlagPage.stop), 0);
    }

    // ---- Numbers ----

    void modulus_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("result");
        // A divisor of 0 gives the first number back. In the other rows the sign follows the first
        // number, as in C: -7 mod 3 is -1, and 7 mod -3 is 1.
        QTest::newRow("7 mod 0") << 7 << 0 << 7;
        QTest::newRow("-7 mod 3") << -7 << 3 << -1;
        QTest::newRow("7 mod 3") << 7 << 3 << 1;
        QTest::newRow("7 mod -3") << 7 << -3 << 1;
    }
    void modulus()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, result);
        QCOMPARE(math_modulus(a, b), result);
    }

    void analogSensors_data()
    {
        // The rows fit a port reading of 1.32 times the raw value, at most 4000, with the
        // percentage one fortieth of it: 1600 gives 2112 and 52 percent, 4095 gives 4000 and 100
        // percent.
        QTest::addColumn<int>("raw");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("obstacle");
        QTest::addColumn<int>("touch");
        QTest::newRow("dark") << 100 << 3 << 1 << 0;
        QTest::newRow("middle") << 1600 << 52 << 0 << 1;
        QTest::newRow("full") << 4095 << 100 << 0 << 1;
    }
    void analogSensors()
    {
        QFETCH(int, raw);
        QFETCH(int, percent);
        QFETCH(int, obstacle);
        QFETCH(int, touch);
        hwAdcBuffer[4] = uint16_t(raw); // sensor port 2
        QCOMPARE(get_infrared_distance(2), percent);
        QCOMPARE(get_ambient_light(2), percent);
        QCOMPARE(obstacle_infrared_detected(2), obstacle);
        QCOMPARE(touch_switch_pressed(2), touch);
        // A port number outside the sensor ports reads 0.
        QCOMPARE(get_infrared_distance(14), 0);
    }

    // The flowchart's tact-switch kind: pressed while the port reads above 2000, as
    // touch_switch_pressed reads it.
    void switchState_data()
    {
        // The raw values 1515 and 1516 are neighbours whose readings, 1999 and 2001, lie on either
        // side of the limit of 2000.
        QTest::addColumn<int>("raw");
        QTest::addColumn<int>("reading");
        QTest::addColumn<int>("pressed");
        QTest::newRow("released") << 100 << 132 << 0;
        QTest::newRow("just under") << 1515 << 1999 << 0;
        QTest::newRow("just over") << 1516 << 2001 << 1;
        QTest::newRow("full") << 4095 << 4000 << 1;
    }
    void switchState()
    {
        QFETCH(int, raw);
        QFETCH(int, reading);
        QFETCH(int, pressed);
        hwAdcBuffer[4] = uint16_t(raw); // sensor port 2
        QCOMPARE(TQ_AI(2), reading);
        QCOMPARE(switch_state(2), pressed);
        QCOMPARE(switch_state(2), touch_switch_pressed(2));
        // Port 3 was left at the zero that startBoard writes, so the pressed state of port 2 must
        // not show there.
        QCOMPARE(switch_state(3), 0);
        QCOMPARE(switch_state(14), 0);
    }

    void touchEventWaitsForRelease()
    {
        QCOMPARE(touch_event(2), 0);
        hwAdcBuffer[4] = 3000;
        // Lets the switch go at 30 ms. The call below returns only after that, which the exact 30
        // ms confirm.
        hal_host_set_tick_hook([](void *) {
            if (++script.ms == 30)
                hwAdcBuffer[4] = 0;
        }, nullptr);
        const uint32_t start = hal_host_now_ms();
        QCOMPARE(touch_event(2), 1);
        QCOMPARE(hal_host_now_ms() - start, 30u);
    }

    // ---- Line patrol ----

    void calibrationRunsWhenTheEepromIsEmpty()
    {
        sensors(kBlack, kBlack, kBlack, kBlack, kBlack);
        // The initialization waits for the key, so without this hook it would not come back.
        hal_host_set_tick_hook(calibrationHook, nullptr);
        patrol_integrated_initialization(1, 100, 2, 100);
        for (uint8_t cell = 0; cell < 5; ++cell) {
            QCOMPARE(ReadEEPROM(cell), kBlack);
            QCOMPARE(ReadEEPROM(uint8_t(cell + 5)), kWhite);
        }
        // The first cell after the ten calibration values stays untouched.
        QCOMPARE(ReadEEPROM(10), 0);
        QVERIFY(script.presses >= 4);
    }

    void followingSteps_data()
    {
        // Speeds are in percent for a patrol at 60. Steering is 1 when the left wheel is the
        // slower one, 2 when it is the right, and 0 when they are equal. With all sensors white,
        // the edge flag tells where the line was last seen, and the wheel on that side runs
        // backwards at 18.
        QTest::addColumn<QList<int>>("darkness"); // sensors 1 to 5 in percent
        QTest::addColumn<int>("edge");            // flag2 before the step
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("steering");
        QTest::newRow("drift to sensor 2") << QList<int>{0, 40, 70, 10, 0} << 0 << 45 << 60 << 1;
        QTest::newRow("centred") << QList<int>{0, 10, 90, 10, 0} << 0 << 60 << 60 << 0;
        QTest::newRow("drift to sensor 4") << QList<int>{0, 10, 52, 30, 0} << 0 << 60 << 36 << 2;
        QTest::newRow("off centre towards 2") << QList<int>{0, 75, 8, 0, 0} << 0 << 6 << 60 << 1;
        QTest::newRow("lost after sensor 1") << QList<int>{0, 0, 0, 0, 0} << 1 << -18 << 60 << 1;
        QTest::newRow("lost after sensor 5") << QList<int>{0, 0, 0, 0, 0} << 2 << 60 << -18 << 2;
    }
    void followingSteps()
    {
        QFETCH(QList<int>, darkness);
        QFETCH(int, edge);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, steering);
        calibrated();
        patrol_integrated_initialization(1, 100, 2, 100);
        sensors(fromDarkness(darkness[0]), fromDarkness(darkness[1]), fromDarkness(darkness[2]),
                fromDarkness(darkness[3]), fromDarkness(darkness[4]));
        // Set after the initialization and just before the one step under test, so the step sees
        // precisely this history.
        patrol_set_flags(0, 0, edge);
        patrol_speed(60);
        QCOMPARE(goal(1), speedGoal(left));
        QCOMPARE(goal(2), speedGoal(right));
        QCOMPARE(patrol_flag(), steering);
    }

    void allWhiteWithoutHistoryChangesNothing()
    {
        calibrated();
        patrol_integrated_initialization(1, 100, 2, 100);
        // Two different speeds, neither equal to the patrol speed of 60, so goals written by the
        // step would be noticed.
        set_motor(1, 33);
        set_motor(2, 44);
        patrol_set_flags(0, 0, 0);
        patrol_speed(60);
        QCOMPARE(goal(1), speedGoal(33));
        QCOMPARE(goal(2), speedGoal(44));
    }

    void motorScalingAndMounting()
    {
        calibrated();
        // The factors are percentages with a sign: 40 at -50 becomes -20, and at 100 it stays 40.
        patrol_integrated_initialization(3, -50, 4, 100); // left motor mounted the other way
        start_motor_time(40, 40, 0.0f);
        yd(40, 40);
        QCOMPARE(goal(3), speedGoal(-20));
        QCOMPARE(goal(4), speedGoal(40));
    }

    void roadToALeftCrossing()
    {
        calibrated();
        patrol_integrated_initialization(1, 100, 2, 100);
        hal_host_set_tick_hook(crossingHook, nullptr);
        const uint32_t start = hal_host_now_ms();
        patrol_road(intersection_left, 50, 0.2f);
        // The line ends at 200 ms and the straight part takes another 200, hence at least 400.
        QVERIFY(hal_host_now_ms() - start >= 400); // the line passed, then 0.2 s straight
        QCOMPARE(patrol_flag1(), 1);
        QCOMPARE(goal(1), 0);
        QCOMPARE(goal(2), 0);
    }

    void timedPatrolAndTurns()
    {
        calibrated();
        patrol_integrated_initialization(1, 100, 2, 100);
        const uint32_t start = hal_host_now_ms();
        patrol_time(40, 0.3f);
        QVERIFY(hal_host_now_ms() - start >= 300);
        QCOMPARE(patrol_flag1(), 1);
        // With all sensors black the turn finds its line, and the call can end.
        sensors(kBlack, kBlack, kBlack, kBlack, kBlack);
        patrol_turn(turn_center, -30, 30);
        QCOMPARE(patrol_flag1(), 0);
        QCOMPARE(goal(1), 0);
    }

    void angleMoveTakesCounts()
    {
        calibrated();
        patrol_integrated_initialization(1, 100, 2, 100);
        turning.perPeriod = 12;
        hal_host_set_tick_hook(turnBothHook, nullptr);
        start_motor_angle(20, 20, 360);
        // 360 is reached after 30 periods of 12 counts. The limit of 13 allows one more period and
        // no further, so the angle was taken as a number of counts.
        QVERIFY(Position[0] >= 360 && Position[0] < 360 + 13);
    }

    void sensorMoveStopsOnTheComparison()
    {
        calibrated();
        patrol_integrated_initialization(1, 100, 2, 100);
        // Channel 3 goes from 500 to 3000 at 50 ms and so passes the limit of 2000. The exact time
        // below shows that the move ends in that same millisecond.
        hal_host_set_tick_hook([](void *) {
            if (++script.ms == 50)
                Gray[2] = kBlack; // channel 3
        }, nullptr);
        const uint32_t start = hal_host_now_ms();
        start_motor_sensor(30, 30, 3, compare_greater_than, 2000);
        QCOMPARE(hal_host_now_ms() - start, 50u);
        QCOMPARE(goal(1), 0);
    }
};

// The firmware tests need no windows, so a QCoreApplication is enough and no display has to be
// present.
QTEST_GUILESS_MAIN(TestFwApi)
#include "tst_fw_api.moc"
