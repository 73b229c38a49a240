/* I2S output stream on SPI2: 16-bit Philips frames at 8000 samples per second. */
#include "firmware/colink/co_cpu.h"

#include "firmware/platform/hal.h"

static volatile uint16_t s_last_word;

void co_per_bus(void)
{
    hal_i2s2_init(8000);
    hal_irq_config(HAL_IRQ_SPI2, 0, 0, 1);
}

void SPI2_IRQHandler(void)
{
    if (hal_i2s2_rx_ready())
        s_last_word = hal_i2s2_read();
}

uint16_t co_per_last_word(void) { return s_last_word; }

void co_per_write_buf(const uint16_t *values, uint16_t n)
{
    for (uint16_t i = 0; values && i < n; ++i)
        hal_i2s2_write(values[i]);
}
