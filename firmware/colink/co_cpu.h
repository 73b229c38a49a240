#ifndef COLINK_CO_CPU_H
#define COLINK_CO_CPU_H
/*
 * Link to the I/O co-processor over SPI1: 42-byte packets, one exchange per request in
 * the EXTI line 2 interrupt. Layers: bus (co_cpu_spi), exchange (co_cpu_trans), calls of
 * the board library (co_cpu_app); beside them a framed-packet parser (co_cpu_proto), an
 * earlier polled exchange (co_cpu_hal) and an I2S stream on SPI2 (co_per_spi2).
 */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define CO_PACK 42
#define CO_HEADER0 0x7A /* 'z' */
#define CO_HEADER1 0x71 /* 'q' */
#define CO_REQ_I2C_READ 0x01
#define CO_REQ_I2C_WRITE 0x02
#define CO_REQ_GPIO 0x08
#define CO_REQ_ADC 0x10
#define CO_WRITE_MAX 20
#define CO_APP_DATA 10
#define CO_ADC_VALUES 6
#define CO_ERRORS_BEFORE_RESET 100

/* Application record: what the replies delivered. */
typedef struct {
    volatile uint8_t bits; /* 0x01 I2C data ready, 0x10 ADC values ready */
    uint8_t i2c_len;
    uint8_t i2c_data[CO_APP_DATA];
    uint8_t adc_status;
    uint8_t reserved;
    uint16_t adc[CO_ADC_VALUES];
    uint8_t tail[2];
} co_app_info_t;

typedef struct {
    volatile uint8_t enabled;
    volatile uint8_t busy;
    volatile uint8_t req_state; /* 1 request waiting, 2 poll waiting, 0 none */
    volatile uint8_t send_now;
    volatile uint8_t poll_now;
    volatile uint8_t reply_ready;
    uint8_t tx_count, rx_count;
    uint8_t *req;
    uint8_t *rep;
    co_app_info_t *app;
} coc_trans_t;

extern coc_trans_t coc_trans;
extern uint8_t co_req_pack[CO_PACK];
extern uint8_t co_rep_pack[CO_PACK];
extern co_app_info_t co_app_info;
extern uint16_t co_err_count;

/* ---- Bus ---- */
void co_cpu_bus_init(void);
uint8_t co_cpu_wr_b1(uint8_t byte);
int co_cpu_wr_bytes(const uint8_t *out, uint8_t *in, uint16_t n);
void co_sw_irq_cfg(void);
void co_sw_irq_txrx_req(void);
void co_reset_io_init(void);
void co_reset_slav(uint32_t n);
uint8_t is_spi_recv_data(void);
void EXTI2_IRQHandler(void);

/* ---- Exchange ---- */
void co_cpu_trans_init(void);
void co_cpu_trans_deal(void);
void co_cpu_trans_proc(void);
int spi_rx_bytes_in_pack(uint8_t *pack);

/* ---- Calls of the board library ---- */
void co_cpu_app_init(void);
int co_app_i2c_write(uint8_t port, uint8_t device, uint8_t reg16, uint16_t reg, uint16_t length,
                     const uint8_t *data);
int co_app_i2c_read(uint8_t port, uint8_t device, uint8_t reg16, uint16_t reg, uint16_t length,
                    uint8_t *buffer);
uint16_t co_app_adc_read(uint8_t channel);
uint16_t co_app_adc_read_new(uint8_t channel);
int co_app_gpio_write(uint8_t pin, uint8_t level);
void co_cpu_app_loop_test(void);

/* ---- Framed packets on a 42-byte ring ---- */
#define CO_PROTO_NONE 255
void protocol_init(void);
void protocol_data_recv(const uint8_t *data, uint16_t length);
/* The type (byte 9) of the next complete frame, copied to out (CO_PACK bytes), or 255. */
uint8_t protocol_frame_parse(uint8_t *out, uint16_t *length_out);
void receiving_process(void);

/* ---- Earlier polled exchange ---- */
void co_cpu_mem_init(void);
int co_i2c_read(uint8_t port, uint8_t device, uint8_t reg16, uint16_t reg, uint16_t length, const uint8_t *data);
int co_i2c_write(uint8_t port, uint8_t device, uint8_t reg16, uint16_t reg, uint16_t length, const uint8_t *data);
void co_comm_tick(void);
void co_comm_proc(void);
extern uint8_t co_hal_info[CO_PACK];

/* ---- I2S stream on SPI2 ---- */
void co_per_bus(void);
void co_per_write_buf(const uint16_t *values, uint16_t n);
uint16_t co_per_last_word(void);
void SPI2_IRQHandler(void);

#ifdef __cplusplus
}
#endif

#endif /* COLINK_CO_CPU_H */
