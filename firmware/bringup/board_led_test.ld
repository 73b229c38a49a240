/* Bring-up test image: from the start of the flash, 48 KB of RAM. */
ENTRY(Reset_Handler)

_estack = 0x2000C000;
_Min_Heap_Size = 0x100;
_Min_Stack_Size = 0x100;

MEMORY
{
    FLASH (rx) : ORIGIN = 0x08000000, LENGTH = 256K
    RAM (xrw)  : ORIGIN = 0x20000000, LENGTH = 48K
}

INCLUDE kv_sections.ld
