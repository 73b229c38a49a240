/* System initialisation of the Volturn image, run by the reset entry before main: 72 MHz
 * clocks and the vector table at the application base the bootloader jumps to. */
#include "firmware/platform/hal.h"

#define VOLTURN_APPLICATION_BASE 0x08050000u

void SystemInit(void) { hal_system_init(VOLTURN_APPLICATION_BASE); }
