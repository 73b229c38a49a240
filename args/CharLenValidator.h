#pragma once
// Length check of a text slot: at most maxLength UTF-16 code units (a Chinese character
// counts as one).

#include "args/BaseValidator.h"

class CharLenValidator : public BaseValidator
{
public:
    CharLenValidator(int maxLength, const QString &message);
    ~CharLenValidator() override;

    bool checkText(const QString &text, const KVBlockBase *owner) const override;

    int maxLength() const { return m_maxLength; }

private:
    qint32 m_maxLength;
};
