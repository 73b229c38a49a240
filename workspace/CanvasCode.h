#pragma once
// Generated program text of the canvas's scripts: the bridge from the script workspace to
// the code generators.
#include "codegen/GenEnvironment.h"
#include "codegen/TopScript.h"

#include <QList>

class CodeGen;
class KVBlockBase;

// What the generators read of the workspace: the variables and the event category of the
// current controller.
class WorkspaceGenEnvironment : public code_gen::GenEnvironment
{
public:
    QStringList variableCodeNames() const override;
    QString variableCodeName(const QString &name) const override;
    bool isEventOpcode(const QString &opcode) const override;
};

code_gen::TopScriptList topScriptsOf(const QList<KVBlockBase *> &scripts);
// The whole program text of scripts by generator.
QString generateProgram(CodeGen &generator, const QList<KVBlockBase *> &scripts);
