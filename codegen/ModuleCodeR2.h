#pragma once
// Action, sensor, event and line-patrol blocks of the _r2 family and the action-page
// blocks, op::action_move_r2 to op::patrolline_button_r2.

#include "codegen/ModuleCodeBase.h"

namespace code_gen {

class ModuleCodeR2 : public ModuleCodeBase
{
public:
    explicit ModuleCodeR2(QObject *parent) : ModuleCodeBase(parent) {}
    bool generate(CodeGen *gen, int id, const QJsonArray &args, QString &out) override;
};

}  // namespace code_gen
