#pragma once
// AI lane-patrol and AI recognition blocks, op::ai_patrol_init_lane to op::ai_light_r4.

#include "codegen/ModuleCodeBase.h"

namespace code_gen {

class ModuleCodeAiPatrol : public ModuleCodeBase
{
public:
    explicit ModuleCodeAiPatrol(QObject *parent) : ModuleCodeBase(parent) {}
    bool generate(CodeGen *gen, int id, const QJsonArray &args, QString &out) override;
};

}  // namespace code_gen
