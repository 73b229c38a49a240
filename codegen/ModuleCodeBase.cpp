/*
 * Indexes the modules' call tables by opcode id and writes the custom LED matrix call.
 */
#include "codegen/ModuleCodeBase.h"

#include "codegen/CodeGen.h"

namespace code_gen {

const QHash<int, const CallRow *> &ModuleCodeBase::rowsById(const CallRow *rows, int count)
{
    // Keyed by the table's address, so a table has to live unchanged as long as the thread;
    // per-thread copies need no lock.
    thread_local QHash<const CallRow *, QHash<int, const CallRow *>> tables;
    auto it = tables.find(rows);
    if (it == tables.end()) {
        QHash<int, const CallRow *> byId;
        for (int i = 0; i < count; ++i) {
            for (int id : rows[i].ids) {
                if (id != 0 && !byId.contains(id))
                    byId.insert(id, &rows[i]);
            }
        }
        it = tables.insert(rows, byId);
    }
    return *it;
}

QString ModuleCodeBase::displayCustom(CodeGen *gen, const QJsonArray &args)
{
    if (args.size() != 2)
        return QString();
    const QString picture = CodeGen::plainText(args.at(0));
    const QString port = CodeGen::plainText(args.at(1));
    // Picture "1,2" and port "3" give display_custom(3,(LedMaritx){{1,2}}); in C and
    // display_custom(3,(1,2)) in Python.
    if (gen->language() == CodeGen::LanguageC)
        return QStringLiteral("display_custom(%1,(LedMaritx){{%2}});\n").arg(port, picture);
    return QStringLiteral("display_custom(%1,(%2))\n").arg(port, picture);
}

}  // namespace code_gen
