#pragma once
// The sensor kinds a condition clause may read, and the C expression of each reading.

#include <QString>

namespace flow {

constexpr int kSensorKindCount = 16;

// The kind's name as the clause sheet lists it (translated); empty for a kind outside the list.
QString sensorKindName(int kind);
// The C expression that reads the sensor of that kind on the port at portIndex (0 is the first
// port); the empty text for a kind outside the list.
QString sensorExpression(int kind, int portIndex);

} // namespace flow
