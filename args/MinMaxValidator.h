#pragma once
// Range check of a number slot. An empty text counts as 0, and so does a lone "-" where the
// range allows negative values. Mode 1 reads an integer (QString::toInt, base 10), mode 2 a
// decimal (QString::toFloat) with a tolerance of 1e-5 on both bounds, in single precision;
// any other mode refuses every text.

#include "args/BaseValidator.h"

class MinMaxValidator : public BaseValidator
{
public:
    enum Mode { Integer = 1, Decimal = 2 };

    MinMaxValidator(int min, int max, const QString &message, int mode);
    ~MinMaxValidator() override;

    bool checkText(const QString &text, const KVBlockBase *owner) const override;

    int min() const { return m_min; }
    int max() const { return m_max; }
    int mode() const { return m_mode; }

private:
    qint32 m_min;
    qint32 m_max;
    qint32 m_mode;
};
