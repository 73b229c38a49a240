#pragma once
// Action and sensor blocks of the _f7 family, ids 2471 to 2495 without the action-page
// blocks 2473 to 2475, which the generator writes itself.

#include "codegen/ModuleCodeBase.h"

namespace code_gen {

class ModuleCodeF7 : public ModuleCodeBase
{
public:
    explicit ModuleCodeF7(QObject *parent) : ModuleCodeBase(parent) {}
    bool generate(CodeGen *gen, int id, const QJsonArray &args, QString &out) override;
};

}  // namespace code_gen
