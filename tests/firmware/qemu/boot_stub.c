/* Stands for the controller's boot loader on an emulated board: at reset it starts the
 * application image at KV_BOOT_IMAGE_BASE the way the loader does, with the stack pointer
 * and reset entry of the image's vector table, and leaves VTOR to the image. */
#include <stdint.h>

#ifndef KV_BOOT_IMAGE_BASE
#error "KV_BOOT_IMAGE_BASE: the flash address of the application image"
#endif

__attribute__((naked, noreturn)) void boot_reset(void)
{
    __asm volatile("ldr r0, =%0\n"
                   "ldr r1, [r0]\n"
                   "msr msp, r1\n"
                   "ldr r2, [r0, #4]\n"
                   "bx r2\n" ::"i"(KV_BOOT_IMAGE_BASE));
}

__attribute__((section(".boot_vectors"), used)) const uint32_t boot_vectors[2] = {
    0x20001000u,
    (uint32_t)(uintptr_t)&boot_reset,
};
