#pragma once
// The argument hint table: opcode name -> argument index -> the tooltip of that slot (the
// accepted range, the kind of value, the longest text, or that no block may be dropped in).
// A hint decides nothing itself, but the block binds validators only to blocks whose opcode
// this table holds.
//
// Built once by init() at start-up on the GUI thread, after the menu table and before any
// block exists; only read afterwards. Texts made from text keys keep the language of that
// moment. A lookup never adds an entry.

#include <QMap>
#include <QString>

using ArgHints = QMap<int, QString>;

class ArgHintTable
{
public:
    struct Text {
        enum Kind : unsigned char {
            Range,        // stored as written ("-100 ~ 100", "0 ~ 60.00s")
            Key,          // a text key, looked up in the text table
            LengthLimit,  // the text of k_string_length_less_than_50, then the limit digits
        };
        Kind kind;
        const char *text;  // UTF-8
    };
    struct Row {
        int opcodeId;  // the table key is OpcodeMap::nameOf(opcodeId)
        int argIndex;
        Text hint;
    };
    static const Row kRows[];
    static const int kRowCount;

    // Builds the table from kRows.
    static void init();

    static bool contains(const QString &opcode);
    // The hints of opcode by argument index; empty when the table does not hold it.
    static ArgHints hints(const QString &opcode);
    // The hint of one slot; empty when it has none.
    static QString hint(const QString &opcode, int argIndex);
    // The whole table, ordered by opcode name.
    static const QMap<QString, ArgHints> &table();
};
