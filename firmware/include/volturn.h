#ifndef VOLTURN_H
#define VOLTURN_H
/*
 * User-program API of the Volturn controller as the flowchart IDE's programs call it: the
 * block programs' API, and the board-library calls those programs make directly.
 */

#include <stdint.h>

#include "korvanite.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Moves the motors whose bit is set in mask (bit 0 is port 1) by counts encoder counts at
 * the four speeds; 1 when a selected motor got there, 0 when none was selected or they
 * stopped advancing. */
int set_motor_ad(int mask, int counts, int speed1, int speed2, int speed3, int speed4);
/* 1 while the controller key (1 to 5) is held down. */
int button_state(int key);
/* Seconds since start or the last clock reset. */
float seconds(void);
/* Sets the seconds back to 0. */
void reset_time(void);
/* Distance in centimetres from the ultrasonic module on port 2 to 11; 0 for another port. */
uint16_t get_ultra_distance(int port);
/* 1 while the tact switch on the sensor port is pressed, else 0. */
int switch_state(int port);

/* A random whole number from low to high, both included. */
int rng(int low, int high);
/* Switches every digital output whose bit is set in mask (bit 0 is port 1) on (1) or off (0). */
void setDO(int mask, int value);
/* The value kept in EEPROM cell 0 to 99. */
int ReadEEPROM(uint8_t cell);
/* Keeps value in EEPROM cell 0 to 99. */
void WriteEEPROM(uint8_t cell, int value);
/* Writes the formatted text to the screen, one screen line per \n. */
void Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
/* Drives servo id (254 all) at speed 0 to 1023 (512 standing) to position 0 to 1023, in angle
 * mode (0) or turning on (1); -1 when the values are out of range or the servo does not answer. */
int servo_ctrl(int id, int speed, int position, int mode);
/* Servo id's position in whole degrees, ((512 - p) * 300) / 888; 0 when it does not answer. */
int read_servo_angle(int id);

/* Line patrol with five grey sensors; every call blocks until it is done. */
void patr_init(int left_power, int right_power, int left_port, int right_port, int s1, int s2, int s3, int s4,
               int s5, int gray_type);
void patr_environmental_acquiment(void);
void patr_road(int type, int a, float seconds);
void patr_time(int a, float seconds);
void patr_turn(int type, int l, int r);
void motor_time(int l, int r, float seconds);
void motor_ds(int l, int r, int counts);
void motor_sensor(int l, int r, int sensor, int comparison, int value);
void patr_button(void);
void Zx(int a, int mode);

/* The board library's display, sound and recognition calls the flowchart's steps make. */
/* The label the image recognition module on the port (2 to 11) last recognised. */
uint8_t get_image(int port);
/* The command the voice recognition module last recognised. */
uint8_t get_voice(void);
/* The digit tube on the port shows the number; 0xFFFF switches it off. */
void set_disp_normal(int port, uint16_t number);
/* The digit tube on the port shows the score a:b. */
void set_disp_score(int port, uint8_t a, uint8_t b);
/* The RGB LED on the port shows the colour. */
void Set_Rgb_Color(int port, uint8_t red, uint8_t green, uint8_t blue);
/* Channel 1 to 5 of the five-channel grey sensor. */
int get_Gray(int channel);
/* The LED matrix on the port shows the picture, top row first, leftmost dot in bit 7. */
void disp_custom(int port, LedMaritx picture);
/* Both eye matrices play the emoticon (1 to 12). */
void disp_emoji(int left_port, int right_port, int animation);
/* The LED matrix on the port shows the built-in symbol. */
void disp_symble(int port, int symbol);
/* Plays the speech clip n of the clip area and returns when it has ended. */
int PlaySpeech(int n);
/* Slot port (1 to 6): mode 0 plays the recording back, 1 records. */
void record_voice(int port, int mode);

#ifdef __cplusplus
}
#endif

#endif /* VOLTURN_H */
