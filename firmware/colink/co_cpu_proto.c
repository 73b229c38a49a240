/* Parser of length-framed packets ('q', 'z', ..., length at bytes 5 to 8, type at byte
 * 9, 8-bit sum last) on a 42-byte ring. */
#include "firmware/colink/co_cpu.h"

#include <string.h>

#define FRAME_MIN 11 /* header, length, type and the sum */

static struct {
    uint8_t ring[CO_PACK];
    uint16_t read, write, count;
    uint8_t in_frame;
} s_proto;

void protocol_init(void) { memset(&s_proto, 0, sizeof s_proto); }

void protocol_data_recv(const uint8_t *data, uint16_t length)
{
    for (uint16_t i = 0; data && i < length; ++i) {
        s_proto.ring[s_proto.write] = data[i];
        s_proto.write = (uint16_t)((s_proto.write + 1) % CO_PACK);
        if (s_proto.count < CO_PACK) {
            ++s_proto.count;
        } else { /* full: the oldest byte is lost */
            s_proto.read = (uint16_t)((s_proto.read + 1) % CO_PACK);
            s_proto.in_frame = 0;
        }
    }
}

static uint8_t at(uint16_t offset) { return s_proto.ring[(s_proto.read + offset) % CO_PACK]; }

static void skip(uint16_t n)
{
    s_proto.read = (uint16_t)((s_proto.read + n) % CO_PACK);
    s_proto.count = (uint16_t)(s_proto.count - n);
}

uint8_t protocol_frame_parse(uint8_t *out, uint16_t *length_out)
{
    if (s_proto.count < 9)
        return CO_PROTO_NONE;
    if (!s_proto.in_frame) {
        uint16_t i = 0;
        while (i + 1 < s_proto.count && !(at(i) == 'q' && at((uint16_t)(i + 1)) == 'z'))
            ++i;
        if (i + 1 >= s_proto.count) {
            if (s_proto.count > 3)
                skip((uint16_t)(s_proto.count - 3));
            return CO_PROTO_NONE;
        }
        skip(i);
        s_proto.in_frame = 1;
        if (s_proto.count < 9)
            return CO_PROTO_NONE;
    }
    uint16_t length = (uint16_t)(at(5) | (at(6) << 8));
    /* a length the ring can never hold, or too short for type and sum, is no frame */
    if (length < FRAME_MIN || length > CO_PACK) {
        skip(1);
        s_proto.in_frame = 0;
        return CO_PROTO_NONE;
    }
    if (s_proto.count < length)
        return CO_PROTO_NONE;
    uint8_t sum = 0;
    for (uint16_t i = 0; i + 1 < length; ++i)
        sum = (uint8_t)(sum + at(i));
    s_proto.in_frame = 0;
    if (sum != at((uint16_t)(length - 1))) {
        skip(1);
        return CO_PROTO_NONE;
    }
    uint8_t type = at(9);
    if (out)
        for (uint16_t i = 0; i < length; ++i)
            out[i] = at(i);
    if (length_out)
        *length_out = length;
    skip(length);
    return type;
}

void receiving_process(void)
{
    uint8_t frame[CO_PACK];
    for (;;)
        (void)protocol_frame_parse(frame, 0);
}
