#pragma once
// A controller module generator: the statement rules of one controller family, asked by
// the generator before its own table. Each module knows a fixed set of opcode ids and
// writes through the asking generator, so one module serves C and Python alike.

#include "codegen/CallRow.h"

#include <QHash>
#include <QJsonArray>
#include <QObject>
#include <QString>

class CodeGen;

namespace code_gen {

class ModuleCodeBase : public QObject
{
public:
    explicit ModuleCodeBase(QObject *parent) : QObject(parent) {}

    // False, leaving out untouched, for an id the module does not know; otherwise sets out
    // (possibly empty) and returns true.
    virtual bool generate(CodeGen *gen, int id, const QJsonArray &args, QString &out) = 0;

    // The custom LED matrix call: a0 the picture, a1 the port, both inserted as stored.
    static QString displayCustom(CodeGen *gen, const QJsonArray &args);

protected:
    // The row of rows holding id (the first, should two); null when none does.
    template <int N>
    static const CallRow *findRow(const CallRow (&rows)[N], int id)
    {
        if (id == 0)  // the mark of unused id places
            return nullptr;
        return rowsById(rows, N).value(id, nullptr);
    }

private:
    // The rows by id, made once per table and thread: every statement asks every module.
    static const QHash<int, const CallRow *> &rowsById(const CallRow *rows, int count);
};

}  // namespace code_gen
