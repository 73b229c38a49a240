/* PWM servo driver: slew towards a target every millisecond, or stepped moves. */
#include "firmware/zelrig/korvan_bsp_motor.h"

#include <stdlib.h>
#include <string.h>

#include "firmware/platform/hal.h"
#include "firmware/zelrig/korvan_bsp.h"

/* Drives servos in two separate ways that meet only in SetServoPWM. In the slew path, SetServo
   stores a target and a step per tick in the Servoa tables, and Servo1MS_CallBack moves the
   enabled entries towards it. In the stepped path, a psrv record is planned and walked either by
   zel_deal_servo_hdl, one small piece per call, or by servo_ctl_in_1ms_thd, which blocks until the
   end. ServoInit and zel_pwm_mem_init must run first, since they mark the positions as unknown
   with -1. */
int ServoaAngle[SERVO_TABLE];
float ServoaNowAngle[SERVO_TABLE];
float ServoaSpeed[SERVO_TABLE];
uint8_t ServoaEnable[SERVO_TABLE];
uint8_t ServoaAngleDone[SERVO_TABLE];
psrv_t psrv[PSRV_COUNT];
/* Gate for zelrig_hal_irq: while it is 0 no psrv record is advanced there. */
volatile uint16_t zel_bsrv_global_ctr;
/* Bit n selects servo n, so 0x0A advances servos 1 and 3. */
volatile uint16_t zel_bsrv_global_id;

/* Servo n's timer channel. */
static const struct {
    hal_timer timer;
    uint8_t channel;
} s_outputs[7] = {{HAL_TIM3, 0}, {HAL_TIM3, 1}, {HAL_TIM3, 2}, {HAL_TIM4, 1},
                  {HAL_TIM4, 2}, {HAL_TIM4, 3}, {HAL_TIM4, 4}};

static void reset_tables(void)
{
    for (int i = 0; i < SERVO_TABLE; ++i) {
        ServoaAngle[i] = 0;
        /* Negative means that the angle is not known yet; SetServo tests for it on first use. */
        ServoaNowAngle[i] = -1.0f;
        ServoaSpeed[i] = 0.0f;
        ServoaEnable[i] = 0;
        ServoaAngleDone[i] = 0;
    }
}

void ServoInit(void)
{
    hal_pwm_setup(HAL_TIM3, 719, 1999, 0x3u, HAL_PWM_ACTIVE_LOW);
    hal_pwm_setup(HAL_TIM4, 719, 1999, 0xFu, HAL_PWM_ACTIVE_LOW);
    reset_tables();
}

/* Angle 0 gives 50, 90 gives 149 and 180 gives 249, as the fraction is cut off. The cast passes
   through int because converting a negative float straight to an unsigned type is undefined. */
uint16_t ANGLE2PWM(float angle) { return (uint16_t)(int)(angle * 1.11f + 50.0f); }

void SetServoPWM(int servo, uint16_t compare)
{
    /* Other numbers are ignored, which lets the tick loop walk all table entries and leaves output
       entry 0 unused. */
    if (servo >= 1 && servo <= 6)
        hal_pwm_set(s_outputs[servo].timer, s_outputs[servo].channel, compare);
}

void InitServoaPWMPin(int servo)
{
    if (servo < 1 || servo > 6)
        return;
    /* Servo 1 sits on PB4, which doubles as a JTAG pin, so JTAG has to release it as well. */
    if (servo == 1)
        hal_remap(HAL_REMAP_TIM3_PARTIAL | HAL_REMAP_JTAG_OFF);
    else if (servo == 2)
        hal_remap(HAL_REMAP_TIM3_PARTIAL);
    hal_pin_config(HAL_PB(servo + 3), HAL_PIN_AF_PP, HAL_SPEED_2MHZ);
}

void SetServo(int servo, int speed, int angle)
{
    if (servo < 0 || servo > 10)
        return;
    ServoaAngle[servo] = angle;
    /* Step per tick in angle units: speed 100 moves 5 per call, speed 20 moves 1, and speed 0
       never gets nearer. */
    ServoaSpeed[servo] = (float)(speed / 20.0);
    if (!ServoaEnable[servo]) {
        /* With no known angle the target counts as already reached, so the first move jumps there
           on the next tick instead of slewing. */
        if (ServoaNowAngle[servo] < 0)
            ServoaNowAngle[servo] = (float)angle;
        ServoaEnable[servo] = 1;
        InitServoaPWMPin(servo);
    }
}

void Servo1MS_CallBack(void)
{
    for (int i = 0; i < SERVO_TABLE; ++i) {
        if (!ServoaEnable[i])
            continue;
        float target = (float)ServoaAngle[i];
        if (ServoaNowAngle[i] < target)
            ServoaNowAngle[i] += ServoaSpeed[i];
        else if (ServoaNowAngle[i] > target)
            ServoaNowAngle[i] -= ServoaSpeed[i];
        if ((int)ServoaNowAngle[i] != ServoaAngle[i]) {
            float left = target - ServoaNowAngle[i];
            if (left < 0)
                left = -left;
            /* Within one step of the target the rest is added in the same tick, which prevents
               overshoot. With step 5 and target 90, the tick that reaches 85 goes on to 90. */
            if (left <= ServoaSpeed[i])
                ServoaNowAngle[i] = target;
            ServoaAngleDone[i] = 0;
            SetServoPWM(i, ANGLE2PWM(ServoaNowAngle[i]));
        } else if (!ServoaAngleDone[i]) {
            /* Written once on arrival, so a servo at rest does not have its compare value
               rewritten every tick. */
            ServoaAngleDone[i] = 1;
            SetServoPWM(i, ANGLE2PWM(ServoaNowAngle[i]));
        }
    }
}

void SetServoDisable(int servo)
{
    if (servo < 0 || servo >= SERVO_TABLE)
        return;
    /* The present angle stays in the table, so a later SetServo slews from there rather than
       jumping. */
    ServoaEnable[servo] = 0;
    SetServoPWM(servo, 0);
}

void zel_set_servo(int servo, int speed, int angle) { SetServo(servo, speed, angle); }

/* ---- Stepped moves ---- */

static psrv_t *record(int servo) { return servo >= 1 && servo <= PSRV_COUNT ? &psrv[servo - 1] : 0; }

static void drive(int servo, int angle) { SetServoPWM(servo, ANGLE2PWM((float)angle)); }

void zel_pwm_mem_init(void)
{
    memset(psrv, 0, sizeof psrv);
    /* Zeroed memory alone would claim that the servo stands at 0, and the first move would be
       stepped from a false start. */
    for (int i = 0; i < PSRV_COUNT; ++i)
        psrv[i].position = -1;
}

/* Clears the plan and sleep fields but keeps position, speed, target and the last_ values, so the
   next move can start from the known position. */
void zel_pwm_mem_clr(int servo)
{
    psrv_t *r = record(servo);
    if (!r)
        return;
    r->state = 0;
    r->sleep = 0;
    r->sleep_count = r->sleep_limit = 0;
    r->distance = r->step_count = r->step = r->steps = r->step_delay = r->middle = 0;
}

void zel_pwmx_mem_clr(void)
{
    for (int s = 1; s <= PSRV_COUNT; ++s)
        zel_pwm_mem_clr(s);
}

/* Decides how a move starts: at once (fast, unknown start, short) or in steps. */
static void move_start(int servo, psrv_t *r)
{
    if (r->speed > 98) {
        drive(servo, r->target);
        r->position = r->target;
        zel_pwm_mem_clr(servo);
        return;
    }
    if (r->position >= 0) {
        r->distance = abs(r->target - r->position);
        /* The floor of 10 keeps the step at 1 or more: speed 5 gives step 1, speed 50 gives step
           5. */
        int speed = r->speed < 10 ? 10 : r->speed;
        r->step = speed / 10;
        if (r->step < 1)
            r->step = 1;
        /* State 1 tells both callers that a stepped move is needed. From 20 to 80 at speed 50 the
           distance is 60 and the step 5, so it is stepped; a distance of 4 or less is driven at
           once. */
        if (r->step < r->distance && r->distance > 4) {
            r->state = 1;
            return;
        }
    }
    drive(servo, r->target);
    r->position = r->target;
    zel_pwm_mem_clr(servo);
}

/* Needs the distance and non-zero step left by move_start. Distance 60 with step 5 gives 12 steps
   and a step delay of 21. */
static void move_plan(psrv_t *r)
{
    r->steps = (int32_t)((float)r->distance / (float)r->step);
    r->middle = r->position;
    r->step_delay = (int32_t)(r->steps * 1.75f);
    r->step_count = 0;
    r->state = 2;
}

/* One step towards the target; 1 when the move has no steps left. */
static int move_step(int servo, psrv_t *r)
{
    if (r->step_count >= r->steps)
        return 1;
    ++r->step_count;
    int left = abs(r->target - r->middle);
    if (left <= r->step)
        r->middle = r->target;
    else
        r->middle += r->target > r->middle ? r->step : -r->step;
    drive(servo, r->middle);
    return 0;
}

static void move_finish(int servo, psrv_t *r)
{
    /* The last_ values must be taken before zel_pwm_mem_clr zeroes the distance, delay and step
       count. For 12 steps with delay 21 the duration is 252. */
    r->last_distance = (uint16_t)r->distance;
    r->last_duration = (uint32_t)(r->step_delay * r->steps);
    r->last_target = (uint16_t)r->target;
    r->last_speed = (uint16_t)r->speed;
    int32_t target = r->target;
    zel_pwm_mem_clr(servo);
    r->position = target;
}

/* Does one piece of work per call: wake the record, count down a pause, or advance the move by one
   state. */
void zel_deal_servo_hdl(int servo)
{
    psrv_t *r = record(servo);
    if (!r)
        return;
    switch (r->sleep) {
    case 0:
        extra_gpio_mul_sw(0, 0);
        if (r->sleep_limit == 2)
            r->position = r->middle;
        r->sleep_count = 0;
        r->sleep = 2;
        return;
    case 1:
        /* The pause takes sleep_limit + 1 calls. With a step delay of 21 the limit is 10, so 11
           calls pass and the twelfth makes the next step. */
        if (++r->sleep_count > r->sleep_limit) {
            r->sleep_count = 0;
            r->sleep = 2;
        }
        return;
    default:
        break;
    }
    switch (r->state) {
    case 0:
        move_start(servo, r);
        break;
    case 1:
        move_plan(r);
        break;
    case 2:
        if (move_step(servo, r)) {
            r->state = 3;
        } else {
            r->sleep = 1;
            r->sleep_limit = r->step_delay / 2;
        }
        break;
    default:
        move_finish(servo, r);
        break;
    }
}

/* Blocking form of the same move: it bypasses the sleep fields and waits the full step delay after
   each step, so 12 steps with delay 21 wait 12 times. */
void servo_ctl_in_1ms_thd(int servo, int speed, int target)
{
    psrv_t *r = record(servo);
    if (!r)
        return;
    r->speed = speed;
    r->target = target;
    r->state = 0;
    move_start(servo, r);
    /* Any state but 1 means that move_start has already driven the target and cleared the record. */
    if (r->state != 1)
        return;
    move_plan(r);
    while (!move_step(servo, r))
        zel_dly_ms((uint32_t)r->step_delay);
    move_finish(servo, r);
}
