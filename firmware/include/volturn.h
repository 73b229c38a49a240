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

#ifdef __cplusplus
}
#endif

#endif /* VOLTURN_H */
