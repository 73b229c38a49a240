/* One register transfer per call to the I2C modules. */
#include "firmware/volturn/modules.h"

#include "firmware/volturn/bsp.h"

/* Channel entry of a module port, or -1 for a port outside 2 to 11. */
static int channel_of(int port) { return port >= 2 && port <= 11 ? c_chI2cChannel[port - 2] : -1; }

/* The low byte arrives first: 0x2C, 0x01 is 300. A port without a channel gives 0, which a caller
   cannot tell from a reading of 0. */
uint16_t get_ultra_distance(int port)
{
    int channel = channel_of(port);
    uint8_t reply[2] = {0, 0};
    if (channel < 0)
        return 0;
    i2c_read((uint8_t)channel, ULTRASONIC_ADDRESS, 0, 0, 2, reply);
    return (uint16_t)(reply[0] | (reply[1] << 8));
}

void Set_Rgb_Color(int port, uint8_t red, uint8_t green, uint8_t blue)
{
    int channel = channel_of(port);
    const uint8_t data[5] = {8, 1, red, green, blue};
    /* A wrong port is skipped silently, so the caller gets no sign that nothing was sent. */
    if (channel >= 0)
        i2c_write((uint8_t)channel, RGB_LIGHT_ADDRESS, 0, 0, sizeof data, data);
}

void set_disp_normal(int port, uint16_t number)
{
    int channel = channel_of(port);
    /* Sends the number low byte first: 300 goes out as 0x2C, 0x01. */
    const uint8_t data[4] = {7, 2, (uint8_t)number, (uint8_t)(number >> 8)};
    if (channel >= 0)
        i2c_write((uint8_t)channel, DIGITAL_TUBE_ADDRESS, 0, 0, sizeof data, data);
}

void set_disp_score(int port, uint8_t a, uint8_t b)
{
    int channel = channel_of(port);
    /* The scores are separate single bytes, each 0 to 255. */
    const uint8_t data[6] = {7, 1, 1, a, 1, b};
    if (channel >= 0)
        i2c_write((uint8_t)channel, DIGITAL_TUBE_ADDRESS, 0, 0, sizeof data, data);
}

/* Returns 255 for a port without a channel; otherwise one byte is requested and handed on
   unchanged. */
uint8_t get_image(int port)
{
    int channel = channel_of(port);
    uint8_t reply[2] = {0x12, 0x34};
    if (channel < 0)
        return 255;
    i2c_read((uint8_t)channel, IMAGE_MODULE_ADDRESS, 0, 0, 1, reply);
    return reply[0];
}
