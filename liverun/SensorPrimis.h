#pragma once
// The sensor reporters of the plain blocks and of the _so/_std, _r5, _vanta and _vanta8
// families: one sensor query per evaluation, the reading scaled or tested per family.

#include "liverun/Primitives.h"

namespace primitives {

class SensorPrimis : public Primitives
{
    Q_OBJECT
public:
    // What a reporter does with its reading.
    enum class Conversion {
        Value,     // the reading itself
        Ratio,     // reading / a x 100
        Per2048,   // reading x 100 / 2048
        Above,     // 1 when reading > a
        Below,     // 1 when reading < a
        Line,      // black line (line type 0): reading > a; white: reading < b
        Obstacle,  // the ultrasonic obstacle test (1 also without a reply)
    };
    // Where the port byte comes from: argument 0's menu index + the row's port base, fixed 5
    // with the channel in argument 1 (the integrated grayscale sensor), or the port base
    // itself (a controller with one sensor port).
    enum class Source { Port, Channel, Fixed };

    struct Row {
        int id;
        quint8 subCommand;
        quint8 selector;  // byte 5: 1 temperature, 0 humidity; 0 for the others
        Source source;
        int lineArg;      // the argument holding the line type; -1 none
        Conversion conversion;
        double a;
        double b;
        int portBase = 1;
        // Logged with the reading when set.
        const char *logText = nullptr;
    };
    static const Row kRows[];
    static const int kRowCount;

    void registerPrimitives() override;
    static double evaluate(const Row &row, const LiveBlock *block, bleCommThread *thread);
    // Registers rows of another family with the same evaluation.
    static void registerRows(const Row *rows, int count);
};

} // namespace primitives
