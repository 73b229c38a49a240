#pragma once
// The catalogue lookups block JSON reads by, kept apart because the catalogue header and the
// application's static tables both define the default category colour.

#include <QColor>
#include <QString>
#include <QStringList>

namespace CatalogueLookup {
QStringList findRow(const QString &opcode);
QColor categoryColor(const QString &category);
QString argSpecJson(const QString &type, const QString &menuId);
} // namespace CatalogueLookup
