/*
 * Lets bsp.c serve co-processor buses like its own: the I2C calls take a channel from 1 to 6, and
 * bsp.c hands their result on, with 0 for a failed transfer.
 */
#ifndef VOLTURN_CO_LINK_H
#define VOLTURN_CO_LINK_H
/* Requests that the board library forwards to the I/O co-processor. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

void co_app_init(void);
int co_app_i2c_write(uint8_t channel, uint8_t address, uint8_t reg16, uint16_t reg, uint16_t length,
                     const uint8_t *data);
int co_app_i2c_read(uint8_t channel, uint8_t address, uint8_t reg16, uint16_t reg, uint16_t length,
                    uint8_t *buffer);
uint16_t co_app_adc_read(uint8_t channel);
int co_app_gpio_write(uint8_t gpio, uint8_t value);

#ifdef __cplusplus
}
#endif

#endif /* VOLTURN_CO_LINK_H */
