/* User-program API of the zelrig controller: thin adapters over the board layer, the
 * protocols and the PWM servo driver. */
#include "firmware/include/korvanite.h"

#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

#include "firmware/platform/hal.h"
#include "firmware/volturn/eye.h"
#include "firmware/zelrig/korvan_bsp.h"
#include "firmware/zelrig/korvan_bsp_motor.h"
#include "firmware/zelrig/korvan_sensor.h"
#include "firmware/zelrig/korvan_zelrig.h"
#include "firmware/zelrig/zelrig_board.h"

/* Turns user-program calls into board-layer, servo-bus and sensor calls, mapping ports, clipping
   ranges and scaling units on the way. The state held here is the timer origin, the smart-servo
   setup mask, the last PWM servo angles, two pacing stamps and the strip flag. Paced calls, tones,
   servo ramps and the human-infrared wait block the caller. With ZELRIG_EXAMPLE defined, timing,
   motors without speed clipping, screens, tones, shutdown and the battery reading remain. */
static const uint16_t hw_tone[14] = {247, 262, 294, 330, 349, 392, 440, 494, 523, 587, 659, 698, 784, 1000};
static uint32_t sys_last_time_u32;
#ifndef ZELRIG_EXAMPLE
/* Bit id - 1 is set once that servo has been sent its mode and torque commands; the angle and
   speed calls share it. */
static uint32_t s_servo_init_mask;
/* 255 marks a servo set_servo00 has not moved yet, so there is no known angle to ramp from. */
static int16_t s_last_angle[10] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
static uint32_t s_emotion_ms, s_key_ms;
static uint8_t s_strip_ready;
#endif

/* ---- Time ---- */

uint32_t cpu_ms_curr(void) { return CPU_TS_TmrRd() / (SystemCoreClock / 1000u); }
double time_value(void) { return (double)(cpu_ms_curr() - sys_last_time_u32) / 1000.0; }
void reset_time_value(void) { sys_last_time_u32 = cpu_ms_curr(); }

#ifndef ZELRIG_EXAMPLE
/* Waits until ms have passed since *stamp, then moves the stamp on. */
static void pace(uint32_t *stamp, uint32_t ms)
{
    while (cpu_ms_curr() - *stamp < ms)
        hal_busy_wait_step();
    *stamp = cpu_ms_curr();
}
#endif

/* ---- Motors and smart servos ---- */

static int motor_speed(int motor, int speed)
{
#ifndef ZELRIG_EXAMPLE
    if (speed > 100)
        speed = 100;
    if (speed < -100)
        speed = -100;
#endif
    /* Motors 2 and 4 are mirrored, so callers give one sign for one direction of travel: 60
       becomes -60 for motor 2. */
    return motor == 2 || motor == 4 ? -speed : speed;
}

void set_encoder_motor(int board, int motor, int speed) { enc_set_speed(board, motor, motor_speed(motor, speed)); }
void set_dc_motor(int board, int motor, int speed) { enc_set_open_speed(board, motor, motor_speed(motor, speed)); }

#ifndef ZELRIG_EXAMPLE
/* ID 5 gives 0x10. IDs outside 1..32 give 0, which the mask cannot record, so those servos are set
   up again on each call. */
static uint32_t servo_bit(int id) { return id >= 1 && id <= 32 ? 1u << (id - 1) : 0; }

void set_smart_servo_angle(int id, int speed, int angle)
{
    uint32_t bit = servo_bit(id);
    if (!(s_servo_init_mask & bit) || !bit) {
        if (srv_485_fops.mode_sw((uint8_t)id, 1, 3, 10))
            srv_485_fops.torq_en((uint8_t)id, 1, 3, 5);
        s_servo_init_mask |= bit;
    }
    srv_485_fops.spd_pos_both_wr((uint8_t)id, (uint16_t)to_servo_speed(speed), (uint16_t)angle_to_servo_value(angle));
}

void set_smart_servo(int id, int speed)
{
    uint32_t bit = servo_bit(id);
    if (!(s_servo_init_mask & bit) || !bit) {
        srv_485_fops.mode_sw((uint8_t)id, 0, 3, 10);
        srv_485_fops.torq_en((uint8_t)id, 1, 3, 10);
        s_servo_init_mask |= bit;
    }
    /* Speed 0 maps to 512, 100 to 1023 and -100 to 0; nothing clips here, so callers must keep to
       -100..100. */
    srv_485_fops.spd_wr((uint8_t)id, (uint16_t)(int)(512 + speed * 5.115));
}

void set_smart_servo_id(int oldId, int newId) { srv_485_fops.id_chg((uint8_t)oldId, (uint8_t)newId); }
void stop_smart_servo_all(void) { srv_485_fops.torq_en(SRV_BROADCAST, 0, 3, 10); }
/* Makes the next angle or speed call send mode and torque again. A servo changing between the two
   uses needs this, as one mask bit covers both. */
void clr_smart_servo_init_f(void) { s_servo_init_mask = 0; }
/* Positive angles go below the centre of 512: 90 gives 204 and -90 gives 819, the fraction being
   cut off. */
int angle_to_servo_value(int angle) { return (int)(512 - angle * 3.413); }
int to_servo_speed(int speed) { return (int)(speed * 5.11 + 512); }
int to_servo_speed_r3(int speed) { return speed * 1023 / 100; }

void set_servo(int servo, int speed, int angle) { SetServo(servo, speed, angle); }

/* Ramps in steps of speed / 10, at least 1, and blocks until the target is written. Each pause in
   ms equals the step count: from 20 to 100 at speed 50, step 5 and n 16 give writes 25, 30 and so
   on to 95, then 100, taking 256 ms. */
void set_servo00(int servo, int speed, int angle)
{
    if (servo < 0 || servo >= 10)
        return;
    int stored = s_last_angle[servo];
    if (stored == 255) {
        z_hw_pwm_srv_set(servo, angle);
        s_last_angle[servo] = (int16_t)angle;
        return;
    }
    int distance = abs(angle - stored);
    int step = (speed > 10 ? speed : 10) / 10;
    if (step < 1)
        step = 1;
    if (step >= distance) {
        z_hw_pwm_srv_set(servo, angle);
        s_last_angle[servo] = (int16_t)angle;
        return;
    }
    int n = distance / step, dir = angle > stored ? 1 : -1, last = stored;
    for (int i = 1; i < n; ++i) {
        last = stored + dir * step * i;
        z_hw_pwm_srv_set(servo, last);
        zel_dly_ms((uint32_t)n);
    }
    /* The loop stops short of the target, and this write covers the rest, including what the
       division dropped: a distance of 83 in steps of 5 leaves 8. With n at 1 it makes the whole
       move. */
    if (abs(angle - last) >= 1) {
        z_hw_pwm_srv_set(servo, angle);
        zel_dly_ms((uint32_t)n);
    }
    s_last_angle[servo] = (int16_t)angle;
}

void set_servo_fast(int servo, int angle) { z_hw_pwm_srv_set(servo, angle); }
void set_step_motor(int a, int b, int c) {}
void step_motor_loop(int a) {}

/* ---- Outputs, displays, lights ---- */

void set_electromagnet(int output, int mode)
{
    if (mode == 1)
        z_hw_dio_on(output, 1);
    else if (mode == 2)
        z_hw_dio_on(output, 0);
}

void set_digital_output(int output, int mode)
{
    z_hw_dio_ext_init();
    _sw_dly1(7200);
    if (mode == 1)
        z_hw_dio_ext_on(output, 0);
    else if (mode == 2)
        z_hw_dio_ext_on(output, 1);
}
#endif

void set_emotion(int picture, int leftPort, int rightPort)
{
#ifndef ZELRIG_EXAMPLE
    /* One stamp serves all ports, so updates to two different screens are also held 200 ms apart. */
    pace(&s_emotion_ms, 200);
#endif
    zel_sens_lattscr_set(leftPort, rightPort, picture);
}

void off_led_matrix(int port)
{
    static const uint8_t rows[8] = {0};
    zel_sens_matr_scn_write(port, rows);
}

#ifndef ZELRIG_EXAMPLE
void off_emotion(int leftPort, int rightPort) { set_emotion(0, leftPort, rightPort); }
void set_symbol(int picture, int port) { DisplayScreen((uint8_t)port, picture); }

void set_symbol_cust(int row1, int row2, int row3, int row4, int row5, int row6, int row7, int row8, int port)
{
    const uint8_t rows[8] = {(uint8_t)row1, (uint8_t)row2, (uint8_t)row3, (uint8_t)row4,
                             (uint8_t)row5, (uint8_t)row6, (uint8_t)row7, (uint8_t)row8};
    zel_sens_matr_scn_write(port, rows);
}

void set_digital_tube(int port, int value) { zel_sens_dig_tube_write(port, (uint16_t)(value < 0 ? 0 : value)); }
void clear_digital_tube(int port) { zel_sens_dig_tube_write(port, 0xFFFF); }
void set_led_light_rgb(int port, int r, int g, int b) { zel_sens_rgb_write(port, (uint8_t)r, (uint8_t)g, (uint8_t)b); }

void set_led_light_color(int port, int color)
{
    static const uint8_t colours[8][3] = {{255, 255, 255}, {255, 255, 0}, {255, 0, 255}, {0, 255, 255},
                                          {255, 0, 0},     {0, 255, 0},   {0, 0, 255},   {0, 0, 0}};
    /* Colours count from 1: 4 takes row 3, 8 is dark, and anything outside 1..8 falls back to
       white. */
    const uint8_t *c = colours[color >= 1 && color <= 8 ? color - 1 : 0];
    set_led_light_rgb(port, c[0], c[1], c[2]);
}

void off_led_light(int port) { set_led_light_rgb(port, 0, 0, 0); }

/* The strip's bit timing must not be interrupted, the tick included. */
static void strip_send(int port, int pixel, int r, int g, int b)
{
    /* The pixel is sent three times, with interrupts let in between sends so that they are held
       off for one send at a time. */
    for (int i = 0; i < 3; ++i) {
        hal_irq_disable_all();
        zel_ws28_rgb_set((uint8_t)(port + 3), pixel, (uint8_t)r, (uint8_t)g, (uint8_t)b);
        hal_irq_enable_all();
    }
}

void set_rgb_led_module(int port, int pixel, int r, int g, int b)
{
    if (port < 1 || port > 6)
        return;
    WS_InitPort(port);
    strip_send(port, pixel, r, g, b);
}

void set_rgb_led_strip(int port, int pixel, int r, int g, int b)
{
    if (port < 1 || port > 6)
        return;
    if (!s_strip_ready) {
        s_strip_ready = 1;
        WS_Init();
    }
    strip_send(port, pixel, r, g, b);
}
#endif

void beep_play(int note, int beats)
{
    if (note < 1 || note > 14)
        return;
#ifdef ZELRIG_EXAMPLE
    uint16_t period = (uint16_t)(1000000u / hw_tone[note - 1]);
#else
    /* The beeper call takes a period, not a frequency: note 6, 440 Hz, gives 2272, plus 100 here.
       The lowest note gives 4048, so 16 bits are enough. */
    uint16_t period = (uint16_t)((uint16_t)(1000000u / hw_tone[note - 1]) + 100u);
#endif
    z_hw_beep_freq_set(period, 2000);
    /* A beat is 128 ms of blocking wait; zero or negative beats add none, and the tone is ended
       straight away. */
    zel_dly_ms((uint32_t)(beats > 0 ? beats : 0) * 128u);
    hal_pwm_set(HAL_TIM5, 1, 0);
}

/* Clears both speed settings of all eight motors, as a program may have used either. Smart servos
   are not touched; stop_smart_servo_all handles those. */
void gcc_mod_fcn_close(void)
{
    for (int board = 1; board <= 2; ++board)
        for (int motor = 1; motor <= 4; ++motor)
            enc_set_speed(board, motor, 0);
    for (int board = 1; board <= 2; ++board)
        for (int motor = 1; motor <= 4; ++motor)
            enc_set_open_speed(board, motor, 0);
    z_hw_beep_on(0);
    for (int port = 1; port <= 4; ++port)
        off_led_matrix(port);
}

/* ---- Sensors ---- */

int sys_bat_adval(void) { return z_hw_adc_get(ZEL_ADC_BATTERY); }

#ifndef ZELRIG_EXAMPLE
void close_module(void) { gcc_mod_fcn_close(); }

static int raw_of(int port) { return z_hw_adc_get(port - 1); }
/* Full scale is 3300, so 1650 gives 50; higher readings go above 100, as nothing clips them. */
static int percent_of_raw(int raw) { return (int)(raw / 3300.0 * 100); }
static int percent(int port) { return percent_of_raw(raw_of(port)); }

int gray_value(int port) { return percent(port); }
int flame_value(int port) { return percent(port); }
int volume_value(int port) { return percent(port); }
int ambient_light_value(int port) { return percent(port); }
int gas_pressure(int port) { return percent(port); }
int potentiometer(int port) { return percent(port); }
int infrared_value(int port) { return percent(port); }

/* A value of exactly 50 belongs to neither side, so both modes return 0 for it. */
int gray_detected_line(int port, int mode)
{
    int v = gray_value(port);
    if (mode == 2)
        return v < 50;
    if (mode == 1)
        return v > 50;
    return 0;
}

int integrated_gray_value(int channel)
{
    if (channel < 1 || channel > 5)
        return 0;
    /* Channels run opposite to the driver's numbering, 1 reading 5 and 5 reading 1; a raw 2500
       becomes 100. */
    return (int)(gry_5_val_get(6 - channel) * 0.04);
}

int analog_input(int input)
{
    /* Inputs 1 and 2 sit on entries 7 and 6, in falling order; from 3 on the entry is input + 5,
       so 3 reads entry 8. */
    int entry = input == 1 ? 7 : input == 2 ? 6 : input + 5;
    return percent_of_raw(z_hw_adc_get(entry));
}

int touch_button(int port) { return raw_of(port) > 2000; }
int limit_switch(int port) { return raw_of(port) > 2000; }

static int is_key_press(int r, int key)
{
    static const int16_t windows[4][2] = {{900, 1100}, {1200, 1600}, {100, 400}, {2000, 2300}};
    if (key < 1 || key > 4)
        return 0;
    /* Bounds are exclusive and the gaps between windows match no key: 1000 is key 1, 1150 is none. */
    return r > windows[key - 1][0] && r < windows[key - 1][1];
}

int key_button(int port, int key)
{
    /* The stamp is shared by all ports and keys, so testing four keys in a row takes at least 60
       ms. */
    pace(&s_key_ms, 20);
    return is_key_press(raw_of(port), key);
}

int key_button000(int port, int key)
{
    int first = raw_of(port);
    zel_dly_ms(10);
    int second = raw_of(port);
    if (abs(first - second) > 19)
        return 0;
    return is_key_press(second, key);
}

int key_button_ad(int port) { return raw_of(port); }

int human_infrared_value(int port)
{
    uint32_t start = zel_tick_get() / 1000u;
    int v;
    /* Whole seconds are compared, so the wait gives up after between 5 and 6 seconds, depending on
       where in a second it began. A nonzero reading ends it at once. */
    while ((v = percent(port)) == 0 && zel_tick_get() / 1000u - start <= 5)
        hal_busy_wait_step();
    return v > 0;
}

float ultrasonic_detection_distance(int port) { return zel_sens_son_read(port); }
int temperature_value(int port) { return zel_sens_temp_read(port); }
int humidity_value(int port) { return zel_sens_humit_read(port); }
int infrared_receiver(int port) { return zel_sens_irr_recv_read(port); }
int jointed_arm(int port, int joint) { return zel_sens_arm_joint_read(port, joint); }

int gyroscope(int port, int axis) { return axis >= 1 && axis <= 3 ? (int)imu_data_get(port, axis) : 0; }
int gyroscope_ol(int port, int axis) { return gyroscope(port, axis); }

int bluetooth_receiver(void)
{
    int key = zel_bt_remo_key_get();
    return key ? key : zel_bt_remo_ext_key_get();
}

int bluetooth_stick(int axis)
{
    static const uint8_t axes[4] = {1, 2, 4, 3};
    return axis >= 1 && axis <= 4 ? zel_bt_remo_ext_pos_get(axes[axis - 1]) : 0;
}

int water_temperature(int port) { return 0; }
int get_graymatrix_ol(int port, int channel) { return 0; }
int bluetooth_remoteinfo(int item) { return 0; }
int getRemoteKey(int key) { return 0; }

/* The board has no display: a shown line goes to the console (the PC link). */
void show(int line, const char *format, ...)
{
    char text[128];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    printf("\r\n%d: %s", line, text);
    /* The line break comes first, so without the flush a line-buffered stdout would hold the text
       back until the next line. */
    fflush(stdout);
}

/* Mecanum base on encoder board 1: motors 1 and 3 on one diagonal, 2 and 4 on the other
 * (set_encoder_motor turns the mirrored motors 2 and 4 itself). */
static int clamp100(float v) { return v > 100.0f ? 100 : v < -100.0f ? -100 : (int)v; }

/* Splits speed into forward and sideways parts and mixes them per motor. Each motor is clipped on
   its own: speed 100 at 45 degrees gives about 141, cut to 100, on motors 1 and 4 and about 0 on 2
   and 3. */
void mecanum_wheel_ctrl(int speed, int angle)
{
    float rad = (float)angle * 3.14159265f / 180.0f;
    float forward = (float)speed * cosf(rad), right = (float)speed * sinf(rad);
    set_encoder_motor(1, 1, clamp100(forward + right));
    set_encoder_motor(1, 2, clamp100(forward - right));
    set_encoder_motor(1, 3, clamp100(forward - right));
    set_encoder_motor(1, 4, clamp100(forward + right));
}

void mecanum_wheel_turn(int direction, int speed)
{
    /* Any other direction gives 0 and stops the base. Turning right at 50 passes 50, -50, 50, -50,
       which set_encoder_motor turns into 50 for all four. */
    int s = direction == omni_turnleft ? -speed : direction == omni_turnright ? speed : 0;
    set_encoder_motor(1, 1, s);
    set_encoder_motor(1, 2, -s);
    set_encoder_motor(1, 3, s);
    set_encoder_motor(1, 4, -s);
}

void gcc_fcn_test(void)
{
    set_smart_servo_angle(1, 80, -90);
    wait(1.0f);
    set_smart_servo_angle(1, 100, 90);
    wait(1.0f);
}
#endif
