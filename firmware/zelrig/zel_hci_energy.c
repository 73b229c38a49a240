/* Battery and idle watch: lamp colour by charge, power-off on an empty battery or, in the
 * sample image, after twenty idle minutes. */
#include "firmware/zelrig/zel_hci.h"

#include "firmware/include/korvanite_api.h"
#include "firmware/zelrig/korvan_gcc.h"
#include "firmware/zelrig/korvan_zelrig.h"
#include "firmware/zelrig/zelrig_board.h"

/* Samples the battery and steps the idle countdown, each paced by its own stamp here, and ends in
   zel_hci_pwr_off_act when either runs out. Readings and counters live in korvanSysInfo and
   korvanSysMgr. zel_hci_nrg_active only raises a flag, which the next idle check consumes. */
static uint32_t s_dischr_stamp, s_idle_stamp;

void nrg_batt_val_sampl(void) { korvanSysInfo.battery = (int16_t)sys_bat_adval(); }

void nrg_evt_dischr_hdl(void)
{
    if (!zel_period_due(&s_dischr_stamp, 10))
        return;
    nrg_batt_val_sampl();
    int b = korvanSysInfo.battery;
    /* A reading of 2837 changes neither lamp nor count, which stops the colour flickering at the
       threshold. */
    if (b > ZEL_BATT_LOW && b <= ZEL_BATT_KEEP)
        return;
    if (b > ZEL_BATT_KEEP) {
        zel_rgb_color_set((uint8_t)rgb_col_stat[0], (uint8_t)rgb_col_stat[1], (uint8_t)rgb_col_stat[2]);
        korvanSysInfo.low_count = 0;
        return;
    }
    zel_rgb_color_set(255, 0, 0);
    if (b > ZEL_BATT_EMPTY) {
        korvanSysInfo.low_count = 0;
        return;
    }
    korvanSysInfo.low_count = (int16_t)(korvanSysInfo.low_count + 1);
    /* Power goes off on the 201st empty reading; one above ZEL_BATT_EMPTY, except 2837, restarts
       the count, so brief dips are ignored. */
    if (korvanSysInfo.low_count > ZEL_BATT_LOW_CHECKS) {
        zel_rgb_color_set(0, 0, 0);
        zel_hci_pwr_off_act();
    }
}

void nrg_evt_idle_long_hdl(void)
{
    if (!zel_period_due(&s_idle_stamp, 1000))
        return;
    /* Activity reloads all 1200 one-second checks, however often it was flagged since the last
       one. */
    if (korvanSysMgr.active) {
        korvanSysMgr.active = 0;
        korvanSysMgr.idle_countdown = ZEL_IDLE_CHECKS;
        return;
    }
    korvanSysMgr.idle_countdown = (uint16_t)(korvanSysMgr.idle_countdown - 1u);
    if (korvanSysMgr.idle_countdown == 0) {
        zel_rgb_color_set(0, 0, 0);
        zel_hci_pwr_off_act();
    }
}

void zel_hci_nrg_info_proc(void)
{
#ifdef ZELRIG_EXAMPLE
    nrg_evt_idle_long_hdl();
#endif
    nrg_evt_dischr_hdl();
}

void zel_hci_nrg_active(void) { korvanSysMgr.active = 1; }
