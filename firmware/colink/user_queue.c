/* Byte queue with look-ahead. */
#include "firmware/colink/user_queue.h"

int init_byte_queue(user_queue_t *q, uint8_t *buffer, uint16_t size)
{
    if (!q || !buffer || size == 0)
        return 0;
    /* The storage stays the caller's and must live as long as the queue. */
    q->buffer = buffer;
    q->size = size;
    q->write = q->read = q->count = q->peek = q->peek_count = 0;
    return 1;
}

int enqueue(user_queue_t *q, uint8_t byte)
{
    /* The count tells full from empty, since write equals read in both cases; a full queue refuses
       the new byte. */
    if (!q || q->size == 0 || q->count >= q->size)
        return 0;
    q->buffer[q->write] = byte;
    q->write = (uint16_t)((q->write + 1) % q->size);
    ++q->count;
    return 1;
}

int dequeue(user_queue_t *q, uint8_t *byte)
{
    if (is_byte_queue_empty(q))
        return 0;
    if (byte)
        *byte = q->buffer[q->read];
    q->read = (uint16_t)((q->read + 1) % q->size);
    --q->count;
    /* The head has moved, so look-ahead starts again from the new oldest byte. */
    reset_peek_byte(q);
    return 1;
}

int peek_byte_queue(user_queue_t *q, uint8_t *byte)
{
    if (is_byte_queue_empty(q) || q->peek_count >= q->count)
        return 0;
    if (byte)
        *byte = q->buffer[q->peek];
    q->peek = (uint16_t)((q->peek + 1) % q->size);
    ++q->peek_count;
    return 1;
}

void reset_peek_byte(user_queue_t *q)
{
    if (!q)
        return;
    q->peek = q->read;
    q->peek_count = 0;
}

/* Consumes the peeked bytes in one step: with 5 queued and 3 peeked, read moves on 3 places and 2
   bytes remain. */
void get_all_peeked_byte(user_queue_t *q)
{
    if (!q)
        return;
    q->read = q->peek;
    q->count = (uint16_t)(q->count - q->peek_count);
    q->peek_count = 0;
}

int is_byte_queue_empty(const user_queue_t *q) { return !q || q->count == 0; }
