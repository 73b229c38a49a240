/* Information page: read an entry, rewrite the page with entries replaced. */
#include "firmware/zelrig/korvan_ym_flash.h"

#include "firmware/platform/hal.h"

/* Keeps small settings in one flash page that can only be erased whole. Writers copy all entries
   into s_page, change some there, then erase and reprogram the page from that copy. This raw read
   returns 0xFFFF past the end. */
uint16_t zel_ym_info_raw(uint16_t index)
{
    return index < ZEL_INFO_ENTRIES ? hal_flash_read_halfword(ZEL_INFO_PAGE + 2u * index) : 0xFFFF;
}

void zel_ym_eep_rom_info_rd(uint16_t index, uint16_t *value)
{
    if (!value)
        return;
    /* Capped at 4095, so larger marks such as ZEL_DOWNLOAD_MARK can only be recognised through
       zel_ym_info_raw. */
    uint16_t v = zel_ym_info_raw(index);
    *value = v > 4095 ? 4095 : v;
}

static uint16_t s_page[ZEL_INFO_ENTRIES];

static void rewrite_page(void)
{
    hal_flash_unlock();
    hal_flash_clear_flags();
    hal_flash_erase_page(ZEL_INFO_PAGE);
    for (uint16_t i = 0; i < ZEL_INFO_ENTRIES; ++i)
        hal_flash_program_halfword(ZEL_INFO_PAGE + 2u * i, s_page[i]);
    hal_flash_lock();
}

static void read_page(void)
{
    for (uint16_t i = 0; i < ZEL_INFO_ENTRIES; ++i)
        s_page[i] = hal_flash_read_halfword(ZEL_INFO_PAGE + 2u * i);
}

void zel_ym_eep_rom_info_wr(uint16_t index, uint16_t value)
{
    if (index >= ZEL_INFO_ENTRIES)
        return;
    /* Must come before the change: the erase wipes the neighbours too. */
    read_page();
    s_page[index] = value;
    rewrite_page();
}

int zel_ym_prog_rom_info_wr(uint8_t first, const uint16_t *values, uint16_t bytes)
{
    /* An odd byte count rounds up: 5 bytes replace 3 entries. */
    uint16_t count = (uint16_t)((bytes + 1u) / 2u);
    if (!values || (uint32_t)first + count > ZEL_INFO_ENTRIES)
        return 0;
    read_page();
    for (uint16_t i = 0; i < count; ++i)
        s_page[first + i] = values[i];
    rewrite_page();
    return 1;
}
