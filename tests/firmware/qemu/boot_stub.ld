/* The boot stub sits where the controller's boot loader sits: at the start of the flash. */
ENTRY(boot_reset)
MEMORY { FLASH (rx) : ORIGIN = 0x08000000, LENGTH = 16K }
SECTIONS
{
    .text : { KEEP(*(.boot_vectors)) *(.text*) *(.rodata*) } > FLASH
}
