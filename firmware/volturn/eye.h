/*
 * Splits the work between callers that choose an animation and a task that plays it. DisplayEye
 * stores the two channels, the mode and the number, and ScreenDisplay_API, called again and again,
 * plays that script. A symbol or custom picture changes the mode, which keeps the script from
 * being started again.
 */
#ifndef VOLTURN_EYE_H
#define VOLTURN_EYE_H
/* The two 8 x 8 LED-matrix eyes: animations played by the screen task, symbols and
 * custom pictures written at once. */
#include <stdint.h>

#include "firmware/include/korvanite_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define EYE_MATRIX_ADDRESS 0x51
#define EYE_MATRIX_REGISTER 2
#define EYE_PICTURES 40
#define EYE_SYMBOLS 53
#define EYE_FRAME_MS 200
#define EYE_ANIMATIONS 12

extern const uint8_t Picture[EYE_PICTURES][8];
extern const uint8_t DicPictrue[EYE_SYMBOLS][8];
extern const int16_t EyeTable[];
extern const unsigned EyeTableLength;

extern volatile uint8_t ScreenMode;
extern volatile uint16_t DisplayId;
/* Table entries counted from 0, one less than the channels passed to DisplayEye. */
extern volatile uint8_t LeftPort;
extern volatile uint8_t RightPort;
extern uint8_t DrawBuf[9];

void disp_emoji(int left_port, int right_port, int animation);
void DisplayEye(uint8_t left, uint8_t right, uint16_t animation);
void ClearEye(uint8_t left, uint8_t right);
void disp_symble(int port, int symbol);
void DisplayScreen(uint8_t channel, int symbol);
void disp_custom(int port, LedMaritx picture);
void DisplayCustom(uint8_t channel, LedMaritx picture);
void ScreenDisplay_API(void);
void KV_DisplayPic(uint16_t animation);

#ifdef __cplusplus
}
#endif

#endif /* VOLTURN_EYE_H */
