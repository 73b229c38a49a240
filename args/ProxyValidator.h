#pragma once
// A check given as a callable: the uniqueness checks of the chart and debug name slots,
// which depend on panels outside the argument tables.

#include "args/BaseValidator.h"

#include <functional>

class ProxyValidator : public BaseValidator
{
public:
    using Check = std::function<bool(const QString &text, const KVBlockBase *owner)>;

    // A null check accepts every text.
    ProxyValidator(Check check, const QString &message);
    ~ProxyValidator() override;

    bool checkText(const QString &text, const KVBlockBase *owner) const override;

private:
    Check m_check;
};
