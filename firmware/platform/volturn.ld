/* Volturn image: the bootloader owns the flash below 0x08050000 (the EEPROM emulation
 * page 0x0804FC00 is its last 1 KB); the image runs from there with all 64 KB of RAM. */
ENTRY(Reset_Handler)

_estack = 0x20010000;
_Min_Heap_Size = 0x100;
_Min_Stack_Size = 0x100;

MEMORY
{
    FLASH (rx) : ORIGIN = 0x08050000, LENGTH = 0x30000
    RAM (xrw)  : ORIGIN = 0x20000000, LENGTH = 64K
}

INCLUDE kv_sections.ld
