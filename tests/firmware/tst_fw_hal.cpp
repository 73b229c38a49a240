// The host back-end of the HAL and the kernel's host port: the peers the board code is
// tested against behave like the parts they stand for.
#include <QTest>

extern "C" {
#include "firmware/platform/hal_host.h"
#include "firmware/rtos/kv_rtos.h"
}

namespace {
// Sends one command to the simulated SPI flash. PB12 is its chip select, so the low and the high
// write around the bytes make them one transaction; reply must have room for replyCount bytes.
void spiCommand(std::initializer_list<uint8_t> bytes, uint8_t *reply = nullptr, size_t replyCount = 0)
{
    hal_pin_write(HAL_PB(12), 0);
    for (uint8_t b : bytes)
        hal_spi2_exchange(b);
    // The flash answers only while it is clocked, so each reply byte costs one filler byte sent.
    for (size_t i = 0; i < replyCount; ++i)
        reply[i] = hal_spi2_exchange(0xA5);
    hal_pin_write(HAL_PB(12), 1);
}

int ticks;
void countTick(void *) { ++ticks; }
} // namespace

class TestFwHal : public QObject
{
    Q_OBJECT
private slots:
    // The host back-ends keep their state in globals, so each case starts by resetting both.
    void init()
    {
        hal_host_reset();
        kv_rtos_host_reset();
    }

    void spiFlashProgramsWithinItsPageAndErasesSectors()
    {
        hal_pin_write(HAL_PB(12), 1);
        // Opcode 0x02 programs from address 0x0001FE, sent high byte first. Two bytes fill 0x1FE
        // and 0x1FF, the end of the 256-byte page, and the third has to go to 0x100, not 0x200.
        spiCommand({0x02, 0x00, 0x01, 0xFE, 0x11, 0x22, 0x33});
        uint8_t *flash = hal_host_spi_flash();
        QCOMPARE(int(flash[0x1FE]), 0x11);
        QCOMPARE(int(flash[0x1FF]), 0x22);
        QCOMPARE(int(flash[0x100]), 0x33); // wrapped to the start of its page
        QCOMPARE(int(flash[0x200]), 0xFF);
        uint8_t read[3] = {};
        spiCommand({0x03, 0x00, 0x01, 0xFE}, read, 2);
        QCOMPARE(int(read[0]), 0x11);
        QCOMPARE(int(read[1]), 0x22);
        // The erase address need not be aligned: 0x000123 lies in the same sector as 0x1FE, so
        // that byte reads 0xFF again.
        spiCommand({0x20, 0x00, 0x01, 0x23});
        QCOMPARE(int(flash[0x1FE]), 0xFF);
        // Program, read and erase make three transactions; the first held four command bytes and
        // three data bytes.
        QCOMPARE(hal_host_spi_count(), size_t(3));
        const uint8_t *bytes = nullptr;
        QCOMPARE(hal_host_spi_transaction(0, &bytes), size_t(7));
        QCOMPARE(int(bytes[0]), 0x02);
    }

    void uartRepliesArriveAfterTheBoardSent()
    {
        const uint8_t answer[] = {0xFF, 0xFF, 0x01};
        // A queued reply stays invisible until the board transmits, as a real peer answers only
        // after a request.
        hal_host_uart_queue_reply(HAL_UART4, answer, sizeof answer);
        QVERIFY(!hal_uart_rx_ready(HAL_UART4));
        hal_uart_send(HAL_UART4, 0x42);
        QVERIFY(hal_uart_rx_ready(HAL_UART4));
        QCOMPARE(int(hal_uart_read(HAL_UART4)), 0xFF);
        QCOMPARE(int(hal_uart_read(HAL_UART4)), 0xFF);
        QCOMPARE(int(hal_uart_read(HAL_UART4)), 0x01);
        QVERIFY(!hal_uart_rx_ready(HAL_UART4));
        const uint8_t *sent = nullptr;
        QCOMPARE(hal_host_uart_tx(HAL_UART4, &sent), size_t(1));
        QCOMPARE(int(sent[0]), 0x42);
    }

    void internalFlashNeedsUnlockAndErase()
    {
        hal_flash_program_halfword(0x0804FC00u, 0x1234);
        QCOMPARE(int(hal_flash_read_halfword(0x0804FC00u)), 0xFFFF); // locked
        hal_flash_unlock();
        hal_flash_program_halfword(0x0804FC00u, 0x1234);
        QCOMPARE(int(hal_flash_read_halfword(0x0804FC00u)), 0x1234);
        hal_flash_program_halfword(0x0804FC00u, 0x0000);
        QCOMPARE(int(hal_flash_read_halfword(0x0804FC00u)), 0x1234); // not erased: refused
        hal_flash_erase_page(0x0804FC00u);
        QCOMPARE(int(hal_flash_read_halfword(0x0804FC00u)), 0xFFFF);
    }

    void delaysLetSimulatedTimePass()
    {
        ticks = 0;
        hal_host_set_tick_hook(countTick, nullptr);
        // One tick is one millisecond here, so the hook count, the clock and the recorded delay
        // all read 25.
        vTaskDelay(25);
        QCOMPARE(ticks, 25);
        QCOMPARE(hal_host_now_ms(), 25u);
        QCOMPARE(kv_rtos_host_last_delay(), TickType_t(25));
        hal_busy_wait_step();
        QCOMPARE(ticks, 26);
        hal_host_set_tick_hook(nullptr, nullptr);
    }

    void tasksTakeTheirStacksFromTheHeap()
    {
        TaskHandle_t handle = nullptr;
        QCOMPARE(xTaskCreate(nullptr, "servo_task", 256, nullptr, 3, &handle), pdPASS);
        QCOMPARE(QByteArray(pcTaskGetName(handle)), QByteArray("servo_task"));
        // The stack depth is given in 4-byte words: 256 x 4 = 1024 bytes leave the heap.
        QCOMPARE(xPortGetFreeHeapSize(), configTOTAL_HEAP_SIZE - 1024);
        // 20 tasks of 1 KB cannot all fit into 20 KB with the table's 8 slots anyway
        int created = 1;
        while (xTaskCreate(nullptr, "t", 256, nullptr, 1, nullptr) == pdPASS)
            ++created;
        // The count starts at 1 for servo_task, so it ends at the size of the task table.
        QCOMPARE(created, configMAX_TASKS);
        QCOMPARE(xTaskGetSchedulerState(), taskSCHEDULER_NOT_STARTED);
    }
};

QTEST_GUILESS_MAIN(TestFwHal)
#include "tst_fw_hal.moc"
