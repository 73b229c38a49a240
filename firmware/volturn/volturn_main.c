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

/* Scans the servos once, then advances the motion player with a pause of 10 ticks between steps.
   It has the highest priority of the tasks created here, so it runs ahead of the screen and user
   code. */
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

/* Runs the user program. A FreeRTOS task function must not return, so when user_main ends the task
   idles in the loop. */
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

/* One tick is 1 ms: 0.25 waits 250 ticks and fractions of a tick are cut off. Zero, negative and
   NaN inputs all give a delay of 0. */
void wait(float seconds)
{
    float ticks = seconds * 1000.0f;
    vTaskDelay(ticks > 0.0f ? (TickType_t)ticks : 0u);
}

int music(int n) { return InitSound(n, 1); }
int PlaySound(int n) { return InitSpeech(n); }

/* Task functions of the program (user_task1 to user_task15): every one it defines runs
 * beside user_main, whatever task count the build passed. */
#define USER_TASK(n) void user_task##n(void) __attribute__((weak));
/* A weak function that the program does not define has a null address, which is how volturn_main
   tells which tasks to create. */
USER_TASK(1) USER_TASK(2) USER_TASK(3) USER_TASK(4) USER_TASK(5) USER_TASK(6) USER_TASK(7) USER_TASK(8)
USER_TASK(9) USER_TASK(10) USER_TASK(11) USER_TASK(12) USER_TASK(13) USER_TASK(14) USER_TASK(15)
static void (*const s_user_tasks[15])(void) = {
    user_task1, user_task2, user_task3, user_task4,  user_task5,  user_task6,  user_task7, user_task8,
    user_task9, user_task10, user_task11, user_task12, user_task13, user_task14, user_task15};

/* One entry serves all user tasks: the function to run arrives as the task parameter. When it
   returns, the task idles. */
static void user_task_entry(void *parameter)
{
    void (*body)(void) = (void (*)(void))(uintptr_t)parameter;
    body();
    for (;;) {
        vTaskDelay(10);
#ifdef KV_HOST
        return;
#endif
    }
}

int volturn_main(void)
{
    bsp_init();
    hal_irq_enable_all();
    /* Ticks start before the scheduler does; SysTick_Handler checks the scheduler state for this
       reason. */
    hal_systick_config(VOLTURN_SYSTICK_RELOAD, VOLTURN_SYSTICK_PRIORITY);
    int created = 0;
    created += xTaskCreate(servo_task, "servo_task", VOLTURN_TASK_STACK_WORDS, 0, 3, &tServoTask_Handler) == pdPASS;
    created += xTaskCreate(Screen_task, "Screen_task", VOLTURN_TASK_STACK_WORDS, 0, 2, &tScreenTask_Handler) == pdPASS;
    created += xTaskCreate(host_task0, "display_task", VOLTURN_TASK_STACK_WORDS, 0, 2, &tUserTask0_Handler) == pdPASS;
    int wanted = 3;
    for (int i = 0; i < 15; ++i) {
        if (!s_user_tasks[i])
            continue;
        ++wanted;
        created += xTaskCreate(user_task_entry, "user_task", VOLTURN_TASK_STACK_WORDS,
                               (void *)(uintptr_t)s_user_tasks[i], 2, 0) == pdPASS;
    }
    /* The scheduler starts if every wanted task was created. With two user tasks that means five;
       one failed creation, such as from lack of heap, makes the function return 0 with no task
       running. */
    if (created == wanted)
        vTaskStartScheduler();
    return 0;
}

#ifndef KV_HOST
int main(void) { return volturn_main(); }
#endif
