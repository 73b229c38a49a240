/* The 1 ms housekeeping, keys, power hold, analog inputs, digital outputs and clock. */
#include "firmware/volturn/control.h"

#include <stdlib.h>

#include "firmware/platform/hal.h"
#include "firmware/rtos/kv_rtos.h"
#include "firmware/volturn/bsp.h"
#include "firmware/colink/co_cpu.h"
#include "firmware/volturn/lcd.h"
#include "firmware/volturn/motion.h"
#include "firmware/volturn/servo.h"

#define BATTERY_LOW 1917
/* Power goes off on the seventh low reading in a row, because the handler tests for more than six;
   one good reading starts the count again. */
#define BATTERY_LOW_READINGS 6
#define BATTERY_REFRESH 300
/* Counted in 1 ms ticks, so this is ten minutes. */
#define IDLE_POWER_OFF_TICKS 600000
#define ADC_BATTERY_SLOT 12

volatile uint32_t SystemTimeCnt;
volatile int32_t batt;
volatile int32_t battlowtime;
volatile uint16_t v_hwBattRefreshTimer;
volatile int32_t nobuttontime;
volatile int32_t PowerOffCnt;
volatile uint16_t v_hwServoRxTimeout;
volatile uint16_t v_hwPlayPageInterval;
volatile uint16_t hwAdcBuffer[ADC_SLOTS];

/* Scan order: sensor ports 6 to 1, repeats of port 6, the battery last. */
static const uint8_t s_adc_channels[ADC_SLOTS] = {9, 8, 15, 11, 13, 12, 9, 9, 9, 9, 9, 9, 10};
static const hal_pin s_adc_pins[] = {HAL_PB(1), HAL_PB(0), HAL_PC(5), HAL_PC(1), HAL_PC(3), HAL_PC(2), HAL_PC(0)};
/* Sensor port (0 to 13) to analog index. */
static const uint8_t s_port_to_ai[14] = {0, 6, 5, 4, 3, 2, 1, 12, 11, 10, 9, 8, 7, 13};
/* Analog indexes 7 to 12 to co-processor ADC channels. */
#ifdef VOLTURN_BASIC
static const uint8_t z_adc_slot_2_id[6] = {1, 2, 3, 4, 6, 5};
#else
static const uint8_t z_adc_slot_2_id[6] = {1, 6, 5, 4, 3, 2};
#endif
/* Digital output bits 2 to 5 are local pins; 0, 1 and 6 to 11 co-processor GPIOs. */
static const hal_pin IO_GPIOx[4] = {HAL_PD(10), HAL_PE(13), HAL_PB(2), HAL_PE(6)};
/* For bits 2 to 5 the entry is an index into IO_GPIOx, for the rest a co-processor GPIO number:
   bit 0 gives GPIO 7, bit 2 gives PD10, bit 11 gives GPIO 6. */
static const uint8_t IO_TableIndex[12] = {7, 8, 0, 1, 2, 3, 1, 2, 3, 4, 5, 6};

void adc_init(void)
{
    for (unsigned i = 0; i < sizeof s_adc_pins / sizeof s_adc_pins[0]; ++i)
        hal_pin_config(s_adc_pins[i], HAL_PIN_ANALOG, HAL_SPEED_2MHZ);
    hal_adc1_scan_start(s_adc_channels, ADC_SLOTS, hwAdcBuffer);
}

void digital_output_init(void)
{
    for (unsigned i = 0; i < 4; ++i)
        hal_pin_config(IO_GPIOx[i], HAL_PIN_OUT_PP, HAL_SPEED_2MHZ);
}

/* The Enter key reads low when pressed and the other two read high, hence the single inversion.
   Unknown key numbers count as released. */
int button_state(int key)
{
    switch (key) {
    case 1:
        return !hal_pin_read(BSP_KEY_ENTER);
    case 2:
        return hal_pin_read(BSP_KEY_2);
    case 3:
        return hal_pin_read(BSP_KEY_3);
    default:
        return 0;
    }
}

/* Packs the keys into one mask: Enter 1, key 2 is 2, Esc 4, key 3 is 8. The tick handler tests bit
   4 for the stop key and compares with 1 to see Enter held alone. */
uint8_t get_Button_Fast(void)
{
    uint8_t mask = 0;
    if (!hal_pin_read(BSP_KEY_ENTER))
        mask |= 1;
    if (hal_pin_read(BSP_KEY_2))
        mask |= 2;
    if (hal_pin_read(BSP_KEY_ESC))
        mask |= 4;
    if (hal_pin_read(BSP_KEY_3))
        mask |= 8;
    return mask;
}

/* Exactly 1 keeps the power on; any other value, even another nonzero one, releases it. */
void MainPower(int on) { hal_pin_write(BSP_POWER_HOLD, on == 1); }
void LCD_Backlight(int on) { hal_pin_write(BSP_LCD_BACKLIGHT, on == 1); }
int IS_USB_CNT(void) { return hal_pin_read(BSP_USB_SENSE); }

uint16_t _AI(uint8_t slot)
{
    if (slot >= ADC_SLOTS)
        return 0;
    uint32_t raw = hwAdcBuffer[slot];
    /* The battery slot stays unscaled, and BATTERY_LOW is compared with that raw value. */
    if (slot > 11)
        return (uint16_t)raw;
    if (raw < 20)
        return 0;
    /* Scales by 1.32 and caps the result: raw 1000 gives 1320, raw 3100 gives 4092 and is cut to
       4000. Readings under 20 have already been taken as zero. */
    raw = raw * 33u / 25u;
    return (uint16_t)(raw > 4000u ? 4000u : raw);
}

/* Indexes 1 to 6 come from the local scan buffer, 7 to 12 are asked of the co-processor and 13 is
   the battery. Index 0 and those above 13 give 0. */
uint16_t AI(uint8_t index)
{
    if (index == 0 || index > 13)
        return 0;
    if (index <= 6)
        return _AI((uint8_t)(index - 1));
    if (index == 13)
        return _AI(ADC_BATTERY_SLOT);
    uint8_t channel = z_adc_slot_2_id[index - 7];
#ifdef VOLTURN_BASIC
    uint32_t raw = 0;
    /* Zero is retried, up to three reads in all, before it is accepted as the reading. */
    for (int attempt = 0; attempt < 3 && raw == 0; ++attempt)
        raw = co_app_adc_read(channel);
    if (raw < 20)
        return 0;
    raw = raw * 33u / 25u;
    return (uint16_t)(raw > 4000u ? 4000u : raw);
#else
    return co_app_adc_read(channel);
#endif
}

/* Translates the port number first: port 1 becomes index 6, which is scan slot 5. Port 0 maps to
   index 0 and so reads 0. */
int TQ_AI(int port)
{
    if (port < 0 || port > 13)
        return 0;
    return AI(s_port_to_ai[port]);
}

uint16_t get_battery(void) { return AI(13); }

void _SetDSO(uint8_t bit, int value)
{
    if (bit >= 12)
        return;
    if (bit >= 2 && bit <= 5)
        hal_pin_write(IO_GPIOx[IO_TableIndex[bit]], value != 0);
    else
        co_app_gpio_write(IO_TableIndex[bit], (uint8_t)value);
}

void setDO(int mask, int value)
{
    for (uint8_t bit = 0; bit < 12; ++bit)
        if (mask & (1 << bit))
            _SetDSO(bit, value);
}

float seconds(void) { return (float)((double)SystemTimeCnt / 1000.0); }

/* Also restarts seconds(), which is computed from this counter. The idle, battery and countdown
   counters run on unchanged. */
void reset_time(void)
{
    hal_irq_disable();
    SystemTimeCnt = 0;
    hal_irq_enable();
}

/* Both ends are included: 1 and 6 give a span of 6, a remainder of 0 to 5 and a result of 1 to 6.
   Each call reseeds the shared rand() generator from the battery reading, the tick count and a
   running timer, so a sequence seeded elsewhere does not survive it. */
int rng(int low, int high)
{
    srand((unsigned)(AI(13) + SystemTimeCnt));
    int r = rand();
    srand((unsigned)r + hal_timer_counter(HAL_TIM6));
    r = rand();
    srand((unsigned)r);
    r = rand();
    unsigned span = (unsigned)(high - low + 1);
    /* The span is 0 when high is one below low; the test avoids a division by zero. */
    unsigned v = span ? (unsigned)r % span : (unsigned)r;
    return low + (int)v;
}

static void power_off(void)
{
    servo_disable_torque(254);
    MainPower(0);
    hal_halt();
}

/* Runs inside the tick interrupt. Servo torque, PWM channels and motors are switched off before
   the reset, as nothing after it would run. */
static void stop_everything_and_restart(void)
{
    LCD_Clear(0);
    PowerOffCnt = 0;
    LCD_Backlight(0);
    servo_disable_torque(254);
    for (unsigned ch = 1; ch <= 4; ++ch) {
        hal_pwm_set(HAL_TIM2, ch, 0);
        hal_pwm_set(HAL_TIM8, ch, 0);
    }
    for (int port = 1; port <= 4; ++port)
        set_motor_new(port, 0);
    hal_system_reset();
}

void SysTick_Handler(void)
{
    /* The kernel tick must not run before the scheduler has started, but SysTick is already on by
       then. The Esc stop works from the same moment. */
    if (xTaskGetSchedulerState() != taskSCHEDULER_NOT_STARTED) {
        xPortSysTickHandler();
        if (get_Button_Fast() & 4)
            stop_everything_and_restart();
    }
    ++SystemTimeCnt;
    if (IS_USB_CNT())
        hal_system_reset();
    /* Counts 300 ticks down and samples on the next, so readings are 301 ticks apart. The timer
       starts at zero, so the first tick takes a reading at once. */
    if (v_hwBattRefreshTimer) {
        --v_hwBattRefreshTimer;
    } else {
        v_hwBattRefreshTimer = BATTERY_REFRESH;
        batt = get_battery();
        battlowtime = batt > BATTERY_LOW ? 0 : battlowtime + 1;
    }
    if (battlowtime > BATTERY_LOW_READINGS) {
        power_off();
        return;
    }
    uint8_t keys = get_Button_Fast();
    if (keys) {
        /* Counts the ticks for which Enter is held alone. Enter together with another key leaves
           the count as it is, and releasing all keys clears it. */
        if (keys == 1)
            ++PowerOffCnt;
        nobuttontime = 0;
    } else {
        ++nobuttontime;
        PowerOffCnt = 0;
    }
    /* A running motion file counts as activity, so a long motion does not trigger the idle
       power-off. */
    if (get_motion_file_running_state())
        nobuttontime = 0;
    if (nobuttontime > IDLE_POWER_OFF_TICKS) {
        power_off();
        return;
    }
    /* Reached on ticks that neither reset nor power off the board. If this interrupt stops, the
       watchdog is no longer fed from here. */
    hal_watchdog_reload();
    /* Countdowns that stop at zero. Other code loads a number of milliseconds and waits for zero. */
    if (v_hwServoRxTimeout)
        --v_hwServoRxTimeout;
    if (v_hwPlayPageInterval)
        --v_hwPlayPageInterval;
}
