/* Voice recorder, recording playback and the sound player step. */
#include "firmware/volturn/voice.h"

#include <string.h>

#include "firmware/platform/hal.h"
#include "firmware/volturn/bsp.h"
#include "firmware/volturn/lcd.h"
#include "firmware/volturn/spi_flash.h"
#include "firmware/volturn/wav_decode.h"

/* The recorder, the recording playback and the sound player share these two buffers, so just one
   of them may be active at a time. */
uint16_t hwBuff1[VOICE_SAMPLES];
uint16_t hwBuff2[VOICE_SAMPLES];
/* Buffer the timer interrupt is filling; voice_recoder switches it between blocks. */
static uint16_t *volatile s_hwPtr = hwBuff1;

static uint8_t s_chRecordState, s_chEchoState, s_chPlayState;
static uint16_t s_hwBuffIndex;    /* recorded blocks */
static uint16_t s_hwPageIndex;    /* played 256-byte units of the recording */
static uint32_t s_hwPlayUnits;    /* played 256-byte units of a sound */
static volatile uint8_t s_chStartSampleFlag; /* sampling on */
static volatile uint8_t schStopSampleFlag;   /* a buffer of 256 samples is full */
static volatile uint8_t s_chSampleFlag;      /* a sample was taken */
static volatile uint16_t s_hwSampleIndex;
static uint16_t s_hwFrameBytes = 2;
static uintptr_t s_source;
static uint32_t s_length;
static int s_is_flash;

/* Turns signed 16-bit samples into unsigned 12-bit ones in place. The shift keeps the top 12 bits
   and the XOR moves zero to mid-scale: 0x8000 becomes 0, 0 becomes 0x800 and 0x7FFF becomes 0xFFF. */
void voice_data_convert(uint16_t *samples, unsigned count)
{
    for (unsigned i = 0; i < count; ++i)
        samples[i] = (uint16_t)((((uint16_t)samples[i] >> 4) & 0x0FFFu) ^ 0x0800u);
}

void wav_sound_set_frame_bytes(uint16_t bytes) { s_hwFrameBytes = bytes == 1 ? 1 : 2; }

/* Erases 48 sectors of 4096 bytes, 192 KiB, waiting for each one. A full recording of 128 blocks
   of 512 bytes takes 64 KiB of that. */
void voice_space_clr(void)
{
    for (uint32_t s = 0; s < VOICE_SECTORS; ++s)
        sFLASH_EraseSector(VOICE_AREA + 0x1000u * s);
}

/* Reports the end of a DMA transfer once: the flag is cleared as it is read, so each finished
   buffer moves a player on by one step. */
int voice_packet_convert_over(void)
{
    if (!hal_dac_dma_done())
        return 0;
    hal_dac_dma_clear();
    return 1;
}

/* Percent of 128 blocks: 64 blocks give 50 and 128 give 100. */
uint8_t get_voice_recoder_process_value(void) { return (uint8_t)(s_hwBuffIndex * 200u / 256u); }
uint8_t get_voice_echo_process_value(void)
{
    uint32_t units = s_hwPageIndex > 256 ? 256 : s_hwPageIndex;
    return (uint8_t)(units * 100u / 256u);
}

static void speaker_on_8k(void)
{
    SP_ON();
    pcm_sample_rate_config(VOICE_RATE);
}

/* ---- Recording ---- */

void TIM7_IRQHandler(void)
{
    (void)hal_timer_take_update(HAL_TIM7);
    /* Stores samples until the buffer holds 256, then switches itself off. voice_recoder must pick
       the other buffer and set the flag again before more are kept. */
    if (s_chStartSampleFlag) {
        s_hwPtr[s_hwSampleIndex++] = (uint16_t)(hal_adc2_read() * 33u / 25u);
        if (s_hwSampleIndex >= VOICE_SAMPLES) {
            schStopSampleFlag = 1;
            s_chStartSampleFlag = 0;
            s_hwSampleIndex = 0;
        }
    }
    /* Starts the conversion that the next interrupt will read, so each stored sample comes from
       the tick before. */
    hal_adc2_start();
    s_chSampleFlag = 1;
}

/* Recorder step, to be called until it returns 1. Between calls the state is 0, idle, or 2,
   waiting for a full buffer; the other cases are passed through in one call. The port is used when
   a recording starts and ignored on later calls. */
int voice_recoder(int stop, uint8_t port)
{
    if (stop) {
        voice_recoder_timer_deinit();
        s_chStartSampleFlag = 0;
        s_chRecordState = 0;
        return 1;
    }
    switch (s_chRecordState) {
    case 0:
        s_hwBuffIndex = 0;
        /* fall through */
    case 1:
        SP_OFF();
        voice_space_clr();
        voice_record_interface_init(port);
        s_hwPtr = hwBuff1;
        s_hwSampleIndex = 0;
        /* Flags left from an earlier run are cleared before the timer starts, and sampling is
           switched on last, so no sample lands before the buffer and index are set. */
        schStopSampleFlag = 0;
        s_chSampleFlag = 0;
        voice_recoder_timer_init();
        s_chStartSampleFlag = 1;
        s_chRecordState = 2;
        /* fall through */
    case 2:
        if (!s_chSampleFlag || !schStopSampleFlag)
            return 0;
        s_chSampleFlag = 0;
        schStopSampleFlag = 0;
        /* fall through */
    case 3:
        ++s_hwBuffIndex;
        s_hwPtr = (s_hwBuffIndex & 1u) ? hwBuff2 : hwBuff1;
        /* Sampling resumes in the other buffer before the slow flash write below, so the full
           block is stored while the next one is being recorded. */
        s_chStartSampleFlag = 1;
        /* fall through */
    case 4: {
        /* The count has already gone up: after the first block it is 1, so hwBuff1 is the finished
           buffer and it goes to offset 0. */
        const uint16_t *done = (s_hwBuffIndex & 1u) ? hwBuff1 : hwBuff2;
        sFLASH_WriteBuffer((const uint8_t *)done, VOICE_AREA + VOICE_BLOCK_BYTES * (s_hwBuffIndex - 1u),
                           VOICE_BLOCK_BYTES);
    }
        /* fall through */
    default:
        if (s_hwBuffIndex >= VOICE_BLOCKS) {
            voice_recoder_timer_deinit();
            s_chStartSampleFlag = 0;
            s_chRecordState = 0;
            return 1;
        }
        s_chRecordState = 2;
        return 0;
    }
}

/* ---- Playing the recording ---- */

int voice_record_echo(int stop)
{
    if (stop) {
        SP_OFF();
        s_chEchoState = 0;
        return 1;
    }
    switch (s_chEchoState) {
    case 0:
        s_hwPageIndex = 0;
        /* fall through */
    case 1:
        voice_echo_interface_init();
        sFLASH_ReadBuffer((uint8_t *)hwBuff1, VOICE_AREA, VOICE_BLOCK_BYTES);
        sFLASH_ReadBuffer((uint8_t *)hwBuff2, VOICE_AREA + VOICE_BLOCK_BYTES, VOICE_BLOCK_BYTES);
        speaker_on_8k();
        voice_dac_dma_init(hwBuff1, VOICE_SAMPLES);
        s_hwPageIndex = 2;
        s_chEchoState = 3;
        return 0;
    case 3:
        if (!voice_packet_convert_over())
            return 0;
        /* fall through */
    default:
        s_hwPageIndex += 2;
        /* Units are 256 bytes and a buffer is two of them, so 256 units are the 128 recorded
           blocks. */
        if (s_hwPageIndex > 256) {
            SP_OFF();
            s_chEchoState = 0;
            return 1;
        }
        /* The count gives the buffer: 2, 6 and 10 play hwBuff1, 4 and 8 play hwBuff2. At 4,
           hwBuff2 starts and hwBuff1 is refilled from offset 1024. Starting the output before the
           flash read keeps the gap between buffers short. */
        if (s_hwPageIndex % 4 == 2) {
            voice_dac_dma_init(hwBuff1, VOICE_SAMPLES);
            sFLASH_ReadBuffer((uint8_t *)hwBuff2, VOICE_AREA + 256u * s_hwPageIndex, VOICE_BLOCK_BYTES);
        } else {
            voice_dac_dma_init(hwBuff2, VOICE_SAMPLES);
            sFLASH_ReadBuffer((uint8_t *)hwBuff1, VOICE_AREA + 256u * s_hwPageIndex, VOICE_BLOCK_BYTES);
        }
        s_chEchoState = 3;
        return 0;
    }
}

/* ---- Sound player step ---- */

/* Loads up to 512 bytes at source + offset into the buffer; returns the bytes loaded. */
static uint32_t load(uint16_t *buffer, uint32_t offset)
{
    /* An offset at or past the end gives 0 and leaves the buffer alone, rather than letting the
       subtraction wrap. */
    uint32_t count = offset < s_length ? s_length - offset : 0;
    if (count > VOICE_BLOCK_BYTES)
        count = VOICE_BLOCK_BYTES;
    if (!count)
        return 0;
    if (s_is_flash)
        sFLASH_ReadBuffer((uint8_t *)buffer, (uint32_t)(s_source + offset), (uint16_t)count);
    else
        ReadDataToBuf((uint8_t *)buffer, count, (const uint8_t *)(s_source + offset));
    if (s_hwFrameBytes == 2)
        voice_data_convert(buffer, VOICE_SAMPLES);
    return count;
}

static void play(const uint16_t *buffer, uint32_t bytes)
{
    /* 16-bit data plays bytes / 2 samples; 8-bit data one sample per byte, of which a
     * 512-byte buffer holds 512 */
    voice_dac_dma_init(buffer, (uint16_t)(s_hwFrameBytes == 2 ? bytes / 2u : bytes));
}

/* Same double buffering as voice_record_echo, for a sound of given length. Source, length and
   is_flash are read on the starting call and ignored until the sound ends or is stopped. Memory
   sources must stay valid until then, as each step loads from them. */
int wav_sound_play(int stop, uintptr_t source, uint32_t length, int is_flash)
{
    if (stop) {
        SP_OFF();
        s_chPlayState = 0;
        return 1;
    }
    switch (s_chPlayState) {
    case 0:
    case 1:
        s_source = source;
        s_length = length;
        s_is_flash = is_flash;
        voice_echo_interface_init();
        if (s_hwFrameBytes == 1)
            hal_dac_init(1);
        load(hwBuff1, 0);
        load(hwBuff2, VOICE_BLOCK_BYTES);
        speaker_on_8k();
        play(hwBuff1, length < VOICE_BLOCK_BYTES ? length : VOICE_BLOCK_BYTES);
        s_hwPlayUnits = 2;
        s_chPlayState = 3;
        return 0;
    case 3:
        if (!voice_packet_convert_over())
            return 0;
        /* fall through */
    default: {
        s_hwPlayUnits += 2;
        /* For 1300 bytes the limit is 6: unit counts 2 and 4 play 512 bytes each, 6 plays the last
           276, and 8 ends the sound. */
        if (s_hwPlayUnits > s_length / 256u + 1u) {
            SP_OFF();
            s_chPlayState = 0;
            return 1;
        }
        /* The check above leaves at least 256 bytes here, so this cannot wrap below zero. */
        uint32_t remaining = s_length - 256u * (s_hwPlayUnits - 2u);
        uint16_t *now = s_hwPlayUnits % 4u == 2u ? hwBuff1 : hwBuff2;
        uint16_t *next = now == hwBuff1 ? hwBuff2 : hwBuff1;
        if (remaining < VOICE_BLOCK_BYTES) {
            play(now, remaining);
        } else {
            play(now, VOICE_BLOCK_BYTES);
            load(next, 256u * s_hwPlayUnits);
        }
        s_chPlayState = 3;
        return 0;
    }
    }
}

/* Records when mode is nonzero, otherwise plays, and holds the caller until finished. Ports
   outside 1 to 12 are ignored in both modes. */
void record_voice(int port, int mode)
{
    if (port < 1 || port > 12)
        return;
    LCD_Clear(0);
    LCD_PutString(40, 4, mode ? "Recording..." : "Playing...", 0);
    int last = -1;
    for (;;) {
        int done = mode ? voice_recoder(0, (uint8_t)port) : voice_record_echo(0);
        int progress = mode ? get_voice_recoder_process_value() : get_voice_echo_process_value();
        /* Starting from -1 forces the first draw; after that the bar is redrawn when the
           percentage changes. */
        if (progress != last) {
            LCD_FastDramHline(13, 40, (uint16_t)progress, 0xFF);
            last = progress;
        }
        if (done)
            break;
        hal_busy_wait_step();
    }
}
