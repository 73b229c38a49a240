#ifndef ZELRIG_KORVAN_YM_FLASH_H
#define ZELRIG_KORVAN_YM_FLASH_H
/* Information page of the zelrig runtime: 200 halfwords in the last kilobyte below the
 * application, rewritten whole. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZEL_INFO_PAGE 0x08018C00u
#define ZEL_INFO_ERASE_UNIT 0x08018800u
#define ZEL_INFO_ENTRIES 200
#define ZEL_INFO_DOWNLOAD 190
#define ZEL_INFO_COLOUR 191
#define ZEL_DOWNLOAD_MARK 0xAB01u

void zel_ym_eep_rom_info_rd(uint16_t index, uint16_t *value);
void zel_ym_eep_rom_info_wr(uint16_t index, uint16_t value);
/* Replaces ceil(bytes / 2) entries from first; refused when they would pass entry 199. */
int zel_ym_prog_rom_info_wr(uint8_t first, const uint16_t *values, uint16_t bytes);
uint16_t zel_ym_info_raw(uint16_t index);

#ifdef __cplusplus
}
#endif

#endif /* ZELRIG_KORVAN_YM_FLASH_H */
