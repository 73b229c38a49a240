#pragma once
// The one process-wide link between a block kind's opcode name (used by catalogue rows,
// block JSON, palettes and argument tables) and its numeric id (used by the code
// generators, the module generators and the live-run primitive registry).
//
// The map is complete once it has been built (before main, from constant rows) and is never
// written afterwards, so it is read from the GUI thread and the live-run thread without
// locks. A lookup of an id without an entry yields the empty name and does not add it.

#include <QList>
#include <QString>

class OpcodeMap
{
public:
    struct Row {
        int id;
        const char *name;  // ASCII, compared case-sensitively
    };

    // The defined pairs in ascending id order: 683 rows, ids 0 to 2513, no id or name twice.
    static const Row kRows[];
    static const int kRowCount;

    // The digit-display clear block. The catalogue and the AV palette name this id, but no
    // name was ever defined for it, so its blocks have always carried the empty opcode name
    // (in the catalogue, the palette and saved projects) and the generators reach it through
    // idOf(""). The map therefore holds it with the empty name from the start.
    static constexpr int kDigitronClearId = 120;

    // The name stored for id; the empty name for an id without an entry.
    static QString nameOf(int id);
    // The smallest id whose name equals name exactly; -1 when none does.
    static int idOf(const QString &name);

    // Number of entries: the defined rows plus the empty-named kDigitronClearId.
    static int size();
    // All ids with an entry, ascending.
    static QList<int> ids();
};
