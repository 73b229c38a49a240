/*
 * Accepts or refuses a typed text by its length alone, leaving dropped blocks to the accepting
 * default of the base class.
 */
#include "args/CharLenValidator.h"

CharLenValidator::CharLenValidator(int maxLength, const QString &message)
    : BaseValidator(message), m_maxLength(maxLength)
{
}

CharLenValidator::~CharLenValidator() = default;

bool CharLenValidator::checkText(const QString &text, const KVBlockBase *) const
{
    // The limit itself is allowed: with a maximum of 12, a text of 12 units passes and one of 13
    // is refused. An empty text passes for any limit of 0 or more. A character outside the Basic
    // Multilingual Plane, such as most emoji, takes two units.
    return text.size() <= m_maxLength;
}
