// Board support of the zelrig runtime: pins and timers as the bring-up leaves them, the
// receive parsers of the serial links, the RS485 raw store and the light strip.
#include "zel_board.h"

#include <QTest>

extern "C" {
void USART3_IRQHandler(void);
}

namespace {
// Builds a 20-byte remote frame: 'q', 'z', the type, three payload bytes, and zeros up to the end.
QByteArray qzFrame(int type, int p0, int p1, int p2)
{
    QByteArray f(20, '\0');
    f[0] = 'q';
    f[1] = 'z';
    f[2] = char(type);
    f[3] = char(p0);
    f[4] = char(p1);
    f[5] = char(p2);
    return f;
}

// Builds a gray sensor frame: three header bytes, the words low byte first, and a closing zero.
// 2501 goes out as C5 09, and five words make a frame of 14 bytes.
QByteArray grayFrame(std::initializer_list<int> words)
{
    QByteArray f = zel::bytes({0xAA, 0x55, 0x0A});
    for (int w : words)
        f += zel::bytes({w & 0xFF, w >> 8});
    return f + zel::bytes({0});
}

// Fills the receive store directly, without the interrupt path, so a test can place a reply at any
// offset. The data has to fit the store, since nothing here checks its size.
void fillStore(const QByteArray &data)
{
    memset_uart4_recv_larg_buf();
    for (int i = 0; i < data.size(); ++i)
        uart4_recv_larg_buf[i] = uint8_t(data[i]);
    uart4_recv_larg_len = uint8_t(data.size());
}
} // namespace

// Every test function and data row starts from a newly started board, so parser states and stores
// filled by one do not reach the next.
class TestZelBoard : public QObject
{
    Q_OBJECT
private slots:
    void init() { zel::startBoard(); }

    void bringUp()
    {
        // power held, serial links at their rates, the PC link at 380400 baud
        QCOMPARE(hal_pin_output(HAL_PA(15)), 1);
        QCOMPARE(hal_host_uart_baud(HAL_USART1), 380400u);
        QCOMPARE(hal_host_uart_baud(HAL_UART4), 500000u);
        QCOMPARE(hal_host_uart_baud(HAL_USART3), 115200u);
        QCOMPARE(hal_host_uart_baud(HAL_UART5), 115200u);
        // Reception on the RS485 link stays off until rs485_irq_rx_enable(1), which is why
        // rs485Store calls that before it feeds any bytes.
        QVERIFY(!hal_host_uart_rx_irq(HAL_UART4));
        QCOMPARE(hal_host_irq_preempt(HAL_IRQ_UART4), 1u);
        QCOMPARE(hal_host_irq_sub(HAL_IRQ_USART3), 1u);
        QCOMPARE(hal_host_irq_preempt(HAL_IRQ_USART1), 3u);
        // PA15 and PB4 belong to the JTAG port after reset. Without this remap the power hold and
        // the first extension output could not be driven as plain pins.
        QVERIFY(hal_host_remaps() & HAL_REMAP_JTAG_OFF);
        // servo timers: 100 kHz count, 20 ms frame; the lamp timer's period; beeper silent
        QCOMPARE(hal_host_timer_prescaler(HAL_TIM4), uint16_t(719));
        // 72 MHz / (719 + 1) gives the 100 kHz count, and 1999 + 1 counts of 10 microseconds make
        // the 20 ms frame. Both registers hold one less than the divisor they stand for.
        QCOMPARE(hal_host_timer_reload(HAL_TIM4), uint16_t(1999));
        QCOMPARE(hal_host_timer_reload(HAL_TIM8), uint16_t(3599));
        QCOMPARE(hal_host_pwm(HAL_TIM5, 1), uint16_t(0));
        // extension outputs low, the cycle counter on, the encoder slots filled
        for (int n = 4; n <= 9; ++n)
            QCOMPARE(hal_pin_output(HAL_PB(n)), 0);
        QVERIFY(hal_host_cycle_counter_on());
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(enc_slot[5]), ENC_FRAME),
                 zel::bytes({0x7A, 0x71, 0x0A, 2, 2, 1, 0, 0, 0xFF, 0xFF}));
    }

    void keysAndOutputs()
    {
        // A key whose input is high answers with its own number, here 3. Pulling PC14 low turns
        // the answer for key 1 into 0, while asking for key 0 then gives 1.
        QCOMPARE(z_hw_key_get(3), 3);
        hal_host_set_input(HAL_PC(14), 0);
        QCOMPARE(z_hw_key_get(1), 0);
        QCOMPARE(z_hw_key_get(0), 1);
        // Channel 0 addresses all six outputs at once; channel 4 below changes PB0 alone and must
        // leave PA3 high.
        z_hw_dio_on(0, 1);
        for (hal_pin p : {HAL_PA(1), HAL_PA(2), HAL_PA(3), HAL_PB(0), HAL_PB(1), HAL_PB(2)})
            QCOMPARE(hal_pin_output(p), 1);
        z_hw_dio_on(4, 0);
        QCOMPARE(hal_pin_output(HAL_PB(0)), 0);
        QCOMPARE(hal_pin_output(HAL_PA(3)), 1);
        z_hw_dio_ext_on(7, 1); // no such channel
        z_hw_dio_ext_on(2, 1);
        QCOMPARE(hal_pin_output(HAL_PB(5)), 1);
    }

    void analogScan()
    {
        z_hw_adc_init();
        const uint8_t *channels = nullptr;
        QCOMPARE(hal_host_adc1_channels(&channels), size_t(9));
        // The scan order fixes what each index of z_hw_adc_get means: index 8 is the ninth entry,
        // channel 10. An index past the end gives 0 instead of reading beyond the buffer.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(channels), 9), zel::bytes({4, 5, 6, 7, 14, 15, 12, 13, 10}));
        hal_host_adc1_buffer()[8] = 2900;
        QCOMPARE(z_hw_adc_get(8), uint16_t(2900));
        QCOMPARE(z_hw_adc_get(9), uint16_t(0));
    }

    void remoteFrames_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<int>("key");
        QTest::newRow("key frame") << qzFrame(20, 0, 5, 0) << 104;
        QTest::newRow("key 1 alone") << qzFrame(20, 7, 0, 0) << 7;
        QTest::newRow("type 5 dropped at its third byte") << qzFrame(5, 0, 5, 0) << 0;
        // Only three bytes of the dropped frame are sent. The next frame is understood at once, so
        // the parser went back to looking for a header and did not count off 20 bytes.
        QTest::newRow("a frame after a dropped one") << qzFrame(5, 1, 1, 1).left(3) + qzFrame(20, 3, 0, 0) << 3;
        // The second 'q' fails as the second header byte and is not taken as a new first one, so
        // the 'z' after it starts nothing and no key is reported.
        QTest::newRow("a wrong header") << QByteArray("qq") + qzFrame(20, 0, 5, 0).mid(1) << 0;
    }
    void remoteFrames()
    {
        QFETCH(QByteArray, stream);
        QFETCH(int, key);
        zel::feed(HAL_USART3, stream);
        QCOMPARE(zel_bt_remo_key_get(), key);
    }

    void aaRemote()
    {
        zel::feed(HAL_USART3, zel::bytes({0xAA, 9, 0, 101, 199, 255, 0x55}));
        // A position is 90 - 0.904 * raw, cut towards zero: 101 gives -1.304, 199 gives -89.896
        // and 255 gives -140.52.
        QCOMPARE(int(bt_remo_ext.pos[0]), 90);
        QCOMPARE(int(bt_remo_ext.pos[1]), 0);   // -1.3 truncates to -1, read as 0
        QCOMPARE(int(bt_remo_ext.pos[2]), -90); // -89.9 truncates to -89, read as -90
        QCOMPARE(int(bt_remo_ext.pos[3]), -140);
        QCOMPARE(zel_bt_remo_ext_key_get(), 9);
        QCOMPARE(zel_bt_remo_ext_key_get(), 0); // nothing new within 200 ticks
        // AA 55 opens a gray sensor frame on the same link, so these bytes must not pass for a
        // remote frame with key 0x55.
        zel::feed(HAL_USART3, zel::bytes({0xAA, 0x55, 1, 2, 3, 4, 0x55}));
        QCOMPARE(int(bt_remo_ext.fresh), 0);
    }

    void grayFrameDecode()
    {
        // A value known beforehand shows that the rejected 2501 left the channel alone. The limit
        // itself, 2500, is still accepted, and the rejected channel is marked fresh all the same.
        gry_5.value[0] = 77;
        zel::feed(HAL_USART3, grayFrame({2501, 100, 2500, 0, 1234}));
        QCOMPARE(int(gry_5.fresh), 0x1F);
        QCOMPARE(gry_5_val_get(1), 77); // over 2500: kept
        QCOMPARE(gry_5_val_get(3), 2500);
        QCOMPARE(gry_5_val_get(5), 1234);
        // Reading a channel uses up its fresh mark, so the second read gives 0 although the value
        // is still stored.
        QCOMPARE(gry_5_val_get(5), 0);
        QCOMPARE(int(hw_uart3.flag & 1), 0); // the decoder took the frame
    }

    void rs485Store()
    {
        // One byte more than the store's 100. The last byte clears the store and starts it again
        // at index 0, so the length is 1 and index 1 is empty.
        QByteArray data(101, '\x11');
        rs485_irq_rx_enable(1);
        zel::feed(HAL_UART4, data);
        QCOMPARE(int(uart4_recv_larg_len), 1);
        QCOMPARE(int(uart4_recv_larg_buf[0]), 0x11);
        QCOMPARE(int(uart4_recv_larg_buf[1]), 0);
    }

    // A reply match near the end of the store, or one whose length byte is garbage, is
    // cut to the end of the store and to the 20-byte reply.
    void rs485ReplyScan_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("lengthByte");
        QTest::addColumn<int>("copied");
        QTest::newRow("a normal reply") << 0 << 2 << 5;
        QTest::newRow("a long length") << 0 << 200 << 20;
        // Ten bytes are left from offset 90, fewer than the 20 of the limit. At 98 only the two
        // header bytes fit; their length byte would lie at 101, outside the store, so -1 means
        // that none is written.
        QTest::newRow("at 90, long") << 90 << 60 << 10;
        QTest::newRow("at 98") << 98 << -1 << 2;
    }
    void rs485ReplyScan()
    {
        QFETCH(int, at);
        QFETCH(int, lengthByte);
        QFETCH(int, copied);
        QByteArray store(100, '\0');
        store[at] = char(0xFF);
        store[at + 1] = char(0xFF);
        if (lengthByte >= 0)
            store[at + 3] = char(lengthByte);
        fillStore(store);
        uint8_t out[40];
        // The filler shows where copying stopped: the byte after the last copied one must still be
        // 0xEE. The array is larger than the 20-byte limit, so a small overrun stays inside it and
        // is noticed.
        memset(out, 0xEE, sizeof out);
        uint16_t n = 0;
        find_uart4_recv_larg_buf(out, &n);
        QCOMPARE(int(n), copied);
        QCOMPARE(int(out[copied]), 0xEE);
        // The scan also empties the store, ready for the next reply.
        QCOMPARE(int(uart4_recv_larg_len), 0);
    }

    void lightStrip()
    {
        const uint32_t before = hal_host_pin_write_count();
        // Light 3 is index 2. The other lights must be 0, so setting one light puts the rest of
        // the strip out.
        zel_ws28_rgb_set(6, 3, 10, 20, 30);
        QCOMPARE(int(ws_io_pin), 6);
        for (int i = 0; i < ZEL_WS_PIXELS; ++i) {
            QCOMPARE(int(rBuffer[i]), i == 2 ? 10 : 0);
            QCOMPARE(int(bBuffer[i]), i == 2 ? 30 : 0);
        }
        // Nine lights of 24 bits, each bit one write high and one low, make 432 pin writes.
        QCOMPARE(hal_host_pin_write_count() - before, uint32_t(9 * 24 * 2));
        setAllPixelColor(1, 2, 3);
        QCOMPARE(int(gBuffer[8]), 2);
    }

    void delays()
    {
        const uint32_t t0 = hal_host_now_ms();
        zel_dly_ms(100); // half-microsecond units: 100 "ms" are 50 ms
        QVERIFY(hal_host_now_ms() - t0 >= 50u && hal_host_now_ms() - t0 <= 51u);
        const uint32_t c0 = CPU_TS_TmrRd();
        CPU_TS_Tmr_Delay_US(3000);
        // At 72 cycles a microsecond, 3000 microseconds are at least 216000 cycles. The unsigned
        // difference stays right if the counter wraps once.
        QVERIFY(CPU_TS_TmrRd() - c0 >= 3000u * 72u);
    }
};

QTEST_GUILESS_MAIN(TestZelBoard)
#include "tst_zel_board.moc"
