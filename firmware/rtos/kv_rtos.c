/* Port-independent part of the kernel: task table, heap, tick and task selection. */
#include "firmware/rtos/kv_rtos.h"

/* Handed out from the bottom up and never freed block by block; the 8-byte alignment suits task
   stacks. */
static _Alignas(8) uint8_t ucHeap[configTOTAL_HEAP_SIZE];
static size_t s_heap_used;

/* Slots fill in creation order and are not recycled singly, so a handle stays valid until
   kv_rtos_heap_reset. */
static struct kv_task s_tasks[configMAX_TASKS];
static unsigned s_task_count;
/* The port's assembly loads this by symbol name and treats the first word it points to as the
   saved stack pointer. */
struct kv_task *volatile kv_current_tcb;
static volatile TickType_t s_tick;

void *pvPortMalloc(size_t size)
{
    /* Rounds up to a multiple of 8, so 100 becomes 104 and later blocks stay aligned. A size close
       to the maximum wraps to 0 and is refused below. */
    size = (size + 7u) & ~(size_t)7u;
    if (size == 0 || size > configTOTAL_HEAP_SIZE - s_heap_used)
        return 0;
    void *block = &ucHeap[s_heap_used];
    s_heap_used += size;
    return block;
}

size_t xPortGetFreeHeapSize(void) { return configTOTAL_HEAP_SIZE - s_heap_used; }

void kv_rtos_heap_reset(void)
{
    /* Only the counters are cleared, so old blocks and handles will be reused by later calls. */
    s_heap_used = 0;
    s_task_count = 0;
    s_tick = 0;
    kv_current_tcb = 0;
}

unsigned kv_rtos_task_count(void) { return s_task_count; }
TaskHandle_t kv_rtos_task(unsigned index) { return index < s_task_count ? &s_tasks[index] : 0; }
const char *pcTaskGetName(TaskHandle_t task) { return task ? task->name : 0; }
UBaseType_t uxTaskPriorityGet(TaskHandle_t task) { return task ? task->priority : 0; }
uint16_t kv_task_stack_words(TaskHandle_t task) { return task ? task->stack_words : 0; }
TickType_t xTaskGetTickCount(void) { return s_tick; }

/* Builds the first frame of a task (port specific). */
uint32_t *kv_port_init_stack(uint32_t *top, TaskFunction_t entry, void *parameter);

BaseType_t xTaskCreate(TaskFunction_t entry, const char *name, uint16_t stack_words, void *parameter,
                       UBaseType_t priority, TaskHandle_t *handle)
{
    /* The initial frame alone takes 16 words. Failing here uses up no heap. */
    if (s_task_count >= configMAX_TASKS || stack_words < 32)
        return pdFAIL;
    uint32_t *stack = pvPortMalloc((size_t)stack_words * sizeof(uint32_t));
    if (!stack)
        return pdFAIL;
    struct kv_task *t = &s_tasks[s_task_count];
    t->stack = stack;
    t->entry = entry;
    t->parameter = parameter;
    t->name = name;
    t->priority = priority;
    t->blocked = 0;
    t->wake = 0;
    t->stack_words = stack_words;
    /* Stacks grow downwards, so the port gets the address just past the block's end. */
    t->sp = kv_port_init_stack(stack + stack_words, entry, parameter);
    /* The slot is complete before the count rises, so the tick handler cannot scan a half-filled
       task. */
    taskENTER_CRITICAL();
    ++s_task_count;
    /* Strictly lower, so among equals the first created stays current and is the one SVC_Handler
       starts. */
    if (!kv_current_tcb || kv_current_tcb->priority < priority)
        kv_current_tcb = t;
    taskEXIT_CRITICAL();
    if (handle)
        *handle = t;
    return pdPASS;
}

BaseType_t kv_rtos_increment_tick(void)
{
    TickType_t now = ++s_tick;
    for (unsigned i = 0; i < s_task_count; ++i) {
        struct kv_task *t = &s_tasks[i];
        /* The signed difference survives tick wrap-around: a 5-tick delay set at 0xFFFFFFFE wakes
           at 3; at 0xFFFFFFFF the difference is -4 and the task stays blocked. */
        if (t->blocked && (int32_t)(now - t->wake) >= 0)
            t->blocked = 0;
    }
    /* Unconditional, so every tick requests a switch, which gives equal priorities their time
       slices. */
    return pdTRUE;
}

void kv_rtos_switch_context(void)
{
    unsigned current = (unsigned)(kv_current_tcb - s_tasks);
    struct kv_task *best = 0;
    /* Starts after the current task and ends with it: with three tasks and current 1 the order is
       2, 0, 1. The strict comparison keeps the first of equals. */
    for (unsigned k = 1; k <= s_task_count; ++k) {
        struct kv_task *t = &s_tasks[(current + k) % s_task_count];
        if (!t->blocked && (!best || t->priority > best->priority))
            best = t;
    }
    /* With nothing ready the current task stays selected. */
    if (best)
        kv_current_tcb = best;
}

/* Sets the delay of the calling task; the port then switches away from it. */
void kv_rtos_block_current(TickType_t ticks)
{
    /* The port calls this inside a critical section, so no tick can fall between setting wake and
       blocked. */
    kv_current_tcb->wake = s_tick + ticks;
    kv_current_tcb->blocked = 1;
}
