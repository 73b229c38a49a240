/* SPI flash driver and EEPROM emulation. */
#include "firmware/volturn/spi_flash.h"

#include "firmware/platform/hal.h"
#include "firmware/volturn/bsp.h"

/* Read cursor shared by the SPI_ stream reads below, which move it past what they read, so two
   interleaved streams would upset each other. */
uint32_t g_SpiAddr;

static void select_chip(void) { hal_pin_write(BSP_FLASH_CS, 0); }
static void deselect_chip(void) { hal_pin_write(BSP_FLASH_CS, 1); }

/* Sends 24 bits, highest byte first: 0x300200 goes out as 30, 02, 00. Bits 24 to 31 are dropped. */
static void send_address(uint32_t address)
{
    sFLASH_SendByte((uint8_t)(address >> 16));
    sFLASH_SendByte((uint8_t)(address >> 8));
    sFLASH_SendByte((uint8_t)address);
}

void sFLASH_Init(void)
{
    hal_pin_config(BSP_FLASH_CS, HAL_PIN_OUT_PP, HAL_SPEED_50MHZ);
    deselect_chip();
#ifdef VOLTURN_BASIC
    hal_spi2_init(3); /* bus clock / 8 */
#else
    hal_spi2_init(1); /* bus clock / 2 */
#endif
}

uint8_t sFLASH_SendByte(uint8_t byte) { return hal_spi2_exchange(byte); }

/* The chip accepts the enable when chip select rises and clears it after each program or erase, so
   it needs a select cycle of its own before every such command. */
void sFLASH_WriteEnable(void)
{
    select_chip();
    sFLASH_SendByte(sFLASH_CMD_WREN);
    deselect_chip();
}

void sFLASH_WaitForWriteEnd(void)
{
    select_chip();
    sFLASH_SendByte(sFLASH_CMD_RDSR);
    /* The chip repeats its status while it stays selected, so one command serves the whole poll.
       Bit 0 stays set while a write or erase runs. */
    while (sFLASH_SendByte(sFLASH_DUMMY_BYTE) & 1u) {
    }
    deselect_chip();
}

void sFLASH_EraseSector(uint32_t address)
{
    sFLASH_WriteEnable();
    select_chip();
    sFLASH_SendByte(sFLASH_CMD_SE);
    send_address(address);
    deselect_chip();
    sFLASH_WaitForWriteEnd();
}

void sFLASH_WritePage(const uint8_t *data, uint32_t address, uint16_t count)
{
    if (count > sFLASH_PAGE_SIZE)
        count = sFLASH_PAGE_SIZE;
    sFLASH_WriteEnable();
    select_chip();
    sFLASH_SendByte(sFLASH_CMD_WRITE);
    send_address(address);
    for (uint16_t i = 0; i < count; ++i)
        sFLASH_SendByte(data[i]);
    deselect_chip();
    sFLASH_WaitForWriteEnd();
}

/* Splits at page boundaries, because a program command that runs past its page wraps to that
   page's start. Address 0x3000F0 with 300 bytes gives pieces of 16, 256 and 28. Programming can
   clear bits but not set them, so the range must be erased first. */
void sFLASH_WriteBuffer(const uint8_t *data, uint32_t address, uint16_t count)
{
    while (count) {
        uint16_t room = (uint16_t)(sFLASH_PAGE_SIZE - (address % sFLASH_PAGE_SIZE));
        uint16_t piece = count < room ? count : room;
        sFLASH_WritePage(data, address, piece);
        data += piece;
        address += piece;
        count = (uint16_t)(count - piece);
    }
}

void sFLASH_ReadBuffer(uint8_t *buffer, uint32_t address, uint16_t count)
{
    select_chip();
    sFLASH_SendByte(sFLASH_CMD_READ);
    send_address(address);
    for (uint16_t i = 0; i < count; ++i)
        buffer[i] = sFLASH_SendByte(sFLASH_DUMMY_BYTE);
    deselect_chip();
}

void SPI_SetFlashAddress(uint32_t address) { g_SpiAddr = address; }

uint32_t SPI_ReadLongFromFlash(void)
{
    uint8_t b[4];
    sFLASH_ReadBuffer(b, g_SpiAddr, 4);
    g_SpiAddr += 4;
    /* The lowest address holds the lowest byte: 78 56 34 12 in flash reads as 0x12345678. */
    return (uint32_t)b[0] | ((uint32_t)b[1] << 8) | ((uint32_t)b[2] << 16) | ((uint32_t)b[3] << 24);
}

void SPI_ReadnByteFromFlash(uint8_t *buffer, uint32_t count)
{
    while (count) {
        /* sFLASH_ReadBuffer takes a 16-bit count, so 70000 bytes are read as 65535 and then 4465. */
        uint16_t piece = count > 0xFFFFu ? 0xFFFFu : (uint16_t)count;
        sFLASH_ReadBuffer(buffer, g_SpiAddr, piece);
        g_SpiAddr += piece;
        buffer += piece;
        count -= piece;
    }
}

/* ---- EEPROM emulation ---- */

void WriteEEPROM(uint8_t cell, int value)
{
    /* cells beyond the stored 200 have no place in the copy: nothing is written */
    if (cell >= EEPROM_CELLS)
        return;
    /* Changing one cell means erasing the whole page, so the stored cells are first saved in RAM
       and then programmed back. */
    uint16_t copy[EEPROM_CELLS];
    for (unsigned i = 0; i < EEPROM_CELLS; ++i)
        copy[i] = hal_flash_read_halfword(EEPROM_PAGE_ADDRESS + 2u * i);
    copy[cell] = (uint16_t)value;
    hal_flash_unlock();
    hal_flash_erase_page(EEPROM_PAGE_ADDRESS);
    for (unsigned i = 0; i < EEPROM_CELLS; ++i)
        hal_flash_program_halfword(EEPROM_PAGE_ADDRESS + 2u * i, copy[i]);
    hal_flash_lock();
}

int ReadEEPROM(uint8_t cell)
{
    uint16_t value = hal_flash_read_halfword(EEPROM_PAGE_ADDRESS + 2u * cell);
    /* An erased cell reads 0xFFFF and so comes back as 4095, the cap for larger stored values. */
    return value >= 4096 ? 4095 : value;
}
