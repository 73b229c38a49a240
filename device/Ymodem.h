#pragma once
// The sending side of a YMODEM batch of one file (CRC-16, 128- and 1024-byte blocks, block 0
// with name and size, EOT, an empty block 0 to end). A protocol engine driven by periodic
// calls: it knows no file or port; the user supplies them through callback, read and write.

#include <QtGlobal>

class Ymodem
{
public:
    enum Code : quint8 {
        CodeNone = 0x00,
        CodeSoh = 0x01,
        CodeStx = 0x02,
        CodeEot = 0x04,
        CodeAck = 0x06,
        CodeNak = 0x15,
        CodeCan = 0x18,
        CodeC = 0x43,
        CodeA1 = 0x41,  // 'A' and 'a' from the peer count as a cancel
        CodeA2 = 0x61,
    };
    enum Stage { StageNone, StageEstablishing, StageEstablished, StageTransmitting, StageFinishing, StageFinished };
    // StatusLinkLost is never given by the engine: its user reports a line that went away or a
    // receiver that fell silent with it.
    enum Status { StatusEstablish, StatusTransmit, StatusFinish, StatusAbort, StatusTimeout, StatusError, StatusLinkLost };

    static constexpr int kPacketBytes = 3 + 1024 + 2;

    // timeDivide + 1 polls between repeats of the last packet, timeMax repeats before the wait
    // ends, errorMax NAKs before the transfer fails.
    Ymodem(quint32 timeDivide = 499, quint32 timeMax = 5, quint32 errorMax = 999);
    virtual ~Ymodem() = default;

    void setTimeDivide(quint32 timeDivide) { m_timeDivide = timeDivide; }
    quint32 getTimeDivide() const { return m_timeDivide; }
    void setTimeMax(quint32 timeMax) { m_timeMax = timeMax; }
    quint32 getTimeMax() const { return m_timeMax; }
    void setErrorMax(quint32 errorMax) { m_errorMax = errorMax; }
    quint32 getErrorMax() const { return m_errorMax; }

    // One step of the sender; called once per poll.
    void transmit();
    // Back to the start, with five CAN bytes to the peer.
    void abort();
    // Back to the start without a word to the peer (the file is delivered, or the line gone).
    void quit() { reset(); }

    // The receiver took the end of the file (an ACK or its C for the next file after EOT): the
    // file has been delivered, whatever becomes of the closing empty block 0. Cleared when the
    // next transfer starts.
    bool endAcknowledged() const { return m_endAcknowledged; }
    // The last transfer finished although the closing block was never answered.
    bool closeUnanswered() const { return m_closeUnanswered; }
    Stage stage() const { return m_stage; }

    // XMODEM CRC-16: polynomial 0x1021, initial value 0, no final XOR.
    static quint16 crc16(const quint8 *data, quint32 length);

protected:
    // Fills the data of the next block (its length in *len) or tells how to go on: ACK to send
    // what was filled, EOT when the file is done, CAN to stop.
    virtual Code callback(Status status, quint8 *buff, quint32 *len) = 0;
    virtual quint32 read(quint8 *buff, quint32 len) = 0;
    virtual quint32 write(quint8 *buff, quint32 len) = 0;

private:
    Code receivePacket();
    void reset();
    void cancel();
    void clearCounters();
    // A poll without a control byte the stage acts on; ends the wait with `status`.
    void timeHandling(Status status);
    void preparePacket(quint8 block, quint32 len);
    void writeLast();
    void onNak();
    void onCancel();

    void transmitEstablish(Code code);
    void transmitEstablished(Code code);
    void transmitTransmit(Code code);
    void transmitFinish(Code code);
    void transmitFinished(Code code);

    quint32 m_timeDivide;
    quint32 m_timeMax;
    quint32 m_errorMax;
    quint32 m_timeCount = 0;
    quint32 m_errorCount = 0;
    quint8 m_dataCount = 0;
    Code m_code = CodeNone;
    Stage m_stage = StageNone;
    bool m_endAcknowledged = false;
    bool m_closeUnanswered = false;
    quint8 m_rxBuffer[kPacketBytes] = {};
    quint32 m_rxLength = 0;
    quint8 m_txBuffer[kPacketBytes] = {};
    quint32 m_txLength = 0;
};
