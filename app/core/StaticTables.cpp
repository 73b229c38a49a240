/*
 * Answers lookups in the header's small constant tables by linear scan, and registers a meta type
 * during static initialisation.
 */
#include "app/core/StaticTables.h"

#include <QLatin1String>
#include <QMetaType>

#include <cstdint>

int mediaMenuKind(const QString &menuId)
{
    for (const MediaMenuKindRow &row : kMediaMenuKinds) {
        if (menuId == QLatin1String(row.menuId))
            return row.kind;
    }
    return 0;
}

bool isRefreshablePaletteCategory(int category)
{
    for (int c : kRefreshablePaletteCategories) {
        if (c == category)
            return true;
    }
    return false;
}

bool isArithmeticOrComparisonOperator(const QString &opcode)
{
    for (const char *op : kArithmeticOperators) {
        if (opcode == QLatin1String(op))
            return true;
    }
    for (const char *op : kComparisonOperators) {
        if (opcode == QLatin1String(op))
            return true;
    }
    return false;
}

void registerCoreMetaTypes()
{
    // Queued connections find argument types by name, so the alias is registered under its own
    // spelling.
    qRegisterMetaType<std::uint64_t>("uint64_t");
}

namespace {
// The comma expression runs the registration, then yields the constant's value.
[[maybe_unused]] const bool kMetaTypesRegistered = (registerCoreMetaTypes(), true);
}
