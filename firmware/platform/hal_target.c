/* Target back-end of the HAL: the STM32F103's registers. */
#include "firmware/platform/hal.h"
#include "firmware/platform/kv_core.h"
#include "firmware/platform/stm32f103_regs.h"

static f1_gpio *const s_ports[HAL_PORT_COUNT] = {F1_GPIOA, F1_GPIOB, F1_GPIOC, F1_GPIOD, F1_GPIOE};
static f1_usart *const s_uarts[HAL_UART_COUNT] = {F1_USART2, F1_UART4, F1_UART5, F1_USART1, F1_USART3};
static f1_tim *const s_timers[HAL_TIM_COUNT] = {F1_TIM1, F1_TIM2, F1_TIM3, F1_TIM4,
                                                F1_TIM5, F1_TIM6, F1_TIM7, F1_TIM8};
static const uint8_t s_irq_numbers[HAL_IRQ_COUNT] = {
    F1_IRQ_EXTI2, F1_IRQ_USB_LP, F1_IRQ_USART2, F1_IRQ_UART5,
    F1_IRQ_TIM6, F1_IRQ_TIM7, F1_IRQ_DMA2_CH3, F1_IRQ_DMA2_CH4_5,
    F1_IRQ_USART1, F1_IRQ_USART3, F1_IRQ_UART4, F1_IRQ_SPI2,
};

#define DMA_TCIF(ch) (1u << (4u * ((ch) - 1u) + 1u))
#define DMA_CLEAR_ALL(ch) (0xFu << (4u * ((ch) - 1u)))

/* ---- Pins ---- */

void hal_pin_config(hal_pin pin, hal_pin_mode mode, hal_pin_speed speed)
{
    f1_gpio *port = s_ports[HAL_PIN_PORT(pin)];
    unsigned n = HAL_PIN_NUMBER(pin);
    static const uint8_t cnf[] = {0, 1, 2, 2, 0, 1, 2, 3};
    uint32_t bits = (uint32_t)cnf[mode] << 2;
    if (mode >= HAL_PIN_OUT_PP)
        bits |= (uint32_t)speed;
    F1_RCC->APB2ENR |= RCC_APB2_GPIOA << HAL_PIN_PORT(pin);
    reg32 *cr = n < 8 ? &port->CRL : &port->CRH;
    unsigned shift = (n & 7u) * 4u;
    *cr = (*cr & ~(0xFu << shift)) | (bits << shift);
    if (mode == HAL_PIN_IN_PULLUP)
        port->BSRR = 1u << n;
    else if (mode == HAL_PIN_IN_PULLDOWN)
        port->BRR = 1u << n;
}

void hal_pin_write(hal_pin pin, int level)
{
    f1_gpio *port = s_ports[HAL_PIN_PORT(pin)];
    if (level)
        port->BSRR = 1u << HAL_PIN_NUMBER(pin);
    else
        port->BRR = 1u << HAL_PIN_NUMBER(pin);
}

int hal_pin_read(hal_pin pin)
{
    return (s_ports[HAL_PIN_PORT(pin)]->IDR >> HAL_PIN_NUMBER(pin)) & 1u;
}

void hal_port_write(enum hal_port port, uint16_t value) { s_ports[port]->ODR = value; }

int hal_pin_output(hal_pin pin)
{
    return (s_ports[HAL_PIN_PORT(pin)]->ODR >> HAL_PIN_NUMBER(pin)) & 1u;
}

/* ---- Core ---- */

void hal_system_init(uint32_t vector_table)
{
    F1_RCC->CR |= 1u << 16; /* HSE on */
    for (uint32_t i = 0; i < 0x50000u && !(F1_RCC->CR & (1u << 17)); ++i) {
    }
    F1_FLASH->ACR = 0x10u | 2u; /* prefetch, two wait states */
    /* PLL = HSE x 9, APB1 = HCLK / 2, APB2 = HCLK, ADC = PCLK2 / 8, USB = PLL / 1.5 */
    F1_RCC->CFGR = (7u << 18) | (1u << 16) | (4u << 8) | (3u << 14);
    F1_RCC->CR |= 1u << 24;
    while (!(F1_RCC->CR & (1u << 25))) {
    }
    F1_RCC->CFGR = (F1_RCC->CFGR & ~3u) | 2u;
    while ((F1_RCC->CFGR & 0xCu) != 0x8u) {
    }
    KV_SCB->VTOR = vector_table;
}

void hal_irq_priority_group(void) { kv_nvic_set_priority_grouping(); }
void hal_irq_disable(void) { kv_disable_irq(); }
void hal_irq_enable(void) { kv_enable_irq(); }

void hal_irq_enable_all(void)
{
    kv_enable_fault_irq();
    kv_enable_irq();
}

void hal_irq_disable_all(void)
{
    __asm volatile("cpsid f" ::: "memory");
    kv_disable_irq();
}

void hal_irq_config(hal_irq irq, unsigned preempt, unsigned sub, int enable)
{
    unsigned n = s_irq_numbers[irq];
    kv_nvic_set_priority(n, preempt, sub);
    if (enable)
        kv_nvic_enable(n);
    else
        kv_nvic_disable(n);
}

void hal_systick_config(uint32_t reload, uint8_t priority)
{
    KV_SYSTICK->LOAD = reload;
    KV_SCB->SHP[KV_SHP_SYSTICK] = priority;
    KV_SYSTICK->VAL = 0;
    KV_SYSTICK->CTRL = 7u;
}

uint32_t hal_systick_value(void) { return KV_SYSTICK->VAL; }
uint32_t hal_systick_reload(void) { return KV_SYSTICK->LOAD; }

#define DEMCR KV_REG32(0xE000EDFCu)
#define DWT_CTRL KV_REG32(0xE0001000u)
#define DWT_CYCCNT KV_REG32(0xE0001004u)

void hal_cycle_counter_init(void)
{
    DEMCR |= 1u << 24; /* trace enable */
    DWT_CYCCNT = 0;
    DWT_CTRL |= 1u;
}

uint32_t hal_cycle_counter(void) { return DWT_CYCCNT; }

void hal_remap(unsigned remaps)
{
    F1_RCC->APB2ENR |= RCC_APB2_AFIO;
    uint32_t mapr = F1_AFIO->MAPR;
    if (remaps & HAL_REMAP_JTAG_OFF)
        mapr = (mapr & ~(7u << 24)) | (2u << 24); /* serial-wire debug stays */
    if (remaps & HAL_REMAP_TIM3_PARTIAL)
        mapr = (mapr & ~(3u << 10)) | (2u << 10);
    F1_AFIO->MAPR = mapr;
}

void hal_exti2_init(void)
{
    F1_RCC->APB2ENR |= RCC_APB2_AFIO;
    F1_EXTI->IMR |= 1u << 2;
    F1_EXTI->RTSR |= 1u << 2;
    F1_EXTI->FTSR |= 1u << 2;
}

void hal_exti2_request(void) { F1_EXTI->SWIER |= 1u << 2; }

int hal_exti2_take_pending(void)
{
    if (!(F1_EXTI->PR & (1u << 2)))
        return 0;
    F1_EXTI->PR = 1u << 2;
    return 1;
}

void hal_system_reset(void) { kv_system_reset(); }

void hal_halt(void)
{
    for (;;)
        kv_nop();
}

void hal_watchdog_reload(void) { F1_IWDG->KR = 0xAAAAu; }
void hal_busy_wait_step(void) { kv_nop(); }

void hal_delay_loops(uint32_t passes)
{
    for (volatile uint32_t i = 0; i < passes; ++i) {
    }
}

/* ---- Serial ports ---- */

void hal_uart_init(hal_uart uart, uint32_t baud, int rx_irq)
{
    static const hal_pin tx[] = {HAL_PA(2), HAL_PC(10), HAL_PC(12), HAL_PA(9), HAL_PB(10)};
    static const hal_pin rx[] = {HAL_PA(3), HAL_PC(11), HAL_PD(2), HAL_PA(10), HAL_PB(11)};
    static const uint32_t clock[] = {RCC_APB1_USART2, RCC_APB1_UART4, RCC_APB1_UART5, 0, RCC_APB1_USART3};
    if (uart == HAL_USART1)
        F1_RCC->APB2ENR |= RCC_APB2_USART1;
    else
        F1_RCC->APB1ENR |= clock[uart];
    hal_pin_config(tx[uart], HAL_PIN_AF_PP, HAL_SPEED_50MHZ);
    hal_pin_config(rx[uart], HAL_PIN_IN_FLOATING, HAL_SPEED_50MHZ);
    f1_usart *u = s_uarts[uart];
    u->CR1 = 0;
    u->CR2 = 0;
    u->CR3 = 0;
    uint32_t bus = uart == HAL_USART1 ? 2u * hal_pclk1_hz() : hal_pclk1_hz(); /* USART1 on APB2 */
    u->BRR = (bus + baud / 2u) / baud;
    u->CR1 = USART_CR1_UE | USART_CR1_TE | USART_CR1_RE |
             (rx_irq ? (USART_CR1_RXNEIE | USART_CR1_IDLEIE) : 0u);
}

void hal_uart_irqs(hal_uart uart, int rx, int idle)
{
    f1_usart *u = s_uarts[uart];
    uint32_t cr1 = u->CR1 & ~(USART_CR1_RXNEIE | USART_CR1_IDLEIE);
    u->CR1 = cr1 | (rx ? USART_CR1_RXNEIE : 0u) | (idle ? USART_CR1_IDLEIE : 0u);
}

void hal_uart_send(hal_uart uart, uint8_t byte)
{
    f1_usart *u = s_uarts[uart];
    u->DR = byte;
    while (!(u->SR & USART_SR_TC)) {
    }
}

void hal_uart_wait_tx_idle(hal_uart uart)
{
    while (!(s_uarts[uart]->SR & USART_SR_TC)) {
    }
}

void hal_uart_disable_txe_irq(hal_uart uart) { s_uarts[uart]->CR1 &= ~USART_CR1_TXEIE; }

void hal_uart_clear_status(hal_uart uart, uint16_t value)
{
    f1_usart *u = s_uarts[uart];
    u->SR = value;
    (void)u->SR;
    (void)u->DR;
}

int hal_uart_rx_ready(hal_uart uart) { return (s_uarts[uart]->SR & USART_SR_RXNE) != 0; }
uint8_t hal_uart_read(hal_uart uart) { return (uint8_t)s_uarts[uart]->DR; }
int hal_uart_overrun(hal_uart uart) { return (s_uarts[uart]->SR & USART_SR_ORE) != 0; }
int hal_uart_idle(hal_uart uart) { return (s_uarts[uart]->SR & USART_SR_IDLE) != 0; }

void hal_uart_clear_idle(hal_uart uart)
{
    (void)s_uarts[uart]->SR;
    (void)s_uarts[uart]->DR;
}

/* ---- SPI2 ---- */

void hal_spi2_init(unsigned divider_shift)
{
    F1_RCC->APB1ENR |= RCC_APB1_SPI2;
    hal_pin_config(HAL_PB(13), HAL_PIN_AF_PP, HAL_SPEED_50MHZ);
    hal_pin_config(HAL_PB(14), HAL_PIN_IN_FLOATING, HAL_SPEED_50MHZ);
    hal_pin_config(HAL_PB(15), HAL_PIN_AF_PP, HAL_SPEED_50MHZ);
    F1_SPI2->CR1 = 0;
    F1_SPI2->CR1 = SPI_CR1_MSTR | SPI_CR1_CPOL | SPI_CR1_CPHA | SPI_CR1_SSM | SPI_CR1_SSI |
                   ((uint32_t)((divider_shift - 1u) & 7u) << 3);
    F1_SPI2->CR1 |= SPI_CR1_SPE;
}

uint8_t hal_spi2_exchange(uint8_t byte)
{
    while (!(F1_SPI2->SR & SPI_SR_TXE)) {
    }
    F1_SPI2->DR = byte;
    while (!(F1_SPI2->SR & SPI_SR_RXNE)) {
    }
    return (uint8_t)F1_SPI2->DR;
}

/* ---- SPI1 ---- */

void hal_spi1_init(void)
{
    F1_RCC->APB2ENR |= RCC_APB2_SPI1;
    hal_pin_config(HAL_PA(5), HAL_PIN_AF_PP, HAL_SPEED_50MHZ);
    hal_pin_config(HAL_PA(6), HAL_PIN_IN_FLOATING, HAL_SPEED_50MHZ);
    hal_pin_config(HAL_PA(7), HAL_PIN_AF_PP, HAL_SPEED_50MHZ);
    F1_SPI1->CR1 = 0;
    F1_SPI1->CR1 = SPI_CR1_MSTR | SPI_CR1_CPOL | SPI_CR1_CPHA | SPI_CR1_SSM | SPI_CR1_SSI | (1u << 3);
    F1_SPI1->CR1 |= SPI_CR1_SPE;
}

uint8_t hal_spi1_exchange(uint8_t byte)
{
    while (!(F1_SPI1->SR & SPI_SR_TXE)) {
    }
    F1_SPI1->DR = byte;
    while (!(F1_SPI1->SR & SPI_SR_RXNE)) {
    }
    return (uint8_t)F1_SPI1->DR;
}

/* ---- I2S on SPI2 ---- */

void hal_i2s2_init(uint32_t sample_rate)
{
    F1_RCC->APB1ENR |= RCC_APB1_SPI2;
    hal_pin_config(HAL_PB(13), HAL_PIN_AF_PP, HAL_SPEED_50MHZ);
    hal_pin_config(HAL_PB(15), HAL_PIN_AF_PP, HAL_SPEED_50MHZ);
    hal_pin_config(HAL_PC(6), HAL_PIN_AF_PP, HAL_SPEED_50MHZ);
    hal_pin_config(HAL_PB(12), HAL_PIN_OUT_PP, HAL_SPEED_50MHZ);
    /* I2S clock = system clock; with the master clock out fs = clk / (256 * (2 div + odd)) */
    uint32_t scaled = (72000000u * 10u) / (256u * sample_rate);
    scaled = (scaled + 5u) / 10u;
    uint32_t odd = scaled & 1u, div = scaled / 2u;
    if (div < 2u)
        div = 2u;
    F1_SPI2->I2SCFGR = 0;
    F1_SPI2->I2SPR = div | (odd << 8) | (1u << 9);
    /* I2S mode, master transmit, Philips, 16-bit data, then on */
    F1_SPI2->I2SCFGR = (1u << 11) | (2u << 8);
    F1_SPI2->CR2 |= 1u << 6; /* receive interrupt */
    F1_SPI2->I2SCFGR |= 1u << 10;
}

void hal_i2s2_write(uint16_t value) { F1_SPI2->DR = value; }
uint16_t hal_i2s2_read(void) { return (uint16_t)F1_SPI2->DR; }
int hal_i2s2_rx_ready(void) { return (F1_SPI2->SR & SPI_SR_RXNE) != 0; }

/* ---- Internal flash ---- */

void hal_flash_unlock(void)
{
    F1_FLASH->KEYR = FLASH_KEY1;
    F1_FLASH->KEYR = FLASH_KEY2;
}

void hal_flash_lock(void) { F1_FLASH->CR |= FLASH_CR_LOCK; }

static void flash_wait(void)
{
    while (F1_FLASH->SR & FLASH_SR_BSY) {
    }
    F1_FLASH->SR = 0x34u; /* end of operation and error flags */
}

void hal_flash_clear_flags(void) { F1_FLASH->SR = 0x34u; }

int hal_flash_erase_page(uint32_t address)
{
    flash_wait();
    F1_FLASH->CR |= FLASH_CR_PER;
    F1_FLASH->AR = address;
    F1_FLASH->CR |= FLASH_CR_STRT;
    while (F1_FLASH->SR & FLASH_SR_BSY) {
    }
    uint32_t status = F1_FLASH->SR;
    F1_FLASH->SR = 0x34u;
    F1_FLASH->CR &= ~FLASH_CR_PER;
    return (status & 0x14u) == 0; /* no programming or write-protection error */
}

void hal_flash_program_halfword(uint32_t address, uint16_t value)
{
    flash_wait();
    F1_FLASH->CR |= FLASH_CR_PG;
    *(volatile uint16_t *)(uintptr_t)address = value;
    flash_wait();
    F1_FLASH->CR &= ~FLASH_CR_PG;
}

uint16_t hal_flash_read_halfword(uint32_t address) { return *(volatile uint16_t *)(uintptr_t)address; }
uint32_t hal_unique_id(unsigned word) { return KV_REG32(F1_UNIQUE_ID_BASE + 4u * word); }

/* ---- Timers ---- */

static void timer_clock(hal_timer timer)
{
    static const uint32_t apb1[HAL_TIM_COUNT] = {0, RCC_APB1_TIM2, RCC_APB1_TIM3, RCC_APB1_TIM4,
                                                 RCC_APB1_TIM5, RCC_APB1_TIM6, RCC_APB1_TIM7, 0};
    if (timer == HAL_TIM1)
        F1_RCC->APB2ENR |= RCC_APB2_TIM1;
    else if (timer == HAL_TIM8)
        F1_RCC->APB2ENR |= RCC_APB2_TIM8;
    else
        F1_RCC->APB1ENR |= apb1[timer];
}

void hal_pwm_init(hal_timer timer, uint16_t prescaler, uint16_t reload)
{
    f1_tim *t = s_timers[timer];
    timer_clock(timer);
    F1_RCC->APB2ENR |= RCC_APB2_AFIO;
    if (timer == HAL_TIM8) {
        for (unsigned n = 6; n <= 9; ++n)
            hal_pin_config(HAL_PC(n), HAL_PIN_AF_PP, HAL_SPEED_50MHZ);
    } else if (timer == HAL_TIM2) {
        /* full remap puts the channels on PA15, PB3, PB10, PB11; JTAG gives way, SWD stays */
        F1_AFIO->MAPR = (F1_AFIO->MAPR & ~((7u << 24) | (3u << 8))) | (2u << 24) | (3u << 8);
        hal_pin_config(HAL_PA(15), HAL_PIN_AF_PP, HAL_SPEED_50MHZ);
        hal_pin_config(HAL_PB(3), HAL_PIN_AF_PP, HAL_SPEED_50MHZ);
        hal_pin_config(HAL_PB(10), HAL_PIN_AF_PP, HAL_SPEED_50MHZ);
        hal_pin_config(HAL_PB(11), HAL_PIN_AF_PP, HAL_SPEED_50MHZ);
    }
    t->CR1 = 0;
    t->PSC = prescaler;
    t->ARR = reload;
    /* PWM mode 2 with preload on every channel */
    t->CCMR1 = (7u << 4) | (1u << 3) | (7u << 12) | (1u << 11);
    t->CCMR2 = (7u << 4) | (1u << 3) | (7u << 12) | (1u << 11);
    t->CCER = (1u << 0) | (1u << 4) | (1u << 8) | (1u << 12);
    t->CCR1 = t->CCR2 = t->CCR3 = t->CCR4 = 0;
    if (timer == HAL_TIM8 || timer == HAL_TIM1) {
        t->CR2 = (1u << 8) | (1u << 10) | (1u << 12) | (1u << 14); /* idle state set */
        t->BDTR = TIM_BDTR_MOE;
    }
    t->EGR = TIM_EGR_UG;
    t->CR1 = TIM_CR1_ARPE | TIM_CR1_CEN;
}

void hal_pwm_setup(hal_timer timer, uint16_t prescaler, uint16_t reload, unsigned channels, unsigned flags)
{
    f1_tim *t = s_timers[timer];
    timer_clock(timer);
    uint32_t mode = (flags & HAL_PWM_MODE1) ? 6u : 7u;
    uint32_t half = (mode << 4) | (1u << 3); /* mode with compare preload */
    uint32_t ccmr1 = 0, ccmr2 = 0, ccer = 0;
    for (unsigned ch = 0; ch < 4; ++ch) {
        if (!(channels & (1u << ch)))
            continue;
        uint32_t bits = half << (8u * (ch & 1u));
        if (ch < 2)
            ccmr1 |= bits;
        else
            ccmr2 |= bits;
        ccer |= (1u | ((flags & HAL_PWM_ACTIVE_LOW) ? 2u : 0u)) << (4u * ch);
    }
    t->CR1 = 0;
    t->PSC = prescaler;
    t->ARR = reload;
    t->CCMR1 = ccmr1;
    t->CCMR2 = ccmr2;
    t->CCER = ccer;
    t->CCR1 = t->CCR2 = t->CCR3 = t->CCR4 = 0;
    if (timer == HAL_TIM8 || timer == HAL_TIM1)
        t->BDTR = TIM_BDTR_MOE;
    t->EGR = TIM_EGR_UG;
    t->CR1 = TIM_CR1_ARPE | TIM_CR1_CEN;
}

void hal_pwm_set(hal_timer timer, unsigned channel, uint16_t compare)
{
    f1_tim *t = s_timers[timer];
    reg32 *ccr[] = {&t->CCR1, &t->CCR2, &t->CCR3, &t->CCR4};
    if (channel >= 1 && channel <= 4)
        *ccr[channel - 1] = compare;
}

void hal_encoder_init(hal_timer timer)
{
    static const hal_pin inputs[HAL_TIM_COUNT][2] = {
        {HAL_PA(8), HAL_PA(9)}, {0, 0}, {HAL_PA(6), HAL_PA(7)}, {HAL_PB(6), HAL_PB(7)},
        {HAL_PA(0), HAL_PA(1)}, {0, 0}, {0, 0}, {0, 0}};
    f1_tim *t = s_timers[timer];
    timer_clock(timer);
    hal_pin_config(inputs[timer][0], HAL_PIN_IN_FLOATING, HAL_SPEED_50MHZ);
    hal_pin_config(inputs[timer][1], HAL_PIN_IN_FLOATING, HAL_SPEED_50MHZ);
    t->CR1 = 0;
    t->PSC = 0;
    t->ARR = 0xFFFFu;
    t->SMCR = 1u;                                              /* encoder mode on input 1 */
    t->CCMR1 = (1u << 0) | (6u << 4) | (1u << 8) | (6u << 12); /* both inputs, filter 6 */
    t->CCER = 0;                                               /* rising polarity */
    t->CNT = 0x7FFFu;
    t->CR1 = TIM_CR1_CEN;
}

uint16_t hal_timer_counter(hal_timer timer) { return (uint16_t)s_timers[timer]->CNT; }
void hal_timer_set_counter(hal_timer timer, uint16_t value) { s_timers[timer]->CNT = value; }

void hal_timer_start(hal_timer timer, uint16_t prescaler, uint16_t reload, int update_irq)
{
    f1_tim *t = s_timers[timer];
    timer_clock(timer);
    t->CR1 = 0;
    t->PSC = prescaler;
    t->ARR = reload;
    if (timer == HAL_TIM7)
        t->CR2 = 2u << 4; /* update event as trigger output for the DAC */
    t->EGR = TIM_EGR_UG;
    t->SR = 0;
    t->DIER = update_irq ? TIM_DIER_UIE : 0u;
    t->CR1 = TIM_CR1_ARPE | TIM_CR1_CEN;
}

void hal_timer_stop(hal_timer timer)
{
    s_timers[timer]->CR1 &= ~TIM_CR1_CEN;
    s_timers[timer]->DIER = 0;
}

int hal_timer_take_update(hal_timer timer)
{
    f1_tim *t = s_timers[timer];
    int set = (t->SR & TIM_SR_UIF) != 0;
    t->SR = ~TIM_SR_UIF;
    return set;
}

uint32_t hal_pclk1_hz(void) { return 36000000u; }

/* ---- Analog ---- */

void hal_adc1_scan_start(const uint8_t *channels, unsigned count, volatile uint16_t *buffer)
{
    F1_RCC->APB2ENR |= RCC_APB2_ADC1;
    F1_RCC->AHBENR |= RCC_AHB_DMA1;
    f1_dma_channel *ch = &F1_DMA1->CH[0];
    ch->CCR = 0;
    ch->CPAR = (uint32_t)(uintptr_t)&F1_ADC1->DR;
    ch->CMAR = (uint32_t)(uintptr_t)buffer;
    ch->CNDTR = count;
    ch->CCR = DMA_CCR_MINC | DMA_CCR_CIRC | (1u << 8) | (1u << 10) | (2u << 12) | DMA_CCR_EN;

    F1_ADC1->SMPR1 = 0x00FFFFFFu; /* 239.5 cycles on every channel */
    F1_ADC1->SMPR2 = 0x3FFFFFFFu;
    uint32_t sq[3] = {0, 0, 0};
    for (unsigned i = 0; i < count && i < 16; ++i)
        sq[i / 6] |= (uint32_t)(channels[i] & 31u) << (5u * (i % 6));
    F1_ADC1->SQR3 = sq[0];
    F1_ADC1->SQR2 = sq[1];
    F1_ADC1->SQR1 = sq[2] | ((uint32_t)(count - 1u) << 20);
    F1_ADC1->CR1 = 1u << 8; /* scan */
    F1_ADC1->CR2 = (7u << 17) | (1u << 20) | (1u << 8) | (1u << 1) | 1u;
    F1_ADC1->CR2 |= 1u << 3; /* reset and run the calibration */
    while (F1_ADC1->CR2 & (1u << 3)) {
    }
    F1_ADC1->CR2 |= 1u << 2;
    while (F1_ADC1->CR2 & (1u << 2)) {
    }
    F1_ADC1->CR2 |= 1u << 22;
}

void hal_adc2_setup(uint8_t channel)
{
    F1_RCC->APB2ENR |= RCC_APB2_ADC2;
    F1_ADC2->SMPR1 = 0x00FFFFFFu;
    F1_ADC2->SMPR2 = 0x3FFFFFFFu;
    F1_ADC2->SQR1 = 0;
    F1_ADC2->SQR3 = channel & 31u;
    F1_ADC2->CR1 = 0;
    F1_ADC2->CR2 = (7u << 17) | (1u << 20) | 1u;
}

void hal_adc2_start(void) { F1_ADC2->CR2 |= 1u << 22; }
uint16_t hal_adc2_read(void) { return (uint16_t)F1_ADC2->DR; }

/* ---- Sound ---- */

static int s_dac_eight_bit;

void hal_dac_init(int eight_bit)
{
    s_dac_eight_bit = eight_bit;
    F1_RCC->APB1ENR |= RCC_APB1_DAC;
    F1_RCC->AHBENR |= RCC_AHB_DMA2;
    hal_pin_config(HAL_PA(4), HAL_PIN_ANALOG, HAL_SPEED_2MHZ);
    /* channel 1 on, output buffer off, triggered by TIM7's update, DMA requests on */
    F1_DAC->CR = 1u | (1u << 1) | (1u << 2) | (2u << 3) | (1u << 12);
    F1_DMA2->CH[2].CCR = 0;
}

void hal_dac_dma_start(const void *samples, uint16_t count, int irq)
{
    f1_dma_channel *ch = &F1_DMA2->CH[2];
    ch->CCR = 0;
    F1_DMA2->IFCR = DMA_CLEAR_ALL(3u);
    ch->CPAR = (uint32_t)(uintptr_t)(s_dac_eight_bit ? &F1_DAC->DHR8R1 : &F1_DAC->DHR12R1);
    ch->CMAR = (uint32_t)(uintptr_t)samples;
    ch->CNDTR = count;
    uint32_t size = s_dac_eight_bit ? 0u : ((1u << 8) | (1u << 10));
    ch->CCR = DMA_CCR_DIR | DMA_CCR_MINC | size | (2u << 12) | (irq ? DMA_CCR_TCIE : 0u) | DMA_CCR_EN;
}

int hal_dac_dma_done(void) { return (F1_DMA2->ISR & DMA_TCIF(3u)) != 0; }
void hal_dac_dma_clear(void) { F1_DMA2->IFCR = DMA_CLEAR_ALL(3u); }
void hal_dac_dma_irq_off(void) { F1_DMA2->CH[2].CCR &= ~DMA_CCR_TCIE; }
int hal_dma2_ch4_done(void) { return (F1_DMA2->ISR & DMA_TCIF(4u)) != 0; }
void hal_dma2_ch4_clear(void) { F1_DMA2->IFCR = DMA_CLEAR_ALL(4u); }

/* ---- LCD ---- */

#define LCD_COMMAND (*(volatile uint8_t *)0x60000000u)
#define LCD_DATA (*(volatile uint8_t *)0x60010000u)

void hal_lcd_bus_init(void)
{
    static const hal_pin bus[] = {HAL_PD(14), HAL_PD(15), HAL_PD(0), HAL_PD(1), HAL_PE(7), HAL_PE(8),
                                  HAL_PE(9),  HAL_PE(10), HAL_PD(4), HAL_PD(5), HAL_PD(7), HAL_PD(11)};
    F1_RCC->AHBENR |= RCC_AHB_FSMC;
    for (unsigned i = 0; i < sizeof bus / sizeof bus[0]; ++i)
        hal_pin_config(bus[i], HAL_PIN_AF_PP, HAL_SPEED_50MHZ);
    /* bank 1 region 1: SRAM, 8 bits, writes on; mode A, 2/2/2/2 cycles */
    F1_FSMC_BANK1->BTCR[1] = 2u | (2u << 4) | (2u << 8) | (2u << 16);
    F1_FSMC_BANK1->BTCR[0] = 1u | (1u << 12);
}

void hal_lcd_command(uint8_t value) { LCD_COMMAND = value; }
void hal_lcd_data(uint8_t value) { LCD_DATA = value; }

/* ---- USB ---- */

void hal_usb_clock(int on)
{
    if (on) {
        F1_RCC->CFGR &= ~RCC_CFGR_USBPRE; /* PLL / 1.5 = 48 MHz */
        F1_RCC->APB1ENR |= RCC_APB1_USB;
    } else {
        F1_RCC->APB1ENR &= ~RCC_APB1_USB;
    }
}

void hal_usb_write_cntr(uint16_t value) { F1_USB->CNTR = value; }
void hal_usb_write_istr(uint16_t value) { F1_USB->ISTR = value; }
