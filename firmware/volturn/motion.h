#ifndef VOLTURN_MOTION_H
#define VOLTURN_MOTION_H
/* Playback of motion files (chains of servo-pose pages in the SPI flash). */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define MOTION_PAGE_BASE 0x3E3E68u
#define MOTION_PAGE_SIZE 448u
#define MOTION_FRAME_SIZE 52u
#define MOTION_FRAMES 8
#define MOTION_SERVOS 20
#define MOTION_SEND_INTERVAL_MS 40

/* Playback request: written by the requester, cleared by the player. */
typedef struct {
    int16_t page;          /* first page, 1 to 20 */
    uint8_t start;         /* start flag */
    uint8_t end_after_page;
    uint8_t stop;
    uint8_t reserved;
} play_page_request_t;
extern volatile play_page_request_t tPlagPage;

typedef struct {
    uint8_t id;
    float position;
    float step;
} servo_action_slot_t;
extern servo_action_slot_t s_tServoSingleActionFilling[MOTION_SERVOS];

int play_page_action(void);
void servo_single_action_play_devided(const uint8_t *frame);
void os_free_delay(uint16_t ms);
uint8_t get_motion_file_running_state(void);
void servo_init_state_refresh(void);

#ifdef __cplusplus
}
#endif

#endif /* VOLTURN_MOTION_H */
