#pragma once
// The block palette of the current controller type: its categories in display order, each
// with its button pictures, label, colour and the ordered page entries (opcode names and
// "separator=n" spacing entries).

#include "catalogue/CategoryTab.h"

#include <QList>
#include <QObject>
#include <QStringList>

struct PaletteCategory : CategoryTab {
    QStringList opcodes;
};

class CommandList : public QObject
{
    Q_OBJECT
public:
    static CommandList *instance();

    // Replaces the categories with those of the given controller type.
    void load(int type);
    // The categories of the given controller type, leaving the loaded ones alone.
    static QList<PaletteCategory> compose(int type);
    // The first category with that number, or emptyCategory() when there is none. Valid
    // until the next load.
    const PaletteCategory &category(int number) const;
    // The shared record category() answers when no category has the number.
    static const PaletteCategory &emptyCategory();

    QList<PaletteCategory> categories;
    int controllerType = 1;

private:
    CommandList() = default;
};
