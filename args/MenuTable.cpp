/*
 * Copies the constant rows into one process-wide map from menu id to option keys and answers
 * lookups from it.
 */
#include "args/MenuTable.h"

namespace {

QMap<QString, QStringList> &menus()
{
    static QMap<QString, QStringList> table;
    return table;
}

}  // namespace

void MenuTable::init()
{
    QMap<QString, QStringList> built;
    for (int r = 0; r < kRowCount; ++r) {
        const Row &row = kRows[r];
        QStringList keys;
        keys.reserve(row.count);
        for (int i = 0; i < row.count; ++i)
            keys.append(QString::fromUtf8(row.keys[i]));
        built.insert(QString::fromUtf8(row.id), keys);
    }
    // The map is assigned only once complete, so calling init() again swaps the contents while
    // references from table() still point to the same object.
    menus() = built;
}

QStringList MenuTable::items(const QString &menuId)
{
    const QMap<QString, QStringList> &table = menus();
    const auto it = table.constFind(menuId);
    return it == table.cend() ? QStringList() : it.value();
}

bool MenuTable::contains(const QString &menuId)
{
    return menus().contains(menuId);
}

int MenuTable::size()
{
    return menus().size();
}

const QMap<QString, QStringList> &MenuTable::table()
{
    return menus();
}
