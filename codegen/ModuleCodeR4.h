#pragma once
// Motion, looks, sensing and line-patrol blocks of the _r4 family, op::motion_set_encoder_motor_r4
// to op::patrolline_startmotor_sensor_r4.

#include "codegen/ModuleCodeBase.h"

namespace code_gen {

class ModuleCodeR4 : public ModuleCodeBase
{
public:
    explicit ModuleCodeR4(QObject *parent) : ModuleCodeBase(parent) {}
    bool generate(CodeGen *gen, int id, const QJsonArray &args, QString &out) override;
};

}  // namespace code_gen
