/*
 * Passes text and owner to a stored callable, testing it for null first because calling an empty
 * std::function throws.
 */
#include "args/ProxyValidator.h"

#include <utility>

ProxyValidator::ProxyValidator(Check check, const QString &message)
    : BaseValidator(message), m_check(std::move(check))
{
}

ProxyValidator::~ProxyValidator() = default;

bool ProxyValidator::checkText(const QString &text, const KVBlockBase *owner) const
{
    return !m_check || m_check(text, owner);
}
