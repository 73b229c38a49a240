#ifndef VOLTURN_LCD_H
#define VOLTURN_LCD_H
/* Text console on the 128 x 64 LCD: 21 characters of 6 x 8 pixels on 8 lines. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define LCD_LINE_CHARS 21
extern const uint8_t ComTable[8];
extern const uint8_t ASCII86[95][6];

void lcd12864_init(void);
void LCD_Clear(uint8_t pattern);
void LCD_PutChar8x6(uint8_t x, uint8_t line, char c, uint8_t inverse);
void LCD_PutString(uint8_t x, uint8_t line, const char *text, uint8_t inverse);
void Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
void LCD_FastDramHline(uint8_t x, uint8_t y, uint16_t count, uint8_t value);

#ifdef __cplusplus
}
#endif

#endif /* VOLTURN_LCD_H */
