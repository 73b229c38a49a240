#ifndef KV_CORE_H
#define KV_CORE_H
/*
 * Cortex-M3 core peripherals (NVIC, SCB, SysTick) and the few core instructions the
 * runtime needs. Target build only; the host build reaches the same services through
 * the HAL's host back-end.
 */
#include <stdint.h>

#define KV_REG32(addr) (*(volatile uint32_t *)(uintptr_t)(addr))

typedef struct {
    volatile uint32_t ISER[8];
    uint32_t reserved0[24];
    volatile uint32_t ICER[8];
    uint32_t reserved1[24];
    volatile uint32_t ISPR[8];
    uint32_t reserved2[24];
    volatile uint32_t ICPR[8];
    uint32_t reserved3[24];
    volatile uint32_t IABR[8];
    uint32_t reserved4[56];
    volatile uint8_t IP[240];
} kv_nvic_regs;

typedef struct {
    volatile uint32_t CPUID;
    volatile uint32_t ICSR;
    volatile uint32_t VTOR;
    volatile uint32_t AIRCR;
    volatile uint32_t SCR;
    volatile uint32_t CCR;
    volatile uint8_t SHP[12]; /* system handler priorities, exceptions 4..15 */
    volatile uint32_t SHCSR;
} kv_scb_regs;

typedef struct {
    volatile uint32_t CTRL;
    volatile uint32_t LOAD;
    volatile uint32_t VAL;
    volatile uint32_t CALIB;
} kv_systick_regs;

#define KV_NVIC ((kv_nvic_regs *)0xE000E100u)
#define KV_SCB ((kv_scb_regs *)0xE000ED00u)
#define KV_SYSTICK ((kv_systick_regs *)0xE000E010u)

#define KV_SCB_ICSR_PENDSVSET (1u << 28)
#define KV_SCB_AIRCR_VECTKEY (0x05FAu << 16)
#define KV_SCB_AIRCR_PRIGROUP_MASK (7u << 8)
#define KV_SCB_AIRCR_SYSRESETREQ (1u << 2)

/* System handler priority slots in SHP[]: exception number - 4. */
#define KV_SHP_SVCALL 7
#define KV_SHP_PENDSV 10
#define KV_SHP_SYSTICK 11

/* The F103 implements the top four priority bits. */
#define KV_NVIC_PRIO_BITS 4

static inline void kv_enable_irq(void) { __asm volatile("cpsie i" ::: "memory"); }
static inline void kv_disable_irq(void) { __asm volatile("cpsid i" ::: "memory"); }
static inline void kv_enable_fault_irq(void) { __asm volatile("cpsie f" ::: "memory"); }
static inline void kv_dsb(void) { __asm volatile("dsb" ::: "memory"); }
static inline void kv_isb(void) { __asm volatile("isb" ::: "memory"); }
static inline void kv_nop(void) { __asm volatile("nop"); }

static inline void kv_nvic_enable(unsigned irq) { KV_NVIC->ISER[irq >> 5] = 1u << (irq & 31u); }
static inline void kv_nvic_disable(unsigned irq) { KV_NVIC->ICER[irq >> 5] = 1u << (irq & 31u); }

/* Priority group 2: two bits of pre-emption priority, two of sub-priority. */
#define KV_PRIORITY_GROUP 5u
static inline void kv_nvic_set_priority_grouping(void)
{
    uint32_t v = KV_SCB->AIRCR & ~(0xFFFFu << 16) & ~KV_SCB_AIRCR_PRIGROUP_MASK;
    KV_SCB->AIRCR = v | KV_SCB_AIRCR_VECTKEY | (KV_PRIORITY_GROUP << 8);
}

static inline void kv_nvic_set_priority(unsigned irq, unsigned preempt, unsigned sub)
{
    KV_NVIC->IP[irq] = (uint8_t)((((preempt & 3u) << 2) | (sub & 3u)) << (8 - KV_NVIC_PRIO_BITS));
}

static inline void kv_system_reset(void)
{
    kv_dsb();
    KV_SCB->AIRCR = KV_SCB_AIRCR_VECTKEY | (KV_SCB->AIRCR & KV_SCB_AIRCR_PRIGROUP_MASK) |
                    KV_SCB_AIRCR_SYSRESETREQ;
    kv_dsb();
    for (;;)
        kv_nop();
}

#endif /* KV_CORE_H */
