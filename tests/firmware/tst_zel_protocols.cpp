// Protocols of the zelrig runtime on their wires: encoder-board frames on UART5, the
// smart-servo bus on UART4 with an answering servo, and the PWM servo driver.
#include "zel_board.h"

#include <QTest>

extern "C" {
#include "firmware/zelrig/korvan_bsp_motor.h"
}

namespace {
// Builds expected bytes with the runtime's own packer, so tests that use it check which packets go
// out and in what order; the packer itself is checked against literal bytes in servoPackets. A reg
// of -1 means no register byte. Framing takes 7 bytes with a register, so data must stay within 25
// to fit the buffer.
QByteArray packet(int id, int instruction, int reg, const QByteArray &data)
{
    uint8_t out[32];
    uint8_t n = srv_485_packet(out, uint8_t(id), uint8_t(instruction), reg,
                               reinterpret_cast<const uint8_t *>(data.constData()), uint8_t(data.size()));
    return QByteArray(reinterpret_cast<const char *>(out), n);
}

// Status packet of servo 1 without an error. The checksum is the inverted sum of the bytes after
// the two FF: 1 + 2 + 0 = 3, inverted 0xFC.
const QByteArray kStatus = zel::bytes({0xFF, 0xFF, 1, 2, 0, 0xFC});
} // namespace

// Calls the protocol functions directly and compares what reached the simulated wires, pins and
// timer registers. Servo calls wait for their answer inside the call, so a reply has to be queued
// beforehand; the tick hook that startBoard installs then delivers it through the UART4 interrupt.
// Transmit logs accumulate, which is why they are cleared between the steps of one test.
class TestZelProtocols : public QObject
{
    Q_OBJECT
private slots:
    void init() { zel::startBoard(); }

    void encoderFrames()
    {
        QCOMPARE(enc_set_speed(2, 3, -50), 0);
        const QByteArray out = zel::sent(HAL_UART5);
        // One call sends the slots of all four motors of the board, 11 bytes each.
        QCOMPARE(out.size(), 44);
        // Motor 3 sits at (3 - 1) * 11 = 22. Its speed -50 is 0xFFCE, low byte first.
        QCOMPARE(out.mid(22, 11), zel::bytes({0x7A, 0x71, 0x0A, 2, 3, 0, 0xCE, 0xFF, 0xFF, 0xFF, 0xFF}));
        // A motor that was not set carries 1 in byte 5 and speed 0, where the motor just set has 0
        // in byte 5.
        QCOMPARE(out.mid(0, 11), zel::bytes({0x7A, 0x71, 0x0A, 2, 1, 1, 0, 0, 0xFF, 0xFF, 0xFF}));
        hal_host_uart_clear_tx(HAL_UART5);
        enc_set_open_speed(3, 1, 10); // no such board
        QCOMPARE(zel::sent(HAL_UART5).size(), 0);
        enc_set_open_speed(1, 9, 10); // no such motor: the board's unchanged slots go out
        QCOMPARE(zel::sent(HAL_UART5).size(), 44);
        QCOMPARE(int(zel::sent(HAL_UART5)[5]), 1);
    }

    void servoPackets_data()
    {
        QTest::addColumn<QByteArray>("packet");
        QTest::addColumn<QByteArray>("expected");
        // The length 4 counts instruction, register, one data byte and checksum. 1 + 4 + 3 + 0x18
        // + 1 = 0x21, inverted 0xDE.
        QTest::newRow("torque on, id 1") << packet(1, 3, 24, zel::bytes({1})) << zel::bytes({0xFF, 0xFF, 1, 4, 3, 0x18, 1, 0xDE});
        // Without register and data the length falls to 2, and 1 + 2 + 1 = 4 inverts to 0xFB.
        QTest::newRow("ping id 1") << packet(1, 1, -1, {}) << zel::bytes({0xFF, 0xFF, 1, 2, 1, 0xFB});
    }
    void servoPackets()
    {
        QFETCH(QByteArray, packet);
        QFETCH(QByteArray, expected);
        QCOMPARE(packet, expected);
    }

    void servoWrites()
    {
        zel::queueServoReply(kStatus);
        QCOMPARE(srv_485_torq_en(1, 1, 3, 5), 1);
        QCOMPARE(zel::sent(HAL_UART4), zel::bytes({0xFF, 0xFF, 1, 4, 3, 0x18, 1, 0xDE}));
        QCOMPARE(hal_pin_output(HAL_PB(3)), 0); // back to receive
        QVERIFY(!hal_host_uart_rx_irq(HAL_UART4));

        // a silent servo: five send passes per attempt, four attempts
        hal_host_uart_clear_tx(HAL_UART4);
        QCOMPARE(srv_485_torq_en(2, 0, 3, 0), 0);
        // The 8-byte packet goes out 20 times, 160 bytes, before the call gives up and returns 0.
        QCOMPARE(zel::sent(HAL_UART4).size(), 8 * 5 * 4);

        // id change goes out once, without waiting
        hal_host_uart_clear_tx(HAL_UART4);
        // No reply is queued here, yet the result is 1, so this result does not confirm that the
        // servo took the new id.
        QCOMPARE(srv_485_fops.id_chg(3, 7), 1);
        QCOMPARE(zel::sent(HAL_UART4), packet(3, 3, 3, zel::bytes({7})));

        // position and speed together: register 30, position then speed, low byte first
        hal_host_uart_clear_tx(HAL_UART4);
        zel::queueServoReply(kStatus);
        // The arguments come speed first (0x0203) and position second (0x0401), the reverse of
        // their order on the wire.
        QCOMPARE(srv_485_fops.spd_pos_both_wr(1, 0x0203, 0x0401), 1);
        QCOMPARE(zel::sent(HAL_UART4), packet(1, 3, 30, zel::bytes({0x01, 0x04, 0x03, 0x02})));
    }

    void modeSwitch()
    {
        // ping, register 80 <- 1, register 6 <- mode, register 8 <- mode
        for (int i = 0; i < 4; ++i)
            zel::queueServoReply(kStatus);
        QCOMPARE(srv_485_mode_sw(5, 0x0102, 3, 10), 1);
        // The mode 0x0102 travels as 1, 2, high byte first, unlike the position and speed values.
        QCOMPARE(zel::sent(HAL_UART4), packet(5, 1, -1, {}) + packet(5, 3, 80, zel::bytes({1})) +
                                           packet(5, 3, 6, zel::bytes({1, 2})) + packet(5, 3, 8, zel::bytes({1, 2})));
        hal_host_uart_clear_tx(HAL_UART4);
        QCOMPARE(srv_485_mode_sw(6, 1, 3, 0), 0); // no ping answer: nothing written
        QVERIFY(!zel::sent(HAL_UART4).contains(packet(6, 3, 80, zel::bytes({1}))));
    }

    void waits_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("units");
        // The units are the seconds times 500, rounded down: 0.005 gives 2, and 0.001 gives 0,
        // which may pass without a single step.
        QTest::newRow("0.001") << 0.001 << 0;
        QTest::newRow("0.005") << 0.005 << 2;
        QTest::newRow("0.01") << 0.01 << 5;
    }
    void waits()
    {
        QFETCH(double, seconds);
        QFETCH(int, units);
        // The step counter runs on from start-up, so only the difference counts. For 5 units the
        // accepted range is 5 / 2 = 2 to 6 / 2 + 1 = 4 steps.
        const uint32_t t0 = hal_host_busy_steps();
        srv_wait(seconds);
        // a unit is half a millisecond: the counter wraps once per whole millisecond
        QVERIFY(int(hal_host_busy_steps() - t0) >= units / 2 && int(hal_host_busy_steps() - t0) <= (units + 1) / 2 + 1);
    }

    void codes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("key");
        // 104 and 105 lie on either side of a limit: the first gives 0, the second comes back
        // unchanged.
        QTest::newRow("104") << 104 << 0;
        QTest::newRow("105") << 105 << 105;
        QTest::newRow("168") << 168 << 20;
        QTest::newRow("2") << 2 << 16;
    }
    void codes()
    {
        QFETCH(int, code);
        QFETCH(int, key);
        QCOMPARE(irr_trans_code(code), key);
    }

    void keyWindows()
    {
        QCOMPARE(key_judge(350, 1), 1);
        QCOMPARE(key_judge(400, 1), 0);
        QCOMPARE(key_judge(100, 3), 1);
        QCOMPARE(key_judge(750, 5), 0);
    }

    void imu()
    {
        imu_info.angle[0] = imu_info.angle[1] = 0;
        // acceleration (0, 0, 1000): both tilt angles stay 0; Z rate 65.5 * 400 -> 40 deg
        const uint8_t raw[14] = {0, 0, 0, 0, 0x03, 0xE8, 0, 0, 0, 0, 0, 0, 0x66, 0x58};
        // Values are high byte first: 0x03E8 at bytes 4 and 5 is 1000, and 0x6658 at bytes 12 and
        // 13 is 26200 = 65.5 * 400.
        hal_host_i2c_watch(HAL_PA(11), HAL_PA(12));
        hal_host_i2c_device(0x56, raw, sizeof raw);
        QCOMPARE(imu_data_get(1, 1), 0.0);
        imu_data_update();
        QCOMPARE(imu_info.acc[2], int16_t(1000));
        QCOMPARE(imu_data_getAngleX(), 0.0);
        QCOMPARE(imu_data_getAngleY(), 0.0);
        QVERIFY(qAbs(imu_data_getAngleZ() - 40.0) < 1e-9);
    }

    void armReading()
    {
        const uint8_t raw[2] = {149, 0};
        hal_host_i2c_watch(HAL_PB(12), HAL_PA(8));
        hal_host_i2c_device(0x53, raw, sizeof raw);
        QCOMPARE(zel_sens_arm_joint_read(2, 1), 50); // 149 - 100 = 49, read as 50
        QCOMPARE(zel_sens_arm_joint_read(2, 3), 0);
    }

    void pwmPulse_data()
    {
        QTest::addColumn<float>("angle");
        QTest::addColumn<int>("compare");
        QTest::newRow("0") << 0.0f << 50;
        // A straight line from 50 with 200 counts per 180 degrees would give 150 here and 250 at
        // 180; the expected values are 149 and 249.
        QTest::newRow("90") << 90.0f << 149;
        QTest::newRow("180") << 180.0f << 249;
    }
    void pwmPulse()
    {
        QFETCH(float, angle);
        QFETCH(int, compare);
        QCOMPARE(int(ANGLE2PWM(angle)), compare);
    }

    void slewDriver()
    {
        SetServo(1, 20, 90);
        QCOMPARE(hal_host_pin_mode(HAL_PB(4)), HAL_PIN_AF_PP);
        Servo1MS_CallBack();
        QCOMPARE(hal_host_pwm(HAL_TIM3, 1), uint16_t(149)); // straight there
        SetServo(1, 20, 100);
        // one degree a callback; within a step of the target it snaps there
        for (int step = 1; step <= 9; ++step) {
            Servo1MS_CallBack();
            // Callbacks 1 to 8 go from 91 to 98; the ninth lands on 100 without stopping at 99.
            QCOMPARE(int(ServoaNowAngle[1]), step < 9 ? 90 + step : 100);
            QCOMPARE(hal_host_pwm(HAL_TIM3, 1), ANGLE2PWM(ServoaNowAngle[1]));
        }
        QCOMPARE(hal_host_pwm(HAL_TIM3, 1), ANGLE2PWM(100));
        Servo1MS_CallBack();
        QCOMPARE(int(ServoaAngleDone[1]), 1);
        SetServo(11, 20, 10);
        // Number 11 is refused: its target stays 0 although 10 was asked for.
        QCOMPARE(ServoaAngle[11], 0);
        SetServoPWM(7, 123);
        SetServoDisable(1);
        QCOMPARE(hal_host_pwm(HAL_TIM3, 1), uint16_t(0));
    }

    void steppedMove()
    {
        zel_pwm_mem_init();
        servo_ctl_in_1ms_thd(3, 99, 120); // fast: one jump
        QCOMPARE(hal_host_pwm(HAL_TIM4, 1), ANGLE2PWM(120));
        // Records count from 0, so servo 3 is psrv[2].
        QCOMPARE(psrv[2].position, 120);
        servo_ctl_in_1ms_thd(3, 20, 100); // steps of 2 degrees
        QCOMPARE(hal_host_pwm(HAL_TIM4, 1), ANGLE2PWM(100));
        QCOMPARE(psrv[2].position, 100);
        QCOMPARE(int(psrv[2].last_distance), 20);

        // the same move through the dispatcher
        psrv[2].speed = 20;
        psrv[2].target = 80;
        zel_bsrv_global_ctr = 1;
        // The mask uses the servo number itself, bit 3, while the record index is one lower.
        zel_bsrv_global_id = 1u << 3;
        // The limit of 500 calls turns a move that never arrives into a failed comparison instead
        // of an endless loop.
        for (int i = 0; i < 500 && psrv[2].position != 80; ++i)
            zelrig_hal_irq();
        zel_bsrv_global_ctr = 0;
        QCOMPARE(psrv[2].position, 80);
        QCOMPARE(hal_host_pwm(HAL_TIM4, 1), ANGLE2PWM(80));
    }
};

QTEST_GUILESS_MAIN(TestZelProtocols)
#include "tst_zel_protocols.moc"
