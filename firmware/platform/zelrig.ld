/* zelrig image: the bootloader owns the flash below 0x08018800 and the information page
 * 0x08018C00 sits in the erase unit just below the image; a download may take 128 KB
 * from 0x08019000. 48 KB of RAM. */
ENTRY(Reset_Handler)

_estack = 0x2000C000;
_Min_Heap_Size = 0x100;
_Min_Stack_Size = 0x100;

MEMORY
{
    FLASH (rx) : ORIGIN = 0x08019000, LENGTH = 0x20000
    RAM (xrw)  : ORIGIN = 0x20000000, LENGTH = 48K
}

INCLUDE kv_sections.ld
