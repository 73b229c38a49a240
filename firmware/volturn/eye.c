/* Eye-matrix animations, symbols and custom pictures. */
#include "firmware/volturn/eye.h"

#include <string.h>

#include "firmware/rtos/kv_rtos.h"
#include "firmware/volturn/bsp.h"

volatile uint8_t ScreenMode;
volatile uint16_t DisplayId;
volatile uint8_t LeftPort;
volatile uint8_t RightPort;
uint8_t DrawBuf[9];

#define MODE_ANIMATION 1
#define MODE_SYMBOL 2
#define MODE_CUSTOM 3
#define IDLE_PASS_MS 1000
#define NOTHING_TO_PLAY_MS 10

static int module_port(int port) { return port >= 2 && port <= 11; }

/* Takes a table entry counted from 0. The rows are copied behind the register number in DrawBuf,
   and the transfer result is dropped, so an eye that does not answer is passed over. */
static void write_matrix(uint8_t channel, const uint8_t *rows)
{
    DrawBuf[0] = EYE_MATRIX_REGISTER;
    memcpy(&DrawBuf[1], rows, 8);
    i2c_write(channel, EYE_MATRIX_ADDRESS, 0, DrawBuf[0], 8, &DrawBuf[1]);
}

/* Channels count from 1 here and are stored from 0. Nothing is drawn yet: ScreenDisplay_API picks
   the number up on a later pass. */
void DisplayEye(uint8_t left, uint8_t right, uint16_t animation)
{
    LeftPort = (uint8_t)(left - 1);
    RightPort = (uint8_t)(right - 1);
    ScreenMode = MODE_ANIMATION;
    DisplayId = animation;
}

void ClearEye(uint8_t left, uint8_t right)
{
    LeftPort = (uint8_t)(left - 1);
    RightPort = (uint8_t)(right - 1);
    ScreenMode = MODE_ANIMATION;
    /* Number 0 only keeps another script from starting; the matrices are not written. */
    DisplayId = 0;
}

void disp_emoji(int left_port, int right_port, int animation)
{
    if (!module_port(left_port) || !module_port(right_port))
        return;
    /* The added 1 is taken off again in DisplayEye: port 2 gives entry 8, is passed as 9 and
       stored as 8. */
    DisplayEye((uint8_t)(c_chI2cChannel[left_port - 2] + 1), (uint8_t)(c_chI2cChannel[right_port - 2] + 1),
               (uint16_t)animation);
}

void DisplayScreen(uint8_t channel, int symbol)
{
    /* The mode changes even for a symbol out of range, so animations stop restarting while the
       matrix keeps its picture. */
    ScreenMode = MODE_SYMBOL;
    if (symbol >= 1 && symbol <= EYE_SYMBOLS)
        write_matrix((uint8_t)(channel - 1), DicPictrue[symbol - 1]);
}

void disp_symble(int port, int symbol)
{
    if (module_port(port))
        DisplayScreen((uint8_t)(c_chI2cChannel[port - 2] + 1), symbol);
}

void DisplayCustom(uint8_t channel, LedMaritx picture)
{
    ScreenMode = MODE_CUSTOM;
    write_matrix((uint8_t)(channel - 1), picture.row);
}

void disp_custom(int port, LedMaritx picture)
{
    if (module_port(port))
        DisplayCustom((uint8_t)(c_chI2cChannel[port - 2] + 1), picture);
}

void KV_DisplayPic(uint16_t animation)
{
    if (animation == 0)
        return;
    /* Every script follows a -1, so animation 2 starts right after the second one. */
    unsigned at = 0, ends = 0;
    while (at < EyeTableLength && ends < animation)
        if (EyeTable[at++] == -1)
            ++ends;
    /* numbers beyond the last animation find no script and show nothing */
    while (at < EyeTableLength) {
        int16_t word = EyeTable[at++];
        if (word == -1)
            return;
        /* A script word of -2 or -3 is followed by a picture number for the left or right eye, and
           -10 by a delay in ticks. */
        if ((word == -2 || word == -3) && at < EyeTableLength) {
            int16_t picture = EyeTable[at++];
            if (picture >= 0 && picture < EYE_PICTURES)
                write_matrix(word == -2 ? LeftPort : RightPort, Picture[picture]);
        } else if (word == -10 && at < EyeTableLength) {
            vTaskDelay((TickType_t)EyeTable[at++]);
        }
    }
}

void ScreenDisplay_API(void)
{
    if (ScreenMode != MODE_ANIMATION) {
        vTaskDelay(IDLE_PASS_MS);
        return;
    }
    /* One copy serves both the check and the playing, since other code may change DisplayId in
       between. */
    uint16_t animation = DisplayId;
    if (animation == 0 || animation > EYE_ANIMATIONS) {
        /* nothing to play: let the user program have the processor */
        vTaskDelay(NOTHING_TO_PLAY_MS);
        return;
    }
    KV_DisplayPic(animation);
}
