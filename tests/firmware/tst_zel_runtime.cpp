// Tick-driven parts of the zelrig runtime: the PC-link reset command, the debug terminal,
// the program-area erase, the flash information page, and the battery, LED and
// power-key handlers.
#include "zel_board.h"

#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <unistd.h>

extern "C" {
#include "firmware/zelrig/korvan_ym_flash.h"
#include "firmware/zelrig/zel_hci.h"
}

namespace {
// A PC-link frame is 20 bytes: q, z, the command, then zeros.
QByteArray pcFrame(int command)
{
    QByteArray f(20, '\0');
    f[0] = 'q';
    f[1] = 'z';
    f[2] = char(command);
    return f;
}

struct Lamp {
    int r, g, b;
};
// Turns the three TIM8 compare values back into colour levels. The division drops any remainder,
// so 896 to 909 all read as 64.
Lamp lamp() { return {hal_host_pwm(HAL_TIM8, 1) / 14, hal_host_pwm(HAL_TIM8, 2) / 14, hal_host_pwm(HAL_TIM8, 3) / 14}; }
bool operator==(const Lamp &a, const Lamp &b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
// QCOMPARE finds this overload through the argument type and prints both lamps with it on a
// mismatch; QTest frees the returned string.
char *toString(const Lamp &l) { return QTest::toString(QString("(%1,%2,%3)").arg(l.r).arg(l.g).arg(l.b)); }

// Entries are 16 bits wide, hence two bytes of address for each index.
uint16_t infoEntry(int i) { return hal_host_flash_word(ZEL_INFO_PAGE + 2u * uint32_t(i)); }

// Standard output of the board code while fn runs.
template <typename Fn> QByteArray captureStdout(Fn fn)
{
    // Text still buffered from before must leave now, or it would end up in the captured output.
    fflush(stdout);
    QTemporaryFile file;
    // Without a temporary file fn is not run at all, and the caller sees empty output.
    if (!file.open())
        return {};
    const int saved = dup(fileno(stdout));
    dup2(file.handle(), fileno(stdout));
    fn();
    // Has to come before the old descriptor is restored; otherwise the buffered output of fn would
    // go to the real standard output.
    fflush(stdout);
    dup2(saved, fileno(stdout));
    close(saved);
    // The duplicated descriptor shares its offset with the file, and the writes left it at the
    // end.
    file.seek(0);
    return file.readAll();
}
} // namespace

// Feeds bytes, readings and key levels in, lets simulated time pass and reads back what the
// handlers did. A reset request is only counted and does not restart the board, so a test can go
// on after one. Feeding bytes runs the receive interrupt at once, while terminal, battery and
// other task work happens only inside hal_host_run_ms.
class TestZelRuntime : public QObject
{
    Q_OBJECT
private slots:
    void init() { zel::startBoard(); }

    void pcLinkReset_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<unsigned>("resets");
        QTest::newRow("download start") << pcFrame(0xF6) << 1u;
        QTest::newRow("another command") << pcFrame(0x02) << 0u;
        // 1 + 19 bytes keep the length at 20. The second q ends the match begun by the first and
        // is not taken as a new start, so the z after it counts for nothing.
        QTest::newRow("q q z") << QByteArray("q") + pcFrame(0xF6).left(19) << 0u;
        QTest::newRow("after a broken frame") << QByteArray("qx") + pcFrame(0xF6) << 1u;
    }
    void pcLinkReset()
    {
        QFETCH(QByteArray, stream);
        QFETCH(unsigned, resets);
        // The last byte is held back to show that the command acts on the twentieth byte of the
        // frame, not as soon as the command byte is in.
        zel::feed(HAL_USART1, stream.left(stream.size() - 1));
        QCOMPARE(hal_host_reset_requests(), 0u);
        zel::feed(HAL_USART1, stream.right(1));
        QCOMPARE(hal_host_reset_requests(), resets);
        QCOMPARE(zel::sent(HAL_USART1), QByteArray()); // never answers
        // The index points at the next free place. Adding the size less one and taking the
        // remainder steps back by one, also when the index is 0.
        QCOMPARE(int(uart1_rx_larg_buf[(uart1_rx_larg_idx + ZEL_UART1_BUF - 1) % ZEL_UART1_BUF]), int(uint8_t(stream.back())));
    }

    void terminalReset()
    {
        zel::feed(HAL_USART1, "cmd:10\r\n");
        // The interrupt only stores the line; the reset follows when the terminal handler next
        // runs, within 110 ms.
        QCOMPARE(hal_host_reset_requests(), 0u);
        hal_host_run_ms(110);
        QCOMPARE(hal_host_reset_requests(), 1u);
        hal_host_run_ms(500);
        zel::feed(HAL_USART1, "cmd:10\r"); // no line feed
        // The x separates carriage return and line feed, so no command line is completed and the
        // count stays at 1.
        zel::feed(HAL_USART1, "x\n");
        hal_host_run_ms(200);
        QCOMPARE(hal_host_reset_requests(), 1u);
    }

    void terminalHelp()
    {
        zel::feed(HAL_USART1, "cmd: ?\r\n");
        const QByteArray out = captureStdout([] { hal_host_run_ms(110); });
        QCOMPARE(out, QByteArray("\r\n zelrig termine:  (format: cmd: ?)"
                                 "\r\n cmd:0 1  -- print run bin"
                                 "\r\n cmd:1 0  -- system reset"
                                 "\r\n cmd:1 1  -- system config"
                                 "\r\n cmd:2 0  -- drv led ctrl"
                                 "\r\n cmd:2 1  -- drv beep ctrl"
                                 "\r\n >>:"));
    }

    void terminalQueueOfTen()
    {
        // Starting just after a run leaves room to feed all eleven lines before the next one. The
        // queue holds ten, so the eleventh is lost and the help text appears ten times.
        hal_host_run_ms(110); // right after a run of the handler
        const QByteArray out = captureStdout([] {
            for (int i = 0; i < 11; ++i)
                zel::feed(HAL_USART1, "cmd: ?\r\n");
            hal_host_run_ms(110);
        });
        QCOMPARE(out.count("zelrig termine"), 10);
    }

    void programErase_data()
    {
        QTest::addColumn<uint32_t>("size");
        QTest::addColumn<int>("result");
        QTest::addColumn<unsigned>("pages");
        // One byte over the limit of 0x20000 is refused before anything is erased.
        QTest::newRow("over 128 KB") << 0x20001u << 0 << 0u;
        QTest::newRow("1 byte") << 1u << 1 << 1u;
        QTest::newRow("2 KB") << 2048u << 1 << 1u;
        // Sizes round up to whole 2 KB pages, so 2049 bytes take two.
        QTest::newRow("2 KB + 1") << 2049u << 1 << 2u;
        QTest::newRow("128 KB") << 0x20000u << 1 << 64u;
    }
    void programErase()
    {
        QFETCH(uint32_t, size);
        QFETCH(int, result);
        QFETCH(unsigned, pages);
        // The marker is the first word of the second page: it survives a one-page erase and reads
        // 0xFFFF once two or more pages are erased.
        hal_host_flash_poke(ZEL_PROG_BASE + 2048, 0x1234);
        QCOMPARE(zel_ym_prog_rom_clr(size, ZEL_PROG_BASE), result);
        QCOMPARE(hal_host_flash_erases(), pages);
        QVERIFY(hal_host_flash_locked());
        QCOMPARE(hal_host_flash_word(ZEL_PROG_BASE + 2048), uint16_t(pages >= 2 ? 0xFFFF : 0x1234));
    }

    void programEraseFailure()
    {
        // This is the third page. 10000 bytes need five, but the erase stops at the failure with
        // two done, and the flash must be locked again on this path too.
        hal_host_flash_fail_page(ZEL_PROG_BASE + 4096);
        QCOMPARE(zel_ym_prog_rom_clr(10000, ZEL_PROG_BASE), 0);
        QCOMPARE(hal_host_flash_erases(), 2u);
        QVERIFY(hal_host_flash_locked());
    }

    void downloadRequestMasksTheLinks()
    {
        QCOMPARE(zel_file_trans_init(4096, ZEL_PROG_BASE), 1);
        QVERIFY(!hal_host_uart_rx_irq(HAL_USART1));
        QVERIFY(!hal_host_uart_rx_irq(HAL_USART3));
        // 4096 bytes are two pages, so the request has already erased the program area when it
        // returns.
        QCOMPARE(hal_host_flash_erases(), 2u);
    }

    void freshInformationPage()
    {
        QCOMPARE(zel_ym_get_file_of_gcc_down_req(), 0);
        QCOMPARE(zel_gcc_rgb_color_get(), 0);
        QCOMPARE(lamp(), (Lamp{0, 0, 0}));
    }

    void startColour_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::newRow("red") << 1 << 64 << 0;
        QTest::newRow("green") << 2 << 0 << 64;
    }
    void startColour()
    {
        QFETCH(int, code);
        QFETCH(int, r);
        QFETCH(int, g);
        zel_gcc_rgb_color_set(code);
        QCOMPARE(int(infoEntry(ZEL_INFO_COLOUR)), code);
        zelrig_bsp_init(); // a restart keeps the page
        QCOMPARE(lamp(), (Lamp{r, g, 0}));
        QCOMPARE(int(rgb_col_stat[0]), r);
        QCOMPARE(int(rgb_col_stat[1]), g);
        // 3 is not a valid colour code; the entry keeps the earlier one.
        zel_gcc_rgb_color_set(3);
        QCOMPARE(int(infoEntry(ZEL_INFO_COLOUR)), code);
    }

    void downloadMark()
    {
        zel_ym_eep_rom_info_wr(ZEL_INFO_DOWNLOAD, ZEL_DOWNLOAD_MARK);
        uint16_t v = 0;
        zel_ym_eep_rom_info_rd(ZEL_INFO_DOWNLOAD, &v);
        QCOMPARE(int(v), 4095);
        QCOMPARE(zel_ym_get_file_of_gcc_down_req(), 1);
        // Handling the request uses it up: the mark is overwritten with 0, so it is not seen a
        // second time.
        zel_gcc_info_deal();
        QCOMPARE(zel_ym_get_file_of_gcc_down_req(), 0);
        zel_ym_eep_rom_info_rd(ZEL_INFO_DOWNLOAD, &v);
        QCOMPARE(int(v), 0);
    }

    void pageRewrites()
    {
        // Flash is erased by whole pages, so changing one entry means writing the others back. A
        // different value in each shows a lost or shifted entry.
        for (int i = 0; i < ZEL_INFO_ENTRIES; ++i)
            hal_host_flash_poke(ZEL_INFO_PAGE + 2u * uint32_t(i), uint16_t(1000 + i));
        zel_ym_eep_rom_info_wr(5, 7);
        for (int i = 0; i < ZEL_INFO_ENTRIES; ++i)
            QCOMPARE(int(infoEntry(i)), i == 5 ? 7 : 1000 + i);
        const uint16_t values[3] = {1, 2, 3};
        // The last argument is a length in bytes: 5 rounds up to three entries, 197 to 199.
        QCOMPARE(zel_ym_prog_rom_info_wr(197, values, 5), 1); // three entries, up to 199
        QCOMPARE(int(infoEntry(199)), 3);
        // 6 bytes are three entries again, but from 198 they would reach 200, so nothing is
        // written.
        QCOMPARE(zel_ym_prog_rom_info_wr(198, values, 6), 0); // would pass the last entry
        QCOMPARE(int(infoEntry(199)), 3);
        QVERIFY(hal_host_flash_locked());
    }

    void battery()
    {
        zel_gcc_rgb_color_set(2);
        zel_app_info_deal();
        adc_samp_buf2[ZEL_ADC_BATTERY] = 2700;
        hal_host_run_ms(30);
        QCOMPARE(lamp(), (Lamp{255, 0, 0}));
        // 2837 and 2838 are neighbours on the two sides of the limit: the red warning stays at the
        // first and gives way to the stored green at the second.
        adc_samp_buf2[ZEL_ADC_BATTERY] = 2837;
        hal_host_run_ms(30);
        QCOMPARE(lamp(), (Lamp{255, 0, 0})); // unchanged
        adc_samp_buf2[ZEL_ADC_BATTERY] = 2838;
        hal_host_run_ms(30);
        QCOMPARE(lamp(), (Lamp{0, 64, 0}));
    }

    void batteryPowerOff()
    {
        adc_samp_buf2[ZEL_ADC_BATTERY] = 2600;
        // The battery handler takes one reading every 11 ms. After 200 low readings the power is
        // still on; the next one switches it off.
        hal_host_run_ms(11 * 200);
        QCOMPARE(hal_pin_output(HAL_PA(15)), 1);
        QCOMPARE(int(korvanSysInfo.low_count), 200);
        hal_host_run_ms(11);
        QCOMPARE(hal_pin_output(HAL_PA(15)), 0);
        QVERIFY(hal_host_halted());
        QCOMPARE(lamp(), (Lamp{0, 0, 0}));
    }

    void batteryAlternating()
    {
        for (int i = 0; i < 300; ++i) {
            // Each 2700 sets the count back. The 150 low readings would stay under 200 even if
            // added up, so it is the check of low_count that shows this.
            adc_samp_buf2[ZEL_ADC_BATTERY] = i % 2 ? 2700 : 2600;
            hal_host_run_ms(11);
        }
        QCOMPARE(hal_pin_output(HAL_PA(15)), 1);
        QVERIFY(korvanSysInfo.low_count <= 1);
    }

    void lampIndication()
    {
        rgb_col_look_set(1);
        hal_host_run_ms(10);
        zel_hci_led_info_proc();
        QCOMPARE(lamp(), (Lamp{0, 0, 255}));
        rgb_col_look_set(4);
        int lit = 0;
        // 22 steps are two full cycles of eleven, so exactly two are lit wherever in the cycle the
        // loop starts.
        for (int i = 0; i < 22; ++i) {
            hal_host_run_ms(6);
            zel_hci_led_info_proc();
            lit += lamp() == (Lamp{255, 0, 0});
        }
        QCOMPARE(lit, 2); // once in every eleven steps
    }

    void ledEvents()
    {
        korvan_led_status_set((1u << 2) | (1u << 0));
        korvan_led_evt_hdl();
        QCOMPARE(int(korvanSysMgr.active), 1);
        QCOMPARE(int(korvan_led_cmd[3]), 1); // LED 1
        QCOMPARE(int(korvanSysInfo.events), 0);
        korvan_led_cmd_proc();
        QCOMPARE(int(korvan_led_on_time[0]), 250);
        // With the call above this makes 250 passes, the whole on-time, after which the command
        // reads 255.
        for (int i = 0; i < 249; ++i)
            korvan_led_cmd_proc();
        QCOMPARE(int(korvan_led_cmd[3]), 255);
        korvan_led_status_set(1u << 4);
        korvan_led_evt_hdl();
        QCOMPARE(int(korvan_led_cmd[3]), 0);
        QCOMPARE(int(korvan_led_cmd[2]), 0);
    }

    void powerKey_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("events");
        // The hold time is counted in passes of the loop below. 50 is too short to count, 500 is a
        // short press, 2000 falls between the two kinds and gives no event, and 3000 sets bits 2
        // and 3.
        QTest::newRow("bounce") << 50 << 0;
        QTest::newRow("short") << 500 << 0x02;
        QTest::newRow("between") << 2000 << 0;
        QTest::newRow("long") << 3000 << 0x0C;
    }
    void powerKey()
    {
        QFETCH(int, held);
        QFETCH(int, events);
        // This word is not among the records startBoard clears itself, so each row starts it from
        // 0.
        z_pwr_key_event_status = 0;
        for (int i = 0; i < held; ++i) {
            korvan_power_key_count(1);
            korvan_power_key_proc();
        }
        // One pass with level 0 is the release; the events are compared only after it.
        korvan_power_key_count(0);
        korvan_power_key_proc();
        QCOMPARE(int(z_pwr_key_event_status), events);
        korvan_power_key_evt_hdl();
        // Only bit 3 (0x08), set by the long press, starts the power-off countdown, which stands
        // at 299 after this one call.
        QCOMPARE(int(z_pwr_off_countdown), events & 0x08 ? 299 : 0);
        // Stops the countdown so that it does not run on into the next row.
        z_pwr_off_countdown = 0;
    }
};

QTEST_GUILESS_MAIN(TestZelRuntime)
#include "tst_zel_runtime.moc"
