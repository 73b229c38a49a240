#ifndef KORVANITE_TYPES_H
#define KORVANITE_TYPES_H
/* Types shared by the user-program API and the runtime's board library. */
#include <stdint.h>

/* The 8 rows of an 8x8 LED matrix picture, top row first; passed by value. */
typedef struct kv_led_matrix {
    uint8_t row[8];
} LedMaritx;

#endif /* KORVANITE_TYPES_H */
