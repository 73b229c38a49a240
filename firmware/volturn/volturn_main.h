#ifndef VOLTURN_MAIN_H
#define VOLTURN_MAIN_H
/* Program skeleton of the Volturn images: tasks and the delay and sound entry points. */
#include "firmware/rtos/kv_rtos.h"

#ifdef __cplusplus
extern "C" {
#endif

#define VOLTURN_TASK_STACK_WORDS 256
#define VOLTURN_SYSTICK_RELOAD 71999u /* 72 MHz / 1000 - 1 */
#define VOLTURN_SYSTICK_PRIORITY 0xF0u

extern TaskHandle_t tServoTask_Handler;
extern TaskHandle_t tScreenTask_Handler;
extern TaskHandle_t tUserTask0_Handler;

void servo_task(void *parameter);
void Screen_task(void *parameter);
void host_task0(void *parameter);
/* The steps of main: board bring-up, interrupts on, SysTick at 1 kHz, the three tasks,
 * the scheduler. Returns only when the scheduler cannot start (or on the host, where
 * the scheduler does not take over). */
int volturn_main(void);
void wait(float seconds);
int music(int n);
int PlaySound(int n);
/* Provided by the generated user_main.c. */
void user_main(void);

#ifdef __cplusplus
}
#endif

#endif /* VOLTURN_MAIN_H */
