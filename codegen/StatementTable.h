#pragma once
// The statement table of both generators: one row per statement, giving the opcodes that
// share it, the argument count it needs, its C form and its Python form. A new block is one
// row here. The controller modules (ModuleCode*.h) answer first for their own opcodes.
//
// A form is one of:
//   st(name, args)    a statement call of name with the argument tokens args (CallRow.h)
//   val(name, args)   the same as a value call, without the statement end
//   text(form)        a text form with ${...} parts (TemplateText.h)
//   own(function)     a function of its own, for what neither of the above can say
//   kNone             no form: the block yields empty text in that language
//   kAsC              (Python only) the C form, written by the Python generator

#include "codegen/CallRow.h"

#include <QJsonArray>
#include <QList>
#include <QString>

class CodeGen;

namespace code_gen {

using Emitter = QString (*)(CodeGen &gen, const QJsonArray &args);

struct Form {
    enum Type { None, AsC, Statement, Value, Text, Emit };
    Type type;
    const char *text;  // Statement, Value: the function; Text: the text form
    const char *args;  // Statement, Value: the argument tokens
    Emitter emitter;   // Emit
};

// The opcodes of a row: up to three ids, or with last set every id from ids[0] to last. A 0
// in the second or third place marks it unused (0 is the main hat, which has a row alone).
struct OpcodeIds {
    int ids[3];
    int last = 0;
};

struct StatementRow {
    OpcodeIds opcodes;
    int count;  // the argument count the block must carry; kAnyCount: no check
    Form c;
    Form python;
};

class StatementTable
{
public:
    static const StatementRow kRows[];
    static const int kRowCount;

    // The row holding id; null when none does.
    static const StatementRow *find(int id);
    // The opcode ids of row.
    static QList<int> ids(const StatementRow &row);
};

}  // namespace code_gen
