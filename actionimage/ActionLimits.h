#pragma once
// What the robot's fields can hold. Values from an action file are not checked when they are
// loaded, so every encoder (image, live step, group frame, angle command) brings them into
// range here instead of storing their low bits: 200 degrees as position -80 would drive the
// servo to its end stop, a repeat count of 300 would play 44 times.

#include <QtGlobal>
#include <cmath>

namespace actionimage {
namespace limits {

constexpr double kMaxDegrees = 150.0;
constexpr double kUnitsPerDegreeNum = 888.0;
constexpr double kUnitsPerDegreeDen = 300.0;
constexpr int kCentre = 512;
constexpr int kMaxTimeUnits = 65535;   // 10 ms units in 16 bits
constexpr int kMaxRepeat = 255;
constexpr int kMaxRate = 65535;
constexpr int kFirstServe = 1;
constexpr int kLastServe = 20;

inline bool serveIdFits(int id) { return id >= kFirstServe && id <= kLastServe; }

// Angles within the servo's travel; a value that is no number goes to the centre.
inline double clampDegrees(double degrees)
{
    if (std::isnan(degrees))
        return 0.0;
    return qBound(-kMaxDegrees, degrees, kMaxDegrees);
}
inline bool degreesFit(double degrees) { return clampDegrees(degrees) == degrees; }

// The image, the step record and the angle command: 512 - degrees x 888 / 300, toward zero.
inline quint16 imagePosition(double degrees)
{
    return quint16(int(kCentre - clampDegrees(degrees) * kUnitsPerDegreeNum / kUnitsPerDegreeDen));
}
// The angle command computes in single precision.
inline quint16 imagePositionF(float degrees)
{
    const float d = float(clampDegrees(double(degrees)));
    return quint16(int(512.0f - d * 888.0f / 300.0f));
}
// The 58-byte group frame counts the other way: 512 + degrees x 888 / 300.
inline quint16 groupPosition(double degrees)
{
    return quint16(int(kCentre + clampDegrees(degrees) * kUnitsPerDegreeNum / kUnitsPerDegreeDen));
}

// Milliseconds as 10 ms units, truncated toward zero, within 16 bits.
inline int rawTimeUnits(int ms) { return int(ms / 10.0); }
inline quint16 timeUnits(int ms) { return quint16(qBound(0, rawTimeUnits(ms), kMaxTimeUnits)); }
inline bool timeFits(int ms) { return rawTimeUnits(ms) >= 0 && rawTimeUnits(ms) <= kMaxTimeUnits; }

inline int clampRepeat(int repeat) { return qBound(0, repeat, kMaxRepeat); }
inline int clampRate(int rate) { return qBound(0, rate, kMaxRate); }

// A page link the robot can follow: 1 ... lastPage, anything else stops (0).
inline int pageLink(int link, int lastPage) { return link >= 1 && link <= lastPage ? link : 0; }

} // namespace limits
} // namespace actionimage
