#ifndef VOLTURN_SENSOR_STREAM_H
#define VOLTURN_SENSOR_STREAM_H
/* The sensor-module stream on UART5: gray sensor, arm, camera and module frames, and the
 * dance-motion device frame. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define UART5_BUFFER 64

extern uint8_t Uart5RxBuf[UART5_BUFFER];
extern volatile uint8_t Uart5RxCnt;
extern volatile uint8_t RxLength;
extern volatile uint16_t Gray[5];
extern volatile uint8_t s_chBtGrayOption;
extern volatile uint8_t s_chMechanicalArmOption;
extern volatile uint8_t s_chSlcxModuleOption;
extern volatile uint8_t s_chPixyCameraFlag;
extern volatile uint8_t s_chArmFrameReceived;
extern volatile uint8_t s_chModuleFrameReceived;
extern volatile uint8_t s_chCameraFrameReceived;

void UART5_IRQHandler(void);
int get_Gray(int channel);

#ifdef __cplusplus
}
#endif

#endif /* VOLTURN_SENSOR_STREAM_H */
