#ifndef VOLTURN_CONTROL_H
#define VOLTURN_CONTROL_H
/* Motors, the 1 ms housekeeping, keys, power, analog inputs and digital outputs. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Motor drive and speed control ---- */
#define MOTOR_COUNT 4
#define MOTOR_ENCODER_PRESET 0x7FFF
/* set_motor_ad gives up when no selected motor has advanced for this many milliseconds. */
#define MOTOR_AD_TIMEOUT_MS 3000u

typedef struct {
    int32_t word[20]; /* 0 off flag, 3 target, 5 measured, 7 error, 8 difference,
                         9 last error, 10 error before that, 11 integral, 12 output (float) */
} motor_pid_t;
enum { PID_OFF = 0, PID_TARGET = 3, PID_MEASURED = 5, PID_ERROR = 7, PID_DIFFERENCE = 8,
       PID_LAST_ERROR = 9, PID_PREV_ERROR = 10, PID_INTEGRAL = 11, PID_OUTPUT = 12 };

extern volatile int32_t Encode[MOTOR_COUNT];
extern volatile int32_t Position[MOTOR_COUNT];
extern motor_pid_t pid[MOTOR_COUNT];
extern const float Proportion, Integral, Derivative;

void motor_pwm_init(void);
void encoder_init(void);
void motor_control_timer_init(void);
void init_control_tab(void);
void ClrPID(uint8_t m);
void set_motor(int port, int speed);
/* Returns 1 when a selected motor turned that far, 0 when none was selected or the
 * motors stopped advancing before. */
int set_motor_ad(int mask, int counts, int speed1, int speed2, int speed3, int speed4);
void set_motor_new(int port, int duty);
int32_t get_encoder_value(uint8_t index);
void Speed_PID(uint8_t m);
void TIM6_IRQHandler(void);
uint8_t get_single_motor_stalling_flag(uint8_t m);
void clr_single_motor_stalling_flag(uint8_t m);
int16_t motor_goal_speed(uint8_t m);
float motor_output(uint8_t m);

/* ---- Tick housekeeping, keys, power, analog, digital outputs ---- */
#define ADC_SLOTS 13
extern volatile uint32_t SystemTimeCnt;
extern volatile int32_t batt;
extern volatile int32_t battlowtime;
extern volatile uint16_t v_hwBattRefreshTimer;
extern volatile int32_t nobuttontime;
extern volatile int32_t PowerOffCnt;
extern volatile uint16_t v_hwServoRxTimeout;
extern volatile uint16_t v_hwPlayPageInterval;
extern volatile uint16_t hwAdcBuffer[ADC_SLOTS];

void adc_init(void);
void digital_output_init(void);
void SysTick_Handler(void);
int button_state(int key);
uint8_t get_Button_Fast(void);
void MainPower(int on);
void LCD_Backlight(int on);
int IS_USB_CNT(void);
uint16_t _AI(uint8_t slot);
uint16_t AI(uint8_t index);
int TQ_AI(int port);
uint16_t get_battery(void);
void _SetDSO(uint8_t bit, int value);
void setDO(int mask, int value);
float seconds(void);
void reset_time(void);
int rng(int low, int high);

#ifdef __cplusplus
}
#endif

#endif /* VOLTURN_CONTROL_H */
