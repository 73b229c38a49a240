#include "flow/dialogs/RangeValidators.h"

namespace flow {

namespace {

// Digits added to a number only take it farther from zero, so a number past the bound on its
// own side of zero can never come back into range.
template <class Number>
bool pastReach(Number value, Number bottom, Number top)
{
    return (value > top && value >= 0) || (value < bottom && value <= 0);
}

} // namespace

QValidator::State RangeIntValidator::validate(QString &input, int &pos) const
{
    const State state = QIntValidator::validate(input, pos);
    if (state != Intermediate)
        return state;
    bool ok = false;
    const qlonglong value = locale().toLongLong(input, &ok);
    return ok && pastReach<qlonglong>(value, bottom(), top()) ? Invalid : state;
}

QValidator::State RangeDoubleValidator::validate(QString &input, int &pos) const
{
    const State state = QDoubleValidator::validate(input, pos);
    if (state != Intermediate)
        return state;
    bool ok = false;
    const double value = locale().toDouble(input, &ok);
    return ok && pastReach(value, bottom(), top()) ? Invalid : state;
}

} // namespace flow
