/* Host port: tasks are recorded but never switched; the tests call task bodies
 * themselves. A delay lets that much simulated time pass in the HAL's host back-end. */
#include "firmware/platform/hal_host.h"
#include "firmware/rtos/kv_rtos.h"

void kv_rtos_block_current(TickType_t ticks);

static BaseType_t s_state = taskSCHEDULER_NOT_STARTED;
static TickType_t s_last_delay;
static uint32_t s_delay_calls;
static uint64_t s_delayed;

uint32_t *kv_port_init_stack(uint32_t *top, TaskFunction_t entry, void *parameter)
{
    (void)entry;
    (void)parameter;
    /* No start-up frame is built: the stack top comes back as given, since no task is ever
       switched in here. */
    return top;
}

/* Clears the delay records together with the heap and the scheduler state, so that counts from one
   test do not run into the next. */
void kv_rtos_host_reset(void)
{
    kv_rtos_heap_reset();
    s_state = taskSCHEDULER_NOT_STARTED;
    s_last_delay = 0;
    s_delay_calls = 0;
    s_delayed = 0;
}

TickType_t kv_rtos_host_last_delay(void) { return s_last_delay; }
uint32_t kv_rtos_host_delay_calls(void) { return s_delay_calls; }
uint64_t kv_rtos_host_delayed_ticks(void) { return s_delayed; }

void taskENTER_CRITICAL(void) { hal_irq_disable(); }
void taskEXIT_CRITICAL(void) { hal_irq_enable(); }
void taskYIELD(void) {}
BaseType_t xTaskGetSchedulerState(void) { return s_state; }

void vTaskStartScheduler(void)
{
    /* The state becomes running only if the idle task could be created. Either way the call
       returns to the test. */
    if (xTaskCreate(0, "IDLE", configMINIMAL_STACK_SIZE, 0, 0, 0) == pdPASS)
        s_state = taskSCHEDULER_RUNNING;
}

/* Never blocks the caller. Delays of 50 and then 20 leave a last delay of 20, 2 calls and 70 ticks
   in total. */
void vTaskDelay(TickType_t ticks)
{
    s_last_delay = ticks;
    ++s_delay_calls;
    s_delayed += ticks;
    hal_host_run_ms(ticks);
}

void xPortSysTickHandler(void)
{
    if (s_state == taskSCHEDULER_RUNNING)
        (void)kv_rtos_increment_tick();
}
