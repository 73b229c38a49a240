// The 1 ms housekeeping, keys, power, analog inputs, digital outputs and the clock, run
// by the SysTick handler of the started board.
#include "fw_board.h"

#include <QTest>

extern "C" {
#include "firmware/include/korvanite.h"
}

// The tests set a simulated pin, an ADC slot or a counter, let time run with hal_host_run_ms, and
// look at what the tick handler did with it. Without that call no simulated time passes for most
// of these inputs.
class TestFwTick : public QObject
{
    Q_OBJECT
private slots:
    void init() { fw::startBoard(); }

    void localAnalogScaling_data()
    {
        QTest::addColumn<int>("raw");
        QTest::addColumn<int>("value");
        // The raw value is multiplied by 1.32, cut to a whole number and limited to 4000: 3030
        // gives 3999.6, so 3999, and 3031 gives 4000.92, so 4000. Readings below 20 count as 0,
        // although 19 would scale to 25.
        QTest::newRow("3030") << 3030 << 3999;
        QTest::newRow("3031") << 3031 << 4000;
        QTest::newRow("4095") << 4095 << 4000;
        QTest::newRow("19 counts as 0") << 19 << 0;
        QTest::newRow("20") << 20 << 26;
        QTest::newRow("1000") << 1000 << 1320;
    }
    void localAnalogScaling()
    {
        QFETCH(int, raw);
        QFETCH(int, value);
        hwAdcBuffer[5] = uint16_t(raw); // sensor port 1
        QCOMPARE(TQ_AI(1), value);
        QCOMPARE(get_analog_input(1), value);
    }

    void sensorPortMap_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("slot");
        // The ports are wired in reverse order of the buffer: port 1 is slot 5 and port 6 is slot
        // 0.
        for (int port = 1; port <= 6; ++port)
            QTest::addRow("port %d", port) << port << 6 - port;
    }
    void sensorPortMap()
    {
        QFETCH(int, port);
        QFETCH(int, slot);
        hwAdcBuffer[slot] = 1000;
        QCOMPARE(TQ_AI(port), 1320);
        hwAdcBuffer[slot] = 0;
    }

    void scanAndSpecialPorts()
    {
        const uint8_t *channels = nullptr;
        // The scan order fixes the meaning of the buffer slots: thirteen channels fill slots 0 to
        // 12, and slot 12 is the battery. Changing the order would move the sensor ports too.
        QCOMPARE(hal_host_adc1_channels(&channels), size_t(13));
        QCOMPARE(int(channels[0]), 9);
        QCOMPARE(int(channels[5]), 12);
        QCOMPARE(int(channels[12]), 10);
        // The ADC has to be given hwAdcBuffer itself, as the firmware reads its results from
        // there. The cast gives both sides of the comparison the same type.
        QCOMPARE(hal_host_adc1_buffer(), static_cast<volatile uint16_t *>(hwAdcBuffer));
        QCOMPARE(TQ_AI(13), int(fw::kHealthyBattery)); // the battery, raw
        QCOMPARE(int(get_battery()), int(fw::kHealthyBattery));
        QCOMPARE(TQ_AI(0), 0);
        QCOMPARE(TQ_AI(14), 0);
        QCOMPARE(TQ_AI(-3), 0);
        QCOMPARE(TQ_AI(7), 0); // co-processor channel without a co-processor
    }

    void keys_data()
    {
        QTest::addColumn<int>("pin");
        QTest::addColumn<int>("pressedLevel");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mask");
        // ENTER is pressed at low level, the other keys at high level. The mask bits do not follow
        // the key numbers: ESC has bit 2 and the third key bit 3.
        QTest::newRow("ENTER") << int(BSP_KEY_ENTER) << 0 << 1 << 1;
        QTest::newRow("second key") << int(BSP_KEY_2) << 1 << 2 << 2;
        QTest::newRow("ESC") << int(BSP_KEY_ESC) << 1 << 0 << 4;
        QTest::newRow("third key") << int(BSP_KEY_3) << 1 << 3 << 8;
    }
    void keys()
    {
        QFETCH(int, pin);
        QFETCH(int, pressedLevel);
        QFETCH(int, key);
        QFETCH(int, mask);
        QCOMPARE(int(get_Button_Fast()), 0);
        hal_host_set_input(hal_pin(pin), pressedLevel);
        QCOMPARE(int(get_Button_Fast()), mask);
        // ESC has no number for button_state, so its row carries 0 and is checked through the mask
        // alone.
        if (key) {
            QCOMPARE(button_state(key), 1);
            QCOMPARE(button_pressed(key), 1);
        }
        QCOMPARE(button_state(4), 0);
        QCOMPARE(button_state(0), 0);
        hal_host_set_input(hal_pin(pin), !pressedLevel);
    }

    void clockAndTimer()
    {
        reset_timer();
        hal_host_run_ms(1500);
        QCOMPARE(seconds(), 1.5f);
        // timer gives whole seconds, so 1.5 s reads as 1.
        QCOMPARE(timer(), 1);
        reset_timer();
        QCOMPARE(seconds(), 0.0f);
    }

    void randomNumbers()
    {
        for (int i = 0; i < 50; ++i) {
            // Both bounds belong to the range, so equal bounds leave a single possible result.
            QCOMPARE(rng(5, 5), 5);
            const int r = random_number(0, 99);
            QVERIFY(r >= 0 && r <= 99);
            hal_host_run_ms(3);
        }
    }

    void digitalOutputs_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("pin");
        QTest::newRow("port 3") << 3 << int(HAL_PD(10));
        QTest::newRow("port 4") << 4 << int(HAL_PE(13));
        QTest::newRow("port 5") << 5 << int(HAL_PB(2));
        QTest::newRow("port 6") << 6 << int(HAL_PE(6));
    }
    void digitalOutputs()
    {
        QFETCH(int, port);
        QFETCH(int, pin);
        set_light(port, 1);
        QCOMPARE(hal_pin_output(hal_pin(pin)), 1);
        set_digital_output(port, 0);
        QCOMPARE(hal_pin_output(hal_pin(pin)), 0);
        // The three calls drive the same pin for a port, and any value other than 0 switches it
        // on, here 7.
        set_magnet(port, 7);
        QCOMPARE(hal_pin_output(hal_pin(pin)), 1);
    }

    void escStopsEverythingAndResets()
    {
        set_motor(1, 80);
        hal_host_run_ms(50);
        hal_host_uart_clear_tx(HAL_UART4);
        hal_host_set_input(BSP_KEY_ESC, 1);
        // One tick is enough: the key is acted on in the tick handler and not by a task.
        hal_host_run_ms(1);
        // On the host a reset request is merely counted and the code runs on, so more than one may
        // be recorded.
        QVERIFY(hal_host_reset_requests() >= 1);
        QCOMPARE(hal_pin_output(BSP_LCD_BACKLIGHT), 0);
        for (unsigned ch = 1; ch <= 4; ++ch)
            QCOMPARE(int(hal_host_pwm(HAL_TIM8, ch)), 0);
        // broadcast torque off, no answer awaited
        QCOMPARE(fw::uartSent(HAL_UART4).left(8), fw::bytes({0xFF, 0xFF, 0xFE, 0x04, 0x03, 0x18, 0x00, 0xE2}));
    }

    void usbCableResets()
    {
        QCOMPARE(hal_host_reset_requests(), 0u);
        hal_host_set_input(BSP_USB_SENSE, 1);
        hal_host_run_ms(1);
        QVERIFY(hal_host_reset_requests() >= 1);
        QCOMPARE(IS_USB_CNT(), 1);
    }

    void lowBatterySwitchesOffAfterSevenReadings()
    {
        hwAdcBuffer[12] = 1917;
        // A reading is taken every 301 ms. Six periods must leave the board on; two more are
        // certain to include the seventh low reading.
        hal_host_run_ms(301 * 6);
        QVERIFY(!hal_host_halted());
        hal_host_run_ms(301 * 2);
        QVERIFY(hal_host_halted());
        QCOMPARE(hal_pin_output(BSP_POWER_HOLD), 0);
    }

    void batteryJustAboveTheLimitKeepsRunning()
    {
        // 1918 is the lowest reading that does not count as low. Ten periods would be more than
        // enough to switch off if it did.
        hwAdcBuffer[12] = 1918;
        hal_host_run_ms(301 * 10);
        QVERIFY(!hal_host_halted());
        QCOMPARE(int(batt), 1918);
        QCOMPARE(int(battlowtime), 0);
    }

    void idlePowerOff()
    {
        hal_host_run_ms(599000);
        hal_host_set_input(BSP_KEY_ENTER, 0); // a key resets the idle count
        hal_host_run_ms(5);
        QCOMPARE(int(nobuttontime), 0);
        QVERIFY(PowerOffCnt > 0);
        hal_host_set_input(BSP_KEY_ENTER, 1);
        // The idle count starts again when the key is released. It has to exceed 600000, so
        // exactly ten minutes still keep the board on and one more millisecond ends it.
        hal_host_run_ms(600000);
        QVERIFY(!hal_host_halted());
        hal_host_run_ms(1);
        QVERIFY(hal_host_halted());
        QCOMPARE(hal_pin_output(BSP_POWER_HOLD), 0);
    }

    void watchdogAndBusTimers()
    {
        const uint32_t reloads = hal_host_watchdog_reloads();
        // The tick counts both values down by one per millisecond: after 2 ms, 3 has become 1 and
        // 2 has become 0.
        v_hwServoRxTimeout = 3;
        v_hwPlayPageInterval = 2;
        hal_host_run_ms(2);
        QCOMPARE(hal_host_watchdog_reloads() - reloads, 2u);
        QCOMPARE(int(v_hwServoRxTimeout), 1);
        QCOMPARE(int(v_hwPlayPageInterval), 0);
        // Runs well past the end, because a counter at 0 has to stay there; one more decrement
        // would wrap an unsigned value to its maximum.
        hal_host_run_ms(5);
        QCOMPARE(int(v_hwServoRxTimeout), 0);
    }
};

QTEST_GUILESS_MAIN(TestFwTick)
#include "tst_fw_tick.moc"
