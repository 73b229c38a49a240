/* Packet exchange with the co-processor and decoding of its replies, run in the EXTI
 * line 2 interrupt. */
#include "firmware/colink/co_cpu.h"

#include <string.h>

coc_trans_t coc_trans;
uint8_t co_req_pack[CO_PACK];
uint8_t co_rep_pack[CO_PACK];
co_app_info_t co_app_info;
uint16_t co_err_count;
/* Flips on each exchange that carries the I2C read bit: 1 marks the exchange that asks, 0 the one
   whose reply may be decoded. */
static uint8_t s_read_turn;

void co_cpu_trans_init(void)
{
    coc_trans.busy = 0;
    co_req_pack[0] = co_rep_pack[0] = CO_HEADER0;
    co_req_pack[1] = co_rep_pack[1] = CO_HEADER1;
    coc_trans.req = co_req_pack;
    coc_trans.rep = co_rep_pack;
    coc_trans.app = &co_app_info;
    /* Set last: co_cpu_trans_deal returns while this is 0, so a trigger cannot use the packet
       pointers before they are set. */
    coc_trans.enabled = 1;
}

static void exchange(void) { co_cpu_wr_bytes(coc_trans.req, coc_trans.rep, CO_PACK); }

static int has_header(const uint8_t *p) { return p[0] == CO_HEADER0 && p[1] == CO_HEADER1; }

static void take_adc(void)
{
    const uint8_t *r = coc_trans.rep;
    co_app_info.adc_status = r[16];
    /* Low byte first from byte 18: i = 0 joins bytes 18 and 19, so 0x34, 0x12 gives 0x1234. */
    for (int i = 0; i < CO_ADC_VALUES; ++i)
        co_app_info.adc[i] = (uint16_t)(r[18 + 2 * i] | (r[19 + 2 * i] << 8));
    co_app_info.bits |= CO_REQ_ADC;
}

/* The reply's length byte is the co-processor's word: the copy is cut to the record. */
static void take_i2c(void)
{
    const uint8_t *r = coc_trans.rep;
    uint8_t m = r[4] <= CO_APP_DATA ? r[4] : CO_APP_DATA;
    memcpy(co_app_info.i2c_data, &r[5], m);
    co_app_info.i2c_len = m;
    co_app_info.bits |= CO_REQ_I2C_READ;
}

/* Clearing req[2] keeps a later exchange from sending the same request again. */
static void finish(void)
{
    coc_trans.rep[2] = 0;
    coc_trans.req_state = 0;
    coc_trans.send_now = 0;
    coc_trans.req[2] = 0;
    coc_trans.busy = 0;
}

/* One trigger runs at most two exchanges, one for a waiting request and one for a poll. Results go
   to co_app_info, whose bits tell the caller what has arrived. */
void co_cpu_trans_deal(void)
{
    if (!coc_trans.enabled)
        return;
    uint8_t *req = coc_trans.req, *rep = coc_trans.rep;
    if (coc_trans.send_now || coc_trans.req_state == 1) {
        coc_trans.busy = 1;
        exchange();
        if (req[2] & CO_REQ_I2C_READ) {
            /* a read's data comes with the exchange after the one that asked */
            s_read_turn ^= 1u;
            if (s_read_turn) {
                finish();
                return;
            }
        }
        /* without the header the bytes are no reply (a silent co-processor reads 0xFF) */
        if (rep[2] && has_header(rep)) {
            co_err_count = 0;
            if (req[2] & CO_REQ_ADC) {
                take_adc();
                finish();
                return;
            }
            /* Byte 3 must match the port asked for, or the data is not taken as this read's
               answer. */
            if ((rep[2] & CO_REQ_I2C_READ) && rep[3] == req[3]) {
                take_i2c();
                finish();
                return;
            }
            /* No return here: with req_state at 0, poll_now alone decides whether a second
               exchange follows. */
            rep[2] = 0;
            coc_trans.req_state = 0;
        } else if (!has_header(rep)) {
            /* Counted before the test, so the reset comes one failure after the limit is reached.
               A reply with a header but no bits leaves the count as it is. */
            if (++co_err_count > CO_ERRORS_BEFORE_RESET) {
                co_err_count = 0;
                co_reset_slav(100);
            }
            /* Only busy is released; req_state and the request bits stay, so the next trigger
               sends the packet again. */
            coc_trans.busy = 0;
            return;
        } else {
            finish();
            return;
        }
    }
    if (coc_trans.poll_now || coc_trans.req_state == 2) {
        coc_trans.busy = 1;
        exchange();
        coc_trans.poll_now = 0;
        coc_trans.busy = 0;
        coc_trans.reply_ready = 1;
        if (has_header(rep) && (rep[2] & CO_REQ_I2C_READ))
            take_i2c();
        if (has_header(rep) && (rep[2] & CO_REQ_ADC))
            take_adc();
        rep[2] = 0;
        coc_trans.req_state = 0;
    }
    finish();
}

/* Byte-at-a-time variant of the exchange; no exchange path uses it. */
int spi_rx_bytes_in_pack(uint8_t *pack)
{
    uint8_t b = co_cpu_wr_b1(0xAA);
    if (coc_trans.rx_count == 0 && b != CO_HEADER0)
        return 0;
    if (coc_trans.rx_count == 1 && b != CO_HEADER1) {
        coc_trans.rx_count = 0;
        return 0;
    }
    /* Stored only once the header bytes match at positions 0 and 1, so pack starts with the
       header. */
    pack[coc_trans.rx_count++] = b;
    if (coc_trans.rx_count < CO_PACK)
        return 0;
    coc_trans.rx_count = 0;
    return 1;
}

/* Takes one byte per call, so a packet needs at least CO_PACK calls; the reply is marked ready but
   not decoded. */
void co_cpu_trans_proc(void)
{
    if (coc_trans.enabled && spi_rx_bytes_in_pack(co_rep_pack))
        coc_trans.reply_ready = 1;
}
