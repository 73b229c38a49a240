/* Board support of the bring-up test: clocks and the console port. */
#include "firmware/bringup/board_led_test.h"

#include "firmware/platform/hal.h"

void uart_init(uint32_t baud) { hal_uart_init(HAL_USART1, baud, 0); }

#ifndef KV_HOST
/* 72 MHz clocks, and the 1 ms SysTick the kernel's tick runs on (the kernel's start does
 * not set it up). */
void SystemInit(void)
{
    hal_system_init(0x08000000u);
    hal_systick_config(71999u, 0xF0u);
}

/* The kernel's tick. */
void SysTick_Handler(void)
{
    if (xTaskGetSchedulerState() != taskSCHEDULER_NOT_STARTED)
        xPortSysTickHandler();
}
#endif
