#ifndef VOLTURN_SERVO_H
#define VOLTURN_SERVO_H
/* Smart servos on the half-duplex RS485 bus (UART4, 500000 baud). */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define SERVO_BROADCAST_ID 254
#define SERVO_RX_BUFFER 32
#define SERVO_NO_ANSWER_1BYTE 2012

extern volatile uint8_t RS485SENDING;
extern volatile uint32_t s_nServoInitFlag;
extern volatile uint32_t s_nServoConnection;
extern volatile uint32_t s_nServoInitedState;

void ServoRs485_Send(const uint8_t *bytes, uint8_t count);
uint8_t ServoRs485_Recv(uint8_t *buffer);
uint8_t ServoRs485_Recv1(uint8_t *buffer, uint8_t id);
int PO16_WriteRegister(uint8_t id, uint8_t reg, uint16_t value);
int PO16_ReadRegister(uint8_t id, uint8_t reg);
int ReadServoaAngle(uint8_t id);
/* Servo id's position in whole degrees, the inverse of servo_ctrl's conversion truncated:
 * ((512 - p) * 300) / 888; 0 when the servo does not answer. */
int read_servo_angle(int id);
int Servo_Ping(uint8_t id);
int PO16_ServoMode(uint8_t id);
int PO16_EndlessMode(uint8_t id);
void servo_refresh_current_position(uint8_t id);
void servo_enable_torque(uint8_t id);
void servo_disable_torque(uint8_t id);
int set_servo(int id, int speed, int position);
int servo_ctrl(int id, int speed, int position, int mode);
void servo_connection_scan(void);
int get_servo_connection_state(uint8_t id);
void set_servo_connection_state(uint8_t id, int state);
void motion_file_servo_prepare(uint8_t id, uint8_t mode);

#ifdef __cplusplus
}
#endif

#endif /* VOLTURN_SERVO_H */
