/*
 * Tightens Qt's number validators and clamps numbers before a field shows them. Both validate
 * overrides run Qt's own check first and pass its verdict to one shared template, which can only
 * turn unfinished input into refused input. The heldToRange overloads read the range back from
 * whichever validator the field carries.
 */
#include "flow/dialogs/RangeValidators.h"

#include <QLineEdit>

#include <climits>

namespace flow {

namespace {

// Unfinished input of Qt's validator whose number lies past the field's bound on its own side
// of zero: digits added to a number only take it farther from zero, so it can never come back
// into range.
template <class Validator, class Number>
QValidator::State refusePastReach(const Validator &validator, QValidator::State state, const QString &input,
                                  Number (QLocale::*read)(const QString &, bool *) const)
{
    if (state != QValidator::Intermediate)
        return state;
    bool ok = false;
    // Reads through the validator's own locale; the int field reads as qlonglong, so 3000000000
    // compares as itself instead of failing to fit an int.
    const Number value = (validator.locale().*read)(input, &ok);
    const Number bottom = validator.bottom();
    const Number top = validator.top();
    const bool pastReach = (value > top && value >= 0) || (value < bottom && value <= 0);
    // A lone minus sign or empty text reads as no number, so it stays unfinished and typing can go
    // on.
    return ok && pastReach ? QValidator::Invalid : state;
}

} // namespace

QValidator::State RangeIntValidator::validate(QString &input, int &pos) const
{
    return refusePastReach<QIntValidator, qlonglong>(*this, QIntValidator::validate(input, pos), input,
                                                     &QLocale::toLongLong);
}

QValidator::State RangeDoubleValidator::validate(QString &input, int &pos) const
{
    return refusePastReach<QDoubleValidator, double>(*this, QDoubleValidator::validate(input, pos), input,
                                                     &QLocale::toDouble);
}

int heldToRange(const QLineEdit *field, int value)
{
    if (const auto *range = qobject_cast<const QIntValidator *>(field->validator()))
        return qBound(range->bottom(), value, range->top());
    // The bounds are cut to int's limits first, because a QDoubleValidator is unbounded by default
    // and casting a double beyond int is undefined. With a top of 25.5, 40 becomes 25.
    if (const auto *range = qobject_cast<const QDoubleValidator *>(field->validator()))
        return int(qBound(qMax(range->bottom(), double(INT_MIN)), double(value), qMin(range->top(), double(INT_MAX))));
    return value;
}

double heldToRange(const QLineEdit *field, double value)
{
    if (const auto *range = qobject_cast<const QDoubleValidator *>(field->validator()))
        return qBound(range->bottom(), value, range->top());
    // Only the ends are whole numbers: with a top of 30, 30.7 becomes 30 but 12.5 stays 12.5.
    if (const auto *range = qobject_cast<const QIntValidator *>(field->validator()))
        return qBound(double(range->bottom()), value, double(range->top()));
    return value;
}

} // namespace flow
