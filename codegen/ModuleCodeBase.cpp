#include "codegen/ModuleCodeBase.h"

#include "codegen/CodeGen.h"

namespace code_gen {

QString ModuleCodeBase::displayCustom(CodeGen *gen, const QJsonArray &args)
{
    if (args.size() != 2)
        return QString();
    const QString picture = CodeGen::plainText(args.at(0));
    const QString port = CodeGen::plainText(args.at(1));
    if (gen->language() == CodeGen::LanguageC)
        return QStringLiteral("display_custom(%1,(LedMaritx){{%2}});\n").arg(port, picture);
    return QStringLiteral("display_custom(%1,(%2))\n").arg(port, picture);
}

}  // namespace code_gen
