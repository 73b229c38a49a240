/* Tick, periodic handlers, PC-link commands, debug terminal and program-area erase. */
#include "firmware/zelrig/korvan_zelrig.h"

#include <stdio.h>
#include <string.h>

#include "firmware/include/korvanite_api.h"
#include "firmware/platform/hal.h"
#include "firmware/zelrig/korvan_bsp.h"
#include "firmware/zelrig/korvan_bsp_motor.h"
#include "firmware/zelrig/korvan_sensor.h"
#include "firmware/zelrig/zel_hci.h"

/* Keeps the runtime's time and runs its background work. zel_tick_hdl advances the counter, and
   handlers called from zelrig_hal compare it with their own stamps to limit their rate. Byte
   parsers collect debug and PC-link commands; debug commands are queued for zel_dbg_hdl, while a
   PC-link frame is acted on as soon as its last byte arrives. The flash routines at the end clear
   the program area for a new download. */
volatile uint32_t zel_tick_1ms;
/* Starts at 1 so that the first due pass of zel_beep_hdl sounds the start-up beep, then drops to
   0. */
volatile uint32_t zel_beep_ctr_status = 1;
zel_beep_t zel_beep;

/* The 1 ms tick; it also moves the hobby servos one slew step, so that a target set with
 * set_servo reaches the PWM output. */
void zel_tick_hdl(void)
{
    zel_tick_1ms = zel_tick_1ms + 1;
    Servo1MS_CallBack();
}
uint32_t zel_tick_get(void) { return zel_tick_1ms; }

int zel_period_due(uint32_t *stamp, uint32_t period)
{
    uint32_t now = zel_tick_1ms;
    /* The difference must exceed the period: with stamp 100 and period 10, tick 110 is too early
       and 111 is due. Taking the absolute distance makes a stamp ahead of the tick, as after a
       wrap, count as due once it is far enough away. */
    uint32_t diff = now >= *stamp ? now - *stamp : *stamp - now;
    if (diff <= period)
        return 0;
    *stamp = now;
    return 1;
}

/* A reset from the tick or a receive interrupt: a busy wait, no RTOS service. */
static void reset_after_pause(void)
{
    zel_rgb_color_set(0, 0, 0);
    zel_dly_ms(200);
    NVIC_SystemReset();
}

void NVIC_SystemReset(void) { hal_system_reset(); }

/* ---- Status lamp ---- */

void zel_hal_rgb_pwm_set(uint16_t c1, uint16_t c2, uint16_t c3)
{
    hal_pwm_set(HAL_TIM8, 1, c1);
    hal_pwm_set(HAL_TIM8, 2, c2);
    hal_pwm_set(HAL_TIM8, 3, c3);
}

void zel_rgb_color_set(uint8_t r, uint8_t g, uint8_t b)
{
    /* Scales a colour byte to the compare range: 64 becomes 896 and 255 becomes 3570. */
    zel_hal_rgb_pwm_set((uint16_t)(r * 14u), (uint16_t)(g * 14u), (uint16_t)(b * 14u));
}

/* ---- Beeper sequencer ---- */

void beep_cfg_setup(int mode, uint16_t n)
{
    if (mode == 0) {
        zel_beep.once = 1;
        /* Counted in due passes of zel_beep_hdl, not in ticks. */
        zel_beep.once_left = n;
    } else if (mode == 1) {
        zel_beep.periodic = 1;
        zel_beep.period_count = 0;
    }
}

void beep_once(uint16_t n) { beep_cfg_setup(0, n); }

void beep_per1s_init(uint8_t times, uint16_t total)
{
    /* A running sequence keeps its settings. This call only stores them; beep_cfg_setup with mode
       1 starts the sequence. */
    if (zel_beep.periodic)
        return;
    zel_beep.period_total = total;
    zel_beep.flashes = times;
}

static uint32_t s_beep_stamp, s_key_stamp, s_sensor_stamp, s_dbg_stamp;

void zel_beep_hdl(void)
{
    if (!zel_period_due(&s_beep_stamp, 10))
        return;
    if (zel_beep_ctr_status == 1) {
        zel_beep_ctr_status = 0;
        beep_once(20); /* start-up beep */
    }
    if (zel_beep.once) {
        if (zel_beep.once_left) {
            --zel_beep.once_left;
            z_hw_beep_on(1);
        } else {
            /* Runs one pass after the count reaches 0, so n passes sound before the beeper goes
               off. */
            z_hw_beep_on(0);
            zel_beep.once = 0;
        }
    }
    if (zel_beep.periodic) {
        if (zel_beep.period_count == 0) {
            /* A total of 100 with 4 flashes gives an interval of 25, and flashes start at passes
               2, 27, 52 and 77. The test avoids a division by zero. */
            zel_beep.flash_interval = zel_beep.flashes ? (uint16_t)(zel_beep.period_total / zel_beep.flashes) : 0;
            zel_beep.flash_sub = 0;
            zel_rgb_color_set(0, 0, 0);
        } else {
            if (zel_beep.flash_sub == 1) {
                /* Takes effect on the next pass, because the single-beep part above has already
                   run in this one. */
                beep_once(10);
                zel_rgb_color_set(0, 255, 0);
            } else if (zel_beep.flash_sub >= zel_beep.flash_interval) {
                zel_beep.flash_sub = 0;
                zel_rgb_color_set(0, 0, 0);
            }
            ++zel_beep.flash_sub;
        }
        if (++zel_beep.period_count >= zel_beep.period_total)
            zel_beep.periodic = 0;
    }
}

/* ---- Key, sensor and debug handlers ---- */

static uint8_t s_key_pressed;

void zel_key_hdl(void)
{
    if (!zel_period_due(&s_key_stamp, 10))
        return;
    if (z_hw_key_get(0) == 0) {
        /* A press is only remembered; the reset happens on release, so holding the key does not
           restart the board repeatedly. */
        s_key_pressed = 1;
    } else if (s_key_pressed) {
        s_key_pressed = 0;
        zel_rgb_color_set(0, 0, 0);
        gcc_mod_fcn_close();
        reset_after_pause();
    }
}

void zel_sensor_hdl(void)
{
    /* This rate also sets how fast the angle filter in imu_data_update settles. */
    if (zel_period_due(&s_sensor_stamp, 10))
        imu_data_update();
}

static struct {
    /* write wraps round the queue, while count keeps rising so that zel_dbg_hdl can tell how many
       slots are filled. */
    uint8_t write, count;
    char entries[ZEL_DBG_QUEUE][2];
    uint8_t pos;
    char hold[2];
} s_dbg;

const char *const zel_dbg_help[7] = {
    "\r\n zelrig termine:  (format: cmd: ?)",
    "\r\n cmd:0 1  -- print run bin",
    "\r\n cmd:1 0  -- system reset",
    "\r\n cmd:1 1  -- system config",
    "\r\n cmd:2 0  -- drv led ctrl",
    "\r\n cmd:2 1  -- drv beep ctrl",
    "\r\n >>:",
};

/* "cmd:" + two characters + CR LF; anything unexpected starts over. */
void comm_dbg_parse(uint8_t byte)
{
    static const char prefix[4] = {'c', 'm', 'd', ':'};
    uint8_t pos = s_dbg.pos;
    int ok;
    if (pos < 4)
        ok = byte == (uint8_t)prefix[pos];
    else if (pos < 6)
        ok = 1;
    else if (pos == 6)
        ok = byte == '\r';
    else
        ok = byte == '\n';
    /* The offending byte is not tried again as a first character, so "ccmd:" loses the whole
       command. */
    if (!ok) {
        s_dbg.pos = 0;
        return;
    }
    if (pos == 4 || pos == 5)
        s_dbg.hold[pos - 4] = (char)byte;
    if (pos < 7) {
        s_dbg.pos = (uint8_t)(pos + 1);
        return;
    }
    s_dbg.pos = 0;
    /* Copied only after CR LF has matched, so the queue never holds half a command. */
    memcpy(s_dbg.entries[s_dbg.write], s_dbg.hold, 2);
    s_dbg.write = (uint8_t)(s_dbg.write + 1 >= ZEL_DBG_QUEUE ? 0 : s_dbg.write + 1);
    /* Stops at 255, as a wrap to 0 would make a full queue look empty. */
    if (s_dbg.count < 255)
        ++s_dbg.count;
}

/* The dump goes to the debug output, which this runtime leaves empty. */
static void dbg_out(const void *data, uint32_t length)
{
    (void)data;
    (void)length;
}

static void dbg_execute(const char *c)
{
    /* The pair must match exactly; an unknown one does nothing here, though zel_dbg_hdl still
       beeps for it. */
    if (c[0] == ' ' && c[1] == '?') {
        for (int i = 0; i < 7; ++i)
            fputs(zel_dbg_help[i], stdout);
        fflush(stdout);
    } else if (c[0] == '0' && c[1] == '1') {
        dbg_out((const void *)(uintptr_t)ZEL_PROG_BASE, 0xE000u);
    } else if (c[0] == '1' && c[1] == '0') {
        reset_after_pause();
    }
}

void zel_dbg_hdl(void)
{
    if (!zel_period_due(&s_dbg_stamp, 100))
        return;
    /* When more commands came than fit, the oldest were overwritten, and the slots run in storage
       order. */
    uint8_t n = s_dbg.count > ZEL_DBG_QUEUE ? ZEL_DBG_QUEUE : s_dbg.count;
    for (uint8_t i = 0; i < n; ++i) {
        dbg_execute(s_dbg.entries[i]);
        beep_once(10);
    }
    s_dbg.write = 0;
    s_dbg.count = 0;
}

/* ---- Dispatcher ---- */

static void light_hdl(void) {}

void zelrig_hal(void)
{
#ifdef ZELRIG_EXAMPLE
    zel_key_hdl();
    light_hdl();
    zel_beep_hdl();
    zel_sensor_hdl();
    zel_hci_nrg_info_proc();
#else
    (void)light_hdl;
    /* This handler and the terminal check their own periods, so the dispatcher may be called as
       often as the main loop allows. */
    zel_sensor_hdl();
    zel_hci_nrg_info_proc();
    zel_dbg_hdl(); /* the terminal listens on the PC link */
#endif
}

void zelrig_hal_irq(void)
{
    if (!zel_bsrv_global_ctr)
        return;
    /* Bit 0 is unused, and each selected servo advances by one call of its stepped move. */
    for (int servo = 1; servo <= 6; ++servo)
        if (zel_bsrv_global_id & (1u << servo))
            zel_deal_servo_hdl(servo);
}

/* ---- PC link ---- */

static struct {
    uint8_t buf[20];
    uint8_t pos;
} s_cmd0;

void korvan_cmd0_parse(uint8_t byte)
{
    uint8_t pos = s_cmd0.pos;
    /* The two header bytes are checked as they arrive and a mismatch drops what was collected;
       later bytes are taken as they come until 20 are stored. */
    if ((pos == 0 && byte != 'q') || (pos == 1 && byte != 'z')) {
        memset(s_cmd0.buf, 0, sizeof s_cmd0.buf);
        s_cmd0.pos = 0;
        return;
    }
    s_cmd0.buf[pos] = byte;
    if (pos == 19) {
        /* Reset before acting, so the next byte starts a new frame and pos never passes the buffer
           end. */
        s_cmd0.pos = 0;
        korvan_cmd0_act(s_cmd0.buf, 20);
        return;
    }
    s_cmd0.pos = (uint8_t)(pos + 1);
}

void korvan_cmd0_act(const uint8_t *frame, uint16_t length)
{
    if (length > 2 && frame[2] == 0xF6)
        NVIC_SystemReset(); /* the bootloader takes the download from here */
}

/* ---- Program area ---- */

int zel_ym_prog_rom_clr(uint32_t size, uint32_t address)
{
    if (size > ZEL_PROG_MAX)
        return 0;
    hal_flash_unlock();
    hal_flash_clear_flags();
    /* Signed because the last subtraction may go below zero; an unsigned count would wrap and keep
       erasing. */
    int32_t left = (int32_t)size;
    /* A partly used page is erased whole: one byte more than a page takes two. Size 0 erases
       nothing and still succeeds. */
    for (uint32_t k = 0; left > 0; ++k, left -= (int32_t)ZEL_FLASH_PAGE) {
        if (!hal_flash_erase_page(address + k * ZEL_FLASH_PAGE)) {
            /* The flash is locked again on failure too; pages erased before it stay erased. */
            hal_flash_lock();
            return 0;
        }
    }
    hal_flash_lock();
    return 1;
}

int zel_file_trans_init(uint32_t size, uint32_t address)
{
    /* Both ports' interrupts go off before the erase starts and are not turned on again here,
       whether or not the erase succeeds. */
    hal_uart_irqs(HAL_USART1, 0, 0);
    hal_uart_irqs(HAL_USART3, 0, 0);
    return zel_ym_prog_rom_clr(size, address);
}

static const char *s_sound_name;
void snd_play_name(const char *name) { s_sound_name = name; }
