/*
 * Declares the clip players and the interrupt-driven refill, which work on one shared set of
 * globals. A player reads a clip's header into wHeader, takes PerSecByte and Length from it and
 * then blocks until wav_sound_play returns nonzero, so one clip at a time can be in progress.
 */
#ifndef VOLTURN_WAV_DECODE_H
#define VOLTURN_WAV_DECODE_H
/* WAV playback through the DAC: speech clips in the SPI flash, built-in sounds in the
 * program image, spoken numbers. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define SPEECH_AREA 0x330000u
#define WAV_HEADER_SIZE 44
#define DIVOICE_SIZE 1048
#define PLAY_TIMEOUT_COUNT 300000u

/* Bits of s_tState: the last-block bit leads to the stop bit, which ends playback on the next
   refill call. */
#define WAV_STATE_PLAYING 0x01
#define WAV_STATE_STOP 0x02
#define WAV_STATE_LAST_BLOCK 0x08

extern const uint8_t DiVoice[DIVOICE_SIZE];
extern uint8_t wHeader[WAV_HEADER_SIZE];
extern uint16_t PerSecByte;
extern uint32_t Length;
extern uint16_t PlayLength;
extern volatile uint8_t s_tState;
extern volatile uint32_t timeout_p;

int InitSpeech(int n);
int PlaySpeech(int n);
int InitSound(int n, int unused);
void PlaySensorNum(uint16_t value);
void SP_ON(void);
void SP_OFF(void);
void StopSound(void);
void audio_output_interface_init(void);
void pcm_sample_rate_config(uint16_t rate);
void dac_sample_rate_config(uint16_t rate);
void pcm_data_get_ready(const void *buffer, uint16_t count);
void get_Speech_data(uint8_t *buffer);
void ReadDataToBuf(uint8_t *destination, uint32_t count, const uint8_t *source);
void Get_pcm_data(void);
void DMA2_Channel3_IRQHandler(void);
void DMA2_Channel4_5_IRQHandler(void);

#ifdef __cplusplus
}
#endif

#endif /* VOLTURN_WAV_DECODE_H */
