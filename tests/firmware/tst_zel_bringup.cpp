// The board bring-up test program: power held, the LED task created and blinking.
#include <QTest>

extern "C" {
#include "firmware/bringup/board_led_test.h"
#include "firmware/platform/hal_host.h"
}

class TestZelBringup : public QObject
{
    Q_OBJECT
private slots:
    // The write log and the task list have to start empty, because the tests below read port
    // writes by their index from 0.
    void init()
    {
        hal_host_reset();
        kv_rtos_host_reset();
    }

    void startsTheLedTask()
    {
        QCOMPARE(board_led_test_main(), 0);
        QCOMPARE(hal_host_uart_baud(HAL_USART1), 115200u);
        QCOMPARE(hal_host_pin_mode(HAL_PC(13)), HAL_PIN_OUT_PP);
        QCOMPARE(hal_host_pin_mode(HAL_PE(6)), HAL_PIN_OUT_PP);
        enum hal_port port;
        // The first logged write has only bit 6 set, which is PE6 on port E.
        QCOMPARE(hal_host_port_write_value(0, &port), uint16_t(0x0040));
        QCOMPARE(port, HAL_PORT_E);
        QVERIFY(LedTask_Handler);
        QCOMPARE(QString(pcTaskGetName(LedTask_Handler)), QString("led_task"));
        QCOMPARE(int(uxTaskPriorityGet(LedTask_Handler)), 1);
        QCOMPARE(int(kv_task_stack_words(LedTask_Handler)), 128);
        QCOMPARE(xTaskGetSchedulerState(), taskSCHEDULER_RUNNING);
    }

    void blinks()
    {
        const uint32_t t0 = hal_host_now_ms();
        led_task(nullptr);
        QCOMPARE(hal_host_port_writes(), size_t(2));
        enum hal_port port;
        // 0x2000 is bit 13 alone, so PC13 goes high; 0xDFFF is its complement and takes the pin
        // low again. On the host led_task returns after this one on and off cycle, and the two
        // waits of 2000 ms add up to 4000.
        QCOMPARE(hal_host_port_write_value(0, &port), uint16_t(0x2000));
        QCOMPARE(port, HAL_PORT_C);
        QCOMPARE(hal_host_port_write_value(1, &port), uint16_t(0xDFFF));
        QCOMPARE(hal_host_now_ms() - t0, 4000u); // one change per test_delay(2000)
    }
};

QTEST_GUILESS_MAIN(TestZelBringup)
#include "tst_zel_bringup.moc"
