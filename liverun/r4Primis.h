#pragma once
// The blocks of controller type 16 (opcode names ending in _r4, and the mecanum wheel blocks):
// payload frames, commands in group 2 and queries in group 1. Each row names the frame's
// group and command, the payload's fields in order, the reply wait and what the reply gives.

#include "liverun/Primitives.h"

namespace primitives {

class r4Primis : public Primitives
{
    Q_OBJECT
public:
    // One payload field, taken from an argument or fixed.
    struct Field {
        enum Kind {
            None,        // ends the payload
            IndexPlus1,  // the argument's menu index + 1
            Index,       // the argument's menu index
            Number,      // the argument's number truncated, limited to lo..hi when lo < hi
            Speed,       // the argument's number as a speed (-100..100)
            TextNumber,  // the argument's slot text read as a decimal integer
            Const,       // the value lo
        };
        Kind kind = None;
        int arg = 0;
        int width = 1;  // bytes, little-endian
        int lo = 0;
        int hi = 0;
    };
    enum class Result {
        Zero,         // a command: 0
        Value,        // signed 32-bit at reply bytes 3-6
        YesNo,        // 1 when reply byte 3 is not 0
        Float,        // IEEE single at reply bytes 3-6
        EqualsIndex,  // 1 when the value equals the menu index of argument 1
    };
    static constexpr int kMaxFields = 5;
    struct Row {
        int id;
        quint8 group;
        quint8 command;
        Field fields[kMaxFields];
        unsigned waitMs;
        int sends;  // sends while no reply came
        Result result;
        const char *logText;  // logged with the reply; null for none
    };
    static const Row kRows[];
    static const int kRowCount;

    void registerPrimitives() override;
    static double perform(const Row &row, const LiveBlock *block, bleCommThread *thread);
    static QByteArray payload(const Row &row, const LiveBlock *block, bleCommThread *thread);

    // The readings of a query reply; 0 when the reply is too short.
    static qint32 replyValue(const QByteArray &reply);
    static bool replyYes(const QByteArray &reply);
    static float replyFloat(const QByteArray &reply);

    // The eight row bytes of a matrix text (a shorter text leaves the last rows 0).
    static QByteArray matrixBytes(const QString &text);
};

} // namespace primitives
