/* Board bring-up and software I2C of the Volturn controller. */
#include "firmware/volturn/bsp.h"

#include "firmware/colink/co_cpu.h"
#include "firmware/volturn/control.h"
#include "firmware/volturn/lcd.h"
#include "firmware/volturn/spi_flash.h"
#include "firmware/volturn/usb_desc.h"
#include "firmware/volturn/volturn_main.h"

/* Clock-enable masks of the ports, and the markers of the co-processor buses 1 to 6. */
#define CLK_A 0x04u
#define CLK_B 0x08u
#define CLK_C 0x10u
#define CLK_D 0x20u
#define CLK_E 0x40u
/* The position gives the channel: index i stands for co-processor bus i + 1. The enum below
   repeats the values because the table's initialisers need constants, so both lists must change
   together. */
static const uint32_t s_coprocessor_markers[6] = {0x1101u, 0x1107u, 0x1108u, 0x1109u, 0x1110u, 0x1111u};
/* The marker takes the place of both clock masks, and the zero ports and pins are never driven.
   The real masks run from 0x04 to 0x40, so none of them can be mistaken for a marker. */
#define CO_BUS(n) {0, s_marker_##n, 0, 0, s_marker_##n, 0}
enum { s_marker_1 = 0x1101u, s_marker_2 = 0x1107u, s_marker_3 = 0x1108u,
       s_marker_4 = 0x1109u, s_marker_5 = 0x1110u, s_marker_6 = 0x1111u };

/* The row number is the entry that the I2C calls take, so the order must stay in step with
   c_chI2cChannel. Entries 5, 6, 7 and 9 are local pins; the others belong to the co-processor. */
const i2c_resource_t tI2cResource[I2C_CHANNEL_COUNT] = {
    CO_BUS(5),
    CO_BUS(6),
    CO_BUS(2),
    CO_BUS(3),
    CO_BUS(4),
    {HAL_PORT_E, CLK_E, 15, HAL_PORT_E, CLK_E, 14},
    {HAL_PORT_D, CLK_D, 9, HAL_PORT_D, CLK_D, 8},
    {HAL_PORT_D, CLK_D, 12, HAL_PORT_D, CLK_D, 13},
    CO_BUS(1),
    {HAL_PORT_E, CLK_E, 11, HAL_PORT_E, CLK_E, 12},
};

/* Indexed by module port minus 2. Port 2 gives entry 8, which is co-processor bus 1; port 4 gives
   entry 5, a local bus on port E. */
const uint8_t c_chI2cChannel[10] = {8, 9, 5, 6, 7, 2, 3, 4, 0, 1};

/* Looks up the entry's data clock field among the markers. Entry 0 holds 0x1110, found at index 4,
   so the result is 5; entry 5 holds 0x40, matches nothing and gives 0. */
uint8_t i2c_coprocessor_channel(uint8_t entry)
{
    /* An entry out of range also gives 0, the same answer as a local bus, so callers must check
       the range themselves. */
    if (entry >= I2C_CHANNEL_COUNT)
        return 0;
    for (uint8_t i = 0; i < 6; ++i)
        if (tI2cResource[entry].sda_clock == s_coprocessor_markers[i])
            return (uint8_t)(i + 1);
    return 0;
}

/* ---- Software I2C on a local channel ---- */

#define I2C_DELAY() hal_delay_loops(40)

static hal_pin sda_of(uint8_t entry) { return HAL_PIN(tI2cResource[entry].sda_port, tI2cResource[entry].sda_pin); }
static hal_pin scl_of(uint8_t entry) { return HAL_PIN(tI2cResource[entry].scl_port, tI2cResource[entry].scl_pin); }

/* Every level change is followed by the same pause, which sets the pace of the software bus. */
static void line(hal_pin pin, int level)
{
    hal_pin_write(pin, level);
    I2C_DELAY();
}

/* Open drain: writing 1 only releases the line, so a device may still hold it low. */
static void sda_output(hal_pin sda) { hal_pin_config(sda, HAL_PIN_OUT_OD, HAL_SPEED_2MHZ); }
static void sda_input(hal_pin sda) { hal_pin_config(sda, HAL_PIN_IN_FLOATING, HAL_SPEED_2MHZ); }

/* A start is the data line falling while the clock is high. The clock goes low first so that
   raising the data line cannot look like a stop; this lets software_read use the same steps for a
   repeated start. */
static void i2c_start(hal_pin sda, hal_pin scl)
{
    line(scl, 0);
    line(sda, 1);
    line(scl, 1);
    line(sda, 0);
    line(scl, 0);
}

/* A stop is the data line rising while the clock is high, so the data line is first brought low
   under a low clock. */
static void i2c_stop(hal_pin sda, hal_pin scl)
{
    line(scl, 0);
    line(sda, 0);
    line(scl, 1);
    line(sda, 1);
}

/* Sends the highest bit first and changes the data line only while the clock is low. It ends with
   the clock low, as i2c_ack expects. */
static void i2c_send_byte(hal_pin sda, hal_pin scl, uint8_t byte)
{
    for (int bit = 7; bit >= 0; --bit) {
        line(sda, (byte >> bit) & 1);
        line(scl, 1);
        line(scl, 0);
    }
}

/* 1 when the device pulled the data line low. */
static int i2c_ack(hal_pin sda, hal_pin scl)
{
    /* The data line must be released before the ninth clock pulse, or the device could not answer
       on it. */
    sda_input(sda);
    I2C_DELAY();
    line(scl, 1);
    int acked = !hal_pin_read(sda);
    line(scl, 0);
    sda_output(sda);
    return acked;
}

/* Samples each bit while the clock is high, highest bit first, then answers the device in a ninth
   pulse: low asks for another byte, high after the last byte tells it to let go of the line. */
static uint8_t i2c_receive_byte(hal_pin sda, hal_pin scl, int last)
{
    uint8_t byte = 0;
    sda_input(sda);
    for (int bit = 0; bit < 8; ++bit) {
        line(scl, 1);
        byte = (uint8_t)((byte << 1) | (hal_pin_read(sda) & 1));
        line(scl, 0);
    }
    sda_output(sda);
    line(sda, last ? 1 : 0);
    line(scl, 1);
    line(scl, 0);
    return byte;
}

/* A missing acknowledge ends the transfer here with a stop, so callers only return 0 and must not
   send a second one. */
static int i2c_send_checked(hal_pin sda, hal_pin scl, uint8_t byte)
{
    i2c_send_byte(sda, scl, byte);
    if (i2c_ack(sda, scl))
        return 1;
    i2c_stop(sda, scl);
    return 0;
}

/* On success the bus is left open without a stop, so that the caller can go on with data or a
   repeated start. The 7-bit address moves up one place: 0x51 is sent as 0xA2 for writing. */
static int i2c_address_register(hal_pin sda, hal_pin scl, uint8_t address, uint8_t reg16, uint16_t reg)
{
    i2c_start(sda, scl);
    if (!i2c_send_checked(sda, scl, (uint8_t)(address << 1)))
        return 0;
    if (reg16 && !i2c_send_checked(sda, scl, (uint8_t)(reg >> 8)))
        return 0;
    return i2c_send_checked(sda, scl, (uint8_t)reg);
}

static uint8_t software_write(uint8_t entry, uint8_t address, uint8_t reg16, uint16_t reg, uint16_t length,
                              const uint8_t *data)
{
    hal_pin sda = sda_of(entry), scl = scl_of(entry);
    if (!i2c_address_register(sda, scl, address, reg16, reg))
        return 0;
    for (uint16_t i = 0; i < length; ++i)
        if (!i2c_send_checked(sda, scl, data[i]))
            return 0;
    i2c_stop(sda, scl);
    return 1;
}

static uint8_t software_read(uint8_t entry, uint8_t address, uint8_t reg16, uint16_t reg, uint16_t length,
                             uint8_t *buffer)
{
    hal_pin sda = sda_of(entry), scl = scl_of(entry);
    if (!i2c_address_register(sda, scl, address, reg16, reg))
        return 0;
    /* Starting again without a stop keeps the register just selected while the direction changes
       to reading. Address 0x51 now goes out as 0xA3. */
    i2c_start(sda, scl);
    if (!i2c_send_checked(sda, scl, (uint8_t)((address << 1) | 1)))
        return 0;
    /* With a length of 3, the byte at i = 2 is the one refused, which ends the device's sending
       before the stop. */
    for (uint16_t i = 0; i < length; ++i)
        buffer[i] = i2c_receive_byte(sda, scl, i + 1 == length);
    i2c_stop(sda, scl);
    return 1;
}

/* ---- The co-processor's buses ---- */

static uint8_t coprocessor_write(uint8_t channel, uint8_t address, uint8_t reg16, uint16_t reg, uint16_t length,
                                 const uint8_t *data)
{
    /* The number received here is the co-processor channel from 1 to 6, already translated by
       bus_of, not a table entry. */
    return (uint8_t)co_app_i2c_write(channel, address, reg16, reg, length, data);
}

static uint8_t coprocessor_read(uint8_t channel, uint8_t address, uint8_t reg16, uint16_t reg, uint16_t length,
                                uint8_t *buffer)
{
    return (uint8_t)co_app_i2c_read(channel, address, reg16, reg, length, buffer);
}

/* ---- Bus operations, one row per kind of bus ---- */

/* The transfers of one kind of bus; `bus` is the entry of a local bus or the co-processor's
 * channel. */
typedef struct {
    /* Both kinds of bus share these signatures and return 0 for failure, so i2c_write and i2c_read
       need not know which one they use. */
    uint8_t (*write)(uint8_t bus, uint8_t address, uint8_t reg16, uint16_t reg, uint16_t length,
                     const uint8_t *data);
    uint8_t (*read)(uint8_t bus, uint8_t address, uint8_t reg16, uint16_t reg, uint16_t length,
                    uint8_t *buffer);
} i2c_bus_ops_t;

/* These values index s_i2c_buses. */
enum { I2C_BUS_SOFTWARE, I2C_BUS_COPROCESSOR };
static const i2c_bus_ops_t s_i2c_buses[] = {
    [I2C_BUS_SOFTWARE] = {software_write, software_read},
    [I2C_BUS_COPROCESSOR] = {coprocessor_write, coprocessor_read},
};

/* The operations of an entry's bus, and in *bus the number they take. */
static const i2c_bus_ops_t *bus_of(uint8_t entry, uint8_t *bus)
{
    /* The number means different things to the two rows: entry 0 becomes bus 5 of the
       co-processor, while entry 5 stays 5 but goes to the software functions. The operations and
       the number must therefore be used as a pair. */
    uint8_t channel = i2c_coprocessor_channel(entry);
    *bus = channel ? channel : entry;
    return &s_i2c_buses[channel ? I2C_BUS_COPROCESSOR : I2C_BUS_SOFTWARE];
}

uint8_t i2c_write(uint8_t entry, uint8_t address, uint8_t reg16, uint16_t reg, uint16_t length,
                  const uint8_t *data)
{
    /* The range check has to come before bus_of, which would take a bad entry for a local bus and
       lead to a read past the table. */
    if (entry >= I2C_CHANNEL_COUNT || length == 0 || !data)
        return 0;
#ifdef VOLTURN_BASIC
    /* Only this build pauses before a write; reads go out at once in both builds. */
    wait(0.008f);
#endif
    uint8_t bus;
    const i2c_bus_ops_t *ops = bus_of(entry, &bus);
    return ops->write(bus, address, reg16, reg, length, data);
}

uint8_t i2c_read(uint8_t entry, uint8_t address, uint8_t reg16, uint16_t reg, uint16_t length,
                 uint8_t *buffer)
{
    if (entry >= I2C_CHANNEL_COUNT || length == 0 || !buffer)
        return 0;
    uint8_t bus;
    const i2c_bus_ops_t *ops = bus_of(entry, &bus);
    return ops->read(bus, address, reg16, reg, length, buffer);
}

/* The pins come from the table passed in, but which entries to skip is decided from tI2cResource,
   so both must have the co-processor buses in the same rows. */
void i2c_inteface_init(const i2c_resource_t *table)
{
    for (uint8_t i = 0; i < I2C_CHANNEL_COUNT; ++i) {
        if (i2c_coprocessor_channel(i))
            continue;
        hal_pin sda = HAL_PIN(table[i].sda_port, table[i].sda_pin);
        hal_pin scl = HAL_PIN(table[i].scl_port, table[i].scl_pin);
        hal_pin_config(sda, HAL_PIN_OUT_OD, HAL_SPEED_2MHZ);
        hal_pin_config(scl, HAL_PIN_OUT_PP, HAL_SPEED_2MHZ);
        /* The data line rises while the clock is low, then the clock follows, which leaves the bus
           idle with both lines high. */
        hal_pin_write(scl, 0);
        hal_pin_write(sda, 1);
        hal_pin_write(scl, 1);
    }
}

/* ---- Serial links, speaker, recorder ---- */

void bt_interface_init(void)
{
    hal_uart_init(HAL_USART2, 115200, 1);
    hal_irq_config(HAL_IRQ_USART2, 3, 3, 1);
}

void uart5_init(void)
{
    hal_uart_init(HAL_UART5, 115200, 1);
    hal_irq_config(HAL_IRQ_UART5, 3, 3, 1);
}

void rs485_init(void)
{
    hal_pin_config(BSP_RS485_DIR, HAL_PIN_OUT_PP, HAL_SPEED_50MHZ);
    /* The direction pin gets its level before the UART is started. */
    hal_pin_write(BSP_RS485_DIR, 0);
    hal_uart_init(HAL_UART4, 500000, 0);
}

void audio_interface_init(void)
{
    hal_pin_config(BSP_SPEAKER, HAL_PIN_OUT_PP, HAL_SPEED_2MHZ);
    hal_pin_write(BSP_SPEAKER, 0);
}

/* ADC channels of the microphone on sensor ports 1 to 6; ports 7 to 12 use channel 9. */
static const uint8_t s_mic_channel[6] = {12, 13, 11, 15, 8, 9};

void voice_record_interface_init(uint8_t port)
{
    /* Port 3 gives channel 11. A port outside 1 to 6, 0 included, falls back to channel 9 and
       never reaches the array. */
    uint8_t channel = port >= 1 && port <= 6 ? s_mic_channel[port - 1] : 9;
    hal_adc2_setup(channel);
}

void voice_recoder_timer_init(void)
{
    hal_irq_config(HAL_IRQ_TIM7, 0, 1, 1);
    /* The timer counts from 0, hence the minus 1: a 36 MHz clock gives 36000000 / 8000 - 1 = 4499.
       The result must fit in 16 bits. */
    hal_timer_start(HAL_TIM7, 1, (uint16_t)(hal_pclk1_hz() / 8000u - 1u), 1);
}

void voice_recoder_timer_deinit(void)
{
    hal_timer_stop(HAL_TIM7);
    hal_irq_config(HAL_IRQ_TIM7, 0, 1, 0);
}

void voice_echo_interface_init(void)
{
    hal_dac_init(0);
    hal_irq_config(HAL_IRQ_DMA2_CH3, 1, 0, 0);
    /* Uses the recorder's timer with the same reload value, so recording and playback cannot run
       at the same time. */
    hal_timer_start(HAL_TIM7, 1, (uint16_t)(hal_pclk1_hz() / 8000u - 1u), 0);
}

void voice_dac_dma_init(const void *buffer, uint16_t samples) { hal_dac_dma_start(buffer, samples, 1); }

/* ---- Bring-up ---- */

static void power_and_keys_init(void)
{
    hal_pin_config(BSP_POWER_HOLD, HAL_PIN_OUT_PP, HAL_SPEED_2MHZ);
    hal_pin_write(BSP_POWER_HOLD, 1);
    hal_pin_config(BSP_KEY_ENTER, HAL_PIN_IN_PULLDOWN, HAL_SPEED_2MHZ);
    hal_pin_config(BSP_KEY_2, HAL_PIN_IN_PULLDOWN, HAL_SPEED_2MHZ);
    hal_pin_config(BSP_KEY_ESC, HAL_PIN_IN_PULLDOWN, HAL_SPEED_2MHZ);
    hal_pin_config(BSP_KEY_3, HAL_PIN_IN_PULLDOWN, HAL_SPEED_2MHZ);
    hal_pin_config(BSP_USB_SENSE, HAL_PIN_IN_PULLDOWN, HAL_SPEED_2MHZ);
}

static void lcd_init(void)
{
    hal_lcd_bus_init();
    hal_pin_config(BSP_LCD_BACKLIGHT, HAL_PIN_OUT_PP, HAL_SPEED_2MHZ);
    hal_pin_write(BSP_LCD_BACKLIGHT, 1);
    lcd12864_init();
}

/* The order matters: priority grouping comes first because it decides how the priority pairs given
   to later interrupts are split. */
void bsp_init(void)
{
    hal_irq_priority_group();
    power_and_keys_init();
    lcd_init();
    sFLASH_Init();
#ifdef VOLTURN_BASIC
    hal_usb_clock(0);
#else
    Set_USBClock();
    USB_Interrupts_Config();
    CustomHID_init();
#endif
    adc_init();
    motor_pwm_init();
    encoder_init();
    init_control_tab();
    motor_control_timer_init();
    digital_output_init();
    rs485_init();
    i2c_inteface_init(tI2cResource);
    bt_interface_init();
    uart5_init();
    audio_interface_init();
    co_cpu_bus_init();
    co_cpu_mem_init();
    protocol_init();
    co_cpu_app_init();
}
