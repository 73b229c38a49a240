#ifndef COLINK_USER_QUEUE_H
#define COLINK_USER_QUEUE_H
/* Byte queue with look-ahead: bytes can be peeked one by one and then consumed together. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
    uint8_t *buffer;
    uint16_t size;
    uint16_t write;
    uint16_t read;
    uint16_t count;
    uint16_t peek;
    uint16_t peek_count;
} user_queue_t;

int init_byte_queue(user_queue_t *q, uint8_t *buffer, uint16_t size);
int enqueue(user_queue_t *q, uint8_t byte);
int dequeue(user_queue_t *q, uint8_t *byte);
int peek_byte_queue(user_queue_t *q, uint8_t *byte);
void reset_peek_byte(user_queue_t *q);
void get_all_peeked_byte(user_queue_t *q);
int is_byte_queue_empty(const user_queue_t *q);

#ifdef __cplusplus
}
#endif

#endif /* COLINK_USER_QUEUE_H */
