#pragma once
// Servo angles of the table editor's group frames and read-backs, and servo bus positions:
// 512 is the centre and 888 units span 300 degrees. These frames count positive angles
// upwards from the centre (the image and the single-servo command count the other way).

// Why a read-back position gave no angle.
enum class PositionError {
    None = 0,
    NoReading = 1,   // position 0: the servo did not answer
    OutOfRange = 2,  // above 4096: the servo reports a fault
};

struct PositionAngle {
    float degrees = 0.0f;  // 0 whenever error is not None
    PositionError error = PositionError::None;
    bool ok() const { return error == PositionError::None; }
};

// trunc(degrees * 888 / 300 + 512), in double precision.
int degreeToPosition(double degrees);
// (position - 512) * 300 / 888 for a valid position.
PositionAngle positionToDegree(int position);
