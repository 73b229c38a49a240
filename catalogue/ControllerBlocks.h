#pragma once
// Which block kinds a controller has, read from the palette composition (CommandList), the one
// place that says what each controller offers. A kind that some controller's palette offers and
// this controller's does not is one it lacks: its code calls the other controller's runtime,
// and the build ends in the linker. Kinds that no palette lists (the main hat, the sub-task
// hats, custom blocks and their calls, variable reporters, C code) belong to every controller.

#include <QString>
#include <QStringList>

class ControllerBlocks
{
public:
    // The opcodes among these that the controller of the type lacks, each once, in the order
    // they first come.
    static QStringList lacking(int type, const QStringList &opcodes);
    // The name of the block kind as the palette shows it, in the interface language: its
    // words, with "…" where its slots stand. The opcode itself when the catalogue has no row.
    static QString paletteName(const QString &opcode);
};
