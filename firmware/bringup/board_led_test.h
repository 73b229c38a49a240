#ifndef BRINGUP_BOARD_LED_TEST_H
#define BRINGUP_BOARD_LED_TEST_H
/* Bring-up test of a new controller board: power held, the scheduler started, one LED
 * (PC13) blinking from a task. */
#include <stdint.h>

#include "firmware/rtos/kv_rtos.h"

#ifdef __cplusplus
extern "C" {
#endif

#define LED_TEST_ON 0x2000u   /* PC13 high */
#define LED_TEST_OFF 0xDFFFu  /* PC13 low, the other port C pins high */
#define LED_TEST_POWER 0x0040u /* PE6 high holds the power */

extern TaskHandle_t LedTask_Handler;
/* Board serial-port support: the console port at the baud rate. */
void uart_init(uint32_t baud);
void led_interface_init(void);
void power_ctrl_interface_init(void);
void led_task(void *parameter);
void test_delay(uint16_t n);
/* The program's entry (main on the target). */
int board_led_test_main(void);

#ifdef __cplusplus
}
#endif

#endif /* BRINGUP_BOARD_LED_TEST_H */
