#ifndef ZELRIG_KORVAN_BSP_H
#define ZELRIG_KORVAN_BSP_H
/*
 * Board support of the zelrig controller: power hold, beeper, keys, analogue inputs,
 * digital and extension outputs, servo PWM timers, status lamp, WS2812 strip, the four
 * serial links and busy-wait delays. Built with ZELRIG_EXAMPLE for the sample image.
 */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZEL_ADC_CHANNELS 9
#define ZEL_ADC_BATTERY 8
#define ZEL_RS485_BUF 100
#define ZEL_UART3_BUF 20
#define ZEL_UART1_BUF 100
#define ZEL_WS_PIXELS 9
#define ZEL_RS485_REPLY_MAX 20

extern volatile uint16_t adc_samp_buf2[ZEL_ADC_CHANNELS];
extern uint32_t SystemCoreClock;

/* Receive operations of a serial link: clear, feed (type 1 a byte, type 2 a frame end or
 * an idle line), copy out the waiting frame (its length, 0 when none). */
typedef struct {
    void (*init)(void);
    void (*recv)(uint8_t type, uint8_t byte);
    uint16_t (*read)(uint8_t *dst, uint16_t *len_out);
} hw_uart_fops_t;
extern const hw_uart_fops_t hw_uart_4_fops;
extern const hw_uart_fops_t hw_uart_3_fops;

/* RS485 raw store, filled by the UART4 interrupt. */
extern uint8_t uart4_recv_larg_buf[ZEL_RS485_BUF];
extern volatile uint8_t uart4_recv_larg_len;

/* Sensor-link record. */
typedef struct {
    volatile uint8_t flag; /* bit 0: a completed frame waits */
    volatile uint8_t ovf;
    volatile uint16_t count;
    uint8_t buf[ZEL_UART3_BUF];
    uint8_t frame[ZEL_UART3_BUF];
    uint16_t frame_len;
} hw_uart3_t;
extern hw_uart3_t hw_uart3;

extern uint8_t uart1_rx_larg_buf[ZEL_UART1_BUF];
extern volatile uint8_t uart1_rx_larg_idx;

extern uint8_t rBuffer[ZEL_WS_PIXELS], gBuffer[ZEL_WS_PIXELS], bBuffer[ZEL_WS_PIXELS];
extern uint8_t ws_io_pin;

void z_hw_pwr_init(void);
void z_hw_pwr_set(int on);
void z_hw_beep_init(void);
void BEEP_Init(void);
void z_hw_beep_on(int on);
void z_hw_beep_freq_set(uint16_t period, uint16_t compare);
void z_hw_key_init(void);
int z_hw_key_get(int key);
void adc_cfg(void);
void z_hw_adc_init(void);
uint16_t z_hw_adc_get(int index);
void z_hw_dio_init(void);
void z_hw_ioin_init(void);
void z_hw_dio_on(int ch, int on);
void z_hw_dio_ext_init(void);
void z_hw_dio_ext_on(int ch, int on);
void z_hw_pwm_init(void);
void z_hw_pwm_srv_set(int servo, int angle);
void z_hw_rgb_pwm_init(void);
void z_hw_rs485_init(void);
void z_hw_rs485_recv(void);
void z_hw_gry_5_init(void);
void z_hw_usart5_init(void);
void z_hw_pc_com_init(void);
void z_hw_i2c_init(void);

void z_hw_uart1_byte(uint8_t b);
void z_hw_uart1_send(const uint8_t *data, uint16_t len);
void app_uart_send(const uint8_t *data, uint16_t len);
void z_hw_uart5_tx(const uint8_t *data, uint16_t len);

void rs485_irq_rx_enable(int on);
int rs485_recv_true_f(void);
void memset_uart4_recv_larg_buf(void);
void find_uart4_recv_larg_buf(uint8_t *dst, uint16_t *len_out);
void hw_uart_4_info_init(void);
void hw_uart_4_info_recv(uint8_t type, uint8_t byte);
uint16_t hw_uart_4_info_read(uint8_t *dst, uint16_t *len_out);
void hw_uart_3_info_init(void);
void hw_uart_3_info_recv(uint8_t type, uint8_t byte);
uint16_t hw_uart_3_info_read(uint8_t *dst, uint16_t *len_out);
void hw_uart_3_info_act_ok_clr(void);

void zel_dly_us(uint32_t n);
void zel_dly_ms(uint32_t n);
void CPU_TS_TmrInit(void);
uint32_t CPU_TS_TmrRd(void);
void CPU_TS_Tmr_Delay_US(uint32_t us);
void sw_clk_dly(void);
void _sw_dly1(uint32_t count);

void WS_Init(void);
void WS_InitPort(int port);
void WS_Reset(uint8_t bit);
void WS2812BSet_Port(uint8_t bit);
void TX0(uint8_t bit);
void TX1(uint8_t bit);
void WS2812Send_8bit(uint8_t byte);
void WS2812BSend_24bit(uint8_t r, uint8_t g, uint8_t b);
void setPixelColor(int index, uint8_t r, uint8_t g, uint8_t b);
void setAllPixelColor(uint8_t r, uint8_t g, uint8_t b);
void zel_ws28_rgb_set(uint8_t bit, int index, uint8_t r, uint8_t g, uint8_t b);
void extra_gpio_mul_sw(int mode, int on);

void zelrig_bsp_init(void);

#ifdef __cplusplus
}
#endif

#endif /* ZELRIG_KORVAN_BSP_H */
