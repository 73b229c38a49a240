#ifndef KV_HAL_H
#define KV_HAL_H
/*
 * Hardware access of the controller runtime. The board library calls only these
 * functions; hal_target.c implements them with the STM32F103's registers, hal_host.c
 * records the traffic so the same board code runs under the PC's tests (see hal_host.h).
 */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Pins: port letter and pin number packed in one byte (HAL_PE(5) is PE5) ---- */
enum hal_port { HAL_PORT_A, HAL_PORT_B, HAL_PORT_C, HAL_PORT_D, HAL_PORT_E, HAL_PORT_COUNT };
typedef uint8_t hal_pin;
#define HAL_PIN(port, n) ((hal_pin)(((port) << 4) | ((n) & 15)))
#define HAL_PA(n) HAL_PIN(HAL_PORT_A, n)
#define HAL_PB(n) HAL_PIN(HAL_PORT_B, n)
#define HAL_PC(n) HAL_PIN(HAL_PORT_C, n)
#define HAL_PD(n) HAL_PIN(HAL_PORT_D, n)
#define HAL_PE(n) HAL_PIN(HAL_PORT_E, n)
#define HAL_PIN_PORT(p) ((p) >> 4)
#define HAL_PIN_NUMBER(p) ((p) & 15)

typedef enum {
    HAL_PIN_ANALOG,
    HAL_PIN_IN_FLOATING,
    HAL_PIN_IN_PULLDOWN,
    HAL_PIN_IN_PULLUP,
    HAL_PIN_OUT_PP,
    HAL_PIN_OUT_OD,
    HAL_PIN_AF_PP,
    HAL_PIN_AF_OD,
} hal_pin_mode;

typedef enum { HAL_SPEED_2MHZ = 2, HAL_SPEED_10MHZ = 1, HAL_SPEED_50MHZ = 3 } hal_pin_speed;

/* Enables the port clock and sets the pin's mode (speed applies to outputs). */
void hal_pin_config(hal_pin pin, hal_pin_mode mode, hal_pin_speed speed);
void hal_pin_write(hal_pin pin, int level);
int hal_pin_read(hal_pin pin);
/* Level the pin is driven to as an output (the output data register). */
int hal_pin_output(hal_pin pin);
/* Writes the port's whole output data register. */
void hal_port_write(enum hal_port port, uint16_t value);

/* ---- Core: interrupts, reset, watchdog, time ---- */
/* Board clock tree: 72 MHz from the 8 MHz crystal, and the vector table offset. */
void hal_system_init(uint32_t vector_table);
/* Priority group with two bits of pre-emption and two of sub-priority. */
void hal_irq_priority_group(void);
void hal_irq_disable(void);
void hal_irq_enable(void);
/* Clears FAULTMASK and PRIMASK, whatever the bootloader left. */
void hal_irq_enable_all(void);
/* Sets FAULTMASK and PRIMASK: nothing but NMI runs until hal_irq_enable_all. */
void hal_irq_disable_all(void);

typedef enum {
    HAL_IRQ_EXTI2,
    HAL_IRQ_USB_LP,
    HAL_IRQ_USART2,
    HAL_IRQ_UART5,
    HAL_IRQ_TIM6,
    HAL_IRQ_TIM7,
    HAL_IRQ_DMA2_CH3,
    HAL_IRQ_DMA2_CH4_5,
    HAL_IRQ_USART1,
    HAL_IRQ_USART3,
    HAL_IRQ_UART4,
    HAL_IRQ_SPI2,
    HAL_IRQ_COUNT
} hal_irq;
void hal_irq_config(hal_irq irq, unsigned preempt, unsigned sub, int enable);

/* SysTick: reload value, exception priority byte; counter cleared, clock = core, on. */
void hal_systick_config(uint32_t reload, uint8_t priority);
/* The SysTick counter, counting the core clock down from the reload value. */
uint32_t hal_systick_value(void);
uint32_t hal_systick_reload(void);
/* Core cycle counter of the trace unit: enabled and zeroed, then read. */
void hal_cycle_counter_init(void);
uint32_t hal_cycle_counter(void);
/* Alternate-function remaps (bits may be combined). */
enum { HAL_REMAP_JTAG_OFF = 1, HAL_REMAP_TIM3_PARTIAL = 2 };
void hal_remap(unsigned remaps);
/* EXTI line 2 as an interrupt on both edges; a software request runs its handler. */
void hal_exti2_init(void);
void hal_exti2_request(void);
/* Clears the line's pending bit; 1 when it was pending. */
int hal_exti2_take_pending(void);
void hal_system_reset(void);
/* Stops for good (power-off waits for the supply to drop). Returns only on the host. */
void hal_halt(void);
void hal_watchdog_reload(void);
/* One pass of a busy-wait loop that waits for an interrupt to change something. On the
 * host one call lets one millisecond of simulated time pass. */
void hal_busy_wait_step(void);
/* Empty loop passes used as bit timing by the software I2C. */
void hal_delay_loops(uint32_t passes);

/* ---- Serial ports ---- */
typedef enum { HAL_USART2, HAL_UART4, HAL_UART5, HAL_USART1, HAL_USART3, HAL_UART_COUNT } hal_uart;
/* 8N1 at the baud rate; with rx_irq the receive and line-idle interrupts are enabled. */
void hal_uart_init(hal_uart uart, uint32_t baud, int rx_irq);
/* Switches the receive and the line-idle interrupts of the port one by one. */
void hal_uart_irqs(hal_uart uart, int rx, int idle);
/* Sends one byte and waits until its transmission is complete. */
void hal_uart_send(hal_uart uart, uint8_t byte);
void hal_uart_wait_tx_idle(hal_uart uart);
void hal_uart_disable_txe_irq(hal_uart uart);
/* Writes the status register with the value, then reads status and data register. */
void hal_uart_clear_status(hal_uart uart, uint16_t value);
int hal_uart_rx_ready(hal_uart uart);
uint8_t hal_uart_read(hal_uart uart);
int hal_uart_overrun(hal_uart uart);
int hal_uart_idle(hal_uart uart);
/* Clears the line-idle condition: status register, then data register read. */
void hal_uart_clear_idle(hal_uart uart);

/* ---- SPI2 master, mode 3, MSB first; clock = bus clock >> (shift) (1: /2, 3: /8) ---- */
void hal_spi2_init(unsigned divider_shift);
uint8_t hal_spi2_exchange(uint8_t byte);

/* ---- SPI1 master (PA5 clock, PA6 in, PA7 out): mode 3, MSB first, clock / 4 ---- */
void hal_spi1_init(void);
uint8_t hal_spi1_exchange(uint8_t byte);

/* ---- SPI2 as I2S master transmitter: Philips, 16-bit, master clock out ---- */
void hal_i2s2_init(uint32_t sample_rate);
void hal_i2s2_write(uint16_t value);
uint16_t hal_i2s2_read(void);
int hal_i2s2_rx_ready(void);

/* ---- Internal flash ---- */
void hal_flash_unlock(void);
void hal_flash_lock(void);
/* Clears the end-of-operation, programming-error and write-protection-error flags. */
void hal_flash_clear_flags(void);
/* 1 when the erase ended in the complete state, 0 on an error. */
int hal_flash_erase_page(uint32_t address);
void hal_flash_program_halfword(uint32_t address, uint16_t value);
uint16_t hal_flash_read_halfword(uint32_t address);
/* The chip's 96-bit unique id, words 0 to 2. */
uint32_t hal_unique_id(unsigned word);

/* ---- Timers ---- */
typedef enum { HAL_TIM1, HAL_TIM2, HAL_TIM3, HAL_TIM4, HAL_TIM5, HAL_TIM6, HAL_TIM7, HAL_TIM8, HAL_TIM_COUNT } hal_timer;
/* PWM on all four channels: prescaler, auto-reload, PWM mode 2, active high. */
void hal_pwm_init(hal_timer timer, uint16_t prescaler, uint16_t reload);
void hal_pwm_set(hal_timer timer, unsigned channel, uint16_t compare);
/* PWM on the channels of the mask (bit 0 = channel 1) with output-compare preload, in
 * mode 1 or 2, active high or low; the pins are the caller's. Advanced timers get their
 * main output enabled. */
enum { HAL_PWM_MODE1 = 1, HAL_PWM_ACTIVE_LOW = 2 };
void hal_pwm_setup(hal_timer timer, uint16_t prescaler, uint16_t reload, unsigned channels, unsigned flags);
/* Encoder mode on input 1, filter 6, reload 0xFFFF, counter preset to 0x7FFF. */
void hal_encoder_init(hal_timer timer);
uint16_t hal_timer_counter(hal_timer timer);
void hal_timer_set_counter(hal_timer timer, uint16_t value);
/* Basic timer with update interrupt (TIM6, TIM7). */
void hal_timer_start(hal_timer timer, uint16_t prescaler, uint16_t reload, int update_irq);
void hal_timer_stop(hal_timer timer);
/* Clears the update flag; 1 when it was set. */
int hal_timer_take_update(hal_timer timer);
/* Frequency of the APB1 bus (timer clocks of TIM6 and TIM7 run at twice it). */
uint32_t hal_pclk1_hz(void);

/* ---- Analog ---- */
/* ADC1 continuous scan of the channels into buffer by circular DMA. */
void hal_adc1_scan_start(const uint8_t *channels, unsigned count, volatile uint16_t *buffer);
/* ADC2 single conversions of one channel, started by software. */
void hal_adc2_setup(uint8_t channel);
void hal_adc2_start(void);
uint16_t hal_adc2_read(void);

/* ---- Sound: DAC channel 1 on PA4 triggered by TIM7, fed by DMA2 channel 3 ---- */
void hal_dac_init(int eight_bit);
void hal_dac_dma_start(const void *samples, uint16_t count, int irq);
int hal_dac_dma_done(void);
void hal_dac_dma_clear(void);
void hal_dac_dma_irq_off(void);
int hal_dma2_ch4_done(void);
void hal_dma2_ch4_clear(void);

/* ---- LCD on the external memory bus ---- */
void hal_lcd_bus_init(void);
void hal_lcd_command(uint8_t value);
void hal_lcd_data(uint8_t value);

/* ---- USB device block ---- */
void hal_usb_clock(int on);
void hal_usb_write_cntr(uint16_t value);
void hal_usb_write_istr(uint16_t value);

#ifdef __cplusplus
}
#endif

#endif /* KV_HAL_H */
