// The zelrig sample image's variant of the runtime: its dispatcher (start-up beep, key-0
// reset, idle power-off), the single repeated encoder frame, the API subset and the
// sample program.
#include "zel_board.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

extern "C" {
#include "firmware/include/korvanite.h"
#include "firmware/volturn/eye.h"
#include "firmware/zelrig/zel_hci.h"
void user_main(void);
}

namespace {
// Blocks for up to 30 seconds and returns standard output alone; the exit code and the error text
// are dropped.
QString runTool(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

// Checks the parts where this variant differs, on two kinds of subject. imageLayout reads the
// linked ARM files with the binutils tools and never looks at the simulated board. The other tests
// drive the board through the host back-end, and Qt Test calls init before each of them and before
// each data row, so every case begins just after start-up.
class TestZelExample : public QObject
{
    Q_OBJECT
private slots:
    void init() { zel::startBoard(); }

    // The images the ARM build links: vector table at the base, stack at the top of the
    // 48 KB of RAM, nothing undefined.
    void imageLayout_data()
    {
        QTest::addColumn<QString>("name");
        // The base has seven hex digits because objdump prints section addresses without the
        // leading zero; nm pads to eight, so its pattern puts the 0 back.
        QTest::addColumn<QString>("base");
        QTest::addColumn<QStringList>("symbols");
        QTest::newRow("zelrig_example") << "zelrig_example" << "8019000"
                                        << QStringList{"SysTick_Handler", "USART1_IRQHandler", "USART3_IRQHandler",
                                                       "UART4_IRQHandler", "UART5_IRQHandler", "EXTI2_IRQHandler",
                                                       "user_main", "zelrig_hal", "zel_hci_nrg_info_proc"};
        QTest::newRow("board_led_test") << "board_led_test" << "8000000" << QStringList{"led_task", "SysTick_Handler"};
    }
    void imageLayout()
    {
        QFETCH(QString, name);
        QFETCH(QString, base);
        QFETCH(QStringList, symbols);
        const QString elf = QStringLiteral(KV_FIRMWARE_ARM_DIR "/%1.elf").arg(name);
        if (!QFile::exists(elf))
            QSKIP("the ARM images were not built (arm-none-eabi-gcc missing)");
        const QString table = runTool("arm-none-eabi-objdump", {"-s", "-j", ".isr_vector", elf});
        // The first vector word is the initial stack pointer. 48 KB above 0x20000000 is
        // 0x2000C000, which a little-endian dump shows as 00c00020.
        QVERIFY2(table.contains(QRegularExpression(QStringLiteral("\\n %1 00c00020 ").arg(base))), qPrintable(table.left(400)));
        const QString defined = runTool("arm-none-eabi-nm", {elf});
        QVERIFY(defined.contains(QRegularExpression(QStringLiteral("0%1 [RrDdTt] kv_vectors").arg(base))));
        // Capital T is a global symbol in a code section, so a handler left as a weak definition
        // (W) does not match.
        for (const QString &s : symbols)
            QVERIFY2(defined.contains(QRegularExpression(QStringLiteral(" T %1\\n").arg(s))), qPrintable(s));
        QCOMPARE(runTool("arm-none-eabi-nm", {"-u", elf}).trimmed(), QString());
        QVERIFY(QFile::exists(QStringLiteral(KV_FIRMWARE_ARM_DIR "/%1.bin").arg(name)));
    }

    void reducedBringUp()
    {
        QVERIFY(!hal_host_cycle_counter_on());
        QCOMPARE(hal_host_pwm(HAL_TIM8, 1), uint16_t(0)); // the start colour (off) over the 100
        QCOMPARE(hal_host_irq_preempt(HAL_IRQ_USART3), 3u);
    }

    void startUpBeep()
    {
        // The beep sounds at 12 ms and must be over by 243 ms (12 + 11 * 21).
        hal_host_run_ms(12);
        QCOMPARE(hal_host_pwm(HAL_TIM5, 1), uint16_t(4000));
        hal_host_run_ms(11 * 21);
        QCOMPARE(hal_host_pwm(HAL_TIM5, 1), uint16_t(0));
    }

    void keyZeroResets()
    {
        // Level 0 is a pressed key. Holding it requests nothing; the reset comes with the release.
        hal_host_set_input(HAL_PC(13), 0);
        hal_host_run_ms(30);
        QCOMPARE(hal_host_reset_requests(), 0u);
        hal_host_set_input(HAL_PC(13), 1);
        hal_host_run_ms(30);
        QCOMPARE(hal_host_reset_requests(), 1u);
    }

    void idlePowerOff()
    {
        hal_host_run_ms(2000);
        zel_hci_nrg_active();
        // 1199 steps of 1001 ms are 1,200,199 ms, about twenty minutes, and the power pin is still
        // high; it must drop within the next two steps.
        hal_host_run_ms(1001 * 1199);
        QCOMPARE(hal_pin_output(HAL_PA(15)), 1);
        hal_host_run_ms(1001 * 2);
        QCOMPARE(hal_pin_output(HAL_PA(15)), 0);
        QVERIFY(hal_host_halted());
    }

    void encoderFrameRepeated()
    {
        set_encoder_motor(1, 2, 150); // not clamped, still negated
        // 150 negated is 0xFF6A, sent low byte first as 6A FF.
        const QByteArray frame = zel::bytes({0x7A, 0x71, 0x0A, 1, 2, 0, 0x6A, 0xFF, 0xFF, 0xFF});
        QCOMPARE(zel::sent(HAL_UART5), frame.repeated(10));
    }

    void sampleProgram()
    {
        user_main();
        // The integer division gives 4048.
        QCOMPARE(hal_host_timer_reload(HAL_TIM5), uint16_t(1000000 / 247)); // no added 100
        QCOMPARE(int(DisplayId), 4);
        QCOMPARE(int(LeftPort), 0);
        QCOMPARE(int(RightPort), 1);
    }
};

QTEST_GUILESS_MAIN(TestZelExample)
#include "tst_zel_example.moc"
