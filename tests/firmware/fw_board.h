// Start-up of the board library under the host back-end, as the image's main does it.
#pragma once

#include <QByteArray>
#include <QList>
#include <initializer_list>

extern "C" {
#include "firmware/platform/hal_host.h"
#include "firmware/rtos/kv_rtos.h"
#include "firmware/volturn/bsp.h"
#include "firmware/volturn/control.h"
#include "firmware/volturn/volturn_main.h"
}

namespace fw {

constexpr uint16_t kHealthyBattery = 3000;

// Power-on, healthy battery, keys released, then the image's start-up steps. The four
// local I2C buses are watched.
inline void startBoard()
{
    hal_host_reset();
    kv_rtos_host_reset();
    for (auto &slot : hwAdcBuffer)
        slot = 0;
    hwAdcBuffer[12] = kHealthyBattery;
    // power-on values of the housekeeping counters (the process keeps them between cases)
    SystemTimeCnt = 0;
    battlowtime = 0;
    batt = 0;
    v_hwBattRefreshTimer = 0;
    nobuttontime = 0;
    PowerOffCnt = 0;
    v_hwServoRxTimeout = 0;
    v_hwPlayPageInterval = 0;
    hal_host_set_input(BSP_KEY_ENTER, 1); // ENTER is pressed when low
    for (uint8_t entry = 0; entry < I2C_CHANNEL_COUNT; ++entry) {
        if (i2c_coprocessor_channel(entry))
            continue;
        const i2c_resource_t &r = tI2cResource[entry];
        hal_host_i2c_watch(HAL_PIN(r.sda_port, r.sda_pin), HAL_PIN(r.scl_port, r.scl_pin));
    }
    volturn_main();
    hal_host_i2c_clear(); // the bring-up idles the buses
}

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

inline QByteArray uartSent(hal_uart uart)
{
    const uint8_t *data = nullptr;
    size_t n = hal_host_uart_tx(uart, &data);
    return QByteArray(reinterpret_cast<const char *>(data), int(n));
}

inline void queueReply(hal_uart uart, const QByteArray &reply)
{
    hal_host_uart_queue_reply(uart, reinterpret_cast<const uint8_t *>(reply.constData()), size_t(reply.size()));
}

inline void feed(hal_uart uart, const QByteArray &data, bool idle = true)
{
    hal_host_uart_feed_irq(uart, reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()), idle);
}

// Written bytes of an I2C transfer (register first).
inline QByteArray i2cWritten(const hal_host_i2c_transfer *t)
{
    return QByteArray(reinterpret_cast<const char *>(t->data), int(t->written));
}

inline QList<QByteArray> spiTransactions()
{
    QList<QByteArray> out;
    for (size_t i = 0; i < hal_host_spi_count(); ++i) {
        const uint8_t *data = nullptr;
        size_t n = hal_host_spi_transaction(i, &data);
        out << QByteArray(reinterpret_cast<const char *>(data), int(n < size_t(HAL_HOST_SPI_KEEP) ? n : size_t(HAL_HOST_SPI_KEEP)));
    }
    return out;
}

} // namespace fw
