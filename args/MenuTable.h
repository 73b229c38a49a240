#pragma once
// The drop-down menu table: menu id -> the ordered option keys of that menu. A menu slot
// stores the chosen key; the key's position in its list (0 first) is the number that the
// generated programs and the live run use, so the order of every list is behaviour.
//
// Keys that begin with "k_" are text keys; the others (port labels, note names, icon and
// colour names) are shown unchanged. The ids "null" and "var" are slots without a menu of
// their own and have no entry.
//
// Built once by init() at start-up on the GUI thread, before any block exists; afterwards
// read from the GUI and live-run threads without a lock. A lookup never adds an entry.

#include <QMap>
#include <QString>
#include <QStringList>

class MenuTable
{
public:
    struct Row {
        const char *id;
        const char *const *keys;
        int count;
    };
    // The menus as constant data, related menus together.
    static const Row kRows[];
    static const int kRowCount;

    // Builds the table from kRows and replaces the process-wide table with it.
    static void init();

    // The option keys of menuId; empty for an id the table does not hold.
    static QStringList items(const QString &menuId);
    static bool contains(const QString &menuId);
    // Number of menus (0 before init()).
    static int size();
    // The whole table, ordered by menu id.
    static const QMap<QString, QStringList> &table();
};
