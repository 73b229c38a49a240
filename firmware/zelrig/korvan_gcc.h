#ifndef ZELRIG_KORVAN_GCC_H
#define ZELRIG_KORVAN_GCC_H
/* The download-request mark and the start colour of the information page. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Start colour, restored by the battery handler. */
extern uint16_t rgb_col_stat[3];

int zel_ym_get_file_of_gcc_down_req(void);
uint16_t zel_ym_get_color_of_gcc_rgb_req(void);
void zel_gcc_info_deal(void);
void zel_gcc_rgb_color_set(int code);
int zel_gcc_rgb_color_get(void);
void zel_app_info_deal(void);

#ifdef __cplusplus
}
#endif

#endif /* ZELRIG_KORVAN_GCC_H */
