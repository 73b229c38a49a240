/* System initialisation of the zelrig image, run by the reset entry before main: 72 MHz
 * clocks and the vector table at the application base the bootloader jumps to. */
#include "firmware/platform/hal.h"

#define ZELRIG_APPLICATION_BASE 0x08019000u

void SystemInit(void) { hal_system_init(ZELRIG_APPLICATION_BASE); }
