#pragma once
// The value range of a sensor reporter, by opcode name, shown beside a dragged block.

#include <QMap>
#include <QString>

class ReporterRangeTable
{
public:
    static void init();
    // The range text ("[0,100]", "{0,1}"); empty for an opcode without one.
    static QString range(const QString &opcode);
    static const QMap<QString, QString> &entries() { return map(); }

private:
    static QMap<QString, QString> &map();
};
