/* Register protocol of the smart servos (frame layout of protocol 1.0). */
#include "firmware/volturn/servo.h"

#include <string.h>

#include "firmware/platform/hal.h"
#include "firmware/rtos/kv_rtos.h"
#include "firmware/volturn/bsp.h"
#include "firmware/volturn/control.h"

/* Talks to the servos by sending a request frame on UART4 and then listening for the answer during
   a fixed window. Register access, ping and set_servo build their frames with build_frame, send
   them with ServoRs485_Send and collect the answer through receive, so each exchange blocks its
   caller. On top of that, servo_ctrl prepares a servo on first use and records it in
   s_nServoInitFlag, while s_nServoConnection keeps one bit per servo for the scan. The bus carries
   one exchange at a time, and the code here takes no lock around it. */
volatile uint8_t RS485SENDING;
volatile uint32_t s_nServoInitFlag;
volatile uint32_t s_nServoConnection;
volatile uint32_t s_nServoInitedState;

#define INSTRUCTION_PING 1
#define INSTRUCTION_READ 2
#define INSTRUCTION_WRITE 3
#define RX_WINDOW_MS 10

static const uint8_t s_two_byte[] = {0, 6, 8, 14, 20, 22, 30, 32, 34, 36, 38, 40};
static const uint8_t s_one_byte_write[] = {3,  4,  5,  10, 11, 12, 13, 16, 17, 18, 24, 25, 26, 27, 28,
                                           29, 42, 43, 44, 46, 47, 48, 64, 65, 66, 67, 80, 81};
static const uint8_t s_one_byte_read[] = {2,  3,  4,  5,  10, 11, 12, 13, 16, 17, 18, 24,
                                          25, 26, 27, 28, 29, 42, 43, 44, 46, 47, 48};

static int in_table(const uint8_t *table, size_t count, uint8_t reg)
{
    for (size_t i = 0; i < count; ++i)
        if (table[i] == reg)
            return 1;
    return 0;
}
/* Works only on real arrays of bytes, where sizeof equals the number of entries; a pointer would
   give the wrong count. */
#define IN(table, reg) in_table(table, sizeof table, reg)

static void sleep_ms(uint32_t ms) { vTaskDelay(ms); }

/* Fills header, id, length and checksum around the parameters already at frame[5]. */
static uint8_t build_frame(uint8_t *frame, uint8_t id, uint8_t instruction, uint8_t parameters)
{
    frame[0] = 0xFF;
    frame[1] = 0xFF;
    frame[2] = id;
    /* The length counts the parameters plus the instruction and the checksum. */
    frame[3] = (uint8_t)(parameters + 2);
    frame[4] = instruction;
    uint8_t sum = 0;
    for (uint8_t i = 2; i < 5 + parameters; ++i)
        sum = (uint8_t)(sum + frame[i]);
    /* The checksum is the inverted sum from the id onwards. A ping to servo 1 adds 1 + 2 + 1 = 4
       and ends in 0xFB, giving FF FF 01 02 01 FB. */
    frame[5 + parameters] = (uint8_t)~sum;
    return (uint8_t)(6 + parameters);
}

void ServoRs485_Send(const uint8_t *bytes, uint8_t count)
{
    hal_pin_write(BSP_RS485_DIR, 1);
    hal_uart_disable_txe_irq(HAL_UART4);
    hal_uart_clear_status(HAL_UART4, 0xC0);
    for (uint8_t i = 0; i < count; ++i)
        hal_uart_send(HAL_UART4, bytes[i]);
    /* The direction pin goes low again so that the servo can answer on the shared line. */
    hal_pin_write(BSP_RS485_DIR, 0);
}

/* Collects bytes until the window ends and returns their number, or 0 for an overflow or for 4
   bytes or fewer. A complete frame does not end the wait, so an answered request costs the full 10
   ms as well. A repair_id of -1 turns off the repair of a lost header byte. */
static uint8_t receive(uint8_t *buffer, int repair_id)
{
    uint8_t count = 0;
    int overflow = 0;
    /* Marks the listening window; ServoRs485_Send does not touch it. */
    RS485SENDING = 1;
    hal_uart_clear_status(HAL_UART4, 0);
    v_hwServoRxTimeout = RX_WINDOW_MS;
    /* The loop never changes the counter itself, so it must be counted down elsewhere while this
       code spins. */
    while (v_hwServoRxTimeout) {
        if (hal_uart_rx_ready(HAL_UART4)) {
            uint8_t byte = hal_uart_read(HAL_UART4);
            if (++count > SERVO_RX_BUFFER - 1) {
                overflow = 1;
                break;
            }
            buffer[count - 1] = byte;
            continue;
        }
        if (hal_uart_overrun(HAL_UART4)) {
            (void)hal_uart_read(HAL_UART4);
            break;
        }
        hal_busy_wait_step();
    }
    RS485SENDING = 0;
    if (overflow)
        return 0;
    /* A stray zero before the header is removed, since callers read the answer at fixed offsets. */
    if (count >= 3 && buffer[0] == 0 && buffer[1] == 0xFF && buffer[2] == 0xFF) {
        memmove(buffer, buffer + 1, --count);
    } else if (repair_id >= 0 && count >= 2 && count < SERVO_RX_BUFFER - 1 && buffer[0] == 0xFF &&
               buffer[1] == (uint8_t)repair_id) {
        /* For id 5, FF 05 02 00 F8 becomes FF FF 05 02 00 F8. The limit on count above leaves room
           for the extra byte. */
        memmove(buffer + 1, buffer, count++); /* one 0xFF was lost */
        buffer[0] = 0xFF;
    }
    return count <= 4 ? 0 : count;
}

uint8_t ServoRs485_Recv(uint8_t *buffer) { return receive(buffer, -1); }
uint8_t ServoRs485_Recv1(uint8_t *buffer, uint8_t id) { return receive(buffer, id); }

/* Returns 1 when an answer came or the write was a broadcast, which is not waited for. A register
   in neither table gives 0 without any bus traffic. One-byte registers take the low byte of value. */
int PO16_WriteRegister(uint8_t id, uint8_t reg, uint16_t value)
{
    uint8_t frame[SERVO_RX_BUFFER];
    uint8_t parameters;
    frame[5] = reg;
    frame[6] = (uint8_t)value;
    if (IN(s_two_byte, reg)) {
        frame[7] = (uint8_t)(value >> 8);
        parameters = 3;
    } else if (IN(s_one_byte_write, reg)) {
        parameters = 2;
    } else {
        return 0;
    }
    ServoRs485_Send(frame, build_frame(frame, id, INSTRUCTION_WRITE, parameters));
    if (id == SERVO_BROADCAST_ID)
        return 1;
    uint8_t answer[SERVO_RX_BUFFER];
    return ServoRs485_Recv(answer) > 0;
}

/* A missing answer gives 0 for a two-byte register, which looks like a real zero. For a one-byte
   register it gives 2012, which no byte can hold; an unlisted register gives the same. */
int PO16_ReadRegister(uint8_t id, uint8_t reg)
{
    int wide = IN(s_two_byte, reg);
    if (!wide && !IN(s_one_byte_read, reg))
        return SERVO_NO_ANSWER_1BYTE;
    uint8_t frame[8];
    frame[5] = reg;
    frame[6] = wide ? 2 : 1;
    ServoRs485_Send(frame, build_frame(frame, id, INSTRUCTION_READ, 2));
    uint8_t answer[SERVO_RX_BUFFER];
#ifdef VOLTURN_BASIC
    uint8_t n = ServoRs485_Recv1(answer, id);
#else
    uint8_t n = ServoRs485_Recv(answer);
#endif
    if (wide)
        return n >= 7 ? answer[5] | (answer[6] << 8) : 0;
    return n >= 6 ? answer[5] : SERVO_NO_ANSWER_1BYTE;
}

int ReadServoaAngle(uint8_t id) { return PO16_ReadRegister(id, 36); }

int read_servo_angle(int id)
{
    /* Read here rather than through PO16_ReadRegister, which gives 0 for no answer: position 0
     * is a real one (about 172 degrees). */
    if (id < 1 || id >= SERVO_BROADCAST_ID)
        return 0;
    uint8_t frame[8];
    frame[5] = 36;
    frame[6] = 2;
    ServoRs485_Send(frame, build_frame(frame, (uint8_t)id, INSTRUCTION_READ, 2));
    uint8_t answer[SERVO_RX_BUFFER];
#ifdef VOLTURN_BASIC
    uint8_t n = ServoRs485_Recv1(answer, (uint8_t)id);
#else
    uint8_t n = ServoRs485_Recv(answer);
#endif
    /* The id is compared so that another servo's answer is not taken for this one's position. */
    if (n < 7 || answer[2] != (uint8_t)id)
        return 0;
    int position = answer[5] | (answer[6] << 8);
    /* Position 512 is 0 degrees, 216 gives 296 * 300 / 888 = 100 and 808 gives -100. A result of 0
       can therefore be the centre position or a missing answer. */
    return ((512 - position) * 300) / 888;
}

int Servo_Ping(uint8_t id)
{
    /* A silent servo costs two windows, about 20 ms. */
    for (int attempt = 0; attempt < 2; ++attempt) {
        uint8_t frame[6];
        ServoRs485_Send(frame, build_frame(frame, id, INSTRUCTION_PING, 0));
        uint8_t answer[SERVO_RX_BUFFER];
        if (ServoRs485_Recv(answer) > 0 && answer[2] == id) {
            sleep_ms(2);
            return 1;
        }
    }
    return 0;
}

/* Writes 0 to register 6 and upper to register 8; 1023 selects servo mode and 0 endless mode. The
   result is 0 whether or not the servo answered, so it cannot be used as a success check. */
static int rotation_limits(uint8_t id, uint16_t upper)
{
    uint8_t answer[SERVO_RX_BUFFER];
    PO16_WriteRegister(id, 6, 0);
    if (id != SERVO_BROADCAST_ID)
        ServoRs485_Recv(answer);
    sleep_ms(5);
    PO16_WriteRegister(id, 8, upper);
    if (id != SERVO_BROADCAST_ID)
        ServoRs485_Recv(answer);
    sleep_ms(5);
    return 0;
}

int PO16_ServoMode(uint8_t id) { return rotation_limits(id, 1023); }
int PO16_EndlessMode(uint8_t id) { return rotation_limits(id, 0); }

/* Ids from 31 to 253, and 0, are ignored without a message. */
void servo_refresh_current_position(uint8_t id)
{
    if (id >= 1 && id <= 30) {
        if (PO16_WriteRegister(id, 80, 1))
            sleep_ms(5);
    } else if (id == SERVO_BROADCAST_ID) {
        PO16_WriteRegister(id, 80, 1);
        sleep_ms(5);
    }
}

void servo_enable_torque(uint8_t id)
{
    /* The refresh is sent before torque is switched on. After three unanswered attempts the
       function returns without reporting it. */
    servo_refresh_current_position(id);
    if (id == SERVO_BROADCAST_ID) {
        PO16_WriteRegister(id, 24, 1);
        sleep_ms(5);
        return;
    }
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (PO16_WriteRegister(id, 24, 1)) {
            sleep_ms(5);
            return;
        }
    }
}

void servo_disable_torque(uint8_t id)
{
    if (id == SERVO_BROADCAST_ID) {
        PO16_WriteRegister(id, 24, 0);
        return;
    }
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (PO16_WriteRegister(id, 24, 0)) {
            sleep_ms(5);
            return;
        }
    }
}

static int clamp1023(int v) { return v > 1023 ? 1023 : v < -1023 ? -1023 : v; }

int set_servo(int id, int speed, int position)
{
    speed = clamp1023(speed);
    position = clamp1023(position);
    uint8_t frame[12];
    /* One write starting at register 30 carries position and speed together, so the servo gets
       both in a single frame. */
    frame[5] = 30;
    frame[6] = (uint8_t)position;
    /* The shift is done on the unsigned value, so a negative number is sent as 16-bit two's
       complement: -5 goes out as FB FF. */
    frame[7] = (uint8_t)((unsigned)position >> 8);
    frame[8] = (uint8_t)speed;
    frame[9] = (uint8_t)((unsigned)speed >> 8);
    uint8_t bus_id = id >= 0 && id <= 254 ? (uint8_t)id : 0;
    ServoRs485_Send(frame, build_frame(frame, bus_id, INSTRUCTION_WRITE, 5));
    uint8_t answer[SERVO_RX_BUFFER];
    return ServoRs485_Recv(answer) > 0;
}

/* Returns -1 for a value out of range or a servo that does not answer the ping, otherwise the
   result of set_servo. */
int servo_ctrl(int id, int speed, int position, int mode)
{
    if (speed < 0 || speed > 1023 || position < 0 || position > 1023)
        return -1;
    uint32_t bit = id >= 1 && id <= 32 ? 1u << (id - 1) : 0u;
    /* Setup runs once per id from 1 to 32; id 5 uses bit 0x10. Other ids have no bit and are set
       up on every call. The mode counts only during setup, so a later call with another mode does
       not change it while the bit is set. */
    if (!bit || !(s_nServoInitFlag & bit)) {
        if (!Servo_Ping((uint8_t)id))
            return -1;
        sleep_ms(5);
        servo_enable_torque((uint8_t)id);
        sleep_ms(5);
        if (mode == 1)
            PO16_EndlessMode((uint8_t)id);
        else
            PO16_ServoMode((uint8_t)id);
        s_nServoInitFlag |= bit;
    }
    int result = set_servo(id, speed, position);
    sleep_ms(5);
    return result;
}

int get_servo_connection_state(uint8_t id)
{
    return id >= 1 && id <= 20 ? (int)((s_nServoConnection >> (id - 1)) & 1u) : 0;
}

void set_servo_connection_state(uint8_t id, int state)
{
    if (id < 1 || id > 20)
        return;
    if (state)
        s_nServoConnection |= 1u << (id - 1);
    else
        s_nServoConnection &= ~(1u << (id - 1));
}

void servo_connection_scan(void)
{
    s_nServoInitedState = 0;
    /* Pinging 20 absent servos takes about 400 ms (20 * 2 * 10). The basic build marks them all as
       connected without asking. */
    for (uint8_t id = 1; id <= 20; ++id)
#ifdef VOLTURN_BASIC
        set_servo_connection_state(id, 1);
#else
        set_servo_connection_state(id, Servo_Ping(id));
#endif
}

/* The two builds differ in order: the basic one enables torque before selecting the mode, with
   pauses around each step, and the other selects the mode first. */
void motion_file_servo_prepare(uint8_t id, uint8_t mode)
{
#ifdef VOLTURN_BASIC
    sleep_ms(5);
    servo_enable_torque(id);
    sleep_ms(5);
    if (mode)
        PO16_EndlessMode(id);
    else
        PO16_ServoMode(id);
    sleep_ms(5);
#else
    if (mode)
        PO16_EndlessMode(id);
    else
        PO16_ServoMode(id);
    servo_enable_torque(id);
#endif
}
