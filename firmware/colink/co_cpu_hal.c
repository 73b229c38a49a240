/* Earlier polled exchange with the co-processor, kept beside the interrupt-driven one:
 * every third tick it sends the waiting records and prints the reply. */
#include "firmware/colink/co_cpu.h"

#include <stdio.h>
#include <string.h>

#define WRITE_RECORD 25

static uint8_t s_request[CO_PACK];
static uint8_t s_reply[CO_PACK + 1];
static uint8_t s_write[WRITE_RECORD];
static uint8_t s_read_waiting, s_write_waiting;
static volatile uint8_t s_counter;
static uint32_t s_packs;
uint8_t co_hal_info[CO_PACK];

void co_cpu_mem_init(void)
{
    memset(s_request, 0, sizeof s_request);
    s_request[0] = CO_HEADER0;
    s_request[1] = CO_HEADER1;
    s_request[2] = 0;
}

int co_i2c_read(uint8_t port, uint8_t device, uint8_t reg16, uint16_t reg, uint16_t length, const uint8_t *data)
{
    if (length > CO_WRITE_MAX)
        return 0;
    s_request[2] = CO_REQ_I2C_READ;
    s_request[3] = port;
    s_request[4] = device;
    s_request[5] = reg16;
    s_request[6] = (uint8_t)reg;
    s_request[7] = (uint8_t)length;
    if (data && length)
        memcpy(&s_request[8], data, length);
    s_read_waiting = 1;
    return 1;
}

/* The record carries only the data; port, device and register are not stored. */
int co_i2c_write(uint8_t port, uint8_t device, uint8_t reg16, uint16_t reg, uint16_t length, const uint8_t *data)
{
    (void)port;
    (void)device;
    (void)reg16;
    (void)reg;
    if (length > WRITE_RECORD - 4)
        return 0;
    memset(s_write, 0, sizeof s_write);
    s_write[0] = 100;
    if (data && length)
        memcpy(&s_write[4], data, length);
    s_write_waiting = 1;
    return 1;
}

void co_comm_tick(void) { s_counter = (uint8_t)(s_counter + 1); }

void co_comm_proc(void)
{
    if (s_counter < 3)
        return;
    s_counter = 0;
    if (s_write_waiting) {
        s_write_waiting = 0;
        co_cpu_wr_bytes(s_write, 0, WRITE_RECORD - 1);
    }
    s_read_waiting = 0;
    /* the reply comes one byte late: its header lies at byte 1 */
    co_cpu_wr_bytes(s_request, s_reply, CO_PACK);
    s_reply[CO_PACK] = co_cpu_wr_b1(0xFF);
    const uint8_t *r = s_reply;
    printf("\r\n >>> pack %d", (int)++s_packs);
    printf("\r\n \trecv %x %x %x %x %x - %x %x %x %x %x - %x %x %x %x %x", r[0], r[1], r[2], r[3], r[4], r[5],
           r[6], r[7], r[8], r[9], r[10], r[11], r[12], r[13], r[14]);
    if (r[1] == CO_HEADER0 && r[2] == CO_HEADER1)
        memcpy(co_hal_info, &s_reply[1], CO_PACK);
    co_i2c_read(3, 0, 0, 0, 0, 0); /* test read of port 3 */
}
