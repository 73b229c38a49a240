#ifndef ZELRIG_ZEL_HCI_H
#define ZELRIG_ZEL_HCI_H
/* Handler objects of the zelrig runtime: status-lamp indications and LEDs, battery and
 * idle watch, power key, power-off action. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZEL_BATT_KEEP 2837
#define ZEL_BATT_LOW 2836
#define ZEL_BATT_EMPTY 2684
#define ZEL_BATT_LOW_CHECKS 200
#define ZEL_IDLE_CHECKS 1200

/* zel_hci_energy */
void zel_hci_nrg_info_proc(void);
void zel_hci_nrg_active(void);
void nrg_batt_val_sampl(void);
void nrg_evt_dischr_hdl(void);
void nrg_evt_idle_long_hdl(void);

/* zel_hci_io */
void zel_hci_pwr_off_act(void);

/* zel_hci_led */
extern uint8_t korvan_led_cmd[4]; /* all, LED 3, LED 2, LED 1 */
extern uint16_t korvan_led_on_time[2]; /* LED 1, LED 2 */
extern uint8_t rgb_cfl[4];
void zel_hci_led_info_proc(void);
void led_evt_fls_freq_hdl(void);
void rgb_col_look_set(uint8_t mode);
void korvan_led_cmd_set(int which, uint8_t value);
void korvan_led_status_set(uint16_t bits);
void korvan_led_evt_hdl(void);
void korvan_led_cmd_proc(void);
void korvan_led_io_cntl(int which, int on);
void korvan_led_set(int which, int on);

/* zel_hci_key */
extern volatile uint16_t z_pwr_key_press;
extern volatile uint8_t z_pwr_key_event_status;
extern volatile uint16_t z_pwr_off_countdown;
extern volatile uint8_t z_pwr_off_music;
/* One step of the power key: pressed is its level this tick. */
void korvan_power_key_count(int pressed);
void korvan_power_key_proc(void);
void korvan_power_key_evt_hdl(void);
void zel_hci_key_info_proc(void);

#ifdef __cplusplus
}
#endif

#endif /* ZELRIG_ZEL_HCI_H */
