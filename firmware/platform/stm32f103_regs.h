/*
 * Lays the peripheral registers over C structs at fixed addresses, so that a driver reaches the
 * hardware with expressions such as F1_USART1->SR. Member order alone sets each register's offset,
 * so no member may be moved or dropped, not even a reserved one. A driver first sets the
 * peripheral's clock enable bit through F1_RCC, then configures it with the bit masks, and finally
 * passes its f1_irq number to the NVIC helpers if it needs interrupts.
 */
#ifndef STM32F103_REGS_H
#define STM32F103_REGS_H
/*
 * Register maps of the STM32F103 peripherals the runtime touches, from the reference
 * manual's memory map. Target build only.
 */
#include <stdint.h>

/* Volatile keeps the compiler from caching or dropping accesses; the 32-bit width gives every
   register a full word slot. */
typedef volatile uint32_t reg32;

/* Writing BSRR or BRR changes only the pins whose bits are 1, so code sharing a port with an
   interrupt handler avoids the read-modify-write that ODR needs. */
typedef struct { reg32 CRL, CRH, IDR, ODR, BSRR, BRR, LCKR; } f1_gpio;
typedef struct { reg32 EVCR, MAPR, EXTICR[4], reserved, MAPR2; } f1_afio;
typedef struct { reg32 IMR, EMR, RTSR, FTSR, SWIER, PR; } f1_exti;
typedef struct { reg32 CR, CFGR, CIR, APB2RSTR, APB1RSTR, AHBENR, APB2ENR, APB1ENR, BDCR, CSR; } f1_rcc;
typedef struct { reg32 ACR, KEYR, OPTKEYR, SR, CR, AR, reserved, OBR, WRPR; } f1_flash;
typedef struct { reg32 SR, DR, BRR, CR1, CR2, CR3, GTPR; } f1_usart;
typedef struct { reg32 CR1, CR2, SR, DR, CRCPR, RXCRCR, TXCRCR, I2SCFGR, I2SPR; } f1_spi;
typedef struct {
    reg32 CR1, CR2, SMCR, DIER, SR, EGR, CCMR1, CCMR2, CCER, CNT, PSC, ARR, RCR;
    reg32 CCR1, CCR2, CCR3, CCR4, BDTR, DCR, DMAR;
} f1_tim;
typedef struct {
    reg32 SR, CR1, CR2, SMPR1, SMPR2, JOFR1, JOFR2, JOFR3, JOFR4, HTR, LTR;
    reg32 SQR1, SQR2, SQR3, JSQR, JDR1, JDR2, JDR3, JDR4, DR;
} f1_adc;
/* The reserved word pads a channel to 20 bytes, the hardware stride. CH[] counts from zero: DMA2
   channel 3 is CH[2], at 0x40020400 + 8 + 2 * 20 = 0x40020430. */
typedef struct { reg32 CCR, CNDTR, CPAR, CMAR, reserved; } f1_dma_channel;
typedef struct { reg32 ISR, IFCR; f1_dma_channel CH[7]; } f1_dma;
typedef struct {
    reg32 CR, SWTRIGR, DHR12R1, DHR12L1, DHR8R1, DHR12R2, DHR12L2, DHR8R2;
    reg32 DHR12RD, DHR12LD, DHR8RD, DOR1, DOR2;
} f1_dac;
typedef struct { reg32 BTCR[8]; } f1_fsmc_bank1;
/* Write timing registers occupy every other word, so region n (1 to 4) is BWTR[2 * (n - 1)]. */
typedef struct { reg32 BWTR[7]; } f1_fsmc_bank1e;
typedef struct { reg32 KR, PR, RLR, SR; } f1_iwdg;
typedef struct {
    reg32 EPR[8];
    /* Fills offsets 0x20 to 0x3F so that CNTR lands at 0x40. */
    reg32 reserved[8];
    reg32 CNTR, ISTR, FNR, DADDR, BTABLE;
} f1_usb;

#define F1_GPIOA ((f1_gpio *)0x40010800u)
#define F1_GPIOB ((f1_gpio *)0x40010C00u)
#define F1_GPIOC ((f1_gpio *)0x40011000u)
#define F1_GPIOD ((f1_gpio *)0x40011400u)
#define F1_GPIOE ((f1_gpio *)0x40011800u)
#define F1_AFIO ((f1_afio *)0x40010000u)
#define F1_EXTI ((f1_exti *)0x40010400u)
#define F1_RCC ((f1_rcc *)0x40021000u)
#define F1_FLASH ((f1_flash *)0x40022000u)
#define F1_USART1 ((f1_usart *)0x40013800u)
#define F1_USART2 ((f1_usart *)0x40004400u)
#define F1_USART3 ((f1_usart *)0x40004800u)
#define F1_UART4 ((f1_usart *)0x40004C00u)
#define F1_UART5 ((f1_usart *)0x40005000u)
#define F1_SPI1 ((f1_spi *)0x40013000u)
#define F1_SPI2 ((f1_spi *)0x40003800u)
#define F1_TIM1 ((f1_tim *)0x40012C00u)
#define F1_TIM2 ((f1_tim *)0x40000000u)
#define F1_TIM3 ((f1_tim *)0x40000400u)
#define F1_TIM4 ((f1_tim *)0x40000800u)
#define F1_TIM5 ((f1_tim *)0x40000C00u)
#define F1_TIM6 ((f1_tim *)0x40001000u)
#define F1_TIM7 ((f1_tim *)0x40001400u)
#define F1_TIM8 ((f1_tim *)0x40013400u)
#define F1_ADC1 ((f1_adc *)0x40012400u)
#define F1_ADC2 ((f1_adc *)0x40012800u)
#define F1_DMA1 ((f1_dma *)0x40020000u)
#define F1_DMA2 ((f1_dma *)0x40020400u)
#define F1_DAC ((f1_dac *)0x40007400u)
#define F1_FSMC_BANK1 ((f1_fsmc_bank1 *)0xA0000000u)
#define F1_FSMC_BANK1E ((f1_fsmc_bank1e *)0xA0000104u)
#define F1_IWDG ((f1_iwdg *)0x40003000u)
#define F1_USB ((f1_usb *)0x40005C00u)
#define F1_UNIQUE_ID_BASE 0x1FFFF7E8u

/* RCC enable bits. */
#define RCC_AHB_DMA1 (1u << 0)
#define RCC_AHB_DMA2 (1u << 1)
#define RCC_AHB_FSMC (1u << 8)
#define RCC_APB2_AFIO (1u << 0)
/* Ports B to E use the next bits in order, so port C is RCC_APB2_GPIOA << 2. */
#define RCC_APB2_GPIOA (1u << 2)
#define RCC_APB2_ADC1 (1u << 9)
#define RCC_APB2_ADC2 (1u << 10)
#define RCC_APB2_TIM1 (1u << 11)
#define RCC_APB2_TIM8 (1u << 13)
#define RCC_APB2_SPI1 (1u << 12)
#define RCC_APB2_USART1 (1u << 14)
#define RCC_APB1_TIM2 (1u << 0)
#define RCC_APB1_TIM3 (1u << 1)
#define RCC_APB1_TIM4 (1u << 2)
#define RCC_APB1_TIM5 (1u << 3)
#define RCC_APB1_TIM6 (1u << 4)
#define RCC_APB1_TIM7 (1u << 5)
#define RCC_APB1_SPI2 (1u << 14)
#define RCC_APB1_USART2 (1u << 17)
#define RCC_APB1_USART3 (1u << 18)
#define RCC_APB1_UART4 (1u << 19)
#define RCC_APB1_UART5 (1u << 20)
#define RCC_APB1_USB (1u << 23)
#define RCC_APB1_DAC (1u << 29)
#define RCC_CFGR_USBPRE (1u << 22)

/* USART status and control bits. */
#define USART_SR_ORE (1u << 3)
#define USART_SR_IDLE (1u << 4)
#define USART_SR_RXNE (1u << 5)
/* TC rises once the last frame has left the shift register, TXE as soon as DR can take another
   byte; wait for TC before turning a half-duplex line round. */
#define USART_SR_TC (1u << 6)
#define USART_SR_TXE (1u << 7)
#define USART_CR1_RE (1u << 2)
#define USART_CR1_TE (1u << 3)
#define USART_CR1_IDLEIE (1u << 4)
#define USART_CR1_RXNEIE (1u << 5)
#define USART_CR1_TXEIE (1u << 7)
#define USART_CR1_UE (1u << 13)

/* SPI bits. */
#define SPI_CR1_CPHA (1u << 0)
#define SPI_CR1_CPOL (1u << 1)
#define SPI_CR1_MSTR (1u << 2)
#define SPI_CR1_SPE (1u << 6)
/* With SSM set, SSI stands in for the NSS pin; a master must keep it 1 or a mode fault clears
   MSTR. */
#define SPI_CR1_SSI (1u << 8)
#define SPI_CR1_SSM (1u << 9)
#define SPI_SR_RXNE (1u << 0)
#define SPI_SR_TXE (1u << 1)

/* Timer bits. */
#define TIM_CR1_CEN (1u << 0)
#define TIM_CR1_ARPE (1u << 7)
#define TIM_DIER_UIE (1u << 0)
#define TIM_SR_UIF (1u << 0)
/* Forces an update at once, loading the buffered prescaler; it can also set UIF, so clear that
   flag before enabling UIE. */
#define TIM_EGR_UG (1u << 0)
/* TIM1 and TIM8 drive no channel outputs until this is set. */
#define TIM_BDTR_MOE (1u << 15)

/* DMA channel bits. */
#define DMA_CCR_EN (1u << 0)
#define DMA_CCR_TCIE (1u << 1)
#define DMA_CCR_CIRC (1u << 5)
#define DMA_CCR_MINC (1u << 7)
/* Set means memory to peripheral, clear means peripheral to memory. */
#define DMA_CCR_DIR (1u << 4)

/* Flash controller bits. */
#define FLASH_SR_BSY (1u << 0)
#define FLASH_CR_PG (1u << 0)
#define FLASH_CR_PER (1u << 1)
#define FLASH_CR_STRT (1u << 6)
#define FLASH_CR_LOCK (1u << 7)
/* Write KEY1 and then KEY2 to KEYR to clear FLASH_CR_LOCK; a wrong order keeps the controller
   locked until reset. */
#define FLASH_KEY1 0x45670123u
#define FLASH_KEY2 0xCDEF89ABu

/* Interrupt numbers of the F103 high-density line. */
enum f1_irq {
    /* These are NVIC numbers, so the vector table slot is 16 higher: EXTI2 sits in slot 24. */
    F1_IRQ_EXTI2 = 8,
    F1_IRQ_USB_LP = 20,
    F1_IRQ_TIM2 = 28,
    F1_IRQ_SPI2 = 36,
    F1_IRQ_USART1 = 37,
    F1_IRQ_USART2 = 38,
    F1_IRQ_USART3 = 39,
    F1_IRQ_UART4 = 52,
    F1_IRQ_UART5 = 53,
    F1_IRQ_TIM6 = 54,
    F1_IRQ_TIM7 = 55,
    F1_IRQ_DMA2_CH3 = 58,
    /* Channels 4 and 5 share this vector, so the handler must read the DMA2 ISR to tell which one
       fired. */
    F1_IRQ_DMA2_CH4_5 = 59,
};

#endif /* STM32F103_REGS_H */
