/* The scheduler smoke image on QEMU's mps2-an385 (Cortex-M3): code at 0, 4 MB of SSRAM. */
ENTRY(Reset_Handler)

_estack = 0x20400000;
_Min_Heap_Size = 0x100;
_Min_Stack_Size = 0x400;

MEMORY
{
    FLASH (rx) : ORIGIN = 0x00000000, LENGTH = 4M
    RAM (xrw)  : ORIGIN = 0x20000000, LENGTH = 4M
}

INCLUDE kv_sections.ld
