#pragma once
// Motion, looks, sensing and line-patrol blocks of the _r4 family, ids 2358 to 2417.

#include "codegen/ModuleCodeBase.h"

namespace code_gen {

class ModuleCodeR4 : public ModuleCodeBase
{
public:
    explicit ModuleCodeR4(QObject *parent) : ModuleCodeBase(parent) {}
    bool generate(CodeGen *gen, int id, const QJsonArray &args, QString &out) override;
};

}  // namespace code_gen
