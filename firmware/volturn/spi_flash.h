#ifndef VOLTURN_SPI_FLASH_H
#define VOLTURN_SPI_FLASH_H
/* External SPI NOR flash (sounds, speech, motion files, recordings), its streaming read
 * cursor, and the EEPROM emulation in the internal flash page below the image. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define sFLASH_CMD_WREN 0x06
#define sFLASH_CMD_RDSR 0x05
#define sFLASH_CMD_SE 0x20
#define sFLASH_CMD_WRITE 0x02
#define sFLASH_CMD_READ 0x03
#define sFLASH_DUMMY_BYTE 0xA5
#define sFLASH_PAGE_SIZE 256u

#define EEPROM_PAGE_ADDRESS 0x0804FC00u
#define EEPROM_CELLS 200

extern uint32_t g_SpiAddr;

void sFLASH_Init(void);
uint8_t sFLASH_SendByte(uint8_t byte);
void sFLASH_WriteEnable(void);
void sFLASH_WaitForWriteEnd(void);
void sFLASH_EraseSector(uint32_t address);
void sFLASH_WritePage(const uint8_t *data, uint32_t address, uint16_t count);
void sFLASH_WriteBuffer(const uint8_t *data, uint32_t address, uint16_t count);
void sFLASH_ReadBuffer(uint8_t *buffer, uint32_t address, uint16_t count);
void SPI_SetFlashAddress(uint32_t address);
uint32_t SPI_ReadLongFromFlash(void);
void SPI_ReadnByteFromFlash(uint8_t *buffer, uint32_t count);

void WriteEEPROM(uint8_t cell, int value);
int ReadEEPROM(uint8_t cell);

#ifdef __cplusplus
}
#endif

#endif /* VOLTURN_SPI_FLASH_H */
