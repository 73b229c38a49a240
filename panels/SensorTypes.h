#pragma once
// The sensor types the hardware debugger knows: the number sent to the controller in a port
// query (and that selects how the reply is read), the name shown under the icon and the icon.

#include <QMap>
#include <QString>
#include <QVector>

struct SensorTypeInfo {
    int type = 0;
    QString name;  // two lines: the second may be blank
    QString icon;
};

// Built once, on first need, in the interface language active then; never changed afterwards.
const QMap<int, SensorTypeInfo> &sensorTypeTable();
// The row's name; empty for a type without a row (0 included).
QString sensorTypeName(int type);
// The types a port accepts, in the order they are offered.
QVector<int> sensorTypesOfPort(int port);
