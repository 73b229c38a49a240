/* Power-off action of the zelrig runtime. */
#include "firmware/zelrig/zel_hci.h"

#include "firmware/platform/hal.h"
#include "firmware/zelrig/korvan_bsp.h"

void zel_hci_pwr_off_act(void)
{
    z_hw_pwr_set(0); /* the board loses its supply */
    hal_halt();
}
