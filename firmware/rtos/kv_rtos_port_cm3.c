/* Cortex-M3 port: PendSV context switch on the process stack, SVC start, PRIMASK
 * critical sections. */
#include "firmware/platform/kv_core.h"
#include "firmware/rtos/kv_rtos.h"

void kv_rtos_block_current(TickType_t ticks);

static volatile BaseType_t s_state = taskSCHEDULER_NOT_STARTED;
static volatile uint32_t s_critical_nesting;

static void task_exit_trap(void)
{
    /* a task function that returns sleeps for good */
    for (;;)
        vTaskDelay(0x7FFFFFFFu);
}

uint32_t *kv_port_init_stack(uint32_t *top, TaskFunction_t entry, void *parameter)
{
    uint32_t *sp = (uint32_t *)((uintptr_t)top & ~(uintptr_t)7u);
    *--sp = 0x01000000u;                                 /* xPSR: Thumb */
    *--sp = (uint32_t)(uintptr_t)entry & ~1u;            /* PC */
    *--sp = (uint32_t)(uintptr_t)task_exit_trap;         /* LR */
    sp -= 4;                                             /* R12, R3, R2, R1 */
    *--sp = (uint32_t)(uintptr_t)parameter;              /* R0 */
    sp -= 8;                                             /* R11 .. R4 */
    return sp;
}

void taskENTER_CRITICAL(void)
{
    kv_disable_irq();
    ++s_critical_nesting;
}

void taskEXIT_CRITICAL(void)
{
    if (s_critical_nesting && --s_critical_nesting == 0)
        kv_enable_irq();
}

void taskYIELD(void)
{
    KV_SCB->ICSR = KV_SCB_ICSR_PENDSVSET;
    kv_dsb();
    kv_isb();
}

BaseType_t xTaskGetSchedulerState(void) { return s_state; }

void vTaskDelay(TickType_t ticks)
{
    if (s_state != taskSCHEDULER_RUNNING)
        return;
    if (ticks) {
        taskENTER_CRITICAL();
        kv_rtos_block_current(ticks);
        taskYIELD();
        taskEXIT_CRITICAL();
    } else {
        taskYIELD();
    }
}

void xPortSysTickHandler(void)
{
    if (s_state != taskSCHEDULER_RUNNING)
        return;
    kv_disable_irq();
    BaseType_t due = kv_rtos_increment_tick();
    kv_enable_irq();
    if (due)
        KV_SCB->ICSR = KV_SCB_ICSR_PENDSVSET;
}

static void idle_task(void *parameter)
{
    (void)parameter;
    for (;;)
        __asm volatile("wfi");
}

__attribute__((naked)) void SVC_Handler(void)
{
    __asm volatile(
        "ldr r3, =kv_current_tcb\n"
        "ldr r1, [r3]\n"
        "ldr r0, [r1]\n"
        "ldmia r0!, {r4-r11}\n"
        "msr psp, r0\n"
        "movs r0, #0\n" /* the first task runs with every interrupt unmasked */
        "msr basepri, r0\n"
        "isb\n"
        "ldr r14, =0xFFFFFFFD\n"
        "bx r14\n"
        ".ltorg\n");
}

__attribute__((naked)) void PendSV_Handler(void)
{
    __asm volatile(
        "mrs r0, psp\n"
        "isb\n"
        "ldr r3, =kv_current_tcb\n"
        "ldr r2, [r3]\n"
        "stmdb r0!, {r4-r11}\n"
        "str r0, [r2]\n"
        "stmdb sp!, {r3, r14}\n"
        "cpsid i\n"
        "bl kv_rtos_switch_context\n"
        "cpsie i\n"
        "ldmia sp!, {r3, r14}\n"
        "ldr r1, [r3]\n"
        "ldr r0, [r1]\n"
        "ldmia r0!, {r4-r11}\n"
        "msr psp, r0\n"
        "isb\n"
        "bx r14\n"
        ".ltorg\n");
}

void vTaskStartScheduler(void)
{
    if (xTaskCreate(idle_task, "IDLE", configMINIMAL_STACK_SIZE, 0, 0, 0) != pdPASS)
        return;
    kv_disable_irq();
    KV_SCB->SHP[KV_SHP_PENDSV] = 0xF0u; /* lowest: switches never preempt a handler */
    KV_SCB->SHP[KV_SHP_SVCALL] = 0x00u;
    s_critical_nesting = 0;
    s_state = taskSCHEDULER_RUNNING;
    __asm volatile(
        "ldr r0, =0xE000ED08\n" /* the vector table's first word resets the main stack */
        "ldr r0, [r0]\n"
        "ldr r0, [r0]\n"
        "msr msp, r0\n"
        /* The tick and PendSV stay masked until the first task is on the process stack: a
         * switch pended in the gap before "svc 0" would save into a process stack that does
         * not exist yet and wreck the first task's saved context. SVC (priority 0) passes. */
        "movs r0, #0x80\n"
        "msr basepri, r0\n"
        "cpsie i\n"
        "cpsie f\n"
        "dsb\n"
        "isb\n"
        "svc 0\n"
        "nop\n"
        ".ltorg\n" ::: "r0", "memory");
}
