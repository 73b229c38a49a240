#pragma once
#include <QString>

class KVBlockBase;

// The checks of one argument of one opcode. The argument tables own these objects; a slot
// only points at its one.
class SlotValidator
{
public:
    virtual ~SlotValidator() = default;
    // The text check; on failure message() tells why.
    virtual bool validate(const QString &text, KVBlockBase *block) = 0;
    // The check of a reporter block dropped into the slot.
    virtual bool validateBlock(KVBlockBase *dropped) = 0;
    virtual QString message() const = 0;
};
