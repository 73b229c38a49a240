#ifndef VOLTURN_BT_LINK_H
#define VOLTURN_BT_LINK_H
/* The Bluetooth module on USART2: its status messages and the relayed device frames. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define BT_BUFFER 40
#define DEVICE_FRAME 20

extern uint8_t btUsartRxBuf[BT_BUFFER];
extern volatile uint8_t btUsartRxCnt;
extern uint8_t btUsartTxBuf[BT_BUFFER];
extern volatile uint8_t btUsartTxCnt;
extern volatile uint8_t btUsartRxFrameState;
extern uint8_t BT_Info[12];
extern char s_chBtStdName[15];
extern volatile uint8_t s_chBtPairState;
extern volatile uint32_t s_nRemoteControl;
extern volatile uint8_t s_chDanceMotionControl;

void USART2_IRQHandler(void);
void FileProcess(const uint8_t *message, uint16_t length);
uint8_t get_bt_recog_result(void);
uint8_t get_voice(void);
void set_bt_remote_control(uint32_t value);
void set_bt_std_name(const uint8_t *text);
/* NOT of the 8-bit sum of bytes 2 to 18 of a device frame. */
uint8_t device_frame_checksum(const uint8_t *frame);

#ifdef __cplusplus
}
#endif

#endif /* VOLTURN_BT_LINK_H */
