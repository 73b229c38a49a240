// Start-up of the Volturn image: the built image's layout, the tasks and tick that main
// sets up, the delay, the board bring-up and its software I2C driver.
#include "fw_board.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

extern "C" {
#include "firmware/colink/co_cpu.h"
#include "firmware/volturn/lcd.h"
}

namespace {
// Runs a tool to completion, waiting at most 30 s, and returns its standard output as text.
// Standard error and the exit code are not passed on, and a tool that cannot be started gives an
// empty string.
QString runTool(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// KV_FIRMWARE_ARM_DIR has to be a string literal, because it is joined to "/%1.elf" at compile
// time; the sample's name then fills %1.
QString image(const char *name) { return QStringLiteral(KV_FIRMWARE_ARM_DIR "/%1.elf").arg(name); }

// The bytes are copied out of the host's log, so the result stays valid when the log is cleared or
// grows later.
QByteArray spi1Sent()
{
    const uint8_t *p = nullptr;
    size_t n = hal_host_spi1_tx(&p);
    return QByteArray(reinterpret_cast<const char *>(p), int(n));
}

// A co-processor reply carrying the data of an I2C read on a channel.
QByteArray coReadReply(int channel, const QByteArray &data)
{
    // The packet starts at its full length filled with zeros, so the bytes behind the data are
    // defined and a reply with no data is still a whole packet.
    QByteArray r(CO_PACK, '\0');
    r[0] = char(CO_HEADER0);
    r[1] = char(CO_HEADER1);
    r[2] = char(CO_REQ_I2C_READ);
    r[3] = char(channel);
    r[4] = char(data.size());
    // Overwrites as many bytes as it inserts, so the length stays CO_PACK while the data fits
    // behind the five leading bytes. Longer data would make the array grow, which the cut in the
    // return undoes.
    r.replace(5, data.size(), data);
    return r.left(CO_PACK);
}

// The LCD cell of text line `line` at column x as 6 bytes.
QByteArray lcdCell(int line, int x)
{
    QByteArray cell;
    // The text line goes through the driver's own ComTable before the simulated LCD is asked, as
    // the test has to look where the driver draws. The remainder keeps the index in 0 to 7.
    for (int i = 0; i < 6; ++i)
        cell.append(char(hal_host_lcd_column(ComTable[line % 8], unsigned(x + i))));
    return cell;
}

// The font table begins at the space, 0x20, with 6 bytes per character: '7' is 0x37 and so entry
// 23. A character below 0x20 would index in front of the table.
QByteArray glyph(char c) { return QByteArray(reinterpret_cast<const char *>(ASCII86[c - 0x20]), 6); }
} // namespace

// The firmware's C code is linked into this program and runs against a simulated board, whose
// state the hal_host_ functions set and read. imageLayout is the exception: it inspects the
// cross-built ELF files with the ARM binutils.
class TestFwStartup : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so a row does
    // not build on what the row before it did to the board.
    void init() { fw::startBoard(); }

    void imageLayout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("volturn_example_789") << "volturn_example_789";
        QTest::newRow("volturn_example_basic") << "volturn_example_basic";
    }
    void imageLayout()
    {
        QFETCH(QString, name);
        const QString elf = image(name.toUtf8().constData());
        if (!QFile::exists(elf))
            QSKIP("the ARM images were not built (arm-none-eabi-gcc missing)");
        // objdump prints the section's bytes in memory order, in groups of four. The group
        // 00000120 is therefore the little-endian word 0x20010000, which lies 64 KB above the
        // start of RAM at 0x20000000.
        const QString objdump = runTool("arm-none-eabi-objdump", {"-s", "-j", ".isr_vector", elf});
        // the table starts at the application base with the top of RAM as stack pointer
        QVERIFY2(objdump.contains(QRegularExpression("\\n 8050000 00000120 ")), qPrintable(objdump.left(400)));
        const QString symbols = runTool("arm-none-eabi-nm", {elf});
        // The letter is nm's symbol class. The table may sit in read-only data, data or text, and
        // be global or local; what is fixed is its address.
        QVERIFY(symbols.contains(QRegularExpression("08050000 [RrDdTt] kv_vectors")));
        // A capital T means a strong global function. A handler that is still a weak default would
        // be listed as W and fail here, and the newline in the pattern keeps a longer name from
        // matching.
        for (const char *s : {"Reset_Handler", "SysTick_Handler", "PendSV_Handler", "TIM6_IRQHandler",
                              "USART2_IRQHandler", "UART5_IRQHandler", "user_main", "servo_task"})
            QVERIFY2(symbols.contains(QRegularExpression(QStringLiteral(" T %1\\n").arg(s))), s);
        // With -u nm lists just the undefined symbols, so any output means that something in the
        // image was left unresolved.
        const QString undefined = runTool("arm-none-eabi-nm", {"-u", elf});
        QVERIFY2(undefined.trimmed().isEmpty(), qPrintable(undefined));
        // the sample with an empty user_main carries no user API
        const bool hasApi = symbols.contains(QRegularExpression(" T show\\n"));
        // Comparing the two booleans checks both directions: show has to be linked into the 789
        // sample and has to be absent from the basic one.
        QCOMPARE(hasApi, name == QLatin1String("volturn_example_789"));
    }

    void tasksOfTheImage_data()
    {
        // The index serves twice: it asks the RTOS layer for a task, and it selects the global
        // handle that has to hold that same task.
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("priority");
        QTest::newRow("servo") << 0 << QByteArray("servo_task") << 3;
        QTest::newRow("screen") << 1 << QByteArray("Screen_task") << 2;
        QTest::newRow("user") << 2 << QByteArray("display_task") << 2;
    }
    void tasksOfTheImage()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, name);
        QFETCH(int, priority);
        TaskHandle_t task = kv_rtos_task(unsigned(index));
        QCOMPARE(QByteArray(pcTaskGetName(task)), name);
        QCOMPARE(int(uxTaskPriorityGet(task)), priority);
        QCOMPARE(int(kv_task_stack_words(task)), 256);
        QCOMPARE(xTaskGetSchedulerState(), taskSCHEDULER_RUNNING);
        // The order has to follow the index column: servo, screen, user.
        const TaskHandle_t handles[] = {tServoTask_Handler, tScreenTask_Handler, tUserTask0_Handler};
        QCOMPARE(handles[index], task);
    }

    void tickIsOneMillisecondAtLowestPriority()
    {
        // SysTick counts from the reload value down to 0, so a period is 71999 + 1 = 72000 clocks,
        // which is 1 ms at 72 MHz.
        QCOMPARE(hal_host_systick_reload(), 71999u);
        // With four priority bits, kept in the upper half of the byte, 0xF0 is level 15, the least
        // urgent one.
        QCOMPARE(int(hal_host_systick_priority()), 0xF0);
        QVERIFY(hal_host_irqs_enabled());
        // The RTOS tick count and the firmware's own millisecond counter are compared as
        // differences, so the time already spent in start-up does not matter. Both have to advance
        // by one per simulated millisecond.
        const TickType_t before = xTaskGetTickCount();
        const uint32_t ms = SystemTimeCnt;
        hal_host_run_ms(25);
        QCOMPARE(xTaskGetTickCount() - before, TickType_t(25));
        QCOMPARE(SystemTimeCnt - ms, 25u);
    }

    void waitSleepsTicks_data()
    {
        // Seconds become whole ticks by multiplying by 1000 and cutting off the fraction: 1.2345 s
        // gives 1234 and 0.0009 s gives 0. A negative time gives 0 too and must not wrap round to
        // a huge unsigned delay.
        QTest::addColumn<float>("seconds");
        QTest::addColumn<int>("ticks");
        QTest::newRow("half a second") << 0.5f << 500;
        QTest::newRow("zero") << 0.0f << 0;
        QTest::newRow("below a tick") << 0.0009f << 0;
        QTest::newRow("negative") << -2.0f << 0;
        QTest::newRow("truncated") << 1.2345f << 1234;
    }
    void waitSleepsTicks()
    {
        QFETCH(float, seconds);
        QFETCH(int, ticks);
        // Two things are checked: the number of ticks handed to the RTOS delay, and the time that
        // really went by on the simulated clock.
        const uint32_t before = SystemTimeCnt;
        wait(seconds);
        QCOMPARE(int(kv_rtos_host_last_delay()), ticks);
        QCOMPARE(int(SystemTimeCnt - before), ticks);
    }

    void userTaskRunsTheSampleProgram()
    {
        // The task function is called directly and comes back to the test, so the screen and the
        // last delay can be examined afterwards.
        host_task0(nullptr);
        // "789" at the top left of the cleared screen
        QCOMPARE(lcdCell(0, 0), glyph('7'));
        // Characters are 6 columns wide, so the second and third start at x = 6 and x = 12.
        QCOMPARE(lcdCell(0, 6), glyph('8'));
        QCOMPARE(lcdCell(0, 12), glyph('9'));
        QCOMPARE(lcdCell(1, 0), QByteArray(6, '\0'));
        // and the task then sleeps 10 ms at a time
        QCOMPARE(int(kv_rtos_host_last_delay()), 10);
    }

    void servoTaskScansTheBusFirst()
    {
        // Emptied first so that the byte count below covers the task's own traffic alone.
        hal_host_uart_clear_tx(HAL_UART4);
        servo_task(nullptr);
        // two pings for each of the ids 1 to 20, none answered; no motion requested
        const QByteArray sent = fw::uartSent(HAL_UART4);
        // A ping is 6 bytes long: 20 ids with 2 pings each make 240 bytes.
        QCOMPARE(sent.size(), 20 * 2 * 6);
        // The last byte is the inverted sum of the bytes after the two 0xFF: 0x01 + 0x02 + 0x01 =
        // 0x04 gives 0xFB. For id 20 it is 0x14 + 0x02 + 0x01 = 0x17, which gives 0xE8.
        QCOMPARE(sent.left(6), fw::bytes({0xFF, 0xFF, 0x01, 0x02, 0x01, 0xFB}));
        QCOMPARE(sent.right(6), fw::bytes({0xFF, 0xFF, 0x14, 0x02, 0x01, 0xE8}));
        QCOMPARE(int(kv_rtos_host_last_delay()), 10);
    }

    void bringUpStates_data()
    {
        QTest::addColumn<int>("pin");
        QTest::addColumn<int>("level");
        QTest::newRow("power hold on") << int(BSP_POWER_HOLD) << 1;
        QTest::newRow("backlight on") << int(BSP_LCD_BACKLIGHT) << 1;
        QTest::newRow("speaker off") << int(BSP_SPEAKER) << 0;
        QTest::newRow("RS485 receiving") << int(BSP_RS485_DIR) << 0;
        QTest::newRow("flash deselected") << int(BSP_FLASH_CS) << 1;
    }
    void bringUpStates()
    {
        QFETCH(int, pin);
        QFETCH(int, level);
        // Level and mode are checked together, since the right level in the output register does
        // not drive the pin unless the pin is a push-pull output.
        QCOMPARE(hal_pin_output(hal_pin(pin)), level);
        QCOMPARE(hal_host_pin_mode(hal_pin(pin)), HAL_PIN_OUT_PP);
    }

    void serialLinksAndInterrupts()
    {
        QCOMPARE(hal_host_uart_baud(HAL_UART4), 500000u);
        QCOMPARE(hal_host_uart_baud(HAL_USART2), 115200u);
        QCOMPARE(hal_host_uart_baud(HAL_UART5), 115200u);
        // UART4 carries the servo bus and has no receive interrupt, unlike the other two ports,
        // whose handlers imageLayout looks for in the image.
        QVERIFY(!hal_host_uart_rx_irq(HAL_UART4));
        QVERIFY(hal_host_irq_enabled(HAL_IRQ_USART2));
        QCOMPARE(hal_host_irq_preempt(HAL_IRQ_UART5), 3u);
        QCOMPARE(hal_host_irq_sub(HAL_IRQ_UART5), 3u);
        QVERIFY(hal_host_irq_enabled(HAL_IRQ_TIM6));
        // the USB interrupt has no handler in the image: it gets its priority, never enabled
        QVERIFY(hal_host_irq_configured(HAL_IRQ_USB_LP));
        QCOMPARE(hal_host_irq_preempt(HAL_IRQ_USB_LP), 1u);
        QVERIFY(!hal_host_irq_enabled(HAL_IRQ_USB_LP));
        QVERIFY(hal_host_usb_clock());
    }

    void i2cLengthZeroTouchesNoPin()
    {
        // The count of pin writes is the strictest measure here: even a start condition followed
        // by a stop would change it.
        const uint32_t writes = hal_host_pin_write_count();
        const uint8_t data[1] = {1};
        QCOMPARE(int(i2c_write(5, 0x52, 0, 0, 0, data)), 0);
        uint8_t buffer[1];
        QCOMPARE(int(i2c_read(5, 0x52, 0, 0, 0, buffer)), 0);
        // Entries run from 0 to 9, so 10 is the first one outside. It is refused with 0, like a
        // length of zero.
        QCOMPARE(int(i2c_write(10, 0x52, 0, 0, 1, data)), 0); // no such entry
        QCOMPARE(hal_host_pin_write_count(), writes);
        QCOMPARE(hal_host_i2c_count(), size_t(0));
    }

    void i2cMissingDeviceEndsAfterOneAttempt()
    {
        const uint8_t data[2] = {1, 2};
        QCOMPARE(int(i2c_write(5, 0x33, 0, 7, 2, data)), 0);
        // A single recorded transfer shows that the driver does not retry after a missing
        // acknowledge.
        QCOMPARE(hal_host_i2c_count(), size_t(1));
        const hal_host_i2c_transfer *t = hal_host_i2c_get(0);
        QCOMPARE(int(t->address), 0x33);
        QVERIFY(!t->acked);
        // No data byte may follow an address that was not acknowledged, but the stop condition is
        // still needed to release the bus.
        QCOMPARE(int(t->written), 0);
        QVERIFY(t->stopped);
    }

    void i2cRegisterWidths_data()
    {
        QTest::addColumn<int>("wide");
        QTest::addColumn<QByteArray>("written");
        // The same register number, 0x1234, is used in both rows: the narrow form sends its low
        // byte 0x34 alone, the wide form sends 0x12 and then 0x34.
        QTest::newRow("8-bit register") << 0 << fw::bytes({0x34, 0xAA});
        QTest::newRow("16-bit register, high byte first") << 1 << fw::bytes({0x12, 0x34, 0xAA});
    }
    void i2cRegisterWidths()
    {
        QFETCH(int, wide);
        QFETCH(QByteArray, written);
        // Puts a device at address 0x40 that acknowledges but has no bytes to read; without it the
        // write would end at the address.
        hal_host_i2c_device(0x40, nullptr, 0);
        const uint8_t data[1] = {0xAA};
        QCOMPARE(int(i2c_write(9, 0x40, uint8_t(wide), 0x1234, 1, data)), 1);
        const hal_host_i2c_transfer *t = hal_host_i2c_get(0);
        QCOMPARE(hal_host_i2c_count(), size_t(1));
        QCOMPARE(t->bus, 3); // entry 9 is the fourth local bus
        QVERIFY(t->acked);
        QCOMPARE(fw::i2cWritten(t), written);
    }

    // Each entry's transfer goes over its kind of bus: a co-processor entry as one request
    // packet naming the co-processor's channel with no local bus moving, a local entry on
    // its pins with nothing sent to the co-processor.
    void i2cWriteGoesOverTheEntrysBus_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("channel"); // 0: a local bus
        QTest::newRow("first entry, co-processor channel 5") << 0 << 5;
        QTest::newRow("entry 8, co-processor channel 1") << 8 << 1;
        QTest::newRow("entry 5, local bus") << 5 << 0;
        QTest::newRow("last entry, local bus") << 9 << 0;
    }
    void i2cWriteGoesOverTheEntrysBus()
    {
        QFETCH(int, entry);
        QFETCH(int, channel);
        hal_host_i2c_device(0x40, nullptr, 0);
        // Clears what was sent earlier, so that an empty log means this write did not go to the
        // co-processor.
        hal_host_spi1_clear();
        const uint8_t data[2] = {0xA1, 0xA2};
        QCOMPARE(int(i2c_write(uint8_t(entry), 0x40, 0, 0x07, 2, data)), 1);
        const QByteArray sent = spi1Sent();
        if (channel) {
            QCOMPARE(sent.size(), CO_PACK);
            // After the two header bytes and the request come channel, device address, register
            // width flag, register, byte count and then the data. The rest of the packet is not
            // compared.
            QCOMPARE(sent.left(10), fw::bytes({CO_HEADER0, CO_HEADER1, CO_REQ_I2C_WRITE, channel, 0x40, 0, 0x07, 2, 0xA1, 0xA2}));
            QCOMPARE(hal_host_i2c_count(), size_t(0));
        } else {
            QVERIFY(sent.isEmpty());
            QCOMPARE(hal_host_i2c_count(), size_t(1));
            QCOMPARE(fw::i2cWritten(hal_host_i2c_get(0)), fw::bytes({0x07, 0xA1, 0xA2}));
        }
    }

    // A read on a co-processor entry asks the co-processor and hands back what its reply
    // carried (a reply answers the exchange before it, so the second read sees the data).
    void i2cReadOverTheCoprocessor()
    {
        hal_host_spi1_clear();
        uint8_t buffer[2] = {0, 0};
        // The first exchange gets a reply without data, standing for an answer to something
        // earlier; the data is queued for the second read.
        hal_host_spi1_answer(reinterpret_cast<const uint8_t *>(coReadReply(6, {}).constData()), CO_PACK);
        QCOMPARE(int(i2c_read(1, 0x55, 0, 0x03, 2, buffer)), 1);
        const QByteArray reply = coReadReply(6, fw::bytes({0x34, 0x12}));
        hal_host_spi1_answer(reinterpret_cast<const uint8_t *>(reply.constData()), CO_PACK);
        QCOMPARE(int(i2c_read(1, 0x55, 0, 0x03, 2, buffer)), 1);
        QCOMPARE(fw::bytes({buffer[0], buffer[1]}), fw::bytes({0x34, 0x12}));
        const QByteArray sent = spi1Sent();
        // Each read costs one whole packet, so two reads send two, and the check below looks at
        // the first of them.
        QCOMPARE(sent.size(), 2 * CO_PACK);
        QCOMPARE(sent.left(8), fw::bytes({CO_HEADER0, CO_HEADER1, CO_REQ_I2C_READ, 6, 0x55, 0, 0x03, 2}));
        QCOMPARE(hal_host_i2c_count(), size_t(0));
    }

    void i2cReadsRegisterBytes()
    {
        const uint8_t answer[3] = {0x11, 0x22, 0x33};
        hal_host_i2c_device(0x55, answer, 3);
        uint8_t buffer[3] = {};
        QCOMPARE(int(i2c_read(6, 0x55, 0, 0x05, 3, buffer)), 1);
        QCOMPARE(fw::bytes({buffer[0], buffer[1], buffer[2]}), fw::bytes({0x11, 0x22, 0x33}));
        // One record holds both the register byte and the read flag, so selecting the register and
        // reading from it count as a single transfer.
        const hal_host_i2c_transfer *t = hal_host_i2c_get(0);
        QVERIFY(t->read);
        QCOMPARE(fw::i2cWritten(t), fw::bytes({0x05}));
    }
};

// Supplies a main without a GUI application, so no display is needed. The moc file has to be
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestFwStartup)
#include "tst_fw_startup.moc"
