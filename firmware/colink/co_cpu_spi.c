/* Co-processor bus: SPI1, chip select PE4, reset line PE0, trigger on EXTI line 2. */
#include "firmware/colink/co_cpu.h"

#include "firmware/platform/hal.h"

#define CO_CS HAL_PE(4)
#define CO_RESET HAL_PE(0)

/* The reset pin is made an output before co_reset_slav drives it. */
void co_cpu_bus_init(void)
{
    hal_spi1_init();
    hal_pin_config(CO_CS, HAL_PIN_OUT_PP, HAL_SPEED_50MHZ);
    hal_pin_write(CO_CS, 1);
    co_sw_irq_cfg();
    co_reset_io_init();
    co_reset_slav(100);
}

/* Chip select stays low after the transfer. */
uint8_t co_cpu_wr_b1(uint8_t byte)
{
    hal_pin_write(CO_CS, 0);
    return hal_spi1_exchange(byte);
}

/* Each byte sent brings one back. Without out, 0xFF is sent to clock the replies in; without in,
   the replies are dropped. */
int co_cpu_wr_bytes(const uint8_t *out, uint8_t *in, uint16_t n)
{
    if (!out && !in)
        return 0;
    for (uint16_t i = 0; i < n; ++i) {
        uint8_t b = co_cpu_wr_b1(out ? out[i] : 0xFF);
        if (in)
            in[i] = b;
    }
    return 1;
}

void co_sw_irq_cfg(void)
{
    hal_exti2_init();
    hal_irq_config(HAL_IRQ_EXTI2, 2, 2, 1);
}

void co_sw_irq_txrx_req(void) { hal_exti2_request(); }

void EXTI2_IRQHandler(void)
{
    if (hal_exti2_take_pending())
        co_cpu_trans_deal();
}

void co_reset_io_init(void) { hal_pin_config(CO_RESET, HAL_PIN_OUT_PP, HAL_SPEED_50MHZ); }

/* Holds the line low, then high, for n * 100 delay loops each: n = 100 gives 10000 and 10000. */
void co_reset_slav(uint32_t n)
{
    hal_pin_write(CO_RESET, 0);
    hal_delay_loops(n * 100u);
    hal_pin_write(CO_RESET, 1);
    hal_delay_loops(n * 100u);
}

uint8_t is_spi_recv_data(void)
{
    for (int i = 0; i < 10; ++i)
        if (co_cpu_wr_b1(0xFF) == 0xFB)
            return 0xFB;
    return 0;
}
