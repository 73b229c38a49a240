#pragma once
// The AI patrol steps' parameter records, exchanged whole with their dialogs. Each carries a
// free comment shown beside the step and written into no program text.

#include <QString>

namespace flow {

struct AiPatrolInitParam
{
    int port = 2;
    // 0 line patrol, 1 road patrol.
    int mode = 1;
    int threshold = 190;
    int lane_width = 280;
    // Reference line 1 to 3.
    int baseline = 1;
    QString comment;
};

// Patrol to a crosswalk (1 the first, 0 the second) or, for the line patrol, to an
// intersection (0 left, 1 T or cross, 2 right); each step keeps the field of its own kind.
struct AiPatrolRoadParam
{
    int crosswalk = 0;
    int intersection = 0;
    int power = 45;
    double time = 0.05;
    QString comment;
};

struct AiPatrolTimeParam
{
    int power = 45;
    double time = 0.0;
    QString comment;
};

struct AiPatrolTurnParam
{
    int offset = 0;
    int left_power = 0;
    int right_power = 0;
    QString comment;
};

struct AiPatrolPowerParam
{
    int power = 0;
    QString comment;
};

} // namespace flow
