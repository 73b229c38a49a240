#ifndef ZELRIG_KORVAN_SENSOR_H
#define ZELRIG_KORVAN_SENSOR_H
/*
 * Protocol layer of the zelrig runtime: encoder-motor boards on UART5, smart servos on
 * the RS485 bus, the five-channel gray sensor and the two Bluetooth-remote formats on
 * the sensor link, the IMU attitude, infrared codes and the module wrappers.
 */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ENC_FRAME 10
#define SRV_BROADCAST 254

/* ---- Encoder boards ---- */
extern uint8_t enc_slot[8][ENC_FRAME];
void enc_prot_init(void);
int enc_set_speed(int board, int motor, int speed);
int enc_set_open_speed(int board, int motor, int speed);
void enc_prot_tx(void);
void enc_prot_rx(void);
void enc_prot_tx_BACKUP(void);

/* ---- Smart servos ---- */
typedef struct {
    int (*wr_ack)(uint8_t id, uint8_t reg, const uint8_t *data, uint8_t n);
    int (*wr_nack)(uint8_t id, uint8_t reg, const uint8_t *data, uint8_t n);
    int (*torq_en)(uint8_t id, uint8_t on, int retries, int delay);
    int (*mode_sw)(uint8_t id, uint16_t value, int retries, int delay);
    int (*pos_wr)(uint8_t id, uint16_t position);
    int (*spd_wr)(uint8_t id, uint16_t speed);
    int (*spd_pos_both_wr)(uint8_t id, uint16_t speed, uint16_t position);
    int (*spd_eds_wr)(uint8_t id, uint16_t speed, uint16_t position);
    int (*id_chg)(uint8_t old_id, uint8_t new_id);
} srv_485_fops_t;
extern const srv_485_fops_t srv_485_fops;

int srv_485_wr_ack(uint8_t id, uint8_t reg, const uint8_t *data, uint8_t n);
int srv_485_wr_nack(uint8_t id, uint8_t reg, const uint8_t *data, uint8_t n);
int srv_485_ping(uint8_t id, int retries, int delay);
int srv_485_torq_en(uint8_t id, uint8_t on, int retries, int delay);
int srv_485_mode_sw(uint8_t id, uint16_t value, int retries, int delay);
int srv_485_pos_wr(uint8_t id, uint16_t position);
int srv_485_spd_wr(uint8_t id, uint16_t speed);
int srv_485_spd_pos_both_wr(uint8_t id, uint16_t speed, uint16_t position);
int srv_485_spd_eds_wr(uint8_t id, uint16_t speed, uint16_t position);
int srv_485_id_chg(uint8_t old_id, uint8_t new_id);
/* Builds the instruction packet (write with n data bytes, or a ping with reg < 0) into
 * out (at least n + 7 bytes); its length. */
uint8_t srv_485_packet(uint8_t *out, uint8_t id, uint8_t instruction, int reg, const uint8_t *data, uint8_t n);
int z_hw_rs485_send(const uint8_t *data, uint8_t len);
void srv_wait(double x);

/* ---- Gray sensor and remotes ---- */
typedef struct {
    volatile uint8_t fresh; /* bit n: a new value of channel n + 1 */
    volatile uint16_t value[5];
} gry_5_t;
extern gry_5_t gry_5;
void gry_5_val_info_upd(void);
int gry_5_val_get(int channel);

typedef struct {
    volatile uint8_t state; /* 1 or 2 */
    volatile uint8_t fresh;
    volatile uint8_t key1, key2;
    volatile uint8_t kind; /* 1 status, 2 key */
    uint8_t payload[3];
} bt_remo_t;
extern bt_remo_t bt_remo;
typedef struct {
    volatile uint8_t fresh;
    volatile uint8_t key;
    volatile int16_t pos[4];
    volatile uint8_t kind;
    uint8_t payload[5];
} bt_remo_ext_t;
extern bt_remo_ext_t bt_remo_ext;
/* A completed 'q','z' frame: its type and bytes 3 to 5. */
void bt_remo_parse(uint8_t type, const uint8_t *p);
/* A completed 0xAA frame: bytes 1 to 5. */
void bt_remo_ext_parse(const uint8_t *q);
void bt_remo_info_parse(void);
int zel_bt_remo_key_get(void);
int zel_bt_remo_ext_key_get(void);
int zel_bt_remo_ext_pos_get(int axis);

/* ---- IMU ---- */
typedef struct {
    uint8_t port;
    uint8_t started;
    uint8_t address;
    uint8_t raw[14];
    int16_t acc[3];
    double rate[3];
    double angle[3];
    double scale;
    double offset[3];
} imu_info_t;
extern imu_info_t imu_info;
void imu_mem_init(void);
double imu_data_get(int port, int axis);
double imu_data_getAngleX(void);
double imu_data_getAngleY(void);
double imu_data_getAngleZ(void);
double imu_data_getGyroX(void);
double imu_data_getGyroY(void);
void imu_data_update(void);
void imu_data_raw_get(int port);
void imu_data_calibrate(void);

/* ---- Modules and small helpers ---- */
int irr_trans_code(int code);
int key_judge(int reading, int key);
float zel_sens_son_read(int port);
int zel_sens_temp_read(int port);
int zel_sens_humit_read(int port);
int zel_sens_arm_joint_read(int port, int joint);
int zel_sens_irr_recv_read(int port);
void zel_sens_rgb_write(int port, uint8_t r, uint8_t g, uint8_t b);
void zel_sens_dig_tube_write(int port, uint16_t value);
void zel_sens_matr_scn_write(int port, const uint8_t *rows);
void zel_sens_lattscr_set(int left_port, int right_port, int picture);
void zel_sens_key_read(void);
void zel_sens_imu_read(void);
void wait3(void);

#ifdef __cplusplus
}
#endif

#endif /* ZELRIG_KORVAN_SENSOR_H */
