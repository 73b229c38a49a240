#ifndef ZELRIG_KORVAN_BSP_MOTOR_H
#define ZELRIG_KORVAN_BSP_MOTOR_H
/* PWM servo driver of the zelrig controller: a 1 ms slew driver and stepped-move records
 * run by the tick dispatcher. Servos 1 to 6 are PB4 to PB9. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define SERVO_TABLE 12
#ifdef ZELRIG_EXAMPLE
#define PSRV_COUNT 6
#else
#define PSRV_COUNT 8
#endif

extern int ServoaAngle[SERVO_TABLE];
extern float ServoaNowAngle[SERVO_TABLE];
extern float ServoaSpeed[SERVO_TABLE];
extern uint8_t ServoaEnable[SERVO_TABLE];
extern uint8_t ServoaAngleDone[SERVO_TABLE];

typedef struct {
    int32_t position; /* -1: not yet known */
    uint8_t state;    /* move state 0 to 3 */
    int32_t speed;
    int32_t target;
    uint8_t sleep;    /* 0 idle, 1 sleeping, 2 stepping */
    int32_t sleep_count, sleep_limit;
    int32_t distance, step_count, step, steps, step_delay, middle;
    uint16_t last_speed, last_target, last_distance;
    uint32_t last_duration;
} psrv_t;
extern psrv_t psrv[PSRV_COUNT];
extern volatile uint16_t zel_bsrv_global_ctr;
extern volatile uint16_t zel_bsrv_global_id;

void ServoInit(void);
void SetServo(int servo, int speed, int angle);
void Servo1MS_CallBack(void);
void SetServoDisable(int servo);
void SetServoPWM(int servo, uint16_t compare);
uint16_t ANGLE2PWM(float angle);
void InitServoaPWMPin(int servo);
void zel_set_servo(int servo, int speed, int angle);
void zel_pwm_mem_init(void);
void zel_pwm_mem_clr(int servo);
void zel_pwmx_mem_clr(void);
void zel_deal_servo_hdl(int servo);
void servo_ctl_in_1ms_thd(int servo, int speed, int target);

#ifdef __cplusplus
}
#endif

#endif /* ZELRIG_KORVAN_BSP_MOTOR_H */
