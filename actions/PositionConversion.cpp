/*
 * Converts both ways between degrees and bus positions, sorting out error readings before the
 * formula.
 */
#include "actions/PositionConversion.h"

#include <cmath>

namespace {
constexpr double kUnitsPerSpan = 888.0;
constexpr double kSpanDegrees = 300.0;
constexpr int kCentre = 512;
constexpr int kHighestPosition = 4096;
} // namespace

int degreeToPosition(double degrees)
{
    // 90 degrees give 778.4, cut to 778, which reads back as about 89.86.
    return int(std::trunc(degrees * kUnitsPerSpan / kSpanDegrees + kCentre));
}

PositionAngle positionToDegree(int position)
{
    if (position == 0)
        return {0.0f, PositionError::NoReading};
    if (position > kHighestPosition)
        return {0.0f, PositionError::OutOfRange};
    return {float(double(position - kCentre) * kSpanDegrees / kUnitsPerSpan), PositionError::None};
}
