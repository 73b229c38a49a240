/* Board support of the zelrig controller: pins, timers, serial links and their receive
 * parsers, delays and the WS2812 strip. */
#include "firmware/zelrig/korvan_bsp.h"

#include <string.h>

#include "firmware/include/korvanite_api.h"
#include "firmware/platform/hal.h"
#include "firmware/zelrig/korvan_bsp_motor.h"
#include "firmware/zelrig/korvan_gcc.h"
#include "firmware/zelrig/korvan_sensor.h"
#include "firmware/zelrig/korvan_zelrig.h"

#define PWR_HOLD HAL_PA(15)
#define BEEP_PIN HAL_PA(0)
#define RS485_DIR HAL_PB(3)

volatile uint16_t adc_samp_buf2[ZEL_ADC_CHANNELS];
uint8_t uart4_recv_larg_buf[ZEL_RS485_BUF];
volatile uint8_t uart4_recv_larg_len;
hw_uart3_t hw_uart3;
uint32_t SystemCoreClock = 72000000u;
uint8_t uart1_rx_larg_buf[ZEL_UART1_BUF];
volatile uint8_t uart1_rx_larg_idx;
uint8_t rBuffer[ZEL_WS_PIXELS], gBuffer[ZEL_WS_PIXELS], bBuffer[ZEL_WS_PIXELS];
/* PB bit number that the strip senders drive, not a port number: port n of WS_InitPort is bit n +
   3, so 4 is port 1. */
uint8_t ws_io_pin = 4;

static const hal_pin s_keys[3] = {HAL_PC(13), HAL_PC(14), HAL_PC(15)};
static const hal_pin s_dio[6] = {HAL_PA(1), HAL_PA(2), HAL_PA(3), HAL_PB(0), HAL_PB(1), HAL_PB(2)};
/* Sample-buffer order: sensor ports 1 to 8, then the battery. */
static const uint8_t s_adc_channels[ZEL_ADC_CHANNELS] = {4, 5, 6, 7, 14, 15, 12, 13, 10};
/* Entry by entry the pins of s_adc_channels, such as PC2 for channel 12; the two tables must be
   changed together. */
static const hal_pin s_adc_pins[ZEL_ADC_CHANNELS] = {HAL_PA(4), HAL_PA(5), HAL_PA(6), HAL_PA(7), HAL_PC(4),
                                                     HAL_PC(5), HAL_PC(2), HAL_PC(3), HAL_PC(0)};

/* ---- Power, beeper, keys ---- */

void z_hw_pwr_init(void)
{
#ifndef ZELRIG_EXAMPLE
    hal_remap(HAL_REMAP_JTAG_OFF); /* PA15 is a JTAG pin */
#endif
    hal_pin_config(PWR_HOLD, HAL_PIN_OUT_PP, HAL_SPEED_50MHZ);
    hal_pin_write(PWR_HOLD, 1);
}

void z_hw_pwr_set(int on) { hal_pin_write(PWR_HOLD, on != 0); }

void z_hw_beep_init(void)
{
    hal_pin_config(BEEP_PIN, HAL_PIN_AF_PP, HAL_SPEED_50MHZ);
    /* 72 MHz / 9 / 8001 gives a tone of about 1 kHz; the compare of 0 keeps the beeper silent
       until z_hw_beep_on. */
    hal_pwm_setup(HAL_TIM5, 8, 8000, 1u, HAL_PWM_MODE1);
    hal_pwm_set(HAL_TIM5, 1, 0);
}

void BEEP_Init(void)
{
    hal_pin_config(BEEP_PIN, HAL_PIN_AF_PP, HAL_SPEED_50MHZ);
    hal_pwm_setup(HAL_TIM5, 4, 20454, 1u, HAL_PWM_ACTIVE_LOW);
    hal_pwm_set(HAL_TIM5, 1, 0);
}

/* 4000 is half of the period that z_hw_beep_init sets, which makes an even square wave; after
   BEEP_Init or z_hw_beep_freq_set the same compare gives a different duty. */
void z_hw_beep_on(int on) { hal_pwm_set(HAL_TIM5, 1, on ? 4000 : 0); }

void z_hw_beep_freq_set(uint16_t period, uint16_t compare)
{
    hal_pwm_setup(HAL_TIM5, 35, period, 1u, HAL_PWM_MODE1); /* 2 MHz count */
    hal_pwm_set(HAL_TIM5, 1, compare);
}

void z_hw_key_init(void)
{
#ifdef ZELRIG_EXAMPLE
    const hal_pin_speed speed = HAL_SPEED_10MHZ;
#else
    const hal_pin_speed speed = HAL_SPEED_50MHZ;
#endif
    for (int i = 0; i < 3; ++i)
        hal_pin_config(s_keys[i], HAL_PIN_IN_PULLUP, speed);
}

int z_hw_key_get(int key)
{
    if (key < 0 || key > 2)
        return key;
    return hal_pin_read(s_keys[key]);
}

/* ---- Analogue inputs ---- */

void adc_cfg(void)
{
    for (int i = 0; i < ZEL_ADC_CHANNELS; ++i)
        hal_pin_config(s_adc_pins[i], HAL_PIN_ANALOG, HAL_SPEED_2MHZ);
    hal_adc1_scan_start(s_adc_channels, ZEL_ADC_CHANNELS, adc_samp_buf2);
}

void z_hw_adc_init(void) { adc_cfg(); }

uint16_t z_hw_adc_get(int index)
{
    return index >= 0 && index < ZEL_ADC_CHANNELS ? adc_samp_buf2[index] : 0;
}

/* ---- Digital and extension outputs ---- */

void z_hw_dio_init(void)
{
    for (int i = 0; i < 6; ++i)
        hal_pin_config(s_dio[i], HAL_PIN_OUT_PP, HAL_SPEED_2MHZ);
}

void z_hw_ioin_init(void) { z_hw_dio_init(); }

void z_hw_dio_on(int ch, int on)
{
    /* Channel 0 drives all six pins together; numbers outside 0 to 6 do nothing. */
    if (ch == 0) {
        for (int i = 0; i < 6; ++i)
            hal_pin_write(s_dio[i], on != 0);
    } else if (ch >= 1 && ch <= 6) {
        hal_pin_write(s_dio[ch - 1], on != 0);
    }
}

void z_hw_dio_ext_init(void)
{
    /* PB4 to PB9 are shared: the extension outputs, the servo PWM and the WS2812 strip all
       configure them, and the last call decides what a pin does. */
    for (int n = 4; n <= 9; ++n)
        hal_pin_config(HAL_PB(n), HAL_PIN_OUT_PP, HAL_SPEED_2MHZ);
}

void z_hw_dio_ext_on(int ch, int on)
{
    if (ch < 1 || ch > 6)
        return;
    /* The pin is configured again on each call, so this works even after z_hw_pwm_init gave it to
       a timer; it also ends the PWM on that pin. */
    hal_pin_config(HAL_PB(ch + 3), HAL_PIN_OUT_PP, HAL_SPEED_50MHZ);
    hal_pin_write(HAL_PB(ch + 3), on != 0);
}

/* ---- Servo PWM and status lamp ---- */

void z_hw_pwm_init(void)
{
    for (int n = 4; n <= 9; ++n)
        hal_pin_config(HAL_PB(n), HAL_PIN_AF_PP, HAL_SPEED_50MHZ);
    /* The partial remap puts TIM3 channels 1 and 2 on PB4 and PB5, and PB4 is a JTAG pin until
       JTAG is off. TIM4 has its four channels on PB6 to PB9 without a remap, hence the masks 0x3
       and 0xF below. */
    hal_remap(HAL_REMAP_TIM3_PARTIAL | HAL_REMAP_JTAG_OFF);
    /* 100 kHz count, 20 ms frame, a high pulse of compare counts */
    hal_pwm_setup(HAL_TIM3, 719, 1999, 0x3u, HAL_PWM_ACTIVE_LOW);
    hal_pwm_setup(HAL_TIM4, 719, 1999, 0xFu, HAL_PWM_ACTIVE_LOW);
#ifdef ZELRIG_EXAMPLE
    zel_pwm_mem_init();
#endif
}

void z_hw_pwm_srv_set(int servo, int angle) { SetServo(servo, 100, angle); }

void z_hw_rgb_pwm_init(void)
{
    for (int n = 6; n <= 8; ++n)
        hal_pin_config(HAL_PC(n), HAL_PIN_AF_PP, HAL_SPEED_2MHZ);
    /* 72 MHz / 2 / 3600 gives 10 kHz on channels 1 to 3, which are the pins PC6 to PC8. */
    hal_pwm_setup(HAL_TIM8, 1, 3599, 0x7u, 0);
#ifdef ZELRIG_EXAMPLE
    for (unsigned ch = 1; ch <= 3; ++ch)
        hal_pwm_set(HAL_TIM8, ch, 100);
#endif
}

/* ---- Serial links ---- */

void z_hw_rs485_init(void)
{
    hal_pin_config(RS485_DIR, HAL_PIN_OUT_PP, HAL_SPEED_50MHZ);
    hal_pin_write(RS485_DIR, 0);
    hal_uart_init(HAL_UART4, 500000, 0);
    /* Comes after hal_uart_init so that the pull-down holds, whatever that call set for the
       receive pin; z_hw_gry_5_init and z_hw_usart5_init keep the same order. */
    hal_pin_config(HAL_PC(11), HAL_PIN_IN_PULLDOWN, HAL_SPEED_50MHZ);
    hal_irq_config(HAL_IRQ_UART4, 1, 0, 1);
    hal_uart_clear_status(HAL_UART4, 0);
}

void z_hw_rs485_recv(void) {}

void z_hw_gry_5_init(void)
{
    hal_uart_init(HAL_USART3, 115200, 1);
    hal_pin_config(HAL_PB(11), HAL_PIN_IN_PULLDOWN, HAL_SPEED_50MHZ);
    hal_uart_disable_txe_irq(HAL_USART3);
#ifdef ZELRIG_EXAMPLE
    hal_irq_config(HAL_IRQ_USART3, 3, 3, 1);
#else
    hal_irq_config(HAL_IRQ_USART3, 1, 1, 1);
#endif
}

void z_hw_usart5_init(void)
{
    hal_uart_init(HAL_UART5, 115200, 1);
    hal_pin_config(HAL_PD(2), HAL_PIN_IN_PULLDOWN, HAL_SPEED_50MHZ);
    hal_uart_disable_txe_irq(HAL_UART5);
    hal_irq_config(HAL_IRQ_UART5, 3, 3, 1);
    hal_uart_clear_status(HAL_UART5, 0);
    hal_uart_send(HAL_UART5, 0); /* the data register write sends one 0x00 */
}

void z_hw_pc_com_init(void)
{
    hal_uart_init(HAL_USART1, 380400, 1);
    hal_irq_config(HAL_IRQ_USART1, 3, 3, 1);
}

void z_hw_i2c_init(void) {}

void z_hw_uart1_byte(uint8_t b) { hal_uart_send(HAL_USART1, b); }

void z_hw_uart1_send(const uint8_t *data, uint16_t len)
{
    if (!data)
        return;
    for (uint16_t i = 0; i < len; ++i)
        hal_uart_send(HAL_USART1, data[i]);
}

void z_hw_uart5_tx(const uint8_t *data, uint16_t len)
{
    if (!data)
        return;
    for (uint16_t i = 0; i < len; ++i) {
        hal_uart_send(HAL_UART5, data[i]);
#ifdef ZELRIG_EXAMPLE
        _sw_dly1(100);
#endif
    }
}

void app_uart_send(const uint8_t *data, uint16_t len) { z_hw_uart5_tx(data, len); }

/* ---- RS485 receive ---- */

void rs485_irq_rx_enable(int on) { hal_uart_irqs(HAL_UART4, on, on); }
int rs485_recv_true_f(void) { return uart4_recv_larg_len != 0; }

void memset_uart4_recv_larg_buf(void)
{
    /* The bytes are wiped along with the length because the reply search covers the whole store,
       and an old 0xFF 0xFF would be found again. */
    memset(uart4_recv_larg_buf, 0, sizeof uart4_recv_larg_buf);
    uart4_recv_larg_len = 0;
}

/* The first 0xFF 0xFF in the store is a reply: id, length, then length bytes. The copy
 * is cut to the reply record and to the end of the store, so a match near the end or a
 * length byte from a garbled reply never reads past the buffer. */
void find_uart4_recv_larg_buf(uint8_t *dst, uint16_t *len_out)
{
    if (len_out)
        *len_out = 0;
    /* The search runs over the whole store, not just the received length. A match at index 97 has
       no length byte, so the 3 bytes left are taken; a length byte of 200 asks for 203 and is cut
       to 20. Without a match the store is kept, so a reply still arriving can be completed. */
    for (unsigned i = 0; i + 1 < ZEL_RS485_BUF; ++i) {
        if (uart4_recv_larg_buf[i] != 0xFF || uart4_recv_larg_buf[i + 1] != 0xFF)
            continue;
        unsigned left = ZEL_RS485_BUF - i;
        unsigned n = i + 3 < ZEL_RS485_BUF ? uart4_recv_larg_buf[i + 3] + 3u : left;
        if (n > ZEL_RS485_REPLY_MAX)
            n = ZEL_RS485_REPLY_MAX;
        if (n > left)
            n = left;
        if (dst)
            memcpy(dst, &uart4_recv_larg_buf[i], n);
        if (len_out)
            *len_out = (uint16_t)n;
        memset_uart4_recv_larg_buf();
        return;
    }
}

static struct {
    uint8_t pos, len, frame_end;
    uint8_t buf[ZEL_RS485_REPLY_MAX];
} s_rs485_parse;

/* Byte parser of a servo reply (0xFF, 0xFF, id, length 1 to 19, length bytes); the
 * interrupt does not feed it, replies are found by the buffer scan. */
static void hw_uart_4_rx_parse(uint8_t byte)
{
    uint8_t pos = s_rs485_parse.pos;
    /* A byte that does not fit its place drops the frame so far, and the search starts over with
       the next byte. */
    if ((pos < 2 && byte != 0xFF) || (pos == 3 && (byte < 1 || byte > 19))) {
        s_rs485_parse.pos = 0;
        return;
    }
    s_rs485_parse.buf[pos] = byte;
    if (pos == 3)
        s_rs485_parse.len = byte;
    if (pos >= 3 && pos == 3 + s_rs485_parse.len) {
        s_rs485_parse.pos = 0;
        s_rs485_parse.frame_end = 1;
        return;
    }
    s_rs485_parse.pos = (uint8_t)(pos + 1);
}

void hw_uart_4_info_init(void) { memset(&s_rs485_parse, 0, sizeof s_rs485_parse); }

void hw_uart_4_info_recv(uint8_t type, uint8_t byte)
{
    if (type == 1)
        hw_uart_4_rx_parse(byte);
    else if (type == 2)
        s_rs485_parse.frame_end = 1;
}

uint16_t hw_uart_4_info_read(uint8_t *dst, uint16_t *len_out)
{
    /* The reply is copied here first, so dst may be null; a buffer that is passed must have room
       for ZEL_RS485_REPLY_MAX bytes. */
    uint8_t copy[ZEL_RS485_REPLY_MAX];
    uint16_t n = 0;
    if (len_out)
        *len_out = 0;
    if (rs485_recv_true_f()) {
        find_uart4_recv_larg_buf(copy, &n);
        if (n >= 2 && copy[0] == 0xFF && copy[1] == 0xFF) {
            if (dst)
                memcpy(dst, copy, n);
            if (len_out)
                *len_out = n;
        } else {
            n = 0;
        }
    }
    /* Runs on each read, with or without a reply, so rs485_irq_rx_enable(1) has to come before the
       next reply can be stored. */
    rs485_irq_rx_enable(0);
    return n;
}

const hw_uart_fops_t hw_uart_4_fops = {hw_uart_4_info_init, hw_uart_4_info_recv, hw_uart_4_info_read};

void UART4_IRQHandler(void)
{
    if (hal_uart_rx_ready(HAL_UART4)) {
        uint8_t b = hal_uart_read(HAL_UART4);
        uart4_recv_larg_buf[uart4_recv_larg_len] = b;
        uart4_recv_larg_len = (uint8_t)(uart4_recv_larg_len + 1);
        /* The hundredth byte empties the store, which keeps the write index within 0 to 99;
           replies not yet read are lost with it. */
        if (uart4_recv_larg_len >= ZEL_RS485_BUF)
            memset_uart4_recv_larg_buf();
    }
    if (hal_uart_idle(HAL_UART4)) {
        uint8_t last = uart4_recv_larg_len ? uart4_recv_larg_buf[uart4_recv_larg_len - 1] : 0;
        hw_uart_4_fops.recv(2, last);
        hal_uart_clear_idle(HAL_UART4);
    }
}

/* ---- Sensor and Bluetooth-remote link ---- */

static struct {
    uint8_t aa[8], aa_idx;
    uint8_t qz[20], qz_idx;
} s_remote;

/* 0xAA frame: 0xAA, five payload bytes (the first not 0x55), 0x55. */
static void parse_remote_aa(uint8_t b)
{
    /* Index 0 waits for 0xAA, 1 to 5 take the payload, and 6 has to be 0x55 or the frame is
       dropped. A 0x55 right after 0xAA is refused because that pair opens a gray frame, which
       parse_gray takes. */
    uint8_t i = s_remote.aa_idx;
    if (i == 0) {
        if (b == 0xAA)
            s_remote.aa[s_remote.aa_idx++] = b;
        return;
    }
    if (i == 1) {
        if (b == 0x55) {
            s_remote.aa_idx = 0;
            return;
        }
        /* Set at the first payload byte, before the closing 0x55 has been checked. */
        bt_remo_ext.kind = 2;
    }
    if (i == 6) {
        s_remote.aa_idx = 0;
        if (b == 0x55)
            bt_remo_ext_parse(&s_remote.aa[1]);
        return;
    }
    s_remote.aa[i] = b;
    s_remote.aa_idx = (uint8_t)(i + 1);
}

/* 'q','z' frame of the Bluetooth module: type 0 or 1 (status) or 20 (keys), 20 bytes. */
static void parse_remote_qz(uint8_t b)
{
    uint8_t i = s_remote.qz_idx;
    /* Places 0 to 2 are checked as they arrive; after that 17 payload bytes, qz[3] to qz[19], are
       taken as they come, with no end marker. bt_remo.kind changes at the type byte, before the
       payload is in. */
    if ((i == 0 && b != 'q') || (i == 1 && b != 'z') || (i == 2 && b != 0 && b != 1 && b != 20)) {
        s_remote.qz_idx = 0;
        return;
    }
    if (i == 2)
        bt_remo.kind = b == 20 ? 2 : 1;
    s_remote.qz[i] = b;
    if (i == 19) {
        s_remote.qz_idx = 0;
        bt_remo_parse(s_remote.qz[2], &s_remote.qz[3]);
        return;
    }
    s_remote.qz_idx = (uint8_t)(i + 1);
}

/* Five-channel gray frame: 0xAA, 0x55, 0x0A, 11 bytes, in the working buffer. */
static void parse_gray(uint8_t b)
{
    static const uint8_t header[3] = {0xAA, 0x55, 0x0A};
    uint16_t i = hw_uart3.count;
    if (i < 3 && b != header[i]) {
        hw_uart3.count = 0;
        memset(hw_uart3.buf, 0, sizeof hw_uart3.buf);
        return;
    }
    if (i >= ZEL_UART3_BUF)
        return;
    hw_uart3.buf[i] = b;
    hw_uart3.count = (uint16_t)(i + 1);
    if (hw_uart3.count == 14) {
        /* The frame end must be reported before the count is cleared, because hw_uart_3_info_recv
           takes frame_len from it. */
        hw_uart_3_fops.recv(2, b);
        hw_uart3.count = 0;
    }
}

void hw_uart_3_info_init(void)
{
    memset(&hw_uart3, 0, sizeof hw_uart3);
    memset(&s_remote, 0, sizeof s_remote);
}

void hw_uart_3_info_recv(uint8_t type, uint8_t byte)
{
    if (type == 1) {
        /* The link carries three frame formats, so each byte goes to all three parsers, and each
           picks out its own by the header. */
        parse_remote_aa(byte);
        parse_remote_qz(byte);
        parse_gray(byte);
        if (hw_uart3.count >= ZEL_UART3_BUF) {
            hw_uart3.count = 0;
            hw_uart3.ovf = 1;
        }
    } else if (type == 2) {
        /* The copy leaves buf free for the next frame while a reader works on this one; a frame
           not read by then is overwritten. On this path gry_5_val_info_upd runs inside the USART3
           interrupt. */
        memcpy(hw_uart3.frame, hw_uart3.buf, sizeof hw_uart3.frame);
        hw_uart3.frame_len = hw_uart3.count;
        hw_uart3.flag |= 1u;
        gry_5_val_info_upd();
    }
}

uint16_t hw_uart_3_info_read(uint8_t *dst, uint16_t *len_out)
{
    uint16_t n = 0;
    /* A frame is handed out once: the flag is cleared even when dst is null, and a second read
       gives 0 until another frame is complete. */
    if (hw_uart3.flag & 1u) {
        n = hw_uart3.frame_len <= ZEL_UART3_BUF ? hw_uart3.frame_len : ZEL_UART3_BUF;
        if (dst)
            memcpy(dst, hw_uart3.frame, n);
        hw_uart3.flag &= (uint8_t)~1u;
    }
    if (len_out)
        *len_out = n;
    return n;
}

void hw_uart_3_info_act_ok_clr(void) {}

const hw_uart_fops_t hw_uart_3_fops = {hw_uart_3_info_init, hw_uart_3_info_recv, hw_uart_3_info_read};

void USART3_IRQHandler(void)
{
    if (hal_uart_rx_ready(HAL_USART3))
        hw_uart_3_fops.recv(1, hal_uart_read(HAL_USART3));
    if (hal_uart_idle(HAL_USART3))
        hal_uart_clear_idle(HAL_USART3);
}

/* ---- PC link and encoder link ---- */

void USART1_IRQHandler(void)
{
    if (hal_uart_rx_ready(HAL_USART1)) {
        uint8_t b = hal_uart_read(HAL_USART1);
        korvan_cmd0_parse(b);
#ifndef ZELRIG_EXAMPLE
        comm_dbg_parse(b);
#endif
        /* The parsers above get the byte directly; this ring keeps the last 100 bytes, going from
           index 99 back to 0. */
        uart1_rx_larg_buf[uart1_rx_larg_idx] = b;
        uart1_rx_larg_idx = uart1_rx_larg_idx >= ZEL_UART1_BUF - 1 ? 0 : (uint8_t)(uart1_rx_larg_idx + 1);
    }
    if (hal_uart_idle(HAL_USART1))
        hal_uart_clear_idle(HAL_USART1);
}

void UART5_IRQHandler(void)
{
    /* The byte is read only to clear the receive flag, which would otherwise raise the interrupt
       again; its value is dropped. */
    if (hal_uart_rx_ready(HAL_UART5))
        (void)hal_uart_read(HAL_UART5);
    if (hal_uart_idle(HAL_UART5))
        hal_uart_clear_idle(HAL_UART5);
}

/* ---- Delays ---- */

/* Half-microsecond units: 36 counts of the 72 MHz SysTick each, across reloads. */
void zel_dly_us(uint32_t n)
{
    /* SysTick counts down. With a reload of 71999, going from 100 to 71900 passes a reload and
       adds 100 + 72000 - 71900 = 200 counts. Polls must be less than one reload period apart, and
       SysTick must be running or the loop does not end. Above 119304647 the product n * 36 wraps
       and the wait comes out short. */
    uint32_t reload = hal_systick_reload();
    uint32_t wanted = n * 36u, passed = 0;
    uint32_t last = hal_systick_value();
    while (passed < wanted) {
        uint32_t now = hal_systick_value();
        if (now != last) {
            passed += now < last ? last - now : last + (reload + 1u) - now;
            last = now;
        }
    }
}

void zel_dly_ms(uint32_t n)
{
    /* One step is 1000 half microseconds, so the wait is about n / 2 milliseconds: 10 gives about
       5 ms. */
    for (uint32_t i = 0; i < n; ++i)
        zel_dly_us(1000);
}

void CPU_TS_TmrInit(void) { hal_cycle_counter_init(); }
uint32_t CPU_TS_TmrRd(void) { return hal_cycle_counter(); }

void CPU_TS_Tmr_Delay_US(uint32_t us)
{
    /* The unsigned difference stays right when the counter wraps during the wait. CPU_TS_TmrInit
       must have run before; at 72 cycles a microsecond, us up to 59652323 fits in 32 bits. */
    uint32_t start = hal_cycle_counter();
    uint32_t cycles = us * (SystemCoreClock / 1000000u);
    while (hal_cycle_counter() - start < cycles)
        hal_busy_wait_step();
}

void sw_clk_dly(void)
{
    /* volatile keeps the compiler from removing the empty loop; how long it takes depends on the
       clock and the build. */
    for (volatile int i = 10; i > 0; --i) {
    }
}

void _sw_dly1(uint32_t count)
{
    for (volatile uint32_t i = count; i > 0; --i) {
    }
}

/* ---- WS2812 light strip ---- */

void WS_Init(void)
{
    hal_remap(HAL_REMAP_JTAG_OFF);
    for (int n = 4; n <= 9; ++n)
        hal_pin_config(HAL_PB(n), HAL_PIN_OUT_PP, HAL_SPEED_50MHZ);
}

void WS_InitPort(int port)
{
    if (port < 1 || port > 6)
        return;
    if (port == 1)
        hal_remap(HAL_REMAP_JTAG_OFF);
    hal_pin_config(HAL_PB(port + 3), HAL_PIN_OUT_PP, HAL_SPEED_50MHZ);
}

void WS2812BSet_Port(uint8_t bit) { ws_io_pin = (uint8_t)(bit & 15u); }

/* A 1 is a long high pulse, a 0 a short one; the widths come from straight-line code at
 * 72 MHz, so the callers mask interrupts around a send. */
void TX1(uint8_t bit)
{
    hal_pin_write(HAL_PB(bit), 1);
    hal_delay_loops(3);
    hal_pin_write(HAL_PB(bit), 0);
}

void TX0(uint8_t bit)
{
    hal_pin_write(HAL_PB(bit), 1);
    hal_pin_write(HAL_PB(bit), 0);
}

void WS_Reset(uint8_t bit)
{
    hal_pin_write(HAL_PB(bit), 0);
    zel_dly_us(60);
    TX0(bit);
}

void WS2812Send_8bit(uint8_t byte)
{
    for (int i = 7; i >= 0; --i) {
        if (byte & (1u << i))
            TX1(ws_io_pin);
        else
            TX0(ws_io_pin);
    }
}

void WS2812BSend_24bit(uint8_t r, uint8_t g, uint8_t b)
{
    /* The WS2812 takes green, then red, then blue, each with the highest bit first. */
    WS2812Send_8bit(g);
    WS2812Send_8bit(r);
    WS2812Send_8bit(b);
}

void setPixelColor(int index, uint8_t r, uint8_t g, uint8_t b)
{
    /* Index 0 lights all nine pixels, 1 to 9 just that one. The strip is a chain without
       addresses, so all nine are sent on each call: index 3 fills entry 2 and sends zeros for the
       rest, which turns them off. */
    if (index < 0 || index > ZEL_WS_PIXELS)
        return;
    for (int i = 0; i < ZEL_WS_PIXELS; ++i) {
        int lit = index == 0 || index == i + 1;
        rBuffer[i] = lit ? r : 0;
        gBuffer[i] = lit ? g : 0;
        bBuffer[i] = lit ? b : 0;
    }
    for (int i = 0; i < ZEL_WS_PIXELS; ++i)
        WS2812BSend_24bit(rBuffer[i], gBuffer[i], bBuffer[i]);
}

void setAllPixelColor(uint8_t r, uint8_t g, uint8_t b) { setPixelColor(0, r, g, b); }

void zel_ws28_rgb_set(uint8_t bit, int index, uint8_t r, uint8_t g, uint8_t b)
{
    WS2812BSet_Port(bit);
    setPixelColor(index, r, g, b);
}

void extra_gpio_mul_sw(int mode, int on)
{
    /* Mode 1 takes PB4 to PB9 as plain outputs at one level; any other mode gives them back to the
       servo timers and ignores the level. */
    if (mode == 1) {
        WS_Init();
        for (int n = 4; n <= 9; ++n)
            hal_pin_write(HAL_PB(n), on != 0);
    } else {
        z_hw_pwm_init();
    }
}

/* ---- Bring-up ---- */

void zelrig_bsp_init(void)
{
    z_hw_pc_com_init();
    z_hw_rgb_pwm_init();
    z_hw_usart5_init();
    z_hw_pwr_init();
    z_hw_beep_init();
    z_hw_key_init();
    z_hw_dio_init();
    z_hw_i2c_init();
    z_hw_pwm_init();
    zel_pwm_mem_init();
    z_hw_rs485_init();
    z_hw_gry_5_init();
#ifndef ZELRIG_EXAMPLE
    CPU_TS_TmrInit();
#endif
    _sw_dly1(10000);
    gcc_mod_fcn_close();
    zel_app_info_deal();
#ifndef ZELRIG_EXAMPLE
    /* z_hw_pwm_init gave PB4 to PB9 to the timers; these lines make them plain low outputs again
       before ServoInit runs. */
    z_hw_dio_ext_init();
    for (int ch = 1; ch <= 6; ++ch)
        z_hw_dio_ext_on(ch, 0);
    enc_prot_init();
    ServoInit();
#endif
}
