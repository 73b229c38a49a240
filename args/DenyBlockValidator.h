#pragma once
// Keeps reporter blocks out of a slot (the name slots of the debug and chart blocks); every
// typed text passes. Its message is the text of the key "禁止拖入模块", which the text table
// does not hold, so it reads the same in every language.

#include "args/BaseValidator.h"

class DenyBlockValidator : public BaseValidator
{
public:
    DenyBlockValidator();

    bool checkBlock(const KVBlockBase *dropped) const override;
    bool checkText(const QString &text, const KVBlockBase *owner) const override;
};
