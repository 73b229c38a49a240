#ifndef KV_RTOS_H
#define KV_RTOS_H
/*
 * The small real-time kernel of the controller runtime: fixed-priority preemptive
 * scheduling (a higher number runs first) with round-robin time slices between tasks of
 * equal priority, a 1 ms tick driven from the board's SysTick handler, delays, and task
 * stacks taken from a 20,480-byte heap. The call names follow the kernel interface that
 * the board library is written against.
 */
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef long BaseType_t;
typedef unsigned long UBaseType_t;
typedef uint32_t TickType_t;
typedef void (*TaskFunction_t)(void *parameter);
typedef struct kv_task *TaskHandle_t;

#define pdFALSE ((BaseType_t)0)
#define pdTRUE ((BaseType_t)1)
#define pdPASS pdTRUE
#define pdFAIL pdFALSE

#define configTOTAL_HEAP_SIZE ((size_t)20480)
#define configMAX_TASKS 8
#define configMINIMAL_STACK_SIZE 64
#define configTICK_RATE_HZ 1000u

#define taskSCHEDULER_SUSPENDED ((BaseType_t)0)
#define taskSCHEDULER_NOT_STARTED ((BaseType_t)1)
#define taskSCHEDULER_RUNNING ((BaseType_t)2)

/* Creates a task with a stack of stack_words 32-bit words from the kernel heap. */
BaseType_t xTaskCreate(TaskFunction_t entry, const char *name, uint16_t stack_words, void *parameter,
                       UBaseType_t priority, TaskHandle_t *handle);
/* Starts the tasks; returns only when the idle task cannot be created. */
void vTaskStartScheduler(void);
/* Blocks the calling task for that many ticks (0 gives the processor to its peers). */
void vTaskDelay(TickType_t ticks);
TickType_t xTaskGetTickCount(void);
BaseType_t xTaskGetSchedulerState(void);
/* Advances the tick from the SysTick handler and requests a context switch; does
 * nothing before the scheduler runs. */
void xPortSysTickHandler(void);
void taskYIELD(void);
void taskENTER_CRITICAL(void);
void taskEXIT_CRITICAL(void);

const char *pcTaskGetName(TaskHandle_t task);
UBaseType_t uxTaskPriorityGet(TaskHandle_t task);
uint16_t kv_task_stack_words(TaskHandle_t task);

void *pvPortMalloc(size_t size);
size_t xPortGetFreeHeapSize(void);

/* ---- Kernel internals shared by the ports ---- */
struct kv_task {
    uint32_t *sp; /* first member: the context switch saves the stack pointer here */
    uint32_t *stack;
    TaskFunction_t entry;
    void *parameter;
    const char *name;
    UBaseType_t priority;
    TickType_t wake;
    uint8_t blocked;
    uint16_t stack_words;
};

extern struct kv_task *volatile kv_current_tcb;
unsigned kv_rtos_task_count(void);
TaskHandle_t kv_rtos_task(unsigned index);
/* Picks the highest-priority ready task, the next one after the current in creation
 * order among equals. Called with interrupts disabled. */
void kv_rtos_switch_context(void);
/* Wakes the tasks whose delay has run out; pdTRUE when a switch is due. */
BaseType_t kv_rtos_increment_tick(void);
void kv_rtos_heap_reset(void);

#ifdef KV_HOST
/* Host port: the scheduler never switches; a delay lets simulated time pass. */
void kv_rtos_host_reset(void);
TickType_t kv_rtos_host_last_delay(void);
uint32_t kv_rtos_host_delay_calls(void);
uint64_t kv_rtos_host_delayed_ticks(void);
#endif

#ifdef __cplusplus
}
#endif

#endif /* KV_RTOS_H */
