#pragma once
// A block's array as the block writer last made it, with everything it was made from. The
// writer (save, code generation, undo texts) goes over every block of the canvas each time;
// a block whose inputs are all as recorded hands back the kept array instead of building a
// new one, so an unchanged canvas is written without building any array.

#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class KVBlockBase;
class QGraphicsItem;

struct BlockWrittenForm {
    QJsonArray array;
    QString opcode;
    QString id;
    QString spec;
    QString shape;
    QStringList argNames;
    QStringList argValues;
    bool atomic = false;
    int mouths = 0;
    // The argument items and, for slots, their values.
    QVector<QGraphicsItem *> args;
    QVector<QVariant> values;
    // The blocks of each mouth's stack, top first.
    QVector<KVBlockBase *> mouth1;
    QVector<KVBlockBase *> mouth2;
};
