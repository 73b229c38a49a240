/* Co-processor calls of the board library: I2C write and read, ADC read, GPIO write.
 * Each fills the request packet and triggers one exchange; results come from replies to
 * earlier exchanges. */
#include "firmware/colink/co_cpu.h"

#include <string.h>

void wait(float seconds);

void co_cpu_app_init(void) { co_cpu_trans_init(); }

static void request(uint8_t bits)
{
    uint8_t *p = co_req_pack;
    memset(p + 2, 0, CO_PACK - 2);
    p[0] = CO_HEADER0;
    p[1] = CO_HEADER1;
    p[2] = bits;
    p[28] = 0xFB;
    p[29] = 0xFA;
}

static int i2c_request(uint8_t bits, uint8_t port, uint8_t device, uint8_t reg16, uint16_t reg, uint16_t length,
                       const uint8_t *data)
{
    /* the data field holds 20 bytes; more would run over the marker and the packet */
    if (length > CO_WRITE_MAX)
        return 0;
    request(bits);
    co_req_pack[3] = port;
    co_req_pack[4] = device;
    co_req_pack[5] = reg16;
    co_req_pack[6] = (uint8_t)reg;
    co_req_pack[7] = (uint8_t)length;
    if (data && length)
        memcpy(&co_req_pack[8], data, length);
    coc_trans.req_state = 1;
    return 1;
}

int co_app_i2c_write(uint8_t port, uint8_t device, uint8_t reg16, uint16_t reg, uint16_t length,
                     const uint8_t *data)
{
    if (!i2c_request(CO_REQ_I2C_WRITE, port, device, reg16, reg, length, data))
        return 0;
    co_sw_irq_txrx_req();
    return 1;
}

int co_app_i2c_read(uint8_t port, uint8_t device, uint8_t reg16, uint16_t reg, uint16_t length,
                    uint8_t *buffer)
{
    if (!i2c_request(CO_REQ_I2C_READ, port, device, reg16, reg, length, buffer))
        return 0;
    co_sw_irq_txrx_req();
    if (buffer && (co_app_info.bits & CO_REQ_I2C_READ)) {
        /* never more than the caller asked for */
        uint16_t n = co_app_info.i2c_len < length ? co_app_info.i2c_len : length;
        memcpy(buffer, co_app_info.i2c_data, n);
        co_app_info.bits &= (uint8_t)~CO_REQ_I2C_READ;
    }
    return 1;
}

/* Value n sits at byte 12 + 2n of the record: n = 1 to 6 are the six values. */
static uint16_t adc_value(uint8_t channel)
{
    if (channel == 0)
        return (uint16_t)(co_app_info.adc_status | (co_app_info.reserved << 8));
    return channel <= CO_ADC_VALUES ? co_app_info.adc[channel - 1] : 0;
}

uint16_t co_app_adc_read(uint8_t channel)
{
    request(CO_REQ_ADC);
    co_req_pack[18] = channel;
    coc_trans.req_state = 1;
#ifdef VOLTURN_BASIC
    wait(0.01f);
#else
    wait(0.005f);
#endif
    co_sw_irq_txrx_req();
    wait(0.005f);
    if (!(co_app_info.bits & CO_REQ_ADC))
        return 0;
    co_app_info.bits &= (uint8_t)~CO_REQ_ADC;
    uint16_t v = adc_value(channel);
#ifdef VOLTURN_BASIC
    wait(0.002f);
#endif
    return v;
}

uint16_t co_app_adc_read_new(uint8_t channel)
{
    (void)channel;
    return 0;
}

int co_app_gpio_write(uint8_t pin, uint8_t level)
{
    request(CO_REQ_GPIO);
    co_req_pack[19] = pin;
    co_req_pack[20] = level;
    coc_trans.req_state = 1;
    co_sw_irq_txrx_req();
    return 1;
}

/* Bench test: a read of device 85, the next digit pattern on the matrix at device 81,
 * GPIO 6 toggled; one step per call. */
void co_cpu_app_loop_test(void)
{
    static const uint8_t digits[3][8] = {
        {0x3C, 0x66, 0x6E, 0x76, 0x66, 0x66, 0x3C, 0x00},
        {0x18, 0x38, 0x18, 0x18, 0x18, 0x18, 0x7E, 0x00},
        {0x3C, 0x66, 0x06, 0x0C, 0x30, 0x60, 0x7E, 0x00},
    };
    static uint8_t step, pattern, level;
    uint8_t buf[2] = {0, 0};
    switch (step) {
    case 0:
        co_app_i2c_read(1, 85, 0, 0, 2, buf);
        break;
    case 1:
        co_app_i2c_write(1, 81, 0, 2, 8, digits[pattern]);
        pattern = (uint8_t)((pattern + 1) % 3);
        break;
    default:
        level ^= 1u;
        co_app_gpio_write(6, level);
        break;
    }
    step = (uint8_t)((step + 1) % 3);
}
