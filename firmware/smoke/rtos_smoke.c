/* Scheduler smoke image for QEMU: two busy tasks of equal priority share the processor
 * by time slices while a higher-priority task sleeps, wakes and reports over
 * semihosting, then ends the emulation. Its output is read by the test suite. */
#include "firmware/platform/kv_core.h"
#include "firmware/rtos/kv_rtos.h"

#include <stdint.h>

static volatile uint32_t s_count_a, s_count_b;

static int semihost(int operation, const void *argument)
{
    register int r0 __asm("r0") = operation;
    register const void *r1 __asm("r1") = argument;
    __asm volatile("bkpt 0xAB" : "+r"(r0) : "r"(r1) : "memory");
    return r0;
}

static void put(const char *text) { semihost(0x04, text); }

static void put_number(const char *label, uint32_t value)
{
    char text[48];
    unsigned n = 0;
    while (*label && n < 30)
        text[n++] = *label++;
    char digits[12];
    unsigned d = 0;
    do {
        digits[d++] = (char)('0' + value % 10u);
        value /= 10u;
    } while (value && d < sizeof digits);
    while (d)
        text[n++] = digits[--d];
    text[n++] = '\n';
    text[n] = 0;
    put(text);
}

static void exit_emulator(void)
{
    /* on 32-bit ARM the reason code itself is the argument: application exit */
    semihost(0x18, (const void *)(uintptr_t)0x20026u);
    for (;;) {
    }
}

static void busy_a(void *parameter)
{
    (void)parameter;
    for (;;)
        ++s_count_a;
}

static void busy_b(void *parameter)
{
    (void)parameter;
    for (;;)
        ++s_count_b;
}

static void reporter(void *parameter)
{
    (void)parameter;
    TickType_t start = xTaskGetTickCount();
    vTaskDelay(50);
    uint32_t a1 = s_count_a, b1 = s_count_b;
    vTaskDelay(50);
    uint32_t a2 = s_count_a, b2 = s_count_b;
    TickType_t elapsed = xTaskGetTickCount() - start;
    put_number("ticks ", elapsed);
    if (a2 > a1 && a1 > 0)
        put("task A ran\n");
    if (b2 > b1 && b1 > 0)
        put("task B ran\n");
    put("smoke done\n");
    exit_emulator();
}

void SysTick_Handler(void) { xPortSysTickHandler(); }

/* The emulated board runs from its reset clock, and the image's vector table is at 0 where
 * the core looks for it. */
void SystemInit(void) {}

int main(void)
{
    put("smoke start\n");
    /* 25 MHz core on the mps2 board: 1 ms ticks, lowest priority */
    KV_SYSTICK->LOAD = 25000u - 1u;
    KV_SCB->SHP[KV_SHP_SYSTICK] = 0xF0u;
    KV_SYSTICK->VAL = 0;
    KV_SYSTICK->CTRL = 7u;
    xTaskCreate(busy_a, "busy_a", 128, 0, 2, 0);
    xTaskCreate(busy_b, "busy_b", 128, 0, 2, 0);
    xTaskCreate(reporter, "reporter", 256, 0, 3, 0);
    vTaskStartScheduler();
    put("scheduler did not start\n");
    exit_emulator();
    return 0;
}
