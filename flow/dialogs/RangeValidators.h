#pragma once
// The number fields of the step dialogs. Qt's validators take a number outside the field's
// range as unfinished input, so a field with -100 to 100 keeps "101" and OK stores it. These
// refuse the keystroke instead as soon as the number is outside the range and further typing
// can only move it farther away (beyond the top with no minus sign, below the bottom with
// one): the character does not appear, and the field keeps its last number in range. A number
// that typing can still bring into range (a "0" in a field of 1 to 30) stays unfinished input,
// which the dialogs of such fields check on OK.

#include <QDoubleValidator>
#include <QIntValidator>

namespace flow {

class RangeIntValidator : public QIntValidator
{
    Q_OBJECT
public:
    using QIntValidator::QIntValidator;
    State validate(QString &input, int &pos) const override;
};

class RangeDoubleValidator : public QDoubleValidator
{
    Q_OBJECT
public:
    using QDoubleValidator::QDoubleValidator;
    State validate(QString &input, int &pos) const override;
};

} // namespace flow
