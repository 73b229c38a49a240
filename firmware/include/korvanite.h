/*
 * Gives a user program its whole interface through one include. The codes and types come first
 * because prototypes such as display_custom need them, and korvanite_api.h follows at the end, so
 * calls like set_emotion and beep_play are available too. Ports, directions and colours all travel
 * as plain int, so the compiler does not notice a code from the wrong enum or two swapped
 * arguments. The declarations have C linkage, which lets C++ programs link to the same functions.
 */
#ifndef KORVANITE_H
#define KORVANITE_H
/*
 * User-program API of the controller runtime: every function a generated block program
 * may call, with the constants and types it passes. Numeric arguments are int unless a
 * float is declared; programs hold their variables as float and C converts them here.
 * All calls run in the user program's task and return once their effect is complete.
 */

#include <stdbool.h>
#include <stdint.h>

#include "korvanite_codes.h"
#include "korvanite_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
/* fmt and first are parameter positions counted from 1. The check matters because variadic
   arguments are not converted to int: a float variable passed for %d arrives as a double, and the
   compiler can warn of it. */
#define KV_PRINTF_LIKE(fmt, first) __attribute__((format(printf, fmt, first)))
#else
/* Other compilers get the same prototypes, but format mistakes go unreported. */
#define KV_PRINTF_LIKE(fmt, first)
#endif

/* ---- Time, numbers and storage ---- */
void wait(float seconds);
int timer(void);
void reset_timer(void);
int random_number(int low, int high);
/* Both operands lose their fraction before the call: 7.5 and 2 arrive as 7 and 2. */
int math_modulus(int a, int b);
float math_round(float x);
float math_abs(float x);
float math_floor(float x);
float math_ceiling(float x);
float math_sqrt(float x);
/* Angles are in degrees, unlike the C library's sin: a right angle is 90, not 1.5708. */
float math_sin(float degrees);
float math_cos(float degrees);
float math_tan(float degrees);
float math_asin(float x);
float math_acos(float x);
float math_atan(float x);
float math_ln(float x);
float math_log(float x);
float math_exp(float x);
float math_pow10(float x);
int read_EEPROM(int cell);
/* The value is already an int when it gets here, so a float variable holding 3.7 is passed as 3. */
void write_EEPROM(int cell, int value);

/* ---- Motors and driving ---- */
void set_motor(int port, int speed);
/* seconds is a float, so 0.5 keeps its fraction; a speed of 0.5 would arrive as 0. */
void set_motor_time(int port, int speed, float seconds);
void set_dual_motor_time(int portA, int speedA, int portB, int speedB, float seconds);
void set_dual_motor_angle(int portA, int speedA, int portB, int speedB, int degrees);
void set_motor_angle(int port, int speed, int degrees);
void reverse_motor(int port);
/* Also takes MotorAll (0), which the motor codes allow for this call only. */
void off_motor(int port);
void move(int direction, int speed);
void move_time(int direction, int speed, float seconds);
void move_cycles(int direction, int speed, int cycles);
void move_double_cycles(int speed, int cycles, int mode);
void stop_move(void);
/* The direction comes last here but first in move; Motor_CW is 1 and Motor_CCW is 2. */
void set_motor_direction(int port, int speed, int direction);
void set_motor_cycles(int port, int speed, int cycles);
void set_double_motor(int portA, int speedA, int portB, int speedB);
void set_double_motor_time(int portA, int speedA, int portB, int speedB, float seconds);
void move_k7(int direction, int speed);
void move_time_k7(int direction, int speed, float seconds);
void move_angle_k7(int direction, int speed, int degrees);
void move_stop_k7(void);
void set_motor_k7(int port, int speed);
void set_dual_motor_k7(int speedLeft, int speedRight);
void off_motor_k7(int port);
void set_external_motor_k7(int speed);
void off_external_motor_k7(void);
/* The angle comes first, the reverse of mecanum_wheel_ctrl. Both are ints, so a swap compiles
   silently. */
void omni_wheel_ctrl(int angle, int speed);
/* Takes the omni_ codes 1 and 2; move_turnleft is 3 and does not fit here. */
void omni_wheel_turn(int direction, int speed);
void omni_wheel_stop(void);
/* Speed first, then the heading in degrees (0 forward, 90 right). */
void mecanum_wheel_ctrl(int speed, int angle);
void mecanum_wheel_turn(int direction, int speed);
int motor_encoder(int port);
void reset_motor_encoder(int port);

/* ---- Servos: results 1 answered, 0 not answered, -1 out of range or no servo ---- */
int set_servo_angle(int id, int speed, int angle);
/* The failure result -1 also counts as true in a bare if, so compare the result with 1. */
int set_servo_rotation(int id, int speed);
int set_servo_angle_r3(int id, int speed, int angle);
int set_servo_rotation_r3(int id, int speed);
void Servo_IDscan(void);
void servo_id_change(int oldId, int newId);
void restore_torque(void);

/* ---- Outputs and lights ---- */
void set_light(int port, int on);
void set_magnet(int port, int on);
void set_digital_output(int port, int on);
void set_RGB(int port, int r, int g, int b);
/* Takes a colour code from 1 to 9, not a packed RGB value. */
void set_RGB_color(int port, int color);
void off_RGB_color(int port);
void set_control_light_k7(int color);
void set_ultrasonic_light_k7(int on);

/* ---- Displays ---- */
/* Formats like printf into at most 126 characters and shows them on LCD line 1 to 8. */
void show(int line, const char *format, ...) KV_PRINTF_LIKE(2, 3);
/* There is no line argument, so the format is parameter 1. A new parameter before it would shift
   both macro numbers. */
void display_text(const char *format, ...) KV_PRINTF_LIKE(1, 2);
void display_line(int line, const char *format, ...) KV_PRINTF_LIKE(2, 3);
/* Ports come first and the animation last; set_emotion in korvanite_api.h takes the picture first. */
void display_emotion(int leftPort, int rightPort, int animation);
void off_emotion(int leftPort, int rightPort);
/* Symbol codes are not the characters themselves: digits start at 10, so 7 is code 17, and letters
   start at 20. */
void display_symbol(int port, int symbol);
void display_custom(int port, LedMaritx picture);
void off_LED(int port);
void display_digital_tube(int port, int number);
void display_digital_tube_score(int port, int a, int b);
void off_digital_tube(int port);
void display_digital_tube_r3(int port, int number);
void clear_digital_tube_r3(int port);
void display_screen(int picture);
void clear_screen(void);

/* ---- Sound ---- */
void play_sound(int sound);
void play_sound_k7(int sound);
void recorder(int port);
void play_record(void);
void beep_tone(int note, int duration);
void buzzer_note(int note, int duration);
/* Takes a float, so a fraction reaches the call, unlike the int of display_digital_tube. */
void read_number(float number);
void read_number_k7(float number);

/* ---- Sensors and inputs ---- */
int TQ_AI(int port);
int get_integrated_grayscale(int channel);
int integrated_grayscale_detected(int channel, int kind);
int get_infrared_distance(int port);
int get_ambient_light(int port);
int get_single_grayscale(int port);
int get_flame(int port);
int get_sound_volume(int port);
int get_temperature(int port);
int get_humidity(int port);
int obstacle_infrared_detected(int port);
int obstacle_ultrasonic_detected(int port);
int touch_switch_pressed(int port);
int magnetic_detected(int port);
int get_digital_input(int port);
int single_grayscale_detected(int port, int kind);
int touch_event(int port);
int get_analog_input(int port);
int get_ultrasonic_distance(int port);
int get_ultrasonic_distance_k7(void);
int obstacle_ultrasonic_detected_k7(void);
int color_value(int port);
int color_detected(int port, int color);
int button_pressed(int key);
int get_bt_remote_control(void);
int get_laser_value(void);
int get_gyroscope_value(int axis);

/* ---- AI recognition ---- */
int get_AI_image(int port);
/* Voice codes start at 1, whereas 0 is a real image result, AI_image_apple. */
int get_AI_voice(void);
int AI_read_value(int kind, int item);
void AI_set(int port, int value, int status);
void pi_face_reg_strat(int id, const char *name, int count);
void pi_face_reco_strat(int on);
int pi_face_reco_result(void);
void pi_gesture_reco_strat(int on);
/* 0 is a real result, pi_gesture_one, so it cannot be tested as no gesture. */
int pi_gesture_reco_result(void);
void pi_emotion_reco_strat(int on);
/* Here too 0 is a real result, pi_emotion_angry. */
int pi_emotion_reco_result(void);
void pi_close_window(void);

/* ---- Line patrol ---- */
void patrol_integrated_initialization(int leftPort, int leftPower, int rightPort, int rightPower);
void patrol_single_initialization(int leftPort, int leftPower, int rightPort, int rightPower,
                                  int s1, int s2, int s3, int s4, int s5);
void patrol_ambient_detection(void);
void patrol_speed(int speed);
/* Crossing codes start at 0 for left, with 1 for T and 2 for right. */
void patrol_road(int crossing, int speed, float seconds);
void patrol_time(int speed, float seconds);
/* Turn codes are 0 to 2, apart from the move_ codes, where left is 3. */
void patrol_turn(int turn, int leftPower, int rightPower);
void start_motor_time(int leftPower, int rightPower, float seconds);
void start_motor_angle(int leftPower, int rightPower, int counts);
/* With compare_greater_than and 500 the motors run while the reading is 500 or less. A reading
   that never meets the condition keeps the program in this call. */
void start_motor_sensor(int leftPower, int rightPower, int sensor, int comparison, int value);
void patrol_button(void);
void patrol_road_k7(int crossing, int speed);
void patrol_time_k7(int speed, float seconds);
void patrol_turn_k7(int turn, int speed);
void patrol_move_time_k7(int leftPower, int rightPower, float seconds);
void patrol_move_angle_k7(int leftPower, int rightPower, int degrees);
void patrol_turnleft_k7(int speed);
void patrol_turnright_k7(int speed);
void patrol_omni_wheel_single_init(int a, int b, int c, int d, int s1, int s2, int s3, int s4, int s5);
void patrol_omni_wheel_integrated_init(int a, int b, int c, int d);

/* AI lane patrol of the vision co-processor. */
void Init_lane(int speed, int mode, int a, int b, int c);
void patr_road1(int crosswalk, int speed, float seconds);
void patr_time1(int speed, float seconds);
void patr_turn1(int turn, int leftPower, int rightPower);
void patr_XL(int speed);
void patr_road2(int crossing, int speed, float seconds);
void patr_time2(int speed, float seconds);
void patr_turn2(int turn, int leftPower, int rightPower);
void patr_XX(int speed);

/* ---- Motion-file pages ---- */
void play_page(int page);
void quit_page(void);
void stop_page(void);

#ifdef __cplusplus
}
#endif

#include "korvanite_api.h"

#endif /* KORVANITE_H */
