#pragma once
// The motor step's parameters: four channels (A to D) and the advanced run, exchanged with
// its dialog field by field.

#include <array>

namespace flow {

// One motor channel; its power is a number or a variable.
struct motorParam
{
    bool bCheck = false;
    bool param = false;
    int value = 80;
    int varType = 1;
    int varIndex = 0;
};

using MotorChannels = std::array<motorParam, 4>;

// The advanced run: for a time, or by distance through the runtime's set_motor_ad.
struct MotorAdvance
{
    bool bAdvance = false;
    // Seconds of the timed run.
    float value = 0.5f;
    int distance = 1600;
    // 1 the distance run; any other value the timed run.
    int advType = 1;
};

} // namespace flow
