// The user-program API of the zelrig runtime, called as a generated program calls it,
// and the program's tasks.
#include "zel_board.h"

#include <QTest>

extern "C" {
#include "firmware/include/korvanite.h"
#include "firmware/volturn/eye.h"
#include "firmware/zelrig/korvan_bsp_motor.h"
// a program with two task functions besides user_main
void user_main(void);
// Empty bodies are enough: everyTaskRuns only looks for these addresses among the parameters of
// the created tasks.
void user_task1(void) {}
void user_task2(void) {}
}

namespace {
constexpr hal_pin kSda1 = HAL_PA(11), kScl1 = HAL_PA(12);
// A servo's status reply: header FF FF, id 1, length 2, error 0, then the checksum, which is the
// inverted sum of the bytes after the header: ~(1 + 2 + 0) = 0xFC.
const QByteArray kStatus = zel::bytes({0xFF, 0xFF, 1, 2, 0, 0xFC});

// Gives the bytes the board wrote in one transfer, counted from 0. A transfer that never took
// place gives an empty array, so the comparison fails instead of a null pointer being read.
QByteArray i2cWritten(size_t index)
{
    const hal_host_i2c_transfer *t = hal_host_i2c_get(index);
    return t ? QByteArray(reinterpret_cast<const char *>(t->data), int(t->written)) : QByteArray();
}

// QByteArray::count also counts overlapping matches: nine zeros hold a run of eight twice. A
// result of 1 therefore means the run has exactly the needle's length.
int countOf(const QByteArray &hay, const QByteArray &needle) { return hay.count(needle); }
} // namespace

// Qt Test calls init() before every test function and every data row, so none of them depends on
// what an earlier one left in the board's global state.
class TestZelApi : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        zel::startBoard();
        hal_host_i2c_watch(kSda1, kScl1);
        hal_host_i2c_device(0x30, nullptr, 0);
        hal_host_i2c_device(0x51, nullptr, 0);
        hal_host_i2c_device(0x52, nullptr, 0);
        // smartServoFirstUse needs servo 1 to count as not yet used; otherwise its first angle
        // command would skip the mode switch it looks for.
        clr_smart_servo_init_f();
    }

    void everyTaskRuns()
    {
        // servo, screen, user_main, user_task1, user_task2, then the idle task
        QCOMPARE(zelrig_tasks_created, 5);
        QCOMPARE(xTaskGetSchedulerState(), taskSCHEDULER_RUNNING);
        // The user functions are recognised by the parameter of their task, not by its entry
        // function. Each match adds 1, so the servo, screen and idle tasks leave the sum at 3.
        int user = 0;
        for (unsigned i = 0; i < kv_rtos_task_count(); ++i) {
            void *p = kv_rtos_task(i)->parameter;
            user += p == reinterpret_cast<void *>(user_task1) || p == reinterpret_cast<void *>(user_task2) ||
                    p == reinterpret_cast<void *>(user_main);
        }
        QCOMPARE(user, 3);
    }

    void encoderMotors_data()
    {
        QTest::addColumn<int>("motor");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("sent");
        // Speeds are limited to 100 either way and the even motors change sign: 150 on motor 2
        // goes out as -100, -150 on motor 1 as -100, and -30 on motor 4 as 30.
        QTest::newRow("motor 2, 150") << 2 << 150 << -100;
        QTest::newRow("motor 1, -150") << 1 << -150 << -100;
        QTest::newRow("motor 4, -30") << 4 << -30 << 30;
    }
    void encoderMotors()
    {
        QFETCH(int, motor);
        QFETCH(int, speed);
        QFETCH(int, sent);
        set_encoder_motor(1, motor, speed);
        const QByteArray out = zel::sent(HAL_UART5);
        // A command sends 11 bytes for each motor of the board, in motor order, so motor 4 starts
        // at byte 33. Byte 5 tells the two kinds of motor apart: 0 for an encoder motor, 1 for a
        // DC motor.
        const QByteArray frame = out.mid((motor - 1) * 11, 11);
        QCOMPARE(int(frame[5]), 0);
        // The speed is a signed 16-bit value, low byte first: -100 is 9C FF. Without the uint8_t
        // casts a low byte of 0x80 or more could sign-extend over the high byte.
        QCOMPARE(int(int16_t(uint8_t(frame[6]) | (uint8_t(frame[7]) << 8))), sent);
        // The encoder frames must go first, or the index below would read them instead of the DC
        // frames.
        hal_host_uart_clear_tx(HAL_UART5);
        set_dc_motor(2, motor, speed);
        QCOMPARE(int(zel::sent(HAL_UART5)[(motor - 1) * 11 + 5]), 1);
    }

    // Forward drives all four wheels forward: on the wire the mirrored motors 2 and 4
    // run backwards; a right turn runs the right side backwards.
    void mecanumBase_data()
    {
        QTest::addColumn<bool>("turn");
        QTest::addColumn<QList<int>>("wire");
        // Read the rows with the mirroring in mind: -50 on the wire for motors 2 and 4 is forward,
        // so 50 for them in the second row is backwards.
        QTest::newRow("forward") << false << QList<int>{50, -50, 50, -50};
        QTest::newRow("turn right") << true << QList<int>{50, 50, 50, 50};
    }
    void mecanumBase()
    {
        QFETCH(bool, turn);
        QFETCH(QList<int>, wire);
        if (turn)
            mecanum_wheel_turn(omni_turnright, 50);
        else
            mecanum_wheel_ctrl(50, 0);
        const QByteArray out = zel::sent(HAL_UART5);
        // Every wheel is a command of its own and carries all four frames, which makes 176 bytes.
        // Only the last 44 are sure to hold the new speed of every wheel.
        QCOMPARE(out.size(), 4 * 44);
        const QByteArray last = out.right(44); // the board's four frames after the last command
        for (int m = 0; m < 4; ++m)
            QCOMPARE(int(int16_t(uint8_t(last[m * 11 + 6]) | (uint8_t(last[m * 11 + 7]) << 8))), wire.at(m));
    }

    void smartServoFirstUse()
    {
        // The replies have to be waiting before the call, because the first use exchanges more
        // than one packet with the servo.
        for (int i = 0; i < 6; ++i)
            zel::queueServoReply(kStatus);
        set_smart_servo_angle(1, 50, 30);
        // The ping's checksum follows the same rule as kStatus: ~(1 + 2 + 1) = 0xFB.
        QVERIFY(zel::sent(HAL_UART4).startsWith(zel::bytes({0xFF, 0xFF, 1, 2, 1, 0xFB}))); // the ping of the mode switch
        hal_host_uart_clear_tx(HAL_UART4);
        zel::queueServoReply(kStatus);
        set_smart_servo_angle(1, 50, 30);
        // only the position-and-speed write: position 512 - 30 * 3.413, speed 50 * 5.11 + 512
        const int position = angle_to_servo_value(30), speed = to_servo_speed(50);
        QCOMPARE(position, 409);
        QCOMPARE(speed, 767);
        // Instruction 3 writes from register 30 on, low bytes first. 512 - 102.39 is cut to 409,
        // sent as 99 01; 255.5 + 512 is cut to 767, sent as FF 02.
        QCOMPARE(zel::sent(HAL_UART4).mid(4, 6), zel::bytes({3, 30, position & 0xFF, position >> 8, speed & 0xFF, speed >> 8}));
        // Header, id, length, instruction, register, four data bytes and checksum make 11 bytes,
        // so nothing but this one packet went out.
        QCOMPARE(zel::sent(HAL_UART4).size(), 11);
    }

    void conversions()
    {
        // A negative angle raises the position: 512 + 90 * 3.413 = 819.17, cut to 819. The r3
        // conversion has another scale: 50 gives 511 there and 767 in to_servo_speed.
        QCOMPARE(angle_to_servo_value(-90), 819);
        QCOMPARE(to_servo_speed(100), 1023);
        QCOMPARE(to_servo_speed_r3(50), 511);
    }

    void lights()
    {
        // Each call makes one transfer, so the index passed to i2cWritten is the position of the
        // call in this function; a call added in between shifts the later ones.
        set_led_light_color(1, 9);
        QCOMPARE(i2cWritten(0), zel::bytes({0, 8, 1, 255, 255, 255}));
        set_led_light_color(1, 6);
        QCOMPARE(i2cWritten(1), zel::bytes({0, 8, 1, 0, 255, 0}));
        clear_digital_tube(1);
        QCOMPARE(i2cWritten(2), zel::bytes({0, 7, 2, 0xFF, 0xFF}));
        // A negative number is shown as 0, unlike the cleared tube above, which gets FF FF.
        set_digital_tube(1, -5);
        QCOMPARE(i2cWritten(3), zel::bytes({0, 7, 2, 0, 0}));
        set_symbol_cust(1, 2, 3, 4, 5, 6, 7, 8, 1);
        QCOMPARE(i2cWritten(4), zel::bytes({2, 1, 2, 3, 4, 5, 6, 7, 8}));
        QCOMPARE(int(hal_host_i2c_get(4)->address), 0x51);
    }

    void strip()
    {
        // The light number counts from 1 and the buffers from 0, so light 4 is found in
        // rBuffer[3].
        set_rgb_led_module(2, 4, 9, 8, 7);
        QCOMPARE(hal_host_pin_mode(HAL_PB(5)), HAL_PIN_OUT_PP);
        QCOMPARE(int(ws_io_pin), 5);
        QCOMPARE(int(rBuffer[3]), 9);
        // Interrupts and faults have to be enabled again when the call returns; left masked, the
        // tick and the serial links would stand still.
        QVERIFY(hal_host_irqs_enabled());
        QVERIFY(!hal_host_faults_masked());
    }

    void outputs()
    {
        set_electromagnet(0, 1);
        QCOMPARE(hal_pin_output(HAL_PB(2)), 1);
        set_electromagnet(3, 2);
        QCOMPARE(hal_pin_output(HAL_PA(3)), 0);
        // The state codes are the reverse of the electromagnet's: there 1 drives the pin high and
        // 2 low, here 2 drives it high and 1 low.
        set_digital_output(1, 2);
        QCOMPARE(hal_pin_output(HAL_PB(4)), 1);
        set_digital_output(1, 1);
        QCOMPARE(hal_pin_output(HAL_PB(4)), 0);
    }

    void beeper()
    {
        const uint32_t t0 = hal_host_now_ms();
        beep_play(0, 3);
        // Note 0 sets the timer up but returns without waiting, so the host clock must not have
        // moved at all.
        QCOMPARE(hal_host_now_ms(), t0);
        QCOMPARE(hal_host_timer_prescaler(HAL_TIM5), uint16_t(8));
        beep_play(1, 2);
        QCOMPARE(hal_host_timer_prescaler(HAL_TIM5), uint16_t(35));
        // The integer division gives 4048, so the reload value is 4148. The unknown note further
        // down must leave exactly this value in place.
        QCOMPARE(hal_host_timer_reload(HAL_TIM5), uint16_t(1000000 / 247 + 100));
        QCOMPARE(hal_host_pwm(HAL_TIM5, 1), uint16_t(0));
        QVERIFY(hal_host_now_ms() - t0 >= 128); // 256 half-millisecond units
        beep_play(15, 1); // no such note
        QCOMPARE(hal_host_timer_reload(HAL_TIM5), uint16_t(1000000 / 247 + 100));
    }

    void analogue()
    {
        // The inputs are scaled by 33: 1650 reads as 50 and 3960 as 120, so the result is not
        // capped at 100. Analogue inputs 1 and 2 lie in slots 7 and 6, in falling order.
        adc_samp_buf2[0] = 1650;
        adc_samp_buf2[1] = 3960;
        adc_samp_buf2[7] = 330;
        adc_samp_buf2[6] = 660;
        QCOMPARE(gray_value(1), 50);
        QCOMPARE(potentiometer(2), 120);
        QCOMPARE(gray_detected_line(1, 2), 0);
        QCOMPARE(gray_detected_line(2, 1), 1);
        QCOMPARE(analog_input(1), 10);
        QCOMPARE(analog_input(2), 20);
        QCOMPARE(touch_button(2), 1);
        QCOMPARE(limit_switch(1), 0);
        QCOMPARE(sys_bat_adval(), int(zel::kHealthyBattery));
        QCOMPARE(key_button_ad(2), 3960);
    }

    void keys_data()
    {
        QTest::addColumn<int>("raw");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("pressed");
        QTest::newRow("key 1") << 1000 << 1 << 1;
        // The upper bound does not belong to the key: 1000 is pressed, 1100 no longer. The last
        // two rows show that one raw value of 2100 presses key 4 but not key 5.
        QTest::newRow("key 1 at its bound") << 1100 << 1 << 0;
        QTest::newRow("key 3") << 200 << 3 << 1;
        QTest::newRow("key 4") << 2100 << 4 << 1;
        QTest::newRow("key 5") << 2100 << 5 << 0;
    }
    void keys()
    {
        QFETCH(int, raw);
        QFETCH(int, key);
        QFETCH(int, pressed);
        // Port 3 reads slot 2. Both key functions have to agree on every row.
        adc_samp_buf2[2] = uint16_t(raw);
        QCOMPARE(key_button(3, key), pressed);
        QCOMPARE(key_button000(3, key), pressed);
    }

    void integratedGray()
    {
        gry_5.value[4] = 2500;
        // One bit for each of the five channels marks an unread value. Reading takes the mark
        // away, so the second read of channel 1 gives 0; the first gives 2500 / 25 = 100.
        gry_5.fresh = 0x1F;
        QCOMPARE(integrated_gray_value(1), 100); // channel 1 reads the fifth value
        QCOMPARE(integrated_gray_value(1), 0);
        QCOMPARE(integrated_gray_value(6), 0);
    }

    void remote()
    {
        bt_remo_ext_parse(reinterpret_cast<const uint8_t *>("\x05\x00\x10\x20\x30"));
        // The first byte is the key and four positions follow, so the fourth is 0x30 = 48: 90 -
        // 43.392 = 46.608, cut to 46.
        QCOMPARE(bluetooth_stick(RX), 46); // RX reads the fourth position: 90 - 0.904 * 48
        QCOMPARE(bluetooth_stick(0), 0);
        // The frame is parsed again so that the key read does not depend on what the stick reads
        // left of the first one.
        bt_remo_ext_parse(reinterpret_cast<const uint8_t *>("\x05\x00\x10\x20\x30"));
        QCOMPARE(bluetooth_receiver(), 5); // no key frame: the 0xAA remote's key
        QCOMPARE(gyroscope(1, 4), 0);
    }

    void time()
    {
        // Time has to pass before the reset, or a reset that did nothing would go unnoticed.
        // cpu_ms_curr is not set back and still counts 5000 + 1500 ms.
        hal_host_run_ms(5000);
        reset_time_value();
        QVERIFY(time_value() < 0.002);
        hal_host_run_ms(1500);
        QVERIFY(qAbs(time_value() - 1.5) < 0.002);
        QVERIFY(cpu_ms_curr() >= 6500);
    }

    void emotionPacing()
    {
        set_emotion(3, 1, 2);
        // Taken after the first call, so only the wait inside the second is measured: a new
        // picture is held back until about 200 ms after the last. Ports 1 and 2 are stored as 0
        // and 1.
        const uint32_t t0 = hal_host_now_ms();
        set_emotion(4, 1, 2);
        QVERIFY(hal_host_now_ms() - t0 >= 199);
        QCOMPARE(int(DisplayId), 4);
        QCOMPARE(int(LeftPort), 0);
        QCOMPARE(int(RightPort), 1);
        off_emotion(1, 2);
        QCOMPARE(int(DisplayId), 0);
    }

    void servoSteps()
    {
        set_servo00(2, 50, 40);
        QCOMPARE(ServoaAngle[2], 40);
        set_servo00(2, 50, 40); // the same angle: direct again
        QCOMPARE(ServoaAngle[2], 40);
        set_servo00(2, 20, 50); // steps of 2 degrees
        QCOMPARE(ServoaAngle[2], 50);
        set_servo(3, 40, 120);
        QCOMPARE(ServoaAngle[3], 120);
        // The speed is stored as a step width: 40 becomes 2.0 degrees.
        QVERIFY(qAbs(ServoaSpeed[3] - 2.0f) < 1e-6f);
    }

    // The runtime's tick drives the hobby servos: the pulse follows set_servo within a few
    // milliseconds, one slew step a tick.
    void servoPulseFollowsSetServo()
    {
        set_servo(1, 20, 90);
        hal_host_run_ms(3);
        QCOMPARE(hal_host_pwm(HAL_TIM3, 1), uint16_t(ANGLE2PWM(90)));
        set_servo(1, 20, 100);
        hal_host_run_ms(3);
        // After 3 ms the pulse must have left 90 degrees but need not have arrived; the further 12
        // ms complete the move and set the done mark.
        QVERIFY(hal_host_pwm(HAL_TIM3, 1) > ANGLE2PWM(90));
        hal_host_run_ms(12);
        QCOMPARE(hal_host_pwm(HAL_TIM3, 1), uint16_t(ANGLE2PWM(100)));
        QCOMPARE(int(ServoaAngleDone[1]), 1);
    }

    void furtherCalls()
    {
        for (int i = 0; i < 50; ++i) {
            // Both bounds belong to the range, and equal bounds are allowed and give that one
            // value.
            const int r = random_number(3, 5);
            QVERIFY(r >= 3 && r <= 5);
        }
        QCOMPARE(random_number(7, 7), 7);
        // A zero divisor returns the dividend instead of dividing, and the remainder takes the
        // sign of the dividend, as in C.
        QCOMPARE(math_modulus(7, 0), 7);
        QCOMPARE(math_modulus(-7, 3), -1);
        QCOMPARE(math_round(2.5f), 3.0f);
        reset_timer();
        hal_host_run_ms(2100);
        // Whole seconds only: 2100 ms count as 2.
        QCOMPARE(timer(), 2);
        const uint8_t colour[13] = {4};
        hal_host_i2c_device(0x44, colour, sizeof colour);
        QCOMPARE(color_value(1), 4);
        QCOMPARE(color_detected(1, 4), 1);
        QCOMPARE(color_value(5), 0); // no such port
    }

    void patrolDrive()
    {
        patrol_integrated_init_r4(100, 100, 100, 30);
        const uint32_t t0 = hal_host_now_ms();
        start_motor_time(40, 30, 0.5f);
        QVERIFY(hal_host_now_ms() - t0 >= 500);
        const QByteArray out = zel::sent(HAL_UART5);
        QCOMPARE(out.size(), 4 * 44); // left and right on, then both off
        QCOMPARE(int(int8_t(out[6])), 40);
        // The commands are left on, right on, left off, right off, 44 bytes each. Byte 61 is thus
        // the low speed byte of motor 2 in the second, and byte 149 the same byte in the fourth.
        // One signed byte is enough for speeds this small.
        QCOMPARE(int(int8_t(out[44 + 11 + 6])), -30); // motor 2 mirrored on the wire
        QCOMPARE(int(out[3 * 44 + 11 + 6]), 0);
        hal_host_uart_clear_tx(HAL_UART5);
        patrol_time(30, 1.0f); // not carried: the drive stops at once
        QCOMPARE(int(zel::sent(HAL_UART5)[6]), 0);
    }

    void closeModules()
    {
        close_module();
        const QByteArray out = zel::sent(HAL_UART5);
        QCOMPARE(out.size(), 16 * 44); // 16 commands, each the four frames of its board
        QCOMPARE(hal_host_pwm(HAL_TIM5, 1), uint16_t(0));
        // Exactly eight zero bytes in a row are expected: a blank symbol, with no further zero
        // next to it.
        QCOMPARE(countOf(i2cWritten(0), QByteArray(8, '\0')), 1);
    }
};

// No test needs a GUI, so a core application is enough and the tests run without a display.
QTEST_GUILESS_MAIN(TestZelApi)
#include "tst_zel_api.moc"
