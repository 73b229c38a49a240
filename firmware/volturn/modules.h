#ifndef VOLTURN_MODULES_H
#define VOLTURN_MODULES_H
/* I2C modules on the module ports 2 to 11: ultrasonic sensor, RGB light, digital tube,
 * image-recognition module. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ULTRASONIC_ADDRESS 0x55
#define RGB_LIGHT_ADDRESS 0x30
#define DIGITAL_TUBE_ADDRESS 0x52
#define IMAGE_MODULE_ADDRESS 0x54
#define COLOUR_SENSOR_ADDRESS 0x44

uint16_t get_ultra_distance(int port);
void Set_Rgb_Color(int port, uint8_t red, uint8_t green, uint8_t blue);
void set_disp_normal(int port, uint16_t number);
void set_disp_score(int port, uint8_t a, uint8_t b);
uint8_t get_image(int port);

#ifdef __cplusplus
}
#endif

#endif /* VOLTURN_MODULES_H */
