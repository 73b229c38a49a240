// Start-up of the zelrig runtime under the host back-end, as its program's main does it,
// and a smart servo that answers on the RS485 bus.
#pragma once

#include <QByteArray>
#include <initializer_list>

extern "C" {
#include "firmware/platform/hal_host.h"
#include "firmware/rtos/kv_rtos.h"
#include "firmware/zelrig/korvan_bsp.h"
#include "firmware/zelrig/korvan_gcc.h"
#include "firmware/zelrig/korvan_sensor.h"
#include "firmware/zelrig/korvan_zelrig.h"
#include "firmware/zelrig/zelrig_board.h"
void UART4_IRQHandler(void);
}

namespace zel {

constexpr uint16_t kHealthyBattery = 3000;

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

inline QByteArray sent(hal_uart uart)
{
    const uint8_t *data = nullptr;
    size_t n = hal_host_uart_tx(uart, &data);
    return QByteArray(reinterpret_cast<const char *>(data), int(n));
}

inline void feed(hal_uart uart, const QByteArray &data, bool idle = false)
{
    hal_host_uart_feed_irq(uart, reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()), idle);
}

// The servo bus: a queued reply reaches the raw store through the receive interrupt once
// the board has sent and switched its receiver on.
inline void servoBusHook(void *)
{
    if (!hal_host_uart_rx_irq(HAL_UART4))
        return;
    while (hal_uart_rx_ready(HAL_UART4))
        UART4_IRQHandler();
}

inline void queueServoReply(const QByteArray &reply)
{
    hal_host_uart_queue_reply(HAL_UART4, reinterpret_cast<const uint8_t *>(reply.constData()), size_t(reply.size()));
}

// Power-on: healthy battery, keys released, the runtime's records cleared, then the
// program's start-up (bring-up, tasks, scheduler).
inline void startBoard()
{
    hal_host_reset();
    kv_rtos_host_reset();
    zel_tick_1ms = 0;
    korvanSysInfo = korvan_sys_info_t{};
    korvanSysMgr = korvan_sys_mgr_t{};
    hal_host_set_input(HAL_PC(13), 1);
    hal_host_set_input(HAL_PC(14), 1);
    hal_host_set_input(HAL_PC(15), 1);
    hw_uart_3_info_init();
    gry_5 = gry_5_t{};
    bt_remo = bt_remo_t{};
    bt_remo_ext = bt_remo_ext_t{};
    zelrig_main();
    for (auto &v : adc_samp_buf2)
        v = 0;
    adc_samp_buf2[ZEL_ADC_BATTERY] = kHealthyBattery;
    hal_host_set_tick_hook(servoBusHook, nullptr);
    for (int u = 0; u < HAL_UART_COUNT; ++u)
        hal_host_uart_clear_tx(hal_uart(u));
}

} // namespace zel
