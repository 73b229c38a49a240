#ifndef KV_HAL_HOST_H
#define KV_HAL_HOST_H
/*
 * Host back-end of the HAL: what the board code did to the hardware, and the inputs the
 * tests give it. Simulated time advances only through hal_host_run_ms (and the busy-wait
 * step and RTOS delays that call it); each millisecond runs the SysTick handler once
 * SysTick is configured, TIM6's handler every 10 ms while it runs with its interrupt,
 * TIM7's handler at its update rate, and then the test's tick hook.
 */
#include <stddef.h>
#include <stdint.h>

#include "firmware/platform/hal.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Back to power-on state: pins low, flash erased, logs empty, time 0. */
void hal_host_reset(void);

/* ---- Time ---- */
uint32_t hal_host_now_ms(void);
void hal_host_run_ms(uint32_t ms);
void hal_host_set_tick_hook(void (*hook)(void *context), void *context);
/* Busy-wait steps taken so far (each one a simulated millisecond). */
uint32_t hal_host_busy_steps(void);

/* ---- Pins ---- */
void hal_host_set_input(hal_pin pin, int level);
hal_pin_mode hal_host_pin_mode(hal_pin pin);
int hal_host_pin_configured(hal_pin pin);
uint32_t hal_host_pin_write_count(void);
/* Whole-port writes since the reset (at most 64 kept): port and value of the n-th. */
size_t hal_host_port_writes(void);
uint16_t hal_host_port_write_value(size_t index, enum hal_port *port);

/* ---- Core ---- */
unsigned hal_host_reset_requests(void);
int hal_host_halted(void);
uint32_t hal_host_watchdog_reloads(void);
uint32_t hal_host_vector_table(void);
int hal_host_irqs_enabled(void); /* PRIMASK clear */
int hal_host_irq_enabled(hal_irq irq);
int hal_host_irq_configured(hal_irq irq);
unsigned hal_host_irq_preempt(hal_irq irq);
unsigned hal_host_irq_sub(hal_irq irq);
uint32_t hal_host_systick_reload(void);
uint8_t hal_host_systick_priority(void);

/* ---- Serial ports ---- */
uint32_t hal_host_uart_baud(hal_uart uart);
int hal_host_uart_rx_irq(hal_uart uart);
/* Bytes sent so far (at most 4096 are kept). */
size_t hal_host_uart_tx(hal_uart uart, const uint8_t **bytes);
void hal_host_uart_clear_tx(hal_uart uart);
/* Bytes that are waiting in the receiver at once. */
void hal_host_uart_push_rx(hal_uart uart, const uint8_t *bytes, size_t count);
/* An answer that arrives once the board has sent something after the previous answer;
 * an answer of 0 bytes stands for a send that gets none. */
void hal_host_uart_queue_reply(hal_uart uart, const uint8_t *bytes, size_t count);
/* Interrupt-driven receive: each byte runs the port's interrupt handler, then (with
 * idle) the line-idle event does. */
void hal_host_uart_feed_irq(hal_uart uart, const uint8_t *bytes, size_t count, int idle);

/* ---- SPI2 with an SPI NOR flash (4 MB) on chip select PB12 ---- */
enum { HAL_HOST_SPI_FLASH_SIZE = 4 * 1024 * 1024, HAL_HOST_SPI_KEEP = 300 };
uint8_t *hal_host_spi_flash(void);
unsigned hal_host_spi_divider_shift(void);
/* Transactions (chip select low to high) since the last clear: bytes the board sent,
 * the first HAL_HOST_SPI_KEEP of them kept. */
size_t hal_host_spi_count(void);
size_t hal_host_spi_transaction(size_t index, const uint8_t **bytes);
void hal_host_spi_clear(void);

/* ---- Software I2C buses watched on their pins ---- */
void hal_host_i2c_watch(hal_pin sda, hal_pin scl);
/* A device that acknowledges its 7-bit address and answers reads with these bytes. */
void hal_host_i2c_device(uint8_t address, const uint8_t *read_data, size_t count);
typedef struct {
    int bus;          /* index in the order of hal_host_i2c_watch */
    uint8_t address;  /* 7-bit */
    int read;         /* 1 when the last address byte had the read bit */
    int acked;        /* 1 when every address and written byte was acknowledged */
    size_t written;   /* bytes after the first address byte (register, data) */
    uint8_t data[64]; /* written bytes, then read bytes */
    size_t read_count;
    int stopped;
} hal_host_i2c_transfer;
size_t hal_host_i2c_count(void);
const hal_host_i2c_transfer *hal_host_i2c_get(size_t index);
/* Forgets the log and any transfer under way (the next start begins a new one). */
void hal_host_i2c_clear(void);

/* ---- SPI1 peer: the bytes the board sent, and scripted answers (0xFF when none) ---- */
size_t hal_host_spi1_tx(const uint8_t **bytes);
void hal_host_spi1_clear(void);
void hal_host_spi1_answer(const uint8_t *bytes, size_t count);
int hal_host_spi1_ready(void);

/* ---- EXTI line 2 and I2S ---- */
int hal_host_exti2_configured(void);
unsigned hal_host_exti2_requests(void);
size_t hal_host_i2s2_tx(const uint16_t **values);
uint32_t hal_host_i2s2_rate(void);

/* ---- Remaps, cycle counter ---- */
unsigned hal_host_remaps(void);
int hal_host_cycle_counter_on(void);
int hal_host_faults_masked(void);
unsigned hal_host_pwm_flags(hal_timer timer);
unsigned hal_host_pwm_channels(hal_timer timer);

/* ---- Internal flash (512 KB at 0x08000000, 2 KB pages) ---- */
int hal_host_flash_locked(void);
unsigned hal_host_flash_erases(void);
unsigned hal_host_flash_programs(void);
/* The page-erase states: a failing page ends its erase in an error state. */
void hal_host_flash_fail_page(uint32_t address);
/* Reads the flash image directly. */
uint16_t hal_host_flash_word(uint32_t address);
void hal_host_flash_poke(uint32_t address, uint16_t value);

/* ---- Timers ---- */
uint16_t hal_host_pwm(hal_timer timer, unsigned channel);
uint16_t hal_host_timer_reload(hal_timer timer);
uint16_t hal_host_timer_prescaler(hal_timer timer);
int hal_host_timer_running(hal_timer timer);

/* ---- Analog ---- */
volatile uint16_t *hal_host_adc1_buffer(void);
size_t hal_host_adc1_channels(const uint8_t **channels);
void hal_host_set_adc2(uint16_t value);
uint8_t hal_host_adc2_channel(void);

/* ---- Sound DMA: every start is logged and completes on the first poll ---- */
typedef struct {
    uint16_t count;
    int eight_bit;
    uint16_t samples[256]; /* the first samples handed over */
} hal_host_dma_run;
size_t hal_host_dma_count(void);
const hal_host_dma_run *hal_host_dma_get(size_t index);
void hal_host_dma_clear(void);
int hal_host_dac_on(void);

/* ---- LCD: a model of the 128 x 64 controller's memory ---- */
uint8_t hal_host_lcd_column(unsigned page, unsigned column);
size_t hal_host_lcd_commands(const uint8_t **commands);
void hal_host_lcd_clear_log(void);

/* ---- USB ---- */
int hal_host_usb_clock(void);
uint16_t hal_host_usb_cntr(void);
void hal_host_set_unique_id(uint32_t w0, uint32_t w1, uint32_t w2);

#ifdef __cplusplus
}
#endif

#endif /* KV_HAL_HOST_H */
