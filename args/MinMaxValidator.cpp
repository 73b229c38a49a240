/*
 * Tells whether a text parses as a number that lies within two inclusive bounds.
 */
#include "args/MinMaxValidator.h"

MinMaxValidator::MinMaxValidator(int min, int max, const QString &message, int mode)
    : BaseValidator(message), m_min(min), m_max(max), m_mode(mode)
{
}

MinMaxValidator::~MinMaxValidator() = default;

bool MinMaxValidator::checkText(const QString &text, const KVBlockBase *) const
{
    if (m_mode != Integer && m_mode != Decimal)
        return false;

    QString value = text;
    // The substituted 0 must still lie in the range: with bounds 1 to 10 an empty text is refused.
    if (value.isEmpty() || (m_min < 0 && value == QLatin1String("-")))
        value = QStringLiteral("0");

    bool ok = false;
    if (m_mode == Integer) {
        const int v = value.toInt(&ok, 10);
        return ok && v >= m_min && v <= m_max;
    }

    const float v = value.toFloat(&ok);
    if (!ok)
        return false;
    // Single precision on purpose: a typed 60.00001 must still pass a bound of 60.
    const float tolerance = 0.00001f;
    // Floats near 1000 lie about 0.00006 apart, so there the tolerance rounds away and the bound
    // is exact.
    const float lower = float(m_min) - tolerance;
    const float upper = float(m_max) + tolerance;
    return !(lower > v) && !(v > upper);
}
