#ifndef KORVANITE_API_H
#define KORVANITE_API_H
/*
 * User-program API of the zelrig controller: encoder boards, smart and PWM servos, I2C
 * modules and analogue ports. All arguments are 32-bit signed integers unless stated.
 * Percent values are the port's ADC reading / 3300 * 100, truncated.
 */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Port and axis labels that programs pass as they are shown on the blocks. */
enum kv_digital_port { D1 = 1, D2, D3, D4, D5, D6 };
enum kv_analog_port { A1 = 1, A2 };
/* Stick axes as bluetooth_stick numbers them (1 to 4). */
enum kv_stick_axis { LX = 1, LY, RX, RY };

/* ---- Motors and smart servos ---- */
void set_encoder_motor(int board, int motor, int speed);
void set_dc_motor(int board, int motor, int speed);
void set_smart_servo_angle(int id, int speed, int angle);
void set_smart_servo(int id, int speed);
void set_smart_servo_id(int oldId, int newId);
void stop_smart_servo_all(void);
void clr_smart_servo_init_f(void);
int angle_to_servo_value(int angle);
int to_servo_speed(int speed);
int to_servo_speed_r3(int speed);
void set_servo(int servo, int speed, int angle);
void set_servo00(int servo, int speed, int angle);
void set_servo_fast(int servo, int angle);
void set_step_motor(int a, int b, int c);
void step_motor_loop(int a);

/* ---- Outputs, displays and lights ---- */
void set_electromagnet(int output, int mode);
void set_emotion(int picture, int leftPort, int rightPort);
void set_symbol(int picture, int port);
void set_symbol_cust(int row1, int row2, int row3, int row4, int row5, int row6, int row7, int row8, int port);
void off_led_matrix(int port);
void set_digital_tube(int port, int value);
void clear_digital_tube(int port);
void set_led_light_rgb(int port, int r, int g, int b);
void set_led_light_color(int port, int color);
void off_led_light(int port);
void set_rgb_led_module(int port, int pixel, int r, int g, int b);
void set_rgb_led_strip(int port, int pixel, int r, int g, int b);
void beep_play(int note, int beats);
void close_module(void);
void gcc_mod_fcn_close(void);

/* ---- Sensors and inputs ---- */
int gray_value(int port);
int flame_value(int port);
int volume_value(int port);
int ambient_light_value(int port);
int gas_pressure(int port);
int potentiometer(int port);
int infrared_value(int port);
int gray_detected_line(int port, int mode);
int integrated_gray_value(int channel);
int analog_input(int input);
int touch_button(int port);
int limit_switch(int port);
int key_button(int port, int key);
int key_button000(int port, int key);
int key_button_ad(int port);
int human_infrared_value(int port);
float ultrasonic_detection_distance(int port);
int temperature_value(int port);
int humidity_value(int port);
int infrared_receiver(int port);
int jointed_arm(int port, int joint);
int gyroscope(int port, int axis);
int gyroscope_ol(int port, int axis);
int bluetooth_receiver(void);
int bluetooth_stick(int axis);
int sys_bat_adval(void);
int water_temperature(int port);
int get_graymatrix_ol(int port, int channel);
int bluetooth_remoteinfo(int item);
int getRemoteKey(int key);

/* Line patrol on the five-channel gray sensor of the encoder boards. */
void patrol_integrated_init_r4(int leftPower, int rightPower, int lineGray, int backgroundGray);

/* ---- Time ---- */
uint32_t cpu_ms_curr(void);
double time_value(void);
void reset_time_value(void);

#ifdef __cplusplus
}
#endif

#endif /* KORVANITE_API_H */
