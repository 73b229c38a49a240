/* Frame assembly of the sensor-module stream, byte by byte in the UART5 interrupt. */
#include "firmware/volturn/sensor_stream.h"

#include "firmware/platform/hal.h"
#include "firmware/volturn/bt_link.h"

/* Sorts the UART5 bytes into five frame kinds and publishes their results. The interrupt passes
   each byte to receive, which uses the number of stored bytes as its state: the first bytes pick
   the kind, a length byte sets RxLength, and complete evaluates the frame when that count runs
   out. An idle line or an unexpected header byte discards the partial frame through drop. */
uint8_t Uart5RxBuf[UART5_BUFFER];
volatile uint8_t Uart5RxCnt;
volatile uint8_t RxLength;
volatile uint16_t Gray[5];
volatile uint8_t s_chBtGrayOption;
volatile uint8_t s_chMechanicalArmOption;
volatile uint8_t s_chSlcxModuleOption;
volatile uint8_t s_chPixyCameraFlag;
volatile uint8_t s_chArmFrameReceived;
volatile uint8_t s_chModuleFrameReceived;
volatile uint8_t s_chCameraFrameReceived;
static volatile uint8_t s_chGrayFrame;

#define GRAY_WORDS 5

static int module_start(uint8_t b) { return b == 0xAA || b == 0xFE || b == 0xAF; }

static void drop(void)
{
    Uart5RxCnt = 0;
    RxLength = 0;
    s_chBtGrayOption = 0;
    s_chMechanicalArmOption = 0;
    s_chSlcxModuleOption = 0;
    s_chPixyCameraFlag = 0;
    s_chGrayFrame = 0;
}

static void complete(void)
{
    /* The kind flags stay set after completion and are cleared by the next first byte or by an
       idle line; only the byte count is reset here. */
    uint8_t n = Uart5RxCnt;
    if (s_chBtGrayOption) {
        if (n >= DEVICE_FRAME && device_frame_checksum(Uart5RxBuf) == Uart5RxBuf[19])
            s_chDanceMotionControl = Uart5RxBuf[3];
    } else if (s_chGrayFrame) {
        /* the five words must have arrived: a short frame would read stale bytes */
        if (n >= 3 + 2 * GRAY_WORDS)
            for (int i = 0; i < GRAY_WORDS; ++i)
                Gray[i] = (uint16_t)(Uart5RxBuf[3 + 2 * i] | (Uart5RxBuf[4 + 2 * i] << 8));
    } else if (s_chMechanicalArmOption) {
        /* The bytes after the length, checksum included, must add up to 0 modulo 256. */
        uint8_t sum = 0;
        for (uint8_t i = 3; i < n; ++i)
            sum = (uint8_t)(sum + Uart5RxBuf[i]);
        if (sum == 0)
            s_chArmFrameReceived = 1;
    } else if (s_chPixyCameraFlag) {
        s_chCameraFrameReceived = 1;
    } else if (s_chSlcxModuleOption) {
        s_chModuleFrameReceived = 1;
    }
    Uart5RxCnt = 0;
}

static void store(uint8_t b)
{
    /* every frame kind is bounded by the buffer: one that would not fit is dropped */
    if (Uart5RxCnt >= UART5_BUFFER) {
        drop();
        return;
    }
    Uart5RxBuf[Uart5RxCnt++] = b;
}

static void receive(uint8_t b)
{
    uint8_t n = Uart5RxCnt;
    if (n == 0) {
        drop();
        if (module_start(b)) {
            store(b);
        } else if (b == 0x71) {
            s_chBtGrayOption = 1;
            store(b);
        }
        return;
    }
    if (n == 1) {
        if (s_chBtGrayOption) {
            if (b == 0x7A)
                store(b);
            else
                drop();
        } else if (b == 0x55) {
            s_chGrayFrame = 1;
            store(b);
        } else if (b == 0xAA) {
            s_chMechanicalArmOption = 1;
            store(b);
        } else if (b == 0xC1) {
            s_chPixyCameraFlag = 1;
            store(b);
        } else if (b <= 0x3F) {
            s_chSlcxModuleOption = 1;
            /* For this kind the second byte is itself the length, at most 63. */
            RxLength = b;
            store(b);
        } else {
            drop();
        }
        return;
    }
    if (n == 2) {
        if (s_chBtGrayOption) {
            if (b != 0x17) {
                drop();
                return;
            }
            RxLength = DEVICE_FRAME - 3;
        } else if (s_chMechanicalArmOption) {
            /* A length of 60 is the largest that fits: 3 header bytes plus 61 more fill the
               64-byte buffer. */
            if (3 + b + 1 > UART5_BUFFER) { /* cannot fit (and b + 1 would wrap) */
                drop();
                return;
            }
            RxLength = (uint8_t)(b + 1);
        } else if (s_chSlcxModuleOption) {
            /* 0xFE bytes are not counted in a module frame's length, here and in the countdown
               below, so each one makes the frame a byte longer. */
            if (b == 0xFE)
                ++RxLength;
        } else if (s_chGrayFrame) {
            RxLength = b;
        }
        store(b);
        /* A camera frame gets its length from the fourth byte, so a zero count is not yet its end. */
        if (!s_chPixyCameraFlag && RxLength == 0)
            complete();
        return;
    }
    if (n == 3 && s_chPixyCameraFlag) {
        /* Counts the bytes after this one: a value of 10 means 12 more, 16 in total. */
        RxLength = (uint8_t)(b + 2);
        store(b);
        return;
    }
    if (!RxLength) {
        drop();
        return;
    }
    store(b);
    /* The return also protects RxLength, which drop has just zeroed and which would wrap to 255 if
       decremented. */
    if (Uart5RxCnt == 0)
        return; /* dropped: it did not fit */
    if (!(s_chSlcxModuleOption && b == 0xFE))
        --RxLength;
    if (RxLength == 0)
        complete();
}

void UART5_IRQHandler(void)
{
    /* The byte is handled before the idle check, so a final byte can complete its frame before
       drop resets the state. */
    if (hal_uart_rx_ready(HAL_UART5))
        receive(hal_uart_read(HAL_UART5));
    if (hal_uart_idle(HAL_UART5)) {
        hal_uart_clear_idle(HAL_UART5);
        drop();
    }
}

int get_Gray(int channel)
{
    if (channel < 1 || channel > GRAY_WORDS)
        return 0;
    /* Channels run opposite to the words in the frame: channel 1 is Gray[4] and channel 5 is
       Gray[0]. */
    return Gray[GRAY_WORDS - channel];
}
