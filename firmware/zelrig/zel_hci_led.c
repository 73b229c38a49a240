/* Status-lamp indication modes and the timed LED indications. The LED output stage
 * drives no pin on this board. */
#include "firmware/zelrig/zel_hci.h"

#include "firmware/zelrig/korvan_zelrig.h"
#include "firmware/zelrig/zelrig_board.h"

/* Indexed by the slots of korvan_led_cmd_set, not by LED number. In korvan_led_cmd_proc 1 runs the
   timed light, 0 switches off and 255 means finished, so the zeroed start state commands off. */
uint8_t korvan_led_cmd[4];
uint16_t korvan_led_on_time[2];
uint8_t rgb_cfl[4];
static uint8_t s_flash_count;
static uint32_t s_fls_stamp;

void rgb_col_look_set(uint8_t mode) { rgb_cfl[3] = mode; }

/* Modes 1 and 2 hold steady blue or red. In modes 3 and 4 the counter runs 0 to 10, so the lamp is
   lit in one due period of 11. Other modes leave the last colour standing. */
void led_evt_fls_freq_hdl(void)
{
    if (!zel_period_due(&s_fls_stamp, 5))
        return;
    switch (rgb_cfl[3]) {
    case 1:
        zel_rgb_color_set(0, 0, 255);
        break;
    case 2:
        zel_rgb_color_set(255, 0, 0);
        break;
    case 3:
    case 4:
        s_flash_count = (uint8_t)(s_flash_count >= 10 ? 0 : s_flash_count + 1);
        if (s_flash_count == 1)
            zel_rgb_color_set(rgb_cfl[3] == 4 ? 255 : 0, 0, rgb_cfl[3] == 3 ? 255 : 0);
        else
            zel_rgb_color_set(0, 0, 0);
        break;
    default:
        break;
    }
}

static void led_status_step(void) {}

void zel_hci_led_info_proc(void)
{
    led_evt_fls_freq_hdl();
    led_status_step();
}

/* LED 1 goes to slot 3, LED 2 to slot 2 and 3 to slot 1; other numbers are ignored. */
void korvan_led_cmd_set(int which, uint8_t value)
{
    static const uint8_t slot[4] = {0, 3, 2, 1}; /* which 1 is LED 1, kept last */
    if (which >= 0 && which <= 3)
        korvan_led_cmd[slot[which]] = value;
}

void korvan_led_status_set(uint16_t bits) { korvanSysInfo.events = bits; }

void korvan_led_evt_hdl(void)
{
    uint16_t e = korvanSysInfo.events;
    if (e & (1u << 2)) {
        korvanSysMgr.active = 1;
        korvan_led_cmd_set(1, 1);
    }
    if (e & (1u << 3)) {
        korvanSysMgr.active = 1;
        korvan_led_cmd_set(2, 1);
    }
    if (e & (1u << 7))
        korvanSysMgr.active = 1;
    /* Tested after bits 2 and 3, so off wins when bit 4 arrives together with them. */
    if (e & (1u << 4)) {
        korvan_led_cmd_set(1, 0);
        korvan_led_cmd_set(2, 0);
    }
    if (e & ((1u << 6) | (1u << 8)))
        korvan_led_cmd_set(3, 0);
    korvanSysInfo.events = 0; /* every bit is consumed, the ones without action too */
}

/* LED 2, then LED 1: on for 250 steps after a command 1. */
void korvan_led_cmd_proc(void)
{
    for (int led = 2; led >= 1; --led) {
        uint8_t *cmd = &korvan_led_cmd[led == 1 ? 3 : 2];
        uint16_t *time = &korvan_led_on_time[led - 1];
        /* The first call lights the LED and loads 250; each later call counts down, and the 249th
           of them reaches 1 and ends it. Writing 255 keeps the next call from starting again. */
        if (*cmd == 1) {
            if (*time == 0) {
                korvan_led_io_cntl(led, 1);
                *time = 250;
            } else if (--*time <= 1) {
                korvan_led_io_cntl(led, 0);
                *cmd = 255;
                *time = 0;
            }
        } else if (*cmd == 0) {
            korvan_led_io_cntl(led, 0);
        }
    }
}

void korvan_led_set(int which, int on)
{
    (void)which;
    (void)on;
}

void korvan_led_io_cntl(int which, int on) { korvan_led_set(which, on); }
