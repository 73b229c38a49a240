/* Power-key classifier: short press, long press, and the power-off countdown. */
#include "firmware/zelrig/zel_hci.h"

#include "firmware/zelrig/korvan_zelrig.h"

/* Measures how long the power key is held, then turns the length into event bits that start the
   power-off countdown or music flag. korvan_power_key_count must run once per tick;
   korvan_power_key_proc classifies what it left, and korvan_power_key_evt_hdl acts on the bits. */
volatile uint16_t z_pwr_key_press;
volatile uint8_t z_pwr_key_event_status;
volatile uint16_t z_pwr_off_countdown;
volatile uint8_t z_pwr_off_music;
static volatile uint8_t s_key_down;
static uint16_t s_released_press;
static uint32_t s_key_stamp_fast, s_key_stamp_slow;

#define PRESS_SHORT_MIN 100
#define PRESS_SHORT_MAX 1000
#define PRESS_LONG 2500

/* The press is counted one step per tick while held and classified on release. */
void korvan_power_key_count(int pressed)
{
    if (pressed) {
        s_key_down = 1;
        /* Stops at 0xFFFF, since wrapping to 0 would make a very long hold look short. */
        if (z_pwr_key_press < 0xFFFF)
            ++z_pwr_key_press;
        return;
    }
    if (s_key_down) {
        s_key_down = 0;
        s_released_press = z_pwr_key_press;
        z_pwr_key_press = 0;
    }
}

void korvan_power_key_proc(void)
{
    if (s_key_down && z_pwr_key_press > PRESS_LONG)
        z_pwr_key_event_status |= 0x04;
    /* Zero means no release is waiting; clearing it below makes each release count once. */
    uint16_t press = s_released_press;
    if (!press)
        return;
    s_released_press = 0;
    /* Releases under 100 ticks or from 1001 to 2500 raise no event. */
    if (press >= PRESS_SHORT_MIN && press <= PRESS_SHORT_MAX)
        z_pwr_key_event_status |= 0x02;
    else if (press > PRESS_LONG)
        z_pwr_key_event_status |= 0x08;
}

void korvan_power_key_evt_hdl(void)
{
    if (z_pwr_key_event_status & 0x02)
        z_pwr_key_event_status &= (uint8_t)~0x02;
    if (z_pwr_key_event_status & 0x08) {
        z_pwr_key_event_status &= (uint8_t)~0x08;
        z_pwr_off_countdown = 300;
    }
    if (z_pwr_key_event_status & 0x04)
        z_pwr_off_music = 1;
    /* Runs in the same call that loads 300, so that call leaves 299; it then stops at 0. */
    if (z_pwr_off_countdown)
        --z_pwr_off_countdown;
}

void zel_hci_key_info_proc(void)
{
    (void)zel_period_due(&s_key_stamp_fast, 6);
    (void)zel_period_due(&s_key_stamp_slow, 100);
}
