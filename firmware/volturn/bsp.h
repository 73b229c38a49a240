#ifndef VOLTURN_BSP_H
#define VOLTURN_BSP_H
/* Board bring-up of the Volturn controller, its software I2C buses and the interface
 * set-up of its serial links, speaker and voice recorder. */
#include <stdint.h>

#include "firmware/platform/hal.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Board pins. */
#define BSP_POWER_HOLD HAL_PE(5)
#define BSP_KEY_ENTER HAL_PC(13)
#define BSP_KEY_2 HAL_PC(4)
#define BSP_KEY_ESC HAL_PC(15)
#define BSP_KEY_3 HAL_PE(1)
#define BSP_USB_SENSE HAL_PE(3)
#define BSP_LCD_BACKLIGHT HAL_PD(3)
#define BSP_FLASH_CS HAL_PB(12)
#define BSP_RS485_DIR HAL_PA(10)
#define BSP_SPEAKER HAL_PC(14)

/* One I2C channel: data line and clock line as port, clock-enable mask and pin. A data
 * clock-enable mask holding one of the co-processor markers names a co-processor bus. */
typedef struct {
    uint8_t sda_port;
    uint32_t sda_clock;
    uint8_t sda_pin;
    uint8_t scl_port;
    uint32_t scl_clock;
    uint8_t scl_pin;
} i2c_resource_t;

#define I2C_CHANNEL_COUNT 10
extern const i2c_resource_t tI2cResource[I2C_CHANNEL_COUNT];
/* Module ports 2 to 11 to channel entries. */
extern const uint8_t c_chI2cChannel[10];

void bsp_init(void);
void i2c_inteface_init(const i2c_resource_t *table);
/* Register transfers; result 1 done, 0 on a missing acknowledge, length 0 or a missing
 * entry. A non-zero reg16 sends a 16-bit register address, high byte first. */
uint8_t i2c_write(uint8_t entry, uint8_t address, uint8_t reg16, uint16_t reg, uint16_t length,
                  const uint8_t *data);
uint8_t i2c_read(uint8_t entry, uint8_t address, uint8_t reg16, uint16_t reg, uint16_t length,
                 uint8_t *buffer);
/* Co-processor I2C channel (1 to 6) of an entry, 0 for a local bus. */
uint8_t i2c_coprocessor_channel(uint8_t entry);

void bt_interface_init(void);
void uart5_init(void);
void rs485_init(void);
void audio_interface_init(void);
void voice_record_interface_init(uint8_t port);
void voice_recoder_timer_init(void);
void voice_recoder_timer_deinit(void);
void voice_echo_interface_init(void);
void voice_dac_dma_init(const void *buffer, uint16_t samples);

#ifdef __cplusplus
}
#endif

#endif /* VOLTURN_BSP_H */
