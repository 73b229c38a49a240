/* Bring-up test: holds the power, starts the scheduler and blinks the LED on PC13. */
#include "firmware/bringup/board_led_test.h"

#include "firmware/platform/hal.h"

TaskHandle_t LedTask_Handler;

void led_interface_init(void) { hal_pin_config(HAL_PC(13), HAL_PIN_OUT_PP, HAL_SPEED_50MHZ); }
void power_ctrl_interface_init(void) { hal_pin_config(HAL_PE(6), HAL_PIN_OUT_PP, HAL_SPEED_50MHZ); }

void test_delay(uint16_t n)
{
    for (volatile uint16_t i = 0; i < n; ++i)
        for (volatile uint16_t j = 0; j < 1000; ++j) {
        }
#ifdef KV_HOST
    vTaskDelay(n); /* lets the host's simulated time pass for the delay */
#endif
}

void led_task(void *parameter)
{
    (void)parameter;
    for (int on = 1;; on = !on) {
        test_delay(2000);
        hal_port_write(HAL_PORT_C, on ? LED_TEST_ON : LED_TEST_OFF);
#ifdef KV_HOST
        if (!on)
            return; /* the host tests run one blink */
#endif
    }
}

int board_led_test_main(void)
{
    uart_init(115200);
    led_interface_init();
    power_ctrl_interface_init();
    hal_port_write(HAL_PORT_E, LED_TEST_POWER);
    xTaskCreate(led_task, "led_task", 128, 0, 1, &LedTask_Handler);
    vTaskStartScheduler();
    return 0;
}

#ifndef KV_HOST
int main(void) { return board_led_test_main(); }
#endif
