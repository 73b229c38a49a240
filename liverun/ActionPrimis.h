#pragma once
// The command blocks of the plain, _slate, _r5, _so/_std, _vanta and _vanta8 families: motors
// and driving, sound and buzzer, electromagnet, LED matrix and colour light. One row per opcode
// names its behaviour; the r2 family performs the same behaviours with its own pauses.

#include "liverun/Primitives.h"

#include <QString>

namespace primitives {

// How a family paces an action behaviour: a pause after its command (after the stop frame of
// a timed one), and the reply wait of the stop-all frame.
struct ActionPace {
    quint32 pauseMs = 0;
    unsigned stopAllWaitMs = 0;
};

class ActionPrimis : public Primitives
{
    Q_OBJECT
public:
    enum class Behaviour {
        // Motors and driving.
        SetMotor,          // 0 port; 1 speed
        StopMotor,         // 0 motor menu, its first item stopping every motor
        StopOneMotor,      // 0 port
        ReverseMotor,      // 0 port
        TwoMotors,         // 0 port A; 1 speed A; 2 port B; 3 speed B
        TwoMotorsTime,     // as TwoMotors; 4 seconds
        Move,              // 2 direction; 3 speed (percent)
        MoveTime,          // as Move; 4 seconds
        MoveDistance,      // as Move; 4 degrees
        MoveCycles,        // as Move; 4 cycles (0 to 30)
        MoveDoubleCycles,  // 1 cycles of motor 1; 3 cycles of motor 2; 4 speed
        MotorDirection,    // 0 port; 1 speed (percent); 2 rotation
        MotorCycles,       // 0 port; 1 speed; 2 cycles
        StopMoving,
        // Sound, electromagnet, LED matrix and light.
        Sound,             // 0 sound kind; 1 sound
        BuzzerTune,        // 0 tune kind; 1 tune
        BuzzerNote,        // 0 pitch; 1 duration
        Electromagnet,     // 0 port; 1 state
        LedEmoticon,       // 0 emoticon; 1 first eye port; 2 second eye port
        LedEmoticonOff,    // 0 first eye port; 1 second eye port
        LedSymbol,         // 0 symbol number; 1 port
        LedSymbolTable,    // 0 symbol of the symbol table; 1 port
        LedCustom,         // 0 matrix text; 1 port
        LedOff,            // 0 port
        RgbLight,          // 0 port; 1, 2, 3 red, green, blue
        ColourLight,       // 0 port; 1 colour text
        LightOff,          // 0 port
    };
    struct Row {
        int id;
        Behaviour behaviour;
    };
    static const Row kRows[];
    static const int kRowCount;

    using Pace = ActionPace;

    void registerPrimitives() override;
    static double perform(Behaviour behaviour, const LiveBlock *block, bleCommThread *thread, const Pace &pace = Pace());

    // One degree of wheel rotation is 2.4 pulses: the degrees truncated and taken as signed
    // 16-bit, times 2.4, truncated. The frames keep the low 16 bits.
    static int pulsesOfDegrees(double degrees);
    static int pulsesOfCycles(double cycles);
    // Seconds limited to 0..60 as whole milliseconds.
    static quint32 durationMs(float seconds);
    // The motor speeds of a move in a direction (0 up, 1 down, 2 left, 3 right).
    struct SpeedPair {
        int motor1;
        int motor2;
    };
    static SpeedPair speedPair(int direction, int speed);
    // The speeds of a double-cycle move: the motor with more cycles runs at full speed.
    static SpeedPair doubleCycleSpeeds(float cycles1, float cycles2, int speed);
    // The tune number of a buzzer tune key; 0 for a key not in the table.
    static int tuneNumber(const QString &key);
    // The bank of a tune kind index: music and other tunes share bank 1, alarms are bank 2.
    static int tuneBank(int kindIndex);

    // An LED matrix has eight rows: a longer text is cut to them.
    static constexpr int kMatrixRows = 8;
    static QStringList matrixRows(const QString &text);
};

} // namespace primitives
