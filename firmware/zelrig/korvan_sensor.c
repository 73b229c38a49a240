/* Protocols of the zelrig runtime: encoder boards, smart-servo bus, gray sensor,
 * Bluetooth remotes, IMU and module wrappers. */
#include "firmware/zelrig/korvan_sensor.h"

#include <math.h>
#include <string.h>

#include "firmware/include/korvanite_api.h"
#include "firmware/platform/hal.h"
#include "firmware/volturn/eye.h"
#include "firmware/zelrig/korvan_bsp.h"
#include "firmware/zelrig/korvan_zelrig.h"
#include "firmware/zelrig/zelrig_board.h"

/* Translates between the runtime's calls and the byte formats of its peripherals. Commands go out
   as encoder frames or as checksummed RS485 packets that are repeated until something answers.
   Incoming frames are parsed into shared structures whose fresh flags are set by the parsers and
   cleared by the getters, so a reading is handed out once. The IMU part turns raw bytes into
   angles on each periodic update, but only after imu_data_get has started it. */
#define RS485_DIR HAL_PB(3)
#define RS485_PASSES 5

/* ---- Encoder boards ---- */

#ifdef ZELRIG_EXAMPLE
/* The sample image keeps one frame and repeats it instead of a slot per motor. */
static uint8_t s_enc_frame[ENC_FRAME];

void enc_prot_init(void) {}

static int enc_command(int board, int motor, int mode, int speed)
{
    const uint8_t frame[ENC_FRAME] = {0x7A, 0x71, 0x0A, (uint8_t)board, (uint8_t)motor, (uint8_t)mode,
                                      (uint8_t)speed, (uint8_t)((uint16_t)speed >> 8), 0xFF, 0xFF};
    memcpy(s_enc_frame, frame, sizeof frame);
    /* This variant has no changed flags; it repeats each command ten times at once, so enc_prot_tx
       has nothing to do. */
    for (int i = 0; i < 10; ++i)
        z_hw_uart5_tx(s_enc_frame, ENC_FRAME);
    return 0;
}

void enc_prot_tx(void) {}
#else
/* One frame per motor, at (board - 1) * 4 + motor - 1: board 2, motor 3 uses slot 6. */
uint8_t enc_slot[8][ENC_FRAME];
static uint8_t s_enc_changed[2];

void enc_prot_init(void)
{
    for (int board = 1; board <= 2; ++board)
        for (int motor = 1; motor <= 4; ++motor) {
            uint8_t *f = enc_slot[(board - 1) * 4 + motor - 1];
            /* Byte 5 is the mode and bytes 6 and 7 are the speed, low byte first; enc_command
               changes only these three. */
            const uint8_t init[ENC_FRAME] = {0x7A, 0x71, 0x0A, (uint8_t)board, (uint8_t)motor, 1, 0, 0, 0xFF, 0xFF};
            memcpy(f, init, ENC_FRAME);
        }
    s_enc_changed[0] = s_enc_changed[1] = 0;
}

static int enc_command(int board, int motor, int mode, int speed)
{
    if (board != 1 && board != 2)
        return 0;
    if (motor >= 1 && motor <= 4) {
        uint8_t *f = enc_slot[(board - 1) * 4 + motor - 1];
        f[5] = (uint8_t)mode;
        f[6] = (uint8_t)speed;
        /* Negative speeds travel as two's complement: -2 becomes FE FF. */
        f[7] = (uint8_t)((uint16_t)speed >> 8);
    }
    /* Set even when the motor number matched no slot, in which case the board's stored frames are
       sent again unchanged. */
    s_enc_changed[board - 1] = 1;
    enc_prot_tx();
    return 0;
}

void enc_prot_tx(void)
{
    static const uint8_t tail = 0xFF;
    for (int board = 0; board < 2; ++board) {
        if (!s_enc_changed[board])
            continue;
        /* Cleared before sending, so a change made while the frames go out is kept for the next
           call. */
        s_enc_changed[board] = 0;
        /* A change to one motor resends all four of the board, each frame followed by an extra
           0xFF: 44 bytes in total. */
        for (int motor = 0; motor < 4; ++motor) {
            app_uart_send(enc_slot[board * 4 + motor], ENC_FRAME);
            app_uart_send(&tail, 1);
        }
    }
}
#endif

int enc_set_speed(int board, int motor, int speed) { return enc_command(board, motor, 0, speed); }
int enc_set_open_speed(int board, int motor, int speed) { return enc_command(board, motor, 1, speed); }
void enc_prot_rx(void) {}
void enc_prot_tx_BACKUP(void) {}

/* ---- Smart-servo bus ---- */

void srv_wait(double x)
{
    /* Turns x into delay units at 500 per 1.0: 0.01 waits 5 and 0.005 waits 2. The tiny addend
       keeps a product just below a whole number from losing a unit. */
    double units = floor(x * 500.0 + 1e-9);
    if (units > 0)
        zel_dly_ms((uint32_t)units);
}

/* A delay of 10 therefore waits 5 units, and a delay of 1 does not wait at all. */
static void srv_delay(int delay) { srv_wait(delay * 0.001); }

uint8_t srv_485_packet(uint8_t *out, uint8_t id, uint8_t instruction, int reg, const uint8_t *data, uint8_t n)
{
    uint8_t len = 0;
    out[len++] = 0xFF;
    out[len++] = 0xFF;
    out[len++] = id;
    /* Counts the bytes after this one: instruction and checksum for a ping, plus the register and
       n data bytes for a write. */
    out[len++] = reg < 0 ? 2 : (uint8_t)(n + 3);
    out[len++] = instruction;
    if (reg >= 0) {
        out[len++] = (uint8_t)reg;
        for (uint8_t i = 0; i < n; ++i)
            out[len++] = data[i];
    }
    /* The checksum is the inverted sum from the id onwards. A ping to id 1 sums 1 + 2 + 1 = 4 and
       ends in 0xFB. */
    uint8_t sum = 0;
    for (uint8_t i = 2; i < len; ++i)
        sum = (uint8_t)(sum + out[i]);
    out[len] = (uint8_t)~sum;
    return (uint8_t)(len + 1);
}

static void rs485_put(const uint8_t *data, uint8_t len)
{
    /* High only while bytes go out; the low level afterwards frees the shared line for the servo's
       reply. */
    hal_pin_write(RS485_DIR, 1);
    for (uint8_t i = 0; i < len; ++i)
        hal_uart_send(HAL_UART4, data[i]);
    hal_pin_write(RS485_DIR, 0);
}

/* Stops at the first pass that receives something. A silent servo costs five transmissions, so a
   receiver may see the same instruction more than once. */
int z_hw_rs485_send(const uint8_t *data, uint8_t len)
{
    for (int pass = 0; pass < RS485_PASSES; ++pass) {
        rs485_put(data, len);
        rs485_irq_rx_enable(1);
        srv_wait(0.01);
        if (rs485_recv_true_f())
            return 1;
    }
    return 0;
}

/* Any received byte counts as a reply; its id, error byte and checksum are not examined. */
static int reply_seen(void)
{
    uint8_t reply[ZEL_RS485_REPLY_MAX];
    uint16_t n = 0;
    hw_uart_4_fops.read(reply, &n);
    return n > 0;
}

/* Packets take n + 7 bytes, so this limit sizes the buffers of both write functions and must be
   checked before the packet is built. */
#define SRV_MAX_DATA 8

int srv_485_wr_ack(uint8_t id, uint8_t reg, const uint8_t *data, uint8_t n)
{
    uint8_t packet[SRV_MAX_DATA + 7];
    if (n > SRV_MAX_DATA)
        return 0;
    uint8_t len = srv_485_packet(packet, id, 3, reg, data, n);
    /* Bytes left from an earlier exchange would otherwise pass for this servo's reply. */
    memset_uart4_recv_larg_buf();
    z_hw_rs485_send(packet, len);
    return reply_seen();
}

/* Sent once without listening, so 1 means that the packet went out, not that the servo accepted
   it. */
int srv_485_wr_nack(uint8_t id, uint8_t reg, const uint8_t *data, uint8_t n)
{
    uint8_t packet[SRV_MAX_DATA + 7];
    if (n > SRV_MAX_DATA)
        return 0;
    rs485_put(packet, srv_485_packet(packet, id, 3, reg, data, n));
    return 1;
}

/* Makes retries + 1 passes, each of up to five transmissions: retries 5 can send 30 packets to a
   silent id. */
int srv_485_ping(uint8_t id, int retries, int delay)
{
    uint8_t packet[7];
    uint8_t len = srv_485_packet(packet, id, 1, -1, 0, 0);
    for (int pass = 0; pass <= retries; ++pass) {
        srv_delay(delay);
        memset_uart4_recv_larg_buf();
        z_hw_rs485_send(packet, len);
        srv_delay(delay);
        if (reply_seen()) {
            srv_delay(delay);
            return 1;
        }
    }
    return 0;
}

int srv_485_torq_en(uint8_t id, uint8_t on, int retries, int delay)
{
    uint8_t value = on ? 1 : 0;
    srv_delay(delay);
    for (int i = 0; i <= retries; ++i)
        if (srv_485_wr_ack(id, 24, &value, 1))
            return 1;
    return 0;
}

static int wr_ack_tries(uint8_t id, uint8_t reg, const uint8_t *data, uint8_t n, int tries)
{
    for (int i = 0; i < tries; ++i)
        if (srv_485_wr_ack(id, reg, data, n))
            return 1;
    return 0;
}

int srv_485_mode_sw(uint8_t id, uint16_t value, int retries, int delay)
{
    static const uint8_t one = 1;
    /* High byte first, unlike the position and speed data: 0x03FF becomes 03 FF. */
    const uint8_t mode[2] = {(uint8_t)(value >> 8), (uint8_t)value};
    srv_delay(delay);
    /* A servo that does not answer is given up here, before the longer write sequence. */
    if (!srv_485_ping(id, 5, 10))
        return 0;
    /* Registers 80, 6 and 8 are written in this order, and a missing reply to any of them restarts
       the pass from register 80. */
    for (int pass = 0; pass <= retries; ++pass) {
        if (!wr_ack_tries(id, 80, &one, 1, 3))
            continue;
        srv_wait(0.005);
        if (!srv_485_wr_ack(id, 6, mode, 2))
            continue;
        if (wr_ack_tries(id, 8, mode, 2, 3))
            return 1;
    }
    return 0;
}

/* Low byte first: position 512 with speed 1023 becomes 00 02 FF 03. */
static void pos_speed(uint8_t *d, uint16_t position, uint16_t speed)
{
    d[0] = (uint8_t)position;
    d[1] = (uint8_t)(position >> 8);
    d[2] = (uint8_t)speed;
    d[3] = (uint8_t)(speed >> 8);
}

int srv_485_pos_wr(uint8_t id, uint16_t position)
{
    uint8_t d[4];
    pos_speed(d, position, 1023);
    return srv_485_wr_ack(id, 30, d, 4);
}

int srv_485_spd_wr(uint8_t id, uint16_t speed)
{
    uint8_t d[4];
    /* Register 30 takes position and speed together, so a speed-only write has to supply a
       position too, here 512. srv_485_pos_wr likewise supplies speed 1023. */
    pos_speed(d, 512, speed);
    return srv_485_wr_ack(id, 30, d, 4);
}

int srv_485_spd_pos_both_wr(uint8_t id, uint16_t speed, uint16_t position)
{
    uint8_t d[4];
    pos_speed(d, position, speed);
    return wr_ack_tries(id, 30, d, 4, 3);
}

int srv_485_spd_eds_wr(uint8_t id, uint16_t speed, uint16_t position)
{
    static const uint8_t one = 1, zeros[2] = {0, 0};
    /* The results of these four preparatory writes are dropped; only the final position and speed
       write decides the return value. */
    wr_ack_tries(id, 80, &one, 1, 3);
    wr_ack_tries(id, 24, &one, 1, 3);
    wr_ack_tries(id, 6, zeros, 2, 3);
    wr_ack_tries(id, 8, zeros, 2, 3);
    return srv_485_spd_pos_both_wr(id, speed, position);
}

int srv_485_id_chg(uint8_t old_id, uint8_t new_id) { return srv_485_wr_nack(old_id, 3, &new_id, 1); }

/* The entries are matched by position. Several neighbours share a signature, so the compiler would
   not notice a swap. */
const srv_485_fops_t srv_485_fops = {
    srv_485_wr_ack, srv_485_wr_nack, srv_485_torq_en, srv_485_mode_sw, srv_485_pos_wr,
    srv_485_spd_wr, srv_485_spd_pos_both_wr, srv_485_spd_eds_wr, srv_485_id_chg,
};

/* ---- Five-channel gray sensor ---- */

gry_5_t gry_5;

void gry_5_val_info_upd(void)
{
    uint8_t frame[ZEL_UART3_BUF];
    uint16_t n = 0;
    hw_uart_3_fops.read(frame, &n);
    /* The last channel ends at byte 12, so shorter frames are dropped whole and the old values
       stay. */
    if (n < 13)
        return;
    for (int ch = 0; ch < 5; ++ch) {
        uint16_t v = (uint16_t)(frame[3 + 2 * ch] | (frame[4 + 2 * ch] << 8));
        /* Larger values are ignored and the channel keeps its previous one. */
        if (v <= 2500)
            gry_5.value[ch] = v;
    }
    gry_5.fresh = 0x1F;
}

int gry_5_val_get(int channel)
{
    if (channel < 1 || channel > 5)
        return 0;
    uint8_t bit = (uint8_t)(1u << (channel - 1));
    /* A value is returned once per frame. A second call before the next frame gives 0, the same as
       for a bad channel or a true zero. */
    if (!(gry_5.fresh & bit))
        return 0;
    gry_5.fresh &= (uint8_t)~bit;
    return gry_5.value[channel - 1];
}

/* ---- Bluetooth remotes ---- */

bt_remo_t bt_remo;
bt_remo_ext_t bt_remo_ext;

void bt_remo_parse(uint8_t type, const uint8_t *p)
{
    memcpy(bt_remo.payload, p, 3);
    if (type == 0 || type == 1) {
        if (p[0] == 0) {
            bt_remo.state = 2;
            beep_play(8, 1);
            beep_play(1, 2);
        } else if (p[0] == 1) {
            bt_remo.state = 1;
            beep_play(1, 2);
            beep_play(8, 1);
        }
    } else if (type == 20) {
        bt_remo.key1 = p[0];
        bt_remo.key2 = p[1];
        /* Raised after the keys, so a poller that sees it finds both already stored. */
        bt_remo.fresh = 1;
    }
}

static int16_t stick_position(uint8_t byte)
{
    /* The cast cuts towards zero, and two results are then pulled to the round value beside them:
       byte 101 gives -1.3, then -1, then 0; byte 199 gives -89.9, then -89, then -90. */
    int v = (int)(90.0 - 0.904 * byte);
    if (v == -1)
        v = 0;
    if (v == -89)
        v = -90;
    return (int16_t)v;
}

void bt_remo_ext_parse(const uint8_t *q)
{
    memcpy(bt_remo_ext.payload, q, 5);
    bt_remo_ext.key = q[0];
    for (int i = 0; i < 4; ++i)
        bt_remo_ext.pos[i] = stick_position(q[i + 1]);
    bt_remo_ext.fresh = 1;
}

void bt_remo_info_parse(void) {}

static int remote_key_once(void)
{
    /* -1 means no new frame or, further down, a frame with no key pressed. */
    if (!bt_remo.fresh)
        return -1;
    int key = bt_remo.key1 ? bt_remo.key1 : -1;
    /* The second key is offset by 100 and added, so keys 5 and 3 together give 108. */
    if (bt_remo.key2)
        key += bt_remo.key2 + 100;
    bt_remo.fresh = 0;
    return key;
}

/* Polls until the flag is set or the tick has moved on by more than the limit. */
static int wait_fresh(volatile uint8_t *flag, uint32_t limit)
{
    /* The unsigned difference stays right when the tick wraps. The tick must keep running during
       the wait, or the limit is never reached. */
    uint32_t start = zel_tick_get();
    while (!*flag) {
        if (zel_tick_get() - start > limit)
            return 0;
        hal_busy_wait_step();
    }
    return 1;
}

int zel_bt_remo_key_get(void)
{
    uint32_t start = zel_tick_get();
    for (;;) {
        int key = remote_key_once();
        /* A frame without a pressed key is used up and the wait goes on, up to the 200-tick limit. */
        if (key != -1)
            return key;
        if (zel_tick_get() - start > 200)
            return 0;
        hal_busy_wait_step();
    }
}

int zel_bt_remo_ext_key_get(void)
{
    if (!wait_fresh(&bt_remo_ext.fresh, 200))
        return 0;
    bt_remo_ext.fresh = 0;
    /* 0 is left for the timeout, so a frame with no key reports -1. */
    return bt_remo_ext.key ? bt_remo_ext.key : -1;
}

int zel_bt_remo_ext_pos_get(int axis)
{
    if (!wait_fresh(&bt_remo_ext.fresh, 50))
        return 0;
    /* The flag is shared with zel_bt_remo_ext_key_get: reading an axis or the key uses up the
       frame, and the next read of either waits for a new one. */
    bt_remo_ext.fresh = 0;
    return axis >= 1 && axis <= 4 ? bt_remo_ext.pos[axis - 1] : 0;
}

/* ---- IMU ---- */

imu_info_t imu_info = {.scale = 65.5};

void imu_mem_init(void)
{
    /* Also clears the started flag, so updates pause until imu_data_get is called again. The scale
       has to be restored because imu_data_update divides by it. */
    memset(&imu_info, 0, sizeof imu_info);
    imu_info.address = 86;
    imu_info.scale = 65.5;
    imu_info.port = 1;
}

void imu_data_raw_get(int port) { get_gSensor_all(port, imu_info.raw); }

void imu_data_update(void)
{
    if (!imu_info.started)
        return;
    imu_data_raw_get(imu_info.port);
    const uint8_t *r = imu_info.raw;
    for (int i = 0; i < 3; ++i) {
        imu_info.acc[i] = (int16_t)((r[2 * i] << 8) | r[2 * i + 1]);
        uint16_t raw = (uint16_t)((r[8 + 2 * i] << 8) | r[9 + 2 * i]);
        imu_info.rate[i] = (raw - imu_info.offset[i]) / imu_info.scale;
    }
    /* Folds the value into the range above -180 up to 180: 270 becomes -90. */
    double z = imu_info.rate[2] - 360.0 * floor(imu_info.rate[2] / 360.0);
    if (z > 180.0)
        z -= 360.0;
    imu_info.angle[2] = z;
    double ax = imu_info.acc[0], ay = imu_info.acc[1], az = imu_info.acc[2];
    /* The tilt comes from the direction of the acceleration; the square root is never negative, so
       the result stays within -90 to 90. */
    double a1 = atan2(ax, sqrt(ay * ay + az * az)) * 180.0 / 3.1415926;
    double a2 = atan2(ay, sqrt(ax * ax + az * az)) * 180.0 / 3.1415926;
    /* Each update moves the angle by 2 percent towards the new tilt: a jump from 0 to 10 shows as
       0.2 and then 0.396. */
    imu_info.angle[1] = 0.98 * imu_info.angle[1] + 0.02 * a2;
    imu_info.angle[0] = 0.98 * imu_info.angle[0] + 0.02 * a1;
}

double imu_data_get(int port, int axis)
{
    imu_info.port = (uint8_t)port;
    /* Starts the periodic updates. The angle returned below comes from earlier updates, so the
       first call after initialisation gives 0. */
    imu_info.started = 1;
    return axis >= 1 && axis <= 3 ? imu_info.angle[axis - 1] : 0.0;
}

double imu_data_getAngleX(void) { return imu_info.angle[0]; }
double imu_data_getAngleY(void) { return imu_info.angle[1]; }
double imu_data_getAngleZ(void) { return imu_info.angle[2]; }
double imu_data_getGyroX(void) { return imu_info.rate[0]; }
double imu_data_getGyroY(void) { return imu_info.rate[1]; }
void imu_data_calibrate(void) {}

/* ---- Infrared codes, keys, modules ---- */

static const uint8_t s_irr_codes[21] = {104, 48, 24, 122, 16, 56, 90, 66, 74, 82, 162,
                                        98, 226, 34, 194, 176, 2, 152, 224, 144, 168};

int irr_trans_code(int code)
{
    /* The result is the code's place in the table; an unlisted code comes back unchanged and may
       coincide with one of those places. */
    for (int key = 0; key < 21; ++key)
        if (s_irr_codes[key] == code)
            return key;
    return code;
}

int key_judge(int reading, int key)
{
    static const int16_t windows[4][2] = {{300, 400}, {450, 550}, {50, 150}, {700, 800}};
    if (key < 1 || key > 4)
        return 0;
    /* Both limits are exclusive: key 1 matches 301 to 399, and a reading of 420 falls between
       windows and matches no key. */
    return reading > windows[key - 1][0] && reading < windows[key - 1][1];
}

float zel_sens_son_read(int port) { return (float)get_ultra_distance(port); }
int zel_sens_temp_read(int port) { return get_temperature(port); }
int zel_sens_humit_read(int port) { return get_humidity(port); }

int zel_sens_arm_joint_read(int port, int joint)
{
    int v;
    /* The joint numbers are crossed: joint 1 reads index 2 and joint 2 reads index 1. */
    if (joint == 1)
        v = get_arm_joint(port, 2);
    else if (joint == 2)
        v = get_arm_joint(port, 1);
    else
        return 0;
    /* Values from 100 up lose 100 before the middle and the end are rounded: 150 gives 50, 149
       gives 49 and then 50, 199 gives 99 and then 100. */
    if (v > 99)
        v -= 100;
    if (v >= 48 && v <= 51)
        v = 50;
    else if (v >= 99)
        v = 100;
    return v;
}

int zel_sens_irr_recv_read(int port) { return irr_trans_code(get_irr_recv(port)); }
void zel_sens_rgb_write(int port, uint8_t r, uint8_t g, uint8_t b) { Set_Rgb_Color(port, r, g, b); }
void zel_sens_dig_tube_write(int port, uint16_t value) { Set_Normal_Display(port, value); }
void zel_sens_matr_scn_write(int port, const uint8_t *rows) { Set_Matrix_Screen(rows, port); }

void zel_sens_lattscr_set(int left_port, int right_port, int picture)
{
    DisplayEye((uint8_t)left_port, (uint8_t)right_port, (uint16_t)picture);
}

void zel_sens_key_read(void) {}
void zel_sens_imu_read(void) {}

void wait3(void)
{
    /* The volatile counter keeps the compiler from removing the empty loop. */
    for (volatile int i = 1000; i > 0; --i) {
    }
}
