#pragma once
// The symbols the LED matrix shows by id: id text, label (shown as it stands) and picture as
// row text.

#include <QString>
#include <QVector>

namespace flow {

struct LedSymbolEntry
{
    QString id;
    QString label;
    QString rows;
};

// All 53 symbols in picker order; built on first use, constant afterwards.
const QVector<LedSymbolEntry> &ledSymbolTable();
// The entry whose id reads as the number; three empty texts when there is none.
LedSymbolEntry ledSymbolById(int id);
// The symbol's caption in the interface language (the signs stand as they are, the named
// pictures such as the hearts and arrows are translated).
QString ledSymbolCaption(const LedSymbolEntry &entry);

} // namespace flow
