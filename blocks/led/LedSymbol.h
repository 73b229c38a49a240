#pragma once
// The LED symbol table: ready-made single pictures (signs, digits, capital letters, hearts,
// arrows, "GO", "stop"). A symbol slot holds a row's id.

#include <QList>
#include <QString>

struct LedSymbol {
    QString id;    // "1" to "53"
    QString label; // caption under the picture in the picker
    QString hex;   // picture text
};

// Fills the table once the text-key table is ready (some labels follow the interface language).
// Calling it again rebuilds the same rows.
void initLedSymbols();
// The first row whose id equals id exactly, or a row of empty texts. Does not fill the table.
LedSymbol ledSymbolFrames(const QString &id);
// The table in order; empty until initLedSymbols ran.
const QList<LedSymbol> &ledSymbols();
