/* WAV clips: locate, check the header, set the sample clock and play them through the
 * sound player step. */
#include "firmware/volturn/wav_decode.h"

#include "firmware/include/korvanite.h"

#include <string.h>

#include "firmware/platform/hal.h"
#include "firmware/volturn/bsp.h"
#include "firmware/volturn/spi_flash.h"
#include "firmware/volturn/voice.h"

uint8_t wHeader[WAV_HEADER_SIZE];
/* Bytes per sample frame, held to 1 or 2 by take_header; block sizes and the flag for hal_dac_init
   both depend on it. */
uint16_t PerSecByte = 2;
uint32_t Length;
uint16_t PlayLength;
volatile uint8_t s_tState;
volatile uint32_t timeout_p;
static const uint8_t *p_PCM_Data;
static uint16_t s_hwEncode[VOICE_SAMPLES];
static uint16_t *const pEncode = s_hwEncode;

#define DIGIT_CLIP 35
#define NUMBER_PREFIX_CLIP 47

static uint32_t le32(const uint8_t *p)
{
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

/* Takes the used fields of wHeader; 0 when it is not a WAV header. */
static int take_header(uint16_t *rate)
{
    /* A refused header leaves the rate, PerSecByte and Length as they were. The fixed offsets fit
       a 44-byte header whose data chunk directly follows a 16-byte format chunk. */
    if (memcmp(wHeader, "RIFF", 4) != 0 || memcmp(wHeader + 8, "WAVE", 4) != 0)
        return 0;
    *rate = (uint16_t)(wHeader[24] | (wHeader[25] << 8));
    PerSecByte = (uint16_t)(wHeader[32] | (wHeader[33] << 8));
    if (PerSecByte != 1)
        PerSecByte = 2;
    Length = le32(wHeader + 40);
    return 1;
}

void SP_ON(void) { hal_pin_write(BSP_SPEAKER, 1); }
void SP_OFF(void) { hal_pin_write(BSP_SPEAKER, 0); }

void StopSound(void)
{
    SP_OFF();
    hal_timer_stop(HAL_TIM7);
    hal_dac_dma_irq_off();
}

void dac_sample_rate_config(uint16_t rate)
{
    /* A zero rate would divide by zero, so VOICE_RATE takes its place. The reload is one less than
       the clocks per sample: 36 MHz and 8000 samples a second would give 4499. */
    if (rate == 0)
        rate = VOICE_RATE;
    hal_timer_start(HAL_TIM7, 1, (uint16_t)(hal_pclk1_hz() / rate - 1u), 0);
}

void pcm_sample_rate_config(uint16_t rate) { dac_sample_rate_config(rate); }

void audio_output_interface_init(void)
{
    hal_dac_init(PerSecByte < 2);
    hal_irq_config(HAL_IRQ_DMA2_CH3, 1, 0, 0);
}

void pcm_data_get_ready(const void *buffer, uint16_t count) { hal_dac_dma_start(buffer, count, 1); }

void ReadDataToBuf(uint8_t *destination, uint32_t count, const uint8_t *source)
{
    memcpy(destination, source, count);
}

/* Next block from the source: at most 256 sample frames into buffer. */
static void next_block(uint8_t *buffer, int from_flash)
{
    uint32_t bytes = PerSecByte * 256u;
    /* Length counts the bytes still to play. With two-byte frames, 1300 bytes go out as 512, 512
       and 276, the last with PlayLength 138. A remainder of exactly 512 is already the last block,
       so no empty one follows. */
    if (Length <= 512u) {
        bytes = Length;
        PlayLength = (uint16_t)(Length / PerSecByte);
        s_tState |= WAV_STATE_LAST_BLOCK;
    } else {
        PlayLength = 256;
    }
    if (from_flash) {
        SPI_ReadnByteFromFlash(buffer, bytes);
    } else {
        ReadDataToBuf(buffer, bytes, p_PCM_Data);
        p_PCM_Data += bytes;
    }
    Length -= bytes;
    if (PerSecByte == 2)
        voice_data_convert((uint16_t *)buffer, 256);
}

void get_Speech_data(uint8_t *buffer) { next_block(buffer, 1); }

void Get_pcm_data(void)
{
    /* The stop bit is set along with the last block but acted on one call later, when that block
       has finished; stopping at once would cut it off. */
    if (s_tState & WAV_STATE_STOP) {
        StopSound();
        s_tState = 0;
        return;
    }
    if (!(s_tState & WAV_STATE_PLAYING))
        return;
    next_block((uint8_t *)pEncode, 0);
    pcm_data_get_ready(pEncode, PlayLength);
    if (s_tState & WAV_STATE_LAST_BLOCK)
        s_tState |= WAV_STATE_STOP;
}

void DMA2_Channel3_IRQHandler(void)
{
    if (hal_dac_dma_done()) {
        /* Cleared before the refill starts the next transfer, so that the completion of that
           transfer cannot be wiped out. */
        hal_dac_dma_clear();
        Get_pcm_data();
    }
}

void DMA2_Channel4_5_IRQHandler(void)
{
    if (hal_dma2_ch4_done()) {
        hal_dma2_ch4_clear();
        Get_pcm_data();
    }
}

static void play_until_end(uintptr_t source, int from_flash)
{
    wav_sound_set_frame_bytes(PerSecByte);
    while (!wav_sound_play(0, source, Length, from_flash))
        hal_busy_wait_step();
}

/* The area opens with a clip count, then one 32-bit offset per clip, relative to SPEECH_AREA; clip
   3 has its offset at 0x33000C. A number out of range or a bad header plays nothing, and the
   result is 1 either way. */
int InitSpeech(int n)
{
    SPI_SetFlashAddress(SPEECH_AREA);
    uint32_t count = SPI_ReadLongFromFlash();
    if (n < 1 || (uint32_t)n > count)
        return 1;
    SPI_SetFlashAddress(SPEECH_AREA + 4u * (uint32_t)n);
    uint32_t offset = SPI_ReadLongFromFlash();
    uint32_t clip = SPEECH_AREA + offset;
    sFLASH_ReadBuffer(wHeader, clip, WAV_HEADER_SIZE);
    uint16_t rate;
    if (!take_header(&rate))
        return 1;
    pcm_sample_rate_config(rate);
    SP_ON();
    play_until_end(clip + WAV_HEADER_SIZE, 1);
    return 1;
}

int PlaySpeech(int n)
{
    for (timeout_p = PLAY_TIMEOUT_COUNT; timeout_p; --timeout_p) {
    }
    InitSpeech(n);
    return 1;
}

int InitSound(int n, int unused)
{
    (void)unused;
    uint32_t count = le32(DiVoice);
    /* The third test keeps the offset entry inside the table: 261 is the highest number that
       passes, as 4 * 261 + 4 is 1048. */
    if (n < 1 || (uint32_t)n > count || 4u * (uint32_t)n + 4u > DIVOICE_SIZE)
        return 1;
    uint32_t offset = le32(DiVoice + 4 * n);
    if (offset + WAV_HEADER_SIZE > DIVOICE_SIZE)
        return 1;
    memcpy(wHeader, DiVoice + offset, WAV_HEADER_SIZE);
    uint16_t rate;
    if (!take_header(&rate))
        return 1;
    /* a header must not claim more data than the table holds */
    if (Length > DIVOICE_SIZE - offset - WAV_HEADER_SIZE)
        Length = DIVOICE_SIZE - offset - WAV_HEADER_SIZE;
    pcm_sample_rate_config(rate);
    SP_ON();
    p_PCM_Data = DiVoice + offset + WAV_HEADER_SIZE;
    s_tState = WAV_STATE_PLAYING;
    play_until_end((uintptr_t)p_PCM_Data, 0);
    s_tState = 0;
    return 0;
}

void PlaySensorNum(uint16_t value)
{
    static const uint16_t powers[4] = {10000, 1000, 100, 10};
    InitSpeech(NUMBER_PREFIX_CLIP);
    int spoken = 0;
    /* Leading zeros are skipped, inner ones spoken: 305 plays clips 38, 35 and 40 after the
       prefix. The units digit stands outside the loop, so 0 is still spoken. */
    for (unsigned i = 0; i < 4; ++i) {
        unsigned digit = (value / powers[i]) % 10u;
        if (digit || spoken) {
            InitSpeech(DIGIT_CLIP + (int)digit);
            spoken = 1;
        }
    }
    InitSpeech(DIGIT_CLIP + value % 10);
}

/* Speaks the whole part of the number digit by digit with the digit clips the sensor readout
 * uses. No clip says "minus" or a fraction, so the sign and the fraction are not spoken; a
 * number too large for 32 bits, or no number, is spoken as 0. */
void read_number(float number)
{
    float magnitude = number < 0 ? -number : number;
    /* The negated less-than also catches NaN, for which the comparison is false; converting such a
       value to uint32_t would be undefined. */
    if (!(magnitude < 4294967296.0f))
        magnitude = 0;
    uint32_t whole = (uint32_t)magnitude;
    uint8_t digits[10];
    int count = 0;
    /* Digits come out lowest first and are spoken from the end: 12.7 stores 2 and 1, then plays
       clips 36 and 37. The do-while gives 0 its one digit. */
    do {
        digits[count++] = (uint8_t)(whole % 10u);
        whole /= 10u;
    } while (whole);
    while (count)
        InitSpeech(DIGIT_CLIP + digits[--count]);
}
