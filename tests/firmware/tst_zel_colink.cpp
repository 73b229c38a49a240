// The co-processor link against a scripted co-processor on SPI1: request packets, the
// alternation of reads, reply decoding with its bounds, the framed-packet parser and the
// byte queue.
#include "zel_board.h"

#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <unistd.h>

extern "C" {
#include "firmware/colink/co_cpu.h"
#include "firmware/colink/user_queue.h"
}

namespace {
// Builds a reply packet: 'z', 'q', the bits telling what it carries, port, data length, then data
// from byte 5. Replacing past the end makes the array longer, so the last step cuts it back to the
// packet size.
QByteArray reply(int bits, int port, const QByteArray &data)
{
    QByteArray r(CO_PACK, '\0');
    r[0] = 'z';
    r[1] = 'q';
    r[2] = char(bits);
    r[3] = char(port);
    r[4] = char(data.size());
    r.replace(5, data.size(), data);
    return r.left(CO_PACK);
}

// Sets the bytes the bus returns to the board. They have to be in place before the call that makes
// the exchange; once they are used up the bus reads 0xFF.
void answer(const QByteArray &r) { hal_host_spi1_answer(reinterpret_cast<const uint8_t *>(r.constData()), size_t(r.size())); }

// Gives everything sent since the last clear, not just the newest packet, so two exchanges yield 2
// * CO_PACK bytes.
QByteArray sentPackets()
{
    const uint8_t *p = nullptr;
    size_t n = hal_host_spi1_tx(&p);
    return QByteArray(reinterpret_cast<const char *>(p), int(n));
}

// Builds a framed packet: 'q', 'z', three zeros, the 16-bit length low byte first, two zeros, the
// type at byte 9, the body and an 8-bit sum of all bytes before it. The length counts the whole
// packet: a body of 3 gives 14. With goodSum false the sum is one too high.
QByteArray frame(int type, const QByteArray &body, bool goodSum = true)
{
    QByteArray f = zel::bytes({'q', 'z', 0, 0, 0});
    const int length = 10 + body.size() + 1;
    f += zel::bytes({length & 0xFF, length >> 8, 0, 0, type});
    f += body;
    uint8_t sum = 0;
    for (char c : f)
        sum = uint8_t(sum + uint8_t(c));
    f.append(char(goodSum ? sum : uint8_t(sum + 1)));
    return f;
}
// Standard output of the board code while fn runs.
template <typename Fn> QByteArray captureStdout(Fn fn)
{
    // Text still buffered has to go to the real output first, or it would end up in the file.
    fflush(stdout);
    QTemporaryFile file;
    if (!file.open())
        return {};
    // The duplicate keeps the real output open while its descriptor points to the file; without it
    // there would be no way back.
    const int saved = dup(fileno(stdout));
    dup2(file.handle(), fileno(stdout));
    fn();
    // Flush before switching back: text left in the buffer would otherwise appear on the real
    // output and be missing from the result.
    fflush(stdout);
    dup2(saved, fileno(stdout));
    close(saved);
    // The redirected output shares its file position with this handle, so reading without the seek
    // would begin behind the text.
    file.seek(0);
    return file.readAll();
}
} // namespace

class TestZelColink : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        hal_host_reset();
        kv_rtos_host_reset();
        co_cpu_bus_init();
        co_cpu_mem_init();
        protocol_init();
        co_cpu_app_init();
        co_app_info = co_app_info_t{};
        co_err_count = 0;
        // This comes last to drop whatever the initialisation put on the bus; sentPackets then
        // starts with the test's own first packet.
        hal_host_spi1_clear();
    }

    void busBringUp()
    {
        QVERIFY(hal_host_spi1_ready());
        QVERIFY(hal_host_exti2_configured());
        QCOMPARE(hal_host_irq_preempt(HAL_IRQ_EXTI2), 2u);
        QCOMPARE(hal_pin_output(HAL_PE(4)), 1);
        QCOMPARE(hal_pin_output(HAL_PE(0)), 1); // after the reset pulse
    }

    void writeRequest()
    {
        const uint8_t data[3] = {7, 8, 9};
        answer(reply(0, 0, {})); // nothing to report
        QCOMPARE(co_app_i2c_write(3, 0x51, 0, 2, 3, data), 1);
        const QByteArray out = sentPackets();
        QCOMPARE(out.size(), CO_PACK);
        // After the header and the request code, the arguments follow in call order: port,
        // address, the two numbers 0 and 2, length, data. The data field is bytes 8 to 27, so the
        // marker at 28 follows it directly.
        QCOMPARE(out.left(11), zel::bytes({0x7A, 0x71, 0x02, 3, 0x51, 0, 2, 3, 7, 8, 9}));
        QCOMPARE(out.mid(28, 2), zel::bytes({0xFB, 0xFA}));
        QCOMPARE(int(coc_trans.req_state), 0);
    }

    // More than the 20 bytes of the data field would run over the marker and the packet:
    // such a write is refused and nothing goes out.
    void writeTooLong()
    {
        // The array is larger than the length asked for, so the refusal comes from the limit
        // alone. 20 bytes fill the field exactly and are still accepted.
        uint8_t data[40] = {};
        QCOMPARE(co_app_i2c_write(1, 0x30, 0, 0, 21, data), 0);
        QCOMPARE(sentPackets().size(), 0);
        QCOMPARE(co_app_i2c_write(1, 0x30, 0, 0, 20, data), 1);
    }

    void readAlternates()
    {
        uint8_t buf[4] = {0, 0, 0, 0};
        // This reply is valid and differs from the second one, so buf[0] would become 1 if the
        // first exchange of the pair were used.
        answer(reply(0x01, 1, zel::bytes({1, 2})));
        QCOMPARE(co_app_i2c_read(1, 0x55, 0, 0, 2, buf), 1);
        QCOMPARE(int(buf[0]), 0); // the first exchange's reply is not looked at
        answer(reply(0x01, 1, zel::bytes({0x34, 0x12})));
        QCOMPARE(co_app_i2c_read(1, 0x55, 0, 0, 2, buf), 1);
        QCOMPARE(int(buf[0]), 0x34);
        QCOMPARE(int(buf[1]), 0x12);
        QCOMPARE(sentPackets().size(), 2 * CO_PACK);
        // A delivered read takes its bit away, so the same data cannot be handed out a second
        // time.
        QCOMPARE(int(co_app_info.bits & CO_REQ_I2C_READ), 0);
    }

    void replyForAnotherPort()
    {
        uint8_t buf[2] = {0xEE, 0xEE};
        co_app_i2c_read(1, 0x55, 0, 0, 2, buf); // first of the pair
        answer(reply(0x01, 2, zel::bytes({5, 6})));
        co_app_i2c_read(1, 0x55, 0, 0, 2, buf);
        QCOMPARE(int(buf[0]), 0xEE);
        // The bit is cleared for the wrong port too: the reply is dropped, not kept for a later
        // read on port 2.
        QCOMPARE(int(co_app_info.bits), 0);
    }

    // The reply's length byte is cut to the record's 10 bytes, and the copy to the caller
    // to the length it asked for.
    void replyLengthBounded_data()
    {
        QTest::addColumn<int>("replyLength");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("copied");
        // The number copied is the smallest of the reply length, the record's 10 and the length
        // asked for: 8, 10, 3 gives 3, and 30, 10, 16 gives 10.
        QTest::newRow("as asked") << 2 << 2 << 2;
        QTest::newRow("longer than asked") << 8 << 3 << 3;
        QTest::newRow("longer than the record") << 30 << 16 << 10;
    }
    void replyLengthBounded()
    {
        QFETCH(int, replyLength);
        QFETCH(int, asked);
        QFETCH(int, copied);
        uint8_t buf[32];
        memset(buf, 0xEE, sizeof buf);
        co_app_i2c_read(4, 0x44, 0, 0, uint16_t(asked), buf);
        QByteArray r = reply(0x01, 4, QByteArray(replyLength, '\x5A'));
        r[4] = char(replyLength);
        answer(r);
        // The buffer is filled again after the first exchange of the pair, so the check sees only
        // what the second one copied.
        memset(buf, 0xEE, sizeof buf);
        co_app_i2c_read(4, 0x44, 0, 0, uint16_t(asked), buf);
        // The record keeps its own limit, whatever the caller asked for: a reply of 8 is stored as
        // 8 even if only 3 are copied.
        QCOMPARE(int(co_app_info.i2c_len), qMin(replyLength, CO_APP_DATA));
        for (int i = 0; i < 32; ++i)
            QCOMPARE(int(buf[i]), i < copied ? 0x5A : 0xEE);
    }

    void adcRead()
    {
        QByteArray r = reply(0x10, 0, {});
        r[16] = char(0x81);
        // Six values lie from byte 18 on, low byte first. Channels count from 1, so channel 3 is v
        // = 2 at bytes 22 and 23: 1002, sent as EA 03.
        for (int v = 0; v < 6; ++v) {
            r[18 + 2 * v] = char((1000 + v) & 0xFF);
            r[19 + 2 * v] = char((1000 + v) >> 8);
        }
        answer(r);
        QCOMPARE(int(co_app_adc_read(3)), 1002);
        QCOMPARE(int(sentPackets()[2]), CO_REQ_ADC);
        QCOMPARE(int(sentPackets()[18]), 3);
        QCOMPARE(int(co_app_info.adc_status), 0x81);
        QCOMPARE(int(co_app_adc_read(3)), 0); // no answer: the bus reads 0xFF, no header
        QCOMPARE(int(co_err_count), 1);
    }

    void gpioWrite()
    {
        co_app_gpio_write(6, 1);
        // Pin and level have their own place in the request, right behind the ADC channel at byte
        // 18.
        QCOMPARE(sentPackets().mid(19, 2), zel::bytes({6, 1}));
        QCOMPARE(int(sentPackets()[2]), CO_REQ_GPIO);
    }

    void headerErrorsResetTheCoprocessor()
    {
        const uint32_t writes = hal_host_pin_write_count();
        // A packet of zeros fails the header check, so every exchange in the loop adds one error.
        QByteArray junk(CO_PACK, '\x00');
        for (int i = 0; i < 100; ++i) {
            answer(junk);
            co_app_gpio_write(1, 0);
        }
        // 100 errors are still only counted. The next bad packet resets the co-processor and
        // starts the count again at 0.
        QCOMPARE(int(co_err_count), 100);
        const uint32_t before = hal_host_pin_write_count();
        answer(junk);
        co_app_gpio_write(1, 0);
        QCOMPARE(int(co_err_count), 0);
        QVERIFY(hal_host_pin_write_count() - before >= 2); // reset line low, then high
        QVERIFY(before > writes);
    }

    void framedPackets()
    {
        uint8_t out[CO_PACK];
        uint16_t n = 0;
        const QByteArray good = frame(7, zel::bytes({1, 2, 3}));
        const QByteArray bad = frame(9, zel::bytes({4, 5}), false);
        // The damaged packet goes first, so the good one is found only if the parser drops the bad
        // one and finds the next header. Together they are 13 + 14 = 27 bytes and fit the ring.
        const QByteArray stream = bad + good;
        protocol_data_recv(reinterpret_cast<const uint8_t *>(stream.constData()), uint16_t(stream.size()));
        int type = CO_PROTO_NONE;
        // One call need not get as far as a whole packet, so the parser is called repeatedly; the
        // limit of 40 turns a stuck parser into a failed test instead of an endless loop.
        for (int i = 0; i < 40 && type == CO_PROTO_NONE; ++i)
            type = protocol_frame_parse(out, &n);
        QCOMPARE(type, 7);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(out), n), good);
        // A packet handed out is removed from the ring, so it is not reported twice.
        QCOMPARE(int(protocol_frame_parse(out, &n)), CO_PROTO_NONE);
    }

    // A length the 42-byte ring can never hold does not block the parser for good.
    void framedPacketImpossibleLength()
    {
        uint8_t out[CO_PACK];
        uint16_t n = 0;
        // The header is right but the length says 200. Waiting for that many bytes would never
        // end, so the parser has to give this header up and go on to the good packet.
        QByteArray bogus = zel::bytes({'q', 'z', 0, 0, 0, 200, 0, 0, 0, 1});
        const QByteArray good = frame(3, zel::bytes({9}));
        const QByteArray stream = bogus + good;
        protocol_data_recv(reinterpret_cast<const uint8_t *>(stream.constData()), uint16_t(stream.size()));
        int type = CO_PROTO_NONE;
        for (int i = 0; i < 40 && type == CO_PROTO_NONE; ++i)
            type = protocol_frame_parse(out, &n);
        QCOMPARE(type, 3);
    }

    // The earlier polled exchange: every third tick the waiting write record (24 bytes),
    // then the request with one byte more for the late reply, printed.
    void polledExchange()
    {
        const uint8_t data[2] = {0x11, 0x22};
        QCOMPARE(co_i2c_write(1, 0x51, 0, 2, 2, data), 1);
        co_comm_tick();
        co_comm_tick();
        // Two ticks are not enough: the call has to return without touching the bus, and the
        // record keeps waiting.
        co_comm_proc();
        QCOMPARE(sentPackets().size(), 0);
        co_comm_tick();
        QByteArray late = reply(0, 0, {});
        // The reply comes one byte late. The printed text still shows the leading ff, while
        // co_hal_info starts at 0x7A, so that byte is left out when the reply is stored.
        late.prepend('\xFF');
        answer(QByteArray(24, '\xFF') + late); // what comes back during the write record is dropped
        const QByteArray out = captureStdout([] { co_comm_proc(); });
        const QByteArray spi = sentPackets();
        QCOMPARE(spi.size(), 24 + CO_PACK + 1);
        QCOMPARE(spi.left(6), zel::bytes({100, 0, 0, 0, 0x11, 0x22}));
        QCOMPARE(spi.mid(24, 2), zel::bytes({0x7A, 0x71}));
        QVERIFY2(out.startsWith("\r\n >>> pack 1\r\n \trecv ff 7a 71 0 0 - "), out.constData());
        QCOMPARE(int(co_hal_info[0]), 0x7A);
    }

    void i2sStream()
    {
        co_per_bus();
        QCOMPARE(hal_host_i2s2_rate(), 8000u);
        QCOMPARE(hal_host_irq_preempt(HAL_IRQ_SPI2), 0u);
        // The values include a set top bit and all ones, so a sample that lost its high bit or was
        // cut to a byte would show.
        const uint16_t values[3] = {1, 0x8000, 0xFFFF};
        co_per_write_buf(values, 3);
        const uint16_t *out = nullptr;
        QCOMPARE(hal_host_i2s2_tx(&out), size_t(3));
        QCOMPARE(int(out[1]), 0x8000);
    }

    void byteQueue()
    {
        user_queue_t q;
        uint8_t storage[3];
        // A queue without storage or without room is refused. The queue works in the caller's
        // array, which must outlive it.
        QCOMPARE(init_byte_queue(&q, nullptr, 3), 0);
        QCOMPARE(init_byte_queue(&q, storage, 0), 0);
        QCOMPARE(init_byte_queue(&q, storage, 3), 1);
        QVERIFY(is_byte_queue_empty(&q));
        for (uint8_t b : {1, 2, 3})
            QCOMPARE(enqueue(&q, b), 1);
        QCOMPARE(enqueue(&q, 4), 0); // full: unchanged
        QCOMPARE(int(q.count), 3);
        uint8_t b = 0;
        // Looking has a position of its own: three looks walk through the bytes and the fourth
        // finds none, while the count stays at 3.
        QCOMPARE(peek_byte_queue(&q, &b), 1);
        QCOMPARE(int(b), 1);
        QCOMPARE(peek_byte_queue(&q, &b), 1);
        QCOMPARE(peek_byte_queue(&q, &b), 1);
        QCOMPARE(peek_byte_queue(&q, &b), 0); // all looked at
        reset_peek_byte(&q);
        QCOMPARE(peek_byte_queue(&q, &b), 1);
        QCOMPARE(peek_byte_queue(&q, &b), 1);
        // Removes exactly the bytes looked at since the reset: two of three go, so the next one
        // out is 3.
        get_all_peeked_byte(&q);
        QCOMPARE(int(q.count), 1);
        QCOMPARE(dequeue(&q, &b), 1);
        QCOMPARE(int(b), 3);
        QCOMPARE(dequeue(&q, &b), 0);
        // A null queue counts as empty, so a caller may ask without checking the pointer first.
        QVERIFY(is_byte_queue_empty(nullptr));
    }
};

QTEST_GUILESS_MAIN(TestZelColink)
#include "tst_zel_colink.moc"
