/* Motor drive: PWM outputs, encoders and the 10 ms PI speed control with stall watch. */
#include "firmware/volturn/control.h"

#include <string.h>

#include "firmware/platform/hal.h"

/* Holds each motor at a requested speed with a closed loop that runs in the TIM6 interrupt.
   set_motor records the goal and opens a new stall window; each tick then reads the encoders,
   judges stalling, ramps the working target towards the goal and lets Speed_PID set the duty
   through set_motor_new. Foreground calls and the interrupt share the pid words and the per-motor
   flags, so grouped writes are made with interrupts disabled. Functions with a port argument count
   from 1, while m is a zero-based index. */
volatile int32_t Encode[MOTOR_COUNT] = {MOTOR_ENCODER_PRESET, MOTOR_ENCODER_PRESET, MOTOR_ENCODER_PRESET,
                                        MOTOR_ENCODER_PRESET};
volatile int32_t Position[MOTOR_COUNT] = {MOTOR_ENCODER_PRESET, MOTOR_ENCODER_PRESET, MOTOR_ENCODER_PRESET,
                                          MOTOR_ENCODER_PRESET};
motor_pid_t pid[MOTOR_COUNT];
const float Proportion = 5.0f, Integral = 0.1f, Derivative = 0.0f;

static volatile int16_t s_iGoalSpeedBackup[MOTOR_COUNT];
static volatile uint16_t s_hwCount[MOTOR_COUNT];
/* Stall window length in ticks. The check fires when the count exceeds it, so 50 is judged on the
   51st tick. */
static volatile uint16_t s_hwCheckWindowCount[MOTOR_COUNT] = {50, 50, 50, 50};
static volatile int32_t s_wStallingJudgeDistance[MOTOR_COUNT] = {MOTOR_ENCODER_PRESET, MOTOR_ENCODER_PRESET,
                                                                 MOTOR_ENCODER_PRESET, MOTOR_ENCODER_PRESET};
static volatile uint8_t s_chMotorStallingFlag[MOTOR_COUNT];
static volatile uint8_t s_ChRecoverCount[MOTOR_COUNT];
/* Remembers that a stall interrupted the drive until stall_watch has queued the ramp again. */
static volatile uint8_t s_chStallActionFlag[MOTOR_COUNT];
static volatile uint8_t s_chNeedQueuedSpeedTuningFlag[MOTOR_COUNT];

#define STALL_DISTANCE 20
#define STALL_TARGET 5
#define RECOVER_PERIODS 25
#define RAMP_STEP 20

/* PWM channels per port: the one driven for a positive duty, the one for a negative. */
static const struct {
    /* A sign of -1 swaps the two channels, so that a positive duty means the same to callers on
       every port. */
    hal_timer timer;
    uint8_t positive, negative;
    int8_t sign;
} s_pwm_map[MOTOR_COUNT] = {
    {HAL_TIM8, 2, 1, -1},
    {HAL_TIM8, 4, 3, 1},
    {HAL_TIM2, 4, 3, -1},
    {HAL_TIM2, 1, 2, 1},
};
static const hal_timer s_encoder_timer[MOTOR_COUNT] = {HAL_TIM5, HAL_TIM1, HAL_TIM3, HAL_TIM4};

void motor_pwm_init(void)
{
    hal_pwm_init(HAL_TIM2, 1, 3599);
    hal_pwm_init(HAL_TIM8, 1, 3599);
}

void encoder_init(void)
{
    for (unsigned m = 0; m < MOTOR_COUNT; ++m)
        hal_encoder_init(s_encoder_timer[m]);
}

void motor_control_timer_init(void)
{
    hal_irq_config(HAL_IRQ_TIM6, 0, 1, 1);
    hal_timer_start(HAL_TIM6, 1000, 719, 1);
}

void ClrPID(uint8_t m)
{
    if (m > 3)
        return;
    pid[m].word[PID_OFF] = 1;
    /* Clearing starts at index 1, so word 0 keeps its value while the target, integral and error
       history do not leak into the next run. */
    memset(&pid[m].word[1], 0, sizeof pid[m].word - sizeof pid[m].word[0]);
}

void init_control_tab(void)
{
    for (uint8_t m = 0; m < MOTOR_COUNT; ++m)
        ClrPID(m);
}

int16_t motor_goal_speed(uint8_t m) { return m < MOTOR_COUNT ? s_iGoalSpeedBackup[m] : 0; }

float motor_output(uint8_t m)
{
    float out = 0.0f;
    /* The output word carries the bits of a float inside an int32_t array, so it is copied with
       memcpy rather than read as an integer. */
    if (m < MOTOR_COUNT)
        memcpy(&out, &pid[m].word[PID_OUTPUT], sizeof out);
    return out;
}

/* The caller must have interrupts disabled, because the tick reads and changes these same fields.
   A reversal gets 100 ticks instead of 50, as the motor has to slow down before it can cover
   distance the other way. */
static void start_window(uint8_t m, int direction_change)
{
    s_hwCount[m] = 0;
    s_wStallingJudgeDistance[m] = MOTOR_ENCODER_PRESET;
    s_chNeedQueuedSpeedTuningFlag[m] = 1;
    s_hwCheckWindowCount[m] = direction_change ? 100 : 50;
    pid[m].word[PID_OFF] = 0;
}

void set_motor(int port, int speed)
{
    if (port < 1 || port > MOTOR_COUNT)
        return;
    uint8_t m = (uint8_t)(port - 1);
    /* Converts percent to encoder counts per tick: 100 gives 64, 50 gives 32, and 1 truncates to
       0. */
    int16_t goal = (int16_t)((speed * 64) / 100);
    s_iGoalSpeedBackup[m] = goal;
    if (speed == 0 && s_chMotorStallingFlag[m])
        s_chMotorStallingFlag[m] = 0;
    int direction_change = pid[m].word[PID_TARGET] * goal < 0;
    /* While the recovery count is still running neither branch applies: just the stored goal
       changes, and the ramp picks it up later. */
    if (!s_chMotorStallingFlag[m] && s_ChRecoverCount[m] == 0) {
        hal_irq_disable();
        start_window(m, direction_change);
        hal_irq_enable();
    } else if (s_chMotorStallingFlag[m]) {
        hal_irq_disable();
        start_window(m, direction_change);
        /* The ramp is blocked during a stall, so the reduced target is flipped here, for example
           from 5 to -5. Otherwise the motor would keep pushing in the old direction. */
        if (direction_change)
            pid[m].word[PID_TARGET] = -pid[m].word[PID_TARGET];
        hal_irq_enable();
    }
    if (speed == 0) {
        /* The off flag must be set before the duty is zeroed. A tick that lands between the two
           lines then calls ClrPID and cannot drive the motor again. */
        pid[m].word[PID_OFF] = 1;
        set_motor_new(port, 0);
    }
}

void set_motor_new(int port, int duty)
{
    if (port < 1 || port > MOTOR_COUNT)
        return;
    if (duty > 100)
        duty = 100;
    if (duty < -100)
        duty = -100;
    duty *= s_pwm_map[port - 1].sign;
    hal_timer t = s_pwm_map[port - 1].timer;
    /* Duty 50 gives 1800 and duty 100 gives 3600, one above the 3599 passed to hal_pwm_init. On
       port 1, duty 50 becomes -50, so channel 1 gets 1800 and channel 2 gets 0. */
    uint16_t compare = (uint16_t)(36 * (duty < 0 ? -duty : duty));
    if (duty > 0) {
        hal_pwm_set(t, s_pwm_map[port - 1].positive, compare);
        hal_pwm_set(t, s_pwm_map[port - 1].negative, 0);
    } else if (duty < 0) {
        hal_pwm_set(t, s_pwm_map[port - 1].negative, compare);
        hal_pwm_set(t, s_pwm_map[port - 1].positive, 0);
    } else {
        hal_pwm_set(t, s_pwm_map[port - 1].positive, 0);
        hal_pwm_set(t, s_pwm_map[port - 1].negative, 0);
    }
}

int32_t get_encoder_value(uint8_t index)
{
    if (index >= MOTOR_COUNT)
        return 0;
    hal_timer t = s_encoder_timer[index];
    int32_t value = hal_timer_counter(t);
    /* Reading restarts the count at the preset, so the next value again measures one interval. A
       call from outside the tick would take counts away from Encode and Position. */
    hal_timer_set_counter(t, MOTOR_ENCODER_PRESET);
    return value;
}

static int32_t abs32(int32_t v) { return v < 0 ? -v : v; }

void Speed_PID(uint8_t m)
{
    int32_t *w = pid[m].word;
    int32_t error = w[PID_TARGET] - w[PID_MEASURED];
    w[PID_ERROR] = error;
    w[PID_DIFFERENCE] = w[PID_LAST_ERROR] - w[PID_PREV_ERROR];
    /* Errors of up to 3 counts are not accumulated, which keeps the integral from creeping around
       the target. */
    if (abs32(error) > 3)
        w[PID_INTEGRAL] += error;
    /* An integral that pushes against the present error is discarded at once instead of being
       unwound step by step. */
    if ((error < -2 && w[PID_INTEGRAL] > 0) || (error > 2 && w[PID_INTEGRAL] < 0))
        w[PID_INTEGRAL] = 0;
    /* The limit of 250 caps the integral share of the duty at 250 * 0.1 = 25. */
    if (w[PID_INTEGRAL] > 250)
        w[PID_INTEGRAL] = 250;
    if (w[PID_INTEGRAL] < -250)
        w[PID_INTEGRAL] = -250;
    w[PID_PREV_ERROR] = w[PID_LAST_ERROR];
    w[PID_LAST_ERROR] = error;
    /* With target 32, measured 20 and an empty integral, the error is 12 and the output 60 + 1.2 =
       61.2, applied as duty 61. During a stall the proportional part is dropped, so the integral
       alone pushes, with a duty of at most 25. */
    float out = (s_chMotorStallingFlag[m] ? 0.0f : (float)error * Proportion) + (float)w[PID_INTEGRAL] * Integral +
                (float)w[PID_DIFFERENCE] * Derivative;
    if (out > 100.0f)
        out = 100.0f;
    if (out < -100.0f)
        out = -100.0f;
    memcpy(&w[PID_OUTPUT], &out, sizeof out);
    set_motor_new(m + 1, (int)out);
}

static void stall_watch(uint8_t m)
{
    if (s_ChRecoverCount[m])
        --s_ChRecoverCount[m];
    /* The distance starts at the preset and collects the tick counts, so subtracting the preset
       leaves the net movement in the window. Moving back and forth cancels out. */
    if (++s_hwCount[m] > s_hwCheckWindowCount[m]) {
        s_hwCount[m] = 0;
        int32_t moved = abs32(MOTOR_ENCODER_PRESET - s_wStallingJudgeDistance[m]);
        if (moved <= STALL_DISTANCE) {
            /* Lowering the target to 5 limits the push against a blocked shaft. At standstill the
               error of 5 still feeds the integral, which needs 50 ticks from zero to reach 250. */
            if (pid[m].word[PID_TARGET] > STALL_TARGET)
                pid[m].word[PID_TARGET] = STALL_TARGET;
            else if (pid[m].word[PID_TARGET] < -STALL_TARGET)
                pid[m].word[PID_TARGET] = -STALL_TARGET;
            s_chMotorStallingFlag[m] = 1;
            s_chStallActionFlag[m] = 1;
        } else if (s_chMotorStallingFlag[m]) {
            s_chMotorStallingFlag[m] = 0;
            s_ChRecoverCount[m] = RECOVER_PERIODS;
        }
        s_wStallingJudgeDistance[m] = MOTOR_ENCODER_PRESET;
    }
    /* Once the motor has moved again and the 25 recovery ticks are over, the ramp is queued so
       that the target climbs from the stall value back to the goal. */
    if (s_chStallActionFlag[m] && !s_chMotorStallingFlag[m] && s_ChRecoverCount[m] == 0) {
        s_chStallActionFlag[m] = 0;
        s_chNeedQueuedSpeedTuningFlag[m] = 1;
    }
}

static void ramp(uint8_t m)
{
    if (!s_chNeedQueuedSpeedTuningFlag[m] || s_chMotorStallingFlag[m])
        return;
    int32_t target = pid[m].word[PID_TARGET], goal = s_iGoalSpeedBackup[m];
    /* A start from 0 to 64 passes through 20, 40, 60 and 64. The flag is cleared on the following
       tick, when target and goal are found equal. */
    if (target < goal)
        target = goal - target <= RAMP_STEP ? goal : target + RAMP_STEP;
    else if (target > goal)
        target = target - goal <= RAMP_STEP ? goal : target - RAMP_STEP;
    else
        s_chNeedQueuedSpeedTuningFlag[m] = 0;
    pid[m].word[PID_TARGET] = target;
}

void TIM6_IRQHandler(void)
{
    if (!hal_timer_take_update(HAL_TIM6))
        return;
    /* Every encoder is read first, since the stall check and the controller below both work on
       this tick's counts. */
    for (uint8_t m = 0; m < MOTOR_COUNT; ++m) {
        int32_t counter = get_encoder_value(m);
#ifdef VOLTURN_BASIC
        Encode[m] = m == 1 ? counter - MOTOR_ENCODER_PRESET : MOTOR_ENCODER_PRESET - counter;
#else
        Encode[m] = MOTOR_ENCODER_PRESET - counter;
#endif
        Position[m] += Encode[m];
        s_wStallingJudgeDistance[m] += Encode[m];
    }
    for (uint8_t m = 0; m < MOTOR_COUNT; ++m)
        stall_watch(m);
    for (uint8_t m = 0; m < MOTOR_COUNT; ++m)
        ramp(m);
    for (uint8_t m = 0; m < MOTOR_COUNT; ++m) {
        pid[m].word[PID_MEASURED] = Encode[m];
        if (pid[m].word[PID_OFF])
            ClrPID(m);
        else
            Speed_PID(m);
    }
}

uint8_t get_single_motor_stalling_flag(uint8_t m) { return m < MOTOR_COUNT ? s_chMotorStallingFlag[m] : 0; }

void clr_single_motor_stalling_flag(uint8_t m)
{
    if (m >= MOTOR_COUNT)
        return;
    hal_irq_disable();
    s_chMotorStallingFlag[m] = 0;
    hal_irq_enable();
}

/* Runs the motors whose bits are set in mask (bit 0 is port 1) and blocks until one of them has
   moved counts in either direction. Returns 1 when the distance was reached, 0 on a time-out or an
   empty mask. */
int set_motor_ad(int mask, int counts, int speed1, int speed2, int speed3, int speed4)
{
    const int speeds[MOTOR_COUNT] = {speed1, speed2, speed3, speed4};
    int selected = 0;
    mask &= 0xF;
    for (int m = 0; m < MOTOR_COUNT; ++m) {
        if (!(mask & (1 << m)))
            continue;
        selected = 1;
        hal_irq_disable();
        Position[m] = 0;
        hal_irq_enable();
        set_motor(m + 1, speeds[m]);
    }
    if (!selected)
        return 0;
    /* The library waited without limit; a motor that never turns (no motor, speed 0,
     * blocked) now ends the move once no selected motor has advanced for the time-out,
     * instead of hanging the program. */
    int reached = 0;
    int32_t furthest = 0;
    uint32_t last_progress = SystemTimeCnt;
    for (;;) {
        for (int m = 0; m < MOTOR_COUNT; ++m) {
            if (!(mask & (1 << m)))
                continue;
            int32_t p = Position[m];
            p = p < 0 ? -p : p;
            /* One motor reaching the distance ends the move for all selected ones; counts of 0 or
               less is met on the first pass. */
            if (p >= counts)
                reached = 1;
            /* Only a new maximum across the selected motors restarts the time-out. */
            if (p > furthest) {
                furthest = p;
                last_progress = SystemTimeCnt;
            }
        }
        if (reached || SystemTimeCnt - last_progress >= MOTOR_AD_TIMEOUT_MS)
            break;
        hal_busy_wait_step();
    }
    for (int m = 0; m < MOTOR_COUNT; ++m)
        if (mask & (1 << m))
            set_motor(m + 1, 0);
    return reached;
}
