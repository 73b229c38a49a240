#include "workspace/CanvasCode.h"

#include "catalogue/BlockCatalogue.h"
#include "blocks/BlockJson.h"
#include "codegen/CodeGen.h"
#include "blocks/KVBlockBase.h"
#include "workspace/Variables.h"

namespace {
// Palette category of the event hats.
constexpr int kEventCategory = 21;
} // namespace

QStringList WorkspaceGenEnvironment::variableCodeNames() const
{
    QStringList names;
    for (const Variables::Entry &entry : Variables::instance()->entries())
        names << entry.codeName;
    return names;
}

QString WorkspaceGenEnvironment::variableCodeName(const QString &name) const
{
    return Variables::instance()->codeNameOf(name);
}

bool WorkspaceGenEnvironment::isEventOpcode(const QString &opcode) const
{
    return BlockCatalogue::categoryOf(opcode) == kEventCategory;
}

code_gen::TopScriptList topScriptsOf(const QList<KVBlockBase *> &scripts)
{
    code_gen::TopScriptList list;
    for (KVBlockBase *top : scripts) {
        if (!top)
            continue;
        list.append({top->pos(), BlockJson::toJsonArray(top)});
    }
    return list;
}

QString generateProgram(CodeGen &generator, const QList<KVBlockBase *> &scripts)
{
    static const WorkspaceGenEnvironment environment;
    generator.setEnvironment(&environment);
    // Only the scripts that the program holds are written as block JSON: the others would
    // be built and then dropped by the generator.
    QList<KVBlockBase *> written;
    for (KVBlockBase *top : scripts)
        if (top && generator.writesScript(top->opcode))
            written << top;
    return generator.generate(topScriptsOf(written));
}
