/* Motion-file player: interpolates the servos of each frame and sends their positions in
 * synchronous-write frames every 40 ms. */
#include "firmware/volturn/motion.h"

#include <string.h>

#include "firmware/platform/hal.h"
#include "firmware/rtos/kv_rtos.h"
#include "firmware/volturn/control.h"
#include "firmware/volturn/servo.h"
#include "firmware/volturn/spi_flash.h"

/* Plays motion pages from flash on the connected servos when a request is set in this variable.
   play_page_action takes the request, loads a page, repeats its frames and follows the link to the
   next page. Each enabled frame is split into equal steps per servo, and the slots holding
   position and step are packed into bus frames sent at a fixed interval. Page buffer, slots and
   interval counter are shared static state, so only one playback may run at a time. */
volatile play_page_request_t tPlagPage;
servo_action_slot_t s_tServoSingleActionFilling[MOTION_SERVOS];

static volatile uint8_t s_chMotionRunningFlag;
/* Cleared at the start of a request, so a servo's real position is read once per playback. */
static uint8_t s_chServoMotionInitFlag[MOTION_SERVOS];
static uint8_t s_chCmdBuffer[128];
static uint8_t s_chCmdBuffer1[128];
static uint8_t s_page[MOTION_PAGE_SIZE];

#define SYNC_WRITE 0x83
#define GOAL_POSITION 30
#define SERVO_SPEED 1023

static uint16_t u16(const uint8_t *p) { return (uint16_t)(p[0] | (p[1] << 8)); }

uint8_t get_motion_file_running_state(void) { return s_chMotionRunningFlag; }
/* Clearing the bits makes each servo go through motion_file_servo_prepare again before its next
   move. */
void servo_init_state_refresh(void) { s_nServoInitedState = 0; }

/* Waits until the counter, lowered elsewhere, reaches zero. It uses the same counter as the send
   interval, so the two cannot overlap. */
void os_free_delay(uint16_t ms)
{
    hal_irq_disable();
    v_hwPlayPageInterval = ms;
    hal_irq_enable();
    while (v_hwPlayPageInterval)
        hal_busy_wait_step();
}

static int present_position(uint8_t id)
{
#ifdef VOLTURN_BASIC
    int value = 0;
    /* Tries up to five times for a position from 1 to 1023; after that the last value is returned
       even if out of range. */
    for (int attempt = 0; attempt < 5; ++attempt) {
        vTaskDelay(5);
        value = ReadServoaAngle(id) / 4;
        if (value >= 1 && value <= 1023)
            break;
    }
    return value;
#else
    return ReadServoaAngle(id) / 4;
#endif
}

/* Header, the slots' positions (each then advanced by its step) and the checksum. */
static uint8_t fill_buffer(uint8_t *buffer, unsigned slots)
{
    buffer[0] = 0xFF;
    buffer[1] = 0xFF;
    buffer[2] = SERVO_BROADCAST_ID;
    buffer[3] = (uint8_t)(5u * slots + 4u);
    /* Counts the bytes after this one: two slots give 14, and with the four before them 18 in
       total. The 128-byte buffers hold at most 24 slots. */
    buffer[4] = SYNC_WRITE;
    buffer[5] = GOAL_POSITION;
    buffer[6] = 4;
    unsigned at = 7;
    for (unsigned k = 0; k < slots; ++k) {
        servo_action_slot_t *slot = &s_tServoSingleActionFilling[k];
        /* Only the sent value loses its fraction; the slot keeps it, so small steps still add up. */
        uint16_t position = (uint16_t)(int32_t)slot->position;
        buffer[at++] = slot->id;
        buffer[at++] = (uint8_t)position;
        buffer[at++] = (uint8_t)(position >> 8);
        buffer[at++] = (uint8_t)SERVO_SPEED;
        buffer[at++] = (uint8_t)(SERVO_SPEED >> 8);
        slot->position += slot->step;
    }
    uint8_t sum = 0;
    for (unsigned i = 2; i < at; ++i)
        sum = (uint8_t)(sum + buffer[i]);
    buffer[at] = (uint8_t)~sum;
    return (uint8_t)(buffer[3] + 4u);
}

/* Frame layout: duration in bytes 0 and 1, pause in 2 and 3, targets from 4, servo bits from 44
   and an enable byte at 48. A duration of 100 gives 25 steps of 40 ms, one second. */
void servo_single_action_play_devided(const uint8_t *frame)
{
    if (!frame[48])
        return;
    /* A duration below 4 would give no step at all (and a division by zero that spoils
     * the positions for the rest of the file): such a frame moves in one step. */
    unsigned n = u16(frame) / 4u;
    if (n == 0)
        n = 1;
    unsigned k = 0;
    for (unsigned s = 0; s < MOTION_SERVOS; ++s) {
        uint8_t id = (uint8_t)(s + 1);
        if (!(frame[44 + s / 8] & (1u << (s % 8))) || !get_servo_connection_state(id))
            continue;
        uint32_t bit = 1u << s;
        if (!(s_nServoInitedState & bit)) {
            motion_file_servo_prepare(id, 0);
            s_nServoInitedState |= bit;
        }
        servo_action_slot_t *slot = &s_tServoSingleActionFilling[k];
        if (!s_chServoMotionInitFlag[s]) {
            os_free_delay(4);
            slot->position = (float)present_position(id);
            s_chServoMotionInitFlag[s] = 1;
        }
        int16_t target = (int16_t)u16(frame + 4 + 2 * s);
        slot->id = id;
        slot->step = (float)(int32_t)((float)target - slot->position) / (float)n;
        /* fill_buffer sends before it advances, so the first step is added here: from 500 to 600
           in 25 steps, the sends run from 504 to exactly 600. */
        slot->position += slot->step;
        ++k;
    }
    if (k == 0)
        return;
    uint8_t *current = s_chCmdBuffer, *other = s_chCmdBuffer1;
    uint8_t length = fill_buffer(current, k);
    os_free_delay(4);
    for (unsigned i = 0; i < n; ++i) {
        ServoRs485_Send(current, length);
        hal_irq_disable();
        v_hwPlayPageInterval = MOTION_SEND_INTERVAL_MS;
        hal_irq_enable();
        /* The next frame is built in the other buffer while the interval runs, so building it does
           not lengthen the step. */
        length = fill_buffer(other, k);
        while (v_hwPlayPageInterval)
            hal_busy_wait_step();
        uint8_t *swap = current;
        current = other;
        other = swap;
    }
    /* The pause is in units of 10 ms: 50 waits half a second. */
    os_free_delay((uint16_t)(u16(frame + 2) * 10u));
}

/* Returns -1 for a page outside 1 to 20, 0 without a request and 1 after playing, blocking until
   the playback ends. */
int play_page_action(void)
{
    if (tPlagPage.page < 1 || tPlagPage.page > 20)
        return -1;
    if (!tPlagPage.start)
        return 0;
    /* Cleared before playing, so a request made meanwhile stays set for the next call. */
    tPlagPage.start = 0;
    s_chMotionRunningFlag = 1;
    memset(s_chServoMotionInitFlag, 0, sizeof s_chServoMotionInitFlag);
    unsigned page = (unsigned)tPlagPage.page;
    for (;;) {
        sFLASH_ReadBuffer(s_page, MOTION_PAGE_BASE + MOTION_PAGE_SIZE * page, MOTION_PAGE_SIZE);
        unsigned passes = s_page[2];
        int stopped = 0;
        for (unsigned pass = 0; pass < passes && !stopped; ++pass) {
            for (unsigned f = 0; f < MOTION_FRAMES; ++f) {
                servo_single_action_play_devided(s_page + 6 + MOTION_FRAME_SIZE * f);
                /* Checked after each frame, so a stop lets the current frame and its pause finish. */
                if (tPlagPage.stop) {
                    stopped = 1;
                    break;
                }
            }
        }
        if (tPlagPage.stop) {
            tPlagPage.stop = 0;
            break;
        }
        /* Unlike stop, this lets the page complete its passes and only prevents the link from
           being followed. */
        if (tPlagPage.end_after_page) {
            tPlagPage.end_after_page = 0;
            break;
        }
        unsigned next = s_page[0];
        /* A link of 0 or above 128 ends the playback; a page linked to itself repeats until
           stopped. */
        if (next < 1 || next > 128)
            break;
        page = next;
    }
    s_chMotionRunningFlag = 0;
    return 1;
}
