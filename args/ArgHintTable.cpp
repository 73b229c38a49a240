/*
 * Turns the fixed hint rows into a map from opcode name to hints by argument index, which the
 * lookups then read. The texts are resolved during init, so TRText and OpcodeMap must be ready
 * before it, and lookups find nothing until it has run.
 */
#include "args/ArgHintTable.h"

#include "app/core/OpcodeMap.h"
#include "app/core/TRText.h"

namespace {

QMap<QString, ArgHints> &hintTable()
{
    static QMap<QString, ArgHints> table;
    return table;
}

QString textOf(const ArgHintTable::Text &hint)
{
    const QString text = QString::fromUtf8(hint.text);
    switch (hint.kind) {
    case ArgHintTable::Text::Range:
        return text;
    case ArgHintTable::Text::Key:
        return TRText::instance()->text(text);
    case ArgHintTable::Text::LengthLimit:
        return TRText::instance()->text(QStringLiteral("k_string_length_less_than_50")) + text;
    }
    return text;
}

}  // namespace

void ArgHintTable::init()
{
    // Built aside and assigned whole, so a repeated init replaces the old hints and leaves none
    // behind.
    QMap<QString, ArgHints> built;
    for (int r = 0; r < kRowCount; ++r) {
        const Row &row = kRows[r];
        const QString opcode = OpcodeMap::nameOf(row.opcodeId);
        if (opcode.isEmpty()) {
            qWarning("hint row %d names opcode id %d, which has no name", r, row.opcodeId);
            continue;
        }
        // If two rows share opcode and index, the later one wins.
        built[opcode].insert(row.argIndex, textOf(row.hint));
    }
    hintTable() = built;
}

bool ArgHintTable::contains(const QString &opcode)
{
    return hintTable().contains(opcode);
}

ArgHints ArgHintTable::hints(const QString &opcode)
{
    return hintTable().value(opcode);
}

QString ArgHintTable::hint(const QString &opcode, int argIndex)
{
    const QMap<QString, ArgHints> &table = hintTable();
    const auto it = table.constFind(opcode);
    // An unknown opcode and an index without a hint both give an empty string.
    return it == table.cend() ? QString() : it->value(argIndex);
}

const QMap<QString, ArgHints> &ArgHintTable::table()
{
    return hintTable();
}
