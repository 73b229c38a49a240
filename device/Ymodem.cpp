/*
 * Sends one file as a polled state machine: each transmit() call takes at most one control code
 * and hands it to the handler of the current stage. Handlers get block contents from callback(),
 * frame them in m_txBuffer and send them with writeLast, which also serves repeats because the
 * buffer keeps the last packet. Silence is counted in calls, not in time, so the polling rate sets
 * the real time-outs. The stage returns to none before an ending is reported.
 */
#include "device/Ymodem.h"

#include <cstring>

namespace {
constexpr quint32 kSmallBlock = 128;
constexpr quint32 kLargeBlock = 1024;
constexpr int kCancelBytes = 5;

bool isCancel(Ymodem::Code code)
{
    return code == Ymodem::CodeCan || code == Ymodem::CodeA1 || code == Ymodem::CodeA2;
}
} // namespace

Ymodem::Ymodem(quint32 timeDivide, quint32 timeMax, quint32 errorMax)
    : m_timeDivide(timeDivide), m_timeMax(timeMax), m_errorMax(errorMax)
{
}

// Bitwise CRC, high bit first, starting at 0. A single byte 0x01 is loaded as 0x0100, reaches
// 0x8000 after seven shifts, and the eighth shifts the top bit out and leaves 0x1021.
quint16 Ymodem::crc16(const quint8 *data, quint32 length)
{
    quint16 crc = 0;
    for (quint32 i = 0; i < length; ++i) {
        crc ^= quint16(data[i]) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

Ymodem::Code Ymodem::receivePacket()
{
    // Only single control bytes matter to a sender; a packet from the peer is read whole and
    // reported by its start byte.
    if (m_rxLength == 0) {
        if (read(m_rxBuffer, 1) != 1)
            return CodeNone;
        const Code first = Code(m_rxBuffer[0]);
        if (first != CodeSoh && first != CodeStx)
            return first;
        m_rxLength = 1;
    }
    // A packet may arrive over several calls: m_rxLength keeps the count so far and an incomplete
    // call returns CodeNone. The whole is 133 or 1029 bytes, so m_rxBuffer must hold 1029.
    const quint32 whole = m_rxBuffer[0] == CodeSoh ? 3 + kSmallBlock + 2 : 3 + kLargeBlock + 2;
    m_rxLength += read(m_rxBuffer + m_rxLength, whole - m_rxLength);
    if (m_rxLength < whole)
        return CodeNone;
    m_rxLength = 0;
    return Code(m_rxBuffer[0]);
}

void Ymodem::clearCounters()
{
    m_timeCount = 0;
    m_errorCount = 0;
}

// Leaves m_endAcknowledged and m_closeUnanswered alone, so they can still be read after the end;
// transmit() clears them when a new session begins.
void Ymodem::reset()
{
    m_timeCount = 0;
    m_errorCount = 0;
    m_dataCount = 0;
    m_code = CodeNone;
    m_stage = StageNone;
}

void Ymodem::cancel()
{
    reset();
    std::memset(m_txBuffer, CodeCan, kCancelBytes);
    m_txLength = kCancelBytes;
    write(m_txBuffer, m_txLength);
}

void Ymodem::abort()
{
    cancel();
}

void Ymodem::writeLast()
{
    write(m_txBuffer, m_txLength);
}

void Ymodem::timeHandling(Status status)
{
    ++m_timeCount;
    // With m_timeDivide 9 and m_timeMax 5, say, calls 10, 20 and so on up to 50 repeat the last
    // packet, and call 60 gives up because 60 / 10 = 6 exceeds 5.
    if (m_timeCount / (m_timeDivide + 1) > m_timeMax) {
        if (m_stage == StageFinished && m_endAcknowledged) {
            // The closing block was never answered, but the receiver took the end of the file:
            // it is delivered (receivers often leave before their last ACK is on the line).
            reset();
            m_closeUnanswered = true;
            callback(StatusFinish, nullptr, nullptr);
            return;
        }
        cancel();
        callback(status, nullptr, nullptr);
        return;
    }
    if (m_stage >= StageEstablished && m_timeCount % (m_timeDivide + 1) == 0)
        writeLast();
}

// Expects the data at offset 3 with zeros behind len, as the CRC covers the padding too. 128 bytes
// fit a small block; 129 take a large one, 1029 bytes with its framing.
void Ymodem::preparePacket(quint8 block, quint32 len)
{
    m_txBuffer[0] = len > kSmallBlock ? CodeStx : CodeSoh;
    const quint32 size = len > kSmallBlock ? kLargeBlock : kSmallBlock;
    m_txBuffer[1] = block;
    m_txBuffer[2] = quint8(~block);
    const quint16 crc = crc16(m_txBuffer + 3, size);
    m_txBuffer[3 + size] = quint8(crc >> 8);
    m_txBuffer[4 + size] = quint8(crc & 0xFF);
    m_txLength = 3 + size + 2;
}

void Ymodem::onNak()
{
    ++m_errorCount;
    if (m_errorCount > m_errorMax) {
        cancel();
        callback(StatusError, nullptr, nullptr);
        return;
    }
    writeLast();
}

void Ymodem::onCancel()
{
    reset();
    callback(StatusAbort, nullptr, nullptr);
}

void Ymodem::transmit()
{
    switch (m_stage) {
    // The first call only arms the session; nothing is read until the next.
    case StageNone:
        reset();
        m_endAcknowledged = false;
        m_closeUnanswered = false;
        m_stage = StageEstablishing;
        break;
    case StageEstablishing: transmitEstablish(receivePacket()); break;
    case StageEstablished: transmitEstablished(receivePacket()); break;
    case StageTransmitting: transmitTransmit(receivePacket()); break;
    case StageFinishing: transmitFinish(receivePacket()); break;
    case StageFinished: transmitFinished(receivePacket()); break;
    }
}

void Ymodem::transmitEstablish(Code code)
{
    if (code == CodeC) {
        std::memset(m_txBuffer + 3, 0, kSmallBlock);
        quint32 len = kSmallBlock;
        if (callback(StatusEstablish, m_txBuffer + 3, &len) != CodeAck) {
            cancel();
            return;
        }
        preparePacket(0, kSmallBlock);
        clearCounters();
        m_dataCount = 0;
        m_code = code;
        m_stage = StageEstablished;
        writeLast();
    } else if (isCancel(code)) {
        onCancel();
    } else {
        timeHandling(StatusTimeout);
    }
}

// Block 0 needs two answers: the ACK prepares what follows, and the C after it moves the stage by
// m_dataCount, 1 for a data block and 2 when there is no data and EOT is due. A C before the ACK
// adds 0 and repeats block 0. The sum relies on the order of the Stage values.
void Ymodem::transmitEstablished(Code code)
{
    if (code == CodeAck) {
        std::memset(m_txBuffer + 3, 0, kLargeBlock);
        quint32 len = kLargeBlock;
        const Code next = callback(StatusTransmit, m_txBuffer + 3, &len);
        if (next == CodeAck) {
            preparePacket(1, len);
            m_dataCount = 1;
        } else if (next == CodeEot) {
            m_txBuffer[0] = CodeEot;
            m_txLength = 1;
            writeLast();
            m_dataCount = 2;
        } else {
            cancel();
        }
        m_code = code;
    } else if (code == CodeC) {
        const quint32 errors = m_errorCount;
        m_timeCount = 0;
        m_errorCount = 0;
        m_code = CodeNone;
        if (errors + 1 > m_errorMax) {
            cancel();
            callback(StatusError, nullptr, nullptr);
            return;
        }
        m_stage = Stage(m_stage + m_dataCount);
        writeLast();
    } else if (code == CodeNak) {
        onNak();
    } else if (isCancel(code)) {
        onCancel();
    } else {
        timeHandling(StatusError);
    }
}

void Ymodem::transmitTransmit(Code code)
{
    if (code == CodeAck) {
        std::memset(m_txBuffer + 3, 0, kLargeBlock);
        quint32 len = kLargeBlock;
        const Code next = callback(StatusTransmit, m_txBuffer + 3, &len);
        if (next == CodeAck) {
            // The number is one byte and wraps: block 255 is followed by 0.
            const quint8 block = quint8(m_dataCount + 1);
            preparePacket(block, len);
            clearCounters();
            m_dataCount = block;
            writeLast();
        } else if (next == CodeEot) {
            m_txBuffer[0] = CodeEot;
            m_txLength = 1;
            clearCounters();
            writeLast();
            m_dataCount = 0;
            m_stage = StageFinishing;
        } else {
            cancel();
        }
    } else if (code == CodeNak) {
        onNak();
    } else if (isCancel(code)) {
        onCancel();
    } else {
        timeHandling(StatusError);
    }
}

// An ACK for EOT is only noted and then counts as a silent call; it takes a C to send the closing
// block, a block 0 of zeros.
void Ymodem::transmitFinish(Code code)
{
    if (code == CodeAck || code == CodeC)
        m_endAcknowledged = true;
    if (code == CodeNak) {
        clearCounters();
        m_txBuffer[0] = CodeEot;
        m_txLength = 1;
        writeLast();
    } else if (code == CodeC) {
        std::memset(m_txBuffer + 3, 0, kSmallBlock);
        preparePacket(0, kSmallBlock);
        clearCounters();
        m_stage = StageFinished;
        writeLast();
    } else if (isCancel(code)) {
        onCancel();
    } else {
        timeHandling(StatusError);
    }
}

// A NAK or a C repeats the closing block within the error limit; the ACK ends the session.
void Ymodem::transmitFinished(Code code)
{
    if (code == CodeAck) {
        reset();
        callback(StatusFinish, nullptr, nullptr);
    } else if (code == CodeNak || code == CodeC) {
        onNak();
    } else if (isCancel(code)) {
        onCancel();
    } else {
        timeHandling(StatusError);
    }
}
