/* Host back-end of the HAL: records the board's traffic and simulates the peers. */
#include "firmware/platform/hal_host.h"

#include <string.h>

/* The board's interrupt handlers, reached as the vector table would reach them. */
extern void SysTick_Handler(void) __attribute__((weak));
/* Weak references let a program link without the board code that defines a handler. The symbol is
   then null, so every call through one of these names is guarded by a null test. */
extern void TIM6_IRQHandler(void) __attribute__((weak));
extern void TIM7_IRQHandler(void) __attribute__((weak));
extern void USART2_IRQHandler(void) __attribute__((weak));
extern void UART5_IRQHandler(void) __attribute__((weak));
extern void USART1_IRQHandler(void) __attribute__((weak));
extern void USART3_IRQHandler(void) __attribute__((weak));
extern void UART4_IRQHandler(void) __attribute__((weak));
extern void EXTI2_IRQHandler(void) __attribute__((weak));

/* Flattens a packed pin to an index for the per-pin arrays: HAL_PE(5) is port 4, pin 5, so 4 * 16
   + 5 = 69 of 80 entries. */
#define PIN_INDEX(p) (HAL_PIN_PORT(p) * 16 + HAL_PIN_NUMBER(p))
#define PIN_TOTAL (HAL_PORT_COUNT * 16)
#define UART_KEEP 4096
#define UART_FIFO 1024
#define UART_REPLIES 64
#define UART_REPLY_MAX 64
#define SPI_LOG 512
#define I2C_BUSES 8
#define I2C_DEVICES 16
#define I2C_LOG 256
#define DMA_LOG 512
#define LCD_LOG 8192
#define FLASH_BASE 0x08000000u
#define FLASH_SIZE (512u * 1024u)
#define FLASH_PAGE 2048u
#define SPI1_LOG 4096
#define SPI1_ANSWERS 4096
#define I2S_LOG 1024
/* SysTick counts read by one look at its counter (5 us of the 72 MHz clock) */
#define SYSTICK_READ_STEP 360u

/* One canned answer of a serial peer; release_reply moves it into the receive queue as a whole. */
typedef struct {
    uint8_t bytes[UART_REPLY_MAX];
    size_t count;
} uart_reply;

/* One simulated port. tx keeps the first UART_KEEP bytes sent and drops later ones; fifo and
   replies are rings addressed by a head and a count. */
typedef struct {
    uint32_t baud;
    int rx_irq;
    uint8_t tx[UART_KEEP];
    size_t tx_count;
    uint8_t fifo[UART_FIFO];
    size_t fifo_head, fifo_count;
    uart_reply replies[UART_REPLIES];
    size_t reply_head, reply_count;
    size_t sent_since_reply;
    int idle;
    int overrun;
} uart_state;

/* count goes on past HAL_HOST_SPI_KEEP while bytes stops filling, so a reader must limit its index
   to the smaller of the two. */
typedef struct {
    uint8_t bytes[HAL_HOST_SPI_KEEP];
    size_t count;
} spi_transaction;

/* Decoder state of one watched bus. The two line levels are those seen at the previous pin change,
   dev_low is the simulated device pulling SDA down, and record is the index in i2c_log or -1 for
   none. */
typedef struct {
    hal_pin sda, scl;
    int scl_line, sda_line;
    int dev_low;
    int active;
    int bit;
    /* Level of SDA taken at the last rising clock, or -1 when no bit waits to be committed. */
    int sampled;
    uint8_t byte;
    /* The decoder also uses 4 for a read whose address acknowledge is still on the bus; it turns
       into 2 when that clock ends. */
    int phase; /* 0 address, 1 write, 2 read, 3 ignored (no acknowledge) */
    int addressed;
    int device;
    size_t read_pos;
    uint8_t read_byte;
    int master_ack;
    long record;
} i2c_bus;

/* A simulated I2C peer. Each addressed read starts again at data[0] and gives 0xFF past count;
   bytes the master writes are logged but do not change data. */
typedef struct {
    uint8_t address;
    uint8_t data[64];
    size_t count;
} i2c_device;

/* The whole simulated board apart from the two flash arrays. Zero is a valid start value for
   nearly every field, which lets hal_host_reset clear it with one memset. */
static struct {
    uint32_t now;
    /* Set while handlers and the hook run, so that simulated time passing inside them does not
       enter them again. */
    int in_tick;
    void (*hook)(void *);
    void *hook_context;
    uint32_t busy_steps;

    uint8_t out[PIN_TOTAL], in[PIN_TOTAL], mode[PIN_TOTAL], configured[PIN_TOTAL];
    uint32_t pin_writes;

    unsigned resets;
    int halted;
    uint32_t watchdog;
    uint32_t vtor;
    int primask;
    int irq_enabled[HAL_IRQ_COUNT], irq_configured[HAL_IRQ_COUNT];
    unsigned irq_preempt[HAL_IRQ_COUNT], irq_sub[HAL_IRQ_COUNT];
    uint32_t systick_reload;
    uint8_t systick_priority;
    int systick_on;

    uart_state uart[HAL_UART_COUNT];

    unsigned spi_shift;
    int spi_selected;
    uint8_t spi_cmd;
    size_t spi_pos;
    uint32_t spi_addr;
    spi_transaction spi_log[SPI_LOG];
    size_t spi_count;

    i2c_bus i2c[I2C_BUSES];
    int i2c_buses;
    i2c_device devices[I2C_DEVICES];
    int device_count;
    hal_host_i2c_transfer i2c_log[I2C_LOG];
    size_t i2c_count;

    int flash_locked;
    unsigned flash_erases, flash_programs;

    uint16_t pwm[HAL_TIM_COUNT][4];
    uint16_t counter[HAL_TIM_COUNT], reload[HAL_TIM_COUNT], prescaler[HAL_TIM_COUNT];
    int running[HAL_TIM_COUNT], update_irq[HAL_TIM_COUNT], update_flag[HAL_TIM_COUNT];
    /* Simulated nanoseconds not yet consumed by whole timer periods; the rest carries over to the
       next millisecond. */
    uint32_t timer_acc_ns[HAL_TIM_COUNT];

    volatile uint16_t *adc1_buffer;
    uint8_t adc1_channels[16];
    size_t adc1_count;
    uint16_t adc2_value;
    uint8_t adc2_channel;

    int dac_on, dac_eight_bit;
    int dma_pending;
    hal_host_dma_run dma_log[DMA_LOG];
    size_t dma_count;
    int ch4_done;

    uint8_t lcd_mem[8][132];
    unsigned lcd_page, lcd_column;
    uint8_t lcd_log[LCD_LOG];
    size_t lcd_log_count;

    int usb_clock;
    uint16_t usb_cntr;
    uint32_t unique_id[3];

    uint16_t port_log[64];
    uint8_t port_log_port[64];
    size_t port_log_count;
    uint32_t systick_val;
    int cycle_on;
    unsigned remaps;
    int faultmask;
    unsigned pwm_flags[HAL_TIM_COUNT], pwm_channels[HAL_TIM_COUNT];
    /* Address within the page whose erase shall fail; 0 means no failure is set. */
    uint32_t flash_fail_page;

    int spi1_on;
    uint8_t spi1_tx[SPI1_LOG];
    size_t spi1_count;
    uint8_t spi1_answers[SPI1_ANSWERS];
    size_t spi1_answer_head, spi1_answer_count;

    int exti2_on, exti2_pending, exti2_running;
    unsigned exti2_requests;
    uint16_t i2s_tx[I2S_LOG];
    size_t i2s_count;
    uint32_t i2s_rate;
} s;

static uint8_t s_spi_flash[HAL_HOST_SPI_FLASH_SIZE];
static uint8_t s_flash[FLASH_SIZE];

/* Back to power-on state. Both flashes read as erased (0xFF). The hook, watched buses, I2C devices
   and queued answers are lost too, so a test sets them up after this call. */
void hal_host_reset(void)
{
    memset(&s, 0, sizeof s);
    memset(s_spi_flash, 0xFF, sizeof s_spi_flash);
    memset(s_flash, 0xFF, sizeof s_flash);
    s.flash_locked = 1;
    s.primask = 0;
    s.unique_id[0] = 0x33313233u;
    s.unique_id[1] = 0x37363534u;
    s.unique_id[2] = 0x31303938u;
}

/* ---- Time ---- */

uint32_t hal_host_now_ms(void) { return s.now; }
/* Counts the passes of hal_busy_wait_step plus the counter wraps in hal_systick_value, since both
   let a millisecond pass. */
uint32_t hal_host_busy_steps(void) { return s.busy_steps; }

/* The hook runs at the end of each simulated millisecond, after SysTick and the timers, so it sees
   what the handlers did in that tick. A null hook switches it off. */
void hal_host_set_tick_hook(void (*hook)(void *), void *context)
{
    s.hook = hook;
    s.hook_context = context;
}

/* Delivers the update interrupts that fall into one millisecond. Prescaler 71 and reload 99 give
   72 * 100 * 1000 / 72 = 100000 ns, so the handler runs ten times; a period longer than 1 ms
   builds up over several calls. */
static void run_timer(hal_timer t, void (*handler)(void))
{
    if (!s.running[t] || !s.update_irq[t] || !handler)
        return;
    /* timer clocks run at 72 MHz */
    uint32_t period_ns = (uint32_t)(((uint64_t)(s.prescaler[t] + 1u) * (s.reload[t] + 1u) * 1000u) / 72u);
    /* A period of zero would not drain the accumulator and the loop below would not end. */
    if (period_ns == 0)
        period_ns = 1;
    s.timer_acc_ns[t] += 1000000u;
    while (s.timer_acc_ns[t] >= period_ns && s.running[t]) {
        s.timer_acc_ns[t] -= period_ns;
        /* The flag is raised before the handler runs, so hal_timer_take_update inside it returns
           1. The loop tests running again because the handler may stop its own timer. */
        s.update_flag[t] = 1;
        handler();
    }
}

/* The engine of simulated time: for each millisecond it advances the clock and then runs SysTick,
   TIM6, TIM7 and the hook in that order. Board code that waits for an interrupt depends on these
   calls for its progress. */
void hal_host_run_ms(uint32_t ms)
{
    for (uint32_t i = 0; i < ms; ++i) {
        ++s.now;
        /* A wait inside a handler or the hook still advances the clock and so can end, but runs no
           handlers. After hal_halt the same holds for every tick. */
        if (s.in_tick || s.halted)
            continue;
        s.in_tick = 1;
        if (s.systick_on && SysTick_Handler)
            SysTick_Handler();
        run_timer(HAL_TIM6, TIM6_IRQHandler);
        run_timer(HAL_TIM7, TIM7_IRQHandler);
        if (s.hook)
            s.hook(s.hook_context);
        s.in_tick = 0;
    }
}

/* Lets the interrupt that the caller waits for happen within the loop; without it a polling loop
   would spin on unchanged state. */
void hal_busy_wait_step(void)
{
    ++s.busy_steps;
    hal_host_run_ms(1);
}

/* No simulated time passes here. The I2C decoder works on the order of pin edges, not on their
   spacing. */
void hal_delay_loops(uint32_t passes) { (void)passes; }

/* ---- I2C decoding on pin changes ---- */

static i2c_device *find_device(uint8_t address)
{
    for (int i = 0; i < s.device_count; ++i)
        if (s.devices[i].address == address)
            return &s.devices[i];
    return 0;
}

static hal_host_i2c_transfer *i2c_record(i2c_bus *b)
{
    /* Null when the transfer has no log entry, so callers test the result before writing to it. */
    return b->record >= 0 && (size_t)b->record < I2C_LOG ? &s.i2c_log[b->record] : 0;
}

static int sda_master_level(const i2c_bus *b)
{
    /* What the master puts on SDA. A pin in an input mode releases the line, which then counts as
       pulled up to 1. The comparison relies on the enum listing all output modes from
       HAL_PIN_OUT_PP on. */
    int i = PIN_INDEX(b->sda);
    int output = s.mode[i] >= HAL_PIN_OUT_PP;
    return output ? s.out[i] : 1;
}

static void device_drive_read_bit(i2c_bus *b)
{
    /* Most significant bit first: for 0xA0, bit 0 is a 1 and leaves the line released, bit 1 is a
       0 and pulls it low. */
    b->dev_low = !((b->read_byte >> (7 - b->bit)) & 1);
}

static void load_read_byte(i2c_bus *b)
{
    /* The device is looked up again for every byte, so data replaced during a transfer takes
       effect at once. Past the end the byte is 0xFF, as on a released bus. */
    i2c_device *d = find_device(b->addressed);
    b->read_byte = d && b->read_pos < d->count ? d->data[b->read_pos] : 0xFF;
    ++b->read_pos;
}

/* Runs after each change of a watched pin and compares the new levels with the stored ones. SDA
   moving while SCL stays high is a start or stop; a rising clock samples a bit, and the falling
   clock commits it and lets the device change SDA while the clock is low. */
static void i2c_update(i2c_bus *b)
{
    int scl = s.out[PIN_INDEX(b->scl)] || s.mode[PIN_INDEX(b->scl)] < HAL_PIN_OUT_PP;
    /* Wired-AND as on an open-drain bus: the line is high when neither the master nor the device
       pulls it down. */
    int sda = sda_master_level(b) && !b->dev_low;
    int old_scl = b->scl_line, old_sda = b->sda_line;
    /* Stored before any return below, since the next call needs these levels to recognise an edge. */
    b->scl_line = scl;
    b->sda_line = sda;
    if (old_scl && scl && old_sda != sda) {
        if (!sda) { /* start or repeated start */
            /* A repeated start keeps the open record, so writing a register number and then
               reading back appears as one transfer in the log. */
            if (!b->active) {
                if (s.i2c_count < I2C_LOG) {
                    b->record = (long)s.i2c_count++;
                    memset(&s.i2c_log[b->record], 0, sizeof s.i2c_log[0]);
                    s.i2c_log[b->record].bus = (int)(b - s.i2c);
                    s.i2c_log[b->record].acked = 1;
                } else {
                    /* The log is full: the transfer is still decoded and answered, but not
                       recorded. */
                    b->record = -1;
                }
            }
            b->active = 1;
            b->phase = 0;
            b->bit = 0;
            b->byte = 0;
            b->dev_low = 0;
            b->sampled = -1; /* the clock falls next without a bit */
        } else if (b->active) { /* stop */
            hal_host_i2c_transfer *r = i2c_record(b);
            if (r)
                r->stopped = 1;
            /* Releasing the device's hold matters as well, or SDA would read low after the stop. */
            b->active = 0;
            b->dev_low = 0;
        }
        return;
    }
    if (!b->active || old_scl == scl)
        return;
    if (scl) { /* rising edge: sample */
        b->sampled = sda;
        return;
    }
    /* falling edge: commit the bit sampled while the clock was high */
    if (b->sampled < 0)
        return;
    hal_host_i2c_transfer *r = i2c_record(b);
    /* Bits 0 to 7 of a byte end in this branch; the ninth clock, the acknowledge, is handled at
       the bottom. */
    if (b->bit < 8) {
        /* During a read the byte comes from read_byte, so the sampled bits need not be collected. */
        if (b->phase != 2)
            b->byte = (uint8_t)((b->byte << 1) | (b->sampled & 1));
        ++b->bit;
        b->sampled = -1;
        if (b->bit < 8) {
            if (b->phase == 2)
                device_drive_read_bit(b);
            return;
        }
        /* acknowledge slot */
        if (b->phase == 0) {
            /* The low bit is the direction: 0xA1 means address 0x50, read. */
            uint8_t address = b->byte >> 1;
            int present = find_device(address) != 0;
            /* Pulling SDA low during the ninth clock is the acknowledge; an unknown address leaves
               it high, which the master sees as a refusal. */
            b->dev_low = present;
            if (r) {
                /* The first address byte names the record. A different address after a repeated
                   start does not replace it but marks the transfer as not acknowledged. */
                if (r->written == 0 && r->address == 0 && !r->read)
                    r->address = address;
                else if (r->address != address)
                    r->acked = 0;
                /* Overwritten by each address byte, so a write followed by a repeated start and a
                   read ends up as a read. */
                r->read = b->byte & 1;
                if (!present)
                    r->acked = 0;
            }
            b->addressed = address;
            b->device = present;
            b->phase = present ? ((b->byte & 1) ? 2 : 1) : 3;
            b->read_pos = 0;
            /* The device is still holding SDA low for its acknowledge, so the first data bit has
               to wait until this clock has ended. */
            if (b->phase == 2)
                b->phase = 4; /* reading starts after this acknowledge */
        } else if (b->phase == 1) {
            /* The simulated device acknowledges every written byte, even one that no longer fits
               in the record. */
            b->dev_low = 1;
            /* Written and read bytes share data: the read ones follow the written ones, and the
               sum of both counts is kept within the array. */
            if (r && r->written + r->read_count < sizeof r->data)
                r->data[r->written++] = b->byte;
        } else if (b->phase == 2) {
            /* Released so that the level sampled next is the master's own acknowledge. */
            b->dev_low = 0; /* master acknowledges */
            if (r && r->written + r->read_count < sizeof r->data)
                r->data[r->written + r->read_count++] = b->read_byte;
        } else {
            b->dev_low = 0;
        }
        return;
    }
    /* end of the acknowledge clock */
    int acked = !b->sampled;
    /* Prepares for the next byte; SDA is let go first and then driven again below if the device
       has more to send. */
    b->sampled = -1;
    b->bit = 0;
    b->byte = 0;
    b->dev_low = 0;
    /* The acknowledge of the address is over: the first bit goes out now, while the clock is low,
       ready for the next rising edge. */
    if (b->phase == 4) {
        b->phase = 2;
        load_read_byte(b);
        device_drive_read_bit(b);
    } else if (b->phase == 2) {
        /* An acknowledge from the master asks for another byte. A refusal ends the read, and phase
           3 keeps the device silent until the next start. */
        if (acked) {
            load_read_byte(b);
            device_drive_read_bit(b);
        } else {
            b->phase = 3;
        }
    }
}

static void i2c_pin_changed(hal_pin pin)
{
    for (int i = 0; i < s.i2c_buses; ++i)
        if (s.i2c[i].sda == pin || s.i2c[i].scl == pin)
            i2c_update(&s.i2c[i]);
}

/* Both lines start as high, the idle level, so the first falling SDA is taken as a start. Watches
   beyond I2C_BUSES are ignored. */
void hal_host_i2c_watch(hal_pin sda, hal_pin scl)
{
    if (s.i2c_buses >= I2C_BUSES)
        return;
    i2c_bus *b = &s.i2c[s.i2c_buses++];
    memset(b, 0, sizeof *b);
    b->sda = sda;
    b->scl = scl;
    b->record = -1;
    b->scl_line = 1;
    b->sda_line = 1;
}

/* Adds a device or changes the one at that address. Data over 64 bytes is cut; with a null
   read_data the stored bytes stay and just the count changes. */
void hal_host_i2c_device(uint8_t address, const uint8_t *read_data, size_t count)
{
    i2c_device *d = find_device(address);
    if (!d) {
        if (s.device_count >= I2C_DEVICES)
            return;
        d = &s.devices[s.device_count++];
    }
    d->address = address;
    d->count = count < sizeof d->data ? count : sizeof d->data;
    if (read_data)
        memcpy(d->data, read_data, d->count);
}

size_t hal_host_i2c_count(void) { return s.i2c_count; }
const hal_host_i2c_transfer *hal_host_i2c_get(size_t index) { return index < s.i2c_count ? &s.i2c_log[index] : 0; }
void hal_host_i2c_clear(void)
{
    /* Empties the log and drops a transfer in progress, so the next start opens a fresh record.
       Watched buses and devices stay. */
    s.i2c_count = 0;
    for (int i = 0; i < s.i2c_buses; ++i) {
        s.i2c[i].active = 0;
        s.i2c[i].record = -1;
        s.i2c[i].dev_low = 0;
    }
}

/* ---- SPI flash model ---- */

static void spi_end(void)
{
    /* The erase takes effect when chip select rises, and needs the command and all three address
       bytes. Address 0x1234 erases the 4 KB from 0x1000. */
    if (s.spi_cmd == 0x20 && s.spi_pos >= 4) {
        uint32_t sector = (s.spi_addr & (HAL_HOST_SPI_FLASH_SIZE - 1)) & ~0xFFFu;
        memset(s_spi_flash + sector, 0xFF, 0x1000);
    }
    s.spi_selected = 0;
}

/* One full-duplex byte of the flash chip. The first byte after selection is the command; what
   later bytes mean depends on it and on their position. A deselected chip reads as 0xFF. */
static uint8_t spi_byte(uint8_t out)
{
    if (!s.spi_selected)
        return 0xFF;
    if (s.spi_count > 0) {
        spi_transaction *t = &s.spi_log[(s.spi_count - 1) % SPI_LOG];
        /* Bytes beyond the kept length are counted but not stored. */
        if (t->count < HAL_HOST_SPI_KEEP)
            t->bytes[t->count] = out;
        ++t->count;
    }
    size_t pos = s.spi_pos++;
    if (pos == 0) {
        s.spi_cmd = out;
        s.spi_addr = 0;
        return 0xFF;
    }
    switch (s.spi_cmd) {
    case 0x05:
        return 0x00; /* never busy */
    case 0x03:
    case 0x02:
    case 0x20:
        /* The address arrives high byte first: 0x01, 0x23, 0x45 build 0x012345. */
        if (pos <= 3) {
            s.spi_addr = (s.spi_addr << 8) | out;
            return 0xFF;
        }
        /* Reading moves the address on by itself and wraps at the end of the chip. */
        if (s.spi_cmd == 0x03)
            return s_spi_flash[s.spi_addr++ & (HAL_HOST_SPI_FLASH_SIZE - 1)];
        if (s.spi_cmd == 0x02) {
            uint32_t a = s.spi_addr & (HAL_HOST_SPI_FLASH_SIZE - 1);
            /* Programming can clear bits but not set them: 0x3C over 0xF0 leaves 0x30. Fresh data
               therefore needs an erased sector. */
            s_spi_flash[a] &= out;
            s.spi_addr = (s.spi_addr & ~0xFFu) | ((s.spi_addr + 1u) & 0xFFu); /* wraps in its page */
        }
        return 0xFF;
    default:
        return 0xFF;
    }
}

/* Acts on changes of level, so writing the same level twice neither starts nor ends a transaction. */
static void spi_cs(int level)
{
    if (!level && !s.spi_selected) {
        s.spi_selected = 1;
        s.spi_pos = 0;
        s.spi_cmd = 0;
        /* The log is a ring, so this slot may still hold an old transaction. */
        s.spi_log[s.spi_count % SPI_LOG].count = 0;
        ++s.spi_count;
    } else if (level && s.spi_selected) {
        spi_end();
    }
}

uint8_t *hal_host_spi_flash(void) { return s_spi_flash; }
unsigned hal_host_spi_divider_shift(void) { return s.spi_shift; }
size_t hal_host_spi_count(void) { return s.spi_count < SPI_LOG ? s.spi_count : SPI_LOG; }

size_t hal_host_spi_transaction(size_t index, const uint8_t **bytes)
{
    /* Index 0 is the oldest transaction still kept. After 600 transactions first is 88, and index
       511 lands in slot 599 % 512 = 87, the newest. The index must be below hal_host_spi_count. */
    size_t first = s.spi_count > SPI_LOG ? s.spi_count - SPI_LOG : 0;
    const spi_transaction *t = &s.spi_log[(first + index) % SPI_LOG];
    if (bytes)
        *bytes = t->bytes;
    return t->count;
}

void hal_host_spi_clear(void) { s.spi_count = s.spi_selected ? 1 : 0; }

void hal_spi2_init(unsigned divider_shift) { s.spi_shift = divider_shift; }
uint8_t hal_spi2_exchange(uint8_t byte) { return spi_byte(byte); }

/* ---- SPI1 peer ---- */

void hal_spi1_init(void) { s.spi1_on = 1; }
int hal_host_spi1_ready(void) { return s.spi1_on; }

uint8_t hal_spi1_exchange(uint8_t byte)
{
    /* A full transmit log drops the byte, but an answer is still consumed for it. Without a queued
       answer the peer reads as 0xFF. */
    if (s.spi1_count < SPI1_LOG)
        s.spi1_tx[s.spi1_count++] = byte;
    if (!s.spi1_answer_count)
        return 0xFF;
    uint8_t in = s.spi1_answers[s.spi1_answer_head];
    s.spi1_answer_head = (s.spi1_answer_head + 1) % SPI1_ANSWERS;
    --s.spi1_answer_count;
    return in;
}

size_t hal_host_spi1_tx(const uint8_t **bytes)
{
    if (bytes)
        *bytes = s.spi1_tx;
    return s.spi1_count;
}

/* Clears what was sent; answers still queued stay. */
void hal_host_spi1_clear(void) { s.spi1_count = 0; }

void hal_host_spi1_answer(const uint8_t *bytes, size_t count)
{
    /* Appends behind the answers already waiting; what does not fit in the ring is dropped. */
    for (size_t i = 0; i < count && s.spi1_answer_count < SPI1_ANSWERS; ++i) {
        s.spi1_answers[(s.spi1_answer_head + s.spi1_answer_count) % SPI1_ANSWERS] = bytes[i];
        ++s.spi1_answer_count;
    }
}

/* ---- I2S ---- */

void hal_i2s2_init(uint32_t sample_rate) { s.i2s_rate = sample_rate; }

void hal_i2s2_write(uint16_t value)
{
    if (s.i2s_count < I2S_LOG)
        s.i2s_tx[s.i2s_count++] = value;
}

uint16_t hal_i2s2_read(void) { return 0; }
int hal_i2s2_rx_ready(void) { return 0; }
uint32_t hal_host_i2s2_rate(void) { return s.i2s_rate; }

size_t hal_host_i2s2_tx(const uint16_t **values)
{
    if (values)
        *values = s.i2s_tx;
    return s.i2s_count;
}

/* ---- Pins ---- */

void hal_pin_config(hal_pin pin, hal_pin_mode mode, hal_pin_speed speed)
{
    (void)speed;
    int i = PIN_INDEX(pin);
    s.mode[i] = (uint8_t)mode;
    s.configured[i] = 1;
    /* A mode change can move the line without a write, for instance when the master releases SDA
       by making it an input. */
    i2c_pin_changed(pin);
}

void hal_pin_write(hal_pin pin, int level)
{
    int i = PIN_INDEX(pin);
    s.out[i] = level ? 1 : 0;
    ++s.pin_writes;
    /* PB12 is the chip select of the SPI2 flash model: low opens a transaction, high closes it and
       carries out a pending erase. */
    if (pin == HAL_PB(12))
        spi_cs(s.out[i]);
    i2c_pin_changed(pin);
}

int hal_pin_read(hal_pin pin)
{
    int i = PIN_INDEX(pin);
    /* A watched SDA returns the bus level, including what the device pulls down. This has to
       precede the output test, or a master with an open-drain pin would read back its own level
       and miss acknowledges. */
    for (int b = 0; b < s.i2c_buses; ++b)
        if (s.i2c[b].sda == pin)
            return s.i2c[b].sda_line;
    if (s.mode[i] >= HAL_PIN_OUT_PP)
        return s.out[i];
    return s.in[i];
}

int hal_pin_output(hal_pin pin) { return s.out[PIN_INDEX(pin)]; }

void hal_port_write(enum hal_port port, uint16_t value)
{
    /* Sets the sixteen outputs directly: the I2C decoder, the chip select and the pin write
       counter do not see this path. The first 64 writes are logged. */
    for (int n = 0; n < 16; ++n)
        s.out[port * 16 + n] = (value >> n) & 1u;
    if (s.port_log_count < 64) {
        s.port_log[s.port_log_count] = value;
        s.port_log_port[s.port_log_count] = (uint8_t)port;
        ++s.port_log_count;
    }
}

size_t hal_host_port_writes(void) { return s.port_log_count; }

uint16_t hal_host_port_write_value(size_t index, enum hal_port *port)
{
    /* Returns 0 for an index past the log and leaves port as it was. */
    if (index >= s.port_log_count)
        return 0;
    if (port)
        *port = (enum hal_port)s.port_log_port[index];
    return s.port_log[index];
}
/* Has an effect on hal_pin_read while the pin is in an input mode; outputs read back their own
   level. */
void hal_host_set_input(hal_pin pin, int level) { s.in[PIN_INDEX(pin)] = level ? 1 : 0; }
hal_pin_mode hal_host_pin_mode(hal_pin pin) { return (hal_pin_mode)s.mode[PIN_INDEX(pin)]; }
int hal_host_pin_configured(hal_pin pin) { return s.configured[PIN_INDEX(pin)]; }
uint32_t hal_host_pin_write_count(void) { return s.pin_writes; }

/* ---- Core ---- */

void hal_system_init(uint32_t vector_table) { s.vtor = vector_table; }
void hal_irq_priority_group(void) {}
/* The mask is recorded and holds back the EXTI2 handler; the ticks of hal_host_run_ms do not look
   at it. */
void hal_irq_disable(void) { s.primask = 1; }
void hal_irq_enable(void) { s.primask = 0; }
void hal_irq_enable_all(void)
{
    s.primask = 0;
    s.faultmask = 0;
}

void hal_irq_disable_all(void)
{
    s.primask = 1;
    s.faultmask = 1;
}

int hal_host_faults_masked(void) { return s.faultmask; }

void hal_irq_config(hal_irq irq, unsigned preempt, unsigned sub, int enable)
{
    s.irq_configured[irq] = 1;
    s.irq_preempt[irq] = preempt;
    s.irq_sub[irq] = sub;
    s.irq_enabled[irq] = enable;
}

void hal_systick_config(uint32_t reload, uint8_t priority)
{
    /* From here on each simulated millisecond calls SysTick_Handler, whatever the reload value is. */
    s.systick_reload = reload;
    s.systick_priority = priority;
    s.systick_on = 1;
}

uint32_t hal_systick_reload(void) { return s.systick_reload; }

/* Every look at the counter lets a few microseconds pass; a wrap is one millisecond of
 * simulated time, so loops that wait on the counter end. */
uint32_t hal_systick_value(void)
{
    /* Before hal_systick_config the counter runs with 72000 counts, one millisecond at 72 MHz. */
    uint32_t reload = s.systick_reload ? s.systick_reload : 71999u;
    if (s.systick_val >= SYSTICK_READ_STEP) {
        s.systick_val -= SYSTICK_READ_STEP;
    } else {
        /* Counts down through 0 to the reload value: from 100 with reload 71999, the step of 360
           ends at 71999 - (360 - 100 - 1) = 71740. The new value is stored before the tick runs,
           so handlers that look at the counter see it. */
        s.systick_val = reload - (SYSTICK_READ_STEP - s.systick_val - 1u);
        ++s.busy_steps;
        hal_host_run_ms(1);
    }
    return s.systick_val;
}

void hal_cycle_counter_init(void) { s.cycle_on = 1; }

/* Whole milliseconds of simulated time plus the SysTick progress within the current one. */
uint32_t hal_cycle_counter(void)
{
    /* At 2 ms with the counter at 71639 of 71999 this gives 144000 + 360 = 144360. The 32-bit
       result wraps after about 59.6 s, so callers should compare unsigned differences. */
    uint32_t reload = s.systick_reload ? s.systick_reload : 71999u;
    uint32_t within = s.systick_val <= reload ? reload - s.systick_val : 0;
    return s.cycle_on ? s.now * 72000u + within : 0;
}

/* Remaps add up over several calls; none is taken back before hal_host_reset. */
void hal_remap(unsigned remaps) { s.remaps |= remaps; }
unsigned hal_host_remaps(void) { return s.remaps; }
int hal_host_cycle_counter_on(void) { return s.cycle_on; }

void hal_exti2_init(void) { s.exti2_on = 1; }

/* The request pends the line; its handler runs at once unless it is already running or
 * interrupts are masked (then it runs when the handler that masks them has finished). */
void hal_exti2_request(void)
{
    ++s.exti2_requests;
    s.exti2_pending = 1;
    if (!s.exti2_on || s.exti2_running || s.primask || !EXTI2_IRQHandler)
        return;
    s.exti2_running = 1;
    while (s.exti2_pending) {
        EXTI2_IRQHandler();
        if (s.exti2_pending) /* a handler that never clears the line would spin here */
            s.exti2_pending = 0;
    }
    s.exti2_running = 0;
}

int hal_exti2_take_pending(void)
{
    /* Reading and clearing go together, so a second call returns 0 until the line is requested
       again. */
    int pending = s.exti2_pending;
    s.exti2_pending = 0;
    return pending;
}

int hal_host_exti2_configured(void) { return s.exti2_on; }
unsigned hal_host_exti2_requests(void) { return s.exti2_requests; }

/* Just counted: unlike on the chip, the call returns and the board code goes on. */
void hal_system_reset(void) { ++s.resets; }
void hal_halt(void) { s.halted = 1; }
void hal_watchdog_reload(void) { ++s.watchdog; }

unsigned hal_host_reset_requests(void) { return s.resets; }
int hal_host_halted(void) { return s.halted; }
uint32_t hal_host_watchdog_reloads(void) { return s.watchdog; }
uint32_t hal_host_vector_table(void) { return s.vtor; }
int hal_host_irqs_enabled(void) { return !s.primask; }
int hal_host_irq_enabled(hal_irq irq) { return s.irq_enabled[irq]; }
int hal_host_irq_configured(hal_irq irq) { return s.irq_configured[irq]; }
unsigned hal_host_irq_preempt(hal_irq irq) { return s.irq_preempt[irq]; }
unsigned hal_host_irq_sub(hal_irq irq) { return s.irq_sub[irq]; }
uint32_t hal_host_systick_reload(void) { return s.systick_reload; }
uint8_t hal_host_systick_priority(void) { return s.systick_priority; }

/* ---- Serial ports ---- */

static void fifo_push(uart_state *u, uint8_t byte)
{
    /* A full queue keeps its older bytes, drops the new one and reports an overrun. */
    if (u->fifo_count >= UART_FIFO) {
        u->overrun = 1;
        return;
    }
    u->fifo[(u->fifo_head + u->fifo_count) % UART_FIFO] = byte;
    ++u->fifo_count;
}

static void release_reply(uart_state *u)
{
    /* The next reply appears once the board has read everything waiting and has sent at least one
       byte since the last reply. Two queued replies thus need two requests, which models a peer
       that answers when asked. */
    if (u->fifo_count || !u->reply_count || !u->sent_since_reply)
        return;
    uart_reply *r = &u->replies[u->reply_head];
    for (size_t i = 0; i < r->count; ++i)
        fifo_push(u, r->bytes[i]);
    u->reply_head = (u->reply_head + 1) % UART_REPLIES;
    --u->reply_count;
    u->sent_since_reply = 0;
}

void hal_uart_init(hal_uart uart, uint32_t baud, int rx_irq)
{
    s.uart[uart].baud = baud;
    s.uart[uart].rx_irq = rx_irq;
}

void hal_uart_irqs(hal_uart uart, int rx, int idle)
{
    (void)idle;
    /* The receive switch is recorded for hal_host_uart_rx_irq; the idle switch has no effect on
       the host. */
    s.uart[uart].rx_irq = rx;
}

void hal_uart_send(hal_uart uart, uint8_t byte)
{
    uart_state *u = &s.uart[uart];
    if (u->tx_count < UART_KEEP)
        u->tx[u->tx_count++] = byte;
    /* Counted even when the log is full, since release_reply depends on it. */
    ++u->sent_since_reply;
}

void hal_uart_wait_tx_idle(hal_uart uart) { (void)uart; }
void hal_uart_disable_txe_irq(hal_uart uart) { (void)uart; }

static uint8_t fifo_pop(uart_state *u)
{
    if (!u->fifo_count)
        return 0;
    uint8_t b = u->fifo[u->fifo_head];
    u->fifo_head = (u->fifo_head + 1) % UART_FIFO;
    --u->fifo_count;
    return b;
}

void hal_uart_clear_status(hal_uart uart, uint16_t value)
{
    (void)value;
    uart_state *u = &s.uart[uart];
    u->overrun = 0;
    u->idle = 0;
    /* The data register read that belongs to this sequence consumes a waiting byte. */
    if (u->fifo_count)
        (void)fifo_pop(u);
}

int hal_uart_rx_ready(hal_uart uart)
{
    uart_state *u = &s.uart[uart];
    /* Queued replies enter the receive queue here, so polling code has to ask for readiness before
       it reads. */
    release_reply(u);
    return u->fifo_count != 0;
}

uint8_t hal_uart_read(hal_uart uart) { return fifo_pop(&s.uart[uart]); }
int hal_uart_overrun(hal_uart uart) { return s.uart[uart].overrun; }
int hal_uart_idle(hal_uart uart) { return s.uart[uart].idle; }
void hal_uart_clear_idle(hal_uart uart) { s.uart[uart].idle = 0; }

uint32_t hal_host_uart_baud(hal_uart uart) { return s.uart[uart].baud; }
int hal_host_uart_rx_irq(hal_uart uart) { return s.uart[uart].rx_irq; }

size_t hal_host_uart_tx(hal_uart uart, const uint8_t **bytes)
{
    if (bytes)
        *bytes = s.uart[uart].tx;
    return s.uart[uart].tx_count;
}

void hal_host_uart_clear_tx(hal_uart uart) { s.uart[uart].tx_count = 0; }

void hal_host_uart_push_rx(hal_uart uart, const uint8_t *bytes, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        fifo_push(&s.uart[uart], bytes[i]);
}

void hal_host_uart_queue_reply(hal_uart uart, const uint8_t *bytes, size_t count)
{
    uart_state *u = &s.uart[uart];
    if (u->reply_count >= UART_REPLIES)
        return;
    /* Replies are kept in order; one longer than 64 bytes is cut, and the 65th waiting reply was
       refused above. */
    uart_reply *r = &u->replies[(u->reply_head + u->reply_count) % UART_REPLIES];
    r->count = count < UART_REPLY_MAX ? count : UART_REPLY_MAX;
    memcpy(r->bytes, bytes, r->count);
    ++u->reply_count;
}

void hal_host_uart_feed_irq(hal_uart uart, const uint8_t *bytes, size_t count, int idle)
{
    /* The order has to match the hal_uart enum, because the port number is the index. */
    void (*handlers[HAL_UART_COUNT])(void) = {USART2_IRQHandler, UART4_IRQHandler, UART5_IRQHandler,
                                              USART1_IRQHandler, USART3_IRQHandler};
    void (*handler)(void) = handlers[uart];
    uart_state *u = &s.uart[uart];
    for (size_t i = 0; i < count; ++i) {
        /* The handler must read each byte as it comes: an unread one is thrown away, the new one
           takes its place and overrun is set. */
        if (u->fifo_count) { /* the previous byte was never read */
            u->overrun = 1;
            u->fifo_count = 0;
        }
        fifo_push(u, bytes[i]);
        if (handler)
            handler();
    }
    if (idle) {
        /* The idle condition lasts for this one handler call and is withdrawn afterwards even if
           the handler did not clear it. */
        u->idle = 1;
        if (handler)
            handler();
        u->idle = 0;
    }
}

/* ---- Internal flash ---- */

void hal_flash_unlock(void) { s.flash_locked = 0; }
void hal_flash_lock(void) { s.flash_locked = 1; }

void hal_flash_clear_flags(void) {}

int hal_flash_erase_page(uint32_t address)
{
    if (s.flash_locked || address < FLASH_BASE || address >= FLASH_BASE + FLASH_SIZE)
        return 0;
    /* Rounds down to the page: 0x08001234 has offset 0x1234 and erases the 2 KB from 0x1000. */
    uint32_t page = (address - FLASH_BASE) & ~(FLASH_PAGE - 1u);
    /* Both sides are rounded to their page, so any address inside the page set by
       hal_host_flash_fail_page makes the erase fail. */
    if (s.flash_fail_page && page == ((s.flash_fail_page - FLASH_BASE) & ~(FLASH_PAGE - 1u)))
        return 0;
    memset(s_flash + page, 0xFF, FLASH_PAGE);
    ++s.flash_erases;
    return 1;
}

void hal_host_flash_fail_page(uint32_t address) { s.flash_fail_page = address; }
uint16_t hal_host_flash_word(uint32_t address) { return hal_flash_read_halfword(address); }

void hal_host_flash_poke(uint32_t address, uint16_t value)
{
    /* Writes the cell past the lock and the erased check and leaves the counters alone, so a test
       can prepare contents without disturbing what it measures. */
    if (address < FLASH_BASE || address + 1 >= FLASH_BASE + FLASH_SIZE)
        return;
    s_flash[address - FLASH_BASE] = (uint8_t)value;
    s_flash[address - FLASH_BASE + 1] = (uint8_t)(value >> 8);
}

void hal_flash_program_halfword(uint32_t address, uint16_t value)
{
    /* A locked flash, an address outside it or an odd address makes the call do nothing; there is
       no result to tell, so the caller has to read back. */
    if (s.flash_locked || address < FLASH_BASE || address + 1 >= FLASH_BASE + FLASH_SIZE || (address & 1u))
        return;
    uint32_t o = address - FLASH_BASE;
    /* programming only clears bits, as on the chip (which refuses non-erased cells) */
    if (s_flash[o] != 0xFF || s_flash[o + 1] != 0xFF)
        return;
    s_flash[o] = (uint8_t)value;
    s_flash[o + 1] = (uint8_t)(value >> 8);
    ++s.flash_programs;
}

uint16_t hal_flash_read_halfword(uint32_t address)
{
    if (address < FLASH_BASE || address + 1 >= FLASH_BASE + FLASH_SIZE)
        return 0xFFFF;
    uint32_t o = address - FLASH_BASE;
    /* Low byte first: the bytes 0x34, 0x12 read as 0x1234. */
    return (uint16_t)(s_flash[o] | (s_flash[o + 1] << 8));
}

int hal_host_flash_locked(void) { return s.flash_locked; }
unsigned hal_host_flash_erases(void) { return s.flash_erases; }
unsigned hal_host_flash_programs(void) { return s.flash_programs; }

uint32_t hal_unique_id(unsigned word) { return word < 3 ? s.unique_id[word] : 0; }

void hal_host_set_unique_id(uint32_t w0, uint32_t w1, uint32_t w2)
{
    s.unique_id[0] = w0;
    s.unique_id[1] = w1;
    s.unique_id[2] = w2;
}

/* ---- Timers ---- */

void hal_pwm_init(hal_timer timer, uint16_t prescaler, uint16_t reload)
{
    s.prescaler[timer] = prescaler;
    s.reload[timer] = reload;
    s.running[timer] = 1;
    /* Starting a timer sets all four compare values to 0; hal_pwm_setup goes through here too, so
       duties have to be set after it. */
    memset(s.pwm[timer], 0, sizeof s.pwm[timer]);
}

void hal_pwm_setup(hal_timer timer, uint16_t prescaler, uint16_t reload, unsigned channels, unsigned flags)
{
    hal_pwm_init(timer, prescaler, reload);
    s.pwm_flags[timer] = flags;
    s.pwm_channels[timer] = channels;
}

unsigned hal_host_pwm_flags(hal_timer timer) { return s.pwm_flags[timer]; }
unsigned hal_host_pwm_channels(hal_timer timer) { return s.pwm_channels[timer]; }

void hal_pwm_set(hal_timer timer, unsigned channel, uint16_t compare)
{
    /* Channels count from 1 as on the chip; other numbers are ignored. */
    if (channel >= 1 && channel <= 4)
        s.pwm[timer][channel - 1] = compare;
}

void hal_encoder_init(hal_timer timer)
{
    s.reload[timer] = 0xFFFF;
    /* Starting in the middle leaves room to count both ways before wrapping. On the host the value
       changes through hal_timer_set_counter. */
    s.counter[timer] = 0x7FFF;
    s.running[timer] = 1;
}

uint16_t hal_timer_counter(hal_timer timer)
{
    /* TIM6 and TIM7 follow simulated time by 72 counts per millisecond: at 20 ms with reload 999
       this is 1440 % 1000 = 440. The other timers return their stored count. */
    if (timer == HAL_TIM6 || timer == HAL_TIM7)
        return (uint16_t)((s.now * 72u) % ((uint32_t)s.reload[timer] + 1u));
    return s.counter[timer];
}

void hal_timer_set_counter(hal_timer timer, uint16_t value) { s.counter[timer] = value; }

void hal_timer_start(hal_timer timer, uint16_t prescaler, uint16_t reload, int update_irq)
{
    s.prescaler[timer] = prescaler;
    s.reload[timer] = reload;
    s.running[timer] = 1;
    s.update_irq[timer] = update_irq;
    /* Drops time left from an earlier run, so the first interrupt comes after a full period. */
    s.timer_acc_ns[timer] = 0;
}

void hal_timer_stop(hal_timer timer)
{
    /* Also ends the loop in run_timer when a handler stops its own timer; hal_timer_start is
       needed to get interrupts again. */
    s.running[timer] = 0;
    s.update_irq[timer] = 0;
}

int hal_timer_take_update(hal_timer timer)
{
    int set = s.update_flag[timer];
    s.update_flag[timer] = 0;
    return set;
}

/* Twice this is the 72 MHz timer clock that run_timer calculates with. */
uint32_t hal_pclk1_hz(void) { return 36000000u; }
uint16_t hal_host_pwm(hal_timer timer, unsigned channel) { return channel >= 1 && channel <= 4 ? s.pwm[timer][channel - 1] : 0; }
uint16_t hal_host_timer_reload(hal_timer timer) { return s.reload[timer]; }
uint16_t hal_host_timer_prescaler(hal_timer timer) { return s.prescaler[timer]; }
int hal_host_timer_running(hal_timer timer) { return s.running[timer]; }

/* ---- Analog ---- */

void hal_adc1_scan_start(const uint8_t *channels, unsigned count, volatile uint16_t *buffer)
{
    /* The pointer is kept, not the contents, so the buffer must stay valid. The host puts no
       samples in it; a test writes them through hal_host_adc1_buffer. */
    s.adc1_buffer = buffer;
    s.adc1_count = count < 16 ? count : 16;
    memcpy(s.adc1_channels, channels, s.adc1_count);
}

volatile uint16_t *hal_host_adc1_buffer(void) { return s.adc1_buffer; }

size_t hal_host_adc1_channels(const uint8_t **channels)
{
    if (channels)
        *channels = s.adc1_channels;
    return s.adc1_count;
}

void hal_adc2_setup(uint8_t channel) { s.adc2_channel = channel; }
void hal_adc2_start(void) {}
uint16_t hal_adc2_read(void) { return s.adc2_value; }
void hal_host_set_adc2(uint16_t value) { s.adc2_value = value; }
uint8_t hal_host_adc2_channel(void) { return s.adc2_channel; }

/* ---- Sound ---- */

void hal_dac_init(int eight_bit)
{
    s.dac_on = 1;
    /* This width decides how hal_dac_dma_start reads the sample memory, so it has to be set first. */
    s.dac_eight_bit = eight_bit;
}

void hal_dac_dma_start(const void *samples, uint16_t count, int irq)
{
    (void)irq;
    if (s.dma_count < DMA_LOG) {
        hal_host_dma_run *r = &s.dma_log[s.dma_count++];
        memset(r, 0, sizeof *r);
        r->count = count;
        r->eight_bit = s.dac_eight_bit;
        /* The log keeps the first 256 samples of a run, while count holds its full length. */
        unsigned keep = count < 256 ? count : 256;
        for (unsigned i = 0; i < keep; ++i)
            r->samples[i] = s.dac_eight_bit ? ((const uint8_t *)samples)[i] : ((const uint16_t *)samples)[i];
    }
    /* The transfer counts as finished at once, also when the log is full, so code polling
       hal_dac_dma_done does not hang. */
    s.dma_pending = 1;
}

int hal_dac_dma_done(void) { return s.dma_pending; }
void hal_dac_dma_clear(void) { s.dma_pending = 0; }
void hal_dac_dma_irq_off(void) {}
int hal_dma2_ch4_done(void) { return s.ch4_done; }
void hal_dma2_ch4_clear(void) { s.ch4_done = 0; }

size_t hal_host_dma_count(void) { return s.dma_count; }
const hal_host_dma_run *hal_host_dma_get(size_t index) { return index < s.dma_count ? &s.dma_log[index] : 0; }
void hal_host_dma_clear(void) { s.dma_count = 0; }
int hal_host_dac_on(void) { return s.dac_on; }

/* ---- LCD ---- */

void hal_lcd_bus_init(void) {}

void hal_lcd_command(uint8_t value)
{
    if (s.lcd_log_count < LCD_LOG)
        s.lcd_log[s.lcd_log_count++] = value;
    /* Commands 0xB0 to 0xBF choose the page; 0x10 to 0x1F and 0x00 to 0x0F set the high and low
       half of the column. The sequence 0xB2, 0x11, 0x05 leads to page 2, column 0x15 = 21. */
    if ((value & 0xF0) == 0xB0)
        s.lcd_page = value & 0x0F;
    else if ((value & 0xF0) == 0x10)
        s.lcd_column = (s.lcd_column & 0x0F) | ((value & 0x0Fu) << 4);
    else if ((value & 0xF0) == 0x00)
        s.lcd_column = (s.lcd_column & 0xF0) | (value & 0x0Fu);
}

void hal_lcd_data(uint8_t value)
{
    /* Bytes outside the 8 by 132 memory are dropped. The column moves on after each byte and stops
       at 132 without going to the next page, so each page needs its own position commands. */
    if (s.lcd_page < 8 && s.lcd_column < 132)
        s.lcd_mem[s.lcd_page][s.lcd_column] = value;
    if (s.lcd_column < 132)
        ++s.lcd_column;
}

uint8_t hal_host_lcd_column(unsigned page, unsigned column)
{
    return page < 8 && column < 132 ? s.lcd_mem[page][column] : 0;
}

size_t hal_host_lcd_commands(const uint8_t **commands)
{
    if (commands)
        *commands = s.lcd_log;
    return s.lcd_log_count;
}

/* Forgets the logged commands; the picture and the write position stay. */
void hal_host_lcd_clear_log(void) { s.lcd_log_count = 0; }

/* ---- USB ---- */

void hal_usb_clock(int on) { s.usb_clock = on; }
void hal_usb_write_cntr(uint16_t value) { s.usb_cntr = value; }
void hal_usb_write_istr(uint16_t value) { (void)value; }
int hal_host_usb_clock(void) { return s.usb_clock; }
uint16_t hal_host_usb_cntr(void) { return s.usb_cntr; }
