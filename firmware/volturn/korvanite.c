/* The user-program API of the block IDE: thin calls into the board library that convert
 * units, map codes and check ranges. */
#include "firmware/include/volturn.h"

#include <stdarg.h>
#include <stdio.h>

#include "firmware/platform/hal.h"
#include "firmware/volturn/bsp.h"
#include "firmware/volturn/bt_link.h"
#include "firmware/volturn/control.h"
#include "firmware/volturn/eye.h"
#include "firmware/volturn/goline.h"
#include "firmware/volturn/lcd.h"
#include "firmware/volturn/modules.h"
#include "firmware/volturn/sensor_stream.h"
#include "firmware/volturn/spi_flash.h"
#include "firmware/volturn/voice.h"
#include "firmware/volturn/wav_decode.h"

/* Turns calls from user programs into motor, servo, output, display and sensor operations. The
   work lies in scaling speeds and angles, building port masks and comparing raw readings with
   fixed limits. Timed moves and touch_event hold the caller until they finish, while set_light or
   move return at once and leave their effect in place. The patrol calls hand over to the line
   follower and depend on the ports and thresholds that one of the two patrol initialization calls
   sets up first. */
#define DEGREE_COUNTS 2.4

/* The smart-servo entry of the board library (its header clashes with the zelrig API's
 * set_servo, which korvanite.h also declares). */
int servo_ctrl(int id, int speed, int position, int mode);

/* ---- Motors and driving ---- */

void set_motor_time(int port, int speed, float seconds)
{
    set_motor(port, speed);
    wait(seconds);
    set_motor(port, 0);
}

/* Both motors start before the single wait, so they run side by side and stop together. */
void set_dual_motor_time(int portA, int speedA, int portB, int speedB, float seconds)
{
    set_motor(portA, speedA);
    set_motor(portB, speedB);
    wait(seconds);
    set_motor(portA, 0);
    set_motor(portB, 0);
}

/* Port p fills speed slot p - 1 and mask bit p - 1: ports 1 and 3 give mask 5. A port outside 1 to
   4 is left out, and if both ports are equal the second speed replaces the first. */
void set_dual_motor_angle(int portA, int speedA, int portB, int speedB, int degrees)
{
    int slot[4] = {0, 0, 0, 0};
    int mask = 0;
    if (portA >= 1 && portA <= 4) {
        slot[portA - 1] = speedA;
        mask |= 1 << (portA - 1);
    }
    if (portB >= 1 && portB <= 4) {
        slot[portB - 1] = speedB;
        mask |= 1 << (portB - 1);
    }
    /* Degrees become encoder counts at 2.4 each, so 90 degrees is 216 counts. */
    set_motor_ad(mask, (int)(degrees * DEGREE_COUNTS), slot[0], slot[1], slot[2], slot[3]);
}

void set_motor_angle(int port, int speed, int degrees)
{
    (void)port;
    (void)speed;
    (void)degrees;
}

void off_motor(int port)
{
    if (port == MotorAll) {
        for (int p = 1; p <= 4; ++p)
            set_motor(p, 0);
    } else {
        set_motor(port, 0);
    }
}

/* The motors on ports 1 and 2 are mirrored, so opposite signs drive straight and equal signs turn
   on the spot: forward at 50 gives 50 and -50. An unknown direction gives zero for both. */
static void direction_speeds(int direction, int speed, int *left, int *right)
{
    switch (direction) {
    case move_forward:
        *left = speed, *right = -speed;
        break;
    case move_backward:
        *left = -speed, *right = speed;
        break;
    case move_turnleft:
        *left = -speed, *right = -speed;
        break;
    case move_turnright:
        *left = speed, *right = speed;
        break;
    default:
        *left = 0, *right = 0;
        break;
    }
}

/* Returns at once and the base keeps moving until stop_move or another motor call. */
void move(int direction, int speed)
{
    int left, right;
    direction_speeds(direction, speed, &left, &right);
    set_motor(1, left);
    set_motor(2, right);
}

void move_time(int direction, int speed, float seconds)
{
    int left, right;
    direction_speeds(direction, speed, &left, &right);
    set_dual_motor_time(1, left, 2, right, seconds);
}

void stop_move(void)
{
    set_motor(1, 0);
    set_motor(2, 0);
}

/* ---- Servos ---- */

static int servo_position(int angle) { return (int)(888 * angle / 300.0 + 512.0); }

/* Speed -100 to 100 maps to 0 to 1023 with 512 as zero. Angle 0 is position 512, and 150 degrees
   gives 444 + 512 = 956. */
int set_servo_angle(int id, int speed, int angle)
{
    return servo_ctrl(id, (int)(1023 * speed / 200.0 + 512.0), servo_position(angle), 0);
}

/* Mode 1 selects rotation, where the position argument is a constant 512 instead of an angle. */
int set_servo_rotation(int id, int speed) { return servo_ctrl(id, (int)(1023 * speed / 200.0 + 512.0), 512, 1); }
/* Unlike set_servo_angle, the speed has no 512 offset: 50 gives 511, and a negative speed stays
   negative. */
int set_servo_angle_r3(int id, int speed, int angle) { return servo_ctrl(id, (1023 * speed) / 100, servo_position(angle), 0); }
int set_servo_rotation_r3(int id, int speed) { return servo_ctrl(id, (1023 * speed) / 100, 512, 1); }

/* ---- Outputs ---- */

void set_light(int port, int on)
{
    /* Outputs are addressed by bit, so port 3 sets mask 4; ports outside 1 to 12 are ignored. */
    if (port >= 1 && port <= 12)
        setDO(1 << (port - 1), on);
}

void set_magnet(int port, int on) { set_light(port, on); }
void set_digital_output(int port, int on) { set_light(port, on); }
/* The casts keep the low 8 bits, so 256 becomes 0 instead of full brightness. */
void set_RGB(int port, int r, int g, int b) { Set_Rgb_Color(port, (uint8_t)r, (uint8_t)g, (uint8_t)b); }

void set_RGB_color(int port, int color)
{
    static const uint8_t colours[9][3] = {
        {255, 255, 255}, {255, 255, 255}, {255, 255, 0}, {255, 0, 255}, {0, 255, 255},
        {255, 0, 0},     {0, 255, 0},     {0, 0, 255},   {0, 0, 0},
    };
    /* Codes outside 1 to 8 fall back to 1, white. Code 8 is black, which turns the light off. */
    int c = color >= 1 && color <= 8 ? color : 1;
    set_RGB(port, colours[c][0], colours[c][1], colours[c][2]);
}

void off_RGB_color(int port) { set_RGB(port, 0, 0, 0); }

/* ---- Displays ---- */

void show(int line, const char *format, ...)
{
    char text[128];
    va_list args;
    va_start(args, format);
    /* The limit counts the terminator, so longer text is cut to 126 characters. */
    vsnprintf(text, 127, format, args);
    va_end(args);
    char layout[32];
    unsigned n = 0;
    for (int l = 1; l <= 8; ++l) {
        if (l == line) {
            layout[n++] = '%';
            layout[n++] = 's';
        } else {
            layout[n++] = '\n';
        }
    }
    layout[n] = 0;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
#pragma GCC diagnostic ignored "-Wformat-extra-args"
    /* The text goes in as an argument, so a percent sign inside it is printed and not read as a
       format. */
    Printf(layout, text);
#pragma GCC diagnostic pop
}

void display_emotion(int leftPort, int rightPort, int animation) { disp_emoji(leftPort, rightPort, animation); }
void off_emotion(int leftPort, int rightPort) { ClearEye((uint8_t)leftPort, (uint8_t)rightPort); }
void display_symbol(int port, int symbol) { disp_symble(port, symbol); }
void display_custom(int port, LedMaritx picture) { disp_custom(port, picture); }

void off_LED(int port)
{
    LedMaritx blank = {{0, 0, 0, 0, 0, 0, 0, 0}};
    display_custom(port, blank);
}

/* Only 16 bits are sent, so 65536 shows as 0, and -1 becomes 0xFFFF, the value off_digital_tube
   sends. */
void display_digital_tube(int port, int number) { set_disp_normal(port, (uint16_t)number); }
void display_digital_tube_score(int port, int a, int b) { set_disp_score(port, (uint8_t)a, (uint8_t)b); }
void off_digital_tube(int port) { set_disp_normal(port, 0xFFFF); }

/* ---- Sound ---- */

void play_sound(int sound) { PlaySpeech(sound); }
void recorder(int port) { record_voice(port, 1); }
void play_record(void) { record_voice(1, 0); }

/* ---- Sensors ---- */

static int percent(int value) { return (int)(value / 4000.0 * 100.0); }

/* Full scale here is 2500, not the 4000 of the analog ports: 1250 gives 50. The result is not
   clamped and passes 100 above 2500. */
int get_integrated_grayscale(int channel) { return (int)(get_Gray(channel) / 2500.0 * 100.0); }

/* Readings from 500 to 1500 count as neither black nor white, which keeps the answer steady at the
   border. A kind other than black_line tests for white. */
int integrated_grayscale_detected(int channel, int kind)
{
    return kind == black_line ? get_Gray(channel) > 1500 : get_Gray(channel) < 500;
}

/* Scales the raw reading against 4000, so 1000 gives 25; a percentage, not a length. */
int get_infrared_distance(int port) { return percent(TQ_AI(port)); }
int get_ambient_light(int port) { return percent(TQ_AI(port)); }
int get_single_grayscale(int port) { return percent(TQ_AI(port)); }
int get_flame(int port) { return percent(TQ_AI(port)); }
int get_sound_volume(int port) { return percent(TQ_AI(port)); }
/* A low reading means an obstacle, the opposite sense to the touch switch. */
int obstacle_infrared_detected(int port) { return TQ_AI(port) < 500; }
int touch_switch_pressed(int port) { return TQ_AI(port) > 2000; }
/* The flowchart's tact-switch reading, as the block programs read the switch. */
int switch_state(int port) { return touch_switch_pressed(port); }
int magnetic_detected(int port) { return touch_switch_pressed(port); }
int get_digital_input(int port) { return touch_switch_pressed(port); }

int single_grayscale_detected(int port, int kind)
{
    /* Single sensors have their own limits, with 800 to 2000 as the undecided band. */
    return kind == black_line ? TQ_AI(port) > 2000 : TQ_AI(port) < 800;
}

/* Reports a touch once, after the release: it blocks while the switch is held, so a loop calling
   it counts one long press as one event. Without a touch it returns 0 at once. */
int touch_event(int port)
{
    if (!touch_switch_pressed(port))
        return 0;
    while (touch_switch_pressed(port))
        hal_busy_wait_step();
    return 1;
}

int get_analog_input(int port) { return TQ_AI(port); }
int get_ultrasonic_distance(int port) { return get_ultra_distance(port); }

/* Returns the first of 13 bytes read. A port outside 1 to 10 gives 0, and so does a read that
   leaves the cleared buffer untouched. */
int color_value(int port)
{
    uint8_t reply[13] = {0};
    if (port < 1 || port > 10)
        return 0;
    i2c_read((uint8_t)(port - 1), COLOUR_SENSOR_ADDRESS, 0, 0, sizeof reply, reply);
    return reply[0];
}

int color_detected(int port, int color) { return color_value(port) == color; }
int button_pressed(int key) { return button_state(key); }
int get_AI_image(int port) { return get_image(port); }
int get_AI_voice(void) { return get_voice(); }

/* ---- Time, numbers and storage ---- */

int timer(void) { return (int)seconds(); }
void reset_timer(void) { reset_time(); }
int random_number(int low, int high) { return rng(low, high); }

/* A zero divisor returns a instead of dividing. The result takes the sign of a: -7 and 3 give -1. */
int math_mod(int a, int b) { return b == 0 ? a : a - (a / b) * b; }
int math_modulus(int a, int b) { return math_mod(a, b); }
int read_EEPROM(int cell) { return ReadEEPROM((uint8_t)cell); }
/* Cells 0 to 9 hold the gray calibration and cell 10 is written with it, so a program storing data
   there changes the patrol thresholds at the next initialization. */
void write_EEPROM(int cell, int value) { WriteEEPROM((uint8_t)cell, value); }

/* ---- Line patrol ---- */

void patrol_integrated_initialization(int leftPort, int leftPower, int rightPort, int rightPower)
{
    /* The line follower takes powers before ports, the reverse of this call. Channels 1 to 5 and
       type 1 select the integrated sensor. */
    patr_init(leftPower, rightPower, leftPort, rightPort, 1, 2, 3, 4, 5, 1);
}

void patrol_single_initialization(int leftPort, int leftPower, int rightPort, int rightPower, int s1, int s2,
                                  int s3, int s4, int s5)
{
    /* Type 0 makes the five numbers analog ports instead of channels of the integrated sensor. */
    patr_init(leftPower, rightPower, leftPort, rightPort, (uint8_t)s1, (uint8_t)s2, (uint8_t)s3, (uint8_t)s4,
              (uint8_t)s5, 0);
}

void patrol_ambient_detection(void) { patr_environmental_acquiment(); }
/* One steering step only, so the program has to call it in a loop; mode 1 prefers sensor 1 when
   both edges are dark. */
void patrol_speed(int speed) { Zx(speed, 1); }
void patrol_road(int crossing, int speed, float seconds) { patr_road(crossing, speed, seconds); }
void patrol_time(int speed, float seconds) { patr_time(speed, seconds); }
void patrol_turn(int turn, int leftPower, int rightPower) { patr_turn(turn, leftPower, rightPower); }
void start_motor_time(int leftPower, int rightPower, float seconds) { motor_time(leftPower, rightPower, seconds); }
/* The last argument is raw encoder counts, whereas set_dual_motor_angle converts from degrees. */
void start_motor_angle(int leftPower, int rightPower, int counts) { motor_ds(leftPower, rightPower, counts); }

void start_motor_sensor(int leftPower, int rightPower, int sensor, int comparison, int value)
{
    motor_sensor(leftPower, rightPower, sensor, comparison, value);
}

void patrol_button(void) { patr_button(); }
