#pragma once
// The constant form in which the row builders write their rows, and its expansion into a
// catalogue row [spec, shape, category, opcode, defaults...].

#include <QString>
#include <QStringList>

// The id of a separator row ["--", "", category]; no opcode has it.
constexpr int kSeparatorId = -1;
// The largest number of argument defaults a row carries.
constexpr int kMaxRowDefaults = 13;

struct RowDef {
    int id;             // opcode id, named through OpcodeMap::nameOf when the row is built
    const char *shape;  // shape letter
    // UTF-8 spec template: "{key}" stands for the text of that key in the text-key table,
    // everything else is copied as it stands, blanks included. Null for a spec made in code.
    const char *spec;
    // Defaults in slot order, ended by the first null entry.
    const char *defaults[kMaxRowDefaults];
};

// The spec of a template, each "{key}" replaced by TRText::text(key) at this moment.
QString expandSpec(const char *tmpl);
// The catalogue row of a definition with the given, already built, spec.
QStringList makeRow(const RowDef &def, int category, const QString &spec);
// The catalogue row of a definition: its template expanded, or a separator row.
QStringList makeRow(const RowDef &def, int category);
