// The changed functions of the basic sample image, built from the same sources.
#include "fw_board.h"

#include <QTest>

extern "C" {
#include "firmware/volturn/motion.h"
int PO16_ReadRegister(uint8_t id, uint8_t reg);
void servo_connection_scan(void);
int get_servo_connection_state(uint8_t id);
void set_servo_connection_state(uint8_t id, int state);
extern volatile uint32_t s_nServoInitedState;
}

class TestFwBasic : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test, so every case starts from a fresh board. The UART4 transmit log is
    // emptied after the start, because the tests that look at sent bytes must not see those of the
    // start-up.
    void init()
    {
        fw::startBoard();
        hal_host_uart_clear_tx(HAL_UART4);
    }

    void bringUpWithoutUsbAndWithASlowerFlashClock()
    {
        QVERIFY(!hal_host_usb_clock());
        QVERIFY(!hal_host_irq_configured(HAL_IRQ_USB_LP));
        QCOMPARE(hal_host_spi_divider_shift(), 3u);
    }

    void i2cWritesWaitEightMilliseconds()
    {
        hal_host_i2c_device(0x52, nullptr, 0);
        const uint8_t data[1] = {1};
        const uint32_t start = hal_host_now_ms();
        // The return value 1 reports success, and the elapsed time is read from the board's
        // emulated clock, so exactly 8 can be demanded.
        QCOMPARE(int(i2c_write(9, 0x52, 0, 0, 1, data)), 1);
        QCOMPARE(hal_host_now_ms() - start, 8u);
    }

    void scanMarksEveryServoWithoutPinging()
    {
        servo_connection_scan();
        QVERIFY(fw::uartSent(HAL_UART4).isEmpty());
        for (uint8_t id = 1; id <= 20; ++id)
            QCOMPARE(get_servo_connection_state(id), 1);
    }

    void readRepairsALostHeaderByte()
    {
        // 0xFF 01 04 00 34 02 c: one 0xFF lost on the line
        fw::queueReply(HAL_UART4, fw::bytes({0xFF, 0x01, 0x04, 0x00, 0x34, 0x02, 0xC4}));
        // The data bytes are low byte first: 0x34 and 0x02 give 0x234. The checksum still fits, as
        // it leaves out the header: 0x01 + 0x04 + 0x00 + 0x34 + 0x02 = 0x3B, inverted 0xC4.
        QCOMPARE(PO16_ReadRegister(1, 36), 0x234);
    }

    void portTwoEncoderCountsTheOtherWay()
    {
        hal_host_run_ms(9);
        // Both counters are set 25 above 0x7FFF, which reads as zero; the same offset must come
        // out as +25 on one port and -25 on the other.
        hal_timer_set_counter(HAL_TIM1, 0x7FFF + 25);
        hal_timer_set_counter(HAL_TIM5, 0x7FFF + 25);
        hal_host_run_ms(2);
        QCOMPARE(int(Encode[1]), 25);
        QCOMPARE(int(Encode[0]), -25);
    }

    void coprocessorAnalogRetriesThenScales()
    {
        // no co-processor answers: three tries, then the local scaling of 0
        QCOMPARE(TQ_AI(7), 0);
        QCOMPARE(TQ_AI(12), 0);
    }

    void firstPositionReadIsRetried()
    {
        set_servo_connection_state(1, 1);
        s_nServoInitedState = 1;
        // The page is written straight into the emulated flash at index 1, the page requested
        // through tPlagPage below.
        uint8_t *page = hal_host_spi_flash() + MOTION_PAGE_BASE + MOTION_PAGE_SIZE * 1;
        memset(page, 0, MOTION_PAGE_SIZE);
        page[2] = 1;
        page[6] = 8;       // duration 8: two steps
        page[6 + 4] = 200; // servo 1 target
        page[6 + 44] = 1;
        page[6 + 48] = 1;
        // first answer out of range (position 0), the second gives 400 -> 100
        fw::queueReply(HAL_UART4, fw::bytes({0xFF, 0xFF, 0x01, 0x04, 0x00, 0x00, 0x00, 0xFA}));
        // 0x90 and 0x01 make 0x190 = 400, and a quarter of that is the 100 the motion starts from.
        fw::queueReply(HAL_UART4, fw::bytes({0xFF, 0xFF, 0x01, 0x04, 0x00, 0x90, 0x01, 0x69}));
        memset(const_cast<play_page_request_t *>(&tPlagPage), 0, sizeof tPlagPage);
        tPlagPage.page = 1;
        tPlagPage.start = 1;
        QCOMPARE(play_page_action(), 1);
        // the first position sent is halfway from 100 (the retried reading), not from 0
        const QByteArray sent = fw::uartSent(HAL_UART4);
        const int at = sent.indexOf(fw::bytes({0xFF, 0xFF, 0xFE, 0x09, 0x83}));
        QVERIFY(at >= 0);
        // Halfway from 100 to 200 is 150; a start from 0 would send 100 here.
        QCOMPARE(int(uint8_t(sent[at + 8])), 150);
    }
};

QTEST_GUILESS_MAIN(TestFwBasic)
#include "tst_fw_basic.moc"
