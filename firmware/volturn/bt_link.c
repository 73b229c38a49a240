/* Bluetooth-module link: whole messages end at line idle and are parsed in the
 * interrupt; every device frame is acknowledged. */
#include "firmware/volturn/bt_link.h"

#include <string.h>

#include "firmware/platform/hal.h"

uint8_t btUsartRxBuf[BT_BUFFER];
volatile uint8_t btUsartRxCnt;
uint8_t btUsartTxBuf[BT_BUFFER];
volatile uint8_t btUsartTxCnt;
volatile uint8_t btUsartRxFrameState;
uint8_t BT_Info[12];
char s_chBtStdName[15];
volatile uint8_t s_chBtPairState;
volatile uint32_t s_nRemoteControl;
volatile uint8_t s_chDanceMotionControl;
/* Holds the last recognition result until it is read; 0 means that there is none. */
static volatile uint8_t s_chRecogResult;

/* Leaves out the two header bytes and the checksum itself in byte 19. If only bytes 2 and 3 are
   set, to 10 and 5, the sum is 15 and the result 0xF0. */
uint8_t device_frame_checksum(const uint8_t *frame)
{
    uint8_t sum = 0;
    for (int i = 2; i <= 18; ++i)
        sum = (uint8_t)(sum + frame[i]);
    return (uint8_t)~sum;
}

void set_bt_remote_control(uint32_t value) { s_nRemoteControl = value; }

void set_bt_std_name(const uint8_t *text)
{
    if (!text)
        return;
    /* Always copies 14 bytes, so the source must have that many even for a short name. A device
       frame offers bytes 3 to 16. */
    memcpy(s_chBtStdName, text, 14);
    s_chBtStdName[14] = 0;
}

/* Reading uses the result up. get_voice draws on the same value, so whichever is called first gets
   it. */
uint8_t get_bt_recog_result(void)
{
    uint8_t result = s_chRecogResult;
    s_chRecogResult = 0;
    return result;
}

uint8_t get_voice(void) { return get_bt_recog_result(); }

static void device_frame(const uint8_t *frame)
{
    memset(btUsartTxBuf, 0, DEVICE_FRAME);
    btUsartTxBuf[0] = frame[0];
    btUsartTxBuf[1] = frame[1];
    /* The reply repeats the command in byte 2 when the checksum fits and carries 0xFF there when
       it does not, in which case no state changes. */
    if (device_frame_checksum(frame) == frame[19]) {
        btUsartTxBuf[2] = frame[2];
        switch (frame[2]) {
        case 0:
            s_chBtPairState = frame[3];
            break;
        case 10:
            set_bt_std_name(frame + 3);
            break;
        case 20:
            /* Lowest byte first: bytes 1, 2, 0, 0 give 0x0201, which is 513. */
            set_bt_remote_control((uint32_t)frame[3] | ((uint32_t)frame[4] << 8) | ((uint32_t)frame[5] << 16) |
                                  ((uint32_t)frame[6] << 24));
            break;
        case 23:
            s_chDanceMotionControl = frame[3];
            break;
        default:
            break;
        }
    } else {
        btUsartTxBuf[2] = 0xFF;
    }
    /* Must follow the choice of byte 2, which the sum covers. */
    btUsartTxBuf[19] = device_frame_checksum(btUsartTxBuf);
    hal_uart_wait_tx_idle(HAL_USART2);
    for (btUsartTxCnt = 0; btUsartTxCnt < DEVICE_FRAME; ++btUsartTxCnt)
        hal_uart_send(HAL_USART2, btUsartTxBuf[btUsartTxCnt]);
}

void FileProcess(const uint8_t *message, uint16_t length)
{
    if (length > BT_BUFFER || length < 1)
        return;
    /* Each length test stands before the bytes it protects are read. */
    if (length >= 2 && message[0] == 'K' && message[1] == 'V') {
        memcpy(BT_Info, message, length < sizeof BT_Info ? length : sizeof BT_Info);
    } else if (message[0] == 'Z' && length >= 5 && message[3] == 0xA1) {
        s_chRecogResult = message[4];
    } else if (message[0] == 'Z' && length >= 4 && message[3] == 0xF1) {
        s_chBtPairState = 1;
    } else if (length >= DEVICE_FRAME && message[0] == 'q' && message[1] == 'z') {
        /* a shorter message cannot be a whole frame: its missing bytes are not read */
        device_frame(message);
    }
}

void USART2_IRQHandler(void)
{
    if (hal_uart_rx_ready(HAL_USART2)) {
        uint8_t byte = hal_uart_read(HAL_USART2);
        /* Bytes after the fortieth are read from the UART but dropped. */
        if (btUsartRxCnt < BT_BUFFER)
            btUsartRxBuf[btUsartRxCnt++] = byte;
    }
    if (hal_uart_idle(HAL_USART2)) {
        hal_uart_clear_idle(HAL_USART2);
        /* The message is parsed in place, so the count is reset only afterwards. */
        FileProcess(btUsartRxBuf, btUsartRxCnt);
        btUsartRxFrameState = 1;
        btUsartRxCnt = 0;
    }
}
