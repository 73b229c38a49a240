#ifndef ZELRIG_KORVAN_ZELRIG_H
#define ZELRIG_KORVAN_ZELRIG_H
/*
 * Time base and tick dispatcher of the zelrig runtime, the PC-link command parser, the
 * debug terminal, the status lamp, the beeper sequencer and the program-area erase.
 */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZEL_PROG_BASE 0x08019000u
#define ZEL_PROG_MAX 0x20000u
#define ZEL_FLASH_PAGE 2048u
#define ZEL_DBG_QUEUE 10

extern volatile uint32_t zel_tick_1ms;
extern volatile uint32_t zel_beep_ctr_status;

typedef struct {
    uint8_t once;
    uint16_t once_left;
    uint8_t periodic;
    uint16_t period_count;
    uint16_t period_total;
    uint8_t flashes;
    uint16_t flash_sub;
    uint16_t flash_interval;
} zel_beep_t;
extern zel_beep_t zel_beep;

void zel_tick_hdl(void);
uint32_t zel_tick_get(void);
void zelrig_hal(void);
void zelrig_hal_irq(void);
/* 1 when the handler's period has passed since its stamp (which then moves on). */
int zel_period_due(uint32_t *stamp, uint32_t period);

void zel_rgb_color_set(uint8_t r, uint8_t g, uint8_t b);
void zel_hal_rgb_pwm_set(uint16_t c1, uint16_t c2, uint16_t c3);
void beep_cfg_setup(int mode, uint16_t n);
void beep_once(uint16_t n);
void beep_per1s_init(uint8_t times, uint16_t total);

void korvan_cmd0_parse(uint8_t byte);
void korvan_cmd0_act(const uint8_t *frame, uint16_t length);
void comm_dbg_parse(uint8_t byte);

int zel_ym_prog_rom_clr(uint32_t size, uint32_t address);
int zel_file_trans_init(uint32_t size, uint32_t address);
void NVIC_SystemReset(void);
void snd_play_name(const char *name);

/* The handlers of the dispatcher, one step each. */
void zel_key_hdl(void);
void zel_beep_hdl(void);
void zel_sensor_hdl(void);
void zel_dbg_hdl(void);
extern const char *const zel_dbg_help[7];

#ifdef __cplusplus
}
#endif

#endif /* ZELRIG_KORVAN_ZELRIG_H */
