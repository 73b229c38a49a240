/* API calls the block IDE emits for the Volturn types beyond the board library's own set:
 * motion pages, servo ids, motor reversal and the mecanum base. */
#include "firmware/include/korvanite.h"

#include <math.h>
#include <stdio.h>

#include "firmware/platform/hal.h"
#include "firmware/volturn/bt_link.h"
#include "firmware/volturn/control.h"
#include "firmware/volturn/lcd.h"
#include "firmware/volturn/motion.h"

int PO16_WriteRegister(uint8_t id, uint8_t reg, uint16_t value);
void servo_connection_scan(void);
int get_servo_connection_state(uint8_t id);

#define SERVO_ID_REGISTER 3
#define PI_F 3.14159265f

/* The servo task plays the request on its next pass. */
void play_page(int page)
{
    tPlagPage.stop = 0;
    tPlagPage.end_after_page = 0;
    tPlagPage.page = (int16_t)page;
    tPlagPage.start = 1;
}

void quit_page(void) { tPlagPage.end_after_page = 1; }
void stop_page(void) { tPlagPage.stop = 1; }

void reverse_motor(int port)
{
    if (port < 1 || port > MOTOR_COUNT)
        return;
    int goal = motor_goal_speed((uint8_t)(port - 1));
    set_motor(port, -(goal * 100) / 64);
}

static int clamp100(float v) { return v > 100.0f ? 100 : v < -100.0f ? -100 : (int)v; }

/* Drives the four-wheel base towards the angle (0 forward, 90 right); ports 1 and 3 are the
 * left wheels, mounted like port 1 of move(). */
void mecanum_wheel_ctrl(int speed, int angle)
{
    float rad = (float)angle * PI_F / 180.0f;
    float forward = (float)speed * cosf(rad), right = (float)speed * sinf(rad);
    set_motor(1, clamp100(forward + right));
    set_motor(2, -clamp100(forward - right));
    set_motor(3, clamp100(forward - right));
    set_motor(4, -clamp100(forward + right));
}

/* Scans ids 1 to 20 and lists the servos that answered on the LCD. */
void Servo_IDscan(void)
{
    char text[96];
    int n = snprintf(text, sizeof text, "Servo ID:\n");
    servo_connection_scan();
    for (uint8_t id = 1; id <= 20 && n < (int)sizeof text - 4; ++id)
        if (get_servo_connection_state(id))
            n += snprintf(text + n, sizeof text - (size_t)n, "%d ", id);
    Printf("%s", text);
}

void servo_id_change(int oldId, int newId)
{
    if (oldId < 1 || oldId > 254 || newId < 1 || newId > 253)
        return;
    PO16_WriteRegister((uint8_t)oldId, SERVO_ID_REGISTER, (uint16_t)newId);
}

/* Turns the four-wheel base on the spot, as move() turns: left with omni_turnleft. */
void mecanum_wheel_turn(int direction, int speed)
{
    int s = direction == omni_turnleft ? -speed : direction == omni_turnright ? speed : 0;
    for (int port = 1; port <= 4; ++port)
        set_motor(port, s);
}

/* Analog temperature sensor of 10 mV per degree on a sensor port (0 to 4000 is 0 to
 * 3.3 V): whole degrees Celsius. */
int get_temperature(int port) { return TQ_AI(port) * 3300 / 4000 / 10; }

/* Analog humidity sensor: percent of the input range, as the other analog sensors. */
int get_humidity(int port) { return (int)(TQ_AI(port) / 4000.0 * 100.0); }

/* ---- Encoders and the remote control ---- */

int motor_encoder(int port) { return port >= 1 && port <= MOTOR_COUNT ? (int)Position[port - 1] : 0; }

void reset_motor_encoder(int port)
{
    if (port < 1 || port > MOTOR_COUNT)
        return;
    hal_irq_disable();
    Position[port - 1] = 0;
    hal_irq_enable();
}

/* The remote-control word last relayed by the Bluetooth module. */
int get_bt_remote_control(void) { return (int)s_nRemoteControl; }

/* ---- Mathematics blocks (angles in degrees) ---- */

#define DEG (PI_F / 180.0f)
float math_round(float x) { return roundf(x); }
float math_abs(float x) { return fabsf(x); }
float math_floor(float x) { return floorf(x); }
float math_ceiling(float x) { return ceilf(x); }
float math_sqrt(float x) { return sqrtf(x); }
float math_sin(float degrees) { return sinf(degrees * DEG); }
float math_cos(float degrees) { return cosf(degrees * DEG); }
float math_tan(float degrees) { return tanf(degrees * DEG); }
float math_asin(float x) { return asinf(x) / DEG; }
float math_acos(float x) { return acosf(x) / DEG; }
float math_atan(float x) { return atanf(x) / DEG; }
float math_ln(float x) { return logf(x); }
float math_log(float x) { return log10f(x); }
float math_exp(float x) { return expf(x); }
float math_pow10(float x) { return powf(10.0f, x); }

/* ---- Vision module ----
 * The module's frames arrive on the sensor-module stream, which recognises camera frames
 * but carries no reading of their contents in this runtime: the recognition reads give 0,
 * settings are not sent, and the lane-patrol calls return at once with the motors
 * stopped, so a program using them runs to its end instead of driving blind. */

int AI_read_value(int kind, int item) { return 0; }
void AI_set(int port, int value, int status) {}

static void lane_stop(void)
{
    set_motor(1, 0);
    set_motor(2, 0);
}

void Init_lane(int speed, int mode, int a, int b, int c) { lane_stop(); }
void patr_road1(int crosswalk, int speed, float seconds) { lane_stop(); }
void patr_time1(int speed, float seconds) { lane_stop(); }
void patr_turn1(int turn, int leftPower, int rightPower) { lane_stop(); }
void patr_XL(int speed) { lane_stop(); }
void patr_road2(int crossing, int speed, float seconds) { lane_stop(); }
void patr_time2(int speed, float seconds) { lane_stop(); }
void patr_turn2(int turn, int leftPower, int rightPower) { lane_stop(); }
void patr_XX(int speed) { lane_stop(); }
