#pragma once
// A 32-bit float as a dialog shows it: the shortest 'g' text that reads back as the same float,
// so that what the user sees is what the step will write.

#include <QString>

#include <cmath>

namespace flow {

inline QString floatText(float value)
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
