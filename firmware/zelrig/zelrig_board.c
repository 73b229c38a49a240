/* Program skeleton under the zelrig runtime: reduced bring-up, the 1 ms tick that drives
 * the runtime's dispatcher, the tasks, and the I2C channels and modules the runtime's
 * protocol layer calls. */
#include "firmware/zelrig/zelrig_board.h"

#include "firmware/platform/hal.h"
#include "firmware/rtos/kv_rtos.h"
#include "firmware/volturn/eye.h"
#include "firmware/zelrig/korvan_bsp.h"
#include "firmware/zelrig/korvan_zelrig.h"

/* The counter passes through 71999 down to 0, so one period is 72000 clocks, which makes 1 ms at
   72 MHz. */
#define ZEL_SYSTICK_RELOAD 71999u
#define ZEL_SYSTICK_PRIORITY 0xF0u
/* Counted in stack words, not bytes: with 4-byte words each task gets 1024 bytes. */
#define ZEL_TASK_STACK_WORDS 256
#define ZEL_USER_TASKS 15

korvan_sys_info_t korvanSysInfo;
korvan_sys_mgr_t korvanSysMgr;

/* ---- I2C channels: entry n serves module port n + 1 ---- */

static const struct {
    hal_pin sda, scl;
    uint8_t claim; /* bus bit of its clock line */
} s_i2c[ZEL_I2C_CHANNELS] = {
    {HAL_PA(11), HAL_PA(12), 1},
    {HAL_PB(12), HAL_PA(8), 2},
    {HAL_PB(14), HAL_PC(9), 4},
    {HAL_PB(15), HAL_PB(13), 8},
};
/* Module ports 2 to 11 of the board library's eye and module code, as entries. */
const uint8_t c_chI2cChannel[10] = {1, 2, 3, 0, 0, 0, 0, 0, 0, 0};
/* One bit per claimed channel, using the claim values of s_i2c; changed only with interrupts
   disabled. */
static volatile uint8_t s_i2c_busy;

/* Tries to claim a channel and returns at once, 1 when claimed and 0 when it is already taken.
   Test and set happen with interrupts off, so two tasks cannot both find the bit clear. The entry
   must be below ZEL_I2C_CHANNELS, as it is not checked here. */
int setIicMutex(uint8_t entry)
{
    uint8_t bit = s_i2c[entry].claim;
    int claimed = 0;
    hal_irq_disable();
    if (!(s_i2c_busy & bit)) {
        s_i2c_busy |= bit;
        claimed = 1;
    }
    hal_irq_enable();
    return claimed;
}

void clrIicMutex(uint8_t entry)
{
    /* The byte is shared by the four channels: an interrupted read-modify-write could bring back
       or drop another channel's claim. */
    hal_irq_disable();
    s_i2c_busy &= (uint8_t)~s_i2c[entry].claim;
    hal_irq_enable();
}

#define I2C_DELAY() hal_delay_loops(40)

/* The delay after each level change sets the bus speed and gives the line time to settle. */
static void line(hal_pin pin, int level)
{
    hal_pin_write(pin, level);
    I2C_DELAY();
}

/* A start is SDA falling while SCL is high. SDA is raised before SCL, so the same sequence also
   works as a repeated start in the middle of a transfer, without making a stop first. It ends with
   SCL low, ready for the first data bit. */
static void i2c_start(hal_pin sda, hal_pin scl)
{
    line(sda, 1);
    line(scl, 1);
    line(sda, 0);
    line(scl, 0);
}

static void i2c_stop(hal_pin sda, hal_pin scl)
{
    /* SCL goes low first so that SDA can drop without being taken for a start; the stop itself is
       SDA rising under a high clock. Both lines end high, the idle state. */
    line(scl, 0);
    line(sda, 0);
    line(scl, 1);
    line(sda, 1);
}

/* Highest bit first. SDA changes only while SCL is low, because a change under a high clock would
   mean start or stop. */
static void i2c_send_byte(hal_pin sda, hal_pin scl, uint8_t byte)
{
    for (int i = 7; i >= 0; --i) {
        line(sda, (byte >> i) & 1);
        line(scl, 1);
        line(scl, 0);
    }
}

/* Acknowledge clock with doubled delays; no leading delay before it. */
static int i2c_ack(hal_pin sda, hal_pin scl)
{
    /* Writing 1 to the open-drain pin releases SDA, so the addressed device can pull it low; a low
       level during the clock is the acknowledge, returned as 1. */
    hal_pin_write(sda, 1);
    hal_pin_write(scl, 1);
    I2C_DELAY();
    I2C_DELAY();
    int acked = !hal_pin_read(sda);
    hal_pin_write(scl, 0);
    I2C_DELAY();
    I2C_DELAY();
    return acked;
}

static uint8_t i2c_receive_byte(hal_pin sda, hal_pin scl, int last)
{
    uint8_t byte = 0;
    hal_pin_write(sda, 1);
    for (int i = 0; i < 8; ++i) {
        line(scl, 1);
        byte = (uint8_t)((byte << 1) | (hal_pin_read(sda) & 1));
        line(scl, 0);
    }
    /* Ninth clock: SDA low asks for another byte, SDA high after the last one tells the device to
       let go of the line so that the stop can be made. */
    line(sda, last ? 1 : 0);
    line(scl, 1);
    line(scl, 0);
    hal_pin_write(sda, 1);
    return byte;
}

/* Sends a byte and, without an acknowledge, ends the transfer with a stop. Callers therefore just
   return 0 on failure and must not send a second stop. */
static int send_checked(hal_pin sda, hal_pin scl, uint8_t byte)
{
    i2c_send_byte(sda, scl, byte);
    if (i2c_ack(sda, scl))
        return 1;
    i2c_stop(sda, scl);
    return 0;
}

/* Opens a transfer and selects the register, leaving the bus open on success. The 7-bit address
   moves up one place with the write bit 0: 0x55 goes out as 0xAA. With reg16 set the high register
   byte goes first. */
static int address_register(hal_pin sda, hal_pin scl, uint8_t address, uint8_t reg16, uint16_t reg)
{
    i2c_start(sda, scl);
    if (!send_checked(sda, scl, (uint8_t)(address << 1)))
        return 0;
    if (reg16 && !send_checked(sda, scl, (uint8_t)(reg >> 8)))
        return 0;
    return send_checked(sda, scl, (uint8_t)reg);
}

/* Runs under a claim held by i2c_write. Bytes acknowledged before a failure have already reached
   the device. */
static int write_claimed(uint8_t entry, uint8_t address, uint8_t reg16, uint16_t reg, uint16_t length,
                         const uint8_t *data)
{
    hal_pin sda = s_i2c[entry].sda, scl = s_i2c[entry].scl;
    if (!address_register(sda, scl, address, reg16, reg))
        return 0;
    for (uint16_t i = 0; i < length; ++i)
        if (!send_checked(sda, scl, data[i]))
            return 0;
    i2c_stop(sda, scl);
    return 1;
}

static int read_claimed(uint8_t entry, uint8_t address, uint8_t reg16, uint16_t reg, uint16_t length,
                        uint8_t *buffer)
{
    hal_pin sda = s_i2c[entry].sda, scl = s_i2c[entry].scl;
    if (!address_register(sda, scl, address, reg16, reg))
        return 0;
    /* A repeated start turns the transfer round without a stop, keeping the register just
       selected. The address now carries the read bit: 0x55 goes out as 0xAB. */
    i2c_start(sda, scl);
    if (!send_checked(sda, scl, (uint8_t)((address << 1) | 1)))
        return 0;
    for (uint16_t i = 0; i < length; ++i)
        buffer[i] = i2c_receive_byte(sda, scl, i + 1 == length);
    i2c_stop(sda, scl);
    return 1;
}

uint8_t i2c_write(uint8_t entry, uint8_t address, uint8_t reg16, uint16_t reg, uint16_t length,
                  const uint8_t *data)
{
    /* The claim comes last in the chain: the entry is checked before it indexes the table, and a
       rejected argument never leaves a claim behind. The result 0 covers bad arguments, a busy
       channel and a missing acknowledge alike. */
    if (entry >= ZEL_I2C_CHANNELS || length == 0 || !data || !setIicMutex(entry))
        return 0;
    int done = write_claimed(entry, address, reg16, reg, length, data);
    clrIicMutex(entry);
    return (uint8_t)done;
}

uint8_t i2c_read(uint8_t entry, uint8_t address, uint8_t reg16, uint16_t reg, uint16_t length,
                 uint8_t *buffer)
{
    /* Same order as in i2c_write. The buffer must hold length bytes, and it is not written unless
       the device acknowledges both address bytes and the register. */
    if (entry >= ZEL_I2C_CHANNELS || length == 0 || !buffer || !setIicMutex(entry))
        return 0;
    int done = read_claimed(entry, address, reg16, reg, length, buffer);
    clrIicMutex(entry);
    return (uint8_t)done;
}

void i2c_inteface_init(void)
{
    for (int i = 0; i < ZEL_I2C_CHANNELS; ++i) {
        hal_pin_config(s_i2c[i].sda, HAL_PIN_OUT_OD, HAL_SPEED_10MHZ);
        hal_pin_config(s_i2c[i].scl, HAL_PIN_OUT_OD, HAL_SPEED_10MHZ);
        /* SCL is released before SDA, so if SDA was low its rise under a high clock counts as a
           stop and leaves the devices idle. */
        hal_pin_write(s_i2c[i].scl, 1);
        hal_pin_write(s_i2c[i].sda, 1);
    }
}

/* ---- I2C modules (addresses and registers of the modules) ---- */

#define ULTRASONIC_ADDRESS 0x55
#define RGB_LIGHT_ADDRESS 0x30
#define DIGIT_ADDRESS 0x52
#define MATRIX_ADDRESS 0x51
#define IMU_ADDRESS 0x56
#define TEMP_HUMIDITY_ADDRESS 0x40
#define ARM_ADDRESS 0x53
#define IRR_ADDRESS 0x57

/* Ports 1 to 4 become entries 0 to 3; any other port gives -1, which the module operations take as
   nothing to do. */
static int entry_of(int port) { return port >= 1 && port <= ZEL_I2C_CHANNELS ? port - 1 : -1; }

/* Two bytes, low one first: 0x2C, 0x01 gives 300. A bad port or failed read also gives 0, so
   callers cannot tell it from a measured 0. */
static int read_word(int port, uint8_t address, uint8_t reg)
{
    uint8_t reply[2] = {0, 0};
    int entry = entry_of(port);
    if (entry < 0 || !i2c_read((uint8_t)entry, address, 0, reg, 2, reply))
        return 0;
    return reply[0] | (reply[1] << 8);
}

uint16_t get_ultra_distance(int port) { return (uint16_t)read_word(port, ULTRASONIC_ADDRESS, 0); }
int get_temperature(int port) { return read_word(port, TEMP_HUMIDITY_ADDRESS, 0); }
int get_humidity(int port) { return read_word(port, TEMP_HUMIDITY_ADDRESS, 2); }
int get_arm_joint(int port, int channel) { return read_word(port, ARM_ADDRESS, (uint8_t)channel); }
int get_irr_recv(int port) { return read_word(port, IRR_ADDRESS, 0); }

void Set_Rgb_Color(int port, uint8_t red, uint8_t green, uint8_t blue)
{
    const uint8_t data[5] = {8, 1, red, green, blue};
    int entry = entry_of(port);
    if (entry >= 0)
        i2c_write((uint8_t)entry, RGB_LIGHT_ADDRESS, 0, 0, sizeof data, data);
}

void Set_Normal_Display(int port, uint16_t value)
{
    /* The value follows the two leading bytes low byte first: 1234 is 0x04D2 and goes out as 0xD2,
       0x04. */
    const uint8_t data[4] = {7, 2, (uint8_t)value, (uint8_t)(value >> 8)};
    int entry = entry_of(port);
    if (entry >= 0)
        i2c_write((uint8_t)entry, DIGIT_ADDRESS, 0, 0, sizeof data, data);
}

/* Reads exactly 8 bytes from rows, and does nothing when rows is null or the port is out of range. */
void Set_Matrix_Screen(const uint8_t *rows, int port)
{
    int entry = entry_of(port);
    if (entry >= 0 && rows)
        i2c_write((uint8_t)entry, MATRIX_ADDRESS, 0, 2, 8, rows);
}

/* The buffer must have room for 14 bytes. Returns 1 on success and 0 otherwise. */
int get_gSensor_all(int port, uint8_t *buffer)
{
    int entry = entry_of(port);
    return entry >= 0 && buffer && i2c_read((uint8_t)entry, IMU_ADDRESS, 0, 0, 14, buffer);
}

/* ---- Console: the C library's standard output goes out on the PC link ---- */

#ifndef KV_HOST
int _write(int file, const char *data, int length)
{
    (void)file;
    z_hw_uart1_send((const uint8_t *)data, (uint16_t)(length > 0 ? length : 0));
    return length;
}
#endif

/* ---- Start-up, tick, tasks ---- */

void wait(float seconds)
{
    /* One tick is 1 ms, so 0.25 seconds gives 250 ticks. The fraction is cut off, and a zero or
       negative time becomes 0 ticks rather than a huge unsigned number. */
    float ticks = seconds * 1000.0f;
    vTaskDelay(ticks > 0.0f ? (TickType_t)ticks : 0u);
}

void bsp_init(void)
{
    z_hw_pwr_init();
    hal_systick_config(ZEL_SYSTICK_RELOAD, ZEL_SYSTICK_PRIORITY);
    z_hw_adc_init();
    i2c_inteface_init();
    zelrig_bsp_init();
}

void SysTick_Handler(void)
{
    zel_tick_hdl();
    zelrig_hal();
    /* The tick already runs before the scheduler does. The runtime needs it from then on, but the
       kernel's own tick handler may only be entered once the scheduler has started. */
    if (xTaskGetSchedulerState() != taskSCHEDULER_NOT_STARTED)
        xPortSysTickHandler();
}

void user_main(void);
/* Task functions of the program (user_task1 to user_task15): every one it defines runs. */
#define USER_TASK(n) void user_task##n(void) __attribute__((weak));
/* A weak function that the program does not define has address 0, so its table entry is null and
   zelrig_main skips it. */
USER_TASK(1) USER_TASK(2) USER_TASK(3) USER_TASK(4) USER_TASK(5) USER_TASK(6) USER_TASK(7) USER_TASK(8)
USER_TASK(9) USER_TASK(10) USER_TASK(11) USER_TASK(12) USER_TASK(13) USER_TASK(14) USER_TASK(15)
static void (*const s_user_tasks[ZEL_USER_TASKS])(void) = {
    user_task1, user_task2, user_task3, user_task4,  user_task5,  user_task6,  user_task7, user_task8,
    user_task9, user_task10, user_task11, user_task12, user_task13, user_task14, user_task15};

/* The parameter carries the function to run. An RTOS task must not return, so when the body ends
   the task stays alive and sleeps in steps of 10 ticks. */
static void run_task(void *parameter)
{
    void (*body)(void) = (void (*)(void))(uintptr_t)parameter;
    body();
    for (;;) {
        vTaskDelay(10);
#ifdef KV_HOST
        /* The host build leaves after one pass, so that the task function can be called like an
           ordinary one. */
        return;
#endif
    }
}

static void servo_task(void *parameter)
{
    (void)parameter;
    for (;;) {
        vTaskDelay(10);
#ifdef KV_HOST
        return;
#endif
    }
}

/* Runs at priority 2, the same as user_main and the user tasks, and the loop adds no delay of its
   own. */
static void screen_task(void *parameter)
{
    (void)parameter;
    for (;;) {
        ScreenDisplay_API();
#ifdef KV_HOST
        return;
#endif
    }
}

/* Tasks created: servo, screen, user_main and each defined user task. */
int zelrig_tasks_created;

int zelrig_main(void)
{
    bsp_init();
    hal_irq_enable_all();
    /* Wanted starts at 3 for servo, screen and user_main and grows with each defined user task:
       two of them make 5. Each creation that succeeds adds 1 to created. */
    int created = 0, wanted = 3;
    created += xTaskCreate(servo_task, "servo_task", ZEL_TASK_STACK_WORDS, 0, 3, 0) == pdPASS;
    created += xTaskCreate(screen_task, "Screen_task", ZEL_TASK_STACK_WORDS, 0, 2, 0) == pdPASS;
    created += xTaskCreate(run_task, "user_main", ZEL_TASK_STACK_WORDS, (void *)(uintptr_t)user_main, 2, 0) == pdPASS;
    for (int i = 0; i < ZEL_USER_TASKS; ++i) {
        if (!s_user_tasks[i])
            continue;
        ++wanted;
        created += xTaskCreate(run_task, "user_task", ZEL_TASK_STACK_WORDS, (void *)(uintptr_t)s_user_tasks[i], 2, 0) ==
                   pdPASS;
    }
    /* Stored before the start, because vTaskStartScheduler does not return while the scheduler
       runs. */
    zelrig_tasks_created = created;
    /* All or nothing: if a single task could not be created, the scheduler is not started and the
       function returns 0. */
    if (created == wanted)
        vTaskStartScheduler();
    return 0;
}

#ifndef KV_HOST
int main(void) { return zelrig_main(); }
#endif
