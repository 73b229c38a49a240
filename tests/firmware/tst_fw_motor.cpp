// Motor drive: the 10 ms control step through TIM6 as the image runs it, PWM mapping,
// stall watch and moves by distance.
#include "fw_board.h"
#include "firmware/volturn/goline.h"
#include "firmware/volturn/spi_flash.h"

#include <QTest>

namespace {
// One control period of the board (TIM6 updates about every 10 ms).
void periods(int n) { hal_host_run_ms(uint32_t(10 * n)); }
// The ramped value the control step works towards, not the goal from motor_goal_speed. Motors
// count from 0 here, while ports count from 1.
int target(int m) { return pid[m].word[PID_TARGET]; }

// Turns motor 1's encoder by `perPeriod` counts each period (the encoder counts down for
// forward drive, as the control step reads 0x7FFF - counter).
struct Turning {
    int perPeriod = 0;
    // Time since the case began. It has to restart at 0 with each case, since the hook derives its
    // position within the 10 ms period from it.
    int ms = 0;
} turning;
void turnHook(void *)
{
    // Writes the counter once per period, on its ninth millisecond, so the value is in place
    // before the next control step. For 64 counts it stores 0x7FBF, and 0x7FFF - 0x7FBF reads back
    // as 64.
    if (++turning.ms % 10 == 9)
        hal_timer_set_counter(HAL_TIM5, uint16_t(0x7FFF - turning.perPeriod));
}
} // namespace

class TestFwMotor : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        fw::startBoard();
        for (int p = 1; p <= 4; ++p)
            set_motor(p, 0);
        turning = Turning{};
        hal_host_set_tick_hook(nullptr, nullptr);
        periods(60); // clears stall and recovery states left by the previous case
        // Cleared last, because a stall left over from the previous case could still be flagged
        // while the periods above run.
        for (int m = 0; m < 4; ++m)
            clr_single_motor_stalling_flag(uint8_t(m));
    }
    // A failed check returns from its case at once, so the hook is removed here, where it happens
    // after every case.
    void cleanup() { hal_host_set_tick_hook(nullptr, nullptr); }

    void goalAndRamp()
    {
        // The encoder reports the goal speed itself, so the stall watch sees a turning motor.
        turning.perPeriod = 64;
        hal_host_set_tick_hook(turnHook, nullptr);
        set_motor(1, 100);
        QCOMPARE(int(motor_goal_speed(0)), 64);
        QList<int> steps;
        for (int i = 0; i < 5; ++i) {
            periods(1);
            steps << target(0);
        }
        // The target moves by at most 20 per period, and the last step is cut to 4 so that it
        // stops at the goal of 64.
        QCOMPARE(steps, (QList<int>{20, 40, 60, 64, 64}));
    }

    void goalIsTruncatedTowardsZero_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("goal");
        QTest::newRow("100") << 100 << 64;
        QTest::newRow("-50") << -50 << -32;
        // The goal is 0.64 of the speed: 33 gives 21.12 and so 21, and -1 gives -0.64, which
        // becomes 0 and not -1.
        QTest::newRow("33") << 33 << 21;
        QTest::newRow("-1") << -1 << 0;
    }
    void goalIsTruncatedTowardsZero()
    {
        QFETCH(int, speed);
        QFETCH(int, goal);
        set_motor(2, speed);
        QCOMPARE(int(motor_goal_speed(1)), goal);
    }

    void portsOutsideOneToFourAreIgnored_data()
    {
        QTest::addColumn<int>("port");
        QTest::newRow("0") << 0;
        QTest::newRow("5") << 5;
        QTest::newRow("-1") << -1;
    }
    void portsOutsideOneToFourAreIgnored()
    {
        QFETCH(int, port);
        set_motor(port, 50);
        set_motor_new(port, 50);
        // An ignored port must leave all four goals and all eight PWM channels at zero, so that a
        // wrong index cannot drive a neighbouring motor.
        for (int m = 0; m < 4; ++m)
            QCOMPARE(int(motor_goal_speed(uint8_t(m))), 0);
        for (unsigned ch = 1; ch <= 4; ++ch) {
            QCOMPARE(int(hal_host_pwm(HAL_TIM2, ch)), 0);
            QCOMPARE(int(hal_host_pwm(HAL_TIM8, ch)), 0);
        }
    }

    void pwmMapping_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("duty");
        QTest::addColumn<int>("timer");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("compare");
        // The duty is clamped to 100 either way and multiplied by 36, so full drive is 3600 and 25
        // gives 900. The sign picks one of the two channels a port owns; ports 1 and 3 are mounted
        // the other way round, hence the negation in their row names.
        QTest::newRow("port 1 clamped and negated") << 1 << 150 << int(HAL_TIM8) << 1 << 3600;
        QTest::newRow("port 1 backwards") << 1 << -50 << int(HAL_TIM8) << 2 << 1800;
        QTest::newRow("port 2") << 2 << 10 << int(HAL_TIM8) << 4 << 360;
        QTest::newRow("port 2 backwards") << 2 << -10 << int(HAL_TIM8) << 3 << 360;
        QTest::newRow("port 3 negated") << 3 << 100 << int(HAL_TIM2) << 3 << 3600;
        QTest::newRow("port 4") << 4 << 25 << int(HAL_TIM2) << 1 << 900;
        QTest::newRow("port 4 backwards clamped") << 4 << -300 << int(HAL_TIM2) << 2 << 3600;
    }
    void pwmMapping()
    {
        QFETCH(int, port);
        QFETCH(int, duty);
        QFETCH(int, timer);
        QFETCH(int, channel);
        QFETCH(int, compare);
        set_motor_new(port, duty);
        // Checks every channel of the timer, since the opposite direction's channel must be zero
        // while the chosen one drives.
        for (unsigned ch = 1; ch <= 4; ++ch) {
            const int expected = int(ch) == channel ? compare : 0;
            QCOMPARE(int(hal_host_pwm(hal_timer(timer), ch)), expected);
        }
        set_motor_new(port, 0);
        QCOMPARE(int(hal_host_pwm(hal_timer(timer), unsigned(channel))), 0);
    }

    void heldStillIsCutToFiveAfterTheFirstWindow()
    {
        // No hook is set, so the encoder never moves although the motor is driven.
        set_motor(1, 50);
        periods(50);
        QVERIFY(!get_single_motor_stalling_flag(0));
        periods(1); // the 51st period closes the window
        QVERIFY(get_single_motor_stalling_flag(0));
        // The goal for speed 50 is 32; the stall cuts the target to 5, which limits the drive into
        // a blocked motor.
        QCOMPARE(target(0), 5);
        periods(1);
        // no proportional term while stalled: the duty comes from the integral alone
        const float integral = float(pid[0].word[PID_INTEGRAL]) * Integral;
        QCOMPARE(motor_output(0), integral);
    }

    void directionChangeUsesTheLongWindow()
    {
        turning.perPeriod = 32;
        hal_host_set_tick_hook(turnHook, nullptr);
        // Speed 50 has the goal 32, equal to the counts the hook reports, so the motor is running
        // normally before the reversal.
        set_motor(1, 50);
        periods(20);
        QCOMPARE(target(0), 32);
        turning.perPeriod = 0; // held still from now on
        periods(1);
        set_motor(1, -50);
        // The flag must still be clear 90 periods after the reversal and set by 105, which places
        // the long window between the two.
        periods(90);
        QVERIFY(!get_single_motor_stalling_flag(0)); // a 50-period window would have fired
        periods(15);
        QVERIFY(get_single_motor_stalling_flag(0));
    }

    void stopIsImmediate()
    {
        set_motor(3, 80);
        periods(3);
        QVERIFY(hal_host_pwm(HAL_TIM2, 3) > 0 || hal_host_pwm(HAL_TIM2, 4) > 0);
        set_motor(3, 0);
        // Checked before any further period runs: set_motor itself clears the outputs and does not
        // wait for the control step.
        QCOMPARE(int(hal_host_pwm(HAL_TIM2, 3)), 0);
        QCOMPARE(int(hal_host_pwm(HAL_TIM2, 4)), 0);
        periods(1);
        QCOMPARE(pid[2].word[PID_OFF], 1);
        QCOMPARE(target(2), 0);
    }

    // The patrol stop halts exactly the two motors patr_init chose, and no other.
    void patrolStopHaltsThePatrolMotors()
    {
        WriteEEPROM(0, 2000); // calibrated: patr_init asks for no calibration run
        // The 2 and the 4 choose the patrol ports, which are targets 1 and 3 below. Port 1 is
        // driven as well, to show that it keeps running.
        patr_init(100, 100, 2, 4, 1, 2, 3, 4, 5, 0);
        for (int port : {1, 2, 4})
            set_motor(port, 60);
        periods(3);
        patr_motor();
        periods(1);
        QCOMPARE(target(1), 0);
        QCOMPARE(target(3), 0);
        QVERIFY(target(0) != 0);
        set_motor(1, 0);
    }

    void moveByDistanceStopsAtTheCount()
    {
        turning.perPeriod = 30;
        hal_host_set_tick_hook(turnHook, nullptr);
        // Bit 0 of the mask selects port 1, and 50 is its speed. The call returns only when the
        // move ends, with 1 for a distance that was reached; the hook turns the encoder meanwhile.
        QCOMPARE(set_motor_ad(0x1, 300, 50, 0, 0, 0), 1);
        QVERIFY(Position[0] >= 300);
        // Position grows by 30 per period, so the stop may come at most about one period's counts
        // late.
        QVERIFY(Position[0] < 300 + 30 + 1);
        QCOMPARE(int(motor_goal_speed(0)), 0);
        QCOMPARE(pid[0].word[PID_OFF], 1);
    }

    void moveByDistanceGivesUpWhenNothingTurns_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("maxMs");
        // Mask 0x2 is port 2, whose encoder stands still, so the move ends at the timeout; the
        // extra 20 ms allow two control periods. A mask without a bit for ports 1 to 4 must return
        // without any wait.
        QTest::newRow("motor does not turn") << 0x2 << int(MOTOR_AD_TIMEOUT_MS) + 20;
        QTest::newRow("no motor selected") << 0x0 << 0;
        QTest::newRow("only bits beyond port 4") << 0x30 << 0;
    }
    void moveByDistanceGivesUpWhenNothingTurns()
    {
        QFETCH(int, mask);
        QFETCH(int, maxMs);
        // This is simulated time, so the limit holds however slow the host is.
        const uint32_t start = hal_host_now_ms();
        QCOMPARE(set_motor_ad(mask, 500, 40, 40, 40, 40), 0);
        const uint32_t took = hal_host_now_ms() - start;
        QVERIFY2(int(took) <= maxMs, qPrintable(QString::number(took)));
        QCOMPARE(int(motor_goal_speed(1)), 0);
    }
};

QTEST_GUILESS_MAIN(TestFwMotor)
#include "tst_fw_motor.moc"
