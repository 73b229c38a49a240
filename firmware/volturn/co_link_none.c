/* Co-processor requests while the board carries no co-processor link: every request
 * goes unanswered (I2C transfers fail, readings are 0). */
#include "firmware/volturn/co_link.h"

void co_app_init(void) {}

int co_app_i2c_write(uint8_t channel, uint8_t address, uint8_t reg16, uint16_t reg, uint16_t length,
                     const uint8_t *data)
{
    return 0;
}

int co_app_i2c_read(uint8_t channel, uint8_t address, uint8_t reg16, uint16_t reg, uint16_t length,
                    uint8_t *buffer)
{
    return 0;
}

uint16_t co_app_adc_read(uint8_t channel) { return 0; }
int co_app_gpio_write(uint8_t gpio, uint8_t value) { return 0; }
