#pragma once
// Action and sensor blocks of the _f7 family, op::action_steering_f7 to
// op::sensor_gyroscope_f7 without the action-page blocks op::action_play_page_f7 to
// op::action_stop_page_f7, which the generator writes itself.

#include "codegen/ModuleCodeBase.h"

namespace code_gen {

class ModuleCodeF7 : public ModuleCodeBase
{
public:
    explicit ModuleCodeF7(QObject *parent) : ModuleCodeBase(parent) {}
    bool generate(CodeGen *gen, int id, const QJsonArray &args, QString &out) override;
};

}  // namespace code_gen
