/* Meaning of the information page's download-request and start-colour entries. */
#include "firmware/zelrig/korvan_gcc.h"

#include "firmware/zelrig/korvan_ym_flash.h"
#include "firmware/zelrig/korvan_zelrig.h"

/* Interprets two entries of the information page: a download mark that is cleared once handled,
   and a colour code that zel_app_info_deal turns into the lamp colour and its copy in
   rgb_col_stat. */
uint16_t rgb_col_stat[3];

int zel_ym_get_file_of_gcc_down_req(void) { return zel_ym_info_raw(ZEL_INFO_DOWNLOAD) == ZEL_DOWNLOAD_MARK; }

uint16_t zel_ym_get_color_of_gcc_rgb_req(void)
{
    uint16_t v = 0;
    zel_ym_eep_rom_info_rd(ZEL_INFO_COLOUR, &v);
    return v;
}

void zel_gcc_info_deal(void)
{
    if (zel_ym_get_file_of_gcc_down_req())
        zel_ym_eep_rom_info_wr(ZEL_INFO_DOWNLOAD, 0);
}

void zel_gcc_rgb_color_set(int code)
{
    /* Other codes leave the stored entry untouched and spare a page rewrite. */
    if (code == 1 || code == 2)
        zel_ym_eep_rom_info_wr(ZEL_INFO_COLOUR, (uint16_t)code);
}

int zel_gcc_rgb_color_get(void)
{
    uint16_t v = zel_ym_get_color_of_gcc_rgb_req();
    /* Unknown values, such as the 4095 read from an erased entry, count as no colour. */
    return v == 1 ? 1 : v == 2 ? 2 : 0;
}

void zel_app_info_deal(void)
{
    switch (zel_gcc_rgb_color_get()) {
    case 1:
        zel_rgb_color_set(64, 0, 0);
        rgb_col_stat[0] = 64, rgb_col_stat[1] = 0, rgb_col_stat[2] = 0;
        break;
    case 2:
        zel_rgb_color_set(0, 64, 0);
        rgb_col_stat[0] = 0, rgb_col_stat[1] = 64, rgb_col_stat[2] = 0;
        break;
    default:
        zel_rgb_color_set(0, 0, 0);
        break;
    }
}
