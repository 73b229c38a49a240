/* Further calls the block IDE emits for the zelrig controller beyond its user API:
 * mathematics, timer, random numbers, the colour sensor and vision module on the I2C
 * ports, and the line-patrol blocks. */
#include "firmware/include/korvanite.h"

#include <math.h>
#include <stdlib.h>

#include "firmware/zelrig/korvan_bsp.h"
#include "firmware/zelrig/zelrig_board.h"

#define PI_F 3.14159265f
#define DEG (PI_F / 180.0f)
#define COLOUR_SENSOR_ADDRESS 0x44
#define IMAGE_MODULE_ADDRESS 0x54

/* ---- Timer and numbers ---- */

static uint32_t s_timer_start_ms;

int timer(void) { return (int)((cpu_ms_curr() - s_timer_start_ms) / 1000u); }
void reset_timer(void) { s_timer_start_ms = cpu_ms_curr(); }

int random_number(int low, int high)
{
    static unsigned s_seeded;
    if (!s_seeded) {
        s_seeded = 1;
        srand((unsigned)(CPU_TS_TmrRd() ^ z_hw_adc_get(ZEL_ADC_BATTERY)));
    }
    if (high < low) {
        int t = low;
        low = high;
        high = t;
    }
    unsigned span = (unsigned)(high - low) + 1u;
    return low + (int)((unsigned)rand() % (span ? span : 1u));
}

int math_modulus(int a, int b) { return b == 0 ? a : a - (a / b) * b; }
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

/* ---- Colour sensor and vision module ---- */

static int read_module_byte(int port, uint8_t address, uint16_t length, int none)
{
    uint8_t reply[13] = {0};
    if (port < 1 || port > ZEL_I2C_CHANNELS || length > sizeof reply)
        return none;
    if (!i2c_read((uint8_t)(port - 1), address, 0, 0, length, reply))
        return none;
    return reply[0];
}

int color_value(int port) { return read_module_byte(port, COLOUR_SENSOR_ADDRESS, 13, 0); }
int color_detected(int port, int color) { return color_value(port) == color; }
int get_AI_image(int port) { return read_module_byte(port, IMAGE_MODULE_ADDRESS, 1, 255); }

/* The vision module's recognition results and lane patrol are not read by this runtime:
 * the reads give 0 and the lane calls return at once with the drive stopped, so a program
 * using them runs to its end instead of driving blind. */
int AI_read_value(int kind, int item) { return 0; }
void AI_set(int port, int value, int status) {}

/* ---- Line patrol ---- */

/* The drive of the patrol blocks: motors M1 (left) and M2 (right) of encoder board 1, with
 * the direction the initialisation block gives each side. */
static struct {
    int left_motor, right_motor;
    int left_sign, right_sign;
} s_drive = {1, 2, 1, 1};

static void drive(int left, int right)
{
    set_encoder_motor(1, s_drive.left_motor, left * s_drive.left_sign);
    set_encoder_motor(1, s_drive.right_motor, right * s_drive.right_sign);
}

static void drive_stop(void) { drive(0, 0); }

/* The block passes the left and right powers, then the line and background gray values. */
void patrol_integrated_init_r4(int leftPower, int rightPower, int lineGray, int backgroundGray)
{
    s_drive.left_sign = leftPower < 0 ? -1 : 1;
    s_drive.right_sign = rightPower < 0 ? -1 : 1;
    (void)lineGray;
    (void)backgroundGray;
}

void start_motor_time(int leftPower, int rightPower, float seconds)
{
    drive(leftPower, rightPower);
    wait(seconds);
    drive_stop();
}

/* Following the line and waiting on a sensor need the patrol of the gray sensor, which
 * this runtime does not carry: these blocks stop the drive and return. */
void patrol_speed(int speed) { drive_stop(); }
void patrol_road(int crossing, int speed, float seconds) { drive_stop(); }
void patrol_time(int speed, float seconds) { drive_stop(); }
void patrol_turn(int turn, int leftPower, int rightPower) { drive_stop(); }
void start_motor_sensor(int leftPower, int rightPower, int sensor, int comparison, int value) { drive_stop(); }

void Init_lane(int speed, int mode, int a, int b, int c) { drive_stop(); }
void patr_road1(int crosswalk, int speed, float seconds) { drive_stop(); }
void patr_time1(int speed, float seconds) { drive_stop(); }
void patr_turn1(int turn, int leftPower, int rightPower) { drive_stop(); }
void patr_XL(int speed) { drive_stop(); }
void patr_road2(int crossing, int speed, float seconds) { drive_stop(); }
void patr_time2(int speed, float seconds) { drive_stop(); }
void patr_turn2(int turn, int leftPower, int rightPower) { drive_stop(); }
void patr_XX(int speed) { drive_stop(); }
