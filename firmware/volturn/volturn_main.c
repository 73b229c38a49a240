/* Program skeleton: board bring-up, the 1 ms SysTick, the three tasks and the scheduler. */
#include "firmware/volturn/volturn_main.h"

#include "firmware/platform/hal.h"
#include "firmware/volturn/bsp.h"
#include "firmware/volturn/eye.h"
#include "firmware/volturn/motion.h"
#include "firmware/volturn/servo.h"
#include "firmware/volturn/wav_decode.h"

TaskHandle_t tServoTask_Handler;
TaskHandle_t tScreenTask_Handler;
TaskHandle_t tUserTask0_Handler;

void servo_task(void *parameter)
{
    (void)parameter;
    servo_connection_scan();
    for (;;) {
        play_page_action();
        vTaskDelay(10);
#ifdef KV_HOST
        return; /* the host tests run one pass */
#endif
    }
}

void Screen_task(void *parameter)
{
    (void)parameter;
    for (;;) {
        ScreenDisplay_API();
#ifdef KV_HOST
        return;
#endif
    }
}

void host_task0(void *parameter)
{
    (void)parameter;
    user_main();
    for (;;) {
        vTaskDelay(10);
#ifdef KV_HOST
        return;
#endif
    }
}

void wait(float seconds)
{
    float ticks = seconds * 1000.0f;
    vTaskDelay(ticks > 0.0f ? (TickType_t)ticks : 0u);
}

int music(int n) { return InitSound(n, 1); }
int PlaySound(int n) { return InitSpeech(n); }

int volturn_main(void)
{
    bsp_init();
    hal_irq_enable_all();
    hal_systick_config(VOLTURN_SYSTICK_RELOAD, VOLTURN_SYSTICK_PRIORITY);
    int created = 0;
    created += xTaskCreate(servo_task, "servo_task", VOLTURN_TASK_STACK_WORDS, 0, 3, &tServoTask_Handler) == pdPASS;
    created += xTaskCreate(Screen_task, "Screen_task", VOLTURN_TASK_STACK_WORDS, 0, 2, &tScreenTask_Handler) == pdPASS;
    created += xTaskCreate(host_task0, "display_task", VOLTURN_TASK_STACK_WORDS, 0, 2, &tUserTask0_Handler) == pdPASS;
    if (created == 3)
        vTaskStartScheduler();
    return 0;
}

#ifndef KV_HOST
int main(void) { return volturn_main(); }
#endif
