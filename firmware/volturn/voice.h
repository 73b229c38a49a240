#ifndef VOLTURN_VOICE_H
#define VOLTURN_VOICE_H
/* Voice recording into the SPI flash, its playback, and the double-buffered sound player
 * step. Each step function is called again and again until it returns 1. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define VOICE_AREA 0x300000u
#define VOICE_SECTORS 48
#define VOICE_BLOCKS 128
#define VOICE_BLOCK_BYTES 512u
#define VOICE_SAMPLES 256u
#define VOICE_RATE 8000u

extern uint16_t hwBuff1[VOICE_SAMPLES];
extern uint16_t hwBuff2[VOICE_SAMPLES];

int voice_recoder(int stop, uint8_t port);
void TIM7_IRQHandler(void);
int voice_record_echo(int stop);
/* Plays length bytes from the SPI flash address (is_flash) or memory address source. */
int wav_sound_play(int stop, uintptr_t source, uint32_t length, int is_flash);
/* Sample width of what wav_sound_play plays next: 2 bytes (signed 16-bit, converted for
 * the DAC) unless a WAV header said 1 (unsigned 8-bit, played as it is). */
void wav_sound_set_frame_bytes(uint16_t bytes);
uint8_t get_voice_recoder_process_value(void);
uint8_t get_voice_echo_process_value(void);
void voice_space_clr(void);
int voice_packet_convert_over(void);
void voice_data_convert(uint16_t *samples, unsigned count);
void record_voice(int port, int mode);

#ifdef __cplusplus
}
#endif

#endif /* VOLTURN_VOICE_H */
