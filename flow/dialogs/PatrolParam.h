#pragma once
// The line patrol steps' parameter records, exchanged whole with their dialogs. Ports and
// channels are stored from 0 (the texts write them plus 1), the start-motor sensor port and
// comparison from 1. Each carries a free note shown beside the step and in no program text.

#include <QString>

namespace flow {

struct patrolinitParam
{
    // Left and right wheel motor ports, 0 to 3 for A to D.
    int ltongdao = 0;
    int rtongdao = 1;
    int lpower = 100;
    int rpower = -100;
    // I/O channels of the five grey sensors, left to right, 0 to 11 for channels 1 to 12.
    int tongdao1 = 0;
    int tongdao2 = 1;
    int tongdao3 = 2;
    int tongdao4 = 3;
    int tongdao5 = 4;
    // 0 single grey sensors on their channels, 1 the integrated five-grey sensor on I/O 1.
    int grayType = 0;
    QString comment;
};

struct patrolroadParam
{
    // The crossing to stop at: 0 left, 1 T or cross, 2 right.
    int type = 1;
    int speed = 60;
    // Seconds to run on past the crossing.
    float time = 0.0f;
    QString comment;
};

struct patroltimeParam
{
    int speed = 60;
    float time = 0.5f;
    QString comment;
};

struct patrolturnParam
{
    // Where the turn ends: 0 left, 1 middle, 2 right.
    int type = 1;
    int lspeed = 0;
    int rspeed = 0;
    QString comment;
};

struct patrolstartmotoParam
{
    // 0 for a time, 1 for a distance, 2 until the sensor condition holds.
    int type = 0;
    int lspeed = 40;
    int rspeed = 40;
    float time = 0.5f;
    int distance = 1600;
    int value = 1000;
    // I/O port 1 to 12; comparison 1 "<", 2 ">", 3 "==", 4 "!=".
    int sensorPort = 1;
    int operatorindex = 1;
    QString comment;
};

struct patrollineParam
{
    int value = 60;
    QString comment;
};

} // namespace flow
