#pragma once
// AI lane-patrol and AI recognition blocks, ids 2496 to 2513.

#include "codegen/ModuleCodeBase.h"

namespace code_gen {

class ModuleCodeAiPatrol : public ModuleCodeBase
{
public:
    explicit ModuleCodeAiPatrol(QObject *parent) : ModuleCodeBase(parent) {}
    bool generate(CodeGen *gen, int id, const QJsonArray &args, QString &out) override;
};

}  // namespace code_gen
