#pragma once
// Reals as the steps write them and the dialogs show them, one text for both, so that what the
// user sees is what the step will write.

#include <QString>

#include <cmath>

namespace flow {

// 'g' with 6 significant digits (0.5, 2, 1.23457e+06, 1e-07).
inline QString realText(double value)
{
    return QString::number(value, 'g', 6);
}

// A 32-bit float, in a file, a text or a dialog field, as the shortest 'g' text that reads back
// as the same float: 0.1 stays "0.1", and 1234567 is not rounded to 1234570 as six digits
// would. Six digits come first, so that 100 stays "100" and not "1e+02".
inline QString realText(float value)
{
    if (!std::isfinite(value))
        return QString::number(double(value), 'g', 6);
    for (int digits = 6; digits < 9; ++digits) {
        const QString text = QString::number(double(value), 'g', digits);
        if (text.toFloat() == value)
            return text;
    }
    return QString::number(double(value), 'g', 9);
}

} // namespace flow
