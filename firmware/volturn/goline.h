#ifndef VOLTURN_GOLINE_H
#define VOLTURN_GOLINE_H
/* Line patrol with five gray sensors: calibration, line following, crossings, turns and
 * plain moves. Every call blocks until it is done. */
#ifdef __cplusplus
extern "C" {
#endif

void patr_environmental_acquiment(void);
void patr_init(int left_power, int right_power, int left_port, int right_port, int s1, int s2, int s3, int s4,
               int s5, int gray_type);
void Zx(int a, int mode);
void patr_road(int type, int a, float seconds);
void patr_time(int a, float seconds);
void patr_turn(int type, int l, int r);
void motor_time(int l, int r, float seconds);
void motor_ds(int l, int r, int counts);
void motor_sensor(int l, int r, int sensor, int comparison, int value);
void patr_motor(void);
void patr_button(void);
void yd(int left, int right);
/* Patrol state for the tests: last steering, last-patrol flag, edge sensor, darkness. */
int patrol_flag(void);
int patrol_flag1(void);
int patrol_flag2(void);
void patrol_set_flags(int flag, int flag1, int flag2);

#ifdef __cplusplus
}
#endif

#endif /* VOLTURN_GOLINE_H */
