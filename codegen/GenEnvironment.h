#pragma once
// What a generator reads of the workspace besides the scripts themselves: the variables'
// code names and which opcodes are event hats of the current controller. The workspace
// implements it over its variables store and the block catalogue; tests fill it directly.

#include <QString>
#include <QStringList>

namespace code_gen {

class GenEnvironment
{
public:
    virtual ~GenEnvironment() = default;
    // Code names of all variables, in the store's order (one declaration each).
    virtual QStringList variableCodeNames() const { return {}; }
    // Code name of the variable shown as name; empty when there is none.
    virtual QString variableCodeName(const QString &name) const { return QString(); }
    // Whether opcode lies in the event category of the current controller.
    virtual bool isEventOpcode(const QString &opcode) const { return false; }
};

}  // namespace code_gen
